// The page on a phone and on a tablet, driven by touch: the day from the
// building, a schedule typed, a variant applied, heating in blocks, a design file opened through the
// system's picker, saved and shared; at every step nothing lies beyond the
// screen's width and every control is big enough for a finger; axe-core at
// each width. TERMIVA_WEB_SHOTS=dir keeps a screenshot of each width there.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { randomDesign, calcAnswer, withTempDir } = require('./reference');
const { pageUrl, shown, linkedDesign, expectedShown, browser } = require('./page_driver');

// The system's share sheet, as a phone's browser offers it: what was handed
// to it is kept for the test to read.
function shareSheet() {
  window.sharedData = [];
  navigator.canShare = (data) => Boolean(data);
  navigator.share = async (data) => {
    window.sharedData.push({ url: data.url, files: await Promise.all((data.files || []).map(async (file) =>
      ({ name: file.name, text: await file.text() }))) });
  };
}

async function openTouchPage(width, height) {
  const context = await browser().newContext({ viewport: { width, height }, hasTouch: true, isMobile: true,
    acceptDownloads: true });
  await context.addInitScript(shareSheet);
  const page = await context.newPage();
  page.errors = [];
  page.on('pageerror', (error) => page.errors.push(error.message));
  await page.goto(pageUrl);
  await page.waitForSelector('body[data-ready=true]');
  return page;
}

// What a finger could not reach or hit: anything whose box ends past the
// screen's right edge (a table may scroll in its own box, which must fit),
// and controls smaller than 44 × 44 px.
async function outOfReach(page) {
  return page.evaluate(() => {
    const width = document.documentElement.clientWidth;
    const name = (element) => element.tagName.toLowerCase() + (element.id ? '#' + element.id : '') +
      (element.className && typeof element.className === 'string' ? '.' + element.className.split(' ')[0] : '') +
      (element.textContent ? ` "${element.textContent.trim().slice(0, 20)}"` : '');
    const visible = (element) => {
      const box = element.getBoundingClientRect();
      return box.width > 1 && box.height > 1 && getComputedStyle(element).visibility !== 'hidden';
    };
    const problems = [];
    if (document.documentElement.scrollWidth > width)
      problems.push(`the page scrolls sideways: ${document.documentElement.scrollWidth} px`);
    for (const element of document.querySelectorAll('body *')) {
      if (!visible(element) || element.closest('.print-only'))
        continue;
      const box = element.getBoundingClientRect();
      const scroller = element.parentElement.closest('.table-box');
      if (box.right > width + 0.5 && !scroller)
        problems.push(`${name(element)} ends at ${Math.round(box.right)} px`);
      // A choice inside its caption is touched anywhere on the caption.
      const target = element.matches('input[type=radio], input[type=checkbox]') && element.closest('label')
        ? element.closest('label').getBoundingClientRect() : box;
      if (element.matches('button, input, select, label.button') && (target.width < 44 || target.height < 44))
        problems.push(`${name(element)} is ${Math.round(target.width)} × ${Math.round(target.height)} px`);
    }
    return problems;
  });
}

// A field tapped and typed over, then left by tapping the page's heading,
// as a finger leaves a field.
async function tapType(page, selector, text) {
  await page.tap(selector);
  await page.keyboard.type(text);
  await page.tap('#schedule-heading');
}

const screens = [
  { name: 'phone', width: 360, height: 740 },
  { name: 'tablet', width: 768, height: 1024 },
  { name: 'phone held sideways', width: 740, height: 360 },
];

for (const screen of screens) {
  test(`the whole work by touch on a ${screen.name}, ${screen.width} × ${screen.height}`, async () => {
    const page = await openTouchPage(screen.width, screen.height);
    const reachable = async (step) => assert.deepEqual(await outOfReach(page), [], `${screen.name}: ${step}`);
    await reachable('opened');

    // The day from the building: both ways of the form within reach, the
    // doses' table scrolling in its own box; closed, the design stays.
    await page.selectOption('#preset', 'osoby');
    await page.waitForSelector('#demand:not([hidden])');
    await reachable('the demand form by persons');
    await page.tap('label:has(#demand-way-doses)');
    await page.waitForSelector('#demand-doses-part:not([hidden])');
    await tapType(page, '#demand-dose-sprcha', '80');
    assert.match(await page.textContent('#demand-basis'), /^Celkem 2000 l za den/);
    await reachable('the demand form by doses');
    await page.tap('#demand-close');
    await page.waitForSelector('#demand', { state: 'hidden' });

    // A schedule: a value tapped takes the whole text, typing replaces it;
    // row 4 ending at 22 h gets the rest of the period appended.
    await tapType(page, '#row-3-end', '22');
    await tapType(page, '#row-2-volume', '7500');
    let design = await linkedDesign(page);
    assert.match(design, /\n17;20;7500\n20;22,00;500\n22,00;24,0;0;doplněno\n$/);
    assert.deepEqual(await shown(page), expectedShown(calcAnswer(design)));
    await page.tap('#add-row');
    await reachable('a row added');

    // The variants, the best 8-hour window applied.
    await page.tap('#show-variants');
    await tapType(page, '#length-filter', '8');
    await reachable('the variants shown');
    const best = page.locator('#variants-table tr.best button');
    await best.scrollIntoViewIfNeeded();
    await best.tap();
    const [, start, end] = (await page.textContent('#best-start')).match(/: (\S+)–(\S+) h/);
    assert.deepEqual([await page.inputValue('#heatStart'), await page.inputValue('#heatEnd')], [start, end]);
    assert.deepEqual(await shown(page), expectedShown(calcAnswer(await linkedDesign(page))));

    // Heating in blocks: the window taken up and a second block added.
    await page.tap('#show-blocks');
    await page.tap('#add-block');
    await tapType(page, '#block-0-start', '0');
    await tapType(page, '#block-0-end', '6');
    await tapType(page, '#block-1-start', '13');
    await tapType(page, '#block-1-end', '15');
    assert.equal(await page.textContent('#blocks-summary'), 'Ohřev v blocích: 00,0–06,0; 13,0–15,0');
    design = await linkedDesign(page);
    assert.deepEqual(await shown(page), expectedShown(calcAnswer(design)));
    await reachable('blocks typed');
    if (process.env.TERMIVA_WEB_SHOTS)
      await page.screenshot({ path: path.join(process.env.TERMIVA_WEB_SHOTS, `${screen.width}x${screen.height}.png`), fullPage: true });

    await withTempDir(async (dir) => {
      // A design file opened through the system's picker: over the edits,
      // the question first.
      const opened = randomDesign(31);
      const expected = calcAnswer(opened);
      assert.ok(!expected.problem);
      const file = path.join(dir, 'chata.tuv');
      fs.writeFileSync(file, opened);
      const [chooser] = await Promise.all([page.waitForEvent('filechooser'), page.tap('label.button')]);
      await chooser.setFiles(file);
      await page.waitForSelector('#unsaved[open]');
      await reachable('the question over unsaved edits');
      await page.tap('#unsaved button[value=discard]');
      await page.waitForFunction(() => !document.getElementById('unsaved').open);
      await page.waitForFunction((energy) => document.getElementById('energy').textContent === energy,
        expected.energyText);
      assert.deepEqual(await shown(page), expectedShown(expected));

      // Saved by the download path: the calculator's file, byte for byte.
      const [download] = await Promise.all([page.waitForEvent('download'), page.tap('#save-design')]);
      const saved = path.join(dir, 'ulozeny.tuv');
      await download.saveAs(saved);
      assert.equal(fs.readFileSync(saved, 'utf8'), expected.saved);

      // Shared: the share sheet gets the link and the same file.
      await page.tap('#share');
      await page.waitForFunction(() => window.sharedData.length === 1);
      const [shared] = await page.evaluate(() => window.sharedData);
      assert.deepEqual(shared.files, [{ name: 'navrh.tuv', text: expected.saved }]);
      assert.equal(decodeURIComponent(new URL(shared.url).hash.slice('#navrh='.length)), expected.saved);
    });
    await reachable('a file opened, saved and shared');

    await page.addScriptTag({ path: require.resolve('axe-core/axe.min.js') });
    const result = await page.evaluate(() => window.axe.run(document, { resultTypes: ['violations'] }));
    assert.deepEqual(result.violations.map((v) => `${v.id} (${v.impact}): ` +
      v.nodes.map((n) => n.target.join(' ')).slice(0, 3).join(', ')), []);
    assert.deepEqual(page.errors, []);
    await page.context().close();
  });
}

test('without a share sheet, the link is copied for pasting', async () => {
  const context = await browser().newContext({ viewport: { width: 360, height: 740 }, hasTouch: true });
  await context.grantPermissions(['clipboard-read', 'clipboard-write']);
  const page = await context.newPage();
  await page.goto(pageUrl);
  await page.waitForSelector('body[data-ready=true]');
  await tapType(page, '#losses', '70');
  await page.tap('#share');
  await page.waitForFunction(() => !document.getElementById('file-message').hidden);
  assert.equal(await page.textContent('#file-message'), 'Odkaz na návrh je zkopírován do schránky.');
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), page.url());
  await context.close();
});
