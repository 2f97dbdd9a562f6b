#!/usr/bin/env python3
"""Values typed instead of clicked, through real keys and double clicks:
a digit on a focused bar opens a small edit over its value label, Enter
applies it through the bar's own change, a refusal says why in a message
box and keeps the value, Escape cancels.

usage: typed_scenarios.py TERMIVA TERMIVA_CALC WORKDIR [SCENARIO...]
"""

import sys

import time

from drive_termiva import (CALCULATE, FORM2_HEIGHT, OKI, StepFailed, accept_notice, centre, close_box,
                           compare_result, ink_bands, main, next_box, row_top, same_pixels, step, volume_bar)


def end_label(k):
    return (1080, row_top(k), 495, 255)


def volume_label(k):
    return (1920, row_top(k), 615, 255)


PERIOD_END_LABEL = (2880, 240, 495, 255)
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
    with step("beside the results the window lists its inputs: a heading and six lines"):
        result = s.wait_for(" Graf TUV")
        result.top = result.y + s.menu_height
        panel = result.grab((10605 + 120, 3120, 3360, 1800), "inputs.png")
        if ink_bands(panel, 0) != 7:
            raise StepFailed(f"the inputs beside the results show {ink_bands(panel, 0)} lines, not 7 ({panel})")


def scenario_typed_limits(s):
    """The entry step and the period end typed; a volume beyond what the
    day's total allows refused; a volume beyond the bar's end taken, the
    bar going on from it; a time label's clock tooltip."""
    form1 = accept_notice(s)
    with step("O programu → Nastavení; 15 typed on the focused bar, Enter, Nastavit"):
        s.xdo("mousemove", form1.x + 20, form1.y + s.menu_height // 2)
        s.xdo("click", 1)
        s.keys("Right", "Up", "Return")
        settings = s.wait_for("Nastavení").client(3255)
        typed(s, "15")
        s.keys("Return")
        settings.click(2280 + 727, 2160 + 247)
        s.wait_gone("Nastavení")
    with step("a double click on the period end; 8, Enter"):
        double_click(s, form1, PERIOD_END_LABEL)
        typed(s, "8")
        s.keys("Return")
    with step("OK; rows 1 to 3 typed: ends 1:15, 2 and 3, 10 l each"):
        form1.click(*centre(OKI))
        for k, end in ((1, "1:15"), (2, "2"), (3, "3")):
            if k > 1:
                form1.click(*next_box(k - 1))
            s.keys("Tab")
            typed(s, end)
            s.keys("Return", "Tab")
            typed(s, "10")
            s.keys("Return")
    with step("row 4 to 4,5 h; 999971 l is refused (1000000 l a day less 30 l); Escape"):
        form1.click(*next_box(3))
        s.keys("Tab")
        typed(s, "4,5")
        s.keys("Return", "Tab")
        refused(s, form1, (1920, row_top(4), 615, 255), "999971", "total")
    with step("12000 l on row 4, beyond its bar's 10000 l; one click up gives 11990 l"):
        typed(s, "12000")
        s.keys("Return")
        form1.click_arrow(volume_bar(4), down=False)
    with step("pointing at row 1's end shows its time as a clock reads it"):
        s.park_pointer()
        before = s.visible_windows()
        x, y = form1.point(1080 + 250, row_top(1) + 127)
        s.xdo("mousemove", x, y)
        s.wait_until(lambda: s.visible_windows() - before, "no tooltip appeared over row 1's end", timeout=5)
        s.park_pointer()
        time.sleep(0.5)
    form1.click(*close_box(4))
    with step("Konec intervalů on row 4; Výpočet"):
        form2 = s.wait_for("Zadávání ").client(FORM2_HEIGHT)
        form2.click(*CALCULATE)
    schedule = s.dir + "/schedule.txt"
    with open(schedule, "w", encoding="utf-8") as f:
        f.write("0;1,25;10\n1,25;2;10\n2;3;10\n3;4,5;11990\n")
    compare_result(s, ["--schedule", schedule, "--period-end", "8"], "limits")


SCENARIOS = {
    "typed": scenario_typed,
    "typed-limits": scenario_typed_limits,
}


if __name__ == "__main__":
    sys.exit(main(sys.argv, SCENARIOS))
