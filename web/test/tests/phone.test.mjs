// A phone, upright and on its side: the keys the program takes at the
// moment as buttons of at least 44 x 44 CSS pixels, characters at least
// 12 CSS pixels high with the row being typed on in view, a tap on a menu
// line choosing it, and the phone's keyboard only when asked for.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { nativeDump } from '../lib/native.mjs';
import { screenOf, typeKeys } from '../lib/page.mjs';
import { assertSameScreen } from '../lib/screen-difference.mjs';
import { sharedBrowser } from '../lib/shared-browser.mjs';

const { withProgram } = sharedBrowser();
const kPhones = [
  ['upright', { width: 390, height: 844 }],
  ['on its side', { width: 844, height: 390 }],
];
const kSmallestButton = 44;
const kSmallestCharacter = 12;
// A button's whole text.
const exactly = (text) => new RegExp(`^${text.replace(/[.*+?^${}()|[\]\\-]/g, '\\$&')}$`);

// The buttons in #keys: their texts, names and sizes.
const buttons = (page) => page.locator('#keys button').evaluateAll((list) => list.map((button) => {
  const box = button.getBoundingClientRect();
  return { text: button.textContent, name: button.getAttribute('aria-label') ?? button.textContent,
    width: box.width, height: box.height };
}));

function assertLargeEnough(list) {
  for (const { text, width, height } of list) {
    assert.ok(width >= kSmallestButton && height >= kSmallestButton,
      `the button "${text}" is ${width} x ${height}`);
  }
}

async function assertSameAsNative(page, keys) {
  const [{ dump }, shown] = await Promise.all([nativeDump(keys), screenOf(page)]);
  assertSameScreen(dump, shown, `after ${keys}`);
}

for (const [how, viewport] of kPhones) {
  const phone = { viewport, hasTouch: true, isMobile: true };
  describe(`a phone ${how}`, () => {
    test('at a menu, its items are buttons, and a tap on one chooses it', async () => {
      await withProgram(phone, async (page) => {
        const list = await buttons(page);
        const { dump } = await nativeDump('');
        for (const letter of 'ABCDEFGHIJKLMNOPQRS') {
          const row = dump.text.find((text) => text.includes(`${letter}) `));
          const item = row.slice(row.indexOf(`${letter}) `)).replace(/[\u2500-\u257f]/g, '').trim();
          assert.ok(list.some((b) => b.text === item), `no button "${item}"`);
        }
        assertLargeEnough(list);
        await page.locator('#keys button', { hasText: 'H) D.C. Ohms Law' }).tap();
        await typeKeys(page, '');
        await assertSameAsNative(page, 'H');
      });
    });

    test('at a number prompt, a number pad; the row typed on is in view and readable', async () => {
      await withProgram(phone, async (page) => {
        await typeKeys(page, 'H');
        const names = (await buttons(page)).map((b) => b.name);
        for (const key of ['0', '1', '2', '3', '4', '5', '6', '7', '8', '9', '.', '-', 'Backspace',
          'Enter', 'Esc']) {
          assert.ok(names.includes(key), `no ${key} among ${names}`);
        }
        assertLargeEnough(await buttons(page));
        for (const key of ['1', '2', '.', '5']) {
          await page.locator('#keys button', { hasText: exactly(key) }).tap();
        }
        await typeKeys(page, '');
        await assertSameAsNative(page, 'H12.5');
        const view = await page.evaluate(() => {
          const canvas = document.getElementById('screen');
          const box = canvas.getBoundingClientRect();
          const screen = window.voltarix.screen();
          const x = box.left + ((screen.cursor.col - 0.5) / 80) * box.width;
          const y = box.top + ((screen.cursor.row - 0.5) / 25) * box.height;
          return { x, y, font: Number(canvas.dataset.fontPx), cell: box.height / 25,
            width: window.innerWidth, height: window.innerHeight };
        });
        assert.ok(view.font >= kSmallestCharacter, `characters ${view.font} px high`);
        assert.ok(view.cell >= kSmallestCharacter, `rows ${view.cell} px high`);
        assert.ok(view.x >= 0 && view.x <= view.width && view.y >= 0 && view.y <= view.height,
          `the cursor at ${view.x}, ${view.y} is out of view`);
      });
    });

    test('at a yes or no question, Y and N', async () => {
      await withProgram(phone, async (page) => {
        await typeKeys(page, 'Am1<Enter>10<Enter>');
        const names = (await buttons(page)).map((b) => b.name);
        assert.ok(names.includes('Y') && names.includes('N'), `${names}`);
        assertLargeEnough(await buttons(page));
        await page.locator('#keys button', { hasText: exactly('N') }).tap();
        await typeKeys(page, '');
        await assertSameAsNative(page, 'Am1<Enter>10<Enter>n');
      });
    });

    test('a button leaves the keyboard down; the Keyboard button raises a numeric one at a number',
      async () => {
        await withProgram(phone, async (page) => {
          await typeKeys(page, 'H');
          await page.locator('#keys button', { hasText: exactly('7') }).tap();
          assert.notEqual(await page.evaluate(() => document.activeElement?.tagName), 'INPUT');
          await page.locator('#keys button.keyboard').tap();
          assert.deepEqual(await page.evaluate(() =>
            [document.activeElement?.id, document.activeElement?.inputMode]), ['typing', 'decimal']);
        });
      });

    test('a tap on a menu line of the screen chooses it', async () => {
      await withProgram(phone, async (page) => {
        const { dump } = await nativeDump('');
        const row = dump.text.findIndex((text) => text.includes('K) '));
        const column = dump.text[row].indexOf('K) ') + 5;
        const point = await page.evaluate(([r, c]) => {
          const viewport = document.getElementById('viewport');
          const canvas = document.getElementById('screen');
          let box = canvas.getBoundingClientRect();
          viewport.scrollLeft += box.left + (c / 80) * box.width - window.innerWidth / 2;
          box = canvas.getBoundingClientRect();
          return { x: box.left + ((c + 0.5) / 80) * box.width, y: box.top + ((r + 0.5) / 25) * box.height };
        }, [row, column]);
        await page.touchscreen.tap(point.x, point.y);
        await typeKeys(page, '');
        await assertSameAsNative(page, 'K');
      });
    });
  });
}
