// Driving the page in headless Chromium as a person does, shared by the
// page's test files: a browser, a fresh page, typing over a field and what
// the page shows.
'use strict';

const test = require('node:test');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const { chromium } = require('playwright-core');
const { site } = require('./reference');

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

// A field typed over key by key, then left with Tab.
async function typeInto(page, selector, text) {
  await page.focus(selector);
  await page.keyboard.press('Control+A');
  await page.keyboard.type(text);
  await page.keyboard.press('Tab');
}

async function linkedDesign(page) {
  // The address follows a keystroke after the frame that shows its figures.
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0))));
  return page.evaluate(() => decodeURIComponent(location.hash.slice('#navrh='.length)));
}

// The page writes every time as 05,50 and a row's litres with one decimal,
// whatever form the calculator's table has them in.
const number = (text) => Number(text.replace(',', '.'));
const timeShown = (text) => {
  const [hours, decimals] = number(text).toFixed(2).split('.');
  return hours.padStart(2, '0') + ',' + decimals;
};
const litresShown = (text) => number(text).toFixed(1).replace('.', ',');

function expectedShown(answer) {
  const { saved, ...texts } = answer;
  if (texts.rows)
    texts.rows = texts.rows.map(([start, end, volume]) => [timeShown(start), timeShown(end), litresShown(volume)]);
  return texts;
}

module.exports = { designCount, pageUrl, openPage, shown, typeInto, linkedDesign, expectedShown,
  browser: () => browser };
