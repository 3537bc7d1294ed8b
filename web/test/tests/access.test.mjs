// The screen for a screen reader and the keyboard alone: the rows as text
// in the accessibility tree, a live region saying what a key changed, the
// canvas and controls named, Tab for the program with a way out of the
// screen, and blinking held still for reduced motion.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { areaColours, foregroundColour, screenshotCanvas } from '../lib/canvas-picture.mjs';
import { nativeDump } from '../lib/native.mjs';
import { screenOf, typeKeys } from '../lib/page.mjs';
import { assertSameScreen } from '../lib/screen-difference.mjs';
import { sharedBrowser } from '../lib/shared-browser.mjs';

const { withProgram } = sharedBrowser();

// Every name and text of the page's accessibility tree.
async function accessibleTexts(page) {
  const session = await page.context().newCDPSession(page);
  const { nodes } = await session.send('Accessibility.getFullAXTree');
  return nodes.filter((node) => !node.ignored).map((node) => node.name?.value ?? '').filter(Boolean);
}

const announced = (page) => page.locator('#announce').textContent();

describe('a screen reader', () => {
  test('finds every row of the screen as text, and the screen and controls named', async () => {
    await withProgram({}, async (page) => {
      const texts = await accessibleTexts(page);
      const { dump } = await nativeDump('');
      for (const row of dump.text.map((text) => text.trim()).filter(Boolean)) {
        assert.ok(texts.some((text) => text.includes(row)), `"${row}" is not in the tree`);
      }
      assert.ok(texts.some((text) => /^VOLTARIX screen/.test(text)), 'the canvas has no name');
      for (const control of ['Copy screen', 'Copy link']) assert.ok(texts.includes(control), control);
    });
  });

  test('hears a new screen by its title, a result, and a refusal', async () => {
    await withProgram({}, async (page) => {
      await typeKeys(page, 'H');
      assert.match(await announced(page), /OHMS LAW/);
      await typeKeys(page, '12<Enter>2<Enter><Enter>');
      await typeKeys(page, '<Enter>');
      const result = await announced(page);
      assert.match(result, /Ohms= +6\.0000/, `the result is not in "${result}"`);
      await typeKeys(page, 'M');
      await typeKeys(page, 'H12<Enter><Enter><Enter>');
      await typeKeys(page, '<Enter>');
      assert.match(await announced(page), /Input Error/);
    });
  });
});

describe('the keyboard alone', () => {
  test('Tab reaches the program; Ctrl+M leaves the screen, and Tab then moves between controls',
    async () => {
      await withProgram({}, async (page) => {
        assert.equal(await page.evaluate(() => document.activeElement?.id), 'screen');
        await page.keyboard.press('H');
        await page.keyboard.press('2');
        await page.keyboard.press('Tab');
        await typeKeys(page, '');
        const { dump } = await nativeDump('H2<Tab>');
        assertSameScreen(dump, await screenOf(page));
        assert.equal(await page.evaluate(() => document.activeElement?.id), 'screen');
        await page.keyboard.press('Control+m');
        assert.equal(await page.evaluate(() => document.activeElement?.id), 'copy-screen');
        await page.keyboard.press('Tab');
        assert.equal(await page.evaluate(() => document.activeElement?.id), 'copy-link');
        assertSameScreen(dump, await screenOf(page), 'keys on the controls reached the program');
        assert.match(await page.locator('#help').textContent(), /Ctrl\+M/);
      });
    });

  test('with reduced motion, blinking text stays shown', async () => {
    await withProgram({ reducedMotion: 'reduce' }, async (page) => {
      await typeKeys(page, 'H12<Enter><Enter><Enter><Enter>');
      const screen = await screenOf(page);
      const row = screen.fg.findIndex((colours, r) =>
        colours.some((fg, c) => fg >= 16 && screen.text[r][c] !== ' '));
      assert.ok(row >= 0, 'no blinking text');
      const column = screen.fg[row].findIndex((fg, c) => fg >= 16 && screen.text[row][c] !== ' ');
      const ink = foregroundColour(screen.fg[row][column]);
      assert.ok(areaColours(await screenshotCanvas(page), 80, 25, column, row, 1).includes(ink),
        'the blinking text is hidden');
      // Over more than two blink phases, frame by frame, the cell never changes.
      const looks = await page.evaluate(async ([r, c, watchMs]) => {
        const canvas = document.getElementById('screen');
        const context = canvas.getContext('2d');
        const [width, height] = [canvas.width / 80, canvas.height / 25];
        const seen = new Set();
        const start = performance.now();
        while (performance.now() - start < watchMs) {
          seen.add(Array.from(context.getImageData(Math.floor(c * width), Math.floor(r * height),
            Math.ceil(width), Math.ceil(height)).data).join());
          await new Promise((done) => requestAnimationFrame(done));
        }
        return seen.size;
      }, [row, column, 700]);
      assert.equal(looks, 1, 'the blinking cell changed');
    });
  });
});
