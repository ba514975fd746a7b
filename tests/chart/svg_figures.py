"""The figures a picture of the program carries in its data- attributes, read back and
compared with the CSV table that the program writes for the same question or log.

A picture's figures are a list of elements, each a dict: "classes" (its class attribute,
split), "data" (its data- attributes, without the prefix) and "moment" (the data-moment of
the panel it is drawn in, or None). They are read from the SVG document with an XML parser
(figures_of_document) or from a browser's DOM (the browser test builds the same list).
"""

import csv
import io
import subprocess
import xml.etree.ElementTree as ElementTree

SVG = "{http://www.w3.org/2000/svg}"

# A plan line's plan, in the order of the CSV table's columns.
ENTRY_KEYS = ["company", "serving-company", "roaming-partner", "radio-system", "plan", "row",
              "time-band"]
ENTRY_COLUMNS = ["company", "serving_company", "roaming_partner", "radio_system", "plan", "row",
                 "time_band"]


def run(program, arguments, answers=""):
    """Runs the program; gives its status, standard output and standard error as bytes."""
    done = subprocess.run([program] + arguments, input=answers.encode(), capture_output=True,
                          timeout=120, check=False)
    return done.returncode, done.stdout, done.stderr


def figures_of_document(document):
    """Parses the SVG document (bytes): an XML parser must read it. Gives its figures."""
    root = ElementTree.fromstring(document)
    if root.tag != SVG + "svg":
        raise AssertionError(f"the root element is {root.tag}, not svg")
    figures = []

    def walk(element, moment):
        if element.get("class", "").split()[:1] == ["panel"]:
            moment = element.get("data-moment")
        data = {name[5:]: value for name, value in element.attrib.items()
                if name.startswith("data-")}
        figures.append({"classes": element.get("class", "").split(), "data": data,
                        "moment": moment, "tag": element.tag.replace(SVG, "")})
        for child in element:
            walk(child, moment)

    walk(root, None)
    return figures


def title_of_document(document):
    root = ElementTree.fromstring(document)
    title = root.find(SVG + "title")
    return "" if title is None else title.text


def of_class(figures, name, moment=None):
    return [f for f in figures if name in f["classes"] and (moment is None or f["moment"] == moment)]


def csv_records(output):
    return list(csv.DictReader(io.StringIO(output.decode("utf-8"), newline="")))


def entry_of(figure):
    return tuple(figure["data"].get(key, "") for key in ENTRY_KEYS)


def entry_of_record(record):
    return tuple(record[column] for column in ENTRY_COLUMNS)


def check_call_figures(figures, records, moment=None):
    """The plan lines of one chart (of the panel of the moment) against the ranking's CSV
    records for the same question and moment. Gives a list of faults."""
    faults = []
    lines = of_class(figures, "plan-line", moment)
    drawn = sorted(entry_of(f) + (int(f["data"]["charge-yen"]), int(f["data"]["rank"]))
                   for f in lines)
    expected = sorted(entry_of_record(r) + (int(r["charge_yen"]), int(r["rank"]))
                      for r in records)
    if drawn != expected:
        faults.append(f"the plan lines {drawn[:3]}... differ from the CSV's {expected[:3]}...")
    charges = {entry_of_record(r): int(r["charge_yen"]) for r in records}
    # The legend names the five cheapest at the length asked, and every plan that is the
    # cheapest somewhere; each named plan is drawn in colour.
    # The legend names plans whatever their band (the bands of four panels differ).
    legend = {entry_of(f)[:-1] for f in of_class(figures, "legend-plan")}
    named_lines = {entry_of(f)[:-1] for f in lines if "named" in f["classes"]}
    cheapest = of_class(figures, "cheapest-line", moment)
    for record in records[:5]:
        if entry_of_record(record)[:-1] not in legend:
            faults.append(f"the legend does not name {entry_of_record(record)}")
    for figure in cheapest:
        if entry_of(figure)[:-1] not in legend:
            faults.append(f"the legend does not name the cheapest {entry_of(figure)}")
    if moment is None and legend != named_lines:
        faults.append("the legend and the coloured lines name different plans")
    # At the length asked, the bold line follows a plan whose charge is the CSV's lowest.
    asked = [float(f["data"]["seconds"]) for f in of_class(figures, "asked-length-line", moment)]
    if records and asked:
        at = asked[0]
        covering = [f for f in cheapest
                    if float(f["data"]["from-seconds"]) < at <= float(f["data"]["to-seconds"])]
        lowest = min(int(r["charge_yen"]) for r in records)
        if len(covering) != 1 or charges.get(entry_of(covering[0])) != lowest:
            faults.append(f"at {at} seconds the bold line does not follow a plan of {lowest} yen")
    if not lines:
        faults.append("no plan line")
    return faults


def check_bill_figures(figures, records):
    """The bars against the bills' CSV records for the same log. Gives a list of faults."""
    faults = []
    plans = {}
    for record in records:
        if record["month"] == "":
            continue  # a plan that cannot carry some call: no bar
        key = (record["company"], record["radio_system"], record["plan"])
        plan = plans.setdefault(key, {"rank": int(record["rank"]),
                                      "average": int(record["average_bill_yen"]),
                                      "upper_bound": int(record["upper_bound"]),
                                      "difference": record.get("difference_yen", ""),
                                      "current": record.get("current", "0"),
                                      "basic": 0, "calls": 0, "daily": 0, "months": 0})
        after = int(record["call_charge_after_included_yen"])
        daily = int(record["daily_basic_charges_yen"])
        plan["basic"] += int(record["bill_yen"]) - after - daily
        plan["calls"] += after
        plan["daily"] += daily
        plan["months"] += 1
    bars = of_class(figures, "bill-bar")
    drawn = [(f["data"]["company"], f["data"]["radio-system"], f["data"]["plan"]) for f in bars]
    if drawn != list(plans):
        faults.append(f"the bars {drawn[:3]}... are not the CSV's plans {list(plans)[:3]}...")
    parts = of_class(figures, "bar-part")
    for index, bar in enumerate(bars):
        key = drawn[index]
        if key not in plans:
            continue
        plan = plans[key]
        data = bar["data"]
        got = (int(data["rank"]), int(data["average-bill-yen"]), int(data["upper-bound"]),
               int(data["months"]))
        want = (plan["rank"], plan["average"], plan["upper_bound"], plan["months"])
        if got != want:
            faults.append(f"{key}: rank, average, upper bound, months {got}, not {want}")
        # With a current plan, each bar carries its difference from it, and the current bar
        # says so; without one, neither.
        got_comparison = (data.get("difference-yen", ""), data.get("current", "0"))
        want_comparison = (plan["difference"], plan["current"])
        if got_comparison != want_comparison:
            faults.append(f"{key}: difference, current {got_comparison}, not {want_comparison}")
        mine = parts[3 * index:3 * index + 3]
        got_parts = [(p["data"]["part"], int(p["data"]["yen"])) for p in mine]
        want_parts = [("basic_charge_yen", plan["basic"]),
                      ("call_charge_after_included_yen", plan["calls"]),
                      ("daily_basic_charges_yen", plan["daily"])]
        if got_parts != want_parts:
            faults.append(f"{key}: parts {got_parts}, not {want_parts}")
    if not bars:
        faults.append("no bar")
    return faults
