// The page's service worker: after one visit the page opens and computes
// without a network. The build writes this file from web/page/sw.js with
// the site's files and a version taken from their contents, so a new build
// is a new worker with a cache of its own; the browser compares the worker's
// file on every visit, installs the new one and the old cache is dropped.
'use strict';

const version = '@SITE_VERSION@';
const files = [@SITE_FILES@];
const cacheName = 'termiva-' + version;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(cacheName)
    .then((cache) => cache.addAll(files.map((file) => new Request(file, { cache: 'reload' }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith('termiva-') && name !== cacheName)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// With a network the files come from the server, so a visit sees the build
// it hosts; without one they come from the cache. The address's query
// (a benchmark's run, a link's extra) does not make another file.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin)
    return;
  event.respondWith(fetch(request, { cache: 'no-cache' })
    .catch(() => caches.open(cacheName)
      .then((cache) => cache.match(request, { ignoreSearch: true }))
      .then((cached) => cached || Response.error())));
});
