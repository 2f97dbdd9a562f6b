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
const { pathToFileURL } = require('node:url');
const { chromium } = require('playwright-core');
const { site, randomDesign, calcAnswer, calcPresetAnswer, withTempDir, forRandomDesigns } = require('./reference');

const designCount = Number(process.env.TERMIVA_WEB_DESIGNS || 300);
const pageUrl = pathToFileURL(path.join(site, 'index.html')).href;
const browserPath = process.env.CHROMIUM || '/usr/bin/chromium';

let browser;
test.before(async () => {
  browser = await chromium.launch({ executablePath: browserPath, args: ['--no-sandbox'] });
});
test.after(async () => {
  await browser?.close();
});

async function openPage(hash = '') {
  const context = await browser.newContext({ viewport: { width: 1366, height: 768 }, acceptDownloads: true });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(pageUrl + hash);
  await page.waitForSelector('body[data-ready=true]');
  page.errors = errors;
  return page;
}

// What the page shows: the three results, the table, or the message.
async function shown(page) {
  return page.evaluate(() => {
    const text = (id) => document.getElementById(id).textContent;
    const problem = text('problem');
    if (problem)
      return { problem };
    return {
      energyText: text('energy'),
      volumeText: text('volume').replace(/^Objem: /, ''),
      powerText: text('power').replace(/^Výkon: /, ''),
      totalVolume: text('total'),
      rows: [...document.querySelectorAll('#result-table tbody tr')].map((tr) => {
        const [times, volume] = [...tr.cells].map((td) => td.textContent);
        return [...times.split(' – '), volume];
      }),
    };
  });
}

async function linkedDesign(page) {
  return page.evaluate(() => decodeURIComponent(location.hash.slice('#navrh='.length)));
}

function expectedShown(answer) {
  const { saved, ...texts } = answer;
  return texts;
}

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
  const typeOver = async (selector, text) => {
    await page.focus(selector);
    await page.keyboard.press('Control+A');
    await page.keyboard.type(text);
    await page.keyboard.press('Tab');
  };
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
  for (const value of ['kWh', 'h', '0', '5', '17', '20', '24'])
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
  const best = await page.textContent('#best-start');
  assert.match(best, /^Nejlepší začátek pro 8,0 h: /);
  // Every start of the day: those from 16,5 h on cross midnight.
  assert.equal(await page.locator('#variants-table tbody tr').count(), 48);
  await page.click('#variants-table tr.best button');
  const [, start, end] = best.match(/: (\S+)–(\S+) h/);
  assert.equal(await page.inputValue('#heatStart'), start);
  assert.equal(await page.inputValue('#heatEnd'), end);
  const expected = calcAnswer(await linkedDesign(page));
  assert.ok(best.endsWith(`${expected.energyText}, objem ${expected.volumeText}, výkon ${expected.powerText}`), best);
  assert.deepEqual(await shown(page), expectedShown(expected));

  // Sorted by volume, the smallest comes first.
  await page.fill('#length-filter', '');
  await page.click('#variants-table button[data-sort="volume"]');
  const volumes = await page.$$eval('#variants-table tbody tr td:nth-child(4)',
    (cells) => cells.map((td) => Number(td.textContent.replace(',', '.'))));
  assert.deepEqual(volumes, [...volumes].sort((a, b) => a - b));
  assert.equal(await page.getAttribute('#variants-table th:nth-child(4)', 'aria-sort'), 'ascending');
});

test('Print gives one A4 page with the report', async () => {
  const page = await openPage();
  await page.fill('#caption', 'Bytový dům Lipová 12');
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
  await page.addScriptTag({ path: require.resolve('axe-core/axe.min.js') });
  const result = await page.evaluate(() => window.axe.run(document, { resultTypes: ['violations'] }));
  const serious = result.violations.filter((v) => v.impact === 'serious' || v.impact === 'critical');
  assert.deepEqual(serious.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).slice(0, 3).join(', ')}`), []);
});
