// How the screen looks beyond its cells: the sixteen colours are the PC's,
// an edge stands around the screen on any scheme, every box character's
// lines meet inside its cell, and the graphics surface is drawn at whole
// device pixels where the window has room.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { PNG } from 'pngjs';
import { areaColours, foregroundColour, screenshotCanvas } from '../lib/canvas-picture.mjs';
import { bytesToStored, screenOf, typeKeys } from '../lib/page.mjs';
import { kScreenFormat } from '../lib/screen-format.mjs';
import { sharedBrowser } from '../lib/shared-browser.mjs';

const { withProgram } = sharedBrowser();
const channels = (colour) => [(colour >> 16) & 255, (colour >> 8) & 255, colour & 255];
const distance = (a, b) => Math.max(...channels(a).map((value, i) => Math.abs(value - channels(b)[i])));

describe('the colours', () => {
  // The PC's rule: bit 0 blue, 1 green, 2 red at two thirds, bit 3 adds a
  // third to each; colour 6 has its green halved (brown, not dark yellow).
  test('the palette is the PC\'s sixteen colours', () => {
    const expected = Array.from({ length: 16 }, (_, i) => {
      const bright = i & 8 ? 0x55 : 0;
      const level = (bit) => (i & bit ? 0xaa : 0) + bright;
      const green = i === 6 ? 0x55 : level(2);
      return `#${[level(4), green, level(1)].map((v) => v.toString(16).padStart(2, '0')).join('')}`;
    });
    assert.deepEqual(kScreenFormat.palette, expected);
  });
});

describe('the edge around the screen', () => {
  for (const [what, file] of [
    ['on the usual blue', undefined],
    ['on black', '7,0,15,0,15,0,15,0\r\n'],
    ['on light grey', '0,7,0,7,0,7,0,7\r\n'],
  ]) {
    test(`shows against the page and the screen ${what}`, async () => {
      const storage = file && { 'VLXCOLOR.DAT': bytesToStored(file) };
      await withProgram({ storage, viewport: { width: 1000, height: 800 } }, async (page) => {
        const box = await page.locator('#screen').boundingBox();
        const shot = PNG.sync.read(await page.screenshot());
        const at = (x, y) => {
          const i = (Math.round(y) * shot.width + Math.round(x)) * 4;
          return (shot.data[i] << 16) | (shot.data[i + 1] << 8) | shot.data[i + 2];
        };
        const pageColour = at(2, shot.height - 2);
        const screenColour = at(box.x + 1, box.y + box.height / 2);
        // Along the left side, from the screen outwards: some pixel stands
        // out from the page, and some from the screen's own edge.
        const y = box.y + box.height / 2;
        const ring = [1, 2, 3, 4].map((step) => at(box.x - step, y));
        assert.ok(ring.some((colour) => distance(colour, pageColour) >= 96), 'no edge against the page');
        assert.ok(ring.some((colour) => distance(colour, screenColour) >= 96), 'no edge against the screen');
      });
    });
  }
});

// Each cell's ink as groups of touching pixels.
function inkGroups(picture, column, row, ink) {
  const left = Math.round((column * picture.width) / 80);
  const right = Math.round(((column + 1) * picture.width) / 80);
  const top = Math.round((row * picture.height) / 25);
  const bottom = Math.round(((row + 1) * picture.height) / 25);
  const seen = new Set();
  let groups = 0;
  for (let y = top; y < bottom; ++y) {
    for (let x = left; x < right; ++x) {
      if (seen.has(`${x},${y}`) || picture.colourAt(x, y) !== ink) continue;
      ++groups;
      const stack = [[x, y]];
      seen.add(`${x},${y}`);
      while (stack.length > 0) {
        const [px, py] = stack.pop();
        for (const [nx, ny] of [[px + 1, py], [px - 1, py], [px, py + 1], [px, py - 1]]) {
          if (nx < left || nx >= right || ny < top || ny >= bottom || seen.has(`${nx},${ny}`)) continue;
          if (picture.colourAt(nx, ny) !== ink) continue;
          seen.add(`${nx},${ny}`);
          stack.push([nx, ny]);
        }
      }
    }
  }
  return groups;
}

describe('box characters', () => {
  // Codes 179-218, typed into Ohm's law with a blank after each. A single
  // line meeting a double one touches both its strokes, so a character
  // with any single arm is one piece of ink; one of double arms only is
  // as many pieces as it has arms (a double line is two strokes).
  const kArms = {
    179: '1100', 180: '1110', 181: '1120', 182: '2210', 183: '0210', 184: '0120', 185: '2220',
    186: '2200', 187: '0220', 188: '2020', 189: '2010', 190: '1020', 191: '0110', 192: '1001',
    193: '1011', 194: '0111', 195: '1101', 196: '0011', 197: '1111', 198: '1102', 199: '2201',
    200: '2002', 201: '0202', 202: '2022', 203: '0222', 204: '2202', 205: '0022', 206: '2222',
    207: '1022', 208: '2011', 209: '0122', 210: '0211', 211: '2001', 212: '1002', 213: '0102',
    214: '0201', 215: '2211', 216: '1122', 217: '1010', 218: '0101',
  };
  const expectedPieces = (arms) => (arms.includes('1') ? 1 : [...arms].filter((a) => a === '2').length);
  const codes = Object.keys(kArms).map(Number);
  const entries = [codes.slice(0, 17), codes.slice(17, 34), codes.slice(34)];
  const keys = `H${entries.map((entry) => entry.map((c) => `<#${c}> `).join('')).join('<Enter>')}`;

  for (const viewport of [{ width: 1400, height: 1100 }, { width: 1013, height: 777 }]) {
    test(`join inside their cells at ${viewport.width} x ${viewport.height}`, async () => {
      await withProgram({ viewport }, async (page) => {
        await typeKeys(page, keys);
        const screen = await screenOf(page);
        const picture = await screenshotCanvas(page);
        let checked = 0;
        for (let row = 0; row < 25; ++row) {
          for (let column = 0; column < 80; ++column) {
            const arms = kArms[screen.codes[row][column]];
            if (!arms) continue;
            const pieces = inkGroups(picture, column, row, foregroundColour(screen.fg[row][column]));
            assert.equal(pieces, expectedPieces(arms),
              `code ${screen.codes[row][column]} at row ${row + 1}, column ${column + 1}: ${pieces} pieces`);
            ++checked;
          }
        }
        assert.equal(checked, codes.length);
      });
    });
  }
});

describe('the graphics surface', () => {
  for (const [viewport, deviceScaleFactor] of [[{ width: 1400, height: 1100 }, 1],
    [{ width: 700, height: 640 }, 2], [{ width: 2000, height: 1500 }, 1]]) {
    test(`each pixel is a whole block of device pixels in a ${viewport.width} x ${viewport.height}` +
      ` window at ${deviceScaleFactor}x`, async () => {
      await withProgram({ viewport, deviceScaleFactor }, async (page) => {
        await typeKeys(page, '<Esc>J');
        const size = await page.evaluate(() => {
          const canvas = document.getElementById('screen');
          return { width: canvas.width, height: canvas.height };
        });
        const { surfaceWidth, surfaceHeight } = kScreenFormat;
        assert.equal(size.width % surfaceWidth, 0, `${size.width} device pixels across`);
        assert.equal(size.height % surfaceHeight, 0, `${size.height} device pixels down`);
        assert.ok(Math.abs(size.width / size.height / (4 / 3) - 1) <= 0.05, 'not near 4:3');
        // Every stroke as wide as every other: in each row of the surface, the
        // runs of lit device pixels have lengths that are whole multiples.
        const across = size.width / surfaceWidth;
        const runs = await page.evaluate((scale) => {
          const canvas = document.getElementById('screen');
          const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
          const lengths = new Set();
          for (let y = 0; y < canvas.height; y += 7) {
            let run = 0;
            for (let x = 0; x <= canvas.width; ++x) {
              const lit = x < canvas.width && data[(y * canvas.width + x) * 4] > 128;
              if (lit) ++run;
              else if (run > 0) { lengths.add(run % scale); run = 0; }
            }
          }
          return [...lengths];
        }, across);
        assert.deepEqual(runs.filter((rest) => rest !== 0), [], 'strokes of uneven width');
      });
    });
  }
});
