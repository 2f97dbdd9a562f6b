#!/usr/bin/env python3
"""A value typed over a bar's label and not confirmed with Enter, followed by
whatever a person does next with the mouse: a check box, a button, another
bar, a menu, another window. Each takes the value first, as Enter would; a
refused value stops the click with its message and the edit stays open for
correcting.

usage: edits_scenarios.py TERMIVA TERMIVA_CALC WORKDIR [SCENARIO...]
"""

import os
import sys

from correct_scenarios import back_to_schedule
from drive_termiva import (CALCULATE, COLD_BAR, FORM1_HEIGHT, FORM2_HEIGHT, OKI, VARIANTS, StepFailed, Window,
                           accept_notice, centre, close_box, compare_result, differing_pixels, end_bar, load_curve,
                           main, next_box, row_top, same_pixels, step, type_file_name)

LOSSES_LABEL = (3600, 960, 735, 375)
OUTLET_LABEL = (3600, 2040, 1095, 255)


def volume_label(k):
    return (1920, row_top(k), 615, 255)


def typed(s, text):
    s.xdo("type", "--delay", "40", text)


def type_over(s, window, label, text):
    """A double click on the value opens its edit with the text selected;
    the new value typed over it, and no Enter."""
    x, y = window.point(*centre(label))
    s.xdo("mousemove", x, y, settle=0.02)
    s.xdo("click", "--repeat", "2", "--delay", "80", "1")
    typed(s, text)


def schedule_file(s, text):
    path = os.path.join(s.dir, "schedule.txt")
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    return path


def type_rows(s, form1, count):
    """OK, then rows 1 to count typed with Enter, each by the keys: an hour
    each, 10 l more a row."""
    with step(f"OK; rows 1 to {count} typed with Enter: an hour each, 10 to {10 * count} l"):
        form1.click(*centre(OKI))
        for k in range(1, count + 1):
            if k > 1:
                form1.click(*next_box(k - 1))
            s.keys("Tab")
            typed(s, str(k))
            s.keys("Return", "Tab")
            typed(s, str(10 * k))
            s.keys("Return")


def heater_of_curve_one(s):
    form1 = accept_notice(s)
    with step("a right-click on the schedule window; curve 1 loaded from the preset panel"):
        form1.click(1500, 900, button=3)
        return load_curve(s, form1, 1)


def scenario_clicks_take_typed_values(s):
    """Five rows typed; 999 typed over row 5's volume and a click on its
    Konec intervalů; in the heater window 60 typed over the losses and a
    click on the cold water's arrow, 65 over the outlet and a click on
    Výpočet: every typed value is in the result."""
    form1 = accept_notice(s)
    type_rows(s, form1, 5)
    with step("999 typed over row 5's volume, no Enter; a click on Konec intervalů opens the heater window"):
        type_over(s, form1, volume_label(5), "999")
        form1.click(*close_box(5))
        form2 = s.wait_for("Zadávání ").client(FORM2_HEIGHT)
    with step("60 typed over the losses, no Enter; a click on the cold water's lower arrow (11 °C)"):
        type_over(s, form2, LOSSES_LABEL, "60")
        form2.click_arrow(COLD_BAR)
    with step("65 typed over the outlet, no Enter; a click on Výpočet"):
        type_over(s, form2, OUTLET_LABEL, "65")
        form2.click(*CALCULATE)
    rows = "0;1;10\n1;2;20\n2;3;30\n3;4;40\n4;5;999\n"
    compare_result(s, ["--schedule", schedule_file(s, rows), "--losses", "60", "--cold", "11", "--outlet", "65"],
                   "clicks")


def scenario_refused_value_stops_the_click(s):
    """55 % typed over the losses (off the step) and a click on Výpočet: the
    refusal, no result; 70 typed into the edit left open, the design saved
    through the Soubor menu opened with a click, then Výpočet."""
    form2 = heater_of_curve_one(s)
    with step("55 typed over the losses, no Enter; a click on Výpočet is refused with a message, answered with Enter"):
        type_over(s, form2, LOSSES_LABEL, "55")
        form2.click(*CALCULATE)
        s.answer_box("Termiva")
        if s.windows_titled(" Graf TUV"):
            raise StepFailed("Výpočet ran although the typed losses were refused")
    with step("the edit stays open with its text selected: 70 typed over it, no Enter"):
        # No window manager hands the keyboard back after the box.
        s.xdo("windowfocus", form2.wid)
        typed(s, "70")
    saved = os.path.join(s.dir, "navrh.tuv")
    with step("a click on Soubor, Down ×3 and Enter: Uložit návrh…; the file's name typed"):
        s.xdo("mousemove", form2.x + 20, form2.y + s.menu_height // 2)
        s.xdo("click", 1)
        s.keys("Down", "Down", "Down", "Return")
        type_file_name(s, "Uložit návrh", saved)
    with step("the saved design holds the losses typed"):
        with open(saved, encoding="utf-8") as f:
            if "ztráty: 70\n" not in f.read():
                raise StepFailed(f"{saved} does not hold „ztráty: 70“")
    with step("Výpočet"):
        s.xdo("windowfocus", form2.wid)
        form2.click(*CALCULATE)
    compare_result(s, ["--preset", "1", "--losses", "70"], "corrected")


def scenario_click_into_another_window(s):
    """The variants window beside the heater window; 60 typed over the
    losses, no Enter; a click into the variants window, then the 24-hour
    window applied there with the keys: the result has the losses typed."""
    form2 = heater_of_curve_one(s)
    with step("Varianty ohřevu opens the variants window; it is moved beside the heater window"):
        form2.click(*VARIANTS)
        variants = s.wait_for("Varianty ohřevu")
        # No window manager places it: it stands over the heater window's top.
        s.xdo("windowmove", variants.wid, form2.x + form2.width + 10, 0)
    with step("60 typed over the losses in the heater window, no Enter"):
        s.xdo("windowfocus", form2.wid)
        type_over(s, form2, LOSSES_LABEL, "60")
    with step("a click at the foot of the variants window, where nothing is chosen"):
        variants = Window(s, variants.wid)
        s.xdo("mousemove", variants.x + 12, variants.y + variants.height - 8, settle=0.02)
        s.press_release(1)
    with step("24 typed as the length, Tab to the table, Down and Enter apply 00,0–24,0"):
        s.xdo("windowfocus", variants.wid)
        typed(s, "24")
        s.keys("Tab", "Down", "Return")
        s.wait_gone("Varianty ohřevu")
    compare_result(s, ["--preset", "1", "--losses", "60"], "other-window")


scenario_click_into_another_window.screen = "1920x1080x24"


def scenario_undo_and_redo(s):
    """In the heater window 70 typed over the losses and 65 over the outlet,
    each with Enter; Ctrl+Z twice gives back the preset's 55 °C and 50 %,
    Ctrl+Y the 70 % again; Ctrl+S saves what now stands, from the window an
    undo has loaded afresh, and Výpočet computes it."""
    form2 = heater_of_curve_one(s)
    with step("70 typed over the losses and 65 over the outlet, each confirmed with Enter"):
        type_over(s, form2, LOSSES_LABEL, "70")
        s.keys("Return")
        type_over(s, form2, OUTLET_LABEL, "65")
        s.keys("Return")
    with step("Ctrl+Z twice, then Ctrl+Y: the losses 70 % back, the outlet 55 °C"):
        s.keys("ctrl+z")
        form2 = s.wait_for("Zadávání ").client(FORM2_HEIGHT)
        s.xdo("windowfocus", form2.wid)
        s.keys("ctrl+z")
        form2 = s.wait_for("Zadávání ").client(FORM2_HEIGHT)
        s.xdo("windowfocus", form2.wid)
        s.keys("ctrl+y")
        form2 = s.wait_for("Zadávání ").client(FORM2_HEIGHT)
    saved = os.path.join(s.dir, "navrh.tuv")
    with step("Ctrl+S: the design saved holds 70 % and 55 °C"):
        s.xdo("windowfocus", form2.wid)
        s.keys("ctrl+s")
        type_file_name(s, "Uložit návrh", saved)
        with open(saved, encoding="utf-8") as f:
            text = f.read()
        if "ztráty: 70\n" not in text or "výstupní voda: 55\n" not in text:
            raise StepFailed(f"{saved} does not hold the design undone to:\n{text}")
    with step("Výpočet"):
        s.xdo("windowfocus", form2.wid)
        form2.click(*CALCULATE)
    compare_result(s, ["--preset", "1", "--losses", "70"], "undo-redo")


def scenario_undo_rows_being_entered(s):
    """Three rows typed, an hour each with 10, 20 and 30 l; Ctrl+Z three
    times takes back row 3's volume, end and start, Ctrl+Y gives the start
    back, and the keyboard stands at row 3's end: 4 and 35 l typed, Konec
    intervalů. In the heater window Ctrl+Z brings the rows back open, Ctrl+Y
    the heater window again, and Výpočet computes the rows as closed.
    Reopened by Ctrl+E in the result window, row 3's volume typed as 50
    and its end moved half an hour by its arrow are two steps: Ctrl+Z takes
    back the end alone, Ctrl+Y gives it again, and Výpočet after Konec
    intervalů computes both changes."""
    form1 = accept_notice(s)
    type_rows(s, form1, 3)
    with step("Ctrl+Z three times, Ctrl+Y once: row 3 back to its start, its end asked for"):
        for keys in ("ctrl+z", "ctrl+z", "ctrl+z", "ctrl+y"):
            s.keys(keys)
            # Each step loads the window afresh, and no window manager gives it the keyboard.
            form1 = s.wait_for("Zadávání množství vody").client(FORM1_HEIGHT)
            s.xdo("windowfocus", form1.wid)
    with step("4 typed where the keyboard stands, Enter, Tab, 35, Enter; Konec intervalů opens the heater window"):
        typed(s, "4")
        s.keys("Return", "Tab")
        typed(s, "35")
        s.keys("Return")
        form1.click(*close_box(3))
        form2 = s.wait_for("Zadávání ").client(FORM2_HEIGHT)
    with step("Ctrl+Z in the heater window: the rows open again; Ctrl+Y: the heater window"):
        s.xdo("windowfocus", form2.wid)
        s.keys("ctrl+z")
        s.wait_gone("Zadávání ")
        form1 = s.wait_for("Zadávání množství vody").client(FORM1_HEIGHT)
        s.xdo("windowfocus", form1.wid)
        s.keys("ctrl+y")
        form2 = s.wait_for("Zadávání ").client(FORM2_HEIGHT)
    with step("Výpočet"):
        s.xdo("windowfocus", form2.wid)
        form2.click(*CALCULATE)
    compare_result(s, ["--schedule", schedule_file(s, "0;1;10\n1;2;20\n2;4;35\n")], "undo-rows")
    # The label short of its bar, whose focus frame reaches over its right edge.
    end_label = (1080, row_top(3), 465, 255)
    with step("Ctrl+E in the result window: row 3's volume bar has the keyboard, 50 typed, Enter; "
              "row 3's end one arrow later"):
        form1 = back_to_schedule(s, s.wait_for(" Graf TUV"))
        typed(s, "50")
        s.keys("Return")
        s.park_pointer()
        volume_typed = form1.grab(volume_label(3), "reopened-volume.png")
        end_before = form1.grab(end_label, "reopened-end-before.png")
        form1.click_arrow(end_bar(3))
        s.park_pointer()
        end_moved = form1.grab(end_label, "reopened-end-moved.png")
        if differing_pixels(end_before, end_moved, end_moved + ".diff.png") == 0:
            raise StepFailed("row 3's end did not move")
    for keys, end_shown, end_text in (("ctrl+z", end_before, "04,00 again"), ("ctrl+y", end_moved, "04,50 again")):
        with step(f"{keys}: the rows still open, row 3's volume 50 l and its end {end_text}"):
            s.keys(keys)
            form1 = s.wait_for("Zadávání množství vody").client(FORM1_HEIGHT)
            if s.windows_titled("Zadávání "):
                raise StepFailed(f"{keys} in the reopened rows shows the heater window")
            same_pixels(form1.grab(end_label, f"{keys}-end.png"), end_shown, f"row 3's end after {keys}")
            same_pixels(form1.grab(volume_label(3), f"{keys}-volume.png"), volume_typed,
                        f"row 3's volume after {keys}")
            s.xdo("windowfocus", form1.wid)
    with step("Konec intervalů on row 3; Výpočet"):
        form1.click(*close_box(3))
        form2 = s.wait_for("Zadávání ").client(FORM2_HEIGHT)
        s.xdo("windowfocus", form2.wid)
        form2.click(*CALCULATE)
    compare_result(s, ["--schedule", schedule_file(s, "0;1;10\n1;2;20\n2;4,5;50\n")], "undo-reopened")


SCENARIOS = {
    "edits-undo-redo": scenario_undo_and_redo,
    "edits-undo-rows": scenario_undo_rows_being_entered,
    "edits-clicks": scenario_clicks_take_typed_values,
    "edits-refused": scenario_refused_value_stops_the_click,
    "edits-other-window": scenario_click_into_another_window,
}


if __name__ == "__main__":
    sys.exit(main(sys.argv, SCENARIOS))
