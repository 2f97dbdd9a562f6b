#!/usr/bin/env python3
"""End-to-end: the order of the rows a person enters, work that is not saved
when the program is ended, and the last window closed by its frame. Driven
as drive_termiva.py drives the program: real pointer and key input on an
Xvfb of its own, message boxes answered with keys.

usage: order_scenarios.py TERMIVA TERMIVA_CALC WORKDIR [SCENARIO...]
"""

import ctypes
import ctypes.util
import os
import subprocess
import sys
import time

from drive_termiva import (CALCULATE, FORM2_HEIGHT, HEAT_START_BAR, OKI, StepFailed, accept_notice, centre,
                           close_and_compare, close_box, design_of_curve_one, end_bar, main, open_design, save_design,
                           save_report, start_bar, step, volume_bar)

SAVE_QUESTION = "Termiva"   # the question "Uložit změny v návrhu?" carries the program's title


class _ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class _XEvent(ctypes.Union):
    _fields_ = [("xclient", _ClientMessage), ("pad", ctypes.c_long * 24)]


def close_by_frame(s, window):
    """What a window manager sends for its close button or Alt+F4: the
    WM_DELETE_WINDOW message of the ICCCM. This X server has no window
    manager, so the test sends it as one would."""
    x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                               ctypes.POINTER(_XEvent)]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = x11.XOpenDisplay(s.env["DISPLAY"].encode())
    if not display:
        raise StepFailed("cannot open the X display to close a window")
    event = _XEvent()
    event.xclient.type = 33                      # ClientMessage
    event.xclient.window = int(window.wid)
    event.xclient.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
    event.xclient.format = 32
    event.xclient.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    event.xclient.data[1] = 0                    # CurrentTime
    x11.XSendEvent(display, int(window.wid), 0, 0, ctypes.byref(event))
    x11.XFlush(display)
    x11.XCloseDisplay(display)
    time.sleep(0.3)


def expect_exit(s, what):
    try:
        status = s.program.wait(10)
    except subprocess.TimeoutExpired:
        shown = sorted(s.title(w) for w in s.visible_windows())
        raise StepFailed(f"{what}: termiva still runs, showing {shown}") from None
    if status != 0:
        raise StepFailed(f"{what}: termiva ended with status {status}")


def expect_running(s, title, what):
    time.sleep(0.5)
    if s.program.poll() is not None:
        raise StepFailed(f"{what}: termiva ended (status {s.program.returncode})")
    s.wait_for(title)


def late_first_draw(s, form1):
    """The issue's sequence: row 1 from 05,00 to 17,00 entered with one
    click and the keys on each bar, one click on the volume, the message
    answered with Enter, Down ×5."""
    with step("OK; row 1's start: a click on its lower arrow, Down ×9 (05,00)"):
        form1.click(*centre(OKI))
        form1.click_arrow(start_bar(1))
        s.keys(*["Down"] * 9)
    # The click's own step goes into raising the end to the start (05,00),
    # so the keys end the row at 16,50.
    with step("row 1's end: a click (05,00), Down ×23 (16,50)"):
        form1.click_arrow(end_bar(1))
        s.keys(*["Down"] * 23)
    with step("one click on row 1's volume: the late-start message, answered with Enter"):
        form1.click_arrow(volume_bar(1))
        s.answer_box("Upozornění")
    with step("Down ×5 goes on with the draw: 10 l and five steps more"):
        s.keys(*["Down"] * 5)


def scenario_late_start_keys(s):
    """After the late-start message the keys go on with the draw, now in
    row 2, and its Konec intervalů closes the schedule the calculator
    computes."""
    form1 = accept_notice(s)
    late_first_draw(s, form1)
    close_and_compare(s, form1, 2, "5;16,5;60\n", "late-start")
    saved = os.path.join(s.dir, "pozdni.tuv")
    with step("Ctrl+S saves the design without a word about lines of the file"):
        save_design(s, saved)
    with step("termiva-calc gives the saved design the window's results"):
        out = s.run(s.calc, "--design", saved)
        expected = s.run(s.calc, "--schedule", os.path.join(s.dir, "schedule.txt"))
        if out.split("Teplo celkem")[1] != expected.split("Teplo celkem")[1]:
            raise StepFailed(f"the saved design computes otherwise:\n{out}\n{expected}")


def scenario_zero_length_row(s):
    """A row whose end is moved back onto its start is refused when the
    schedule is closed; the message names the row and the heater window
    does not open."""
    form1 = accept_notice(s)
    with step("OK; row 1's end: a click on its lower arrow (00,50), Up (00,00)"):
        form1.click(*centre(OKI))
        form1.click_arrow(end_bar(1))
        s.keys("Up")
    with step("a click on row 1's volume (10 l)"):
        form1.click_arrow(volume_bar(1))
    with step("Konec intervalů on row 1 is refused with a message, answered with Enter"):
        form1.click(*close_box(1))
        s.answer_box("Upozornění")
        if s.windows_titled("Zadávání "):
            raise StepFailed("the heater window opened on a row of no length")
    with step("the end moved on (01,00) and the volume clicked again: Konec intervalů closes the schedule"):
        form1.click_arrow(end_bar(1), times=2)
        form1.click_arrow(volume_bar(1))
    close_and_compare(s, form1, 1, "0;1;20\n", "zero-length")


def scenario_unsaved_work_asked(s):
    """Rows entered by hand are not lost without a question: Escape stays,
    Uložit saves through the dialog and only then ends."""
    form1 = accept_notice(s)
    with step("OK; row 1 00,00 to 05,00 with 10 l, by clicks"):
        form1.click(*centre(OKI))
        form1.click_arrow(end_bar(1), times=10)
        form1.click_arrow(volume_bar(1))
    with step("Konec in the menu bar asks „Uložit změny v návrhu?“; Escape keeps the program"):
        s.xdo("mousemove", form1.x + form1.width - 25, form1.y + s.menu_height // 2)
        s.xdo("click", 1)
        s.wait_for(SAVE_QUESTION)
        s.keys("Escape")
        s.wait_gone(SAVE_QUESTION)
        expect_running(s, "Zadávání množství vody", "Zrušit")
    with step("Konec intervalů, Výpočet: the result of the rows entered"):
        form1.click(*close_box(1))
        form2 = s.wait_for("Zadávání ").client(FORM2_HEIGHT)
        form2.click(*CALCULATE)
    result = s.wait_for(" Graf TUV")
    result.top = result.y + s.menu_height
    saved = os.path.join(s.dir, "rucne.tuv")
    with step("a right click on the result window asks; Enter chooses Uložit and the dialog opens"):
        result.click(9000, 8000, button=3)
        s.wait_for(SAVE_QUESTION)
        s.keys("Return")
        s.wait_for("Uložit návrh")
    with step("the name typed and Enter: the design is saved, then the program ends with status 0"):
        s.xdo("type", "--delay", "5", saved)
        s.keys("Return")
        expect_exit(s, "after Uložit")
        if not os.path.exists(saved):
            raise StepFailed(f"{saved} was not written")
        rows = s.run(s.calc, "--design", saved)
        if "    1     00,00     05,00          10" not in rows:
            raise StepFailed(f"the saved design lacks row 1:\n{rows}")


def scenario_preset_ends_at_once(s):
    """A preset loaded unchanged loses nothing: the result window's right
    click ends at once."""
    form1 = accept_notice(s)
    with step("curve 1 loaded from the preset panel, Výpočet"):
        form1.click(1500, 900, button=3)
        form1.click(2760 + 187, 1200 + 127)
        form2 = s.wait_for("Zadávání ").client(FORM2_HEIGHT)
        form2.click(*CALCULATE)
    result = s.wait_for(" Graf TUV")
    result.top = result.y + s.menu_height
    with step("a right click on the result window ends the program at once, status 0"):
        result.click(9000, 8000, button=3)
        expect_exit(s, "a right click with nothing to lose")


def scenario_close_schedule_window(s):
    """The schedule window closed by its frame ends the program rather than
    leave it running with no window; with rows entered it asks first."""
    form1 = accept_notice(s)
    with step("OK; row 1's end: a click (00,50)"):
        form1.click(*centre(OKI))
        form1.click_arrow(end_bar(1))
    with step("the close button asks; Zrušit (Escape) keeps the window"):
        close_by_frame(s, form1)
        s.wait_for(SAVE_QUESTION)
        s.keys("Escape")
        s.wait_gone(SAVE_QUESTION)
        expect_running(s, "Zadávání množství vody", "Zrušit")
    with step("the close button again; Neukládat (Alt+N) ends the program with status 0"):
        close_by_frame(s, form1)
        s.wait_for(SAVE_QUESTION)
        s.keys("alt+n")
        expect_exit(s, "Neukládat")


def scenario_close_untouched_schedule_window(s):
    """With nothing entered, closing the schedule window ends at once."""
    form1 = accept_notice(s)
    with step("the close button of the untouched schedule window ends the program, status 0"):
        close_by_frame(s, form1)
        expect_exit(s, "closing the schedule window")


def scenario_report_source(s):
    """The report names the design file only while the design calculated is
    the file's: a heating window changed after opening it is not."""
    design = design_of_curve_one(s, "navrh.tuv")
    form2 = open_design(s, accept_notice(s), design)
    with step("heating start: a click on its upper arrow (05,5), Výpočet"):
        form2.click_arrow(HEAT_START_BAR, down=False)
        form2.click(*CALCULATE)
    report = os.path.join(s.dir, "protokol.pdf")
    with step("Alt+P, Enter: Uložit protokol PDF…, Enter on the caption, the file's name"):
        save_report(s, report)
    with step("the report names the preset curve and the heating calculated, not the file"):
        text = s.run("pdftotext", report, "-")
        if "navrh.tuv" in text or "předvolba 1" not in text or "05,50 až 22,00 h" not in text:
            raise StepFailed(f"the report states another source or heating ({report})")
    with step("the changed heating is unsaved work: the result window's right click asks"):
        result = s.wait_for(" Graf TUV")
        result.top = result.y + s.menu_height
        result.click(9000, 8000, button=3)
        s.wait_for(SAVE_QUESTION)
        s.keys("alt+n")
        expect_exit(s, "Neukládat")


SCENARIOS = {
    "late-start-keys": scenario_late_start_keys,
    "zero-length-row": scenario_zero_length_row,
    "unsaved-work-asked": scenario_unsaved_work_asked,
    "preset-ends-at-once": scenario_preset_ends_at_once,
    "close-schedule-window": scenario_close_schedule_window,
    "close-untouched-schedule-window": scenario_close_untouched_schedule_window,
    "report-source": scenario_report_source,
}


if __name__ == "__main__":
    sys.exit(main(sys.argv, SCENARIOS))
