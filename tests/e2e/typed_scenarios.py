#!/usr/bin/env python3
"""Values typed instead of clicked, through real keys and double clicks:
a digit on a focused bar opens a small edit over its value label, Enter
applies it through the bar's own change, a refusal says why in a message
box and keeps the value, Escape cancels.

usage: typed_scenarios.py TERMIVA TERMIVA_CALC WORKDIR [SCENARIO...]
"""

import sys

from drive_termiva import (CALCULATE, FORM2_HEIGHT, OKI, StepFailed, accept_notice, centre, close_box,
                           compare_result, main, next_box, row_top, same_pixels, step)


def end_label(k):
    return (1080, row_top(k), 495, 255)


def volume_label(k):
    return (1920, row_top(k), 615, 255)


COLD_LABEL = (3600, 1560, 975, 255)
HEAT_START_LABEL = (3720, 3240, 495, 375)


def double_click(s, window, rect):
    x, y = window.point(*centre(rect))
    s.xdo("mousemove", x, y, settle=0.02)
    s.xdo("click", "--repeat", "2", "--delay", "80", "1")


def typed(s, text):
    s.xdo("type", "--delay", "40", text)


def refused(s, form1, label, text, name):
    """The text typed on the focused bar and Enter: a message box, answered
    with Enter; Escape then closes the edit, the label as it was."""
    s.park_pointer()
    before = form1.grab(label, name + "-before.png")
    typed(s, text)
    s.keys("Return")
    s.answer_box("Termiva")
    # No window manager hands the keyboard back after the box: the window
    # is given it as a person's click on its title would.
    s.xdo("windowfocus", form1.wid)
    s.keys("Escape")
    s.park_pointer()
    same_pixels(form1.grab(label, name + "-after.png"), before, f"the label after „{text}“ was refused")


def scenario_typed(s):
    """A schedule and parameters typed: refusals of a time out of range, off
    the step and with a letter; Escape; a double click; 860 l on a focused
    volume bar; the result against termiva-calc."""
    form1 = accept_notice(s)
    with step("OK; Tab to row 1's end; 30 is refused as out of range, the end stays blank"):
        form1.click(*centre(OKI))
        s.keys("Tab")
        refused(s, form1, end_label(1), "30", "range")
    with step("7,3 is refused as off the half-hour step"):
        refused(s, form1, end_label(1), "7,3", "step")
    with step("7x is refused as no time"):
        refused(s, form1, end_label(1), "7x", "letter")
    with step("6 and Escape: no message, the end stays blank"):
        s.park_pointer()
        before = form1.grab(end_label(1), "escape-before.png")
        typed(s, "6")
        s.keys("Escape")
        s.park_pointer()
        same_pixels(form1.grab(end_label(1), "escape-after.png"), before, "the label after Escape")
    with step("7:30 and Enter set row 1's end"):
        typed(s, "7:30")
        s.keys("Return")
        s.park_pointer()
        after = form1.grab(end_label(1), "end-typed.png")
        try:
            same_pixels(after, before, "")
        except StepFailed:
            pass
        else:
            raise StepFailed("row 1's end did not change")
    with step("a double click on row 1's volume label opens the edit: 120, Enter"):
        double_click(s, form1, volume_label(1))
        typed(s, "120")
        s.keys("Return")
    with step("Další; row 2's end typed as 10; Tab to its volume bar, 860 typed, Enter"):
        form1.click(*next_box(1))      # the new row's start takes the previous end
        s.keys("Tab")
        typed(s, "10")
        s.keys("Return", "Tab")
        typed(s, "860")
        s.keys("Return")
    with step("Konec intervalů on row 2 opens the heater window"):
        form1.click(*close_box(2))
        form2 = s.wait_for("Zadávání ").client(FORM2_HEIGHT)
    with step("double clicks: the cold water typed as 12 °C, the heating start as 6,0"):
        double_click(s, form2, COLD_LABEL)
        typed(s, "12")
        s.keys("Return")
        double_click(s, form2, HEAT_START_LABEL)
        typed(s, "6")
        s.keys("Return")
    with step("Výpočet"):
        form2.click(*CALCULATE)
    schedule = s.dir + "/schedule.txt"
    with open(schedule, "w", encoding="utf-8") as f:
        f.write("0;7,5;120\n7,5;10;860\n")
    compare_result(s, ["--schedule", schedule, "--cold", "12", "--heat-start", "6"], "typed")


SCENARIOS = {
    "typed": scenario_typed,
}


if __name__ == "__main__":
    sys.exit(main(sys.argv, SCENARIOS))
