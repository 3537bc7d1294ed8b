// The page as a person and a script meet it: served from one place, the
// title screens, type()'s refusals and queue, the start again after the
// end, real key events and a phone's keyboard.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { nativeDump } from '../lib/native.mjs';
import { screenOf, siteUrl, typeKeys } from '../lib/page.mjs';
import { assertSameScreen } from '../lib/screen-difference.mjs';
import { sharedBrowser } from '../lib/shared-browser.mjs';

const browser = sharedBrowser();
const { withProgram } = browser;

async function assertSameAsNative(page, keys) {
  const [{ dump }, shown] = await Promise.all([nativeDump(keys), screenOf(page)]);
  assertSameScreen(dump, shown, `after ${keys}`);
}

// Takes whatever the page has been given so far: an empty script resolves
// once the program waits for a key with none queued.
const settle = (page) => typeKeys(page, '');

describe('a static page', () => {
  test('everything comes from the page\'s own server, and all of it is there', async () => {
    const context = await browser.newContext();
    try {
      const page = await context.newPage();
      const asked = [];
      page.on('response', (response) => asked.push({ url: response.url(), status: response.status() }));
      page.on('requestfailed', (request) => asked.push({ url: request.url(), status: 'failed' }));
      await page.goto(siteUrl('?skip-intro'));
      await page.evaluate(() => window.voltarix.ready);
      await typeKeys(page, '<Esc>JxH12<Enter>');
      const origin = new URL(siteUrl('')).origin;
      const elsewhere = asked.filter(({ url }) => new URL(url).origin !== origin);
      assert.deepEqual(elsewhere, []);
      const missing = asked.filter(({ status }) => !(status >= 200 && status < 400));
      assert.deepEqual(missing, []);
      // The browser asks for an icon by itself, unseen by the listeners above:
      // the one the page names, else /favicon.ico.
      const icon = await page.evaluate(async () => {
        const named = document.querySelector('link[rel~="icon"]')?.href;
        const address = named ?? new URL('/favicon.ico', location.href).href;
        return { address, ok: (await fetch(address)).ok };
      });
      assert.ok(icon.ok, `the browser's request for ${icon.address} fails`);
      assert.ok(asked.some(({ url }) => url.endsWith('.wasm')), JSON.stringify(asked));
    } finally {
      await context.close();
    }
  });
});

describe('the title screens', () => {
  test('without ?skip-intro the logo comes first and the notice after three seconds', async () => {
    const context = await browser.newContext();
    try {
      const page = await context.newPage();
      const loaded = Date.now();
      await page.goto(siteUrl(''));
      await page.waitForFunction(() => window.voltarix !== undefined);
      let ready = false;
      page.evaluate(() => window.voltarix.ready).then(() => { ready = true; }, () => {});
      const first = await screenOf(page);
      assert.match(first.text[16], /Calculations, Tables, and Graphic Drawings/);
      await page.waitForFunction(() => window.voltarix.screen().text[0].startsWith('VOLTARIX'),
        null, { timeout: 8000, polling: 50 });
      const noticeAfter = Date.now() - loaded;
      assert.ok(noticeAfter >= 3000, `the notice came after ${noticeAfter} ms`);
      assert.match((await screenOf(page)).text[2], /Please wait/);
      assert.equal(ready, false, 'ready before the program waits for a key');
    } finally {
      await context.close();
    }
  });
});

describe('type()', () => {
  for (const keys of ['<Nope>', 'H1<F13>', '<#256>', 'abc<']) {
    test(`refuses ${keys} with a message and types none of it`, async () => {
      await withProgram({}, async (page) => {
        const refusal = await page.evaluate((script) => window.voltarix.type(script).then(
          () => null, (error) => String(error?.message ?? error)), keys);
        assert.ok(refusal, 'accepted');
        assert.match(refusal, /\S/);
        await settle(page);
        await assertSameAsNative(page, '');
      });
    });
  }

  test('calls made before the program is done queue their keys in order', async () => {
    await withProgram({}, async (page) => {
      await page.evaluate(() => Promise.all(['H1', '2<Enter>3', '<Enter><Enter>']
        .map((part) => window.voltarix.type(part))));
      await assertSameAsNative(page, 'H12<Enter>3<Enter><Enter>');
    });
  });
});

describe('the end', () => {
  test('after the exit prompt, the final screen, then any key starts again', async () => {
    await withProgram({}, async (page) => {
      await typeKeys(page, '0S<Enter>');
      const end = await screenOf(page);
      assert.equal(end.ended, true);
      const { dump: nativeEnd } = await nativeDump('0S<Enter>');
      assert.deepEqual(end.text, nativeEnd.text);
      await typeKeys(page, 'x');
      const again = await screenOf(page);
      assert.equal(again.ended, false);
      const { dump: menu } = await nativeDump('');
      assert.deepEqual(again.text, menu.text);
      await typeKeys(page, '<Esc>');
      assert.deepEqual((await screenOf(page)).text, (await nativeDump('<Esc>')).dump.text);
    });
  });
});

describe('real key events', () => {
  // Keys pressed in the browser, and the same keys in the headless notation.
  const kPresses = [
    [['Escape'], '<Esc>'],
    [['Escape', 'Escape'], '<Esc><Esc>'],
    [['s', 'F2'], 's<F2>'],
    [['S', 'F3', 'Escape'], 'S<F3><Esc>'],
    [['E', '1', '5', '7', 'Backspace', '0', 'Enter', '1', 'ArrowLeft', '1', '0', 'Enter', '1',
      'Enter'], 'E157<BS>0<Enter>1<Left>10<Enter>1<Enter>'],
    [['R', 'x', '8', '0', 'F1', 'Enter'], 'Rx80<F1><Enter>'],
    [['H', '1', '.', '5', 'ArrowUp', 'ArrowDown', 'ArrowRight', 'Enter'], 'H1.5<Up><Down><Right><Enter>'],
    [['H', '2', 'Tab', 'Enter'], 'H2<Tab><Enter>'],
    [['A', 'Home', 'End', 'PageUp', 'PageDown', 'Insert', 'Delete'], 'A<Home><End><PgUp><PgDn><Ins><Del>'],
    // F11 and F12 stay the browser's (full screen, its tools).
    [['F1', 'F4', 'F6', 'F7', 'F8', 'F9', 'F10', 'F11', 'F12'], '<F1><F4><F6><F7><F8><F9><F10>'],
  ];
  for (const [presses, keys] of kPresses) {
    test(`${presses.join(' ')} act as ${keys}`, async () => {
      await withProgram({}, async (page) => {
        for (const key of presses) await page.keyboard.press(key);
        await settle(page);
        await assertSameAsNative(page, keys);
      });
    });
  }

  // Dispatched by hand, as no browser would act on a synthetic event:
  // whether the page took the key from the browser.
  const kBrowserKeeps = [
    ['F5', {}],
    ['F11', {}],
    ['F12', {}],
    ['r', { ctrlKey: true }],
    ['F4', { altKey: true }],
    ['ArrowLeft', { altKey: true }],
  ];
  const kPageTakes = [
    ['Enter', {}], ['Escape', {}], ['Backspace', {}], ['Tab', {}], ['F1', {}], ['F3', {}],
    ['F10', {}], ['ArrowUp', {}], ['ArrowLeft', {}], ['Home', {}], ['End', {}],
    ['PageUp', {}], ['PageDown', {}], ['Insert', {}], ['Delete', {}], ['a', {}], ['7', {}],
  ];
  test('the page keeps its keys from the browser, but not F5, F11, F12 nor Ctrl or Alt keys', async () => {
    await withProgram({}, async (page) => {
      const prevented = (key, modifiers) => page.evaluate(([k, m]) => {
        const target = document.activeElement ?? document.body;
        const event = new KeyboardEvent('keydown', { key: k, bubbles: true, cancelable: true, ...m });
        target.dispatchEvent(event);
        return event.defaultPrevented;
      }, [key, modifiers]);
      for (const [key, modifiers] of kPageTakes) {
        assert.equal(await prevented(key, modifiers), true, `${key} left to the browser`);
      }
      for (const [key, modifiers] of kBrowserKeeps) {
        assert.equal(await prevented(key, modifiers), false,
          `${JSON.stringify(modifiers)} ${key} taken from the browser`);
      }
    });
  });
});

describe("a phone's keyboard", () => {
  // A phone's keyboard types into the focused field: text arrives as input
  // events, without key events for each character.
  test('the Keyboard button brings it up, and what it types reaches the program', async () => {
    await withProgram({ hasTouch: true }, async (page) => {
      await page.locator('#keys button.keyboard').tap();
      assert.equal(await page.evaluate(() => document.activeElement?.tagName), 'INPUT');
      await page.keyboard.insertText('H');
      await page.keyboard.insertText('12.5');
      await settle(page);
      await assertSameAsNative(page, 'H12.5');
    });
  });

  // Many phone keyboards compose a word in the field, changing it as it
  // grows or is corrected, then commit it; a dead key's accent waits there
  // for its letter. What is typed first, the composed texts, the text
  // committed, and what the program must be given for them.
  const kComposedWords = [
    ['a value', 'H', ['1', '12', '125'], '125', 'H125'],
    ['a corrected value', 'H', ['1', '12'], '13', 'H13'],
    ['a shortened value', 'H', ['4', '45', '4'], '4', 'H4'],
    ['an accent the program cannot take, then its letter', 'H1', ['\u00b4'], '\u00e9', 'H1<#130>'],
  ];
  for (const [what, first, compositions, committed, keys] of kComposedWords) {
    test(`${what}, composed then committed, is typed once`, async () => {
      await withProgram({ hasTouch: true }, async (page) => {
        await page.locator('#keys button.keyboard').tap();
        await page.keyboard.insertText(first);
        const ime = await page.context().newCDPSession(page);
        for (const text of compositions) {
          await ime.send('Input.imeSetComposition',
            { text, selectionStart: text.length, selectionEnd: text.length });
        }
        await ime.send('Input.insertText', { text: committed });
        await settle(page);
        await assertSameAsNative(page, keys);
      });
    });
  }

  // A phone keyboard's Backspace on the empty field changes nothing in it:
  // only the input event says it was pressed.
  test('its Backspace on the empty field takes back a character', async () => {
    await withProgram({ hasTouch: true }, async (page) => {
      await page.locator('#keys button.keyboard').tap();
      await page.keyboard.insertText('H12');
      await page.evaluate(() => document.getElementById('typing').dispatchEvent(
        new InputEvent('input', { inputType: 'deleteContentBackward', bubbles: true })));
      await page.keyboard.insertText('5');
      await settle(page);
      await assertSameAsNative(page, 'H12<BS>5');
    });
  });

  test('with it up, keys of a real keyboard still come once each', async () => {
    await withProgram({ hasTouch: true }, async (page) => {
      await page.locator('#keys button.keyboard').tap();
      for (const key of ['H', '1', '2', 'Backspace', '5', 'Enter']) await page.keyboard.press(key);
      await settle(page);
      await assertSameAsNative(page, 'H12<BS>5<Enter>');
    });
  });

  test('it stays up when an on-screen key is tapped', async () => {
    await withProgram({ hasTouch: true }, async (page) => {
      await page.locator('#keys button.keyboard').tap();
      await page.keyboard.insertText('H3');
      await page.locator('#keys button[data-keys="13,0"]').tap();
      assert.equal(await page.evaluate(() => document.activeElement?.tagName), 'INPUT');
      await page.keyboard.insertText('4');
      await page.locator('#keys button[data-keys="13,0"]').tap();
      await settle(page);
      await assertSameAsNative(page, 'H3<Enter>4<Enter>');
    });
  });
});
