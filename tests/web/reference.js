// What both web suites hold the browser edition against: random design files
// and termiva-calc's own answer for each of them.
'use strict';

const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

const root = path.resolve(__dirname, '..', '..');
const site = process.env.TERMIVA_WEB_DIR || path.join(root, 'build', 'web');
const calc = process.env.TERMIVA_CALC || path.join(root, 'build', 'ci', 'cli', 'termiva-calc');

// A small seeded generator, so that a failing design can be made again.
function random(seed) {
  let s = seed >>> 0;
  return () => {
    s = (s + 0x6d2b79f5) >>> 0;
    let t = s;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

function pick(next, list) {
  return list[Math.floor(next() * list.length)];
}

function between(next, low, high) {
  return low + Math.floor(next() * (high - low + 1));
}

// Hundredths of an hour as people and the windows write them.
function timeText(next, hundredths) {
  const hours = Math.floor(hundredths / 100);
  const rest = hundredths % 100;
  if (rest === 0)
    return pick(next, [String(hours), `${hours},0`, `${String(hours).padStart(2, '0')},00`]);
  const fraction = String(rest).padStart(2, '0');
  return pick(next, [`${hours},${fraction}`, `${String(hours).padStart(2, '0')},${fraction}`]);
}

function halfHourText(next, halves) {
  const hours = Math.floor(halves / 2);
  const half = halves % 2 ? '5' : '0';
  if (half === '0' && next() < 0.3)
    return String(hours);
  return pick(next, [`${hours},${half}`, `${String(hours).padStart(2, '0')},${half}`]);
}

// A design file of the program's format: mostly designs that calculate,
// some whose check fails (heating backwards, cold not colder), rows that
// stop short of the period end or leave a gap.
function randomDesign(seed) {
  const next = random(seed);
  const periodHalves = between(next, 1, 96);
  const periodHundredths = periodHalves * 50;
  const lines = ['termiva-navrh 1', `konec periody: ${halfHourText(next, periodHalves)}`,
    `krok: ${pick(next, ['0,500', '0,250', '1,000', '0,167', '0,083', '0,017'])}`];
  const outlet = between(next, 40, 160);
  const cold = next() < 0.05 ? between(next, Math.min(outlet, 60), 60) : between(next, 5, Math.min(60, outlet - 1));
  lines.push(`studená voda: ${cold}`, `výstupní voda: ${outlet}`,
    `ztráty: ${next() < 0.2 ? between(next, 0, 250) * 10 : between(next, 0, 2500)}`);
  let heatStart = between(next, 0, periodHalves);
  let heatEnd = between(next, 0, periodHalves);
  if (next() < 0.9 && heatStart >= heatEnd) {
    if (heatStart === heatEnd)
      heatEnd = Math.min(periodHalves, heatStart + 1), heatStart = Math.max(0, heatEnd - 1);
    else
      [heatStart, heatEnd] = [heatEnd, heatStart];
  }
  lines.push(`začátek ohřevu: ${heatStart === 0 && next() < 0.5 ? '00,00' : halfHourText(next, heatStart)}`,
    `konec ohřevu: ${halfHourText(next, heatEnd)}`, 'rozpis:');

  const count = between(next, 1, Math.min(12, periodHundredths));
  const cuts = new Set();
  while (cuts.size < count - 1)
    cuts.add(between(next, 1, periodHundredths - 1));
  const ends = [...cuts].sort((a, b) => a - b);
  const short = count > 1 && next() < 0.2;
  if (!short)
    ends.push(periodHundredths);
  let start = 0;
  ends.forEach((end, index) => {
    const gap = index > 0 && next() < 0.08;
    if (!gap)
      lines.push(`${timeText(next, start)};${timeText(next, end)};${next() < 0.25 ? 0 : between(next, 1, 2500)}`);
    start = end;
  });
  if (lines[lines.length - 1] === 'rozpis:')
    lines.push(`0;${timeText(next, periodHundredths)};${between(next, 0, 2500)}`);
  return lines.join('\n') + '\n';
}

// A fresh folder for the files of one check, removed afterwards.
async function withTempDir(check) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'termiva-web-'));
  try {
    return await check(dir);
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

function withTempDirSync(check) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'termiva-web-'));
  try {
    return check(dir);
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

// Each random design with the calculator's answer; the comparison is worth
// little unless most of them get figures.
async function forRandomDesigns(count, check) {
  let calculated = 0;
  for (let seed = 1; seed <= count; ++seed) {
    const design = randomDesign(seed);
    const expected = calcAnswer(design);
    await check(seed, design, expected);
    if (!expected.problem)
      ++calculated;
  }
  if (calculated <= count * 0.7)
    throw new Error(`only ${calculated} of ${count} random designs calculated`);
}

// termiva-calc's answer for a design file: the texts the windows show, the
// file --save-design writes, or the message it refuses with.
function calcAnswer(designText, extraArgs = []) {
  return withTempDirSync((dir) => {
    const file = path.join(dir, 'navrh.tuv');
    const saved = path.join(dir, 'ulozeny.tuv');
    fs.writeFileSync(file, designText);
    let output;
    try {
      output = execFileSync(calc, ['--design', file, '--json', '--save-design', saved, ...extraArgs],
        { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] });
    } catch (error) {
      output = error.stdout;
    }
    return answerOf(JSON.parse(output), file, fs.existsSync(saved) ? fs.readFileSync(saved, 'utf8') : null);
  });
}

// The calculator's answer for a preset over the default design.
function calcPresetAnswer(number, extraArgs = []) {
  return withTempDirSync((dir) => {
    const saved = path.join(dir, 'ulozeny.tuv');
    const output = execFileSync(calc, ['--preset', String(number), '--json', '--save-design', saved, ...extraArgs],
      { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] });
    return answerOf(JSON.parse(output), null, fs.readFileSync(saved, 'utf8'));
  });
}

function answerOf(json, file, saved) {
  if (json.error) {
    let message = json.error.message;
    for (const prefix of ['termiva-calc: ', file + ': '])
      if (file !== null && message.startsWith(prefix) || prefix === 'termiva-calc: ' && message.startsWith(prefix))
        message = message.slice(prefix.length);
    return { problem: message };
  }
  return {
    energyText: json.sizing.energyText,
    volumeText: json.sizing.volumeText,
    powerText: json.sizing.powerText,
    totalVolume: json.heaterTexts.totalVolume,
    rows: json.table.rows.map((row) => [row.start, row.end, row.volume]),
    saved,
  };
}

module.exports = { root, site, calc, randomDesign, calcAnswer, calcPresetAnswer, withTempDir, forRandomDesigns };
