// The page's service worker (sw.js beside the page): keeps every file of one build on the tablet, so
// that later visits start from there and the game plays with no network at all.
//
// Each build's files live in a cache of their own, named after the build. A new build's worker
// fetches all of its files, checks each against the digest its build wrote here, and only then is
// ready; it waits until no page of the old build is open (or the page, at its start, lets it take
// over: loader.js), and then deletes the old build's cache. A page is served by one worker from
// start to end, so it never gets one build's files mixed with another's.
'use strict';

// Written by the build (tools/web/finish_site.py): the build's name and each file with its SHA-256.
var build = '/*BUILD*/';
var files = {/*FILES*/};
var cacheName = 'hillhop-' + build;

function hex(buffer) {
  return Array.prototype.map.call(new Uint8Array(buffer), function (byte) {
    return ('0' + byte.toString(16)).slice(-2);
  }).join('');
}

function contentType(name) {
  var types = {
    html: 'text/html', js: 'text/javascript', wasm: 'application/wasm', json: 'application/json',
    webmanifest: 'application/manifest+json', svg: 'image/svg+xml', png: 'image/png', txt: 'text/plain',
  };
  return types[name.slice(name.lastIndexOf('.') + 1)] || 'application/octet-stream';
}

// One file checked and stored; a file that is not this build's (a server half-way through an
// update) fails the whole install, which the browser tries again at a later visit.
function store(cache, name) {
  return fetch(new Request(name, { cache: 'no-cache' })).then(function (response) {
    if (!response.ok) throw new Error(name + ': ' + response.status);
    return response.arrayBuffer();
  }).then(function (bytes) {
    return crypto.subtle.digest('SHA-256', bytes).then(function (digest) {
      if (hex(digest) !== files[name]) throw new Error(name + ' is not of build ' + build);
      return cache.put(name, new Response(bytes, { headers: { 'Content-Type': contentType(name) } }));
    });
  });
}

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(cacheName).then(function (cache) {
    return Promise.all(Object.keys(files).map(function (name) { return store(cache, name); }));
  }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (name) {
      return name.indexOf('hillhop-') === 0 && name !== cacheName;
    }).map(function (name) { return caches.delete(name); }));
  }).then(function () { return self.clients.claim(); }));
});

self.addEventListener('message', function (event) {
  if (event.data === 'take-over') self.skipWaiting();
});

// The site's own files come from the cache (the page itself for any address of its folder, whatever
// its options); anything else goes to the network as usual.
self.addEventListener('fetch', function (event) {
  var request = event.request;
  if (request.method !== 'GET') return;
  var scope = new URL(self.registration.scope);
  var url = new URL(request.url);
  if (url.origin !== scope.origin || url.pathname.indexOf(scope.pathname) !== 0) return;
  var name = url.pathname.slice(scope.pathname.length) || 'index.html';
  if (!(name in files)) return;
  event.respondWith(caches.open(cacheName).then(function (cache) {
    return cache.match(name);
  }).then(function (stored) {
    return stored || fetch(request);
  }));
});
