// The built site as a host serves it: installable (manifest, icons, a
// service worker caching every file), opened and computing once the server
// is gone, a new build taking the old one's place on the next visit; and the
// README's figure for its size as the build measured it.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');
const { root, site, calcAnswer, withTempDir } = require('./reference');
const { shown, linkedDesign, expectedShown, typeInto, browser } = require('./page_driver');

const types = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.png': 'image/png',
  '.svg': 'image/svg+xml', '.webmanifest': 'application/manifest+json' };

// A static host of `dir` on `port` (0 for any), as any web server hosts the site.
function serve(dir, port) {
  const server = http.createServer((request, response) => {
    let file = decodeURIComponent(new URL(request.url, 'http://host').pathname);
    if (file.endsWith('/'))
      file += 'index.html';
    fs.readFile(path.join(dir, file), (error, data) => {
      if (error) {
        response.writeHead(404);
        response.end();
        return;
      }
      response.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
      response.end(data);
    });
  });
  return new Promise((resolve) => server.listen(port, '127.0.0.1', () => resolve(server)));
}

function stop(server) {
  server.closeAllConnections();
  return new Promise((resolve) => server.close(resolve));
}

function siteFiles(dir, under = '') {
  return fs.readdirSync(path.join(dir, under), { withFileTypes: true }).flatMap((entry) =>
    entry.isDirectory() ? siteFiles(dir, path.join(under, entry.name)) : [path.join(under, entry.name)]);
}

// The page once its worker keeps the files and answers for the page.
async function openControlled(page, url) {
  await page.goto(url);
  await page.waitForSelector('body[data-ready=true]');
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
}

test('served once, the page opens and computes with the server gone; a new build replaces the old', { timeout: 120000 }, async () => {
  await withTempDir(async (dir) => {
    fs.cpSync(site, dir, { recursive: true });
    let server = await serve(dir, 0);
    const { port } = server.address();
    const url = `http://127.0.0.1:${port}/`;
    const context = await browser().newContext({ viewport: { width: 360, height: 740 }, hasTouch: true });
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    await openControlled(page, url);

    // The worker keeps every file of the site, the worker itself aside.
    const cached = await page.evaluate(async () => {
      const names = await caches.keys();
      const cache = await caches.open(names[0]);
      return { names, files: (await cache.keys()).map((request) => new URL(request.url).pathname.slice(1)) };
    });
    assert.equal(cached.names.length, 1);
    const files = siteFiles(dir).filter((file) => file !== 'sw.js');
    assert.deepEqual(cached.files.filter((file) => file !== '').sort(), files.sort());

    // No server: reloaded, the page opens from its files kept and computes.
    await stop(server);
    await page.reload();
    await page.waitForSelector('body[data-ready=true]');
    await typeInto(page, '#losses', '70');
    const design = await linkedDesign(page);
    assert.match(design, /\nztráty: 70\n/);
    assert.deepEqual(await shown(page), expectedShown(calcAnswer(design)));
    // Opened from its address alone, as an installed page starts.
    const fresh = await context.newPage();
    await fresh.goto(url);
    await fresh.waitForSelector('body[data-ready=true]');
    assert.equal(await fresh.textContent('#energy'), 'E = 356,5kWh');
    await fresh.close();

    // A new build on the host: the next visit has it, and its worker keeps
    // it in place of the old, without the server again.
    fs.appendFileSync(path.join(dir, 'app.js'), '\ndocument.documentElement.dataset.build = "next";\n');
    const worker = fs.readFileSync(path.join(dir, 'sw.js'), 'utf8');
    const version = worker.match(/const version = '(\w+)'/)[1];
    fs.writeFileSync(path.join(dir, 'sw.js'), worker.replace(version, 'next'));
    server = await serve(dir, port);
    await page.reload();
    await page.waitForSelector('body[data-ready=true]');
    assert.equal(await page.evaluate(() => document.documentElement.dataset.build), 'next');
    await page.evaluate(async () => {
      while ((await caches.keys()).join() !== 'termiva-next')
        await new Promise((resolve) => setTimeout(resolve, 50));
    });
    await stop(server);
    await page.reload();
    await page.waitForSelector('body[data-ready=true]');
    assert.equal(await page.evaluate(() => document.documentElement.dataset.build), 'next');
    assert.deepEqual(errors, []);
    await context.close();
  });
});

test('the manifest names the page in Czech and its icons are the program\'s own', () => {
  const manifest = JSON.parse(fs.readFileSync(path.join(site, 'manifest.webmanifest'), 'utf8'));
  assert.equal(manifest.short_name, 'Termiva');
  assert.equal(manifest.lang, 'cs');
  assert.equal(manifest.display, 'standalone');
  assert.match(manifest.theme_color, /^#[0-9a-f]{6}$/);
  for (const icon of manifest.icons)
    assert.ok(fs.existsSync(path.join(site, icon.src)), icon.src);
  assert.ok(manifest.icons.some((icon) => icon.sizes === '512x512'));
  assert.equal(fs.readFileSync(path.join(site, 'icons', 'termiva.svg'), 'utf8'),
    fs.readFileSync(path.join(root, 'assets', 'icons', 'termiva.svg'), 'utf8'));
});

test('the README gives the size of the site as the build measures it', () => {
  const bytes = siteFiles(site).reduce((sum, file) => sum + fs.statSync(path.join(site, file)).size, 0);
  const readme = fs.readFileSync(path.join(root, 'README.md'), 'utf8');
  const [, stated] = readme.match(/about (\d+) kB of static files/);
  assert.equal(Number(stated), Math.round(bytes / 10000) * 10, 'run tools/web build, which writes the figure');
});
