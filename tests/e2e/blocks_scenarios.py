#!/usr/bin/env python3
"""Heating in tariff blocks, entered in the blocks window by real input:
the times typed over their values with double clicks, Přidat, an overlap
named under the rows while it is typed and refused at OK in its message
box, OK; then Výpočet and the figures as the report saved from the result
window states them.

usage: blocks_scenarios.py TERMIVA TERMIVA_CALC WORKDIR [SCENARIO...]
"""

import os
import subprocess
import sys

from drive_termiva import (CALCULATE, StepFailed, accept_notice, centre, compare_result, load_curve, main, pixels,
                           save_report, step)

BLOCKS_BUTTON = (5280, 2520, 1695, 495)
BLOCKS_HEIGHT = 3600
ADD = (240, 3000, 1200, 420)
OK = (4080, 3000, 1200, 420)


def start_label(k):
    return (1080, 600 + 480 * (k - 1), 555, 255)


def end_label(k):
    return (3960, 600 + 480 * (k - 1), 555, 255)


def type_over(s, window, label, text):
    """A double click on the time opens its edit with the text selected;
    the new time typed over it and Enter."""
    s.xdo("windowfocus", window.wid)
    x, y = window.point(*centre(label))
    s.xdo("mousemove", x, y, settle=0.02)
    s.xdo("click", "--repeat", "2", "--delay", "80", "1")
    s.xdo("type", "--delay", "40", text)
    s.keys("Return")


def curve_one(s):
    form1 = accept_notice(s)
    with step("a right-click on the schedule window; curve 1 loaded from the preset panel"):
        form1.click(1500, 900, button=3)
        return load_curve(s, form1, 1)


def open_blocks(s, form2):
    with step("Bloky ohřevu… opens the blocks window over the heater window"):
        form2.click(*centre(BLOCKS_BUTTON))
        return s.wait_for("Bloky ohřevu").client(BLOCKS_HEIGHT)


def accept_blocks(s, blocks, form2):
    with step("OK closes the blocks window; Výpočet"):
        blocks.click(*centre(OK))
        s.wait_gone("Bloky ohřevu")
        form2.click(*CALCULATE)
        s.wait_for(" Graf TUV")


# Under the rows: the hours heated, or why the blocks do not pass.
BELOW_ROWS = (240, 2400, 6360, 540)


def red_ink(s, blocks, name):
    """The grab under the rows, and how far its red letters reach across it
    in pixels (0: none)."""
    s.park_pointer()
    grab = blocks.grab(BELOW_ROWS, name)
    red = [x for x, _, (r, g, b) in pixels(grab) if r > 150 and g < 100 and b < 100]
    return grab, (max(red) - min(red) + 1 if red else 0)


def calc_knows_blocks(s):
    shown = subprocess.run([s.calc, "--help"], env=s.env, capture_output=True, text=True)
    return "--heating" in shown.stdout + shown.stderr


def result_as_calc_draws(s, heating, name):
    """The result window against termiva-calc --chart for the same blocks,
    where the calculator takes blocks (--heating)."""
    if calc_knows_blocks(s):
        args = ["--preset", "1"]
        for block in heating:
            args += ["--heating", block]
        compare_result(s, args, name)


def report_states(s, expected):
    report = os.path.join(s.dir, "protokol.pdf")
    with step("the report saved from the result window"):
        save_report(s, report, "Bloky")
    with step("the report states the blocks and the figures"):
        text = " ".join(s.run("pdftotext", report, "-").split())
        for wanted in expected:
            if wanted not in text:
                raise StepFailed(f"{wanted!r} is not in the report {report}")


def scenario_night(s):
    """Curve 1 heated at night, 22,0 to 06,0 across midnight."""
    form2 = curve_one(s)
    blocks = open_blocks(s, form2)
    with step("the one window's row: 22 typed over its start, 6 over its end"):
        type_over(s, blocks, start_label(1), "22")
        type_over(s, blocks, end_label(1), "6")
    accept_blocks(s, blocks, form2)
    result_as_calc_draws(s, ["22-6"], "night")
    report_states(s, ["22,00–06,00 (8,0 h)", "E = 645,5 kWh", "12333,4 l", "93,2 kW"])


def scenario_two_blocks(s):
    """Curve 1 heated 00,0 to 06,0 and 13,0 to 15,0. An overlap is named in
    red under the rows as soon as it is typed, in place of the hours heated,
    and refused at OK; the blocks window stays for correcting it, and the
    hours come back once the blocks pass."""
    form2 = curve_one(s)
    blocks = open_blocks(s, form2)
    with step("row 1 ends at 6; Přidat adds row 2 (06,0–07,0): the hours heated, no red"):
        type_over(s, blocks, end_label(1), "6")
        blocks.click(*centre(ADD))
        grab, reach = red_ink(s, blocks, "hours.png")
        if reach:
            raise StepFailed(f"blocks that pass show red letters ({grab})")
    with step("5 typed over row 2's start: the overlap is named in red under the rows at once"):
        type_over(s, blocks, start_label(2), "5")
        grab, reach = red_ink(s, blocks, "overlap.png")
        # "Bloky ohřevu 00,0–06,0 a 05,0–07,0 se překrývají." runs three times
        # as wide as any count of hours.
        if reach < 200:
            raise StepFailed(f"no overlap named in red under the rows: red letters {reach} px wide ({grab})")
        s.run("import", "-window", "root", os.path.join(s.dir, "overlap-screen.png"))
    with step("OK: the overlap is refused in a message box, answered with Enter; the window stays"):
        blocks.click(*centre(OK))
        s.answer_box("Termiva")
        s.wait_for("Bloky ohřevu")
    with step("row 2 corrected to 13 to 15: the red message gives way to the hours"):
        type_over(s, blocks, end_label(2), "15")
        type_over(s, blocks, start_label(2), "13")
        grab, reach = red_ink(s, blocks, "corrected.png")
        if reach:
            raise StepFailed(f"the blocks pass but red letters stay ({grab})")
    accept_blocks(s, blocks, form2)
    result_as_calc_draws(s, ["0-6", "13-15"], "two")
    report_states(s, ["00,00–06,00; 13,00–15,00 (8,0 h)", "E = 546,8 kWh", "10447,9 l", "93,2 kW"])


VARIANTS_BUTTON = (5280, 3120, 1695, 495)
ONE_WINDOW = (360, 3720, 1695, 495)


def scenario_back_to_one_window(s):
    """Blocks 22–6 accepted, then "Jedno okno": the bars' window of the
    whole day is back, and Výpočet gives what the calculator gives for it."""
    form2 = curve_one(s)
    blocks = open_blocks(s, form2)
    with step("22 typed over the start, 6 over the end; OK"):
        type_over(s, blocks, start_label(1), "22")
        type_over(s, blocks, end_label(1), "6")
        blocks.click(*centre(OK))
        s.wait_gone("Bloky ohřevu")
    with step("Jedno okno, then Výpočet"):
        form2.click(*centre(ONE_WINDOW))
        form2.click(*CALCULATE)
    compare_result(s, ["--preset", "1"], "one-window")


def scenario_night_variant(s):
    """Curve 1's variants of eight hours: the least across midnight named
    beside the least of the day, and 22,0–06,0 chosen in the table by keys
    and applied; the heater window then heats in that block."""
    form2 = curve_one(s)
    with step("Varianty ohřevu opens the variants window"):
        form2.click(*centre(VARIANTS_BUTTON))
        window = s.wait_for("Varianty ohřevu")
        s.xdo("windowfocus", window.wid)
    with step("8 typed as the length; Tab to the table, its first row, then down to the row of 22,0"):
        s.xdo("type", "--delay", "40", "8")
        s.keys("Tab", "ctrl+Home")
        s.xdo("key", "--repeat", "44", "--delay", "20", "Down")
    s.run("import", "-window", "root", os.path.join(s.dir, "variants.png"))
    with step("Enter applies the window: the heater window calculates it"):
        s.keys("Return")
        s.wait_gone("Varianty ohřevu")
    compare_result(s, ["--preset", "1", "--heating", "22-6"], "night-variant")


SCENARIOS = {
    "blocks-night": scenario_night,
    "blocks-two": scenario_two_blocks,
    "blocks-night-variant": scenario_night_variant,
    "blocks-one-window": scenario_back_to_one_window,
}
for scenario in SCENARIOS.values():
    scenario.screen = "1366x768x24"


if __name__ == "__main__":
    sys.exit(main(sys.argv, SCENARIOS))
