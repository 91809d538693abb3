// The page script's rules for copying the data folder to IndexedDB (src/app/web/pre.js), run in
// Node against a stand-in of Emscripten's file system whose copies finish when the test says so.
'use strict';

const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const test = require('node:test');
const vm = require('node:vm');

const script = fs.readFileSync(path.join(__dirname, '..', '..', 'src', 'app', 'web', 'pre.js'), 'utf8');

// Loads the page script into a fresh page with a file system that records every syncfs call and
// keeps its callback until finish() is called. The other tabs of the game speak through `channel`,
// and the page's animation frames run when the test calls nextFrame().
function loadPage(search = '', navigator = undefined) {
  const syncs = [];
  const listeners = {};
  const documentListeners = {};
  const opened = [];
  const channel = { posted: [], onmessage: null };
  const frames = [];
  const picture = { style: {}, listeners: {}, addEventListener(name, l) { this.listeners[name] = l; } };
  const reloads = [];
  const persistAsked = [];
  const page = {
    navigator: { storage: { persist() { persistAsked.push(true); return Promise.resolve(false); } } },
    BroadcastChannel: function (name) {
      assert.strictEqual(name, 'hillhop');
      channel.postMessage = (message) => channel.posted.push(message);
      return channel;
    },
    requestAnimationFrame(callback) { frames.push(callback); },
    Module: {},
    ENV: {},
    IDBFS: {},
    FS: {
      mkdir() {},
      mount() {},
      syncfs(populate, done) { syncs.push({ populate, done }); },
    },
    addRunDependency() {},
    removeRunDependency() {},
    URLSearchParams,
    console: { error() {}, warn() {}, log() {} },
    performance: { now: () => 0 },
    history: { pushState() {} },
    window: {
      location: { search, reload() { reloads.push(true); } },
      addEventListener(name, listener) { listeners[name] = listener; },
      open(...args) { opened.push(args); return null; },
    },
    document: {
      visibilityState: 'visible',
      documentElement: { dataset: {} },
      addEventListener(name, listener) { documentListeners[name] = listener; },
      getElementById(id) { return id === 'elsewhere' ? picture : null; },
    },
  };
  if (navigator) page.navigator = navigator;
  vm.createContext(page);
  vm.runInContext(script, page);
  const nextFrame = () => { for (const callback of frames.splice(0)) callback(); };
  return { page, syncs, listeners, documentListeners, opened, channel, nextFrame, picture, reloads, persistAsked };
}

function startGame(loaded, error = null) {
  for (const step of loaded.page.Module.preRun) step();
  const readBack = loaded.syncs.shift();
  assert.strictEqual(readBack.populate, true);
  return () => readBack.done(error);
}

// What the page tells the game from now on: each change of the page's visibility, and the end of
// its frames.
function recordGameCalls(loaded) {
  const calls = [];
  loaded.page.Module._hillhop_page_visibility = (hidden) => calls.push(`visibility ${hidden}`);
  loaded.page.Module.pauseMainLoop = () => calls.push('no more frames');
  return calls;
}

// The game's main has begun: the page's steps for a running game.
function gameRuns(loaded) {
  for (const step of loaded.page.Module.postRun) step();
}

test('nothing is copied before the stored folder has been read back', () => {
  const loaded = loadPage();
  const finishReadBack = startGame(loaded);
  loaded.page.Module.hillhopSyncData();
  assert.strictEqual(loaded.syncs.length, 0, 'a copy of the empty folder would wipe the stored one');
  finishReadBack();
  loaded.page.Module.hillhopSyncData();
  assert.deepStrictEqual(loaded.syncs.map((sync) => sync.populate), [false]);
});

test('changes during a copy lead to exactly one more copy', () => {
  const loaded = loadPage();
  startGame(loaded)();
  loaded.page.Module.hillhopSyncData();
  loaded.page.Module.hillhopSyncData();
  loaded.page.Module.hillhopSyncData();
  assert.strictEqual(loaded.syncs.length, 1);
  assert.strictEqual(loaded.page.Module.hillhopDataCopying(), true);
  loaded.syncs.shift().done(null);
  assert.strictEqual(loaded.syncs.length, 1, 'the changes made while copying are copied next');
  loaded.syncs.shift().done(null);
  assert.strictEqual(loaded.syncs.length, 0);
  assert.strictEqual(loaded.page.Module.hillhopDataCopying(), false);
});

test('a store that cannot be read is never written over', () => {
  const loaded = loadPage();
  startGame(loaded, new Error('IndexedDB refused'))();
  loaded.page.Module.hillhopSyncData();
  assert.strictEqual(loaded.syncs.length, 0);
});

test('a store read back asks to be kept; one that cannot be read or written lasts only for the tab', () => {
  const kept = loadPage();
  startGame(kept)();
  assert.deepStrictEqual(kept.persistAsked, [true]);
  assert.strictEqual(kept.page.Module.hillhopStorageLasts(), true);
  kept.page.Module.hillhopSyncData();
  kept.syncs.shift().done(new Error('QuotaExceededError'));
  assert.strictEqual(kept.page.Module.hillhopStorageLasts(), false, 'a copy that failed is not lasting');

  const refused = loadPage();
  startGame(refused, new Error('site data blocked'))();
  assert.deepStrictEqual(refused.persistAsked, []);
  assert.strictEqual(refused.page.Module.hillhopStorageLasts(), false);
  assert.strictEqual(refused.page.document.documentElement.dataset.storage, 'tab-only');
});

test('the address passes only the autopilot and a plain scene name', () => {
  const cases = [
    ['', []],
    ['?autopilot', ['--autopilot']],
    ['?scene=KidsRoomLevel1&autopilot=1', ['--autopilot', '--scene=KidsRoomLevel1']],
    ['?scene=--data-dir%3D/x', []],
    ['?scene=Main%20Menu', []],
    ['?data-dir=/x&script=/y&headless', []],
    ['?lang=de', ['--language=de']],
    ['?lang=pt-BR', ['--language=pt_BR']],
    ['?lang=../de', []],
    ['?lang=de%20--headless', []],
  ];
  for (const [search, expected] of cases) {
    assert.deepStrictEqual(Array.from(loadPage(search).page.Module.arguments), expected, search);
  }
});

test("the reader's languages reach the game as LANGUAGE, best first, names of languages only", () => {
  const cases = [
    [{ languages: ['de-DE', 'fr', 'en-us'] }, 'de_DE:fr:en_US'],
    [{ languages: [], language: 'pl' }, 'pl'],
    [{ languages: ['x-klingon', '../ru', 'tr'] }, 'tr'],
  ];
  for (const [reader, expected] of cases) {
    const loaded = loadPage('', reader);
    startGame(loaded);
    assert.strictEqual(loaded.page.ENV.LANGUAGE, expected, JSON.stringify(reader));
  }
});

test('outside links open in a tab of their own with no handle on the game; other schemes not at all', () => {
  const cases = [
    ['https://example.org/store/apps/details?id=org.example.hillhop', true],
    ['http://example.org/', true],
    ['mailto:hello@example.org?subject=Hi!', true],
    ['market://details?id=org.example.hillhop', true],
    ['itms-apps://example.org/app/id1', true],
    ['javascript:alert(1)', false],
    ['file:///etc/passwd', false],
    ['data:text/html,hello', false],
    ['//example.org/', false],
  ];
  for (const [url, opens] of cases) {
    const loaded = loadPage();
    loaded.page.Module.hillhopOpenLink(url);
    assert.deepStrictEqual(loaded.opened, opens ? [[url, '_blank', 'noopener,noreferrer']] : [], url);
  }
});

test('a hidden tab tells the running game at once, then stores the data folder', () => {
  const loaded = loadPage();
  const calls = recordGameCalls(loaded);
  startGame(loaded)();
  const hide = (state) => {
    loaded.page.document.visibilityState = state;
    loaded.documentListeners.visibilitychange();
  };
  hide('hidden');
  assert.deepStrictEqual(calls, [], 'a game still loading has nothing to hear');
  gameRuns(loaded);
  loaded.page.Module.hillhopSyncData = ((sync) => () => { calls.push('store'); sync(); })(
    loaded.page.Module.hillhopSyncData);
  hide('hidden');
  hide('visible');
  assert.deepStrictEqual(calls, ['visibility 1', 'store', 'visibility 0']);
});

test('a tab that the game is opened in again steps aside: it stores nothing more and holds its game', () => {
  const loaded = loadPage();
  const calls = recordGameCalls(loaded);
  const finishReadBack = startGame(loaded);
  assert.deepStrictEqual(loaded.channel.posted, ['opened'], 'told before the stored folder is read');
  finishReadBack();
  gameRuns(loaded);
  loaded.page.Module.hillhopSyncData();  // a save of this tab's, still on its way when the other opens,
  loaded.page.Module.hillhopSyncData();  // and a change made meanwhile, which would be copied next

  loaded.channel.onmessage({ data: 'opened' });
  assert.deepStrictEqual(calls, ['visibility 1'], 'the game pauses and holds its sounds');
  loaded.nextFrame();
  loaded.nextFrame();
  assert.deepStrictEqual(calls, ['visibility 1', 'no more frames']);
  assert.strictEqual(loaded.picture.style.display, 'flex');
  assert.strictEqual(loaded.page.document.documentElement.dataset.steppedAside, 'true');

  loaded.syncs.shift().done(null);
  loaded.page.Module.hillhopSyncData();
  assert.strictEqual(loaded.syncs.length, 0, 'an old copy of the progress must not overwrite the new tab\'s');
  loaded.page.document.visibilityState = 'visible';
  loaded.documentListeners.visibilitychange();
  assert.deepStrictEqual(calls, ['visibility 1', 'no more frames'], 'shown again, it still holds');

  loaded.picture.listeners.pointerup();
  assert.deepStrictEqual(loaded.reloads, [true], 'a touch on the picture plays here again, afresh');
});

test('a tab still loading when the game opens elsewhere holds its game as soon as it runs', () => {
  const loaded = loadPage();
  const calls = recordGameCalls(loaded);
  const finishReadBack = startGame(loaded);
  loaded.channel.onmessage({ data: 'opened' });
  finishReadBack();
  assert.deepStrictEqual(calls, []);
  gameRuns(loaded);
  loaded.nextFrame();
  loaded.nextFrame();
  assert.deepStrictEqual(calls, ['visibility 1', 'no more frames']);
  loaded.page.Module.hillhopSyncData();
  assert.strictEqual(loaded.syncs.length, 0);
});
