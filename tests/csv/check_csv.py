#!/usr/bin/env python3
"""Reads the CSV table of the program with Python's csv module and checks, for a table of
questions, that it holds exactly the plans, labels and amounts of the printed report for the
same answers, in the same order; that a band heading holding a comma is quoted; and that the
Shift-JIS table and the --utf-8 one say the same.

Usage: check_csv.py PROGRAM
"""

import csv
import io
import re
import subprocess
import sys

PROGRAM = sys.argv[1]

COLUMNS = [
    "region", "calling_prefecture", "called_prefecture", "line_called", "call_seconds",
    "company", "serving_company", "roaming_partner", "radio_system", "plan",
    "basic_charge_yen", "included_charge_yen", "row", "time_band", "charge_yen",
    "not_in_allowance", "daily_basic_charge_yen", "status",
]

# The column headings of each table header, keyed by the header's first line.
HEADINGS = {
    "  [平日昼間][平日夜間]    [休日]    [深夜]": ["平日昼間", "平日夜間", "休日", "深夜"],
    "  [平日8:00 [平日17:00 [休日8:00 [毎日19:00":
        ["平日8:00-17:00", "平日17:00-19:00", "休日8:00-19:00", "毎日19:00-8:00"],
    "  [ビジネスタイム]            [マイタイム]":
        ["ビジネスタイム(平日9:00-11:30,13:30-17:00)", "マイタイム(左記以外)"],
    "  [平日8:00-11:30,13:30-23:00]  [左記以外]": ["平日8:00-11:30,13:30-23:00", "左記以外"],
    "  [平日7:00 [休日7:00 [毎日21:00 [毎日0:00":
        ["平日7:00-21:00", "休日7:00-21:00", "毎日21:00-0:00", "毎日0:00-7:00"],
    "  [毎日8:00-22:00]          [22:00-翌8:00]": ["毎日8:00-22:00", "22:00-翌8:00"],
    "  [平日昼間9:00-17:00]          [左記以外]": ["平日昼間9:00-17:00", "左記以外"],
    "  [平日8:00-11:30 [平日 [休日8:00[毎日23:00":
        ["平日8:00-11:30,13:30-23:00", "平日11:30-13:30", "休日8:00-23:00", "毎日23:00-8:00"],
    "  [毎日8:00-20:00]          [20:00-翌8:00]": ["毎日8:00-20:00", "20:00-翌8:00"],
    "  [毎日8:00-17:00]          [17:00-翌8:00]": ["毎日8:00-17:00", "17:00-翌8:00"],
}

# Questions: every region, each kind of line, sister and roaming blocks, split rows, two- and
# four-column headers, both notes, an out-of-area radio system, half seconds.
QUESTIONS = [
    "7\n27\n14\n2\n75\n",     # 関西 from 大阪府: four columns, own blocks
    "7\n14\n27\n1\n60\n",     # 関西 from 東京都: sister blocks, roaming on NTTドコモ with notes
    "4\n1\n14\n3\n90.5\n",    # 関東・甲信地域 from 北海道: IDO's two roaming blocks, PHS
    "1\n1\n1\n1\n61\n",       # 北海道 within 北海道: short-distance rows
    "7\n1\n14\n2\n75\n",      # 関西 from 北海道: 1.5GHz out of area; own-group mobile rows
    "1\n27\n27\n2\n75\n",     # 北海道's companies from 大阪府: a heading with a comma, quoted
    "4\n14\n14\n1\n181\n",    # 関東・甲信地域 in 東京都: two- and four-column headers
    "2\n2\n3\n2\n30\n",
    "3\n16\n16\n1\n45\n",
    "5\n18\n19\n3\n120\n",
    "6\n23\n24\n2\n600\n",
    "8\n32\n30\n1\n10.5\n",
    "9\n36\n37\n2\n181\n",
    "10\n40\n46\n3\n3600\n",
    "11\n47\n40\n1\n0.5\n",
]


def run(answers, *options):
    done = subprocess.run([PROGRAM, *options], input=answers.encode(), capture_output=True,
                          timeout=30, check=False)
    if done.returncode != 0:
        sys.exit(f"status {done.returncode} for {options} and {answers!r}")
    return done.stdout


def build_expected(report, line_called_answer):
    """The records that the CSV table must hold, read off the printed report."""
    lines = report.split("\n")
    region = lines[3].removesuffix("で営業している会社")
    heading = next(line for line in lines if line.startswith("について、"))
    calling, rest = heading.removeprefix("について、").split("から", 1)
    called, rest = rest.split("の", 1)
    line_called = rest.split("への", 1)[0]
    whole, half = re.search(r"(\d+)(\.5)?秒\)?間の$", heading).groups()
    question = [region, calling, called, line_called, whole + (half or "")]

    records = []
    block = radio_system = headings = None
    plan = None  # [name, basic, included], with the records of its amounts

    def close_plan():
        # The notes follow the rows: they are known only when the plan's table ends.
        if plan is not None:
            for record in plan["records"]:
                record[15] = plan["allowance"]
                record[16] = plan["daily"]

    i = 0
    while i < len(lines):
        line = lines[i]
        i += 1
        if line.startswith("  *料金には別途消費税"):
            break
        if line.startswith("●"):
            close_plan()
            plan = None
            text = line[1:]
            serving = partner = ""
            if " ( -> " in text:
                text, serving = text[:-1].split(" ( -> ")
            elif " : " in text:
                text, partner = text.removesuffix("にローミング").split(" : ")
            block = [text, serving, partner]
        elif line.startswith(" < "):
            close_plan()
            plan = None
            radio_system = line[3:-2]
        elif line in ("  営業エリア外です。", "        (データ異常)"):
            status = "out_of_area" if "営業" in line else "no_plans"
            records.append(question + block + [radio_system] + [""] * 8 + [status])
        elif "  基本使用料 " in line and block is not None:
            close_plan()
            match = re.match(r"^(.*?) *  基本使用料 (\d+)円(?:  (\d+)円分の通話料込み)?$", line)
            plan = {"name": match[1], "fee": [match[2], match[3] or "0"], "records": [],
                    "allowance": "0", "daily": "0"}
        elif line in HEADINGS:
            headings = HEADINGS[line]
            if len(headings) == 4 and line != "  [平日昼間][平日夜間]    [休日]    [深夜]":
                i += 1  # the header's second line
            elif line.startswith("  [ビジネスタイム]"):
                i += 1
        elif plan is not None and line.startswith("  *この通話料金は"):
            plan["allowance"] = "1"
        elif plan is not None and line.startswith("  *日額基本料"):
            plan["daily"] = re.search(r"(\d+)円", line)[1]
        elif plan is not None and re.match(r"^  [ 0-9]{8}[0-9]", line):
            encoded = line.encode("cp932")
            if encoded[11:32].strip():
                amounts = [encoded[2 + 10 * k:11 + 10 * k] for k in range(4)]
            else:
                amounts = [encoded[2:11], encoded[32:41]]
            label = encoded[41:].decode("cp932").strip() or line_called
            for heading_text, amount in zip(headings, amounts):
                record = (question + block + [radio_system, plan["name"]] + plan["fee"] +
                          [label, heading_text, str(int(amount)), "0", "0", "charged"])
                plan["records"].append(record)
                records.append(record)
    close_plan()
    return records


def main():
    failures = 0
    for answers in QUESTIONS:
        report = run(answers, "--utf-8").decode("utf-8")
        table_utf8 = run(answers, "--utf-8", "--csv")
        table_sjis = run(answers, "--csv")
        if table_sjis.decode("cp932").encode("utf-8") != table_utf8:
            print(f"the Shift-JIS table is not the UTF-8 one for {answers!r}")
            failures += 1
        table_sjis.decode("shift_jis")  # valid Shift-JIS, or this raises
        if not table_utf8.endswith(b"\r\n") or b"\r\n" not in table_utf8 or re.search(
                rb"[^\r]\n", table_utf8):
            print(f"records not ended by CR LF for {answers!r}")
            failures += 1
        rows = list(csv.reader(io.StringIO(table_utf8.decode("utf-8"), newline="")))
        if rows[0] != COLUMNS or any(len(row) != len(COLUMNS) for row in rows):
            print(f"wrong columns for {answers!r}")
            failures += 1
            continue
        expected = build_expected(report, answers)
        if rows[1:] != expected:
            failures += 1
            print(f"the table differs from the report for {answers!r}")
            for got, want in zip(rows[1:], expected):
                if got != want:
                    print(f"  got  {got}\n  want {want}")
                    break
            print(f"  {len(rows) - 1} records, {len(expected)} expected")
    quoted = '"ビジネスタイム(平日9:00-11:30,13:30-17:00)"'.encode("utf-8")
    if quoted not in run("1\n27\n27\n2\n75\n", "--utf-8", "--csv"):
        print("a heading with a comma is not quoted")
        failures += 1
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
