// The page's side of Hillhop in a browser, run before the game starts: the data folder kept in
// IndexedDB (and whether it outlasts the tab), one playing tab at a time, a hidden tab or a tablet
// held upright, the few options a page address may give, the reader's languages, the browser's back
// gesture, outside links, starting the sound, full screen, the game's log lines, and the status that
// the page's tests and benchmark wait on.
(function () {
  'use strict';

  // The game's log lines (its standard error, as on the desktop) are ordinary messages, not warnings.
  Module.print = Module.printErr = function (line) { console.log(line); };

  // Settings, progress and the log live in the game's usual data folder, $XDG_DATA_HOME/hillhop
  // (platform/base/paths.h), here in memory and copied to IndexedDB after every change.
  var dataHome = '/data';
  var dataFolder = dataHome + '/hillhop';

  // --- the data folder. Nothing is copied before the stored folder has been read back: a copy of
  // the still empty folder would wipe the stored one (a tab hidden while the page loads, say).
  var readBack = false;
  // Whether what the game stores outlasts the tab: not where the browser keeps no site data (blocked,
  // or a private window that cannot store), which the parents' page tells the grown-ups.
  var storageLasts = true;
  var copying = false;
  var copyAgain = false;
  var steppedAside = false;  // another tab of the game plays now (below)
  function copyToIndexedDb() {
    copying = true;
    copyAgain = false;
    FS.syncfs(false, function (error) {
      copying = false;
      if (error) {
        storageLasts = false;
        console.error('Hillhop: the data folder could not be stored in IndexedDB: ' + error);
      }
      if (copyAgain && !steppedAside) copyToIndexedDb();
    });
  }
  // The game calls this after every settings write and progress save (platform/files/data_sync.h).
  Module.hillhopSyncData = function () {
    if (!readBack || steppedAside) return;
    if (copying) copyAgain = true;
    else copyToIndexedDb();
  };
  Module.hillhopDataCopying = function () { return copying; };
  Module.hillhopStorageLasts = function () { return storageLasts; };

  // Stored data may still be cleared when the tablet runs short of room, unless the browser grants
  // this page persistent storage (it may answer no, or ask the grown-up); the game plays either way.
  function askToKeepData() {
    if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(function () {});
  }

  // --- one tab plays. Two tabs of the game would each hold their own copy of the progress and
  // overwrite each other's saves. The page opened last plays: before it reads the stored folder it
  // tells the others, which stop storing, hold their game as if hidden and show a picture over it.
  // A touch on the picture reloads that page, which then plays on with everything stored meanwhile
  // (and the other tab steps aside in turn).
  var tabs = typeof BroadcastChannel === 'function' ? new BroadcastChannel('hillhop') : null;
  function holdGameForGood() {
    if (!gameRunning) return;
    if (Module._hillhop_page_visibility) Module._hillhop_page_visibility(1);
    // A frame more for the game to pause and hold its sounds; then the page draws no more.
    requestAnimationFrame(function () {
      requestAnimationFrame(function () { Module.pauseMainLoop(); });
    });
  }
  function stepAside() {
    if (steppedAside) return;
    steppedAside = true;
    document.documentElement.dataset.steppedAside = 'true';
    var picture = document.getElementById('elsewhere');
    if (picture) {
      picture.style.display = 'flex';
      picture.addEventListener('pointerup', function () { window.location.reload(); });
    }
    holdGameForGood();
  }
  if (tabs) {
    tabs.onmessage = function (message) {
      if (message.data === 'opened') stepAside();
    };
  }

  Module.preRun = [].concat(Module.preRun || []);
  Module.preRun.push(function () {
    if (tabs) tabs.postMessage('opened');
    ENV.XDG_DATA_HOME = dataHome;
    FS.mkdir(dataHome);
    FS.mkdir(dataFolder);
    FS.mount(IDBFS, {}, dataFolder);
    addRunDependency('hillhop-data');
    FS.syncfs(true, function (error) {
      // Without IndexedDB (a browser that refuses it) the game still plays, forgetting at the end,
      // and whatever may be stored there is left alone.
      if (error) console.warn('Hillhop: no stored data could be read from IndexedDB: ' + error);
      readBack = !error;
      storageLasts = !error;
      document.documentElement.dataset.storage = error ? 'tab-only' : 'lasting';
      if (!error) askToKeepData();
      removeRunDependency('hillhop-data');
    });
  });

  // --- away and back. A hidden tab gets no more frames, so the game is told at once and given one
  // frame to pause the level and hold the music in (platform/input/browser_visibility.cpp). Logs
  // and analytics lines written since the last change then ride along when the page is left. A
  // touch screen held upright is away too: the turn-me picture covers the game, which waits.
  var gameRunning = false;
  var toldAway = false;
  var upright = typeof matchMedia === 'function' ? matchMedia('(orientation: portrait) and (any-pointer: coarse)') : null;
  function tellGame() {
    if (steppedAside) return;
    var hidden = document.visibilityState === 'hidden';
    document.documentElement.dataset.upright = upright && upright.matches ? 'true' : 'false';
    var away = hidden || document.documentElement.dataset.upright === 'true';
    if (gameRunning && Module._hillhop_page_visibility && away !== toldAway) {
      Module._hillhop_page_visibility(away ? 1 : 0);
      toldAway = away;
    }
    if (hidden) Module.hillhopSyncData();
  }
  Module.postRun = [].concat(Module.postRun || []);
  Module.postRun.push(function () {
    gameRunning = true;
    if (steppedAside) holdGameForGood();
    else tellGame();
  });
  document.addEventListener('visibilitychange', tellGame);
  if (upright) {
    if (upright.addEventListener) upright.addEventListener('change', tellGame);
    document.documentElement.dataset.upright = upright.matches ? 'true' : 'false';
  }

  // --- options from the address: nothing but these, each checked before it reaches the game
  var query = new URLSearchParams(window.location.search);
  var args = [];
  if (query.has('autopilot')) args.push('--autopilot');
  var scene = query.get('scene');
  if (scene !== null && /^[A-Za-z0-9]{1,40}$/.test(scene)) args.push('--scene=' + scene);
  // ?lang=de shows the grown-ups' pages in that language for this visit, as --language does.
  var lang = query.get('lang');
  if (lang !== null && /^[a-z]{2,3}([-_][A-Z]{2})?$/.test(lang)) args.push('--language=' + lang.replace('-', '_'));
  Module.arguments = args;

  // --- the reader's languages, best first, as the game reads them on a desktop: LANGUAGE="de_DE:fr"
  // from the browser's "de-DE", "fr" (platform/language/language_choice.h). Only names a language
  // can have go in.
  Module.preRun.push(function () {
    var reader = typeof navigator === 'object' ? navigator : {};
    var wanted = reader.languages && reader.languages.length ? reader.languages : [reader.language];
    ENV.LANGUAGE = wanted.filter(function (name) {
      return typeof name === 'string' && /^[a-z]{2,3}(-[A-Za-z]{2})?$/.test(name);
    }).map(function (name) {
      var parts = name.split('-');
      return parts.length > 1 ? parts[0] + '_' + parts[1].toUpperCase() : parts[0];
    }).join(':');
  });

  // --- the back gesture. A step back in the browser's history would leave the game; the page keeps
  // one entry of its own on top and turns a step back onto it into the game's back key. Browsers
  // honour such an entry only when it was added in answer to the player, so a touch or a key adds
  // it again after each use.
  var trapSet = false;
  function setBackTrap() {
    if (trapSet) return;
    history.pushState({ hillhop: true }, '');
    trapSet = true;
  }
  window.addEventListener('pointerup', setBackTrap, true);
  window.addEventListener('keydown', setBackTrap, true);
  window.addEventListener('popstate', function () {
    if (!trapSet) return;
    trapSet = false;
    if (Module._hillhop_browser_back) Module._hillhop_browser_back();
  });

  // --- outside links, which the game opens only behind the parents' gate (platform/services/links.cpp
  // lets out nothing but web, store and mail addresses). Each opens in a tab of its own that holds no
  // handle on the game's tab and is not told the game's address; the game stays where it was. A
  // browser that blocks the new tab shows nothing, which is as safe.
  Module.hillhopOpenLink = function (url) {
    if (!/^(https?:|mailto:|market:|itms-apps:)/.test(url)) return;
    window.open(url, '_blank', 'noopener,noreferrer');
  };

  // --- sound. Browsers let a page's sound start only in answer to the player. Emscripten's OpenAL
  // tries once, on the first touchstart, which browsers do not count as such an answer, so a
  // tablet would stay silent: the end of every touch, a click or a key tries again until it plays.
  function startSound() {
    var context = typeof AL !== 'undefined' && AL.currentCtx ? AL.currentCtx.audioCtx : null;
    if (context && context.state === 'suspended') context.resume();
  }
  ['pointerup', 'touchend', 'keydown'].forEach(function (name) {
    window.addEventListener(name, startSound, true);
  });

  // --- full screen. On a tablet or phone the browser's bars take room and invite a small finger
  // out of the game: the first touch asks for the whole screen, turned to landscape, where the
  // browser allows it (an installed app has it already; a computer whose first pointer is a mouse is
  // left alone, even when its screen takes touches).
  var askedForScreen = false;
  var touchFirst = typeof matchMedia === 'function' && matchMedia('(pointer: coarse)').matches;
  function askForWholeScreen(event) {
    if (askedForScreen || !touchFirst || event.pointerType !== 'touch') return;
    askedForScreen = true;
    var page = document.documentElement;
    if (document.fullscreenElement || !page.requestFullscreen) return;
    page.requestFullscreen({ navigationUI: 'hide' }).then(function () {
      if (screen.orientation && screen.orientation.lock) return screen.orientation.lock('landscape');
    }).catch(function () {});
  }
  window.addEventListener('pointerup', askForWholeScreen, true);

  // --- status for the page's tests: the scene on screen and when each scene first showed
  Module.hillhopSceneTimes = {};
  Module.hillhopSceneShown = function (name) {
    document.documentElement.dataset.scene = name;
    if (!(name in Module.hillhopSceneTimes)) Module.hillhopSceneTimes[name] = performance.now();
  };
})();
