// What every browser test needs: the built page served on 127.0.0.1, Debian's
// Chromium headless on a phone-sized touch screen with a fresh profile, and
// the test hook that finds views on the canvas.
'use strict';
const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');
const puppeteer = require('puppeteer-core');

const kPage = process.env.GUICHET_WEB_DIR || path.resolve(__dirname, '../../build-web-test/web');
const kChromium = process.env.CHROMIUM || '/usr/bin/chromium';
const kPhone = {width: 412, height: 915, deviceScaleFactor: 2, hasTouch: true, isMobile: true};
const kTimeout = 20000;
const kTypes = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.webmanifest': 'application/manifest+json', '.svg': 'image/svg+xml',
  '.png': 'image/png',
};

// A static server of the page folder; resolves to {url, close}.
function serve(root = kPage) {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    const file = path.join(root, name.endsWith('/') ? name + 'index.html' : name);
    if (!file.startsWith(root + path.sep)) {
      response.writeHead(403).end();
      return;
    }
    fs.readFile(file, (error, bytes) => {
      if (error) {
        response.writeHead(404).end();
        return;
      }
      response.writeHead(200, {'Content-Type': kTypes[path.extname(file)] || 'application/octet-stream',
        'Cache-Control': 'no-cache'});
      response.end(bytes);
    });
  });
  const sockets = new Set();
  server.on('connection', (socket) => {
    sockets.add(socket);
    socket.on('close', () => sockets.delete(socket));
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve({
    url: 'http://127.0.0.1:' + server.address().port + '/',
    close: () => new Promise((done) => {
      sockets.forEach((socket) => socket.destroy());
      server.close(done);
    }),
  })));
}

const profiles = [];
process.on('exit', () => profiles.forEach((dir) => fs.rmSync(dir, {recursive: true, force: true})));

// An empty browser profile, removed when the tests end.
function freshProfile() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'guichet-chromium-'));
  profiles.push(dir);
  return dir;
}

async function launch(profile) {
  return puppeteer.launch({
    executablePath: kChromium, headless: true, userDataDir: profile, defaultViewport: kPhone,
    protocolTimeout: kTimeout,
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', '--mute-audio',
      ...(process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [])],
  });
}

// A page that records console errors and uncaught exceptions in `problems`.
async function open(browser, url) {
  const page = await browser.newPage();
  page.setDefaultTimeout(kTimeout);
  page.problems = [];
  page.lines = [];
  page.on('console', (message) => {
    page.lines.push(message.text());
    if (message.type() === 'error')
      page.problems.push('console: ' + message.text());
  });
  page.on('pageerror', (error) => page.problems.push('page: ' + error.message));
  await page.goto(url, {waitUntil: 'load'});
  return page;
}

async function waitForGame(page) {
  await page.waitForFunction(() => window.Module && Module.calledRun && Module._guichet_test_scene() >= 0,
    {polling: 100});
}

// A view's rect in CSS pixels of the page, or null while it is not shown.
async function viewRect(page, viewPath) {
  return page.evaluate((p) => {
    const out = Module._malloc(16);
    const name = Module._malloc(p.length * 4 + 1);
    Module.stringToUTF8(p, name, p.length * 4 + 1);
    const found = Module._guichet_test_view_rect(name, out);
    const r = Array.from(Module.HEAPF32.subarray(out >> 2, (out >> 2) + 4));
    Module._free(out);
    Module._free(name);
    if (!found)
      return null;
    const canvas = document.getElementById('canvas');
    const box = canvas.getBoundingClientRect();
    const scale = box.width / canvas.width;
    return {x: box.left + r[0] * scale, y: box.top + r[1] * scale, width: r[2] * scale, height: r[3] * scale};
  }, viewPath);
}

// The view's rect once it is shown.
async function waitForView(page, viewPath) {
  const deadline = Date.now() + kTimeout;
  for (;;) {
    const rect = await viewRect(page, viewPath);
    if (rect)
      return rect;
    if (Date.now() > deadline)
      throw new Error('no view ' + viewPath + ' on the screen');
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

// A finger tap at the centre of a view; the game counts it in its next frame.
async function tapView(page, viewPath) {
  const rect = await waitForView(page, viewPath);
  await page.touchscreen.tap(rect.x + rect.width / 2, rect.y + rect.height / 2);
  await nextFrames(page, 2);
  return rect;
}

async function nextFrames(page, count) {
  await page.evaluate((n) => new Promise((resolve) => {
    const step = (left) => (left === 0 ? resolve() : requestAnimationFrame(() => step(left - 1)));
    step(n);
  }), count);
}

async function scene(page) {
  return page.evaluate(() => Module._guichet_test_scene());
}

async function waitForScene(page, index) {
  await page.waitForFunction((n) => Module._guichet_test_scene() === n, {polling: 50}, index);
}

// After a folder's next button: true once the scene is `index`, false once another folder shows.
async function sceneAfter(page, index) {
  const deadline = Date.now() + kTimeout;
  while (Date.now() < deadline) {
    if (await scene(page) === index)
      return true;
    if (await viewRect(page, 'Buttons/ClosedFolder'))
      return false;
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  throw new Error('neither scene ' + index + ' nor a next folder');
}

// Every sprite shown is decoded and drawn.
async function settle(page) {
  for (let round = 0; round < 2; round++) {
    await page.waitForFunction(() => Module.webBackend.loading() === 0, {polling: 50});
    await nextFrames(page, 3);
  }
}

async function framesDrawn(page) {
  return page.evaluate(() => Module._guichet_test_frames_drawn());
}

// Waits until 30 frames in a row go by with nothing drawn; the count of frames drawn then.
async function quiet(page) {
  const deadline = Date.now() + kTimeout;
  for (;;) {
    const before = await framesDrawn(page);
    await nextFrames(page, 30);
    const after = await framesDrawn(page);
    if (after === before)
      return after;
    if (Date.now() > deadline)
      throw new Error('the screen is still drawn every frame: ' + before + ' then ' + after + ' frames');
  }
}

// Whether the canvas shows anything but black, and its backing size against the element's in device pixels.
async function canvasShown(page) {
  return page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    const pixels = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let lit = false;
    for (let i = 0; i < pixels.length && !lit; i += 4)
      lit = pixels[i] > 0 || pixels[i + 1] > 0 || pixels[i + 2] > 0;
    const ratio = window.devicePixelRatio;
    return {lit, size: [canvas.width, canvas.height],
      expected: [Math.round(canvas.clientWidth * ratio), Math.round(canvas.clientHeight * ratio)]};
  });
}

// The loudest sample our mixer hands to Web Audio over about half a second, read by an analyser on its output.
async function loudness(page) {
  return page.evaluate(async () => {
    const output = Module.webBackend.audioOutput();
    if (!output.listener) {
      output.listener = output.context.createAnalyser();
      output.listener.fftSize = 2048;
      output.connect(output.listener);
    }
    const samples = new Float32Array(output.listener.fftSize);
    let peak = 0;
    for (let read = 0; read < 10; read++) {
      await new Promise((resolve) => setTimeout(resolve, 50));
      output.listener.getFloatTimeDomainData(samples);
      samples.forEach((sample) => { peak = Math.max(peak, Math.abs(sample)); });
    }
    return peak;
  });
}

// Listens until the output is loud (or silent, with `silent`); the last loudness heard.
async function waitForLoudness(page, silent) {
  const deadline = Date.now() + kTimeout;
  for (;;) {
    const peak = await loudness(page);
    if ((peak === 0) === silent || Date.now() > deadline)
      return peak;
  }
}

// Gives the page decodedPixels(url): the image's ImageData, as the browser decodes it.
async function installDecoder(page) {
  await page.evaluate(() => {
    window.decodedPixels = async (url) => {
      const image = new Image();
      image.src = url;
      await image.decode();
      const canvas = document.createElement('canvas');
      canvas.width = image.naturalWidth;
      canvas.height = image.naturalHeight;
      const c = canvas.getContext('2d');
      c.drawImage(image, 0, 0);
      return c.getImageData(0, 0, canvas.width, canvas.height);
    };
  });
}

// Two PNGs of one size cut into 24-pixel blocks: the share of blocks whose mean colour differs
// by more than a tenth on some channel. The browser decodes both.
async function compareStructure(page, pngA, pngB) {
  await installDecoder(page);
  return page.evaluate(async (a, b) => {
    const pixels = (base64) => window.decodedPixels('data:image/png;base64,' + base64);
    const [first, second] = [await pixels(a), await pixels(b)];
    if (first.width !== second.width || first.height !== second.height)
      return {size: false, first: [first.width, first.height], second: [second.width, second.height]};
    const block = 24;
    let blocks = 0, different = 0;
    for (let y = 0; y + block <= first.height; y += block) {
      for (let x = 0; x + block <= first.width; x += block) {
        const sums = [0, 0, 0, 0, 0, 0];
        for (let dy = 0; dy < block; dy++) {
          for (let dx = 0; dx < block; dx++) {
            const at = ((y + dy) * first.width + x + dx) * 4;
            for (let k = 0; k < 3; k++) {
              sums[k] += first.data[at + k];
              sums[3 + k] += second.data[at + k];
            }
          }
        }
        blocks++;
        const n = block * block;
        if ([0, 1, 2].some((k) => Math.abs(sums[k] - sums[3 + k]) / n > 25.5))
          different++;
      }
    }
    return {size: true, blocks: blocks, differentBlocks: different / blocks};
  }, pngA, pngB);
}

module.exports = {serve, freshProfile, launch, open, waitForGame, viewRect, waitForView, tapView, nextFrames, scene,
  waitForScene, sceneAfter, settle, framesDrawn, quiet, canvasShown, loudness, waitForLoudness, installDecoder,
  compareStructure, kPage, kPhone};
