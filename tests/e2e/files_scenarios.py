#!/usr/bin/env python3
"""Files that are no files: a named pipe nobody writes into, given to
"termiva FILE" and typed into Soubor → Otevřít návrh…. The program says so
at once and goes on drawing itself; before, it hung in open() for good.

usage: files_scenarios.py TERMIVA TERMIVA_CALC WORKDIR [SCENARIO...]
"""

import os
import sys

from drive_termiva import StepFailed, accept_notice, design_of_curve_one, main, open_design, step

# The message box carries the dialog's own title.
OPEN_TITLE = "Otevřít návrh"


def named_pipe(s, name):
    path = os.path.join(s.dir, name)
    os.mkfifo(path)
    return path


def expect_refusal_then_a_window_that_answers(s, box_wid=None):
    with step("a message box says the file is no design file, Enter closes it"):
        s.wait_until(lambda: any(w != box_wid for w in s.windows_titled(OPEN_TITLE)),
                     "no message came: the program hangs on the pipe")
        s.grab(0, 0, 1280, 1024, "roura.png")
        s.answer_box(OPEN_TITLE)
    with step("the schedule window still answers: Soubor opens its menu and Escape closes it"):
        form1 = s.wait_for("Zadávání množství vody")
        if s.windows_titled("Zadávání "):
            raise StepFailed("the heater window opened for a pipe")
        s.xdo("windowfocus", form1.wid)
        s.keys("alt+s")
        s.keys("Escape")
        s.wait_for("Zadávání množství vody")


def scenario_pipe_at_start(s):
    """"termiva PIPE": refused once the notice is accepted."""
    pipe = named_pipe(s, "roura.tuv")
    s.restart(pipe)
    accept_notice(s)
    expect_refusal_then_a_window_that_answers(s)


def scenario_pipe_typed(s):
    """A pipe's path typed into the open dialog: refused, and a design opened
    afterwards as usual."""
    pipe = named_pipe(s, "roura.tuv")
    form1 = accept_notice(s)
    with step("Soubor → Otevřít návrh… with a click, Down ×2 and Enter; the pipe's path and Enter"):
        s.xdo("mousemove", form1.x + 20, form1.y + s.menu_height // 2)
        s.xdo("click", 1)
        s.keys("Down", "Down", "Return")   # under "Nový návrh"
        dialog = s.wait_for(OPEN_TITLE)
        s.xdo("type", "--delay", "5", pipe)
        s.keys("Return")
    expect_refusal_then_a_window_that_answers(s, dialog.wid)
    open_design(s, form1, design_of_curve_one(s, "navrh.tuv"))


SCENARIOS = {
    "pipe-at-start": scenario_pipe_at_start,
    "pipe-typed": scenario_pipe_typed,
}

if __name__ == "__main__":
    sys.exit(main(sys.argv, SCENARIOS))
