// The browser half of the web backend: the canvas, sprites rasterised by the
// browser, web fonts, pointer and wheel events and Web Audio. The C++ half calls these
// through EM_JS; events and audio come back through exported functions.
Module['webBackend'] = (function () {
  'use strict';
  // A rasterised size not drawn for this many frames is let go.
  const kKeepFrames = 120;
  // What one wheel notch scrolls, by the event's deltaMode (pixels, lines, pages).
  const kDeltaPerNotch = [100, 3, 1];
  let canvas = null;
  let ctx = null;
  let frame = 0;
  // Set when the canvas may no longer show the last frame drawn.
  let redraw = true;
  let ratio = 0;
  let pending = 0;
  const sprites = [];
  const texts = new Map();
  let measureContext = null;
  let measureFont = '';
  const audio = {context: null, node: null, unlocked: false};

  function cssColor(r, g, b, a) {
    return 'rgba(' + Math.round(r * 255) + ',' + Math.round(g * 255) + ',' + Math.round(b * 255) + ',' + a + ')';
  }

  function fontString(family, px) {
    return px + 'px "' + family.replace(/"/g, '') + '"';
  }

  function track(promise) {
    pending++;
    promise.finally(function () { pending--; });
  }

  function blobUrl(path, type) {
    const bytes = FS.readFile(path);
    return URL.createObjectURL(new Blob([bytes], {type: type}));
  }

  function pointerListener(kind) {
    return function (event) {
      if (kind === 0)
        canvas.setPointerCapture(event.pointerId);
      const pixel = canvasPixel(event);
      Module['_web_backend_pointer'](kind, event.pointerId, pixel[0], pixel[1]);
      event.preventDefault();
    };
  }

  function canvasPixel(event) {
    const rect = canvas.getBoundingClientRect();
    return [(event.clientX - rect.left) * (canvas.width / Math.max(1, rect.width)),
      (event.clientY - rect.top) * (canvas.height / Math.max(1, rect.height))];
  }

  // In notches, positive away from the user, as the desktop counts them.
  function onWheel(event) {
    event.preventDefault();
    const notches = -event.deltaY / (kDeltaPerNotch[event.deltaMode] || kDeltaPerNotch[0]);
    if (notches === 0)
      return;
    const pixel = canvasPixel(event);
    Module['_web_backend_wheel'](notches, pixel[0], pixel[1]);
  }

  // Browsers start sound only inside the end of a gesture.
  function unlockAudio() {
    audio.unlocked = true;
    if (audio.context && audio.context.state !== 'running' && !document.hidden)
      audio.context.resume();
  }

  function onVisibility() {
    if (!document.hidden)
      redraw = true;
    if (!audio.context)
      return;
    if (document.hidden)
      audio.context.suspend();
    else if (audio.unlocked)
      audio.context.resume();
  }

  function tinted(source, width, height, r, g, b) {
    const out = document.createElement('canvas');
    out.width = width;
    out.height = height;
    const c = out.getContext('2d');
    c.drawImage(source, 0, 0, width, height);
    c.globalCompositeOperation = 'multiply';
    c.fillStyle = cssColor(r, g, b, 1);
    c.fillRect(0, 0, width, height);
    c.globalCompositeOperation = 'destination-in';
    c.drawImage(source, 0, 0, width, height);
    return out;
  }

  // The sprite ready for a size: an SVG is rasterised at it, a PNG serves every size.
  function spriteAt(sprite, width, height, r, g, b) {
    const white = r === 1 && g === 1 && b === 1;
    const key = (sprite.svg ? width + 'x' + height : 'png') + (white ? '' : ':' + r + ',' + g + ',' + b);
    let entry = sprite.sizes.get(key);
    if (!entry) {
      let source = sprite.image;
      const w = sprite.svg ? width : sprite.image.naturalWidth;
      const h = sprite.svg ? height : sprite.image.naturalHeight;
      if (sprite.svg) {
        source = document.createElement('canvas');
        source.width = w;
        source.height = h;
        source.getContext('2d').drawImage(sprite.image, 0, 0, w, h);
      }
      entry = {source: white ? source : tinted(source, w, h, r, g, b), width: w, height: h, frame: frame};
      sprite.sizes.set(key, entry);
    }
    entry.frame = frame;
    return entry;
  }

  return {
    start: function (selector) {
      canvas = document.querySelector(selector);
      ctx = canvas.getContext('2d', {alpha: false});
      measureContext = document.createElement('canvas').getContext('2d');
      const kinds = ['pointerdown', 'pointermove', 'pointerup', 'pointercancel'];
      kinds.forEach(function (name, kind) { canvas.addEventListener(name, pointerListener(kind), {passive: false}); });
      canvas.addEventListener('wheel', onWheel, {passive: false});
      canvas.addEventListener('contextrestored', function () { redraw = true; });
      ['touchstart', 'touchmove', 'touchend', 'dblclick', 'contextmenu', 'gesturestart'].forEach(function (name) {
        canvas.addEventListener(name, function (event) { event.preventDefault(); }, {passive: false});
      });
      ['pointerup', 'touchend', 'click', 'keydown'].forEach(function (name) {
        window.addEventListener(name, unlockAudio, {capture: true});
      });
      document.addEventListener('visibilitychange', onVisibility);
    },
    loading: function () { return pending; },
    loadFont: function (family, path) {
      const bytes = FS.readFile(path);
      const face = new FontFace(family, bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.byteLength));
      track(face.load().then(function (loaded) { document.fonts.add(loaded); },
        function (error) { Module['printErr']('Font "' + family + '": ' + error + '; using the built-in font.'); }));
    },
    loadSprite: function (id, path, svg) {
      const image = new Image();
      const url = blobUrl(path, svg ? 'image/svg+xml' : 'image/png');
      sprites[id] = 'loading';
      track(new Promise(function (resolve) {
        image.onload = function () { sprites[id] = {image: image, svg: svg, sizes: new Map()}; resolve(); };
        image.onerror = function () {
          sprites[id] = 'failed';
          Module['printErr']('Sprite ' + path + ': the browser cannot draw it; drawn as a magenta box.');
          resolve();
        };
        image.src = url;
      }).finally(function () { URL.revokeObjectURL(url); }));
    },
    // 0 while loading, 1 once ready, 2 when the browser cannot draw it.
    spriteState: function (id) {
      const sprite = sprites[id];
      return sprite === 'loading' ? 0 : sprite === 'failed' ? 2 : 1;
    },
    // Follows the page: the backing store is the element's size in device pixels.
    fitCanvas: function () {
      const now = window.devicePixelRatio || 1;
      const width = Math.max(1, Math.round(canvas.clientWidth * now));
      const height = Math.max(1, Math.round(canvas.clientHeight * now));
      if (canvas.width !== width || canvas.height !== height) {
        // A new size clears the canvas.
        canvas.width = width;
        canvas.height = height;
        redraw = true;
      }
      if (now !== ratio) {
        ratio = now;
        redraw = true;
      }
      return [width, height];
    },
    // Whether the next frame must be drawn even when it shows nothing new; asking clears it.
    takeRedraw: function () {
      const asked = redraw;
      redraw = false;
      return asked ? 1 : 0;
    },
    beginFrame: function (x, y, w, h, bar, fill) {
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.globalAlpha = 1;
      ctx.fillStyle = bar;
      ctx.fillRect(0, 0, canvas.width, canvas.height);
      ctx.fillStyle = fill;
      ctx.fillRect(x, y, w, h);
      ctx.save();
      ctx.beginPath();
      ctx.rect(x, y, w, h);
      ctx.clip();
    },
    endFrame: function () {
      ctx.restore();
      frame++;
      sprites.forEach(function (sprite) {
        if (typeof sprite !== 'object')
          return;
        sprite.sizes.forEach(function (entry, key) {
          if (entry.frame + kKeepFrames < frame)
            sprite.sizes.delete(key);
        });
      });
    },
    pushClip: function (a, b, c, d, e, f) {
      ctx.save();
      ctx.setTransform(a, b, c, d, e, f);
      ctx.beginPath();
      ctx.rect(0, 0, 1, 1);
      ctx.clip();
    },
    popClip: function () { ctx.restore(); },
    // Each quad is the unit square mapped to pixels by (a b c d e f).
    fillQuad: function (a, b, c, d, e, f, r, g, bl, alpha) {
      ctx.setTransform(a, b, c, d, e, f);
      ctx.globalAlpha = 1;
      ctx.fillStyle = cssColor(r, g, bl, alpha);
      ctx.fillRect(0, 0, 1, 1);
    },
    drawSprite: function (id, width, height, share, a, b, c, d, e, f, r, g, bl, alpha) {
      const sprite = sprites[id];
      if (typeof sprite !== 'object')
        return;
      const entry = spriteAt(sprite, width, height, r, g, bl);
      ctx.setTransform(a, b, c, d, e, f);
      ctx.globalAlpha = alpha;
      ctx.drawImage(entry.source, 0, 0, Math.max(1, entry.width * share), entry.height, 0, 0, 1, 1);
    },
    measure: function (family, px, text) {
      const font = fontString(family, px);
      if (font !== measureFont) {
        measureContext.font = font;
        measureFont = font;
      }
      return Math.ceil(measureContext.measureText(text).width);
    },
    lineMetrics: function (family, px) {
      measureContext.font = fontString(family, px);
      measureFont = measureContext.font;
      const m = measureContext.measureText('Hg');
      return [Math.ceil(m.fontBoundingBoxAscent), Math.ceil(m.fontBoundingBoxDescent)];
    },
    setText: function (id, family, px, ascent, width, height, step, lines, lefts, r, g, b, a) {
      const block = texts.get(id) || document.createElement('canvas');
      block.width = width;
      block.height = height;
      const c = block.getContext('2d');
      c.font = fontString(family, px);
      c.textBaseline = 'alphabetic';
      c.fillStyle = cssColor(r, g, b, a);
      lines.forEach(function (line, i) { c.fillText(line, lefts[i], Math.round(i * step) + ascent); });
      texts.set(id, block);
    },
    dropText: function (id) { texts.delete(id); },
    drawText: function (id, a, b, c, d, e, f) {
      const block = texts.get(id);
      if (!block)
        return;
      ctx.setTransform(a, b, c, d, e, f);
      ctx.globalAlpha = 1;
      ctx.drawImage(block, 0, 0, block.width, block.height, 0, 0, 1, 1);
    },
    // Sound: our mixer fills the buffers of a script processor, on this thread.
    startAudio: function () {
      const Context = window.AudioContext || window.webkitAudioContext;
      if (!Context)
        return 0;
      audio.context = new Context();
      audio.node = audio.context.createScriptProcessor(1024, 0, 2);
      audio.node.onaudioprocess = function (event) {
        const out = event.outputBuffer;
        const frames = out.length;
        const pointer = Module['_web_backend_mix'](frames) >> 2;
        const left = out.getChannelData(0);
        const right = out.getChannelData(1);
        const samples = HEAPF32;
        for (let i = 0; i < frames; i++) {
          left[i] = samples[pointer + 2 * i];
          right[i] = samples[pointer + 2 * i + 1];
        }
      };
      audio.node.connect(audio.context.destination);
      return audio.context.sampleRate;
    },
    audioState: function () { return audio.context ? audio.context.state : 'none'; },
    // The node that carries our mixer's sound, for whoever wants to listen to it.
    audioOutput: function () { return audio.node; },
  };
})();
