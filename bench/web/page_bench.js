// The browser edition's speed in headless Chromium, measured with the
// Performance API inside the page: the page opened to its first figures, one
// edit to the result and chart redrawn, all heating windows of a 24-hour
// design shown; and the size of the built site.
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

function summary(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const median = sorted[Math.floor(sorted.length / 2)];
  return `median ${median.toFixed(2)} ms, min ${sorted[0].toFixed(2)}, max ${sorted.at(-1).toFixed(2)} (${values.length} runs)`;
}

function siteBytes(dir) {
  return fs.readdirSync(dir, { withFileTypes: true }).reduce((sum, entry) => {
    const file = path.join(dir, entry.name);
    return sum + (entry.isDirectory() ? siteBytes(file) : fs.statSync(file).size);
  }, 0);
}

(async () => {
  const browser = await chromium.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    args: ['--no-sandbox'] });
  const page = await browser.newPage({ viewport: { width: 1366, height: 768 } });

  const firstResult = [];
  for (let i = 0; i < runs; ++i) {
    await page.goto(url + '?run=' + i);
    await page.waitForSelector('body[data-ready=true]');
    firstResult.push(await page.evaluate(() => performance.getEntriesByName('termiva-first-result')[0].startTime));
  }

  // One edit: a volume typed, handled, and the next frame reached with the
  // result and the chart redrawn.
  const edits = await page.evaluate((count) => new Promise((resolve) => {
    const input = document.getElementById('row-2-volume');
    const handled = [];
    const framed = [];
    let i = 0;
    const step = () => {
      if (i === count)
        return resolve({ handled, framed });
      input.value = String(7000 + (i % 20) * 100);
      const started = performance.now();
      input.dispatchEvent(new Event('input', { bubbles: true }));
      handled.push(performance.now() - started);
      requestAnimationFrame(() => {
        framed.push(performance.now() - started);
        ++i;
        setTimeout(step, 0);
      });
    };
    input.focus();
    step();
  }), runs * 4);

  const variants = [];
  for (let i = 0; i < runs; ++i) {
    variants.push(await page.evaluate(() => {
      const button = document.getElementById('show-variants');
      const started = performance.now();
      button.click();  // shown: every window computed, the table and the chart drawn
      const took = performance.now() - started;
      button.click();  // hidden again
      return took;
    }));
  }
  const windows = await page.evaluate(() => {
    document.getElementById('show-variants').click();
    return document.querySelectorAll('#variants-table tbody tr').length;
  });
  await browser.close();

  console.log(`page opened to the first result: ${summary(firstResult)}`);
  console.log(`one edit handled (result, table and chart redrawn): ${summary(edits.handled)}`);
  console.log(`one edit up to the next frame: ${summary(edits.framed)}`);
  console.log(`all ${windows} heating windows of a 24 h design shown: ${summary(variants)}`);
  console.log(`build/web: ${siteBytes(site)} bytes`);
})();
