// The page in headless Chromium, driven as a person drives it: typing,
// choosing a preset, opening and saving a file, applying a variant,
// printing; and its figures against termiva-calc for random designs opened
// through links.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const { site, randomDesign, calcAnswer, calcPresetAnswer, withTempDir, forRandomDesigns } = require('./reference');

const { designCount, pageUrl, openPage, shown, typeInto, linkedDesign, expectedShown } = require('./page_driver');

test('random designs opened through links show the calculator\'s texts', async () => {
  const page = await openPage();
  await forRandomDesigns(designCount, async (seed, design, expected) => {
    await page.evaluate((hash) => new Promise((resolve) => {
      window.addEventListener('hashchange', () => resolve(), { once: true });
      location.hash = hash;
    }), '#navrh=' + encodeURIComponent(design));
    if (expected.problem) {
      const message = await page.evaluate(() => document.getElementById('file-message').textContent ||
        document.getElementById('problem').textContent);
      assert.ok(message.endsWith(expected.problem), `design ${seed}: ${message}\n${design}`);
    } else {
      assert.deepEqual(await shown(page), expectedShown(expected), `design ${seed}:\n${design}`);
      // The address now holds the design as the page would save it.
      assert.equal(await linkedDesign(page), expected.saved, `design ${seed}`);
    }
  });
  assert.deepEqual(page.errors, []);
});

test('a preset chosen shows the calculator\'s figures, and its link reopens them', async () => {
  const page = await openPage();
  await page.selectOption('#preset', '4');
  const expected = calcPresetAnswer(4);
  assert.deepEqual(await shown(page), expectedShown(expected));
  assert.equal(await linkedDesign(page), expected.saved);
  const url = page.url();
  const again = await openPage(url.slice(url.indexOf('#')));
  assert.deepEqual(await shown(again), expectedShown(expected));
  assert.equal(await again.inputValue('#preset'), '4');

  // By keys alone: the next curve down the list.
  await again.focus('#preset');
  await again.keyboard.press('ArrowDown');
  assert.deepEqual(await shown(again), expectedShown(calcPresetAnswer(5)));

  // A link whose design cannot be read says why and keeps the first curve.
  const broken = await openPage('#navrh=' + encodeURIComponent('termiva-navrh 1\nkonec periody: 24\n'));
  assert.equal(await broken.textContent('#file-message'),
    'Návrh z odkazu nelze otevřít.\n' + calcAnswer('termiva-navrh 1\nkonec periody: 24\n').problem);
  assert.deepEqual(await shown(broken), expectedShown(calcPresetAnswer(1)));
});

test('typing a schedule and parameters by keyboard recalculates at once', async () => {
  const page = await openPage();
  // Key by key, each keystroke read afresh: "2" alone lies before the
  // row's start and is refused until "22" follows.
  const typeOver = (selector, text) => typeInto(page, selector, text);
  // Row 4 ends at 22 h: the rest of the period is appended.
  await typeOver('#row-3-end', '22');
  assert.equal(await page.textContent('#schedule tbody tr:last-child td:last-child'), 'doplněno do konce periody');
  await page.click('#add-row');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'row-4-end');
  // A start after the previous end: the gap becomes a row of no draw.
  await typeOver('#row-4-start', '23');
  await typeOver('#row-5-end', '23,5');
  await typeOver('#row-5-volume', '800');
  await typeOver('#losses', '80');
  const design = await linkedDesign(page);
  assert.match(design, /\n22,00;23,00;0\n23,00;23,50;800\n23,50;24,0;0;doplněno\n$/);
  assert.match(design, /\nztráty: 80\n/);
  assert.deepEqual(await shown(page), expectedShown(calcAnswer(design)));

  // A schedule without any draw needs no tank, and the page says so.
  for (const row of [1, 2, 3, 5])
    await typeOver(`#row-${row}-volume`, '0');
  assert.equal(await page.textContent('#energy'), 'E = 0,0kWh');
  assert.match(await page.textContent('#note'), /^Rozpis neobsahuje žádný odběr vody/);
  await typeOver('#row-5-volume', '800');

  // A refused value: the message beside the field and no figures.
  await page.fill('#cold', '70');
  assert.equal(await page.textContent('#cold-error'), 'Teplota studené vody „70“ leží mimo rozsah: zadejte 5 až 60 °C.');
  assert.equal(await page.getAttribute('#cold', 'aria-invalid'), 'true');
  assert.equal(await page.textContent('#energy'), '');
  assert.equal(await page.locator('#chart svg').count(), 0);
  await page.fill('#cold', '12');
  assert.equal(await page.textContent('#cold-error'), '');
  assert.deepEqual(await shown(page), expectedShown(calcAnswer(await linkedDesign(page))));

  // A failing check: its message beside the heating and no figures.
  await page.fill('#heatStart', '20');
  await page.keyboard.press('Tab');
  await page.fill('#heatEnd', '10');
  await page.keyboard.press('Tab');
  assert.equal(await page.textContent('#heatEnd-error'), 'Začátek ohřevu by měl být dřív, než konec ohřevu');
  assert.equal(await page.textContent('#problem'), 'Začátek ohřevu by měl být dřív, než konec ohřevu');
  assert.equal(await page.textContent('#energy'), '');
  assert.deepEqual(page.errors, []);
});

test('the chart shows both lines, E, the axes\' values and the table\'s times', async () => {
  const page = await openPage();
  const texts = await page.$$eval('#chart svg text', (nodes) => nodes.map((n) => n.textContent));
  assert.ok(texts.includes('E = 356,5 kWh'), texts.join('|'));
  for (const value of ['kWh', 'h', '0', '24', '00,00', '05,00', '17,00', '20,00', '24,00'])
    assert.ok(texts.includes(value), value);
  assert.equal(await page.locator('#chart svg polyline.line-demand').count(), 1);
  assert.equal(await page.locator('#chart svg .line-supply').count(), 1);
});

test('a design file opened, refused and saved as the calculator saves it', async () => {
  const page = await openPage();
  await withTempDir(async (dir) => {
    const design = randomDesign(11);
    const expected = calcAnswer(design);
    assert.ok(!expected.problem);
    const file = path.join(dir, 'byty.tuv');
    fs.writeFileSync(file, design);
    await page.setInputFiles('#open-file', file);
    await page.waitForFunction(() => document.getElementById('energy').textContent !== 'E = 356,5kWh');
    assert.deepEqual(await shown(page), expectedShown(expected));

    const [download] = await Promise.all([page.waitForEvent('download'), page.click('#save-design')]);
    assert.equal(download.suggestedFilename(), 'navrh.tuv');
    const saved = path.join(dir, 'stazeny.tuv');
    await download.saveAs(saved);
    assert.equal(fs.readFileSync(saved, 'utf8'), expected.saved);

    // Dropped onto the page, a broken file is refused with the reader's message.
    const broken = 'termiva-navrh 1\nkonec periody: 24\n';
    const refusal = calcAnswer(broken).problem;
    await page.evaluate((text) => {
      const transfer = new DataTransfer();
      transfer.items.add(new File([text], 'zly.tuv'));
      document.dispatchEvent(new DragEvent('drop', { dataTransfer: transfer, bubbles: true, cancelable: true }));
    }, broken);
    await page.waitForFunction(() => document.getElementById('file-message').textContent !== '');
    assert.equal(await page.textContent('#file-message'), 'Návrh nelze otevřít.\nzly.tuv: ' + refusal);
    // The design on the page stays as it was.
    assert.deepEqual(await shown(page), expectedShown(expected));
  });
});

test('a variant applied sets the heating window', async () => {
  const page = await openPage();
  await page.click('#show-variants');
  await page.fill('#length-filter', '8');
  // The least of the day is named, and the least across midnight beside it.
  const [best, night] = (await page.textContent('#best-start')).split('\n');
  assert.match(best, /^Nejmenší zásobník pro 8,0 h: 14,5–22,5 h, /);
  assert.match(night, /^Nejmenší přes půlnoc: 16,5–00,5 h, E = /);
  // Every start of the day: those from 16,5 h on cross midnight.
  assert.equal(await page.locator('#variants-table tbody tr').count(), 48);
  await page.click('#variants-table tr.best button');
  const [, start, end] = best.match(/: (\S+)–(\S+) h/);
  assert.equal(await page.inputValue('#heatStart'), start);
  assert.equal(await page.inputValue('#heatEnd'), end);
  const expected = calcAnswer(await linkedDesign(page));
  assert.ok(best.endsWith(`${expected.energyText}, objem ${expected.volumeText}, výkon ${expected.powerText}`), best);
  assert.deepEqual(await shown(page), expectedShown(expected));

  // The night window 22–6, marked across midnight, applied: a block across
  // midnight, with the calculator's figures for --heating 22-6.
  if (await page.getAttribute('#show-variants', 'aria-expanded') !== 'true')
    await page.click('#show-variants');
  await page.fill('#length-filter', '8');
  const nightRow = page.locator('#variants-table tbody tr', { hasText: '22,0–06,0' });
  assert.match(await nightRow.textContent(), /ano/);
  await nightRow.locator('button').click();
  assert.equal(await page.textContent('#blocks-summary'), 'Ohřev v blocích: 22,0–06,0');
  const nightExpected = calcAnswer(await linkedDesign(page));
  assert.equal(nightExpected.energyText, 'E = 645,5kWh');
  assert.deepEqual(await shown(page), expectedShown(nightExpected));

  // Sorted by volume, the smallest comes first.
  await page.fill('#length-filter', '');
  await page.click('#variants-table button[data-sort="volume"]');
  const volumes = await page.$$eval('#variants-table tbody tr td:nth-child(4)',
    (cells) => cells.map((td) => Number(td.textContent.replace(',', '.'))));
  assert.deepEqual(volumes, [...volumes].sort((a, b) => a - b));
  assert.equal(await page.getAttribute('#variants-table th:nth-child(4)', 'aria-sort'), 'ascending');
});

test('the windows shown follow the keys typed into the design, as the design opened afresh lists them', async () => {
  const listed = (page) => page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(() =>
    resolve({
      best: document.getElementById('best-start').textContent,
      count: document.getElementById('variants-table').getAttribute('aria-rowcount'),
      rows: [...document.querySelectorAll('#variants-table tbody tr[aria-rowindex]')].map((tr) => tr.textContent),
      chart: document.getElementById('variants-chart').innerHTML,
    }), 0))));
  const showWindows = async (page) => {
    await page.click('#show-variants');
    await page.fill('#length-filter', '8');
  };
  const page = await openPage();
  await showWindows(page);
  const before = await listed(page);
  // Typed key by key, the field still holding the keyboard.
  await page.focus('#row-2-volume');
  await page.keyboard.press('Control+A');
  await page.keyboard.type('7500');
  const typed = await listed(page);
  assert.notDeepEqual(typed.best, before.best);
  await page.keyboard.press('Tab');
  const fresh = await openPage('#navrh=' + encodeURIComponent(await linkedDesign(page)));
  await showWindows(fresh);
  assert.deepEqual(typed, await listed(fresh));
  // A text refused while typing, the keys before it still to be listed:
  // the message instead of the windows.
  await page.focus('#row-2-volume');
  await page.keyboard.press('Control+A');
  await page.keyboard.type('75-');
  assert.deepEqual((await listed(page)).rows, []);
  assert.equal(await page.textContent('#variants-problem'), 'Opravte zvýrazněné údaje.');
  assert.deepEqual(page.errors.concat(fresh.errors), []);
});

test('all windows of a day: drawn as the list is scrolled, by wheel and by Tab, each one applied', async () => {
  const page = await openPage();
  await page.click('#show-variants');
  const rowCount = await page.getAttribute('#variants-table', 'aria-rowcount');
  assert.equal(rowCount, String(2257 + 1));
  const drawn = () => page.$$eval('#variants-table tbody tr[aria-rowindex]', (rows) =>
    rows.map((tr) => Number(tr.getAttribute('aria-rowindex'))));
  assert.ok((await drawn()).length < 200);

  // By keyboard: Tab from the first "Použít" through a hundred rows, past
  // those first drawn; Enter applies the window the keyboard is on.
  await page.focus('#variants-table tbody button');
  for (let i = 0; i < 100; ++i)
    await page.keyboard.press('Tab');
  const focused = await page.evaluate(() => {
    const row = document.activeElement.closest('tr');
    return { index: row.getAttribute('aria-rowindex'), window: row.cells[0].textContent };
  });
  assert.equal(focused.index, '102');
  await page.keyboard.press('Enter');
  const [start, end] = focused.window.split('–');
  assert.deepEqual([await page.inputValue('#heatStart'), await page.inputValue('#heatEnd')], [start, end]);

  // By wheel to the end of the list: its last window, drawn and applied.
  await page.click('#show-variants');
  await page.click('#show-variants');
  await page.hover('#variants-box');
  for (let i = 0; i < 200 && !(await drawn()).includes(2258); ++i)
    await page.mouse.wheel(0, 2000);
  assert.ok((await drawn()).includes(2258));
  const last = page.locator('#variants-table tr[aria-rowindex="2258"]');
  const window = await last.locator('td').first().textContent();
  await last.locator('button').click();
  assert.equal(await page.textContent('#blocks-summary'), `Ohřev v blocích: ${window}`);
  assert.deepEqual(await shown(page), expectedShown(calcAnswer(await linkedDesign(page))));
  assert.deepEqual(page.errors, []);
});

test('heating in blocks typed by keyboard and mouse, refused where they overlap, and back to one window', async () => {
  const page = await openPage();
  const typeOver = (selector, text) => typeInto(page, selector, text);
  const figures = () => page.evaluate(() => ['energy', 'volume', 'power'].map((id) =>
    document.getElementById(id).textContent.replace(/^(Objem|Výkon): /, '')));
  const supplyPoints = () => page.$eval('#chart svg polyline.line-supply',
    (line) => line.getAttribute('points').split(' ').map((p) => p.split(',').map(Number)));

  // By keyboard: the blocks open on the one window, typed over to 22–6.
  await page.focus('#show-blocks');
  await page.keyboard.press('Enter');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'block-0-start');
  assert.equal(await page.isVisible('#heatStart'), false);
  await typeOver('#block-0-start', '22');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'block-0-end');
  await typeOver('#block-0-end', '6');
  assert.deepEqual(await figures(), ['E = 645,5kWh', '12333,4  l', '93,2 kW']);
  assert.equal(await page.textContent('#blocks-summary'), 'Ohřev v blocích: 22,0–06,0');
  assert.equal(await page.textContent('#blocks-hours'), '8,0');
  assert.equal(await page.inputValue('#block-0-end'), '06,0');
  // The day starts at 22 h: the table's first row, the supply one straight
  // rise, then flat up to the period's end.
  assert.equal(await page.textContent('#result-table tbody tr:first-child td'), '22,00 – 24,00');
  const night = await supplyPoints();
  assert.equal(night.length, 3);
  assert.equal(night[2][1], night[1][1]);
  assert.ok(night[2][0] > night[1][0]);

  // By mouse: 0–6 and a second block 13–15.
  await page.click('#block-0-start');
  await page.fill('#block-0-start', '0');
  await page.click('#add-block');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'block-1-start');
  await typeOver('#block-1-start', '13');
  await typeOver('#block-1-end', '15');
  assert.deepEqual(await figures(), ['E = 546,8kWh', '10447,9  l', '93,2 kW']);
  assert.equal(await page.textContent('#blocks-summary'), 'Ohřev v blocích: 00,0–06,0; 13,0–15,0');
  // Flat between the blocks.
  const [, ends, resumes, last, periodEnd] = await supplyPoints();
  assert.equal(ends[1], resumes[1]);
  assert.ok(resumes[0] > ends[0]);
  // Flat after the last block to the period's end, where the night's line ended too.
  assert.equal(periodEnd[1], last[1]);
  assert.equal(periodEnd[0], night[2][0]);

  // The printed report names the blocks.
  await page.evaluate(() => window.dispatchEvent(new Event('beforeprint')));
  await withTempDir(async (dir) => {
    const file = path.join(dir, 'protokol.pdf');
    await page.emulateMedia({ media: 'print' });
    fs.writeFileSync(file, await page.pdf({ preferCSSPageSize: true }));
    await page.emulateMedia({ media: 'screen' });
    const text = execFileSync('pdftotext', [file, '-'], { encoding: 'utf8' }).replace(/\s+/g, ' ');
    assert.ok(text.includes('00,00–06,00; 13,00–15,00 (8,0 h)'), text);
  });

  // Overlapping blocks: the core's message beside the blocks and no figures;
  // a time off the half hours beside its field.
  await typeOver('#block-1-start', '5');
  const overlap = 'Bloky ohřevu 00,0–06,0 a 05,0–15,0 se překrývají.';
  for (const id of ['block-0-start', 'block-0-end', 'block-1-start', 'block-1-end']) {
    assert.equal(await page.textContent(`#${id}-error`), overlap, id);
    assert.equal(await page.getAttribute(`#${id}`, 'aria-invalid'), 'true', id);
  }
  assert.equal(await page.textContent('#problem'), 'Opravte zvýrazněné údaje.');
  assert.equal(await page.textContent('#energy'), '');
  await typeOver('#block-1-start', '13,2');
  assert.equal(await page.textContent('#block-1-start-error'),
    'Začátek bloku 2 „13,2“ neleží na kroku: zadejte násobek 0,5 h.');
  assert.equal(await page.getAttribute('#block-1-start', 'aria-invalid'), 'true');
  await typeOver('#block-1-start', '13');
  assert.equal(await page.textContent('#energy'), 'E = 546,8kWh');

  const link = page.url().slice(page.url().indexOf('#'));

  // "Jedno okno": the two fields again, with the window they held.
  await page.click('#one-window');
  assert.equal(await page.isVisible('#blocks-editor'), false);
  assert.equal(await page.evaluate(() => document.activeElement.id), 'heatStart');
  assert.deepEqual([await page.inputValue('#heatStart'), await page.inputValue('#heatEnd')], ['00,00', '24,0']);
  assert.deepEqual(await shown(page), expectedShown(calcPresetAnswer(1)));
  assert.deepEqual(page.errors, []);

  // The link held the blocks and opens them again.
  const again = await openPage(link);
  assert.equal(await again.textContent('#blocks-summary'), 'Ohřev v blocích: 00,0–06,0; 13,0–15,0');
  assert.equal(await again.inputValue('#block-1-start'), '13,0');
  assert.equal(await again.textContent('#energy'), 'E = 546,8kWh');
});

const focusedField = (page) =>
  page.evaluate(() => document.activeElement.id || document.activeElement.getAttribute('aria-label'));

test('Tab and Shift+Tab go on from the field left, through every redraw', async () => {
  const page = await openPage();
  const typeThenTab = async (text) => {
    await page.keyboard.type(text);
    await page.keyboard.press('Tab');
  };
  // An end before the next start: a row of no draw comes after the row.
  await typeInto(page, '#row-1-end', '16');
  assert.equal(await focusedField(page), 'row-1-volume');
  await typeThenTab('900');
  assert.equal(await focusedField(page), 'Odebrat interval 2');
  await page.keyboard.press('Tab');
  assert.equal(await focusedField(page), 'row-2-start');
  assert.equal(await page.inputValue('#row-2-end'), '17');

  // A start after the end before: the row of no draw comes before it, and
  // the keys stay with the interval typed in, now one row further down.
  await typeInto(page, '#row-4-start', '21');
  assert.equal(await focusedField(page), 'row-5-end');
  await typeThenTab('23');
  assert.equal(await focusedField(page), 'row-5-volume');
  await page.keyboard.type('300');
  await page.keyboard.press('Shift+Tab');
  assert.equal(await focusedField(page), 'row-5-end');
  assert.deepEqual(await Promise.all(['start', 'end', 'volume'].map((f) => page.inputValue(`#row-5-${f}`))),
    ['21,00', '23,00', '300']);
  assert.equal(await page.textContent('#schedule tbody tr:last-child td:last-child'), 'doplněno do konce periody');

  // A parameter left with Tab while the blocks are open: their first field next.
  await page.click('#show-blocks');
  await typeInto(page, '#losses', '60');
  assert.equal(await focusedField(page), 'block-0-start');
  await typeThenTab('22');
  assert.equal(await focusedField(page), 'block-0-end');

  const design = await linkedDesign(page);
  assert.match(design, /\n5;16,00;900\n16,00;17;0\n17;20;8000\n20;21,00;0\n21,00;23,00;300\n23,00;24,0;0;doplněno\n$/);
  assert.match(design, /\nztráty: 60\n/);
  assert.deepEqual(await shown(page), expectedShown(calcAnswer(design)));
  assert.deepEqual(page.errors, []);
});

test('a field takes the focus with its whole text selected, so that typing replaces it', async () => {
  const page = await openPage();
  const typedOver = async (selector, text) => {
    await page.keyboard.type(text);
    assert.equal(await page.inputValue(selector), text, selector);
  };
  for (const [selector, text] of [['#cold', '12'], ['#row-2-volume', '7000'], ['#heatEnd', '22']]) {
    await page.click(selector);
    await typedOver(selector, text);
  }
  // By keys: the blocks open on their first field.
  await page.focus('#show-blocks');
  await page.keyboard.press('Enter');
  await typedOver('#block-0-start', '22');
  await page.click('#block-0-end');
  await typedOver('#block-0-end', '6');
  await page.click('#show-variants');
  await page.click('#length-filter');
  await typedOver('#length-filter', '8');
  await page.keyboard.press('Shift+Tab');
  await page.keyboard.press('Tab');
  await typedOver('#length-filter', '6');

  // A press into the field already holding the focus places the caret.
  await page.click('#cold');
  assert.deepEqual(await page.$eval('#cold', (f) => [f.selectionStart, f.selectionEnd]), [0, 2]);
  await page.click('#cold');
  assert.equal(await page.$eval('#cold', (f) => f.selectionEnd - f.selectionStart), 0);
  assert.deepEqual(page.errors, []);
});

test('opening over unsaved edits asks first, and Back returns to the design before', async () => {
  const page = await openPage();
  const question = () => page.evaluate(() => document.getElementById('unsaved').open);
  const waitFor = (expected) => page.waitForFunction((text) =>
    decodeURIComponent(location.hash.slice('#navrh='.length)) === text, expected);
  const entries = () => page.evaluate(() => history.length);
  const first = await entries();
  await typeInto(page, '#losses', '80');
  const edited = await linkedDesign(page);

  // A curve chosen by keys: the desktop's question, Uložit first; Escape gives up.
  await page.focus('#preset');
  await page.keyboard.press('ArrowDown');
  await page.waitForSelector('#unsaved[open]');
  assert.equal(await page.textContent('#unsaved-question'), 'Uložit změny v návrhu?');
  assert.deepEqual(await page.$$eval('#unsaved button', (buttons) => buttons.map((b) => b.textContent)),
    ['Uložit', 'Neukládat', 'Zrušit']);
  assert.equal(await focusedField(page), null);
  assert.equal(await page.evaluate(() => document.activeElement.textContent), 'Uložit');
  await page.keyboard.press('Escape');
  await page.waitForFunction(() => document.getElementById('preset').value === '1');
  assert.equal(await question(), false);
  assert.equal(await linkedDesign(page), edited);
  assert.equal(await entries(), first);

  // Neukládat, reached by Tab: the curve comes over the edits, as an entry of its own.
  await page.focus('#preset');
  await page.keyboard.press('ArrowDown');
  await page.waitForSelector('#unsaved[open]');
  await page.keyboard.press('Tab');
  await page.keyboard.press('Enter');
  const curve = calcPresetAnswer(2, ['--losses', '80']);
  await waitFor(curve.saved);
  assert.deepEqual(await shown(page), expectedShown(curve));
  assert.equal(await entries(), first + 1);

  await withTempDir(async (dir) => {
    // Nothing edited since the curve came: a file opens without a question.
    const design = randomDesign(11);
    const file = path.join(dir, 'byty.tuv');
    fs.writeFileSync(file, design);
    const [chooser] = await Promise.all([page.waitForEvent('filechooser'), page.click('label.button')]);
    await chooser.setFiles(file);
    const opened = calcAnswer(design);
    await waitFor(opened.saved);
    assert.equal(await question(), false);
    assert.deepEqual(await shown(page), expectedShown(opened));

    // Back: the curve, then the edits, still unsaved.
    await page.goBack();
    await waitFor(curve.saved);
    assert.deepEqual(await shown(page), expectedShown(curve));
    await page.goBack();
    await waitFor(edited);
    assert.equal(await page.inputValue('#losses'), '80');

    // A file dropped over them: Uložit (Enter) saves them, then the file opens.
    const dropped = randomDesign(12);
    const [download] = await Promise.all([page.waitForEvent('download'), (async () => {
      await page.evaluate((text) => {
        const transfer = new DataTransfer();
        transfer.items.add(new File([text], 'druhy.tuv'));
        document.dispatchEvent(new DragEvent('drop', { dataTransfer: transfer, bubbles: true, cancelable: true }));
      }, dropped);
      await page.waitForSelector('#unsaved[open]');
      await page.keyboard.press('Enter');
    })()]);
    const saved = path.join(dir, 'ulozeny.tuv');
    await download.saveAs(saved);
    assert.equal(fs.readFileSync(saved, 'utf8'), edited);
    await waitFor(calcAnswer(dropped).saved);

    // A link typed into the address is an entry too.
    const linked = calcPresetAnswer(4);
    await page.goto(pageUrl + '#navrh=' + encodeURIComponent(linked.saved));
    await waitFor(linked.saved);
    assert.deepEqual(await shown(page), expectedShown(linked));
    await page.goBack();
    await waitFor(calcAnswer(dropped).saved);
  });
  assert.deepEqual(page.errors, []);
});

test('Ctrl+Z and Ctrl+Y, Zpět and Znovu step through the edits back to the design as opened', async () => {
  const page = await openPage();
  const usable = () => page.evaluate(() => ['undo', 'redo'].map((id) => !document.getElementById(id).disabled));
  const start = await linkedDesign(page);
  assert.deepEqual(await usable(), [false, false]);
  assert.equal(await page.getAttribute('#undo', 'title'), 'Zpět (Ctrl+Z)');
  assert.equal(await page.getAttribute('#redo', 'title'), 'Znovu (Ctrl+Y, Ctrl+Shift+Z)');

  await typeInto(page, '#cold', '12');
  const cold = await linkedDesign(page);
  await typeInto(page, '#row-3-start', '21');
  const gap = await linkedDesign(page);
  assert.deepEqual(await usable(), [true, false]);
  // The keys stay in the schedule: the row typed in is gone, its neighbour takes them.
  await page.keyboard.press('Control+Z');
  assert.equal(await linkedDesign(page), cold);
  assert.equal(await page.inputValue('#row-3-start'), '20');
  assert.equal(await focusedField(page), 'row-3-end');
  await page.keyboard.press('Control+Z');
  assert.equal(await linkedDesign(page), start);
  assert.equal(await page.inputValue('#cold'), '10');
  assert.deepEqual(await usable(), [false, true]);
  await page.keyboard.press('Control+Y');
  assert.equal(await linkedDesign(page), cold);
  await page.keyboard.press('Control+Shift+Z');
  assert.equal(await linkedDesign(page), gap);
  assert.deepEqual(await usable(), [true, false]);
  assert.deepEqual(await shown(page), expectedShown(calcAnswer(gap)));

  // Keys typed into a field not yet left are one step: Ctrl+Z in the field
  // takes them back and leaves its text selected for typing again.
  await page.click('#losses');
  await page.keyboard.type('80');
  assert.deepEqual(await usable(), [true, false]);
  await page.keyboard.press('Control+Z');
  assert.equal(await page.inputValue('#losses'), '50');
  assert.equal(await focusedField(page), 'losses');
  assert.deepEqual(await page.$eval('#losses', (f) => [f.selectionStart, f.selectionEnd]), [0, 2]);
  assert.equal(await linkedDesign(page), gap);
  await page.keyboard.press('Control+Y');
  assert.equal(await page.inputValue('#losses'), '80');

  // A refused text is taken back too, to the value the design holds.
  await page.keyboard.press('Control+A');
  await page.keyboard.type('x');
  assert.notEqual(await page.textContent('#losses-error'), '');
  await page.keyboard.press('Control+Z');
  assert.equal(await page.inputValue('#losses'), '50');
  assert.equal(await page.textContent('#losses-error'), '');

  // By mouse; a new edit drops what was undone.
  await page.click('#undo');
  assert.equal(await page.inputValue('#row-3-start'), '20');
  await typeInto(page, '#outlet', '60');
  assert.deepEqual(await usable(), [true, false]);
  await page.click('#undo');
  assert.equal(await page.inputValue('#outlet'), '55');
  assert.equal(await linkedDesign(page), cold);

  // Blocks undone: the editor gives way to the one window, which takes the keys.
  await page.click('#show-blocks');
  await typeInto(page, '#block-0-start', '22');
  assert.equal(await page.textContent('#blocks-summary'), 'Ohřev v blocích: 22,0–24,0');
  await page.keyboard.press('Control+Z');
  assert.equal(await page.isVisible('#blocks-editor'), false);
  assert.equal(await focusedField(page), 'heatStart');
  assert.equal(await linkedDesign(page), cold);

  // A design opened starts a history of its own.
  await page.focus('#preset');
  await page.keyboard.press('ArrowDown');
  await page.waitForSelector('#unsaved[open]');
  await page.click('#unsaved button[value=discard]');
  await page.waitForFunction(() => document.getElementById('undo').disabled);
  assert.deepEqual(await usable(), [false, false]);
  assert.deepEqual(page.errors, []);
});

test('Print gives one A4 page with the report', async () => {
  const page = await openPage();
  await page.fill('#caption', 'Bytový dům Lipová 12');
  // The caption is part of the design: its link and its file keep it.
  const linked = await linkedDesign(page);
  assert.ok(linked.includes('\npopisek: Bytový dům Lipová 12\nrozpis:\n'), linked);
  const again = await openPage('#navrh=' + encodeURIComponent(linked));
  assert.equal(await again.inputValue('#caption'), 'Bytový dům Lipová 12');
  assert.equal(await linkedDesign(again), linked);
  await page.evaluate(() => window.dispatchEvent(new Event('beforeprint')));
  await withTempDir(async (dir) => {
    const file = path.join(dir, 'protokol.pdf');
    await page.emulateMedia({ media: 'print' });
    fs.writeFileSync(file, await page.pdf({ preferCSSPageSize: true, printBackground: true }));
    const info = execFileSync('pdfinfo', [file], { encoding: 'utf8' });
    assert.match(info, /Pages:\s+1\n/);
    assert.match(info, /Page size:\s+[\d.]+ x [\d.]+ pts \(A4\)/);
    const text = execFileSync('pdftotext', ['-layout', file, '-'], { encoding: 'utf8' });
    for (const expected of ['Návrh zásobníku teplé užitkové vody', 'Bytový dům Lipová 12', '356,5 kWh',
      '6812,5', '31,1 kW', 'předvolba 1', 'Termiva 0.1.0'])
      assert.ok(text.includes(expected), `${expected} in\n${text}`);
  });
});

test('axe-core finds no serious violation', async () => {
  const page = await openPage();
  await page.click('#show-variants');
  await page.fill('#cold', '70');
  await page.click('#show-blocks');
  await page.click('#add-block');
  await page.fill('#block-1-start', '7,3');
  // And the question over unsaved edits, open.
  await page.fill('#losses', '80');
  await page.focus('#preset');
  await page.keyboard.press('ArrowDown');
  await page.waitForSelector('#unsaved[open]');
  await page.addScriptTag({ path: require.resolve('axe-core/axe.min.js') });
  const result = await page.evaluate(() => window.axe.run(document, { resultTypes: ['violations'] }));
  const serious = result.violations.filter((v) => v.impact === 'serious' || v.impact === 'critical');
  assert.deepEqual(serious.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).slice(0, 3).join(', ')}`), []);
});
