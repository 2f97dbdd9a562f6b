#!/usr/bin/env python3
"""The day's draws worked out from the building: Soubor → Potřeba vody podle
počtu osob…, the persons and flats typed, Použít, Výpočet, each result
compared with termiva-calc --persons; over work not saved the question comes
first, and a day above 32 767 l goes through the windows as a small one.

usage: demand_scenarios.py TERMIVA TERMIVA_CALC WORKDIR [SCENARIO...]
"""

import sys

from correct_scenarios import back_to_schedule
from drive_termiva import CALCULATE, FORM2_HEIGHT, StepFailed, accept_notice, centre, compare_result, main, step

DEMAND_TITLE = "Potřeba vody podle počtu osob"
DEMAND_HEIGHT = 4560
APPLY = (4440, 3960, 1200, 420)
SAVE_QUESTION = "Termiva"


def typed(s, text):
    s.xdo("type", "--delay", "40", text)


def open_demand(s, form1):
    with step("Soubor → Potřeba vody podle počtu osob… with a click, Up and Enter"):
        s.xdo("mousemove", form1.x + 20, form1.y + s.menu_height // 2)
        s.xdo("click", 1)
        s.keys("Up", "Return")   # the menu's last entry
        window = s.wait_for(DEMAND_TITLE).client(DEMAND_HEIGHT)
        s.xdo("windowfocus", window.wid)
        return window


def persons_typed(s, persons, flats=None):
    """The persons over the proposed 1, and the flats two fields on."""
    s.keys("ctrl+a")
    typed(s, persons)
    if flats is not None:
        s.keys("Tab", "Tab", "ctrl+a")
        typed(s, flats)


def apply(s, window, asked=False):
    with step("Použít" + (", Neukládat over the work not saved," if asked else "") + " opens the heater window"):
        window.click(*centre(APPLY))
        if asked:
            s.answer_box(SAVE_QUESTION, "alt+n")
        form2 = s.wait_for("Zadávání ").client(FORM2_HEIGHT)
        if s.windows_titled(DEMAND_TITLE):
            raise StepFailed("the window is still shown")
        return form2


def scenario_persons(s):
    """12 persons and 3 flats (the persons decide: 984 l)."""
    form1 = accept_notice(s)
    window = open_demand(s, form1)
    with step("12 persons and 3 flats typed"):
        persons_typed(s, "12", "3")
    form2 = apply(s, window)
    with step("Výpočet"):
        form2.click(*CALCULATE)
    compare_result(s, ["--persons", "12", "--flats", "3"], "persons")


def scenario_large_after_asking(s):
    """4 persons applied, back to the schedule, then 12 000 persons (984 000 l)
    over that unsaved design: the question, Neukládat, the large day."""
    form1 = accept_notice(s)
    window = open_demand(s, form1)
    with step("4 persons typed"):
        persons_typed(s, "4")
    form2 = apply(s, window)
    with step("Ctrl+E back to the schedule"):
        form1 = back_to_schedule(s, form2)
    window = open_demand(s, form1)
    with step("12000 persons typed"):
        persons_typed(s, "12000")
    form2 = apply(s, window, asked=True)
    with step("Výpočet"):
        form2.click(*CALCULATE)
    compare_result(s, ["--persons", "12000"], "large")


SCENARIOS = {
    "persons": scenario_persons,
    "large-after-asking": scenario_large_after_asking,
}


if __name__ == "__main__":
    sys.exit(main(sys.argv, SCENARIOS))
