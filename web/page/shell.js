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
    }
    if (newWait) {
      newWait = false;
      const rows = screenRows();
      touchKeys.show(rows);
      if (touchKeys.isMenu()) sinceMenu = rows[0].includes('ELECTRICAL') ? ['<Esc>'] : [];
    }
    followCursor();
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
    reader.announce();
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

// ---- Layout: the screen as large as its room allows; on a touch screen
// never smaller than readable, panned to keep the cursor in view.

function fitToWindow() {
  const edge = 8;  // the frame's border and outline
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

// Moves the screen onto whole device pixels: the page around it may put
// it between two, and the display would then blend every edge.
function alignToDevicePixels() {
  const frameElement = canvas.parentElement;
  frameElement.style.transform = '';
  const ratio = window.devicePixelRatio || 1;
  const box = canvas.getBoundingClientRect();
  const shift = (at) => (Math.round(at * ratio) - at * ratio) / ratio;
  frameElement.style.transform = `translate(${shift(box.left)}px, ${shift(box.top)}px)`;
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
// loading line going, the end message coming).
new ResizeObserver(fitToWindow).observe(viewport);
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
element('copy-screen').addEventListener('click', copyScreen);
element('copy-link').addEventListener('click', () => copyText(linkToTopic()));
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

function wasmBinary() {
  const embedded = document.getElementById('voltarix-wasm');
  if (!embedded) return undefined;
  const text = atob(embedded.textContent.trim());
  const bytes = new Uint8Array(text.length);
  for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
  return bytes;
}

if (typeof createVoltarix !== 'function') {
  showProblem('its program file voltarix.js did not load');
} else {
  createVoltarix({
    page: hooks,
    arguments: showTitles ? [] : ['--skip-intro'],
    wasmBinary: wasmBinary(),
    onAbort: (what) => showProblem(`the program stopped: ${what}`),
    printErr: () => {},
  }).then((loaded) => {
    instance = loaded;
    const glyphs = Array.from({ length: 256 }, (_, code) =>
      String.fromCodePoint(instance._vlx_glyph(code)));
    painter.setGlyphs(glyphs);
    setReaderGlyphs(glyphs);
    // The first frame came before the glyphs: its text again, with them.
    reader.update();
    touchKeys.show(screenRows());
    learnKeyNames((name) => withText(name, instance._vlx_key_of));
    contract.started(program);
    for (const [key, shift] of waitingKeys.splice(0)) program.press(key, shift);
    if (keysToType) contract.type(keysToType).catch((error) => showProblem(`?keys= ${error.message}`));
  }, (error) => showProblem(String(error?.message ?? error)));
}

// Offline use: a service worker keeps every file of the served page.
if ('serviceWorker' in navigator && /^https?:$/.test(location.protocol) &&
    !document.getElementById('voltarix-wasm')) {
  navigator.serviceWorker.register('sw.js').catch(() => {});
}
