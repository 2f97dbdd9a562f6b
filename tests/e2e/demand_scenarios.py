#!/usr/bin/env python3
"""The day's draws worked out from the building: Soubor → Potřeba vody podle
počtu osob…, the persons and flats typed, or the doses of the table and a
profile of shares typed, Použít, Výpočet, each result compared with
termiva-calc --persons or --dose; over work not saved the question comes
first, a day above 32 767 l goes through the windows as a small one, and the
window opens with the persons of a design file opened.

usage: demand_scenarios.py TERMIVA TERMIVA_CALC WORKDIR [SCENARIO...]
"""

import sys

from correct_scenarios import back_to_schedule
import os
import subprocess

from drive_termiva import (CALCULATE, FORM2_HEIGHT, StepFailed, accept_notice, centre, compare_result, main,
                           open_design, pixels, save_report, step)

DEMAND_TITLE = "Potřeba vody podle počtu osob"
DEMAND_HEIGHT = 4320
BY_DOSES = (2760, 120, 3000, 300)
LAST_SHARE = (8400, 1830, 780, 285)
BASIS = (7320, 2280, 3240, 1320)
APPLY = (8040, 3720, 1200, 420)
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
    report_names_the_building(s, ["--persons", "12", "--flats", "3"], "12 osob po 82 l, 3 byty", "persons-report")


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


def source_said(s, report):
    """The report's "Rozpis odběru" with the lines it wraps onto, in words."""
    lines = s.run("pdftotext", "-layout", report, "-").splitlines()
    at = next(i for i, line in enumerate(lines) if line.startswith("Rozpis odběru"))
    # The value's column: the words left of the right-hand column, wrapped
    # lines standing under it with nothing in the label's place.
    start = lines[at].index(lines[at].split("Rozpis odběru", 1)[1].strip())
    said = [lines[at][start:].split("   ")[0].strip()]
    for line in lines[at + 1:]:
        if line[:start].strip():
            break
        said.append(line[start:].split("   ")[0].strip())
    return " ".join(said)


def report_names_the_building(s, calc_args, words, name):
    """Uložit protokol PDF… by the keys: the report names the building as
    termiva-calc's report of the same day does."""
    with step(f"Uložit protokol PDF…: „Rozpis odběru: {words}“, as termiva-calc's report says it"):
        report = os.path.join(s.dir, name + ".pdf")
        save_report(s, report)
        calc_report = os.path.join(s.dir, name + "-calc.pdf")
        s.run(s.calc, *calc_args, "--report", calc_report)
        said, calc_said = source_said(s, report), source_said(s, calc_report)
        if said != words or calc_said != words:
            raise StepFailed(f"the report says „{said}“, termiva-calc's „{calc_said}“ ({report})")


def red_pixels(window, rect, name):
    """The pixels of a place of the window in the refusals' red."""
    return sum(1 for _, _, (r, g, b) in pixels(window.grab(rect, name)) if r > g + 80 and r > b + 80)


def scenario_doses(s):
    """The second way: 80 showers and 2 baths typed over the evening alone,
    a profile of 101 % refused first."""
    form1 = accept_notice(s)
    window = open_demand(s, form1)
    with step("a click on „podle dávek“, Tab to the first activity, 80 showers and 2 baths typed"):
        window.click(*centre(BY_DOSES))
        s.keys("Tab", "Tab", "Tab")
        typed(s, "80")
        s.keys("Tab")
        typed(s, "2")
    with step("the shares typed as 0, 0, 100 and 1 %: the refusal and the last share in red"):
        s.keys(*["Tab"] * 5)
        for share in ("0", "0", "100", "1"):
            s.keys("ctrl+a")
            typed(s, share)
            s.keys("Tab")
        if red_pixels(window, BASIS, "refused.png") == 0:
            raise StepFailed("no refusal is shown under the rows")
        if red_pixels(window, LAST_SHARE, "refused-share.png") == 0:
            raise StepFailed("the last share is not shown refused")
    with step("Použít over the refused profile says why and keeps the window"):
        window.click(*centre(APPLY))
        s.answer_box(SAVE_QUESTION)
        if not s.windows_titled(DEMAND_TITLE) or s.windows_titled("Zadávání "):
            raise StepFailed("the window went")
    with step("the last share typed as 0: the refusal gone"):
        window.click(*centre(LAST_SHARE))
        s.keys("ctrl+a")
        typed(s, "0")
        if red_pixels(window, BASIS, "accepted.png") or red_pixels(window, LAST_SHARE, "accepted-share.png"):
            raise StepFailed("the refusal is still shown")
    form2 = apply(s, window)
    with step("Výpočet"):
        form2.click(*CALCULATE)
    compare_result(s, ["--dose", "sprcha=80", "--dose", "vana=2", "--profile", "0/0/100/0"], "doses")
    report_names_the_building(s, ["--dose", "sprcha=80", "--dose", "vana=2", "--profile", "0/0/100/0"],
                              "dávky: 80× sprcha, 2× vana", "doses-report")


def saved_design(s, name, *args):
    path = os.path.join(s.dir, name)
    made = subprocess.run([s.calc, *args, "--save-design", path], env=s.env, capture_output=True, text=True)
    if made.returncode != 0:
        raise StepFailed(f"termiva-calc --save-design: {made.stderr.strip()}")
    return path


def scenario_opened_persons(s):
    """A design file made from 12 persons and 13 flats, opened: the window
    opens with them, and Použít at once gives their day (the flats decide,
    2600 l). A design without persons opened then: the proposed 1 person."""
    with_persons = saved_design(s, "osoby.tuv", "--persons", "12", "--flats", "13", "--losses", "80")
    without = saved_design(s, "predvolba.tuv", "--preset", "3")
    form2 = open_design(s, accept_notice(s), with_persons)
    form1 = back_to_schedule(s, form2)
    window = open_demand(s, form1)
    form2 = apply(s, window)
    with step("Výpočet"):
        form2.click(*CALCULATE)
    compare_result(s, ["--persons", "12", "--flats", "13"], "opened")
    form1 = back_to_schedule(s, s.wait_for(" Graf TUV"))
    with step("Soubor → Otevřít návrh…, Neukládat over the design applied, the design without persons"):
        s.xdo("mousemove", form1.x + 20, form1.y + s.menu_height // 2)
        s.xdo("click", 1)
        s.keys("Down", "Down", "Return")
        s.answer_box(SAVE_QUESTION, "alt+n")
        s.wait_for("Otevřít návrh")
        s.xdo("type", "--delay", "5", without)
        s.keys("Return")
        s.wait_gone("Otevřít návrh")
        form2 = s.wait_for("Zadávání ").client(FORM2_HEIGHT)
    form1 = back_to_schedule(s, form2)
    window = open_demand(s, form1)
    form2 = apply(s, window)
    with step("Výpočet"):
        form2.click(*CALCULATE)
    compare_result(s, ["--persons", "1"], "proposed")


SCENARIOS = {
    "persons": scenario_persons,
    "large-after-asking": scenario_large_after_asking,
    "doses": scenario_doses,
    "opened-persons": scenario_opened_persons,
}


if __name__ == "__main__":
    sys.exit(main(sys.argv, SCENARIOS))
