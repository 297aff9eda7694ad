// The web build in headless Chromium on a phone-sized touch screen: it loads
// cleanly, level 1 is played by finger taps to the recap, progress outlives a
// reload and a browser restart, the desk and its instructions are laid out
// as on the desktop, the wheel zooms a document, the mute button silences
// the sound, an unchanged screen is not drawn again, it starts offline with
// its home screen icons, and a browser without WebAssembly or IndexedDB is
// told so.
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

// Another tab in front, then this one again: the page is hidden and shown.
async function showAgain(page) {
  const other = await page.browser().newPage();
  await page.waitForFunction(() => document.hidden, {polling: 50});
  await other.close();
  await page.bringToFront();
  await page.waitForFunction(() => !document.hidden, {polling: 50});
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
    await page.setViewport({...h.kPhone, width: 915, height: 412});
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

// The desktop's offscreen shot of level 1's desk at the page's canvas size,
// its instructions closed or still open.
function desktopShot(instructionsOpen) {
  const desktop = path.join(os.tmpdir(), 'guichet-desk-' + process.pid + '.png');
  const close = instructionsOpen ? [] : ['tap', 'Close', 'advance', '1'];
  execFileSync(kGameShot, ['--size', '824', '1830', '--ticks', '4242', '--today', '23.12.2026', 'advance', '1',
    'tap', 'StartButton', 'advance', '1', 'tap', 'LevelButton1', 'advance', '1', ...close, 'shot', desktop],
  {stdio: 'ignore', env: {...process.env, GUICHET_DATA_DIR: fs.mkdtempSync(path.join(os.tmpdir(), 'guichet-shot-'))}});
  const png = fs.readFileSync(desktop).toString('base64');
  fs.rmSync(desktop, {force: true});
  return png;
}

// The two draw the same blocks today; a page whose lines leave their
// common size moves about 3 % of them.
for (const instructionsOpen of [false, true]) {
  test('the desk' + (instructionsOpen ? ' under its instructions' : '') +
      ' is drawn in the same places as the desktop offscreen shot of the same state', async () => {
    const desktop = desktopShot(instructionsOpen);
    await withBrowser(h.freshProfile(), async (browser) => {
      const page = await startedPage(browser);
      await h.tapView(page, 'StartButton');
      await h.waitForScene(page, 1);
      await h.tapView(page, 'LevelButton1');
      if (!instructionsOpen)
        await h.tapView(page, 'Popups/Instructions/Close');
      await h.settle(page);
      const web = await page.screenshot({encoding: 'base64'});
      const differences = await h.compareStructure(page, web, desktop);
      assert.ok(differences.size, 'both shots are 824 x 1830: ' + JSON.stringify(differences));
      assert.ok(differences.differentBlocks <= 0.01,
        'at most 1 % of the blocks differ: ' + JSON.stringify(differences));
    });
  });
}

test('the wheel zooms an opened document about the pointer, notch by notch as on the desktop', async () => {
  // A notch is 100 pixels, 3 lines or a page; the zoom stays between 1 and 4 times.
  const kStep = 1.15;
  const turns = [
    {deltaY: -100, deltaMode: 0, zoom: kStep},
    {deltaY: -6, deltaMode: 1, zoom: kStep ** 3},
    {deltaY: 1, deltaMode: 2, zoom: kStep ** 2},
    {deltaY: -50, deltaMode: 0, zoom: kStep ** 2.5},
    {deltaY: -2000, deltaMode: 0, zoom: 4},
    {deltaY: 4000, deltaMode: 0, zoom: 1},
  ];
  await withBrowser(h.freshProfile(), async (browser) => {
    const page = await startedPage(browser);
    await toDesk(page);
    await h.tapView(page, 'Buttons/ClosedFolder');
    await h.tapView(page, 'Documents/Closed/PassportClosed');
    const opened = 'Documents/Opened/PassportOpened';
    const shown = await h.waitForView(page, opened);
    const centre = {x: shown.x + shown.width / 2, y: shown.y + shown.height / 2};
    const zoom = async () => (await h.viewRect(page, opened)).width / shown.width;
    for (const turn of turns) {
      await page.evaluate((t, at) => document.getElementById('canvas').dispatchEvent(new WheelEvent('wheel',
        {deltaY: t.deltaY, deltaMode: t.deltaMode, clientX: at.x, clientY: at.y, bubbles: true, cancelable: true})),
      turn, centre);
      await h.nextFrames(page, 2);
      const now = await zoom();
      assert.ok(Math.abs(now - turn.zoom) < 0.01, JSON.stringify(turn) + ': ' + now + ' times');
    }
    // A real turn away from the user, through the browser's input.
    await page.mouse.move(centre.x, centre.y);
    await page.mouse.wheel({deltaY: -200});
    await h.nextFrames(page, 2);
    assert.ok(await zoom() > 1.1, 'a turn of the mouse wheel zooms in: ' + await zoom());
    assert.deepEqual(page.problems, []);
  });
});

test('the mute button silences the sound and brings it back; a reload starts with sound as every launch does',
  async () => {
    const profile = h.freshProfile();
    await withBrowser(profile, async (browser) => {
      const page = await startedPage(browser);
      // Sound starts with the first touch, the music with it.
      await page.touchscreen.tap(20, 20);
      await page.waitForFunction(() => Module.webBackend.audioState() === 'running', {polling: 50});
      assert.ok(await h.waitForLoudness(page, false) > 0, 'the music plays');
      await h.tapView(page, 'Mute');
      assert.equal(await h.waitForLoudness(page, true), 0, 'muted, the output is silent');
      await h.tapView(page, 'Mute');
      assert.ok(await h.waitForLoudness(page, false) > 0, 'unmuted, the music plays again');
      await h.tapView(page, 'Mute');
      assert.equal(await h.waitForLoudness(page, true), 0, 'muted again');

      await page.reload({waitUntil: 'load'});
      await h.waitForGame(page);
      await page.touchscreen.tap(20, 20);
      await page.waitForFunction(() => Module.webBackend.audioState() === 'running', {polling: 50});
      assert.ok(await h.waitForLoudness(page, false) > 0, 'the mute flag is not saved: sound after a reload');
      await h.tapView(page, 'Mute');
      assert.equal(await h.waitForLoudness(page, true), 0, 'and the button mutes it again');
      assert.deepEqual(page.problems, []);
    });
  });

test('an unchanged screen is not drawn again; the first frame, a resize, a new pixel ratio and a tab shown again are',
  async () => {
    const changes = [
      {what: 'a resize', apply: (page) => page.setViewport({...h.kPhone, width: 400})},
      {what: 'a new pixel ratio', apply: (page) => page.setViewport({...h.kPhone, width: 400, deviceScaleFactor: 3})},
      {what: 'a rotation', apply: (page) => page.setViewport({...h.kPhone, width: 915, height: 412})},
      {what: 'the tab shown again', apply: showAgain},
    ];
    await withBrowser(h.freshProfile(), async (browser) => {
      const page = await startedPage(browser);
      assert.ok(await h.framesDrawn(page) >= 1, 'the first frame is drawn');
      await h.settle(page);
      let drawn = await h.quiet(page);
      assert.equal((await h.canvasShown(page)).lit, true, 'the title is on the screen');
      for (const change of changes) {
        await change.apply(page);
        await h.nextFrames(page, 3);
        assert.ok(await h.framesDrawn(page) > drawn, change.what + ' draws again');
        const shown = await h.canvasShown(page);
        assert.ok(shown.lit, change.what + ': the canvas shows the game');
        assert.deepEqual(shown.size, shown.expected, change.what + ': the canvas is as sharp as the screen');
        drawn = await h.quiet(page);
      }
      assert.deepEqual(page.problems, []);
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

test('the manifest names PNG home screen icons of their sizes, maskable ones full bleed, and Chromium finds no fault',
  async () => {
    const wanted = [
      {purpose: 'any', size: 192}, {purpose: 'any', size: 512},
      {purpose: 'maskable', size: 192}, {purpose: 'maskable', size: 512},
    ];
    await withBrowser(h.freshProfile(), async (browser) => {
      const page = await h.open(browser, server.url);
      await page.waitForFunction(() => navigator.serviceWorker.ready.then(() => true), {polling: 100});
      const cdp = await page.createCDPSession();
      assert.deepEqual((await cdp.send('Page.getAppManifest')).errors, []);
      assert.deepEqual((await cdp.send('Page.getInstallabilityErrors')).installabilityErrors, []);
      const manifest = await page.evaluate(() => fetch('manifest.webmanifest').then((r) => r.json()));
      await h.installDecoder(page);
      for (const {purpose, size} of wanted) {
        const entry = manifest.icons.find((icon) => icon.type === 'image/png' && icon.purpose === purpose
          && icon.sizes === size + 'x' + size);
        assert.ok(entry, 'a ' + purpose + ' PNG of ' + size + ' px: ' + JSON.stringify(manifest.icons));
        const drawn = await page.evaluate(async (src) => {
          const {width, height, data} = await window.decodedPixels(src);
          const centre = ((height / 2) * width + width / 2) * 4;
          return {width, height, corner: Array.from(data.subarray(0, 4)), centreAlpha: data[centre + 3]};
        }, entry.src);
        // A phone crops a maskable icon to its own shape: it must fill its square in the theme's colour; the
        // plain one has round corners.
        const corner = purpose === 'maskable' ? [0x30, 0x30, 0x34, 255] : [0, 0, 0, 0];
        assert.equal(manifest.theme_color, '#303034');
        assert.deepEqual(drawn, {width: size, height: size, corner, centreAlpha: 255}, entry.src);
      }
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
