#!/usr/bin/env python3
"""Runs termiva-calc --json on designs of every shape and checks each output,
success or failure, against the JSON Schema in the repository."""

import json
import subprocess
import sys

import jsonschema

calc, schema_path, data_dir = sys.argv[1:4]
with open(schema_path, encoding="utf-8") as f:
    schema = json.load(f)
jsonschema.Draft202012Validator.check_schema(schema)
# Each document against its own branch, so that a fault is named by its key.
validators = {branch: jsonschema.Draft202012Validator({"$defs": schema["$defs"], "$ref": f"#/$defs/{branch}"})
              for branch in ("report", "failure")}

family = f"{data_dir}/rozpis_rodina.txt"
runs = [
    ([], 0),
    (["--preset", "1", "--heat-start", "6", "--heat-end", "22"], 0),  # cut rows, ostnavsude null before heating
    (["--schedule", family, "--period-end", "30"], 0),  # appended interval
    (["--schedule", "-"], 0, "0;5;0\n"),  # no heat at all
    (["--design", f"{data_dir}/navrh_rodina.tuv"], 0),
    (["--heating", "22-6", "--heating", "13-15"], 0),  # blocks, one across midnight
    (["--heating", "0-6", "--heating", "13-15", "--period-end", "30"], 0),
    (["--heating", "0-6", "--heating", "5-7"], 1),
    (["--cold", "60", "--outlet", "45"], 1),
    (["--persons", "12000", "--flats", "200", "--heating", "22-6"], 0),  # a day above 16 bits
    (["--dose", "sprcha=80", "--profile", "0/0/100/0"], 0),
    (["--persons", "13000"], 2),  # above the largest day
    (["--preset", "9"], 2),
    (["--schedule", "-"], 2, "5;6;1.000\n"),
    (["--design", "-"], 2, "\x00\x01binary"),
]
failures = 0
for args, status, *stdin in runs:
    result = subprocess.run([calc, "--json", *args], capture_output=True, text=True,
                            input=stdin[0] if stdin else "")
    where = " ".join(args) or "(defaults)"
    if result.returncode != status:
        print(f"{where}: exit status {result.returncode}, expected {status}: {result.stderr}")
        failures += 1
        continue
    document = json.loads(result.stdout)
    validator = validators["failure" if "error" in document else "report"]
    errors = sorted(validator.iter_errors(document), key=lambda e: list(e.path))
    if not errors and not jsonschema.Draft202012Validator(schema).is_valid(document):
        print(f"{where}: not valid against the whole schema")
        failures += 1
    for error in errors:
        print(f"{where}: {'/'.join(map(str, error.path))}: {error.message[:200]}")
    failures += len(errors)
    if status and document.get("error", {}).get("message") != result.stderr.rstrip("\n"):
        print(f"{where}: the JSON error differs from stderr")
        failures += 1
    if not status and "error" in document:
        print(f"{where}: a result reported as an error")
        failures += 1

# The members of heating in blocks come all together or not at all: a
# document with only some of them is refused.
def output(*args):
    return json.loads(subprocess.run([calc, "--json", *args], capture_output=True, text=True).stdout)


def without(document, *path):
    *parents, key = path
    holder = document
    for parent in parents:
        holder = holder[parent]
    del holder[key]
    return document


one_window, blocks = output(), output("--heating", "22-6")
broken = {
    "blocks without the chart's supply line": without(output("--heating", "22-6"), "chart", "supplyLine"),
    "blocks without the heater text": without(output("--heating", "22-6"), "heaterTexts", "heatingBlocks"),
    "blocks without dayStart": without(output("--heating", "22-6"), "dayStart"),
    "one window with a supply line": {**one_window, "chart": {**one_window["chart"],
                                                             "supplyLine": blocks["chart"]["supplyLine"]}},
    "one window with a heated time": {**one_window, "heatedHours": 8},
}
for name, document in broken.items():
    if validators["report"].is_valid(document):
        print(f"{name}: the schema takes it")
        failures += 1
sys.exit(1 if failures else 0)
