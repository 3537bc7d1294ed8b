// The screen as text: the 25 rows kept in the page for assistive
// technology (visually hidden, in step with the canvas) and, once the
// program waits again after a key, a live region saying what changed:
// a new screen's title, else the rows that changed (a result, an error).
import { frame, SCREEN } from './painting.js';

const { COLUMNS, ROWS } = SCREEN;
let glyphs = [];

export function setReaderGlyphs(list) { glyphs = list; }

// The first count rows of the frame as Unicode text.
export function screenRows(count = ROWS) {
  const rows = [];
  for (let row = 0; row < count; ++row) {
    let text = '';
    for (let column = 0; column < COLUMNS; ++column) {
      const code = frame.cells[3 * (row * COLUMNS + column)];
      const glyph = glyphs[code] ?? ' ';
      text += code === 0 || glyph === '\u00a0' ? ' ' : glyph;
    }
    rows.push(text.trimEnd());
  }
  return rows;
}

export function createReader(rowsElement, announcer) {
  const lines = Array.from({ length: ROWS }, () => {
    const line = document.createElement('div');
    rowsElement.append(line);
    return line;
  });
  let spoken = [];  // the rows when the last announcement was made

  // Puts the frame's rows into the page's text.
  function update() {
    const rows = screenRows();
    rows.forEach((text, row) => {
      if (lines[row].textContent !== text) lines[row].textContent = text;
    });
    return rows;
  }

  // What changed since the last announcement, in words.
  function change(before, after) {
    const changed = after.map((text, row) => (text !== before[row] ? row : -1)).filter((r) => r >= 0);
    if (changed.length === 0) return '';
    const title = after.find((text) => text.trim() !== '')?.trim() ?? '';
    if (before.length === 0 || changed.length > ROWS / 2 || changed.includes(0)) return title;
    return changed.map((row) => after[row].trim()).filter(Boolean).join('. ');
  }

  return {
    update,
    // Called when the program waits for a key with none queued.
    announce() {
      const rows = update();
      const words = change(spoken, rows);
      spoken = rows;
      if (words) announcer.textContent = words;
    },
  };
}
