// Measures the web build for the README's benchmark report (not a test):
//   node tests/web/measure.js
// download size of the release page (build-web/web) raw and gzip -9, time from
// navigation to the first frame in headless Chromium (median of 5 fresh
// loads), and the frame's work, interval and how many of 120 frames were
// drawn on the desk with the instructions open in the test build
// (build-web-test/web). The desktop figures of the same
// state come from render_bench.
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');
const h = require('./harness.js');

const release = path.resolve(__dirname, '../../build-web/web');
const median = (values) => values.slice().sort((a, b) => a - b)[Math.floor(values.length / 2)];

function sizes() {
  const rows = {};
  let raw = 0, gzip = 0;
  for (const name of fs.readdirSync(release)) {
    const bytes = fs.readFileSync(path.join(release, name));
    const packed = zlib.gzipSync(bytes, {level: 9}).length;
    rows[name] = {raw: bytes.length, gzip: packed};
    raw += bytes.length;
    gzip += packed;
  }
  return {files: rows, raw, gzip};
}

async function firstFrames(server) {
  const times = [];
  for (let i = 0; i < 5; i++) {
    const browser = await h.launch(h.freshProfile());
    try {
      const page = await browser.newPage();
      await page.setCacheEnabled(false);
      await page.goto(server.url, {waitUntil: 'load'});
      await page.waitForFunction(() => performance.getEntriesByName('first-frame').length > 0, {polling: 20});
      times.push(await page.evaluate(() => performance.getEntriesByName('first-frame')[0].startTime));
    } finally {
      await browser.close();
    }
  }
  return {medianMs: median(times), runsMs: times.map(Math.round)};
}

async function webDeskFrame(server) {
  const browser = await h.launch(h.freshProfile());
  try {
    const page = await h.open(browser, server.url + '?ticks=4242&today=23.12.2026');
    await h.waitForGame(page);
    await h.tapView(page, 'StartButton');
    await h.waitForScene(page, 1);
    await h.tapView(page, 'LevelButton1');
    await h.waitForView(page, 'Popups/Instructions/Close');
    await h.settle(page);
    await new Promise((resolve) => setTimeout(resolve, 6000));
    const work = await page.evaluate(() => Module._guichet_test_frame_ms(300));
    const drawnBefore = await h.framesDrawn(page);
    // The browser rasterises the canvas after the frame's work: the frame rate shows the whole cost.
    const interval = await page.evaluate(() => new Promise((resolve) => {
      const stamps = [];
      const step = (now) => {
        stamps.push(now);
        if (stamps.length < 121)
          requestAnimationFrame(step);
        else
          resolve(stamps.slice(1).map((t, i) => t - stamps[i]).sort((a, b) => a - b)[60]);
      };
      requestAnimationFrame(step);
    }));
    return {workMs: work, frameIntervalMs: interval, framesDrawnOf120: (await h.framesDrawn(page)) - drawnBefore};
  } finally {
    await browser.close();
  }
}

(async () => {
  const result = {size: sizes()};
  const ship = await h.serve(release);
  try {
    result.firstFrame = await firstFrames(ship);
  } finally {
    await ship.close();
  }
  const tested = await h.serve();
  try {
    result.webDeskFrameMs = await webDeskFrame(tested);
  } finally {
    await tested.close();
  }
  console.log(JSON.stringify(result, null, 2));
})();
