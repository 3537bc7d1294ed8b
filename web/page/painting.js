// Painting the frames the program presents on the screen canvas: cells
// in the PC's colours with their glyphs, or the graphics surface, sized to
// the room the page gives it.
import format from './screen-format.js';
import { drawShape, isShade, isShape } from './glyph-shapes.js';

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
  let presented = false;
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

  // A monospace font as large as a cell's width allows, or minimum; its
  // advance and what a cell has more (device pixels), and per code the
  // glyph's width (NaN until measured).
  let fontSize = 16;
  let advance = 0;
  let spacing = 0;
  const glyphWidths = new Float32Array(256).fill(NaN);
  function chooseFont(minimum) {
    const cellWidth = canvas.width / COLUMNS;
    const cellHeight = canvas.height / ROWS;
    context.letterSpacing = '0px';
    context.font = '100px monospace';
    const share = context.measureText('M').width / 100 || 0.6;
    fontSize = Math.max(4, Math.floor(Math.min(cellHeight * 0.9,
      Math.max(cellWidth / share, minimum))));
    context.font = `${fontSize}px monospace`;
    context.textAlign = 'left';
    context.textBaseline = 'middle';
    context.fontKerning = 'none';
    advance = context.measureText('M').width;
    // Set once: a change of spacing makes the browser lay out every text again.
    spacing = Math.max(0, cellWidth - advance);
    context.letterSpacing = `${spacing}px`;
    glyphWidths.fill(NaN);
  }

  function paintAll() {
    shown.fill(-1);
    paint();
  }

  function paint() {
    if (!presented) return;  // nothing to show before the program's first frame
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
    paintGlyphs(changed, cursor, use);
  }

  // The glyphs of the changed cells. The glyphs of a row in one colour
  // are drawn as one text, spaced out to the cells, with spaces for the
  // cells between (a call per cell was most of a frame's cost); shapes,
  // and glyphs not as wide as the font's advance, are drawn on their own.
  function paintGlyphs(changed, cursor, use) {
    // By row and colour, { first, text, colour }: text from cell first on.
    const runs = new Map();
    let cursorPainted = false;
    // The shapes' rectangles, a path per colour filled at once: the same
    // pixels as a rectangle at a time (all edges lie on whole pixels),
    // for a call per colour rather than several per cell.
    const shapes = new Map();
    for (const i of changed) {
      if (i === cursor) cursorPainted = true;
      const code = frame.cells[3 * i];
      const foreground = frame.cells[3 * i + 1];
      const hidden = foreground >= 16 && !blinkVisible && !steady;
      const glyph = glyphs[code];
      if (hidden || (!isShape(code) && (!glyph || glyph === ' ' || glyph === '\u00a0'))) continue;
      const colour = PALETTE[foreground & 15];
      if (!isShape(code) && fitsAdvance(code)) {
        const key = Math.floor(i / COLUMNS) * 16 + (foreground & 15);
        const run = runs.get(key);
        if (run) run.text += ' '.repeat(i - run.first - run.text.length) + glyph;
        else runs.set(key, { first: i, text: glyph, colour });
        continue;
      }
      const { x0, y0, width, height } = cellBox(i);
      if (isShape(code) && !isShade(code)) {
        if (!shapes.has(colour)) shapes.set(colour, new Path2D());
        const path = shapes.get(colour);
        const rects = shapeRects(code, width, height);
        for (let k = 0; k < rects.length; k += 4) {
          path.rect(x0 + rects[k], y0 + rects[k + 1], rects[k + 2], rects[k + 3]);
        }
        continue;
      }
      use(colour);
      if (isShape(code)) drawShape(context, code, x0, y0, width, height);
      else paintAlone(code, x0, y0, width, height);
    }
    for (const [colour, path] of shapes) {
      use(colour);
      context.fill(path);
    }
    paintRuns(runs.values(), use);
    if (cursorPainted) {
      // The PC's underline cursor: the cell's lowest eighth.
      const { x0, y0, width, height } = cellBox(cursor);
      const thickness = Math.max(1, Math.round(height / 8));
      use(PALETTE[frame.cells[3 * cursor + 1] & 15]);
      context.fillRect(x0, y0 + height - thickness, width, thickness);
    }
  }

  // Each run from its first cell's left edge, a glyph per cell: spaced
  // out by what a cell has more than the advance (the context's letter
  // spacing), or squeezed to the cells where the font is wider than they are.
  function paintRuns(runs, use) {
    const cellWidth = canvas.width / COLUMNS;
    for (const { first, text, colour } of runs) {
      const { x0, y0, height } = cellBox(first);
      use(colour);
      if (spacing > 0) context.fillText(text, x0 + spacing / 2, y0 + height / 2);
      else context.fillText(text, x0, y0 + height / 2, text.length * cellWidth);
    }
  }

  // A glyph of another width than the advance in the middle of its cell,
  // squeezed to the cell when wider (the letter spacing after it is no
  // part of the glyph, but of the width the squeezing sees).
  function paintAlone(code, x0, y0, width, height) {
    const own = glyphWidth(code);
    const middle = y0 + height / 2;
    if (own <= width) context.fillText(glyphs[code], x0 + (width - own) / 2, middle);
    else context.fillText(glyphs[code], x0, middle, (width * (own + spacing)) / own);
  }

  // The rectangles (x, y, width, height from the cell's corner) a shape
  // fills in a cell of a size, worked out once. Each is the same way
  // round, so that overlaps in a path never cancel.
  const knownShapes = new Map();
  function shapeRects(code, width, height) {
    const key = `${code} ${width} ${height}`;
    let rects = knownShapes.get(key);
    if (!rects) {
      rects = [];
      drawShape({ fillRect: (x, y, w, h) => rects.push(Math.min(x, x + w), Math.min(y, y + h),
        Math.abs(w), Math.abs(h)) }, code, 0, 0, width, height);
      knownShapes.set(key, rects);
    }
    return rects;
  }

  function cellBox(i) {
    const column = i % COLUMNS;
    const row = (i - column) / COLUMNS;
    const x0 = columnEdges[column];
    const y0 = rowEdges[row];
    return { x0, y0, width: columnEdges[column + 1] - x0, height: rowEdges[row + 1] - y0 };
  }

  // The width of code's glyph, measured the first time it is drawn in
  // this font; whether it is the font's advance.
  function glyphWidth(code) {
    if (Number.isNaN(glyphWidths[code])) {
      glyphWidths[code] = context.measureText(glyphs[code]).width - spacing;
    }
    return glyphWidths[code];
  }
  const fitsAdvance = (code) => Math.abs(glyphWidth(code) - advance) < 0.01;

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
      presented = true;
      if (wasGraphics && !frame.pixels) paintAll(); else paint();
    },
    setGlyphs(list) {
      glyphs = list;
      glyphWidths.fill(NaN);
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
