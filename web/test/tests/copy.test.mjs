// The screen copied as text, by its control and by Ctrl+Shift+C; ?keys=
// typing keys after the start; and the link to what was typed since the
// last menu, which opens the same screen again.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { nativeDump } from '../lib/native.mjs';
import { screenOf, typeKeys, waitUntilReady } from '../lib/page.mjs';
import { assertSameScreen } from '../lib/screen-difference.mjs';
import { sharedBrowser } from '../lib/shared-browser.mjs';

const { withProgram } = sharedBrowser();
const clipboard = { permissions: ['clipboard-read', 'clipboard-write'] };
const copied = (page) => page.evaluate(() => navigator.clipboard.readText());
const rowsOf = (dump) => dump.text.map((row) => row.trimEnd()).join('\n');

describe('copying the screen', () => {
  test('the control and Ctrl+Shift+C copy its 25 rows as text', async () => {
    await withProgram(clipboard, async (page) => {
      await typeKeys(page, 'H12<Enter>2<Enter><Enter><Enter>');
      const { dump } = await nativeDump('H12<Enter>2<Enter><Enter><Enter>');
      await page.locator('#copy-screen').click();
      assert.equal(await copied(page), rowsOf(dump));
      await page.evaluate(() => navigator.clipboard.writeText(''));
      await page.locator('#screen').focus();
      await page.keyboard.press('Control+Shift+C');
      assert.equal(await copied(page), rowsOf(dump));
      assert.equal((await copied(page)).split('\n').length, 25);
    });
  });
});

describe('links', () => {
  test('?keys= types its keys after the start', async () => {
    const keys = 'H12<Enter>2<Enter><Enter><Enter>';
    await withProgram({ query: `?keys=${encodeURIComponent(keys)}` }, async (page) => {
      await typeKeys(page, '');
      assertSameScreen((await nativeDump(keys)).dump, await screenOf(page));
    });
  });

  test('the link copied types what was typed since the last menu, from that menu', async () => {
    await withProgram(clipboard, async (page) => {
      await typeKeys(page, 'K<Esc>');  // to the electrical menu, by way of a table
      for (const key of ['F', '1', '4', 'Enter', '6', '0', 'Enter']) await page.keyboard.press(key);
      await typeKeys(page, '');
      await page.locator('#copy-link').click();
      const link = new URL(await copied(page));
      assert.equal(link.searchParams.get('keys'), '<Esc>F14<Enter>60<Enter>');
      const other = await page.context().newPage();
      await other.goto(link.href);
      await waitUntilReady(other);
      await typeKeys(other, '');
      assertSameScreen((await nativeDump('<Esc>F14<Enter>60<Enter>')).dump, await screenOf(other));
    });
  });
});
