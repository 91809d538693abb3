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
    window: { location: { search }, addEventListener(name, listener) { listeners[name] = listener; } },
    document: { visibilityState: 'visible', documentElement: { dataset: {} }, addEventListener() {} },
  };
  vm.createContext(page);
  vm.runInContext(script, page);
  return { page, syncs, listeners };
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
