// The page shell: starts the program, lays out the screen and its
// controls, shows the loading state, a start failure, the skip control of
// the title screens and the end, and wires the painting, sound, storage,
// input, touch, reader and contract modules to the program's calls.
import { createContract } from './contract.js';
import { attachInput, WAY_OUT } from './input.js';
import { learnKeyNames, notationOf } from './key-names.js';
import { createPainter, frame, SCREEN } from './painting.js';
import { createReader, screenRows, setReaderGlyphs } from './reader.js';
import { createBeeper } from './sound.js';
import { loadColorFile, rememberTitlesSeen, storeColorFile, titlesSeen } from './storage.js';
import { createTouchKeys, isTouchScreen } from './touch.js';

// On a touch screen a character is at least this high (CSS pixels), the
// screen wider than the window if need be, panned to follow the cursor.
const TOUCH_FONT_PX = 12.5;
const TOUCH_CELL_PX = 14;
const TOUCH_SIDE_PANEL_PX = 300;  // as index.html's landscape layout gives the buttons

const element = (id) => document.getElementById(id);
const canvas = element('screen');
const viewport = element('viewport');
const status = element('status');
const typing = element('typing');
const panel = element('keys');
const skipButton = element('skip');
const ended = element('ended');
const query = new URLSearchParams(location.search);
const keysToType = query.get('keys');
const touch = isTouchScreen();
document.body.classList.toggle('touch', touch);
panel.hidden = !touch;
element('way-out').textContent = WAY_OUT;

// ---- Starting: the title screens on a first visit, or when asked for.

const showTitles = query.has('intro') ||
  (!query.has('skip-intro') && keysToType === null && !titlesSeen());
if (showTitles) skipButton.hidden = false;

function showProblem(reason) {
  status.hidden = false;
  status.className = 'problem';
  status.setAttribute('role', 'alert');
  status.textContent = `VOLTARIX could not start (${reason}). Reload the page to try again; ` +
    'if that fails, open voltarix.html from the build folder, which needs no server, ' +
    'or serve the folder (make web-serve) and open its address.';
}

// ---- The modules.

const painter = createPainter(canvas);
const beeper = createBeeper();
const contract = createContract();
const reader = createReader(element('rows'), element('announce'));
let instance = null;
const waitingKeys = [];  // pressed before the program had loaded

const program = {
  press(key, shift) {
    if (!instance) {
      waitingKeys.push([key, shift]);
      return true;
    }
    return withText(key, (name) => instance._vlx_press(name, shift ? 1 : 0)) === 1;
  },
  push(character, scan) {
    beeper.wake();
    if (instance) instance._vlx_push(character, scan);
  },
  typeScript: (text) => instance.UTF8ToString(withText(text, instance._vlx_type)),
  screen: () => JSON.parse(instance.UTF8ToString(instance._vlx_screen())),
};

// Calls the program with a text (ccall would take the suspended program
// for an asynchronous call and answer with a promise).
function withText(text, call) {
  const pointer = instance.allocateUTF8(text);
  try {
    return call(pointer);
  } finally {
    instance._free(pointer);
  }
}

const touchKeys = createTouchKeys({ panel, typing, program, painter, screen: canvas });

// ---- What was typed since the last menu, for a link that types it again.

let sinceMenu = [];
let newWait = false;

function copyText(text) {
  if (navigator.clipboard && window.isSecureContext) {
    return navigator.clipboard.writeText(text).catch(() => copyByCommand(text));
  }
  return Promise.resolve(copyByCommand(text));
}
function copyByCommand(text) {
  const field = document.createElement('textarea');
  field.value = text;
  document.body.append(field);
  field.select();
  document.execCommand('copy');
  field.remove();
}
const copyScreen = () => copyText(screenRows().join('\n'));
function linkToTopic() {
  const address = new URL(location.href);
  address.search = '';
  address.hash = '';
  address.searchParams.set('keys', sinceMenu.join(''));
  return address.href;
}

// ---- The calls the program makes (Module.page).

let painted = false;
const hooks = {
  paint(cells, row, column, visible, pixels) {
    painter.present(cells, row, column, visible, pixels);
    if (!painted) {
      painted = true;
      if (status.className !== 'problem') status.hidden = true;
      // Once the first frame is shown, not in its way.
      requestAnimationFrame(() => setTimeout(keepForOffline, 0));
    }
    if (newWait) {
      newWait = false;
      if (touch) touchKeys.show(screenRows());
      // A menu starts what a link types again: from the electronics menu,
      // where the program starts, or Esc to the electrical one.
      if (touchKeys.isMenu()) sinceMenu = screenRows(1)[0].includes('ELECTRICAL') ? ['<Esc>'] : [];
    }
    if (touch) followCursor();
  },
  beep: () => beeper.beep(),
  keyWanted() {
    if (!skipButton.hidden) {
      skipButton.hidden = true;
      if (showTitles) rememberTitlesSeen();
    }
    contract.markReady();
  },
  nextKey() {
    contract.idle();
    // Read out after the frame is shown, not in the way of the next key.
    clearTimeout(announcing);
    announcing = setTimeout(() => reader.announce(), 0);
    return new Promise((resolve) => { resumeProgram = resolve; });
  },
  keyQueued() {
    contract.busy();
    const resume = resumeProgram;
    resumeProgram = null;
    if (resume) resume();
  },
  expect(kind, choices) {
    touchKeys.expect(kind, choices);
    newWait = true;
  },
  keyTaken(character, scan) { sinceMenu.push(notationOf(character, scan)); },
  runEnded(hasEnded) { ended.hidden = !hasEnded; },
  loadColorFile,
  storeColorFile,
};
let resumeProgram = null;
let announcing = 0;

// ---- Layout: the screen as large as its room allows; on a touch screen
// never smaller than readable, panned to keep the cursor in view.

function fitToWindow() {
  fittedTo = viewportSize();
  const edge = 8;  // room for the edge drawn around the screen
  if (touch) {
    // The window less the buttons' room: beside the screen when the phone
    // lies on its side, below it when upright.
    const onItsSide = window.innerWidth > window.innerHeight;
    const room = onItsSide
      ? { width: window.innerWidth - TOUCH_SIDE_PANEL_PX - edge, height: window.innerHeight - edge }
      : { width: window.innerWidth - edge, height: window.innerHeight * 0.45 };
    painter.fit(room, TOUCH_CELL_PX * SCREEN.ROWS, TOUCH_FONT_PX);
  } else {
    painter.fit({ width: viewport.clientWidth - edge, height: viewport.clientHeight - edge });
  }
  alignToDevicePixels();
  followCursor();
}

// Places the screen on whole device pixels, in the middle of its room:
// the page around it may put it between two, and the display would then
// blend every edge.
function alignToDevicePixels() {
  const frameElement = canvas.parentElement;
  // Whole device pixels where they are whole CSS pixels' fractions the
  // page can lay out (ratios 1, 2, 3), else whole CSS pixels.
  const ratio = window.devicePixelRatio || 1;
  const step = Number.isInteger(ratio) ? 1 / ratio : 1;
  const room = viewport.getBoundingClientRect();
  const place = (start, free) => {
    const screenAt = start + Math.max(0, free / 2);
    return Math.round(screenAt / step) * step - start;
  };
  const left = place(room.left, viewport.clientWidth - frameElement.offsetWidth);
  const top = place(room.top, viewport.clientHeight - frameElement.offsetHeight);
  frameElement.style.margin = `${top}px 0 0 ${left}px`;
}

function followCursor() {
  if (viewport.scrollWidth <= viewport.clientWidth) return;
  const column = frame.cursorVisible ? frame.cursorColumn : 1;
  const x = ((column - 0.5) / SCREEN.COLUMNS) * canvas.getBoundingClientRect().width;
  const margin = viewport.clientWidth / 4;
  if (x < viewport.scrollLeft + margin || x > viewport.scrollLeft + viewport.clientWidth - margin) {
    viewport.scrollLeft = Math.max(0, x - viewport.clientWidth / 2);
  }
}

// The viewport changes with the window and with the page around it (the
// end message coming and going).
const viewportSize = () =>
  `${viewport.clientWidth}x${viewport.clientHeight}x${window.devicePixelRatio}`;
let fittedTo = '';
new ResizeObserver(() => {
  if (viewportSize() !== fittedTo) fitToWindow();
}).observe(viewport);
fitToWindow();

const reducedMotion = window.matchMedia('(prefers-reduced-motion: reduce)');
painter.setSteady(reducedMotion.matches);
reducedMotion.addEventListener('change', () => painter.setSteady(reducedMotion.matches));

// ---- Controls.

attachInput({
  screen: canvas,
  typing,
  program,
  page: {
    wake: () => beeper.wake(),
    leave: () => element('copy-screen').focus(),
    copy: copyScreen,
  },
});
// A control clicked with the mouse or a finger gives the keys back to the
// screen; reached by the keyboard, it keeps the focus.
const backToScreen = (event) => { if (event.detail > 0) canvas.focus({ preventScroll: true }); };
element('copy-screen').addEventListener('click', (event) => {
  copyScreen();
  backToScreen(event);
});
element('copy-link').addEventListener('click', (event) => {
  copyText(linkToTopic());
  backToScreen(event);
});
skipButton.addEventListener('click', () => {
  rememberTitlesSeen();
  skipButton.hidden = true;
  if (instance) instance._vlx_skip_intro();
  canvas.focus({ preventScroll: true });
});
canvas.addEventListener('click', () => {
  beeper.wake();
  if (!ended.hidden) program.push(32, 0);
});
canvas.focus({ preventScroll: true });

// ---- The program.

// The program's code: compiled from the copy inside the single file, or
// from voltarix.wasm, whose compiling index.html starts before the page's
// modules have loaded.
function compiledProgram() {
  const embedded = document.getElementById('voltarix-wasm');
  if (!embedded) return window.voltarixCode ?? WebAssembly.compileStreaming(fetch('voltarix.wasm'));
  const text = atob(embedded.textContent.trim());
  const bytes = new Uint8Array(text.length);
  for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
  return WebAssembly.compile(bytes);
}

// Before the program's main runs: its glyphs and key names.
function programLoaded(loaded) {
  instance = loaded;
  const glyphs = Array.from({ length: 256 }, (_, code) =>
    String.fromCodePoint(instance._vlx_glyph(code)));
  painter.setGlyphs(glyphs);
  setReaderGlyphs(glyphs);
  learnKeyNames((name) => withText(name, instance._vlx_key_of));
}

if (typeof createVoltarix !== 'function') {
  showProblem('its program file voltarix.js did not load');
} else {
  const options = {
    page: hooks,
    arguments: showTitles ? [] : ['--skip-intro'],
    instantiateWasm(imports, receive) {
      compiledProgram().then((module) => WebAssembly.instantiate(module, imports)
        .then((made) => receive(made, module)))
        .catch((error) => showProblem(`its program could not be loaded: ${error?.message ?? error}`));
      return {};
    },
    onRuntimeInitialized: () => programLoaded(options),
    onAbort: (what) => showProblem(`the program stopped: ${what}`),
    printErr: () => {},
  };
  createVoltarix(options).then(() => {
    contract.started(program);
    for (const [key, shift] of waitingKeys.splice(0)) program.press(key, shift);
    if (keysToType) contract.type(keysToType).catch((error) => showProblem(`?keys= ${error.message}`));
  }, (error) => showProblem(String(error?.message ?? error)));
}

// Offline use: a service worker keeps every file of the served page.
function keepForOffline() {
  if ('serviceWorker' in navigator && /^https?:$/.test(location.protocol) &&
      !document.getElementById('voltarix-wasm')) {
    navigator.serviceWorker.register('sw.js').catch(() => {});
  }
}
