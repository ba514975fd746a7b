#!/usr/bin/env python3
"""Each kind of picture of --svg rendered in headless Chromium, in an HTML page that embeds
the SVG: the page loads without a console error or an exception, the screenshot is not
blank, the DOM holds the picture's title and every plan its legend names (each drawn as
text of some width), and the figures read back from the DOM's data- attributes are the CSV
table's for the same question or log.

Chromium is driven through its DevTools protocol over a pipe (--remote-debugging-pipe), so
that nothing but Python and the browser is needed. With --pictures DIR the screenshots are
kept there (the README shows them).

Usage: render_svg.py PROGRAM SOURCE_DIR [--pictures DIR] [--chromium PATH]
"""

import argparse
import base64
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import svg_figures  # noqa: E402

parser = argparse.ArgumentParser()
parser.add_argument("program")
parser.add_argument("source")
parser.add_argument("--pictures")
parser.add_argument("--chromium", default="/usr/bin/chromium")
options = parser.parse_args()

CALL = ["-f", "大阪", "-t", "東京", "-l", "携帯", "-s", "75"]
LOG = os.path.join(options.source, "examples", "calls.csv")
# Each kind of picture: its name, the arguments that draw it.
KINDS = [
    ("call", CALL + ["--at", "平日 12:00"]),
    ("bands", CALL),
    ("bill", ["--bill", LOG]),
]

# Reads every figure of the page as svg_figures describes them, the title, the legend's
# plans with their texts and widths.
READ_PAGE = """(() => {
  const figures = [...document.querySelectorAll('svg [class], svg [data-plan]')].map(e => {
    const panel = e.closest('g.panel');
    const data = {};
    for (const a of e.attributes) if (a.name.startsWith('data-')) data[a.name.slice(5)] = a.value;
    return {classes: (e.getAttribute('class') || '').split(/\\s+/).filter(c => c),
            data, moment: panel ? panel.getAttribute('data-moment') : null,
            tag: e.tagName};
  });
  const legend = [...document.querySelectorAll('g.legend-plan')].map(e => {
    const text = e.querySelector('text');
    return {plan: e.dataset.plan, company: e.dataset.company, text: text.textContent,
            width: text.getBBox().width};
  });
  const title = document.querySelector('svg > title');
  return JSON.stringify({figures, legend, title: title ? title.textContent : null,
                         heading: document.querySelector('text.chart-heading').textContent});
})()"""


class Browser:
    """Chromium with its DevTools protocol on a pair of pipes: commands go in on the
    browser's descriptor 3, answers and events come out of its descriptor 4, each message
    JSON ended by a NUL byte."""

    def __init__(self, profile):
        to_browser, self.commands = os.pipe()
        self.replies, from_browser = os.pipe()

        def descriptors():
            high_in, high_out = os.dup(to_browser), os.dup(from_browser)
            os.dup2(high_in, 3)
            os.dup2(high_out, 4)

        self.process = subprocess.Popen(
            [options.chromium, "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic",
             "--no-first-run", "--disable-background-networking", "--disable-component-update",
             "--disable-sync", "--hide-scrollbars", "--user-data-dir=" + profile,
             "--remote-debugging-pipe", "about:blank"],
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            preexec_fn=descriptors, pass_fds=(3, 4))
        os.close(to_browser)
        os.close(from_browser)
        self.buffer = b""
        self.next_id = 0
        self.events = []

    def _message(self):
        while b"\0" not in self.buffer:
            chunk = os.read(self.replies, 1 << 16)
            if not chunk:
                raise RuntimeError("the browser closed its pipe")
            self.buffer += chunk
        message, self.buffer = self.buffer.split(b"\0", 1)
        return json.loads(message)

    def call(self, method, session=None, **params):
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params}
        if session:
            message["sessionId"] = session
        os.write(self.commands, json.dumps(message).encode() + b"\0")
        while True:
            reply = self._message()
            if reply.get("id") == self.next_id:
                if "error" in reply:
                    raise RuntimeError(f"{method}: {reply['error']}")
                return reply["result"]
            self.events.append(reply)

    def wait_for(self, method):
        for index, event in enumerate(self.events):
            if event.get("method") == method:
                return self.events.pop(index)
        while True:
            event = self._message()
            if event.get("method") == method:
                return event
            self.events.append(event)

    def close(self):
        try:
            self.call("Browser.close")
        except (RuntimeError, OSError):
            pass
        try:
            self.process.wait(timeout=30)
        except subprocess.TimeoutExpired:
            self.process.kill()
        os.close(self.commands)
        os.close(self.replies)


def png_pixels(data):
    """The rows of an 8-bit RGB or RGBA PNG as bytes, each pixel's channels in a row."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    at = 8
    compressed = b""
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
        elif kind == b"IDAT":
            compressed += body
        at += 12 + length
    if depth != 8 or colour not in (2, 6):
        raise ValueError(f"a PNG of depth {depth}, colour type {colour}")
    channels = 3 if colour == 2 else 4
    raw = zlib.decompress(compressed)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        row = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            left = row[x - channels] if x >= channels else 0
            up = previous[x]
            corner = previous[x - channels] if x >= channels else 0
            if kind == 1:
                row[x] = (row[x] + left) & 255
            elif kind == 2:
                row[x] = (row[x] + up) & 255
            elif kind == 3:
                row[x] = (row[x] + (left + up) // 2) & 255
            elif kind == 4:
                estimate = left + up - corner
                nearest = min((abs(estimate - left), 0, left), (abs(estimate - up), 1, up),
                              (abs(estimate - corner), 2, corner))[2]
                row[x] = (row[x] + nearest) & 255
        rows.append(bytes(row))
        previous = row
    return width, height, channels, rows


def ink(png):
    """The share of pixels that are not white, and how many colours the picture has."""
    width, height, channels, rows = png_pixels(png)
    colours, inked = set(), 0
    for row in rows[::2]:
        for x in range(0, width * channels, channels * 2):
            pixel = row[x:x + 3]
            colours.add(pixel)
            inked += pixel != b"\xff\xff\xff"
    return inked / ((len(rows[::2])) * len(range(0, width * channels, channels * 2))), len(colours)


faults = []


def fault(what):
    faults.append(what)
    print("FAIL:", what)


def csv_of(arguments):
    status, output, _ = svg_figures.run(options.program, arguments + ["--csv", "-u"])
    if status != 0:
        fault(f"{arguments}: the CSV table was not written")
    return svg_figures.csv_records(output)


if not os.access(options.chromium, os.X_OK):
    print(f"{options.chromium} is needed (Debian: apt-get install chromium fonts-ipafont-gothic)")
    sys.exit(1)

work = tempfile.mkdtemp()
browser = Browser(os.path.join(work, "profile"))
try:
    target = browser.call("Target.createTarget", url="about:blank")["targetId"]
    session = browser.call("Target.attachToTarget", targetId=target, flatten=True)["sessionId"]
    for domain in ("Runtime", "Log", "Page"):
        browser.call(domain + ".enable", session)
    for name, arguments in KINDS:
        status, document, errors = svg_figures.run(options.program, arguments + ["--svg=-"])
        if status != 0 or errors:
            fault(f"{name}: status {status}, standard error {errors!r}")
            continue
        markup = document.decode("utf-8").split("?>", 1)[1]
        page = os.path.join(work, name + ".html")
        with open(page, "w", encoding="utf-8") as html:
            html.write("<!DOCTYPE html>\n<html lang=\"ja\"><head><meta charset=\"utf-8\">"
                       f"<title>{name}</title></head><body style=\"margin:0\">{markup}"
                       "</body></html>\n")
        root = svg_figures.ElementTree.fromstring(document)
        width, height = int(root.get("width")), int(root.get("height"))
        browser.call("Emulation.setDeviceMetricsOverride", session, width=width, height=height,
                     deviceScaleFactor=1, mobile=False)
        browser.events.clear()
        browser.call("Page.navigate", session, url="file://" + page)
        browser.wait_for("Page.loadEventFired")
        state = json.loads(browser.call("Runtime.evaluate", session, expression=READ_PAGE,
                                        returnByValue=True)["result"]["value"])
        shot = base64.b64decode(browser.call("Page.captureScreenshot", session,
                                             format="png")["data"])
        # Whatever the page said meanwhile.
        browser.call("Runtime.evaluate", session, expression="1")
        for event in browser.events:
            method, params = event.get("method"), event.get("params", {})
            if method == "Runtime.exceptionThrown" or (
                    method == "Runtime.consoleAPICalled" and params.get("type") == "error") or (
                    method == "Log.entryAdded" and params["entry"]["level"] == "error"):
                fault(f"{name}: the console says {json.dumps(params, ensure_ascii=False)[:300]}")

        share, colours = ink(shot)
        if share < 0.02 or colours < 4:
            fault(f"{name}: the screenshot is blank ({share:.3f} inked, {colours} colours)")
        if options.pictures:
            os.makedirs(options.pictures, exist_ok=True)
            with open(os.path.join(options.pictures, name + "-chart.png"), "wb") as kept:
                kept.write(shot)

        title = svg_figures.title_of_document(document)
        if not title or state["title"] != title or not state["heading"]:
            fault(f"{name}: the DOM's title {state['title']!r} is not the picture's {title!r}")
        for item in state["legend"]:
            if item["plan"] not in item["text"] or item["company"] not in item["text"] or (
                    item["width"] <= 0):
                fault(f"{name}: the legend's {item} does not show its plan")
        if name != "bill" and not state["legend"]:
            fault(f"{name}: the legend names no plan")

        figures = state["figures"]
        if name == "call":
            problems = svg_figures.check_call_figures(
                figures, csv_of(arguments))
        elif name == "bands":
            problems = []
            for panel in svg_figures.of_class(figures, "panel"):
                moment = panel["data"]["moment"]
                problems += svg_figures.check_call_figures(
                    figures, csv_of(CALL + ["--at", moment]), moment)
        else:
            problems = svg_figures.check_bill_figures(figures, csv_of(arguments))
        for problem in problems:
            fault(f"{name}: {problem}")
        print(f"{name}: {len(figures)} figures, {len(state['legend'])} named, "
              f"{share:.2f} of the screenshot inked")
finally:
    browser.close()
    shutil.rmtree(work, ignore_errors=True)

print(f"{len(faults)} faults")
sys.exit(1 if faults else 0)
