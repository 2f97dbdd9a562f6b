// "podle počtu osob…" of Předvolba by key presses: the day worked out from
// the building shown at each key, Použít making it the design the
// calculator makes from `termiva-calc --persons`, saved with its persons,
// the unsaved-work question first, and a day above 16 bits.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const { calc, withTempDir } = require('./reference');
const { openPage, shown, linkedDesign, expectedShown } = require('./page_driver');

// termiva-calc's texts and saved file for the same persons.
async function calcPersons(args) {
  return withTempDir(async (dir) => {
    const saved = path.join(dir, 'osoby.tuv');
    const json = JSON.parse(execFileSync(calc, [...args, '--json', '--save-design', saved], { encoding: 'utf8' }));
    return {
      shown: {
        energyText: json.sizing.energyText,
        volumeText: json.sizing.volumeText,
        powerText: json.sizing.powerText,
        totalVolume: json.heaterTexts.totalVolume,
        rows: json.table.rows.map((row) => [row.start, row.end, row.volume]),
      },
      saved: fs.readFileSync(saved, 'utf8'),
    };
  });
}

async function typeOver(page, text) {
  await page.keyboard.press('Control+A');
  await page.keyboard.type(text);
}

const rowsShown = (page) => page.$$eval('[id^=demand-litres-]', (cells) => cells.map((c) => c.textContent));

test('the persons typed give the day, its rows and the design termiva-calc --persons gives', async () => {
  const page = await openPage();
  await page.focus('#preset');
  await page.keyboard.press('End');   // the list's last entry
  await page.waitForSelector('#demand:not([hidden])');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'demand-persons');

  await typeOver(page, '12');
  assert.deepEqual(await rowsShown(page), ['0', '344', '492', '148']);
  assert.equal(await page.textContent('#demand-basis'), '12 osob × 82 l = 984 l. Celkem 984 l za den.');
  await page.keyboard.press('Tab');
  await page.keyboard.press('Tab');
  await typeOver(page, '13');
  assert.equal(await page.textContent('#demand-basis'),
    'Rozhodují byty: 13 bytů × 200 l = 2600 l (víc než 12 osob × 82 l = 984 l). Celkem 2600 l za den.');
  await typeOver(page, '3');

  // A share typed that leaves the profile short of 100 % is refused at once.
  await page.focus('#demand-share-3');
  await typeOver(page, '16');
  assert.equal(await page.textContent('#demand-basis'), 'Podíly intervalů dávají dohromady 101 %, mají dát 100 %.');
  assert.deepEqual(await rowsShown(page), ['', '', '', '']);
  await typeOver(page, '15');

  // Nothing edited since the curve: no question.
  await page.focus('#demand-apply');
  await page.keyboard.press('Enter');
  await page.waitForSelector('#demand', { state: 'hidden' });
  const expected = await calcPersons(['--persons', '12', '--flats', '3']);
  await page.waitForFunction((text) => decodeURIComponent(location.hash.slice('#navrh='.length)) === text,
    expected.saved);
  assert.deepEqual(await shown(page), expectedShown(expected.shown));
  assert.match(await linkedDesign(page), /\nosoby: 12 po 82 l; bytů 3\n/);
  assert.equal(await page.inputValue('#preset'), '0');

  // A link to the design opens the form again with its persons.
  const again = await openPage('#navrh=' + encodeURIComponent(expected.saved));
  await again.focus('#preset');
  await again.keyboard.press('End');
  await again.waitForSelector('#demand:not([hidden])');
  assert.deepEqual(await Promise.all(['#demand-persons', '#demand-litres', '#demand-flats'].map((id) => again.inputValue(id))),
    ['12', '82', '3']);
  assert.deepEqual(page.errors, []);
});

test('over unsaved edits the question comes first; a day above 32 767 l and one above the limit', async () => {
  const page = await openPage();
  await page.focus('#losses');
  await typeOver(page, '80');
  await page.keyboard.press('Tab');
  await page.focus('#preset');
  await page.keyboard.press('End');
  await page.waitForSelector('#demand:not([hidden])');

  await typeOver(page, '13000');
  assert.equal(await page.textContent('#demand-basis'),
    'Denní potřeba vody 1066000 l je víc než 1000000 l, s kolika program počítá.');
  await typeOver(page, '12000');
  assert.deepEqual(await rowsShown(page), ['0', '344400', '492000', '147600']);

  await page.focus('#demand-apply');
  await page.keyboard.press('Enter');
  await page.waitForSelector('#unsaved[open]');
  await page.keyboard.press('Tab');   // Neukládat
  await page.keyboard.press('Enter');
  const expected = await calcPersons(['--persons', '12000']);
  await page.waitForFunction((text) => decodeURIComponent(location.hash.slice('#navrh='.length)) === text,
    expected.saved);
  assert.deepEqual(await shown(page), expectedShown(expected.shown));
  assert.deepEqual(page.errors, []);
});
