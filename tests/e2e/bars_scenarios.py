#!/usr/bin/env python3
"""Bars that hold what they show, and the smaller things a user meets: every
scroll bar's first click moves one step from the value its label shows, a
preset curve over a shorter period is said, the reference windows open
whole on a 1366 × 768 screen and close with Escape, and the design dialog
proposes a name and starts where the last save worked.

usage: bars_scenarios.py TERMIVA TERMIVA_CALC WORKDIR [SCENARIO...]
"""

import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from drive_termiva import (  # noqa: E402
    CALCULATE, COLD_BAR, FORM2_HEIGHT, HEAT_START_BAR, LOSSES_BAR, OKI, OUTLET_BAR, PERIOD_END_BAR,
    StepFailed, accept_notice, centre, close_and_compare, compare_result, end_bar, main, px, step, volume_bar)

HEAT_END_BAR = (4440, 3720, 255, 375)
SURFACE = (1500, 900)          # the schedule window's own surface, above the cover
CURVE_NUMBER = (2280 + 187, 1200 + 142)
LOAD_CURVE = (2760 + 187, 1200 + 127)


def load_curve(s, form1, number):
    with step(f"right-click, curve {number} typed into the panel, its OK"):
        form1.click(*SURFACE, button=3)
        form1.click(*CURVE_NUMBER)
        s.keys("ctrl+a", str(number))
        form1.click(*LOAD_CURVE)


# Where the menu bar of the schedule window has its menus' titles, in pixels
# from the window's left edge (Liberation Sans, the suite's one face).
PROGRAM_MENU = 89
TABLES_MENU = 203


def open_menu_item(s, form1, menu, downs):
    """A click on a menu's title in the schedule window's bar, Down to the
    item (the first Down selects the first item), Enter."""
    s.xdo("mousemove", form1.x + menu, form1.y + s.menu_height // 2)
    s.xdo("click", 1)
    s.keys(*["Down"] * downs, "Return")


def scenario_heater_bars(s):
    """Each bar of the heater window moves one step from the value shown."""
    form1 = accept_notice(s)
    load_curve(s, form1, 1)
    form2 = s.wait_for("Zadávání ").client(FORM2_HEIGHT)
    with step("one click on each parameter's lower arrow: losses 60 %, cold 11 °C, outlet 56 °C"):
        for bar in (LOSSES_BAR, COLD_BAR, OUTLET_BAR):
            form2.click_arrow(bar)
    with step("heating start: one click down (00,5); its upper arrow then Up ×3 stop at 00,00, Down gives 00,5"):
        form2.click_arrow(HEAT_START_BAR)
        form2.click_arrow(HEAT_START_BAR, down=False)
        s.keys("Up", "Up", "Up", "Down")
    with step("heating end: its lower arrow at 24,0 does nothing; one click on its upper arrow (23,5)"):
        form2.click_arrow(HEAT_END_BAR)
        form2.click_arrow(HEAT_END_BAR, down=False)
    with step("Výpočet"):
        form2.click(*CALCULATE)
    compare_result(s, ["--preset", "1", "--losses", "60", "--cold", "11", "--outlet", "56",
                       "--heat-start", "0.5", "--heat-end", "23.5"], "heater-bars")


def scenario_period_and_step(s):
    """The period end and the step of Nastavení move one step from what
    they show, and a new step takes the schedule's bars where they are."""
    form1 = accept_notice(s)
    with step("period end: one click on the upper arrow (23,5)"):
        form1.click_arrow(PERIOD_END_BAR, down=False)
    with step("O programu → Nastavení; one click on the upper arrow (29 min), Nastavit"):
        open_menu_item(s, form1, PROGRAM_MENU, 3)
        settings = s.wait_for("Nastavení").client(3255)
        settings.click_arrow((4320, 1200, 255, 495), down=False)
        settings.click(2280 + 727, 2160 + 247)
        s.wait_gone("Nastavení")
    with step("OK; row 1's end: one click (00,48), its volume: one click (10 l)"):
        form1.click(*centre(OKI))
        form1.click_arrow(end_bar(1))
        form1.click_arrow(volume_bar(1))
    close_and_compare(s, form1, 1, "0;0,48;10\n", "period-step", calc_args=["--period-end", "23.5"])


def scenario_short_period_preset(s):
    """Curve 1 over a period of one hour: the program says that the curve
    runs to 24 h, as termiva-calc does, and the chart holds the whole curve."""
    form1 = accept_notice(s)
    with step("period end 01,0: one click on the upper arrow (23,5), then Up ×45"):
        form1.click_arrow(PERIOD_END_BAR, down=False)
        s.keys(*["Up"] * 45)
    load_curve(s, form1, 1)
    with step("a warning says the curve runs to 24 h; Enter"):
        s.answer_box("Upozornění")
        form2 = s.wait_for("Zadávání ").client(FORM2_HEIGHT)
    with step("Výpočet"):
        form2.click(*CALCULATE)
    compare_result(s, ["--preset", "1", "--period-end", "1"], "short-period")


# The tables' natural sizes in twips: a window showing all of each.
TABLES = [(1, "tab1", 9968, 2176), (2, "tab2", 9112, 4491), (3, "tab3", 10632, 10081), (4, "tab4", 9112, 2411),
          (5, "tab5", 9112, 1171)]


def scenario_reference_windows(s):
    """On a laptop's 1366 × 768 screen each table opens whole, within the
    screen; Escape closes it, Náplň, Bytové objekty, Nastavení and the
    variants window."""
    form1 = accept_notice(s)
    for number, title, width, height in TABLES:
        with step(f"Tabulky → {title}: the whole table on the screen"):
            open_menu_item(s, form1, TABLES_MENU, number)
            window = s.wait_for(title)
            s.run("import", "-window", "root", os.path.join(s.dir, f"{title}.png"))
            if window.width < px(width) or window.height < px(height):
                raise StepFailed(f"{title} opens {window.width} × {window.height} px, its table is "
                                 f"{px(width)} × {px(height)} px")
            if window.x < 0 or window.y < 0 or window.x + window.width > 1366 or window.y + window.height > 768:
                raise StepFailed(f"{title} at {window.x}, {window.y}, {window.width} × {window.height} px "
                                 "leaves the 1366 × 768 screen")
        with step(f"Escape closes {title}"):
            s.xdo("windowfocus", window.wid)
            s.keys("Escape")
            s.wait_gone(title)
    for title, menu, downs in (("Náplň", PROGRAM_MENU, 1), ("Bytové objekty", TABLES_MENU, 6),
                               ("Nastavení", PROGRAM_MENU, 3)):
        with step(f"{title} opened from the menu, closed with Escape"):
            open_menu_item(s, form1, menu, downs)
            window = s.wait_for(title)
            s.xdo("windowfocus", window.wid)
            s.keys("Escape")
            s.wait_gone(title)
    load_curve(s, form1, 1)
    with step("Varianty ohřevu, closed with Escape"):
        form2 = s.wait_for("Zadávání ").client(FORM2_HEIGHT)
        form2.click(5280 + 847, 3120 + 247)
        window = s.wait_for("Varianty ohřevu")
        s.xdo("windowfocus", window.wid)
        s.keys("Escape")
        s.wait_gone("Varianty ohřevu")


scenario_reference_windows.screen = "1366x768x24"


# Places in Qt's own save dialog (601 × 412 px on this screen), in pixels
# from its top-left corner.
SIDEBAR_HOME = (45, 81)
FIRST_ROW, SECOND_ROW = (125, 71), (123, 89)
SAVE_BUTTON = (549, 358)


def open_save_dialog(s, window_title):
    s.xdo("windowfocus", s.wait_for(window_title).wid)
    s.keys("ctrl+s")
    return s.wait_for("Uložit návrh")


def click_in(s, dialog, place):
    s.xdo("mousemove", dialog.x + place[0], dialog.y + place[1], settle=0.05)
    s.press_release(1)


def double_click(s, dialog, place):
    s.xdo("mousemove", dialog.x + place[0], dialog.y + place[1], settle=0.05)
    s.xdo("click", "--repeat", 2, "--delay", 80, 1, settle=0.6)


def scenario_design_dialog(s):
    """The save dialog proposes "navrh.tuv"; after a save that failed in a
    folder that refused it, the next one starts where the last save worked.
    (The folder goes away while the dialog stands in it: a folder without
    write permission refuses nothing to root, who runs the tests in CI.)"""
    home = os.path.join(s.dir, "home")
    projects, gone = os.path.join(home, "projekty"), os.path.join(home, "zmizi")
    os.makedirs(projects)
    os.makedirs(gone)
    s.env["HOME"] = home
    s.restart()
    form1 = accept_notice(s)
    load_curve(s, form1, 1)
    with step("Ctrl+S; a double click on „projekty“, Uložit: the proposed navrh.tuv is saved there"):
        dialog = open_save_dialog(s, "Zadávání ")
        double_click(s, dialog, FIRST_ROW)
        click_in(s, dialog, SAVE_BUTTON)
        s.wait_gone("Uložit návrh")
        proposed = os.path.join(projects, "navrh.tuv")
        s.wait_until(lambda: os.path.exists(proposed), f"{proposed} was not written")
    with step("Ctrl+S; home, then „zmizi“, which goes away; Uložit: the message, answered with Enter"):
        dialog = open_save_dialog(s, "Zadávání ")
        click_in(s, dialog, SIDEBAR_HOME)
        double_click(s, dialog, SECOND_ROW)
        shutil.rmtree(gone)
        click_in(s, dialog, SAVE_BUTTON)
        s.wait_until(lambda: dialog.wid not in s.visible_windows(), "the dialog stayed open")
        s.answer_box("Uložit návrh")
    with step("the next dialog starts in „projekty“, where the last save worked: a bare name goes there"):
        open_save_dialog(s, "Zadávání ")
        s.keys("ctrl+a")
        s.xdo("type", "--delay", "5", "druhy.tuv")
        s.keys("Return")
        s.wait_gone("Uložit návrh")
        second = os.path.join(projects, "druhy.tuv")
        s.wait_until(lambda: os.path.exists(second), f"{second} was not written (the dialog started elsewhere)")


SCENARIOS = {
    "heater-bars": scenario_heater_bars,
    "period-and-step": scenario_period_and_step,
    "short-period-preset": scenario_short_period_preset,
    "reference-windows": scenario_reference_windows,
    "design-dialog": scenario_design_dialog,
}


if __name__ == "__main__":
    sys.exit(main(sys.argv, SCENARIOS))
