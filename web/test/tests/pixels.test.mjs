// What the canvas really shows: the cells in the colours of the screen's
// model with every glyph's ink inside its cell, the cursor, line and block
// characters that join at any zoom, the surface's pixels exactly, blinking
// text that comes and goes, and the 4:3 shape in any window.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import {
  areaColours, backgroundColour, centreColour, foregroundColour, hex, screenshotCanvas,
} from '../lib/canvas-picture.mjs';
import { nativeDump } from '../lib/native.mjs';
import { bytesToStored, pageForms, screenOf, typeKeys } from '../lib/page.mjs';
import { assertSameScreen } from '../lib/screen-difference.mjs';
import { sharedBrowser } from '../lib/shared-browser.mjs';

import { kScreenFormat } from '../lib/screen-format.mjs';

const { rows: kRows, columns: kColumns, surfaceWidth: kSurfaceWidth,
  surfaceHeight: kSurfaceHeight } = kScreenFormat;
// Large enough that a cell is many pixels wide and a surface pixel at least two.
const kViewport = { width: 1400, height: 1100 };
const kBlankCodes = new Set([0, 32, 255]);

const browser = sharedBrowser();

// Every test below, for the served page and for the single file.
for (const form of pageForms()) {
describe(form.name, () => {
  const withProgram = (options, body) =>
    browser.withProgram({ viewport: kViewport, base: form.base, ...options }, body);

  // How far a colour lies from one colour to another (0 to 1), as the edge
  // of a glyph drawn in one over the other does, every channel the same
  // share of the way; null for a colour off that way.
  function blendShare(colour, from, to) {
    const channels = (c) => [(c >> 16) & 255, (c >> 8) & 255, c & 255];
    const [c, a, b] = [channels(colour), channels(from), channels(to)];
    const widest = [0, 1, 2].reduce((best, i) =>
      (Math.abs(b[i] - a[i]) > Math.abs(b[best] - a[best]) ? i : best), 0);
    if (a[widest] === b[widest]) return colour === from ? 0 : null;
    const share = (c[widest] - a[widest]) / (b[widest] - a[widest]);
    if (share < 0 || share > 1) return null;
    const onTheWay = [0, 1, 2].every((i) => Math.abs(a[i] + share * (b[i] - a[i]) - c[i]) <= 3);
    return onTheWay ? share : null;
  }

  // Thin strokes may cover no pixel whole; a shade is the two colours mixed.
  const kShades = new Set([176, 177, 178]);
  const inkShareNeeded = (code) => (kShades.has(code) ? 0.2 : 0.5);

  // Every cell's pixels in the colours its model gives: blank cells all
  // background, others the two colours or blends of them (the edges of
  // glyphs), with their ink present; where the cursor is shown, its
  // underline in the cell's foreground.
  function checkCellColours(picture, screen) {
    const { cursor } = screen;
    for (let row = 0; row < kRows; ++row) {
      for (let column = 0; column < kColumns; ++column) {
        const where = `row ${row + 1} column ${column + 1} (code ${screen.codes[row][column]})`;
        const fg = foregroundColour(screen.fg[row][column]);
        const bg = backgroundColour(screen.bg[row][column]);
        const colours = areaColours(picture, kColumns, kRows, column, row, 1);
        const underCursor = cursor.visible && cursor.row === row + 1 && cursor.col === column + 1;
        if (underCursor) {
          // The cell's lowest pixel row, just above the next row's edge.
          const bottom = Math.round(((row + 1) * picture.height) / kRows) - 1;
          const left = Math.round((column * picture.width) / kColumns) + 1;
          const right = Math.round(((column + 1) * picture.width) / kColumns) - 2;
          for (let x = left; x <= right; ++x) {
            assert.equal(hex(picture.colourAt(x, bottom)), hex(fg), `${where}: no cursor shown`);
          }
          continue;
        }
        if (kBlankCodes.has(screen.codes[row][column])) {
          const other = colours.find((colour) => colour !== bg);
          assert.equal(other, undefined, `${where}: ${hex(other ?? 0)} in a blank cell on ${hex(bg)}`);
          continue;
        }
        const shares = colours.map((colour) => blendShare(colour, bg, fg));
        const stray = colours.find((_, i) => shares[i] === null);
        assert.equal(stray, undefined, `${where}: ${hex(stray ?? 0)}, not ${hex(fg)} on ${hex(bg)}`);
        // Blinking text may be in its hidden phase.
        const blinking = screen.fg[row][column] >= 16;
        const ink = Math.max(...shares);
        assert.ok(ink >= inkShareNeeded(screen.codes[row][column]) || (blinking && ink === 0),
          `${where}: no ${hex(fg)} ink`);
      }
    }
  }

  describe('text cells', () => {
    const kSchemes = [
      ['the F4 preset, with no colour file', undefined],
      ['every slot another colour, bright backgrounds shown dark', '14,9,10,3,0,15,13,12\r\n'],
      ['the F2 preset', '7,0,15,0,15,0,15,7\r\n'],
      ['brown text and accents', '6,0,11,6,2,5,8,14\r\n'],
    ];
    for (const [what, file] of kSchemes) {
      for (const [screenName, keys] of [
        ['the electronics menu', ''], ['the electrical menu', '<Esc>'],
        ["Ohm's law asking, the cursor shown", 'H'], ['the resistor colour code', 'K'],
        ['the ammeter shunt, with a blinking error', 'D31<Enter>50<Enter>349<Enter>1<Enter>'],
      ]) {
        test(`${screenName} in ${what}`, async () => {
          const storage = file === undefined ? undefined : { 'VLXCOLOR.DAT': bytesToStored(file) };
          const colourFile = file === undefined ? undefined : Buffer.from(file, 'latin1');
          const { dump: native } = await nativeDump(keys, { colourFile });
          await withProgram({ storage }, async (page) => {
            await typeKeys(page, keys);
            const screen = await screenOf(page);
            assert.deepEqual(screen.scheme, native.scheme, 'the scheme is not the colour file\'s');
            checkCellColours(await screenshotCanvas(page), screen);
          });
        });
      }
    }
  });

  describe('every glyph the program can show', () => {
    // Typed into the first three entries of Ohm's law, a space after each, so
    // that a glyph spilling out of its cell shows on the blank beside it.
    // Codes 7-13 and 27-31 move the cursor or ring rather than show; 0 is blank.
    const kControlCodes = new Set([0, 7, 8, 9, 10, 11, 12, 13, 27, 28, 29, 30, 31]);
    const kPerEntry = 17;
    const codes = Array.from({ length: 256 }, (_, code) => code).filter((c) => !kControlCodes.has(c));
    const runs = [];
    for (let i = 0; i < codes.length; i += kPerEntry * 3) runs.push(codes.slice(i, i + kPerEntry * 3));

    for (const run of runs) {
      test(`codes ${run[0]} to ${run.at(-1)}: ink inside each cell, on the right colours`, async () => {
        const entries = [0, 1, 2].map((k) => run.slice(k * kPerEntry, (k + 1) * kPerEntry))
          .filter((entry) => entry.length > 0);
        const keys = `H${entries.map((entry) => entry.map((c) => `<#${c}> `).join('')).join('<Enter>')}`;
        const { dump: native } = await nativeDump(keys);
        await withProgram({}, async (page) => {
          await typeKeys(page, keys);
          const screen = await screenOf(page);
          assertSameScreen(native, screen);
          const shown = new Set(screen.codes.flat());
          assert.deepEqual(run.filter((code) => !shown.has(code)), [], 'typed codes not on screen');
          checkCellColours(await screenshotCanvas(page), screen);
        });
      });
    }
  });

  describe('the graphics surface', () => {
    for (const [what, keys] of [
      ['the universal motor', '<Esc>J'],
      ['the attenuator T pad with its values', 'B1600<Enter>600<Enter>20<Enter>'],
    ]) {
      test(`${what}: every lit pixel and no other`, async () => {
        await withProgram({}, async (page) => {
          await typeKeys(page, keys);
          const screen = await screenOf(page);
          assert.equal(screen.mode, 'graphics');
          const picture = await screenshotCanvas(page);
          const centres = [];
          for (let y = 0; y < kSurfaceHeight; ++y) {
            for (let x = 0; x < kSurfaceWidth; ++x) {
              centres.push(centreColour(picture, kSurfaceWidth, kSurfaceHeight, x, y));
            }
          }
          const colours = [...new Set(centres)];
          assert.equal(colours.length, 2, `two colours expected, got ${colours.map(hex)}`);
          // The background is the colour of the top left corner, which no diagram draws on.
          const background = centres[0];
          assert.equal(screen.pixels[0][0], '.');
          for (let y = 0; y < kSurfaceHeight; ++y) {
            const shown = centres.slice(y * kSurfaceWidth, (y + 1) * kSurfaceWidth)
              .map((colour) => (colour === background ? '.' : '#')).join('');
            if (shown !== screen.pixels[y]) {
              let x = 0;
              while (shown[x] === screen.pixels[y][x]) ++x;
              assert.fail(`surface row ${y}, column ${x}: shown ${shown[x]}, drawn ${screen.pixels[y][x]}`);
            }
          }
        });
      });
    }
  });

  // Line and block characters drawn so that they join: along a run of the
  // same line character some pixel row (or column) is ink from the first
  // cell to the last, and a pair of full blocks is ink all over, across the
  // edge between them. Edges of the run itself are left out: there a cell's
  // bounds may round either way.
  const kHorizontalLines = new Set([196, 205]);  // ─ ═
  const kVerticalLines = new Set([179, 186]);  // │ ║
  const kFullBlock = 219;

  function cellEdges(picture) {
    const x = (column) => (column * picture.width) / kColumns;
    const y = (row) => (row * picture.height) / kRows;
    return { x, y };
  }

  function inkEverywhere(picture, ink, left, right, top, bottom) {
    for (let y = top; y <= bottom; ++y) {
      for (let x = left; x <= right; ++x) if (picture.colourAt(x, y) !== ink) return false;
    }
    return true;
  }

  // Runs of at least two equal cells along a row (across = true) or a
  // column, whose code is in `codes`, as { row, column, length }.
  function runs(screen, codes, across) {
    const found = [];
    const [outer, inner] = across ? [kRows, kColumns] : [kColumns, kRows];
    for (let a = 0; a < outer; ++a) {
      let start = 0;
      for (let b = 1; b <= inner; ++b) {
        const at = (i) => (across ? [a, i] : [i, a]);
        const key = (i) => {
          const [row, column] = at(i);
          return `${screen.codes[row][column]}/${screen.fg[row][column]}/${screen.bg[row][column]}`;
        };
        if (b < inner && key(b) === key(start)) continue;
        const [row, column] = at(start);
        if (b - start >= 2 && codes.has(screen.codes[row][column])) {
          found.push({ row, column, length: b - start });
        }
        start = b;
      }
    }
    return found;
  }

  // Whether along a run of line cells (across a row, or down a column) some
  // pixel row or column is ink from one end to the other.
  function lineJoins(picture, screen, { row, column, length }, across) {
    const edge = cellEdges(picture);
    const ink = foregroundColour(screen.fg[row][column]);
    const [lastRow, lastColumn] = across ? [row, column + length - 1] : [row + length - 1, column];
    // Along the run its ends are left out; across it the whole cell counts.
    const left = Math.ceil(edge.x(column)) + (across ? 1 : 0);
    const right = Math.floor(edge.x(lastColumn + 1)) - (across ? 2 : 1);
    const top = Math.ceil(edge.y(row)) + (across ? 0 : 1);
    const bottom = Math.floor(edge.y(lastRow + 1)) - (across ? 1 : 2);
    if (across) {
      for (let y = top; y <= bottom; ++y) if (inkEverywhere(picture, ink, left, right, y, y)) return true;
    } else {
      for (let x = left; x <= right; ++x) if (inkEverywhere(picture, ink, x, x, top, bottom)) return true;
    }
    return false;
  }

  function checkJoins(picture, screen) {
    const edge = cellEdges(picture);
    const inkOf = (row, column) => foregroundColour(screen.fg[row][column]);
    let checked = 0;
    for (const [codes, across] of [[kHorizontalLines, true], [kVerticalLines, false]]) {
      for (const run of runs(screen, codes, across)) {
        const { row, column, length } = run;
        assert.ok(lineJoins(picture, screen, run, across), across
          ? `row ${row + 1}, columns ${column + 1}-${column + length}: the line has a gap`
          : `column ${column + 1}, rows ${row + 1}-${row + length}: the line has a gap`);
        ++checked;
      }
    }
    for (const across of [true, false]) {
      for (const { row, column, length } of runs(screen, new Set([kFullBlock]), across)) {
        const [lastRow, lastColumn] = across ? [row, column + length - 1] : [row + length - 1, column];
        assert.ok(inkEverywhere(picture, inkOf(row, column),
          Math.ceil(edge.x(column)) + 1, Math.floor(edge.x(lastColumn + 1)) - 2,
          Math.ceil(edge.y(row)) + 1, Math.floor(edge.y(lastRow + 1)) - 2),
        `full blocks from row ${row + 1} column ${column + 1} to row ${lastRow + 1} column ` +
          `${lastColumn + 1} do not join`);
        ++checked;
      }
    }
    return checked;
  }

  describe('line and block characters join at any zoom', () => {
    const kZooms = [
      { viewport: { width: 1400, height: 1100 }, deviceScaleFactor: 1 },
      { viewport: { width: 1013, height: 777 }, deviceScaleFactor: 1 },
      { viewport: { width: 801, height: 613 }, deviceScaleFactor: 1.5 },
      { viewport: { width: 700, height: 560 }, deviceScaleFactor: 2 },
      { viewport: { width: 500, height: 420 }, deviceScaleFactor: 1.25 },
    ];
    for (const zoom of kZooms) {
      const name = `${zoom.viewport.width} x ${zoom.viewport.height} at ${zoom.deviceScaleFactor}x`;
      for (const [what, keys] of [['the menu box', ''], ['the voltage divider', 'Q']]) {
        test(`${what}, ${name}`, async () => {
          await withProgram(zoom, async (page) => {
            await typeKeys(page, keys);
            const checked = checkJoins(await screenshotCanvas(page), await screenOf(page));
            assert.ok(checked > 0, 'no line or block runs on this screen');
          });
        });
      }
    }

    test('the logo\'s blocks', async () => {
      await withProgram({ query: '', waitForReady: false }, async (page) => {
        await page.waitForFunction(() => window.voltarix?.screen().text[10].includes('\u2588'));
        const picture = await screenshotCanvas(page);
        const screen = await screenOf(page);
        assert.match(screen.text[16], /Calculations/, 'the logo went before it was pictured');
        assert.ok(checkJoins(picture, screen) > 0);
      });
    });
  });

  describe('blinking', () => {
    const kInputError = 'H12<Enter><Enter><Enter><Enter>';
    const kBlinkLimitMs = 3000;

    // The cells holding blinking ink, as [column, row], 0-based.
    function blinkingCells(screen) {
      const cells = [];
      for (let row = 0; row < kRows; ++row) {
        for (let column = 0; column < kColumns; ++column) {
          if (screen.fg[row][column] >= 16 && !kBlankCodes.has(screen.codes[row][column])) {
            cells.push([column, row]);
          }
        }
      }
      return cells;
    }

    test('blinking text is shown, then hidden, and steady text stays', async () => {
      await withProgram({}, async (page) => {
        await typeKeys(page, kInputError);
        const screen = await screenOf(page);
        const cells = blinkingCells(screen);
        assert.ok(cells.length > 0, 'the input error has blinking cells');
        const [firstColumn, row] = cells[0];
        const ink = foregroundColour(screen.fg[row][firstColumn]);
        const steadyRow = 24;  // the key bar
        const steady = screen.text[steadyRow];
        const seen = new Set();
        const steadyPictures = new Set();
        const start = Date.now();
        while (seen.size < 2 && Date.now() - start < kBlinkLimitMs) {
          const picture = await screenshotCanvas(page);
          const inked = cells.some(([column, r]) =>
            areaColours(picture, kColumns, kRows, column, r, 1).includes(ink));
          seen.add(inked ? 'shown' : 'hidden');
          steadyPictures.add(Array.from({ length: kColumns }, (_, column) =>
            areaColours(picture, kColumns, kRows, column, steadyRow, 1).join()).join('|'));
        }
        assert.deepEqual([...seen].sort(), ['hidden', 'shown'],
          `within ${kBlinkLimitMs} ms the blinking text was only ${[...seen]}`);
        assert.equal(steadyPictures.size, 1, `the steady row "${steady.trim()}" changed`);
      });
    });

    test('the phase flips about every 267 ms', async () => {
      await withProgram({}, async (page) => {
        await typeKeys(page, kInputError);
        const cells = blinkingCells(await screenOf(page));
        // Read in the page itself, frame by frame, for a precise time of each flip.
        const flips = await page.evaluate(async ([cellList, watchMs]) => {
          const canvas = document.getElementById('screen');
          const context = canvas.getContext('2d');
          const [column, row] = cellList[0];
          const width = canvas.width / 80;
          const height = canvas.height / 25;
          const sample = () => Array.from(context.getImageData(Math.floor(column * width),
            Math.floor(row * height), Math.ceil(width), Math.ceil(height)).data).join();
          const times = [];
          let last = sample();
          const start = performance.now();
          while (performance.now() - start < watchMs) {
            await new Promise((done) => requestAnimationFrame(done));
            const now = sample();
            if (now !== last) times.push(performance.now());
            last = now;
          }
          return times;
        }, [cells, 2200]);
        assert.ok(flips.length >= 4, `${flips.length} flips in 2.2 s`);
        const gaps = flips.slice(1).map((time, i) => time - flips[i]).sort((a, b) => a - b);
        const median = gaps[Math.floor(gaps.length / 2)];
        assert.ok(Math.abs(median - 267) < 40, `a flip every ${median.toFixed(0)} ms`);
      });
    });
  });

  describe('the shape of the screen', () => {
    test('a resized window gets the screen redrawn at its new size', async () => {
      await withProgram({ viewport: { width: 1400, height: 1100 }, deviceScaleFactor: 1.5 },
        async (page) => {
          const before = await page.locator('#screen').boundingBox();
          await page.setViewportSize({ width: 900, height: 600 });
          await page.waitForFunction((width) =>
            document.getElementById('screen').getBoundingClientRect().width < width, before.width);
          const screen = await screenOf(page);
          const picture = await screenshotCanvas(page);
          checkCellColours(picture, screen);
          assert.ok(checkJoins(picture, screen) > 0);
        });
    });

    const kWindows = [
      { width: 1400, height: 1100 },
      { width: 800, height: 1000 },
      { width: 1600, height: 500 },
      { width: 390, height: 844 },
    ];
    for (const viewport of kWindows) {
      for (const [what, keys] of [['text', ''], ['graphics', '<Esc>J']]) {
        test(`${what} at 4:3 inside a ${viewport.width} x ${viewport.height} window`, async () => {
          await withProgram({ viewport }, async (page) => {
            await typeKeys(page, keys);
            const box = await page.locator('#screen').boundingBox();
            assert.ok(Math.abs(box.width / box.height / (4 / 3) - 1) <= 0.05,
              `${box.width} x ${box.height} is not within 5 % of 4:3`);
            assert.ok(box.x >= 0 && box.y >= 0 && box.x + box.width <= viewport.width + 0.5 &&
              box.y + box.height <= viewport.height + 0.5, `${JSON.stringify(box)} leaves the window`);
            assert.ok(box.width >= Math.min(viewport.width, (viewport.height * 4) / 3) / 2,
              `${box.width} wide uses too little of the window`);
          });
        });
      }
    }
  });
});
}
