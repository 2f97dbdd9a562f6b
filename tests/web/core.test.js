// The WebAssembly core under Node: the same figures, files and messages as
// termiva-calc, and the page's edits read as the windows read them.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const path = require('node:path');
const { site, randomDesign, calcAnswer, calcPresetAnswer, forRandomDesigns } = require('./reference');

const designCount = Number(process.env.TERMIVA_WEB_DESIGNS || 300);
let corePromise = null;
function loadCore() {
  corePromise ??= require(path.join(site, 'termiva-core.js'))();
  return corePromise;
}

const blank = { periodEnd: '24,0', krok: '0,500', cold: '10', outlet: '55', losses: '50',
  heatStart: '00,00', heatEnd: '24,0', pridanKonec: false, rows: [] };

// The blocks' fields typed as [start, end] pairs.
// Blocks typed over a design, which keeps its window beside them.
function typedBlocks(core, state, rows) {
  return core.setHeatingBlocks(state, rows.map(([start, end]) => ({ start, end })), state);
}

function coreAnswer(core, designText) {
  const opened = core.openDesign(new TextEncoder().encode(designText));
  if (opened.problem)
    return { problem: opened.problem };
  const result = core.calculate(opened.state);
  const saved = core.saveDesign(opened.state);
  if (result.problem)
    return { problem: result.problem };
  return {
    energyText: result.energyText, volumeText: result.volumeText, powerText: result.powerText,
    totalVolume: result.totalVolume, rows: result.rows.map((row) => [row.start, row.end, row.volume]),
    saved: saved.text,
  };
}

test('random designs give the calculator\'s texts, saved file and refusals', async () => {
  const core = await loadCore();
  await forRandomDesigns(designCount, (seed, design, expected) => {
    assert.deepEqual(coreAnswer(core, design), expected, `design ${seed}:\n${design}`);
  });
});

test('every preset gives the calculator\'s figures and design file', async () => {
  const core = await loadCore();
  for (let number = 1; number <= 8; ++number) {
    const loaded = core.loadPreset(blank, number);
    const result = core.calculate(loaded.state);
    const expected = calcPresetAnswer(number);
    assert.deepEqual([result.energyText, result.volumeText, result.powerText],
      [expected.energyText, expected.volumeText, expected.powerText], `preset ${number}`);
    assert.equal(result.designText, expected.saved, `preset ${number}`);
    assert.equal(core.presetNumber(loaded.state), number === 5 ? 2 : number);
  }
});

test('a preset over a longer period gets the day\'s end appended and the warning', async () => {
  const core = await loadCore();
  const longer = core.setParameter(core.loadPreset(blank, 1).state, 'periodEnd', '48').state;
  const loaded = core.loadPreset(longer, 3);
  assert.match(loaded.warning, /^řádky předvolby 3 běží do 24 h/);
  assert.equal(loaded.state.pridanKonec, true);
  assert.deepEqual(loaded.state.rows.at(-1), { start: '24', end: '48,0', volume: '0' });
  const expected = calcPresetAnswer(3, ['--period-end', '48']);
  const result = core.calculate(loaded.state);
  assert.deepEqual([result.energyText, result.volumeText, result.powerText, result.designText],
    [expected.energyText, expected.volumeText, expected.powerText, expected.saved]);
});

test('typed values are refused in the windows\' words', async () => {
  const core = await loadCore();
  const state = core.loadPreset(blank, 1).state;
  const refusals = [
    ['cold', '70', 'Teplota studené vody „70“ leží mimo rozsah: zadejte 5 až 60 °C.'],
    ['losses', '55', 'Ztráty „55“ neleží na kroku: zadejte násobek 10 %.'],
    ['losses', '60', null],
    ['losses', 'abc', '„abc“ není celé číslo: zadejte číslicemi 0 až 2500 %.'],
    ['periodEnd', '24,3', /^Konec periody/],
    ['heatStart', '30', /^Začátek ohřevu/],
    ['step', '61', /^Krok/],
  ];
  for (const [key, typed, message] of refusals) {
    const answer = core.setParameter(state, key, typed);
    if (message === null)
      assert.equal(answer.problem, undefined, `${key} ${typed}`);
    else if (typeof message === 'string')
      assert.equal(answer.problem, message);
    else
      assert.match(answer.problem, message, `${key} ${typed}`);
  }
  assert.equal(core.setCell(state, 1, 'end', '7,3').problem, 'Čas „7,3“ neleží na kroku: zadejte násobek 0,5 h.');
  assert.match(core.setCell(state, 2, 'volume', '1000000').problem, /^Objem/);
  // A failing check gives no figures and is marked as a check.
  const backwards = core.setParameter(core.setParameter(state, 'heatStart', '10').state, 'heatEnd', '5').state;
  assert.deepEqual(core.calculate(backwards),
    { problem: 'Začátek ohřevu by měl být dřív, než konec ohřevu', failedCheck: true, fields: [] });
  // A refusal names its field as the page knows it.
  assert.deepEqual(core.setCell(state, 1, 'end', '16:27').fields, [{ kind: 'rowEnd', index: 1 }]);
  assert.deepEqual(core.setParameter(state, 'cold', '70').fields, [{ kind: 'cold', index: 0 }]);
});

test('typing a schedule: a gap becomes a row of no draw, a short end gets the appended row', async () => {
  const core = await loadCore();
  let state = core.loadPreset(blank, 1).state;
  // The last row ends earlier: the interval up to the period end is appended.
  state = core.setCell(state, 3, 'end', '22').state;
  assert.equal(state.pridanKonec, true);
  assert.deepEqual(state.rows.slice(3), [{ start: '20', end: '22,00', volume: '500' },
    { start: '22,00', end: '24,0', volume: '0' }]);
  // Adding a row makes the appended interval a row to type over.
  state = core.addRow(state).state;
  assert.equal(state.pridanKonec, false);
  state = core.setCell(state, 4, 'start', '23').state;
  state = core.setCell(state, 5, 'end', '23,5').state;
  state = core.setCell(state, 5, 'volume', '300').state;
  assert.deepEqual(state.rows.slice(4), [{ start: '22,00', end: '23,00', volume: '0' },
    { start: '23,00', end: '23,50', volume: '300' }, { start: '23,50', end: '24,0', volume: '0' }]);
  assert.equal(state.pridanKonec, true);
  const result = core.calculate(state);
  assert.deepEqual(calcAnswer(result.designText).energyText, result.energyText);
  // Removing the last typed row leaves the appended row after the row before.
  state = core.removeRow(state, 5).state;
  assert.deepEqual(state.rows.slice(4), [{ start: '22,00', end: '23,00', volume: '0' },
    { start: '23,00', end: '24,0', volume: '0' }]);
  assert.equal(core.addRow(core.loadPreset(blank, 1).state).problem, 'Rozpis už sahá do konce periody 24,0 h.');
  // Sixteen rows are the most, the appended one besides.
  const rows = Array.from({ length: 16 }, (_, i) => `${i};${i + 1};10`).join('\n');
  const full = core.openDesign(new TextEncoder().encode(randomDesign(3).replace(/rozpis:\n[^]*$/, `rozpis:\n${rows}\n`)
    .replace(/konec periody: .*\n/, 'konec periody: 24\n').replace(/(začátek|konec) ohřevu: .*\n/g, '$1 ohřevu: 0\n')));
  assert.equal(full.problem, undefined);
  assert.equal(full.state.pridanKonec, true);
  assert.equal(full.state.rows.length, 17);
  assert.equal(core.addRow(full.state).problem, 'Rozpis má nejvýš 16 intervalů.');
});

test('a design file that cannot be opened is refused with the calculator\'s message', async () => {
  const core = await loadCore();
  for (const text of ['', 'termiva-navrh 1\nkonec periody: 24\n', 'nesmysl\n',
    randomDesign(7).replace('rozpis:\n', 'rozpis:\n5;3;100\n'), '\xEF\xBB\xBFtermiva-navrh 3\n']) {
    const expected = calcAnswer(text);
    assert.ok(expected.problem, text);
    assert.deepEqual(coreAnswer(core, text), expected, text);
  }
});

test('variants: every window, the front and the best start of a length', async () => {
  const core = await loadCore();
  const state = core.loadPreset(blank, 1).state;
  const answer = core.variants(state);
  answer.variants = JSON.parse(answer.variantsJson);
  // Within the day, and across its midnight.
  assert.equal(answer.variants.length, 48 * 49 / 2 + 47 * 46 / 2);
  assert.equal(answer.variants.filter((v) => v.front).length > 0, true);
  assert.equal(answer.periodLengthText, '24,0');
  const eight = core.lengthPositions('8');
  assert.equal(eight, 16);
  assert.equal(core.lengthPositions('8,3'), -1);
  const bestIndex = core.bestStart(answer.variants, eight, false);
  // The texts of the windows last computed, asked for by index.
  const [best, none] = core.variantTexts([bestIndex, answer.variants.length]);
  assert.equal(none, null);
  assert.equal(best.window, `${best.start}–${best.end}`);
  assert.equal(best.length, '8,0');
  // Applied, the window gives the result window's figures for it.
  let applied = core.setParameter(state, 'heatStart', best.start).state;
  applied = core.setParameter(applied, 'heatEnd', best.end).state;
  const result = core.calculate(applied);
  assert.deepEqual([result.energyText, result.volumeText, result.powerText],
    [best.energyText, best.volumeText, best.powerText]);
  const expected = calcAnswer(result.designText);
  assert.equal(expected.volumeText, best.volumeText);
});

test('the figures with the chart are the figures alone; a refused design gives the same message', async () => {
  const core = await loadCore();
  const width = (text, size) => text.length * size * 0.5;
  const opened = (seed) => core.openDesign(new TextEncoder().encode(randomDesign(seed))).state;
  for (const state of [core.loadPreset(blank, 3).state, opened(5), opened(17),
    core.setParameter(core.loadPreset(blank, 1).state, 'heatStart', '24').state]) {
    const { chart, ...figures } = core.calculateWithChart(state, 520, 300, width);
    assert.deepEqual(figures, core.calculate(state));
    if (figures.problem) {
      assert.equal(chart, undefined);
      continue;
    }
    assert.ok(chart.texts.some((t) => t.text.replace(/ /g, '') === figures.energyText.replace(/ /g, '')),
      figures.energyText);
    assert.ok(chart.polylines.length >= 2);
  }
});

test('a shorter period takes the heating times within it', async () => {
  const core = await loadCore();
  let state = core.loadPreset(blank, 1).state;
  state = core.setParameter(state, 'heatStart', '20').state;
  state = core.setParameter(state, 'periodEnd', '12').state;
  assert.deepEqual([state.periodEnd, state.heatStart, state.heatEnd], ['12,0', '12,0', '12,0']);
  assert.equal(core.calculate(state).problem, 'Začátek ohřevu by měl být dřív, než konec ohřevu');
  state = core.setParameter(core.loadPreset(blank, 1).state, 'periodEnd', '30').state;
  assert.deepEqual([state.heatStart, state.heatEnd, state.pridanKonec], ['00,00', '30,0', true]);
  assert.deepEqual(state.rows.at(-1), { start: '24', end: '30,0', volume: '0' });
});

test('heating in blocks: figures, the day from a block across midnight, the supply flat between blocks', async () => {
  const core = await loadCore();
  const state = core.loadPreset(blank, 1).state;
  const inBlocks = (rows, base = state) => typedBlocks(core, base, rows);
  const cases = [
    // typed, as read, figures, day start (half hours), supply hours, last input
    [[['22', '6']], '22,0–06,0', ['E = 645,5kWh', '12333,4  l', '93,2 kW'], 44, [0, 8, 24], '22,0–06,0 (8,0 h)'],
    [[['13', '15'], ['0', '6']], '13,0–15,0; 00,0–06,0', ['E = 546,8kWh', '10447,9  l', '93,2 kW'], 0,
      [0, 6, 13, 15, 24], '00,0–06,0; 13,0–15,0 (8,0 h)'],
  ];
  for (const [typed, text, figures, dayStart, supplyHours, input] of cases) {
    const answer = inBlocks(typed);
    assert.deepEqual([answer.text, answer.hoursText, answer.state.heatingBlocks], [text, '8,0', text]);
    const result = core.calculate(answer.state);
    assert.deepEqual([result.energyText, result.volumeText, result.powerText], figures, text);
    assert.equal(result.dayStart, dayStart);
    assert.deepEqual(result.supply.map((p) => p.hours), supplyHours);
    assert.deepEqual(result.inputs.at(-1), { label: 'Ohřev v blocích', value: input });
    assert.deepEqual(core.heatingBlockRows(answer.state), answer.rows);
  }
  // Rising in each block, flat between.
  const [, end, resume, last] = core.calculate(inBlocks([['0', '6'], ['13', '15']]).state).supply;
  assert.equal(end.heat, resume.heat);
  assert.ok(last.heat > resume.heat);
  // The day from 22 h: the table's rows in that order with their clock times.
  const night = inBlocks([['22', '6']]).state;
  assert.deepEqual(core.calculate(night).rows.slice(0, 2).map((r) => [r.start, r.end]), [['22', '24'], ['0', '5']]);
  // Other edits keep the blocks; "Jedno okno" gives the window back as it was.
  assert.equal(core.loadPreset(night, 2).state.heatingBlocks, '22,0–06,0');
  assert.deepEqual(core.oneWindow(night, state).state, state);
  assert.deepEqual(core.heatingBlockRows(state), [{ start: '00,0', end: '24,0' }]);

  // One block within the day is the one window, file and figures alike.
  const window = core.setParameter(core.setParameter(state, 'heatStart', '6').state, 'heatEnd', '22').state;
  const oneBlock = inBlocks([['6', '22'], ['', '']]);
  assert.equal(oneBlock.state.heatingBlocks, '');
  assert.deepEqual(oneBlock.rows, [{ start: '06,0', end: '22,0' }, { start: '', end: '' }]);
  assert.deepEqual(core.calculate(oneBlock.state), core.calculate(window));
  assert.equal(core.calculate(window).energyText, 'E = 350,8kWh');
  assert.deepEqual(core.oneWindow(oneBlock.state, state).state, state);
  // ... as a period end moved since has moved it.
  const longer = core.setParameter(oneBlock.state, 'periodEnd', '30').state;
  assert.deepEqual(core.oneWindow(longer, state).state, core.setParameter(state, 'periodEnd', '30').state);
  // A variant's window: across midnight a block, otherwise the window.
  assert.equal(core.setHeatingWindow(state, 44, 12).state.heatingBlocks, '22,0–06,0');
  assert.deepEqual(core.setHeatingWindow(night, 12, 44).state, window);
});

test('heating in blocks: typed times refused beside their field, the blocks\' faults from the check', async () => {
  const core = await loadCore();
  const state = core.loadPreset(blank, 1).state;
  const inBlocks = (rows, base = state) => typedBlocks(core, base, rows);
  const refused = [
    [[['22', '6,3']], 0, 'end', 'Konec bloku 1 „6,3“ neleží na kroku: zadejte násobek 0,5 h.'],
    [[['0', '6'], ['50', '2']], 1, 'start', 'Začátek bloku 2 „50“ leží mimo rozsah: zadejte čas od 00,0 do 48,0 h.'],
    [[['0', '6'], ['13', ' ']], 1, 'end', 'Zadejte konec bloku 2.'],
    [[['', '']], -1, '', 'Zadejte aspoň jeden blok ohřevu.'],
  ];
  for (const [typed, index, field, problem] of refused) {
    const fields = index < 0 ? [] : [{ kind: field === 'start' ? 'blockStart' : 'blockEnd', index }];
    assert.deepEqual(inBlocks(typed), { problem, failedCheck: false, fields, index, field });
  }
  const longer = core.setParameter(state, 'periodEnd', '30').state;
  const faults = [
    [[['0', '6'], ['5', '15']], state, 'Bloky ohřevu 00,0–06,0 a 05,0–15,0 se překrývají.'],
    [[['22', '6'], ['13', '13']], state, 'Blok ohřevu 13,0–13,0 nemá žádnou délku: začátek a konec jsou stejné.'],
    [[['0', '6'], ['20', '30']], state, 'Blok ohřevu 20,0–30,0 leží mimo periodu odběru 00,00–24,0.'],
    [[['22', '6']], longer, /^Blok ohřevu 22,0–06,0: .* Přes půlnoc lze ohřívat jen při periodě 24 hodin\.$/],
  ];
  // Refused as they are typed, beside the blocks they name.
  for (const [typed, base, problem] of faults) {
    const answer = inBlocks(typed, base);
    assert.equal(answer.state, undefined);
    assert.ok(answer.fields.length >= 2 && answer.fields.every((f) => f.kind.startsWith('block')), problem);
    if (typeof problem === 'string')
      assert.equal(answer.problem, problem);
    else
      assert.match(answer.problem, problem);
  }
});
