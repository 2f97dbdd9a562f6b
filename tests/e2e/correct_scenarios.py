#!/usr/bin/env python3
"""A design corrected as a designer corrects it: back to the schedule from
the result and heater windows (Ctrl+E), a volume typed again, the last row
removed (and a row added again after it), a design opened from the result
window, a new design started with unsaved work in the windows, and Hotovo
pressed while a volume is still being typed.

usage: correct_scenarios.py TERMIVA TERMIVA_CALC WORKDIR [SCENARIO...]
"""

import os
import subprocess
import sys

from drive_termiva import (CALCULATE, FORM1_HEIGHT, FORM2_HEIGHT, OKI, StepFailed, accept_notice, centre, close_box,
                           compare_result, end_bar, main, next_box, open_design, step, volume_bar)

SAVE_QUESTION = "Termiva"   # "Uložit změny v návrhu?" carries the program's title
COLD_LABEL = (3600, 1560, 975, 255)


def typed(s, text):
    s.xdo("type", "--delay", "40", text)


def schedule_file(s, text):
    path = os.path.join(s.dir, "schedule.txt")
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    return path


def two_rows_typed(s, form1, last_enter=True):
    """OK; row 1 to 7:30 with 120 l, row 2 to 10 with 500 l, all typed; the
    last value left in its edit without Enter unless last_enter."""
    form1.click(*centre(OKI))
    s.keys("Tab")
    typed(s, "7:30")
    s.keys("Return", "Tab")
    typed(s, "120")
    s.keys("Return")
    form1.click(*next_box(1))
    s.keys("Tab")
    typed(s, "10")
    s.keys("Return", "Tab")
    typed(s, "500")
    if last_enter:
        s.keys("Return")


def three_rows_by_clicks(s, form1):
    with step("OK; three rows of an hour each by clicks, 10 l, 20 l and 30 l"):
        form1.click(*centre(OKI))
        for k in (1, 2, 3):
            if k > 1:
                form1.click(*next_box(k - 1))
            form1.click_arrow(end_bar(k), times=2)
            form1.click_arrow(volume_bar(k), times=k)


def back_to_schedule(s, window):
    """Ctrl+E in a window: the schedule window stands again, the window gone."""
    s.xdo("windowfocus", window.wid)
    s.keys("ctrl+e")
    form1 = s.wait_for("Zadávání množství vody").client(FORM1_HEIGHT)
    # No window manager hands the keyboard to the window shown.
    s.xdo("windowfocus", form1.wid)
    return form1


def scenario_correct_volume(s):
    """Two rows typed, cold water 12 °C, calculated; Ctrl+E in the result
    window, row 2's volume typed as 860 on the focused bar, Konec
    intervalů, Výpočet: the result of the changed schedule, with the heater's
    12 °C kept."""
    form1 = accept_notice(s)
    with step("two rows typed: 00,00–07,50 120 l, 07,50–10,00 500 l"):
        two_rows_typed(s, form1)
    with step("Konec intervalů on row 2; 12 °C typed for the cold water; Výpočet"):
        form1.click(*close_box(2))
        form2 = s.wait_for("Zadávání ").client(FORM2_HEIGHT)
        x, y = form2.point(*centre(COLD_LABEL))
        s.xdo("mousemove", x, y, settle=0.02)
        s.xdo("click", "--repeat", "2", "--delay", "80", "1")
        typed(s, "12")
        s.keys("Return")
        form2.click(*CALCULATE)
    compare_result(s, ["--schedule", schedule_file(s, "0;7,5;120\n7,5;10;500\n"), "--cold", "12"], "first")
    with step("Ctrl+E in the result window shows the schedule window; the result window goes"):
        form1 = back_to_schedule(s, s.wait_for(" Graf TUV"))
        s.wait_gone(" Graf TUV")
    with step("row 2's volume bar has the focus: 860 typed, Enter"):
        typed(s, "860")
        s.keys("Return")
    with step("Konec intervalů on row 2 opens the heater window again; Výpočet"):
        form1.click(*close_box(2))
        form2 = s.wait_for("Zadávání ").client(FORM2_HEIGHT)
        if s.windows_titled("Zadávání množství vody"):
            raise StepFailed("the schedule window is still shown")
        form2.click(*CALCULATE)
    compare_result(s, ["--schedule", schedule_file(s, "0;7,5;120\n7,5;10;860\n"), "--cold", "12"], "corrected")


def scenario_remove_last_row(s):
    """Three rows by clicks; Ctrl+E in the heater window; Soubor → Odebrat
    poslední interval; Ctrl+Enter (Hotovo); the result of two rows."""
    form1 = accept_notice(s)
    three_rows_by_clicks(s, form1)
    with step("Konec intervalů on row 3 opens the heater window"):
        form1.click(*close_box(3))
        form2 = s.wait_for("Zadávání ").client(FORM2_HEIGHT)
    with step("Ctrl+E in the heater window shows the schedule window"):
        form1 = back_to_schedule(s, form2)
        s.wait_gone("Zadávání ")
    with step("Soubor → Odebrat poslední interval with a click and the keys"):
        s.xdo("mousemove", form1.x + 20, form1.y + s.menu_height // 2)
        s.xdo("click", 1)
        s.keys("Down", "Down", "Down", "Return")
    with step("Ctrl+Enter (Hotovo) opens the heater window; Výpočet"):
        s.xdo("windowfocus", form1.wid)
        s.keys("ctrl+Return")
        form2 = s.wait_for("Zadávání ").client(FORM2_HEIGHT)
        form2.click(*CALCULATE)
    compare_result(s, ["--schedule", schedule_file(s, "0;1;10\n1;2;20\n")], "removed")


def scenario_remove_then_next(s):
    """Three rows by clicks; Soubor → Odebrat poslední interval; Další on
    row 2: the new row 3 starts where row 2 ends, its end moves by a click
    and by a typed time, its volume is typed, and Konec intervalů closes it."""
    form1 = accept_notice(s)
    three_rows_by_clicks(s, form1)
    with step("Soubor → Odebrat poslední interval with a click and the keys"):
        s.xdo("mousemove", form1.x + 20, form1.y + s.menu_height // 2)
        s.xdo("click", 1)
        s.keys("Down", "Down", "Down", "Return")
    with step("Další on row 2; two clicks on row 3's end (03,00), then 3:30 typed over it and Enter"):
        form1.click(*next_box(2))
        form1.click_arrow(end_bar(3), times=2)
        typed(s, "3:30")
        s.keys("Return")
    with step("40 typed on row 3's volume bar, Enter; Konec intervalů on row 3 opens the heater window"):
        s.keys("Tab")
        typed(s, "40")
        s.keys("Return")
        form1.click(*close_box(3))
        form2 = s.wait_for("Zadávání ").client(FORM2_HEIGHT)
        form2.click(*CALCULATE)
    compare_result(s, ["--schedule", schedule_file(s, "0;1;10\n1;2;20\n2;3,5;40\n")], "next-after-removal")


def scenario_typed_then_done(s):
    """Row 1 typed and closed with Enter; row 2's end typed, its volume typed
    and, without Enter, Ctrl+Enter (Hotovo): the volume being typed is taken
    first, and the result is the one of the schedule as typed."""
    form1 = accept_notice(s)
    with step("two rows typed: 00,00–07,50 120 l, 07,50–10,00 with 500 l left in its edit, no Enter"):
        two_rows_typed(s, form1, last_enter=False)
    with step("Ctrl+Enter takes the 500 l and opens the heater window; Výpočet"):
        s.keys("ctrl+Return")
        form2 = s.wait_for("Zadávání ").client(FORM2_HEIGHT)
        form2.click(*CALCULATE)
    compare_result(s, ["--schedule", schedule_file(s, "0;7,5;120\n7,5;10;500\n")], "typed-then-done")


def saved_preset(s, number, name):
    path = os.path.join(s.dir, name)
    made = subprocess.run([s.calc, "--preset", str(number), "--heat-start", "4", "--save-design", path],
                          env=s.env, capture_output=True, text=True)
    if made.returncode != 0:
        raise StepFailed(f"termiva-calc --save-design: {made.stderr.strip()}")
    return path


def scenario_open_from_result(s):
    """A design opened and calculated; Ctrl+O in the result window opens
    another (nothing changed, so nothing is asked); Výpočet gives its result."""
    first = saved_preset(s, 1, "prvni.tuv")
    second = saved_preset(s, 3, "druhy.tuv")
    form2 = open_design(s, accept_notice(s), first)
    with step("Výpočet"):
        form2.click(*CALCULATE)
    compare_result(s, ["--design", first], "first")
    with step("Ctrl+O in the result window opens the file dialog without a question"):
        s.xdo("windowfocus", s.wait_for(" Graf TUV").wid)
        s.keys("ctrl+o")
        s.wait_for("Otevřít návrh")
        if s.windows_titled(SAVE_QUESTION):
            raise StepFailed("an unchanged design was asked about")
    with step("the second design's path and Enter: the heater window, the old result gone"):
        s.xdo("type", "--delay", "5", second)
        s.keys("Return")
        s.wait_gone("Otevřít návrh")
        form2 = s.wait_for("Zadávání ").client(FORM2_HEIGHT)
        s.wait_gone(" Graf TUV")
        form2.click(*CALCULATE)
    compare_result(s, ["--design", second], "second")


def scenario_new_asks(s):
    """Ctrl+N in the heater window with rows entered asks about them:
    Escape stays with the design, Neukládat starts an empty schedule."""
    form1 = accept_notice(s)
    with step("OK; row 1 00,00 to 05,00 with 10 l; Konec intervalů"):
        form1.click(*centre(OKI))
        form1.click_arrow(end_bar(1), times=10)
        form1.click_arrow(volume_bar(1))
        form1.click(*close_box(1))
        form2 = s.wait_for("Zadávání ").client(FORM2_HEIGHT)
    with step("Ctrl+N asks „Uložit změny v návrhu?“; Escape keeps the heater window"):
        s.xdo("windowfocus", form2.wid)
        s.keys("ctrl+n")
        s.answer_box(SAVE_QUESTION, "Escape")
        s.wait_for("Zadávání ")
        if s.windows_titled("Zadávání množství vody"):
            raise StepFailed("Zrušit started a new design")
    with step("Ctrl+N again, Alt+N (Neukládat): an empty schedule window, the heater window gone"):
        s.xdo("windowfocus", form2.wid)
        s.keys("ctrl+n")
        s.answer_box(SAVE_QUESTION, "alt+n")
        form1 = s.wait_for("Zadávání množství vody").client(FORM1_HEIGHT)
        s.wait_gone("Zadávání ")
    with step("the new schedule takes a row of its own: 00,00 to 02,00 with 30 l"):
        form1.click(*centre(OKI))
        form1.click_arrow(end_bar(1), times=4)
        form1.click_arrow(volume_bar(1), times=3)
        form1.click(*close_box(1))
        form2 = s.wait_for("Zadávání ").client(FORM2_HEIGHT)
        form2.click(*CALCULATE)
    compare_result(s, ["--schedule", schedule_file(s, "0;2;30\n")], "new")


SCENARIOS = {
    "correct-volume": scenario_correct_volume,
    "remove-last-row": scenario_remove_last_row,
    "remove-then-next": scenario_remove_then_next,
    "open-from-result": scenario_open_from_result,
    "new-asks": scenario_new_asks,
    "typed-then-done": scenario_typed_then_done,
}


if __name__ == "__main__":
    sys.exit(main(sys.argv, SCENARIOS))
