// The page around the program: it paints the frames the program presents
// on the canvas, turns the browser's keys into the program's, plays the
// beeps, keeps the colour file in localStorage and offers window.voltarix
// to scripts that drive the page (ready, type, screen).
'use strict';

(() => {
  const COLUMNS = 80;
  const ROWS = 25;
  const SURFACE_WIDTH = 640;
  const SURFACE_HEIGHT = 200;
  // The PC's sixteen colours.
  const PALETTE = [
    '#000000', '#0000aa', '#00aa00', '#00aaaa', '#aa0000', '#aa00aa', '#aa5500', '#aaaaaa',
    '#555555', '#5555ff', '#55ff55', '#55ffff', '#ff5555', '#ff55ff', '#ffff55', '#ffffff',
  ];
  // Blinking text is shown, then hidden, each for this long (the PC's ~1.875 Hz).
  const BLINK_PHASE_MS = 267;
  const BEEP_HZ = 800;
  const BEEP_SECONDS = 0.25;
  // How far ahead of the audio clock a tone is scheduled. The clock moves in
  // steps of a few milliseconds, also between two lines of script, so a tone
  // set to start "now" may already be late and lose its first step.
  const BEEP_LEAD_SECONDS = 0.05;
  const COLOR_FILE_KEY = 'VLXCOLOR.DAT';

  const canvas = document.getElementById('screen');
  const context = canvas.getContext('2d', { alpha: false });
  const typing = document.getElementById('typing');

  // ---- The frame last presented, and what is painted of it.

  const frame = {
    cells: new Uint8Array(ROWS * COLUMNS * 3),  // code, foreground, background per cell
    cursorRow: 1,
    cursorColumn: 1,
    cursorVisible: false,
    pixels: null,  // the 640 x 200 surface in graphics mode, else null
  };
  // Per cell, what it shows now: -1 when it must be painted again.
  const shown = new Int32Array(ROWS * COLUMNS).fill(-1);
  let blinkVisible = true;
  let columnEdges = [];
  let rowEdges = [];
  let glyphs = [];

  const surface = document.createElement('canvas');
  surface.width = SURFACE_WIDTH;
  surface.height = SURFACE_HEIGHT;
  const surfaceContext = surface.getContext('2d');
  const surfaceImage = surfaceContext.createImageData(SURFACE_WIDTH, SURFACE_HEIGHT);

  // The canvas keeps the screen's 4:3 shape inside the window, at the
  // display's own pixels; cell edges fall on whole pixels.
  function fitToWindow() {
    const keys = document.getElementById('keys');
    const room = { width: window.innerWidth, height: window.innerHeight - keys.offsetHeight };
    const cssWidth = Math.max(160, Math.floor(Math.min(room.width, room.height * 4 / 3)));
    const cssHeight = Math.floor(cssWidth * 3 / 4);
    const ratio = window.devicePixelRatio || 1;
    canvas.style.width = cssWidth + 'px';
    canvas.style.height = cssHeight + 'px';
    canvas.width = Math.round(cssWidth * ratio);
    canvas.height = Math.round(cssHeight * ratio);
    columnEdges = Array.from({ length: COLUMNS + 1 }, (_, k) => Math.round(k * canvas.width / COLUMNS));
    rowEdges = Array.from({ length: ROWS + 1 }, (_, r) => Math.round(r * canvas.height / ROWS));
    chooseFont();
    paintAll();
  }

  // A monospace font as large as a cell allows.
  let fontSize = 16;
  function chooseFont() {
    const cellWidth = canvas.width / COLUMNS;
    const cellHeight = canvas.height / ROWS;
    context.font = '100px monospace';
    const advance = context.measureText('M').width / 100 || 0.6;
    fontSize = Math.max(4, Math.floor(Math.min(cellHeight * 0.9, cellWidth / advance)));
    context.font = fontSize + 'px monospace';
    context.textAlign = 'center';
    context.textBaseline = 'middle';
  }

  function paintAll() {
    shown.fill(-1);
    paint();
  }

  function paint() {
    if (frame.pixels) {
      paintSurface();
    } else {
      paintCells();
    }
  }

  function paintSurface() {
    const data = surfaceImage.data;
    for (let i = 0; i < SURFACE_WIDTH * SURFACE_HEIGHT; ++i) {
      const level = frame.pixels[i] ? 255 : 0;
      data[4 * i] = data[4 * i + 1] = data[4 * i + 2] = level;
      data[4 * i + 3] = 255;
    }
    surfaceContext.putImageData(surfaceImage, 0, 0);
    context.imageSmoothingEnabled = false;
    context.drawImage(surface, 0, 0, canvas.width, canvas.height);
    shown.fill(-1);  // the cells are painted afresh when text comes back
  }

  function cursorCell() {
    if (!frame.cursorVisible) return -1;
    return (frame.cursorRow - 1) * COLUMNS + (frame.cursorColumn - 1);
  }

  // Paints the cells whose code, colours, blink phase or cursor changed.
  function paintCells() {
    const cursor = cursorCell();
    for (let i = 0; i < ROWS * COLUMNS; ++i) {
      const code = frame.cells[3 * i];
      const foreground = frame.cells[3 * i + 1];
      const background = frame.cells[3 * i + 2];
      const hidden = foreground >= 16 && !blinkVisible;
      const state = code | (foreground << 8) | (background << 16) | (hidden ? 1 << 24 : 0) |
                    (i === cursor ? 1 << 25 : 0);
      if (shown[i] === state) continue;
      shown[i] = state;
      paintCell(i, code, foreground & 15, background & 7, hidden, i === cursor);
    }
  }

  function paintCell(i, code, foreground, background, hidden, withCursor) {
    const column = i % COLUMNS;
    const row = (i - column) / COLUMNS;
    const x0 = columnEdges[column];
    const y0 = rowEdges[row];
    const width = columnEdges[column + 1] - x0;
    const height = rowEdges[row + 1] - y0;
    context.fillStyle = PALETTE[background];
    context.fillRect(x0, y0, width, height);
    context.fillStyle = PALETTE[foreground];
    if (!hidden) drawGlyph(code, x0, y0, width, height);
    if (withCursor) {
      // The PC's underline cursor: the cell's lowest eighth.
      const thickness = Math.max(1, Math.round(height / 8));
      context.fillRect(x0, y0 + height - thickness, width, thickness);
    }
  }

  // ---- Glyphs: lines, blocks and shades by code, everything else by font.

  // Box-drawing codes 179-218 as the weight (0 none, 1 single, 2 double)
  // of the arms they send up, down, left and right.
  const BOX_ARMS = {
    179: [1, 1, 0, 0], 180: [1, 1, 1, 0], 181: [1, 1, 2, 0], 182: [2, 2, 1, 0],
    183: [0, 2, 1, 0], 184: [0, 1, 2, 0], 185: [2, 2, 2, 0], 186: [2, 2, 0, 0],
    187: [0, 2, 2, 0], 188: [2, 0, 2, 0], 189: [2, 0, 1, 0], 190: [1, 0, 2, 0],
    191: [0, 1, 1, 0], 192: [1, 0, 0, 1], 193: [1, 0, 1, 1], 194: [0, 1, 1, 1],
    195: [1, 1, 0, 1], 196: [0, 0, 1, 1], 197: [1, 1, 1, 1], 198: [1, 1, 0, 2],
    199: [2, 2, 0, 1], 200: [2, 0, 0, 2], 201: [0, 2, 0, 2], 202: [2, 0, 2, 2],
    203: [0, 2, 2, 2], 204: [2, 2, 0, 2], 205: [0, 0, 2, 2], 206: [2, 2, 2, 2],
    207: [1, 0, 2, 2], 208: [2, 0, 1, 1], 209: [0, 1, 2, 2], 210: [0, 2, 1, 1],
    211: [2, 0, 0, 1], 212: [1, 0, 0, 2], 213: [0, 1, 0, 2], 214: [0, 2, 0, 1],
    215: [2, 2, 1, 1], 216: [1, 1, 2, 2], 217: [1, 0, 1, 0], 218: [0, 1, 0, 1],
  };
  // Shades 176-178 as the share of the foreground mixed into the cell.
  const SHADES = { 176: 0.25, 177: 0.5, 178: 0.75 };

  // Draws in the current fill style.
  function drawGlyph(code, x0, y0, width, height) {
    if (BOX_ARMS[code]) {
      drawBox(BOX_ARMS[code], x0, y0, width, height);
    } else if (SHADES[code]) {
      context.globalAlpha = SHADES[code];
      context.fillRect(x0, y0, width, height);
      context.globalAlpha = 1;
    } else if (code === 219) {
      context.fillRect(x0, y0, width, height);
    } else if (code === 220 || code === 223) {
      const half = Math.round(height / 2);
      context.fillRect(x0, code === 220 ? y0 + half : y0, width, code === 220 ? height - half : half);
    } else if (code === 221 || code === 222) {
      const half = Math.round(width / 2);
      context.fillRect(code === 221 ? x0 : x0 + half, y0, code === 221 ? half : width - half, height);
    } else if (glyphs[code] && glyphs[code] !== ' ' && glyphs[code] !== '\u00a0') {
      context.fillText(glyphs[code], x0 + width / 2, y0 + height / 2, width);
    }
  }

  // Lines of a box character, each from the cell's middle to its edge, so
  // that they meet the lines of the neighbouring cells exactly.
  function drawBox([up, down, left, right], x0, y0, width, height) {
    const x1 = x0 + width;
    const y1 = y0 + height;
    const t = Math.max(1, Math.round(width / 8));  // line thickness
    const s = t + Math.max(1, Math.round(width / 8));  // from the middle to a double line
    const cx = x0 + ((width - t) >> 1);  // left edge of a line through the middle
    const cy = y0 + ((height - t) >> 1);  // top edge of a line through the middle
    const horizontalDouble = left === 2 || right === 2;
    const verticalDouble = up === 2 || down === 2;
    const horizontalSingle = left === 1 || right === 1;
    const verticalSingle = up === 1 || down === 1;
    const across = (y, from, to) => context.fillRect(from, y, to - from, t);
    const along = (x, from, to) => context.fillRect(x, from, t, to - from);

    const reachV = verticalDouble ? s : 0;
    const reachH = horizontalDouble ? s : 0;
    if (left === 1) across(cy, x0, cx + t + reachV);
    if (right === 1) across(cy, cx - reachV, x1);
    if (up === 1) along(cx, y0, cy + t + reachH);
    if (down === 1) along(cx, cy - reachH, y1);

    // A double line's two strokes stop at the stroke of the crossing line
    // on their side, or run through where nothing crosses them.
    const endBefore = (crossing, single, middle) =>
      crossing === 2 ? middle - s + t : single ? middle + t : middle + s + t;
    const startAfter = (crossing, single, middle) =>
      crossing === 2 ? middle + s : single ? middle : middle - s;
    for (const [y, crossing] of [[cy - s, up], [cy + s, down]]) {
      if (left === 2) across(y, x0, endBefore(crossing, verticalSingle, cx));
      if (right === 2) across(y, startAfter(crossing, verticalSingle, cx), x1);
    }
    for (const [x, crossing] of [[cx - s, left], [cx + s, right]]) {
      if (up === 2) along(x, y0, endBefore(crossing, horizontalSingle, cy));
      if (down === 2) along(x, startAfter(crossing, horizontalSingle, cy), y1);
    }
  }

  setInterval(() => {
    blinkVisible = !blinkVisible;
    if (!frame.pixels) paintCells();
  }, BLINK_PHASE_MS);
  window.addEventListener('resize', fitToWindow);

  // ---- The beep: one oscillator per tone, queued on the audio clock.

  let audio = null;
  let toneFreeAt = 0;
  function audioContext() {
    if (!audio && window.AudioContext) audio = new AudioContext();
    return audio;
  }
  function beep() {
    const sound = audioContext();
    if (!sound) return;
    const tone = sound.createOscillator();
    const volume = sound.createGain();
    tone.type = 'square';
    tone.frequency.value = BEEP_HZ;
    volume.gain.value = 0.1;
    tone.connect(volume).connect(sound.destination);
    const start = Math.max(sound.currentTime + BEEP_LEAD_SECONDS, toneFreeAt);
    tone.start(start);
    tone.stop(start + BEEP_SECONDS);
    toneFreeAt = start + BEEP_SECONDS;
  }
  // Browsers let sound start only after a gesture on the page.
  const wakeAudio = () => { const sound = audioContext(); if (sound) sound.resume(); };

  // ---- The colour file, as a string of byte values in localStorage.

  function loadColorFile() {
    try {
      const text = localStorage.getItem(COLOR_FILE_KEY);
      return text === null || /[^\x00-\xff]/.test(text) ? null : text;
    } catch (e) {
      return null;  // storage turned off: as if no file were there
    }
  }
  // Whether the text was stored.
  function storeColorFile(text) {
    try {
      localStorage.setItem(COLOR_FILE_KEY, text);
      return true;
    } catch (e) {
      return false;  // storage turned off or full: the scheme lasts until the page closes
    }
  }

  // ---- Waiting for keys, as the program and the driving scripts see it.

  let markReady;
  const ready = new Promise((resolve) => { markReady = resolve; });
  let idle = false;  // the program waits for a key and none is queued
  let idleWaiters = [];
  let resumeProgram = null;

  const hooks = {
    paint(cells, row, column, visible, pixels) {
      frame.cells.set(cells);
      frame.cursorRow = row;
      frame.cursorColumn = column;
      frame.cursorVisible = visible;
      const wasGraphics = frame.pixels !== null;
      frame.pixels = pixels ? pixels.slice() : null;
      if (wasGraphics && !frame.pixels) paintAll(); else paint();
    },
    beep,
    keyWanted() { markReady(); },
    nextKey() {
      idle = true;
      const waiters = idleWaiters;
      idleWaiters = [];
      waiters.forEach((resolve) => resolve());
      return new Promise((resolve) => { resumeProgram = resolve; });
    },
    keyQueued() {
      idle = false;
      const resume = resumeProgram;
      resumeProgram = null;
      if (resume) resume();
    },
    loadColorFile,
    storeColorFile,
  };

  // ---- Keys.

  let program = null;
  // Calls the program with a text (ccall would take the suspended program
  // for an asynchronous call and answer with a promise).
  function withText(text, call) {
    const pointer = program.allocateUTF8(text);
    try {
      return call(pointer);
    } finally {
      program._free(pointer);
    }
  }
  const press = (key, shift) => withText(key, (name) => program._vlx_press(name, shift ? 1 : 0)) === 1;

  window.addEventListener('keydown', (event) => {
    wakeAudio();
    if (!program || event.isComposing || event.keyCode === 229) return;  // typed text comes as input
    const altGraph = event.getModifierState && event.getModifierState('AltGraph');
    if ((event.ctrlKey || event.altKey || event.metaKey) && !altGraph) return;  // the browser's
    if (event.key === 'F5') return;  // reloading stays possible
    if (press(event.key, event.shiftKey)) event.preventDefault();
  });
  // What a phone's keyboard types arrives here rather than as keys. While
  // it composes a word (or a dead key waits for its letter) the field holds
  // the text so far, and emptying the field would make the keyboard type it
  // again: each change goes to the program as the keys that turn what it
  // was given into the field's text (Backspaces for what it took, then
  // characters), and the field is emptied once the text is done.
  let given = [];  // the field's characters passed on, and whether the program took each
  function passOnTyping(composing, deleting) {
    if (!program) return;
    const now = [...typing.value];
    let same = 0;
    while (same < now.length && same < given.length && now[same] === given[same].character) ++same;
    if (deleting && given.length === same && now.length === same) press('Backspace', false);
    for (const { taken } of given.slice(same)) if (taken) press('Backspace', false);
    given = given.slice(0, same).concat(
      now.slice(same).map((character) => ({ character, taken: press(character, false) })));
    if (!composing) {
      typing.value = '';
      given = [];
    }
  }
  typing.addEventListener('input', (event) => {
    passOnTyping(event.isComposing, event.inputType === 'deleteContentBackward');
  });
  // Some keyboards end a word with no input event after it.
  typing.addEventListener('compositionend', () => setTimeout(() => passOnTyping(false, false), 0));
  for (const button of document.querySelectorAll('#keys button')) {
    button.addEventListener('click', () => {
      wakeAudio();
      typeKeys('<' + button.dataset.key + '>');
      typing.focus({ preventScroll: true });
    });
  }
  canvas.addEventListener('click', () => { wakeAudio(); typing.focus({ preventScroll: true }); });

  // ---- Starting the program, and window.voltarix.

  const started = createVoltarix({
    page: hooks,
    arguments: new URLSearchParams(location.search).has('skip-intro') ? ['--skip-intro'] : [],
  }).then((instance) => {
    program = instance;
    glyphs = Array.from({ length: 256 }, (_, code) => String.fromCodePoint(program._vlx_glyph(code)));
    paintAll();
    return instance;
  });
  fitToWindow();

  // Queues keys in the notation of --keys; resolves once the program waits
  // for a key with none left queued, or has ended.
  function typeKeys(keys) {
    return started.then(() => {
      const problem = program.UTF8ToString(withText(String(keys), program._vlx_type));
      if (problem) throw new Error(problem);
      if (idle) return undefined;
      return new Promise((resolve) => idleWaiters.push(resolve));
    });
  }

  window.voltarix = {
    ready,
    type: typeKeys,
    screen() {
      return program ? JSON.parse(program.UTF8ToString(program._vlx_screen())) : null;
    },
  };
})();
