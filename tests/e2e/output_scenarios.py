#!/usr/bin/env python3
"""What the result window puts out, driven as a person does: the report's
caption carried from the saved report to the printed one and back, and a
preset curve over a period longer than its day.

usage: output_scenarios.py TERMIVA TERMIVA_CALC WORKDIR [SCENARIO...]
"""

import os
import sys

from drive_termiva import (CALCULATE, HEAT_START_BAR, PERIOD_END_BAR, StepFailed, accept_notice, compare_result,
                           design_of_curve_one, load_curve, main, open_design, step, type_file_name)


def report_menu(s, entry_downs):
    """Alt+P opens "Protokol"; the entry below the first by `entry_downs`."""
    # A closed dialog hands the keyboard back through the window manager,
    # and this X server has none: the result window is given it as one would.
    s.xdo("windowfocus", s.wait_for(" Graf TUV").wid)
    s.keys("alt+p", *["Down"] * entry_downs, "Return")
    s.wait_for("Protokol výpočtu")


def caption_typed(s, caption):
    if caption is not None:
        s.keys("ctrl+a")
        s.xdo("type", "--delay", "5", caption)
    s.keys("Return")
    s.wait_gone("Protokol výpočtu")


def save_report(s, path, caption=None):
    """Uložit protokol PDF…, the caption typed over the one offered (or the
    offered one taken with Enter), the file's name typed."""
    report_menu(s, 0)
    caption_typed(s, caption)
    type_file_name(s, "Uložit protokol PDF", path, over_proposal=True)
    return s.run("pdftotext", path, "-")


def print_report(s, caption=None):
    """Tisk protokolu on a machine without a print server: the caption asked
    for, then the message that the report cannot be printed."""
    report_menu(s, 1)
    caption_typed(s, caption)
    s.answer_box("Termiva")


def scenario_report_caption(s):
    """The caption typed for the saved report is offered by Tisk protokolu,
    and the one typed for the printed report by Uložit protokol PDF…: taking
    the offered caption with Enter keeps it in the next report."""
    # No print server: the printout fails after its caption was given.
    s.env["CUPS_SERVER"] = os.path.join(s.dir, "no-cups-here.sock")
    s.restart()
    design = design_of_curve_one(s, "navrh.tuv")
    form2 = open_design(s, accept_notice(s), design)
    with step("Výpočet"):
        form2.click(*CALCULATE)
        s.wait_for(" Graf TUV")
    with step("Uložit protokol PDF… with the caption „Kotelna 12“ typed"):
        text = save_report(s, os.path.join(s.dir, "prvni.pdf"), "Kotelna 12")
        if "Kotelna 12" not in text:
            raise StepFailed("the first report lacks its caption")
    with step("Tisk protokolu: the offered caption taken with Enter; the printout fails and says so"):
        print_report(s)
    with step("Uložit protokol PDF… with the offered caption: still „Kotelna 12“"):
        text = save_report(s, os.path.join(s.dir, "druhy.pdf"))
        if "Kotelna 12" not in text:
            raise StepFailed("Tisk protokolu did not offer the caption typed for the saved report")
    with step("Tisk protokolu with „Kotelna Vinohrady“ typed; Uložit protokol PDF… offers it"):
        print_report(s, "Kotelna Vinohrady")
        text = save_report(s, os.path.join(s.dir, "treti.pdf"))
        if "Kotelna Vinohrady" not in text:
            raise StepFailed("Uložit protokol PDF… did not offer the caption typed for the printed report")


def scenario_preset_long_period(s):
    """Curve 1 over a period of 48 h heated from 30 to 40 h: the day is
    followed by no draw, so the storage holds all of it (E = 694,0 kWh)."""
    form1 = accept_notice(s)
    with step("period end: a click on the bar's arrow and End (48,0)"):
        form1.click_arrow(PERIOD_END_BAR)
        s.keys("End")
    with step("a right-click opens the preset panel; 1 typed and loaded with its OK; the warning that the curve runs to 24 h answered"):
        form1.click(1500, 900, button=3)
        form2 = load_curve(s, form1, 1, warned=True)
    with step("heating start: a click, Home and Down ×60 (30,0); Tab to the end bar, End and Up ×16 (40,0)"):
        form2.click_arrow(HEAT_START_BAR)
        s.keys("Home", *["Down"] * 60, "Tab", "End", *["Up"] * 16)
    with step("Výpočet"):
        form2.click(*CALCULATE)
    args = ["--preset", "1", "--period-end", "48", "--heat-start", "30", "--heat-end", "40"]
    compare_result(s, args, "preset-48")
    with step("the window, drawn as termiva-calc draws it, holds the whole day: E = 694,0 kWh"):
        report = s.run(s.calc, *args)
        for expected in ("    7        40      48,0         0,0\n", "E = 694,0kWh\n", "Objem: 13260,4  l\n"):
            if expected not in report:
                raise StepFailed(f"{expected!r} is not in termiva-calc's report:\n{report}")


SCENARIOS = {
    "report-caption": scenario_report_caption,
    "preset-long-period": scenario_preset_long_period,
}


if __name__ == "__main__":
    sys.exit(main(sys.argv, SCENARIOS))
