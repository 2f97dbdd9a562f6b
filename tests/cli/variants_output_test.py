#!/usr/bin/env python3
"""termiva-calc --variants read as a spreadsheet or a script would read it:
the CSV with Python's csv module, the JSON with json."""

import csv
import io
import json
import subprocess
import sys
import unittest

CALC = sys.argv.pop(1)


def run(*args):
    return subprocess.run([CALC, "--variants", *args], capture_output=True, text=True, encoding="utf-8")


def csv_rows(*args):
    done = run(*args)
    assert done.returncode == 0, done.stderr
    return list(csv.DictReader(io.StringIO(done.stdout, newline="")))


def beaten(row, rows, volume, power):
    return any(volume(o) <= volume(row) and power(o) <= power(row)
               and (volume(o) < volume(row) or power(o) < power(row)) for o in rows)


class Variants(unittest.TestCase):
    def test_csv_of_curve_one(self):
        rows = csv_rows()
        self.assertEqual(list(rows[0].keys()),
                         ["zacatek_h", "konec_h", "delka_h", "E_kWh", "objem_l", "vykon_kW", "fronta", "pres_pulnoc"])
        # Within the day, and across its midnight up to 00,5 at the earliest.
        within = {(a / 2, b / 2) for a in range(49) for b in range(a + 1, 49)}
        across = {(a / 2, b / 2) for a in range(48) for b in range(1, a)}
        self.assertEqual(len(rows), len(within) + len(across))
        windows = {(float(r["zacatek_h"]), float(r["konec_h"])) for r in rows}
        self.assertEqual(windows, within | across)
        for r in rows:
            start, end = float(r["zacatek_h"]), float(r["konec_h"])
            self.assertEqual(r["pres_pulnoc"], "1" if end < start else "0", r)
            self.assertAlmostEqual(float(r["delka_h"]), end - start + (24 if end < start else 0))
        whole = next(r for r in rows if r["zacatek_h"] == "0.0" and r["konec_h"] == "24.0")
        self.assertEqual((whole["E_kWh"], whole["objem_l"], whole["vykon_kW"], whole["fronta"]),
                         ("356.5", "6812.5", "31.1", "1"))
        night = next(r for r in rows if r["zacatek_h"] == "22.0" and r["konec_h"] == "6.0")
        self.assertEqual((night["delka_h"], night["E_kWh"], night["objem_l"], night["vykon_kW"], night["pres_pulnoc"]),
                         ("8.0", "645.5", "12333.4", "93.2", "1"))

    def test_no_window_across_midnight_unless_the_period_is_a_day(self):
        for period in ["12", "48"]:
            with self.subTest(period=period):
                rows = csv_rows("--period-end", period)
                self.assertEqual({r["pres_pulnoc"] for r in rows}, {"0"})
                for r in rows:
                    self.assertLess(float(r["zacatek_h"]), float(r["konec_h"]))

    def test_front_is_what_nothing_beats(self):
        rows = csv_rows("--preset", "3", "--period-end", "12")
        volume = lambda r: float(r["objem_l"])
        power = lambda r: float(r["vykon_kW"])
        self.assertTrue(any(r["fronta"] == "1" for r in rows))
        for r in rows:
            self.assertEqual(r["fronta"] == "1", not beaten(r, rows, volume, power), r)

    def test_json_holds_the_same_set(self):
        done = run("--json", "--preset", "2", "--period-end", "48")
        self.assertEqual(done.returncode, 0, done.stderr)
        report = json.loads(done.stdout)
        variants = report["variants"]
        self.assertEqual(len(variants), 96 * 97 // 2)
        rows = csv_rows("--preset", "2", "--period-end", "48")
        for v, r in zip(variants, rows):
            self.assertEqual((v["start"], v["end"], v["length"], v["energy"], v["volume"], v["power"]),
                             tuple(float(r[k]) for k in
                                   ["zacatek_h", "konec_h", "delka_h", "E_kWh", "objem_l", "vykon_kW"]))
            self.assertEqual(v["front"], r["fronta"] == "1")
            self.assertEqual(v["volumeText"].replace(",", ".").removesuffix("  l"), r["objem_l"])
        night = next(v for v in variants if v["heatStart"] == "22,0" and v["heatEnd"] == "30,0")
        self.assertEqual(night["length"], 8)
        self.assertFalse(any(v["acrossMidnight"] for v in variants))

    def test_json_marks_the_windows_across_midnight(self):
        done = run("--json")
        self.assertEqual(done.returncode, 0, done.stderr)
        variants = json.loads(done.stdout)["variants"]
        rows = csv_rows()
        self.assertEqual([v["acrossMidnight"] for v in variants], [r["pres_pulnoc"] == "1" for r in rows])
        night = next(v for v in variants if v["heatStart"] == "22,0" and v["heatEnd"] == "06,0")
        self.assertEqual((night["start"], night["end"], night["length"], night["acrossMidnight"], night["volumeText"]),
                         (22, 6, 8, True, "12333,4  l"))

    def test_half_hour_period_has_one_window(self):
        rows = csv_rows("--period-end", "0,5")
        self.assertEqual(len(rows), 1)
        self.assertEqual((rows[0]["zacatek_h"], rows[0]["konec_h"], rows[0]["fronta"]), ("0.0", "0.5", "1"))

    def test_failing_check_writes_nothing(self):
        for args, status, line in [
            (["--cold", "60", "--outlet", "45"], 1, "termiva-calc: Je zvykem, že studená je chladnější než teplá\n"),
            (["--chart", "graf.png"], 2, "termiva-calc: volby --variants a --chart nelze použít zároveň\n"),
        ]:
            with self.subTest(args=args):
                done = run(*args)
                self.assertEqual((done.returncode, done.stdout, done.stderr), (status, "", line))


if __name__ == "__main__":
    unittest.main()
