// Loading, starting and ending as a visitor meets them: the loading state
// until the first frame, a start that fails, keys typed while loading, the
// title screens with their skip control and a later visit without them,
// the page opened from disk without a server, and the end.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { pathToFileURL } from 'node:url';
import { join } from 'node:path';
import { nativeDump } from '../lib/native.mjs';
import { screenOf, siteUrl, typeKeys, waitUntilReady } from '../lib/page.mjs';
import { assertSameScreen } from '../lib/screen-difference.mjs';
import { sharedBrowser } from '../lib/shared-browser.mjs';

const browser = sharedBrowser();

// A context whose requests for the program's .wasm wait until released.
async function heldProgram() {
  const context = await browser.newContext();
  const page = await context.newPage();
  let release;
  const released = new Promise((resolve) => { release = resolve; });
  await page.route('**/voltarix.wasm', async (route) => {
    await released;
    await route.continue();
  });
  return { context, page, release };
}

const statusText = (page) => page.locator('#status').evaluate((status) =>
  (status.hidden ? '' : status.textContent));

async function assertSameAsNative(page, keys) {
  const [{ dump }, shown] = await Promise.all([nativeDump(keys), screenOf(page)]);
  assertSameScreen(dump, shown, `after ${keys}`);
}

describe('loading', () => {
  test('says it is loading until the first frame, then no more', async () => {
    const { context, page, release } = await heldProgram();
    try {
      await page.goto(siteUrl('?skip-intro'));
      assert.match(await statusText(page), /Loading VOLTARIX/);
      release();
      await waitUntilReady(page);
      assert.equal(await statusText(page), '');
    } finally {
      await context.close();
    }
  });

  test('keys typed while it loads are kept, in order', async () => {
    const { context, page, release } = await heldProgram();
    try {
      await page.goto(siteUrl('?skip-intro'));
      await page.waitForFunction(() => window.voltarix !== undefined);
      for (const key of ['H', '1', '2', 'Enter', '3']) await page.keyboard.press(key);
      release();
      await waitUntilReady(page);
      await typeKeys(page, '');
      await assertSameAsNative(page, 'H12<Enter>3');
    } finally {
      await context.close();
    }
  });

  test('a program that cannot load says so, and what to do', async () => {
    const context = await browser.newContext();
    try {
      const page = await context.newPage();
      await page.route('**/voltarix.wasm', (route) => route.abort());
      await page.goto(siteUrl('?skip-intro'));
      await page.waitForSelector('#status.problem');
      const text = await statusText(page);
      assert.match(text, /could not start/);
      assert.match(text, /Reload/);
      assert.equal(await page.locator('#status').getAttribute('role'), 'alert');
    } finally {
      await context.close();
    }
  });

  test('the served page opened from disk says to open the single file', async () => {
    const context = await browser.newContext();
    try {
      const page = await context.newPage();
      await page.goto(pathToFileURL(join(process.env.VLX_SITE, 'index.html')).href);
      assert.match(await statusText(page), /voltarix\.html/);
    } finally {
      await context.close();
    }
  });
});

describe('the title screens', () => {
  test('a first visit shows them with a skip control, which opens the menu with the keys typed',
    async () => {
      const context = await browser.newContext();
      try {
        const page = await context.newPage();
        await page.goto(siteUrl(''));
        await page.waitForFunction(() => window.voltarix?.screen()?.text[16].includes('Calculations'));
        const skip = page.locator('#skip');
        assert.equal(await skip.isVisible(), true);
        await page.keyboard.press('H');
        await page.keyboard.press('7');
        await skip.click();
        await waitUntilReady(page);
        await typeKeys(page, '');
        await assertSameAsNative(page, 'H7');
        assert.equal(await skip.isVisible(), false);
        assert.ok((await screenOf(page)).time < 20, 'the titles ran their course');

        // Seen once: the next visit opens the menu at once, ?intro shows them.
        await page.goto(siteUrl(''));
        await waitUntilReady(page);
        await assertSameAsNative(page, '');
        assert.equal(await skip.isVisible(), false);
        await page.goto(siteUrl('?intro'));
        await page.waitForFunction(() => window.voltarix?.screen()?.text[16].includes('Calculations'));
        assert.equal(await skip.isVisible(), true);
      } finally {
        await context.close();
      }
    });
});

describe('the end', () => {
  test('the page says the program ended and how to start it again; a key does', async () => {
    await browser.withProgram({}, async (page) => {
      const ended = page.locator('#ended');
      assert.equal(await ended.isVisible(), false);
      await typeKeys(page, '0S<Enter>');
      assert.equal(await ended.isVisible(), true);
      assert.match(await ended.textContent(), /ended.*start it again/s);
      await typeKeys(page, 'x');
      assert.equal(await ended.isVisible(), false);
      await assertSameAsNative(page, '');
    });
  });
});
