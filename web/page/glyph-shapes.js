// The shapes drawn by code rather than by font: box-drawing lines, blocks
// and shades, each filling its cell so that neighbours join.

// Box-drawing codes 179-218 as the weight (0 none, 1 single, 2 double) of
// the arms they send up, down, left and right.
export const BOX_ARMS = {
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
const FULL_BLOCK = 219;
const LOWER_HALF = 220;
const LEFT_HALF = 221;
const RIGHT_HALF = 222;
const UPPER_HALF = 223;

// Whether the code is drawn here rather than by the font.
// (A table, looked up for every cell of every frame.)
const SHAPE_CODES = Uint8Array.from({ length: 256 }, (_, code) =>
  (code in BOX_ARMS || code in SHADES || (code >= FULL_BLOCK && code <= UPPER_HALF) ? 1 : 0));
export const isShape = (code) => SHAPE_CODES[code] === 1;

// Whether the shape is a shade, drawn with the context's transparency.
export const isShade = (code) => code in SHADES;

// Draws the shape of code over the cell, in the context's fill style; all
// but the shades need of the context only fillRect.
export function drawShape(context, code, x0, y0, width, height) {
  if (BOX_ARMS[code]) {
    drawBox(context, BOX_ARMS[code], x0, y0, width, height);
  } else if (SHADES[code]) {
    context.globalAlpha = SHADES[code];
    context.fillRect(x0, y0, width, height);
    context.globalAlpha = 1;
  } else if (code === FULL_BLOCK) {
    context.fillRect(x0, y0, width, height);
  } else if (code === LOWER_HALF || code === UPPER_HALF) {
    const half = Math.round(height / 2);
    context.fillRect(x0, code === LOWER_HALF ? y0 + half : y0, width,
      code === LOWER_HALF ? height - half : half);
  } else if (code === LEFT_HALF || code === RIGHT_HALF) {
    const half = Math.round(width / 2);
    context.fillRect(code === LEFT_HALF ? x0 : x0 + half, y0,
      code === LEFT_HALF ? half : width - half, height);
  }
}

// Lines of a box character, each from the cell's middle to its edge, so
// that they meet the lines of the neighbouring cells exactly.
function drawBox(context, [up, down, left, right], x0, y0, width, height) {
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

  // A single line reaches the far stroke of a double line it meets.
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
