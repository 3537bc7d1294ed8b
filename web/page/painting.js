// Painting the frames the program presents on the screen canvas: cells
// in the PC's colours with their glyphs, or the graphics surface, sized to
// the room the page gives it.
import format from './screen-format.js';
import { drawShape, isShape } from './glyph-shapes.js';

const { columns: COLUMNS, rows: ROWS, surfaceWidth: SURFACE_WIDTH,
  surfaceHeight: SURFACE_HEIGHT, palette: PALETTE } = format;
// Blinking text is shown, then hidden, each for this long (the PC's ~1.875 Hz).
const BLINK_PHASE_MS = 267;
// How far the shape may stray from 4:3 to give each surface pixel a whole
// number of device pixels.
const SHAPE_TOLERANCE = 0.05;

// The frame last presented.
export const frame = {
  cells: new Uint8Array(ROWS * COLUMNS * format.bytesPerCell),  // code, foreground, background
  cursorRow: 1,
  cursorColumn: 1,
  cursorVisible: false,
  pixels: null,  // the surface's pixels in graphics mode, else null
};

// The largest canvas, in device pixels, that fits width x height with a
// whole number of device pixels across and down each surface pixel and a
// shape within the tolerance of 4:3; null when no such canvas fits.
// Only sizes that are whole CSS pixels count: the page lays out nothing
// finer, and a canvas between two sizes is stretched and blurred.
export function wholeScaleSize(width, height, ratio = 1) {
  let best = null;
  const wholeCss = (pixels) => Math.abs(pixels / ratio - Math.round(pixels / ratio)) < 1e-6;
  for (let across = 1; across * SURFACE_WIDTH <= width; ++across) {
    for (let down = 1; down * SURFACE_HEIGHT <= height; ++down) {
      const shape = (across * SURFACE_WIDTH) / (down * SURFACE_HEIGHT);
      if (Math.abs(shape / (4 / 3) - 1) > SHAPE_TOLERANCE) continue;
      if (!wholeCss(across * SURFACE_WIDTH) || !wholeCss(down * SURFACE_HEIGHT)) continue;
      if (!best || across * down > best.across * best.down) best = { across, down };
    }
  }
  return best && { width: best.across * SURFACE_WIDTH, height: best.down * SURFACE_HEIGHT };
}

export function createPainter(canvas) {
  const context = canvas.getContext('2d', { alpha: false });
  // Per cell, what it shows now: -1 when it must be painted again.
  const shown = new Int32Array(ROWS * COLUMNS).fill(-1);
  let glyphs = [];
  let blinkVisible = true;
  let steady = false;  // blinking text shown steadily
  let columnEdges = [];
  let rowEdges = [];

  const surface = document.createElement('canvas');
  surface.width = SURFACE_WIDTH;
  surface.height = SURFACE_HEIGHT;
  const surfaceContext = surface.getContext('2d');
  const surfaceImage = surfaceContext.createImageData(SURFACE_WIDTH, SURFACE_HEIGHT);

  // Sizes the canvas for the room (CSS pixels), at whole device-pixel
  // scales where the room allows, else at 4:3; minHeight is the least
  // height, however wide that makes it, and minFont the least font size,
  // however narrow the glyphs must be drawn to fit their cells.
  function fit(room, minHeight = 0, minFont = 0) {
    const ratio = window.devicePixelRatio || 1;
    let cssWidth = Math.max(160, Math.floor(Math.min(room.width, room.height * 4 / 3)));
    if (cssWidth * 3 / 4 < minHeight) cssWidth = Math.ceil(minHeight * 4 / 3);
    const whole = wholeScaleSize(Math.floor(cssWidth * ratio), Math.floor(cssWidth * 3 / 4 * ratio),
      ratio);
    const css = whole ? { width: whole.width / ratio, height: whole.height / ratio }
      : { width: cssWidth, height: Math.floor(cssWidth * 3 / 4) };
    canvas.style.width = `${Math.round(css.width)}px`;
    canvas.style.height = `${Math.round(css.height)}px`;
    canvas.width = whole ? whole.width : Math.round(css.width * ratio);
    canvas.height = whole ? whole.height : Math.round(css.height * ratio);
    columnEdges = Array.from({ length: COLUMNS + 1 }, (_, k) => Math.round(k * canvas.width / COLUMNS));
    rowEdges = Array.from({ length: ROWS + 1 }, (_, r) => Math.round(r * canvas.height / ROWS));
    chooseFont(minFont * ratio);
    canvas.dataset.fontPx = String(fontSize / ratio);
    paintAll();
  }

  // A monospace font as large as a cell's width allows, or minimum.
  let fontSize = 16;
  function chooseFont(minimum) {
    const cellWidth = canvas.width / COLUMNS;
    const cellHeight = canvas.height / ROWS;
    context.font = '100px monospace';
    const advance = context.measureText('M').width / 100 || 0.6;
    fontSize = Math.max(4, Math.floor(Math.min(cellHeight * 0.9,
      Math.max(cellWidth / advance, minimum))));
    const size = fontSize;
    context.font = `${size}px monospace`;
    context.textAlign = 'center';
    context.textBaseline = 'middle';
  }

  function paintAll() {
    shown.fill(-1);
    paint();
  }

  function paint() {
    if (frame.pixels) paintSurface(); else paintCells();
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

  // Paints the cells whose code, colours, blink phase or cursor changed:
  // first the backgrounds, a run of changed cells of one colour at a time,
  // then the glyphs, the colour set only when it changes (both are what a
  // frame's painting costs).
  function paintCells() {
    const cursor = cursorCell();
    const changed = [];
    for (let i = 0; i < ROWS * COLUMNS; ++i) {
      const code = frame.cells[3 * i];
      const foreground = frame.cells[3 * i + 1];
      const background = frame.cells[3 * i + 2];
      const hidden = foreground >= 16 && !blinkVisible && !steady;
      const state = code | (foreground << 8) | (background << 16) | (hidden ? 1 << 24 : 0) |
                    (i === cursor ? 1 << 25 : 0);
      if (shown[i] === state) continue;
      shown[i] = state;
      changed.push(i);
    }
    if (changed.length === 0) return;
    let colour = null;
    const use = (next) => {
      if (next !== colour) context.fillStyle = colour = next;
    };
    for (let k = 0; k < changed.length;) {
      const first = changed[k];
      const background = frame.cells[3 * first + 2] & 7;
      let last = first;
      while (k + 1 < changed.length && changed[k + 1] === last + 1 &&
             (changed[k + 1] % COLUMNS) !== 0 && (frame.cells[3 * changed[k + 1] + 2] & 7) === background) {
        last = changed[++k];
      }
      ++k;
      const column = first % COLUMNS;
      const row = (first - column) / COLUMNS;
      use(PALETTE[background]);
      context.fillRect(columnEdges[column], rowEdges[row],
        columnEdges[column + last - first + 1] - columnEdges[column], rowEdges[row + 1] - rowEdges[row]);
    }
    for (const i of changed) {
      const code = frame.cells[3 * i];
      const foreground = frame.cells[3 * i + 1];
      const hidden = foreground >= 16 && !blinkVisible && !steady;
      const withCursor = i === cursor;
      const visible = !hidden && (isShape(code) ||
        (glyphs[code] && glyphs[code] !== ' ' && glyphs[code] !== '\u00a0'));
      if (!visible && !withCursor) continue;
      const column = i % COLUMNS;
      const row = (i - column) / COLUMNS;
      const x0 = columnEdges[column];
      const y0 = rowEdges[row];
      const width = columnEdges[column + 1] - x0;
      const height = rowEdges[row + 1] - y0;
      use(PALETTE[foreground & 15]);
      if (visible && isShape(code)) drawShape(context, code, x0, y0, width, height);
      else if (visible) context.fillText(glyphs[code], x0 + width / 2, y0 + height / 2, width);
      if (withCursor) {
        // The PC's underline cursor: the cell's lowest eighth.
        const thickness = Math.max(1, Math.round(height / 8));
        context.fillRect(x0, y0 + height - thickness, width, thickness);
      }
    }
  }

  setInterval(() => {
    blinkVisible = !blinkVisible;
    if (!frame.pixels && !steady) paintCells();
  }, BLINK_PHASE_MS);

  return {
    fit,
    // Takes a presented frame and paints what changed.
    present(cells, row, column, visible, pixels) {
      frame.cells.set(cells);
      frame.cursorRow = row;
      frame.cursorColumn = column;
      frame.cursorVisible = visible;
      const wasGraphics = frame.pixels !== null;
      frame.pixels = pixels ? pixels.slice() : null;
      if (wasGraphics && !frame.pixels) paintAll(); else paint();
    },
    setGlyphs(list) {
      glyphs = list;
      paintAll();
    },
    // With steady true, blinking text stays shown.
    setSteady(value) {
      steady = value;
      paintAll();
    },
    // The cell (1-based row and column) under a point of the canvas, in CSS pixels.
    cellAt(x, y) {
      const box = canvas.getBoundingClientRect();
      return { row: Math.floor(((y - box.top) / box.height) * ROWS) + 1,
        column: Math.floor(((x - box.left) / box.width) * COLUMNS) + 1 };
    },
  };
}

export const SCREEN = { COLUMNS, ROWS };
