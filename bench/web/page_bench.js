// The browser edition's speed in headless Chromium as a person sees it: every
// clock stops at the frame that shows the change (the task after the next
// animation frame, once the browser has laid out and painted it). The page
// opened to its first figures, one edit to the result and chart redrawn, all
// heating windows of a 24-hour design shown; each on this machine and with
// the processor slowed four times as a phone's (DevTools'
// Emulation.setCPUThrottlingRate); and the size of the built site.
//   node bench/web/page_bench.js [build/web]   (RUNS sets the repetitions)
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const root = path.resolve(__dirname, '..', '..');
const { chromium } = require(path.join(root, 'tests', 'web', 'node_modules', 'playwright-core'));

const site = path.resolve(process.argv[2] || path.join(root, 'build', 'web'));
const runs = Number(process.env.RUNS || 15);
const url = pathToFileURL(path.join(site, 'index.html')).href;

function median(values) {
  return [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
}

function summary(values, goal) {
  const sorted = [...values].sort((a, b) => a - b);
  return `median ${median(values).toFixed(1)} ms, min ${sorted[0].toFixed(1)}, max ${sorted.at(-1).toFixed(1)} ` +
    `(${values.length} runs${goal ? `; goal ${goal} ms` : ''})`;
}

function siteBytes(dir) {
  return fs.readdirSync(dir, { withFileTypes: true }).reduce((sum, entry) => {
    const file = path.join(dir, entry.name);
    return sum + (entry.isDirectory() ? siteBytes(file) : fs.statSync(file).size);
  }, 0);
}

// In the page before its own script: `afterFrame()` resolves once the frame
// that shows the document as it now stands is painted, and the first result
// is timed to its frame.
function framing() {
  window.afterFrame = () => new Promise((resolve) =>
    requestAnimationFrame(() => setTimeout(() => resolve(performance.now()), 0)));
  window.firstResultShown = new Promise((resolve) => {
    const look = () => {
      if (performance.getEntriesByName('termiva-first-result').length > 0)
        setTimeout(() => resolve(performance.now()), 0);
      else
        requestAnimationFrame(look);
    };
    requestAnimationFrame(look);
  });
}

async function measure(browser, slowdown) {
  const context = await browser.newContext({ viewport: { width: 1366, height: 768 } });
  await context.addInitScript(framing);
  const page = await context.newPage();
  if (slowdown > 1) {
    const session = await context.newCDPSession(page);
    await session.send('Emulation.setCPUThrottlingRate', { rate: slowdown });
  }

  const firstResult = [];
  for (let i = 0; i < runs; ++i) {
    await page.goto(url + '?run=' + i);
    await page.waitForSelector('body[data-ready=true]');
    firstResult.push(await page.evaluate(() => window.firstResultShown));
  }

  // One edit: a volume typed, and the frame that shows the result, the
  // table and the chart redrawn. A person's key comes at any moment of the
  // display's frame interval, and one pressed just after a frame waits for
  // the next whatever the page does: the keys come evenly over the
  // interval, timed from a frame of the page at rest. A key into a field
  // that changes nothing (the length filter, the variants hidden) measures
  // that wait alone.
  const typed = (id, texts) => page.evaluate(async ({ id, texts }) => {
    const frame = () => new Promise((resolve) => requestAnimationFrame(resolve));
    const gaps = [];
    for (let i = 0, last = await frame(); i < 20; ++i) {
      const now = await frame();
      gaps.push(now - last);
      last = now;
    }
    const interval = gaps.sort((a, b) => a - b)[10];
    const phases = 16;
    const input = document.getElementById(id);
    input.focus();
    const took = [];
    for (let i = 0; i < texts.length; ++i) {
      const at = await frame() + ((i % phases) + 0.5) / phases * interval;
      await new Promise((resolve) => setTimeout(resolve, 0));
      while (performance.now() < at)
        ;  // held to the moment the key comes
      input.value = texts[i];
      const started = performance.now();
      input.dispatchEvent(new Event('input', { bubbles: true }));
      took.push(await window.afterFrame() - started);
    }
    return took;
  }, { id, texts });
  const count = runs * 4;
  const edits = await typed('row-2-volume', Array.from({ length: count }, (_, i) => String(7000 + (i % 20) * 100)));
  const unchanged = await typed('length-filter', new Array(count).fill(''));
  await page.evaluate(() => document.getElementById('length-filter').blur());

  // Every heating window computed, and the frame that shows the table and
  // the chart; each time for another design, as the page keeps the windows
  // of the design it last showed.
  const variants = [];
  for (let i = 0; i < runs; ++i) {
    variants.push(await page.evaluate(async (volume) => {
      const input = document.getElementById('row-2-volume');
      input.value = String(volume);
      input.dispatchEvent(new Event('input', { bubbles: true }));
      await window.afterFrame();
      const button = document.getElementById('show-variants');
      const started = performance.now();
      button.click();
      const took = await window.afterFrame() - started;
      button.click();  // hidden again
      await window.afterFrame();
      return took;
    }, 6000 + i * 100));
  }
  const windows = await page.evaluate(() => {
    document.getElementById('show-variants').click();
    return Number(document.getElementById('variants-table').getAttribute('aria-rowcount')) - 1;
  });
  await context.close();
  return { firstResult, edits, unchanged, variants, windows };
}

(async () => {
  const browser = await chromium.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    args: ['--no-sandbox'] });
  for (const [slowdown, goals, label] of [[1, [300, 16, 50], 'this machine'],
    [4, [1000, 50, 300], 'processor slowed 4×, as a phone']]) {
    const result = await measure(browser, slowdown);
    console.log(`${label}:`);
    console.log(`  page opened to the first result shown: ${summary(result.firstResult, goals[0])}`);
    console.log(`  one edit to the frame that shows it: ${summary(result.edits, goals[1])}`);
    console.log(`  a key that changes nothing, to its frame: ${summary(result.unchanged)}`);
    console.log(`  all ${result.windows} heating windows of a 24 h design shown: ${summary(result.variants, goals[2])}`);
  }
  await browser.close();
  console.log(`build/web: ${siteBytes(site)} bytes`);
})();
