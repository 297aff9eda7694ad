// The web build in headless Chromium on a phone-sized touch screen: it loads
// cleanly, level 1 is played by finger taps to the recap, progress outlives a
// reload and a browser restart, the desk is laid out as on the desktop, it
// starts offline, and a browser without WebAssembly or IndexedDB is told so.
'use strict';
const assert = require('node:assert/strict');
const {execFileSync} = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const {test, before, after} = require('node:test');
const h = require('./harness.js');

const kSettings = '?ticks=4242&today=23.12.2026';
const kGameShot = process.env.GUICHET_GAME_SHOT || path.resolve(__dirname, '../../build/bin/game-shot');
let server;

before(async () => { server = await h.serve(); });
after(async () => { await server.close(); });

async function withBrowser(profile, run) {
  const browser = await h.launch(profile);
  try {
    return await run(browser);
  } finally {
    await browser.close();
  }
}

async function startedPage(browser, query = kSettings) {
  const page = await h.open(browser, server.url + query);
  await h.waitForGame(page);
  return page;
}

// From the title to the desk of level 1, with its instructions closed.
async function toDesk(page) {
  await h.tapView(page, 'StartButton');
  await h.waitForScene(page, 1);
  await h.tapView(page, 'LevelButton1');
  await h.tapView(page, 'Popups/Instructions/Close');
}

async function answers(page, level) {
  const packed = await page.evaluate((n) => Module._guichet_test_answers(n), level);
  return packed < 0 ? null : {count: Math.floor(packed / 1000), right: packed % 1000};
}

async function waitForStored(page) {
  await page.waitForFunction(() => Module.webStorage.idle(), {polling: 50});
}

test('the page loads with no console error and fills the phone screen, sharp', async () => {
  await withBrowser(h.freshProfile(), async (browser) => {
    const page = await startedPage(browser);
    await h.nextFrames(page, 5);
    const shown = await page.evaluate(() => {
      const canvas = document.getElementById('canvas');
      return {width: canvas.width, height: canvas.height, message: document.getElementById('message').hidden,
        persistent: Module.webStorage.persistent()};
    });
    assert.deepEqual(shown, {width: 824, height: 1830, message: true, persistent: true});
    await page.setViewport({width: 915, height: 412, deviceScaleFactor: 2, hasTouch: true, isMobile: true});
    await h.nextFrames(page, 3);
    const turned = await h.viewRect(page, 'StartButton');
    assert.ok(turned && turned.x > 915 / 2 - turned.width && turned.y + turned.height <= 412,
      'the letterboxed canvas follows a rotation: ' + JSON.stringify(turned));
    assert.deepEqual(page.problems, []);
  });
});

test('level 1 is played by taps to the recap and its answers outlive a reload and a restart', async () => {
  const profile = h.freshProfile();
  let played;
  await withBrowser(profile, async (browser) => {
    const page = await startedPage(browser);
    await toDesk(page);
    assert.equal(await page.evaluate(() => Module.webBackend.audioState()), 'running', 'sound after the first touch');
    for (let folder = 0; ; folder++) {
      assert.ok(folder < 40, 'the level ends');
      await h.tapView(page, 'Buttons/ClosedFolder');
      await h.tapView(page, 'Buttons/DecisionButtons/Accept');
      if (await h.viewRect(page, 'Popups/Report/Close'))
        await h.tapView(page, 'Popups/Report/Close');
      await h.tapView(page, 'Buttons/Next');
      if (await h.sceneAfter(page, 2))
        break;
    }
    await h.waitForView(page, 'RecapPanel/Score');
    played = await answers(page, 1);
    assert.ok(played && played.count >= 8, 'every folder answered: ' + JSON.stringify(played));
    await waitForStored(page);

    await page.reload({waitUntil: 'load'});
    await h.waitForGame(page);
    assert.deepEqual(await answers(page, 1), played, 'after a reload');
    assert.deepEqual(page.problems, []);
  });
  await withBrowser(profile, async (browser) => {
    const page = await startedPage(browser);
    assert.deepEqual(await answers(page, 1), played, 'after a browser restart');
  });
});

test('the desk is drawn in the same places as the desktop offscreen shot of the same state', async () => {
  const desktop = path.join(os.tmpdir(), 'guichet-desk-' + process.pid + '.png');
  execFileSync(kGameShot, ['--size', '824', '1830', '--ticks', '4242', '--today', '23.12.2026', 'advance', '1',
    'tap', 'StartButton', 'advance', '1', 'tap', 'LevelButton1', 'advance', '1', 'tap', 'Close', 'advance', '1',
    'shot', desktop], {stdio: 'ignore', env: {...process.env, GUICHET_DATA_DIR: fs.mkdtempSync(path.join(os.tmpdir(), 'guichet-shot-'))}});
  await withBrowser(h.freshProfile(), async (browser) => {
    const page = await startedPage(browser);
    await toDesk(page);
    await h.settle(page);
    const web = await page.screenshot({encoding: 'base64'});
    const differences = await h.compareStructure(page, web, fs.readFileSync(desktop).toString('base64'));
    fs.rmSync(desktop, {force: true});
    assert.ok(differences.size, 'both shots are 824 x 1830: ' + JSON.stringify(differences));
    assert.ok(differences.differentBlocks <= 0.05,
      'at most 5 % of the blocks differ: ' + JSON.stringify(differences));
  });
});

test('once loaded, the game starts with no network', async () => {
  const own = await h.serve();
  await withBrowser(h.freshProfile(), async (browser) => {
    const page = await h.open(browser, own.url);
    await page.waitForFunction(() => navigator.serviceWorker.ready.then(() => true), {polling: 100});
    await page.reload({waitUntil: 'load'});
    await page.waitForFunction(() => !!navigator.serviceWorker.controller, {polling: 100});
    await own.close();
    await page.reload({waitUntil: 'load'});
    await h.waitForGame(page);
    assert.equal(await page.evaluate(() => Module._guichet_test_scene()), 0);
    const manifest = await page.evaluate(() => fetch('manifest.webmanifest').then((r) => r.json()));
    assert.equal(manifest.display, 'fullscreen');
    assert.equal(manifest.orientation, 'portrait');
  });
});

test('a damaged save in IndexedDB is kept aside and a fresh record starts', async () => {
  const profile = h.freshProfile();
  await withBrowser(profile, async (browser) => {
    const page = await startedPage(browser);
    await waitForStored(page);
    await page.evaluate(() => {
      Module.FS.writeFile('/data/player.json', new Uint8Array([0, 1, 2, 3, 4, 5, 6, 7]));
      Module.webStorage.persist();
    });
    await waitForStored(page);
    await page.reload({waitUntil: 'load'});
    await h.waitForGame(page);
    const files = await page.evaluate(() => Module.FS.readdir('/data'));
    assert.ok(files.includes('player.json'), files.join(' '));
    assert.ok(files.some((name) => name.startsWith('player.json.damaged-')), files.join(' '));
    assert.ok(page.lines.some((line) => line.includes('moved aside')), 'the log says so');
    assert.deepEqual(page.problems, []);
  });
});

test('without IndexedDB the game plays and says progress will not be kept; without WebAssembly it says why', async () => {
  await withBrowser(h.freshProfile(), async (browser) => {
    const page = await browser.newPage();
    await page.evaluateOnNewDocument(() => { delete window.indexedDB; });
    await page.goto(server.url, {waitUntil: 'load'});
    await h.waitForGame(page);
    const text = await page.evaluate(() => document.getElementById('message').textContent);
    assert.match(text, /progression ne sera pas conservée/);

    const bare = await browser.newPage();
    await bare.evaluateOnNewDocument(() => { delete window.WebAssembly; });
    await bare.goto(server.url, {waitUntil: 'load'});
    const refusal = await bare.evaluate(() => document.getElementById('message').textContent);
    assert.match(refusal, /WebAssembly/);
  });
});
