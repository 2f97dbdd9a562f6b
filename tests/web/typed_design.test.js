// What a designer types on the page is what is computed, kept and shared:
// blocks keep no window nobody chose, a refused text changes nothing, each
// message stands at the fields it is about, and after random edits the link
// opened afresh and the saved file give the figures and the chart the page
// shows.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { calcAnswer, calcPresetAnswer, withTempDir } = require('./reference');
const { openPage, shown, typeInto, linkedDesign, expectedShown } = require('./page_driver');

async function savedDesign(page) {
  return withTempDir(async (dir) => {
    const [download] = await Promise.all([page.waitForEvent('download'), page.click('#save-design')]);
    const file = path.join(dir, 'navrh.tuv');
    await download.saveAs(file);
    return fs.readFileSync(file, 'utf8');
  });
}

const figures = (page) => page.evaluate(() => ['energy', 'volume', 'power'].map((id) =>
  document.getElementById(id).textContent.replace(/^(Objem|Výkon): /, '')));

test('blocks typed keep the window the design had, as the calculator keeps it, for the author and a colleague', async () => {
  const page = await openPage();
  await page.click('#show-blocks');
  // A mistyped start first, then put right: no window of the way stays.
  await typeInto(page, '#block-0-start', '2');
  await typeInto(page, '#block-0-end', '6');
  await typeInto(page, '#block-0-start', '22');
  assert.deepEqual(await figures(page), ['E = 645,5kWh', '12333,4  l', '93,2 kW']);
  const expected = calcPresetAnswer(1, ['--heating', '22-6']).saved;
  assert.equal(await linkedDesign(page), expected);
  assert.equal(await savedDesign(page), expected);

  // "Jedno okno" gives the same window to the author and to whoever opens the link.
  const colleague = await openPage('#navrh=' + encodeURIComponent(expected));
  for (const p of [page, colleague]) {
    await p.click('#one-window');
    assert.deepEqual(await figures(p), ['E = 356,5kWh', '6812,5  l', '31,1 kW']);
  }
  assert.deepEqual(page.errors.concat(colleague.errors), []);
});

test('a refused text changes nothing: the design stays as it was before the field was typed in', async () => {
  const page = await openPage();
  await typeInto(page, '#row-1-end', '16:27');
  assert.equal(await page.textContent('#row-1-end-error'), 'Čas „16:27“ neleží na kroku: zadejte násobek 0,5 h.');
  assert.equal(await page.getAttribute('#row-1-end', 'aria-invalid'), 'true');
  assert.match(await linkedDesign(page), /\n5;17;1000\n/);
  // Put right, the figures come back for what now stands.
  await typeInto(page, '#row-1-end', '16:30');
  assert.match(await linkedDesign(page), /\n5;16,50;1000\n16,50;17;0\n/);
  assert.deepEqual(await shown(page), expectedShown(calcAnswer(await linkedDesign(page))));
});

test('messages stand at the fields they are about, in the words of the fields', async () => {
  const page = await openPage();
  // Hand rows past a shorter period: the period end and the row both say so.
  await typeInto(page, '#row-3-volume', '400');
  await typeInto(page, '#periodEnd', '12');
  const pastPeriod = '2. řádek rozpisu končí v 17, za koncem periody 12,0 h. Posuňte konec periody, nebo řádky zkraťte.';
  for (const id of ['periodEnd', 'row-1-end']) {
    assert.equal(await page.textContent(`#${id}-error`), pastPeriod, id);
    assert.equal(await page.getAttribute(`#${id}`, 'aria-invalid'), 'true', id);
  }
  assert.match(await linkedDesign(page), /\nkonec periody: 24,0\n/);
  await typeInto(page, '#periodEnd', '24');
  assert.equal(await page.getAttribute('#row-1-end', 'aria-invalid'), null);
  assert.equal(await page.textContent('#row-1-end-error'), '');

  // A block past the period: beside the block, no line of a file.
  await page.click('#show-blocks');
  await typeInto(page, '#block-0-start', '22');
  await typeInto(page, '#block-0-end', '30');
  const outside = 'Blok ohřevu 22,0–30,0 leží mimo periodu odběru 00,00–24,0.';
  assert.equal(await page.textContent('#block-0-end-error'), outside);
  assert.equal(await page.textContent('#schedule-error'), '');
  assert.doesNotMatch(await page.textContent('body'), /řádek \d+:/);

  // A pause that would make a seventeenth row: said at the start typed.
  const rows = Array.from({ length: 16 }, (_, i) => `${i};${i + 1};10`).join('\n');
  const sixteen = (await linkedDesign(page)).replace(/ohřev v blocích: .*\n/, '').replace(/rozpis:\n[^]*$/, `rozpis:\n${rows}\n`);
  const full = await openPage('#navrh=' + encodeURIComponent(sixteen));
  await typeInto(full, '#row-15-start', '15,5');
  assert.equal(await full.textContent('#row-15-start-error'), 'Rozpis má 17 intervalů, nejvýš jich může být 16.');
  assert.doesNotMatch(await full.textContent('body'), /řádek \d+:/);
});

// ---- Random edits by key presses ----

function generator(seed) {
  let state = seed;
  return () => {
    state = (state * 1103515245 + 12345) % 2147483648;
    return state / 2147483648;
  };
}

const parameterValues = {
  cold: ['10', '15', '8', '70'], outlet: ['55', '60', '45', '200'], losses: ['50', '30', '120', '55'],
  periodEnd: ['24', '12', '36', '8,5', '24:10'], step: ['30', '15', '20', '0'],
  heatStart: ['0', '6', '22', '7:27'], heatEnd: ['24', '22', '12', '18,5'],
};

async function randomEdit(page, next) {
  const pick = (list) => list[Math.floor(next() * list.length)];
  const kind = pick(['parameter', 'cell', 'cell', 'cell', 'add', 'remove', 'blocks', 'window']);
  if (kind === 'parameter') {
    const key = pick(Object.keys(parameterValues));
    if (await page.isVisible(`#${key}`))
      await typeInto(page, `#${key}`, pick(parameterValues[key]));
  } else if (kind === 'cell') {
    const cells = await page.$$eval('#schedule tbody input', (inputs) => inputs.map((i) => i.id));
    const id = pick(cells);
    const typed = id.endsWith('volume') ? pick(['0', '250', '1200', '4000', '12,5'])
      : pick(['1', '3', '5,5', '7', '9:30', '12', '16', '18,5', '20', '23', '24', '7:27']);
    await typeInto(page, `#${id}`, typed);
  } else if (kind === 'add') {
    if (await page.isEnabled('#add-row'))
      await page.click('#add-row');
  } else if (kind === 'remove') {
    const buttons = await page.$$('#schedule tbody button');
    if (buttons.length > 1)
      await pick(buttons).click();
  } else if (kind === 'blocks') {
    if (!(await page.isVisible('#blocks-editor')))
      await page.click('#show-blocks');
    const start = pick(['0', '6', '13', '22', '20']);
    const end = pick(['6', '8', '15', '2', '24']);
    await typeInto(page, '#block-0-start', start);
    await typeInto(page, '#block-0-end', end);
  } else if (await page.isVisible('#one-window')) {
    await page.click('#one-window');
  }
}

test('after random edits the link opened afresh and the saved file give the figures and chart the page shows', async () => {
  let compared = 0;
  for (let sequence = 1; sequence <= 50; ++sequence) {
    const next = generator(sequence * 7919);
    const page = await openPage();
    for (let step = 0; step < 8; ++step)
      await randomEdit(page, next);
    // A text still refused is put back, as Ctrl+Z puts it.
    if (await page.$('input[aria-invalid=true]'))
      await page.keyboard.press('Control+Z');
    const where = `sequence ${sequence}`;
    const onPage = await shown(page);
    if (onPage.problem === 'Opravte zvýrazněné údaje.') {
      await page.context().close();
      continue;
    }
    const link = await linkedDesign(page);
    const file = await savedDesign(page);
    assert.equal(file, link, where);
    assert.deepEqual(onPage, expectedShown(calcAnswer(file)), `${where}\n${file}`);
    const fresh = await openPage('#navrh=' + encodeURIComponent(link));
    assert.deepEqual(await shown(fresh), onPage, where);
    // The chart redrawn over the one before at each edit is the chart drawn afresh.
    const chart = (p) => p.$eval('#chart', (place) => place.innerHTML);
    assert.equal(await chart(page), await chart(fresh), where);
    assert.deepEqual(page.errors.concat(fresh.errors), [], where);
    await fresh.context().close();
    await page.context().close();
    ++compared;
  }
  assert.ok(compared >= 40, `only ${compared} sequences ended on a design`);
});
