#!/usr/bin/env python3
"""Drives the built termiva as a person does: on an X server of its own
(Xvfb), with the pointer moved and buttons and keys pressed and released
through the XTest extension (xdotool), at the places of the windows' layouts
(twips, 15 to a pixel). Message boxes are answered with real key presses.
Nothing inside the program is touched: what the windows show is read from
outside, through the windows' titles and places, grabs of their pixels, and
the result window compared pixel for pixel with termiva-calc --chart for the
same design.

usage: drive_termiva.py TERMIVA TERMIVA_CALC WORKDIR [SCENARIO...]
"""

import contextlib
import os
import shutil
import subprocess
import sys
import time

TWIPS_PER_PIXEL = 15
# Seconds for the program to handle one input.
SETTLE = float(os.environ.get("TERMIVA_E2E_SETTLE", "0.12"))
REPEAT_WAIT = 1.2      # longer than a held arrow's first repeat (0,5 s)
TIMEOUT = 15.0

# The window face alone, drawn as termiva-calc's picture export draws it
# (cli/chart_fonts.cpp), so that both programs give the same pixels.
FONT_CONFIG = """<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype/liberation2</dir>
  <dir>/usr/share/fonts/truetype/liberation</dir>
  <cachedir>{cache}</cachedir>
  <match target="font">
    <edit name="antialias" mode="assign"><bool>true</bool></edit>
    <edit name="hintstyle" mode="assign"><const>hintslight</const></edit>
    <edit name="lcdfilter" mode="assign"><const>lcddefault</const></edit>
  </match>
</fontconfig>
"""


class StepFailed(Exception):
    pass


def px(twips):
    # As the program rounds: Qt's qRound, half away from zero.
    return int(twips / TWIPS_PER_PIXEL + 0.5)


class Session:
    """One Xvfb and one termiva on it."""

    def __init__(self, termiva, calc, workdir, name, screen="1280x1024x24"):
        self.termiva, self.calc, self.screen = termiva, calc, screen
        self.dir = os.path.join(workdir, name)
        shutil.rmtree(self.dir, ignore_errors=True)
        os.makedirs(os.path.join(self.dir, "fc-cache"))
        fonts = os.path.join(self.dir, "fonts.conf")
        with open(fonts, "w", encoding="utf-8") as f:
            f.write(FONT_CONFIG.format(cache=os.path.join(self.dir, "fc-cache")))
        self.xvfb = None
        self.program = None
        self.env = dict(os.environ)
        for name_ in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE", "QT_STYLE_OVERRIDE"):
            self.env.pop(name_, None)
        runtime = os.path.join(self.dir, "runtime")
        os.makedirs(runtime, mode=0o700)
        self.env.update(FONTCONFIG_FILE=fonts, QT_SCALE_FACTOR="1", QT_QPA_PLATFORM="xcb",
                        XDG_RUNTIME_DIR=runtime, LANG="C.UTF-8",
                        # The last folder of the design dialogs stays with the scenario.
                        XDG_CONFIG_HOME=os.path.join(self.dir, "config"))
        self.env.pop("DISPLAY", None)

    def __enter__(self):
        read_end, write_end = os.pipe()
        # -noreset: a server that resets when its last client leaves drops a
        # client still in its handshake (xdotool and import come and go).
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", self.screen, "-nolisten", "tcp",
             "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        number = b""
        with os.fdopen(read_end, "rb") as pipe:
            number = pipe.readline().strip()
        if not number:
            raise StepFailed("Xvfb did not start")
        self.env["DISPLAY"] = ":" + number.decode()
        self.log = open(os.path.join(self.dir, "termiva.log"), "w", encoding="utf-8")
        self.program = subprocess.Popen([self.termiva], env=self.env, stdout=self.log, stderr=self.log)
        return self

    def restart(self, *args):
        """termiva started again, as a desktop starts it: "termiva FILE"."""
        self.program.terminate()
        self.program.wait(5)
        self.program = subprocess.Popen([self.termiva, *args], env=self.env, stdout=self.log, stderr=self.log)

    def __exit__(self, kind, value, trace):
        if kind is not None and self.xvfb.poll() is None:
            # What the screen showed when the step failed, beside its grabs.
            self.run("import", "-window", "root", os.path.join(self.dir, "failure.png"), check=False)
        for process in (self.program, self.xvfb):
            if process and process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        self.log.close()
        if kind is None:
            with open(self.log.name, encoding="utf-8", errors="replace") as log:
                faults = [line.strip() for line in log if "AddressSanitizer" in line or "runtime error:" in line]
            if faults:
                raise StepFailed(f"the sanitizers reported: {faults[0]} ({self.log.name})")
        return False

    # -- the X server, from outside ----------------------------------------

    def run(self, *args, check=True):
        result = subprocess.run(list(args), env=self.env, capture_output=True, text=True)
        if check and result.returncode != 0:
            raise StepFailed(f"{' '.join(args)}: {result.stderr.strip()}")
        return result.stdout

    def xdo(self, *args, settle=SETTLE):
        self.run("xdotool", *[str(a) for a in args])
        time.sleep(settle)

    def press_release(self, button):
        # A person's click holds the button for a moment.
        self.xdo("mousedown", button, settle=0.03)
        self.xdo("mouseup", button)

    def visible_windows(self):
        if self.program.poll() is not None:
            raise StepFailed(f"termiva ended (status {self.program.returncode})")
        out = self.run("xdotool", "search", "--onlyvisible", "--pid", str(self.program.pid), check=False)
        return set(out.split())

    def title(self, window):
        return self.run("xdotool", "getwindowname", window, check=False).rstrip("\n")

    def windows_titled(self, title):
        return [w for w in self.visible_windows() if self.title(w) == title]

    def wait_for(self, title, timeout=TIMEOUT):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            found = self.windows_titled(title)
            if found:
                time.sleep(SETTLE)
                return Window(self, found[0])
            time.sleep(0.05)
        shown = sorted(self.title(w) for w in self.visible_windows())
        raise StepFailed(f"no window „{title}“ appeared; visible: {shown}")

    def wait_gone(self, title, timeout=TIMEOUT):
        self.wait_until(lambda: not self.windows_titled(title), f"window „{title}“ is still shown", timeout)

    @staticmethod
    def wait_until(condition, failure, timeout=TIMEOUT):
        deadline = time.monotonic() + timeout
        while not condition():
            if time.monotonic() > deadline:
                raise StepFailed(failure)
            time.sleep(0.05)

    def answer_box(self, title, key="Return"):
        """Answers one message box with a key press, then checks that no
        other box opens after it."""
        self.wait_for(title)
        self.xdo("key", key)
        time.sleep(REPEAT_WAIT)
        left = self.windows_titled(title)
        if left:
            for _ in range(50):       # so that the run can end
                if not self.windows_titled(title):
                    break
                self.xdo("key", key)
            raise StepFailed(f"after one answer another box „{title}“ opened")

    def keys(self, *names):
        self.xdo("key", "--delay", 40, *names)

    def grab(self, x, y, width, height, name):
        path = os.path.join(self.dir, name)
        self.run("import", "-window", "root", "-crop", f"{width}x{height}+{x}+{y}", "+repage", path)
        return path

    def park_pointer(self):
        # A place on no window, so that no control shows the pointer's hover.
        self.xdo("mousemove", 1270, 1010, settle=2 * SETTLE)


class Window:
    """A window of termiva, its controls addressed by their layout in twips."""

    def __init__(self, session, wid):
        self.session, self.wid = session, wid
        info = session.run("xwininfo", "-id", wid)
        fields = dict(line.strip().split(":", 1) for line in info.splitlines() if ":" in line)
        self.x = int(fields["Absolute upper-left X"])
        self.y = int(fields["Absolute upper-left Y"])
        self.width = int(fields["Width"])
        self.height = int(fields["Height"])

    def client(self, client_height_twips):
        """Where the inner area starts: below the menu bar, if there is one."""
        self.top = self.y + self.height - px(client_height_twips)
        return self

    def expect_place(self, left, top, width):
        expected = (px(left), px(top), px(width))
        if (self.x, self.y, self.width) != expected:
            raise StepFailed(f"at {self.x}, {self.y}, {self.width} px wide instead of {expected}")

    def point(self, left, top):
        return self.x + px(left), self.top + px(top)

    def click(self, left, top, button=1):
        x, y = self.point(left, top)
        self.session.xdo("mousemove", x, y, settle=0.02)
        self.session.press_release(button)

    def click_arrow(self, bar, down=True, times=1, button=1):
        """A click on a vertical bar's lower (or upper) arrow; bar is
        (left, top, width, height) in twips."""
        left, top, width, height = bar
        x = self.x + px(left) + px(width) // 2
        y = self.top + px(top) + (px(height) - 4 if down else 3)
        self.session.xdo("mousemove", x, y, settle=0.02)
        for _ in range(times):
            self.session.press_release(button)

    def wheel(self, bar, toward_user=True, notches=1):
        left, top, width, height = bar
        self.session.xdo("mousemove", self.x + px(left) + px(width) // 2, self.top + px(top) + px(height) // 2,
                         settle=0.02)
        for _ in range(notches):
            self.session.xdo("click", 5 if toward_user else 4)

    def grab(self, rect, name):
        left, top, width, height = rect
        x, y = self.point(left, top)
        return self.session.grab(x, y, px(width), px(height), name)


@contextlib.contextmanager
def step(name):
    started = time.monotonic()
    try:
        yield
    except StepFailed as fault:
        raise StepFailed(f"step „{name}“: {fault}") from None
    print(f"  {time.monotonic() - started:5.1f} s  {name}", flush=True)


def differing_pixels(a, b, diff):
    result = subprocess.run(["compare", "-metric", "AE", a, b, diff], capture_output=True, text=True)
    if result.returncode > 1:
        raise StepFailed(f"compare {a} {b}: {result.stderr.strip()}")
    return int(float(result.stderr.split()[0]))


LINE_COLOURS = {(0, 0, 0), (128, 0, 128)}   # the demand curve and the supply line


def same_pixels(a, b, what, crossings_allowed=0):
    """The two grabs are alike pixel for pixel. crossings_allowed: where the
    black demand curve and the purple supply line cross, the window may show
    the one colour where the picture shows the other, in so many pixels."""
    if identify(a) != identify(b):
        raise StepFailed(f"{what}: {identify(a)} px against {identify(b)} px ({a}, {b})")
    count = differing_pixels(a, b, a + ".diff.png")
    if count and count <= crossings_allowed:
        if all(colour_at(a, x, y) in LINE_COLOURS and colour_at(b, x, y) in LINE_COLOURS
               for x, y in differing_places(a, b)):
            return
    if count:
        raise StepFailed(f"{what}: {count} pixels differ ({a}, {b}, {a}.diff.png)")


def pixels(path):
    """(x, y, (r, g, b)) of every pixel of a grab."""
    text = subprocess.run(["convert", path, "-depth", "8", "txt:-"], capture_output=True, text=True,
                          check=True).stdout
    for line in text.splitlines()[1:]:
        where, rest = line.split(":", 1)
        x, y = map(int, where.split(","))
        values = rest.strip().split(")")[0].strip("(").split(",")
        yield x, y, tuple(int(float(v)) for v in values[:3])


def differing_places(a, b):
    out = subprocess.run(["convert", a, b, "-compose", "difference", "-composite", "-threshold", "0",
                          "-transparent", "black", "sparse-color:-"], capture_output=True, text=True, check=True).stdout
    return [tuple(map(int, entry.split(",")[:2])) for entry in out.split()]


def colour_at(path, x, y):
    out = subprocess.run(["convert", path, "-depth", "8", "-format", f"%[fx:int(255*p{{{x},{y}}}.r)],"
                          f"%[fx:int(255*p{{{x},{y}}}.g)],%[fx:int(255*p{{{x},{y}}}.b)]", "info:"],
                         capture_output=True, text=True, check=True).stdout
    return tuple(int(v) for v in out.split(","))


def bluish_pixels(path):
    # The highlight colour of the focus frame, unlike the bars' greys.
    return sum(1 for _, _, (r, g, b) in pixels(path) if b > r + 60)


def ink_bands(path, left):
    """The runs of pixel rows that hold dark pixels right of left: the lines
    of text a grab shows."""
    rows = {y for x, y, (r, g, b) in pixels(path) if x >= left and (r + g + b) / 3 < 110}
    bands, previous = 0, None
    for y in sorted(rows):
        if previous is None or y > previous + 1:
            bands += 1
        previous = y
    return bands


def identify(path):
    return subprocess.run(["identify", "-format", "%wx%h", path], capture_output=True, text=True).stdout.strip()


# -- the windows' layouts, in twips -------------------------------------------

FORM1_HEIGHT = 7830
OKI = (3960, 240, 495, 375)
PERIOD_END_BAR = (3480, 240, 255, 375)


def row_top(k):
    return 2040 + 360 * (k - 1)


def start_bar(k):
    return (840, row_top(k), 255, 255)


def end_bar(k):
    return (1560, row_top(k), 255, 255)


def volume_bar(k):
    return (2520, row_top(k), 255, 255)


def next_box(k):
    return (2760 + 200, row_top(k) - 120 + 187)


def close_box(k):
    return (3600 + 200, row_top(k) - 120 + 187)


FORM2_HEIGHT = 4410
LOSSES_BAR = (4440, 960, 255, 375)
COLD_BAR = (4440, 1440, 255, 375)
OUTLET_BAR = (4440, 1920, 255, 375)
HEAT_START_BAR = (4440, 3240, 255, 375)
CALCULATE = (5280 + 847, 3720 + 247)
VARIANTS = (5280 + 847, 3120 + 247)



def centre(rect):
    left, top, width, height = rect
    return left + width // 2, top + height // 2


# -- the scenarios ------------------------------------------------------------

def accept_notice(s):
    with step("the notice is accepted with Enter"):
        s.wait_for("Kontakt")
        s.keys("Return")
        form1 = s.wait_for("Zadávání množství vody").client(FORM1_HEIGHT)
        s.wait_gone("Kontakt")
    with step("the schedule window stands where its layout places it"):
        form1.expect_place(2385, 2055, 4800)
    # The result window's menu bar is as high as this one; its inner area
    # grows with a long table, so its height tells nothing.
    s.menu_height = form1.top - form1.y
    return form1


def no_new_windows(s, before, what):
    time.sleep(0.3)
    new = s.visible_windows() - before
    if new:
        s.keys("Escape")
        raise StepFailed(f"{what} opened a window: {[s.title(w) for w in new]}")


def compare_result(s, calc_args, name):
    with step("Výpočet opens the result window"):
        result = s.wait_for(" Graf TUV")
        result.top = result.y + s.menu_height
    s.park_pointer()
    with step("the result window shows what termiva-calc draws for the same design"):
        expected = os.path.join(s.dir, name + "-calc.png")
        calc = subprocess.run([s.calc, *calc_args, "--chart", expected], env=dict(s.env, QT_QPA_PLATFORM="offscreen"),
                              capture_output=True, text=True)
        if calc.returncode != 0:
            raise StepFailed(f"termiva-calc {' '.join(calc_args)}: status {calc.returncode}: {calc.stderr.strip()}")
        width, height = identify(expected).split("x")
        shown = s.grab(result.x, result.top, int(width), int(height), name + "-window.png")
        same_pixels(shown, expected, "result window against termiva-calc --chart", crossings_allowed=3)


def close_and_compare(s, form1, row, schedule_text, name, calc_args=(), in_heater_window=None):
    """Konec intervalů on a row, Výpočet in the heater window (after
    in_heater_window, given the window), and the result against termiva-calc
    for the schedule in the file format."""
    with step(f"Konec intervalů on row {row} opens the heater window"):
        form1.click(*close_box(row))
        form2 = s.wait_for("Zadávání ").client(FORM2_HEIGHT)
        form2.expect_place(3900, 5925, 7110)
        if s.windows_titled("Zadávání množství vody"):
            raise StepFailed("the schedule window is still shown")
    if in_heater_window:
        in_heater_window(form2)
    with step("Výpočet"):
        form2.click(*CALCULATE)
    schedule = os.path.join(s.dir, "schedule.txt")
    with open(schedule, "w", encoding="utf-8") as f:
        f.write(schedule_text)
    compare_result(s, [*calc_args, "--schedule", schedule], name)


def scenario_schedule(s):
    """A schedule entered with clicks, keys and the wheel: a late first
    draw, a pause row, Další and Konec intervalů, and right-clicks on bars."""
    form1 = accept_notice(s)
    with step("OK opens row 1; two Up presses then move no hidden control"):
        form1.click(*centre(OKI))
        s.keys("Up", "Up")
    with step("Down ×6 on the focused start bar of row 1 sets 03,00"):
        s.keys(*["Down"] * 6)
    with step("row 1 end: one click on the lower arrow, then Down ×4 (05,00)"):
        form1.click_arrow(end_bar(1))
        s.keys(*["Down"] * 4)
    with step("a right-click on a bar opens nothing, not even the preset panel"):
        before = s.visible_windows()
        panel = (2280, 1200, 1800, 285)
        s.park_pointer()
        closed = form1.grab(panel, "panel-before.png")
        form1.click_arrow(volume_bar(1), button=3)
        no_new_windows(s, before, "a right-click on VScrollmno(2)")
        s.park_pointer()
        same_pixels(form1.grab(panel, "panel-after.png"), closed, "the place of the preset panel")
    with step("one click on row 1's volume gives the late-start message, answered with Enter"):
        form1.click_arrow(volume_bar(1))
        s.answer_box("Upozornění")
    # The draw's bar stands at the 10 l it shows in row 2.
    with step("row 2's volume: a click, Down ×4 and the wheel ×2 toward the user (80 l)"):
        form1.click_arrow(volume_bar(2))
        s.keys(*["Down"] * 4)
        form1.wheel(volume_bar(2), notches=2)
    with step("„Konec intervalů“ shows its whole caption, on two lines"):
        s.park_pointer()
        box = form1.grab((3600, row_top(2) - 120, 975, 375), "konec-box.png")
        if ink_bands(box, 20) < 2:
            raise StepFailed(f"the caption of konec(2) stands on one line, cut at the box's edge ({box})")
    with step("the focused bar shows a focus mark"):
        s.park_pointer()
        focused = form1.grab(volume_bar(2), "bar-focused.png")
        form1.click(*next_box(2))      # Další on row 2 takes the focus
        s.park_pointer()
        unfocused = form1.grab(volume_bar(2), "bar-unfocused.png")
        if bluish_pixels(focused) < 10 or bluish_pixels(unfocused) != 0:
            raise StepFailed(f"VScrollmno(4) shows no focus frame when focused, or one when not ({focused}, {unfocused})")
    with step("row 3 by clicks: 06,00 to 08,00"):
        form1.click_arrow(start_bar(3), times=2)
        form1.click_arrow(end_bar(3), times=4)
    with step("one click on row 3's volume gives the pause message, answered with Enter"):
        form1.click_arrow(volume_bar(3))
        s.answer_box("Upozornění")
    with step("row 4's volume: a click and Page Down ×2 (30 l)"):
        form1.click_arrow(volume_bar(4))
        s.keys("Next", "Next")
    def right_click_on_losses(form2):
        with step("a right-click on the losses bar opens nothing"):
            before = s.visible_windows()
            form2.click_arrow(LOSSES_BAR, button=3)
            no_new_windows(s, before, "a right-click on ztrátyVS")

    close_and_compare(s, form1, 4, "3;5;80\n6;8;30\n", "schedule", in_heater_window=right_click_on_losses)


def load_curve(s, form1, number, warned=False):
    """The curve's number typed into the open preset panel and loaded with
    its OK; the heater window. warned: over a period other than the curve's
    24 h a warning comes first, answered with Enter."""
    form1.click(2280 + 187, 1200 + 142)
    s.keys("ctrl+a", str(number))
    form1.click(2760 + 187, 1200 + 127)
    if warned:
        s.answer_box("Upozornění")
    return s.wait_for("Zadávání ").client(FORM2_HEIGHT)


def scenario_preset(s):
    """The preset panel, its legible prompt, and the heater window's bars by
    click, keys and the wheel."""
    form1 = accept_notice(s)
    prompt = (120, 1560, 1680, 195)   # the prompt's first characters and line
    surface = (1500, 900)    # above the cover, beside no control
    with step("right-click on the covered window opens the preset panel"):
        form1.click(*surface, button=3)
        s.park_pointer()
        opaque = form1.grab(prompt, "prompt-opaque-cover.png")
    with step("Opusť, then Down ×2 reach no control the user does not see"):
        form1.click(3240 + 367, 1200 + 127)
        s.keys("Down", "Down")
    with step("OK and a right-click again: the prompt over the rows stays legible"):
        form1.click(*centre(OKI))
        form1.click(*surface, button=3)
        s.park_pointer()
        over_rows = form1.grab(prompt, "prompt-transparent-cover.png")
        same_pixels(over_rows, opaque, "the prompt over the column headings")
    with step("curve 2 typed into the panel and loaded with its OK"):
        form2 = load_curve(s, form1, 2)
    with step("losses: a click on the upper arrow (40 %), then Down ×2 (60 %)"):
        form2.click_arrow(LOSSES_BAR, down=False)
        s.keys("Down", "Down")
    with step("cold water: a click (11 °C), Up ×3, Down ×1 (9 °C)"):
        form2.click_arrow(COLD_BAR)
        s.keys("Up", "Up", "Up", "Down")
    with step("outlet: one click (56 °C) and the wheel ×4 toward the user (60 °C)"):
        form2.click_arrow(OUTLET_BAR)
        form2.wheel(OUTLET_BAR, notches=4)
    with step("heating start: a click (00,5), Down ×11 (06,0); Tab to the end bar, Up ×2, Down ×8 (24,0)"):
        form2.click_arrow(HEAT_START_BAR)
        s.keys(*["Down"] * 11, "Tab", "Up", "Up", *["Down"] * 8)
    with step("Výpočet"):
        form2.click(*CALCULATE)
    compare_result(s, ["--preset", "2", "--losses", "60", "--cold", "9", "--outlet", "60",
                       "--heat-start", "6", "--heat-end", "24"], "preset")


def scenario_sixteen_rows(s):
    """Sixteen rows; a pause before row 16 gives one message per click."""
    form1 = accept_notice(s)
    with step("period end 08,5 h: a click on the upper arrow (23,5), then Up ×30"):
        form1.click_arrow(PERIOD_END_BAR, down=False)
        s.keys(*["Up"] * 30)
    with step("OK; rows 1 to 15 of half an hour and 10 l each, by keys and Další"):
        form1.click(*centre(OKI))
        for k in range(1, 16):
            if k > 1:
                form1.click(*next_box(k - 1))   # the focus goes to the new row's start
            if k == 14:
                # Row 14's end holds a blank from the layout: the start
                # taking the previous end moves the focus on to the end.
                s.keys("Down", "Tab", "Down")
            else:
                s.keys("Tab", "Down", "Tab", "Down")
    with step("row 16 after a pause: one click on its volume gives one message"):
        form1.click(*next_box(15))
        s.keys("Down", "Tab", "Down")
        form1.click_arrow(volume_bar(16))
        s.answer_box("Upozornění")
    with step("row 16 without the pause: Up on its start, a click on its volume"):
        form1.click_arrow(start_bar(16), down=False)
        form1.click_arrow(volume_bar(16))
    rows = "".join(f"{(k - 1) / 2};{k / 2};10\n" for k in range(1, 16)) + "7.5;8.5;20\n"
    close_and_compare(s, form1, 16, rows, "sixteen", calc_args=["--period-end", "8.5"])


def scenario_step_settings(s):
    """A quarter-hour step set with the keys in Nastavení, used by the
    schedule's bars."""
    form1 = accept_notice(s)
    with step("O programu → Nastavení from the menu bar"):
        # "Soubor" comes first; Right goes on to "O programu" beside it.
        s.xdo("mousemove", form1.x + 20, form1.y + s.menu_height // 2)
        s.xdo("click", 1)
        s.keys("Right", "Up", "Return")   # the menu's last item
        settings = s.wait_for("Nastavení").client(3255)
    with step("Up ×15 on the focused bar, from the 30 min shown (15 min), then Nastavit"):
        s.keys(*["Up"] * 15)
        settings.click(2280 + 727, 2160 + 247)
        s.wait_gone("Nastavení")
    with step("OK; row 1 by keys and clicks: 00,75 to 01,75"):
        form1.click(*centre(OKI))
        s.keys("Down", "Down", "Down")
        form1.click_arrow(end_bar(1))
        s.keys(*["Down"] * 4)
    with step("row 1's volume gives the late-start message; a click on row 2's volume (10 l on to 20 l)"):
        form1.click_arrow(volume_bar(1))
        s.answer_box("Upozornění")
        form1.click_arrow(volume_bar(2))
    close_and_compare(s, form1, 2, "0,75;1,75;20\n", "step")


def design_of_curve_one(s, name):
    """Curve 1 heated from 06,0 to 22,0, as termiva-calc saves it."""
    design = os.path.join(s.dir, name)
    made = subprocess.run([s.calc, "--preset", "1", "--heat-start", "6", "--heat-end", "22", "--save-design", design],
                          env=s.env, capture_output=True, text=True)
    if made.returncode != 0:
        raise StepFailed(f"termiva-calc --save-design: {made.stderr.strip()}")
    return design


def open_design(s, form1, design):
    """Soubor → Otevřít návrh… in the schedule window; the heater window."""
    with step("Soubor → Otevřít návrh… with a click, Down and Enter"):
        s.xdo("mousemove", form1.x + 20, form1.y + s.menu_height // 2)
        s.xdo("click", 1)
        s.keys("Down", "Down", "Return")   # under "Nový návrh"
        s.wait_for("Otevřít návrh")
    with step("the design's path typed into the dialog and Enter opens the heater window"):
        s.xdo("type", "--delay", "5", design)
        s.keys("Return")
        s.wait_gone("Otevřít návrh")
        return s.wait_for("Zadávání ").client(FORM2_HEIGHT)


def scenario_design_file(s):
    """A design file opened through the file dialog, calculated, saved again
    from the result window, and its report written as PDF."""
    design = design_of_curve_one(s, "navrh.tuv")
    saved = os.path.join(s.dir, "ulozeny.tuv")
    form2 = open_design(s, accept_notice(s), design)
    with step("Výpočet"):
        form2.click(*CALCULATE)
    compare_result(s, ["--design", design], "design")
    with step("Ctrl+S in the result window, a new name typed and Enter"):
        save_design(s, saved)
    with step("the saved design is the opened one"):
        with open(design, encoding="utf-8") as a, open(saved, encoding="utf-8") as b:
            if a.read() != b.read():
                raise StepFailed(f"{saved} differs from {design}")
    report = os.path.join(s.dir, "protokol.pdf")
    with step("Alt+P, Enter: Uložit protokol PDF…; the caption typed, then the file's name"):
        save_report(s, report, "Kotelna 12")
    with step("the report names the caption, the file saved last, the heating window and the results"):
        text = s.run("pdftotext", report, "-")
        for expected in ("Kotelna 12", "Návrh zásobníku teplé užitkové vody", "návrh ulozeny.tuv", "06,00 až 22,00 h", "E = 350,8 kWh", "6703,1 l", "46,6 kW"):
            if expected not in text:
                raise StepFailed(f"{expected!r} is not in the report {report}")
    with open(report, "rb") as f:
        written = f.read()
    with step("saved again as „protokol“ typed without .pdf: the dialog asks before replacing protokol.pdf"):
        s.xdo("windowfocus", s.wait_for(" Graf TUV").wid)
        s.keys("alt+p", "Return")
        s.wait_for("Protokol výpočtu")
        s.keys("Return")
        s.wait_for("Uložit protokol PDF")
        s.keys("ctrl+a")
        s.xdo("type", "--delay", "5", report[: -len(".pdf")])
        s.keys("Return")
        s.wait_until(lambda: len(s.windows_titled("Uložit protokol PDF")) == 2,
                     "no question before replacing protokol.pdf")
    with step("Enter answers the question's default, Ne; Escape leaves the dialog; the file is as it was"):
        s.keys("Return")
        s.wait_until(lambda: len(s.windows_titled("Uložit protokol PDF")) == 1,
                     "the question did not close to its dialog")
        # No window manager hands the keyboard back to the dialog.
        s.xdo("windowfocus", s.wait_for("Uložit protokol PDF").wid)
        s.keys("Escape")
        s.wait_gone("Uložit protokol PDF")
        with open(report, "rb") as f:
            if f.read() != written:
                raise StepFailed(f"{report} was replaced although the answer was Ne")


def type_file_name(s, title, path, over_proposal=False):
    """The file's name typed into the file dialog of that title and Enter;
    the dialog gone and the file written. over_proposal: the name the
    dialog proposes is selected first and typed over."""
    s.wait_for(title)
    if over_proposal:
        s.keys("ctrl+a")
    s.xdo("type", "--delay", "5", path)
    s.keys("Return")
    s.wait_gone(title)
    s.wait_until(lambda: os.path.exists(path), f"{path} was not written")


def save_design(s, path):
    """Ctrl+S, the file's name typed into the dialog and Enter."""
    s.keys("ctrl+s")
    type_file_name(s, "Uložit návrh", path)


def save_report(s, report, caption=None):
    """Protokol → Uložit protokol PDF… with the keys: the caption typed (or
    the one offered taken with Enter), then the file's name."""
    # A closed dialog hands the keyboard back through the window manager,
    # and this X server has none: the result window is given it as one would.
    s.xdo("windowfocus", s.wait_for(" Graf TUV").wid)
    s.keys("alt+p", "Return")
    s.wait_for("Protokol výpočtu")
    if caption is not None:
        s.keys("ctrl+a")
        s.xdo("type", "--delay", "5", caption)
    s.keys("Return")
    type_file_name(s, "Uložit protokol PDF", report, over_proposal=True)


def scenario_design_at_start(s):
    """"termiva FILE", as a double click on a design file starts it: a file
    that is no design is said once the notice is accepted and changes
    nothing; a design goes on to the heater window with its parameters."""
    bad = os.path.join(s.dir, "vadny.tuv")
    with open(bad, "w", encoding="utf-8") as f:
        f.write("termiva-navrh 1\nkonec periody: 24,0\n")
    s.restart(bad)
    accept_notice(s)
    with step("the message names the problem; Enter leaves the schedule window as it was"):
        s.answer_box("Otevřít návrh")
        s.wait_for("Zadávání množství vody")
        if s.windows_titled("Zadávání "):
            raise StepFailed("the heater window opened for a file that is no design")
    design = design_of_curve_one(s, "navrh.tuv")
    s.restart(design)
    with step("the notice accepted with Enter: the design's heater window opens by itself; Výpočet"):
        s.wait_for("Kontakt")
        s.keys("Return")
        form2 = s.wait_for("Zadávání ").client(FORM2_HEIGHT)
        if s.windows_titled("Zadávání množství vody"):
            raise StepFailed("the schedule window stayed open beside the heater window")
        form2.click(*CALCULATE)
    compare_result(s, ["--design", design], "design")


def scenario_variants(s):
    """The heating variants of an opened design: the 24-hour window found by
    its length and applied with the keys."""
    form2 = open_design(s, accept_notice(s), design_of_curve_one(s, "navrh.tuv"))
    with step("a click on Varianty ohřevu opens the variants window"):
        form2.click(*VARIANTS)
        s.wait_for("Varianty ohřevu")
    with step("24 typed as the length, Tab to the table, Down and Enter apply 00,0–24,0"):
        s.xdo("type", "--delay", "40", "24")
        s.keys("Tab", "Down", "Return")
        s.wait_gone("Varianty ohřevu")
    compare_result(s, ["--preset", "1"], "variant")


SCENARIOS = {
    "design-file": scenario_design_file,
    "design-at-start": scenario_design_at_start,
    "variants": scenario_variants,
    "step-settings": scenario_step_settings,
    "schedule": scenario_schedule,
    "preset": scenario_preset,
    "sixteen-rows": scenario_sixteen_rows,
}


NEEDED = ("Xvfb", "xdotool", "xwininfo", "import", "compare", "convert", "identify", "pdftotext")
SKIPPED = 77   # ctest's SKIP_RETURN_CODE: tools/test installs what is needed


def main(argv, scenarios=None):
    """Runs the named scenarios (all of them without names). A topic's own
    file of scenarios passes its table; each topic is a ctest of its own,
    so that one topic's time limit is not shared with the others."""
    scenarios = SCENARIOS if scenarios is None else scenarios
    termiva, calc, workdir = argv[1:4]
    missing = [tool for tool in NEEDED if not shutil.which(tool)]
    if missing:
        print(f"SKIP: not installed: {' '.join(missing)} (tools/packages.sh lists their packages)")
        return SKIPPED
    names = argv[4:] or list(scenarios)
    failed = []
    for name in names:
        started = time.monotonic()
        try:
            # A scenario may ask for a screen of its own size ("1366x768x24").
            screen = getattr(scenarios[name], "screen", "1280x1024x24")
            with Session(termiva, calc, workdir, name, screen) as session:
                scenarios[name](session)
            print(f"PASS {name} ({time.monotonic() - started:.1f} s)", flush=True)
        except StepFailed as fault:
            print(f"FAIL {name}: {fault}", flush=True)
            failed.append(name)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
