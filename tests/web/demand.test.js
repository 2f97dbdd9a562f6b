// "podle počtu osob…" of Předvolba by key presses: the day worked out from
// the building, by persons or by the doses of the table, shown at each key,
// every refusal at its field, Použít making it the design the calculator
// makes from `termiva-calc --persons` or `--dose`, saved with its persons,
// the unsaved-work question first, and a day above 16 bits.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const { calc, withTempDir } = require('./reference');
const { openPage, shown, linkedDesign, expectedShown, typeInto } = require('./page_driver');

// termiva-calc's texts and saved file for the same persons or doses.
async function calcDemand(args) {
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

const rowsShown = (page) => page.$$eval('#demand-rows td[id^=demand-litres-]', (cells) => cells.map((c) => c.textContent));

// The refusal a field shows: its text where aria-describedby points, and
// whether the field is marked invalid.
const refusalAt = (page, id) => page.$eval('#' + id, (input) => ({
  text: document.getElementById(input.getAttribute('aria-describedby')).textContent,
  invalid: input.getAttribute('aria-invalid') === 'true',
}));
const accepted = { text: '', invalid: false };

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

  // A share typed that leaves the profile short of 100 % is refused at once, at the last share.
  await page.focus('#demand-share-3');
  await typeOver(page, '16');
  assert.deepEqual(await refusalAt(page, 'demand-share-3'),
    { text: 'Podíly intervalů dávají dohromady 101 %, mají dát 100 %.', invalid: true });
  assert.equal(await page.textContent('#demand-basis'), '');
  assert.deepEqual(await rowsShown(page), ['', '', '', '']);
  await typeOver(page, '15');
  assert.deepEqual(await refusalAt(page, 'demand-share-3'), accepted);

  // Nothing edited since the curve: no question.
  await page.focus('#demand-apply');
  await page.keyboard.press('Enter');
  await page.waitForSelector('#demand', { state: 'hidden' });
  const expected = await calcDemand(['--persons', '12', '--flats', '3']);
  await page.waitForFunction((text) => decodeURIComponent(location.hash.slice('#navrh='.length)) === text,
    expected.saved);
  assert.deepEqual(await shown(page), expectedShown(expected.shown));
  assert.match(await linkedDesign(page), /\nosoby: 12 po 82 l; bytů 3\n/);
  assert.equal(await page.inputValue('#preset'), '0');

  // The report names the building as the calculator's names it, while the
  // rows stand as worked out.
  const reportText = async () => {
    await page.evaluate(() => window.dispatchEvent(new Event('beforeprint')));
    return page.textContent('#report');
  };
  assert.match(await reportText(), /Rozpis odběru.*12 osob po 82 l, 3 byty/);
  await typeInto(page, '#row-1-volume', '345');
  assert.match(await reportText(), /Rozpis odběru.*zadáno ručně/);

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
  assert.deepEqual(await refusalAt(page, 'demand-persons'),
    { text: 'Denní potřeba vody 1066000 l je víc než 1000000 l, s kolika program počítá.', invalid: true });
  await typeOver(page, '12000');
  assert.deepEqual(await refusalAt(page, 'demand-persons'), accepted);
  assert.deepEqual(await rowsShown(page), ['0', '344400', '492000', '147600']);

  await page.focus('#demand-apply');
  await page.keyboard.press('Enter');
  await page.waitForSelector('#unsaved[open]');
  await page.keyboard.press('Tab');   // Neukládat
  await page.keyboard.press('Enter');
  const expected = await calcDemand(['--persons', '12000']);
  await page.waitForFunction((text) => decodeURIComponent(location.hash.slice('#navrh='.length)) === text,
    expected.saved);
  assert.deepEqual(await shown(page), expectedShown(expected.shown));
  assert.deepEqual(page.errors, []);
});

test('the doses typed give the day termiva-calc --dose gives; a count and a typed profile refused at their fields', async () => {
  const page = await openPage();
  await page.focus('#preset');
  await page.keyboard.press('End');
  await page.waitForSelector('#demand:not([hidden])');
  // From the persons back to the choice of way, the other way by an arrow, on to its first field.
  await page.keyboard.press('Shift+Tab');
  await page.keyboard.press('ArrowRight');
  await page.waitForSelector('#demand-doses-part:not([hidden])');
  assert.equal(await page.isVisible('#demand-persons'), false);
  await page.keyboard.press('Tab');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'demand-dose-ruce');

  // 80 showers and 2 baths; the other activities left blank.
  await page.keyboard.press('Tab');
  await page.keyboard.press('Tab');
  await page.keyboard.type('80');
  await page.keyboard.press('Tab');
  await page.keyboard.type('2');
  assert.deepEqual(await rowsShown(page), ['0', '728', '1040', '312']);
  assert.equal(await page.textContent('#demand-dose-litres-sprcha'), '2000');
  assert.equal(await page.textContent('#demand-dose-litres-vana'), '80');
  assert.equal(await page.textContent('#demand-basis'), 'Celkem 2080 l za den, teplo v dávkách 109,80 kWh.');

  // A count that is no whole number stands refused at its field until it is taken back.
  await page.keyboard.press('Tab');
  await page.keyboard.type('8,5');
  assert.deepEqual(await refusalAt(page, 'demand-dose-vana1600'),
    { text: '„8,5“ není celé číslo: zadejte číslicemi 0 až 1000000.', invalid: true });
  assert.deepEqual(await rowsShown(page), ['', '', '', '']);
  assert.equal(await page.textContent('#demand-dose-litres-sprcha'), '');
  for (let i = 0; i < 3; ++i)
    await page.keyboard.press('Backspace');
  assert.deepEqual(await refusalAt(page, 'demand-dose-vana1600'), accepted);

  // The profile typed: the evening alone, first one percent too many.
  for (let i = 0; i < 4; ++i)
    await page.keyboard.press('Tab');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'demand-share-0');
  for (const share of ['0', '0', '100', '1']) {
    await typeOver(page, share);
    await page.keyboard.press('Tab');
  }
  assert.deepEqual(await refusalAt(page, 'demand-share-3'),
    { text: 'Podíly intervalů dávají dohromady 101 %, mají dát 100 %.', invalid: true });
  // Použít over the refusal takes nothing.
  const before = await linkedDesign(page);
  assert.equal(await page.evaluate(() => document.activeElement.id), 'demand-apply');
  await page.keyboard.press('Enter');
  assert.equal(await page.isVisible('#demand'), true);
  assert.equal(await linkedDesign(page), before);
  await page.keyboard.press('Shift+Tab');
  await typeOver(page, '0');
  assert.deepEqual(await refusalAt(page, 'demand-share-3'), accepted);
  assert.deepEqual(await rowsShown(page), ['0', '0', '2080', '0']);

  await page.keyboard.press('Tab');
  await page.keyboard.press('Enter');
  await page.waitForSelector('#demand', { state: 'hidden' });
  const expected = await calcDemand(['--dose', 'sprcha=80', '--dose', 'vana=2', '--profile', '0/0/100/0']);
  await page.waitForFunction((text) => decodeURIComponent(location.hash.slice('#navrh='.length)) === text,
    expected.saved);
  assert.deepEqual(await shown(page), expectedShown(expected.shown));
  assert.doesNotMatch(await linkedDesign(page), /osoby:/);
  await page.evaluate(() => window.dispatchEvent(new Event('beforeprint')));
  assert.match(await page.textContent('#report'), /Rozpis odběru.*dávky: 80× sprcha, 2× vana/);

  // Opened again, the form stands as it was left: the doses, their way, the first count to type over.
  await page.focus('#preset');
  await page.keyboard.press('End');
  await page.waitForSelector('#demand:not([hidden])');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'demand-dose-ruce');
  assert.equal(await page.inputValue('#demand-dose-sprcha'), '80');
  assert.deepEqual(page.errors, []);
});
