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
// keeps its callback until finish() is called.
function loadPage(search = '') {
  const syncs = [];
  const listeners = {};
  const documentListeners = {};
  const opened = [];
  const page = {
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
    console: { error() {}, warn() {} },
    performance: { now: () => 0 },
    history: { pushState() {} },
    window: {
      location: { search },
      addEventListener(name, listener) { listeners[name] = listener; },
      open(...args) { opened.push(args); return null; },
    },
    document: {
      visibilityState: 'visible',
      documentElement: { dataset: {} },
      addEventListener(name, listener) { documentListeners[name] = listener; },
    },
  };
  vm.createContext(page);
  vm.runInContext(script, page);
  return { page, syncs, listeners, documentListeners, opened };
}

function startGame(loaded, error = null) {
  for (const step of loaded.page.Module.preRun) step();
  const readBack = loaded.syncs.shift();
  assert.strictEqual(readBack.populate, true);
  return () => readBack.done(error);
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

test('the address passes only the autopilot and a plain scene name', () => {
  const cases = [
    ['', []],
    ['?autopilot', ['--autopilot']],
    ['?scene=KidsRoomLevel1&autopilot=1', ['--autopilot', '--scene=KidsRoomLevel1']],
    ['?scene=--data-dir%3D/x', []],
    ['?scene=Main%20Menu', []],
    ['?data-dir=/x&script=/y&headless', []],
  ];
  for (const [search, expected] of cases) {
    assert.deepStrictEqual(Array.from(loadPage(search).page.Module.arguments), expected, search);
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
  const calls = [];
  loaded.page.Module._hillhop_page_visibility = (hidden) => calls.push(`visibility ${hidden}`);
  startGame(loaded)();
  const hide = (state) => {
    loaded.page.document.visibilityState = state;
    loaded.documentListeners.visibilitychange();
  };
  hide('hidden');
  assert.deepStrictEqual(calls, [], 'a game still loading has nothing to hear');
  for (const step of loaded.page.Module.postRun) step();
  loaded.page.Module.hillhopSyncData = ((sync) => () => { calls.push('store'); sync(); })(
    loaded.page.Module.hillhopSyncData);
  hide('hidden');
  hide('visible');
  assert.deepStrictEqual(calls, ['visibility 1', 'store', 'visibility 0']);
});
