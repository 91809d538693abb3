// The page's first script: brings in the game's files (index.wasm, index.data, index.js) while the loading picture shows how far it has
// come, tries again by itself when the connection drops (the no-network picture shows meanwhile, and
// a touch on it tries at once), then starts the game's script with the files in hand. A page that
// the service worker (sw.js) serves from the tablet's own copy loads with no network at all; a newer
// build that the worker has stored meanwhile takes over before anything of the old one loads.
(function () {
  'use strict';

  // The game's files and their sizes in bytes, as the build wrote them (tools/web/finish_site.py).
  var gameFiles = {/*GAME_FILES*/};
  // Seconds between tries while the network is away: soon at first, then less often.
  var retrySeconds = [1, 2, 4, 8];

  var root = document.documentElement;
  var Module = window.Module = { canvas: document.getElementById('canvas') };

  var received = {};
  function showProgress() {
    var total = 0, done = 0;
    for (var name in gameFiles) {
      total += gameFiles[name];
      done += Math.min(received[name] || 0, gameFiles[name]);
    }
    var percent = total ? Math.round(100 * done / total) : 0;
    var road = document.getElementById('road');
    if (!road) return;
    road.querySelector('.fill').style.width = percent + '%';
    road.setAttribute('aria-valuenow', String(percent));
  }

  // --- trying again. Each failed download waits for the next try: a moment, a touch on the
  // no-network picture, or the browser saying the network is back, whichever comes first.
  var failures = 0;
  var waiting = [];
  function tryAgainNow() {
    var callbacks = waiting.splice(0);
    for (var i = 0; i < callbacks.length; ++i) callbacks[i]();
  }
  function afterAWhile(callback) {
    root.dataset.loading = 'offline';
    var seconds = retrySeconds[Math.min(failures, retrySeconds.length - 1)];
    failures += 1;
    waiting.push(callback);
    setTimeout(tryAgainNow, seconds * 1000);
  }
  var offline = document.getElementById('offline');
  if (offline) offline.addEventListener('pointerup', tryAgainNow);
  window.addEventListener('online', tryAgainNow);
  function gotBytes() {
    failures = 0;
    if (root.dataset.loading === 'offline') root.dataset.loading = 'downloading';
  }

  // One file, whole, as an ArrayBuffer: the promise keeps trying until it has it.
  function download(name) {
    return new Promise(function (resolve) {
      function attempt() {
        received[name] = 0;
        showProgress();
        fetch(name).then(function (response) {
          if (!response.ok) throw new Error(name + ': ' + response.status);
          var reader = response.body.getReader();
          var chunks = [];
          function next() {
            return reader.read().then(function (part) {
              if (part.done) return chunks;
              chunks.push(part.value);
              received[name] += part.value.length;
              gotBytes();
              showProgress();
              return next();
            });
          }
          return next();
        }).then(function (chunks) {
          var whole = new Uint8Array(received[name]);
          for (var i = 0, at = 0; i < chunks.length; at += chunks[i].length, ++i) whole.set(chunks[i], at);
          resolve(whole.buffer);
        }).catch(function () { afterAWhile(attempt); });
      }
      attempt();
    });
  }

  // The game's script: the build writes its tag into the page, inert; the loader fetches the file
  // with the others and runs it from the text in hand, which needs no second trip over the network.
  function gameScriptName() {
    var template = document.getElementById('game-script');
    var written = template && template.content.querySelector('script');
    return written ? written.getAttribute('src') : 'index.js';
  }
  function startGameScript(bytes) {
    var script = document.createElement('script');
    script.text = new TextDecoder().decode(bytes);
    root.dataset.loading = 'starting';
    document.body.appendChild(script);
  }

  // --- the tablet's copy. A build the worker stored during an earlier visit waits until no page of
  // the old one is open; at the start of a visit nothing of the old build has loaded yet, so the new
  // one takes over now and the page starts again from it.
  // Whatever the browser's workers do, the game never waits on them for more than a few seconds.
  var workerPatienceMs = 4000;
  function takeOverByNewerBuild() {
    var workers = navigator.serviceWorker;
    if (!workers || !workers.controller) return Promise.resolve(false);
    var asked = workers.getRegistration().then(function (registration) {
      if (!registration || !registration.waiting) return false;
      return new Promise(function (resolve) {
        workers.addEventListener('controllerchange', function () {
          window.location.reload();
          resolve(true);
        });
        registration.waiting.postMessage('take-over');
        setTimeout(function () { resolve(false); }, workerPatienceMs);
      });
    });
    var patience = new Promise(function (resolve) { setTimeout(function () { resolve(false); }, workerPatienceMs); });
    return Promise.race([asked, patience]).catch(function () { return false; });
  }
  // Registered once the game's files are in, so that its own copies do not slow the first visit.
  function keepACopy() {
    if (!navigator.serviceWorker) return;
    navigator.serviceWorker.register('sw.js').then(function (registration) {
      root.dataset.copy = 'asked';
      return navigator.serviceWorker.ready;
    }).then(function () { root.dataset.copy = 'kept'; }).catch(function () { root.dataset.copy = 'none'; });
  }

  root.dataset.loading = 'downloading';
  var started = false;
  function start() {
    takeOverByNewerBuild().then(function (restarting) {
      if (restarting || started) return;
      started = true;
      Promise.all([download('index.wasm'), download('index.data'), download(gameScriptName())]).then(function (files) {
        Module.wasmBinary = files[0];
        var data = files[1];
        Module.getPreloadedPackage = function () {
          var given = data;
          data = null;
          return given;
        };
        keepACopy();
        startGameScript(files[2]);
      });
    });
  }
  // A worker is let take over only once the page has loaded (its pictures came from the old one).
  if (document.readyState === 'complete') start();
  else window.addEventListener('load', start);

  // For the page's tests.
  Module.hillhopTryAgainNow = tryAgainNow;
})();
