// The colour file in the browser: localStorage "VLXCOLOR.DAT", one char
// code per byte, read and written by the rules of the native file.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { kColourFileName, nativeDump } from '../lib/native.mjs';
import {
  bytesToStored, screenOf, storedToBytes, typeKeys, waitUntilReady,
} from '../lib/page.mjs';
import { sharedBrowser } from '../lib/shared-browser.mjs';
import { assertSameScreen } from '../lib/screen-difference.mjs';

const kF4 = { TextFg: 15, TextBg: 1, AccentFg: 15, AccentBg: 1, BarFg: 15, BarBg: 12, RuleFg: 15,
  RuleBg: 1 };

const storedFile = (page) => page.evaluate((name) => localStorage.getItem(name), kColourFileName);

const { withProgram } = sharedBrowser();

describe('a preset chosen in the colour setup', () => {
  for (const preset of ['F1', 'F2', 'F3', 'F4']) {
    test(`${preset} is stored as the native file's bytes and kept over a reload`, async () => {
      const keys = `S<${preset}>`;
      const { colourFile: nativeBytes } = await nativeDump(keys);
      const { dump: nativeAfterRestart } = await nativeDump('', { colourFile: nativeBytes });
      await withProgram({}, async (page) => {
        assert.equal(await storedFile(page), null, 'a new browser has no colour file');
        await typeKeys(page, keys);
        const stored = await storedFile(page);
        assert.ok(stored !== null, 'nothing stored');
        assert.deepEqual(storedToBytes(stored), nativeBytes);
        await page.reload();
        await waitUntilReady(page);
        assertSameScreen(nativeAfterRestart, await screenOf(page));
      });
    });
  }
});

describe('storage that refuses the colour file', () => {
  // Runs in the page before its scripts: storage turned off, or full.
  function refuseStorage() {
    Storage.prototype.setItem = () => {
      throw new DOMException('the quota has been exceeded', 'QuotaExceededError');
    };
  }

  test('is a write that failed: the colours for the run and one beep, as natively', async () => {
    const { dump: expected } = await nativeDump('S<F2>', { unwritable: true });
    assert.equal(expected.beeps, 1, 'the native program beeps once');
    await withProgram({ initScript: refuseStorage }, async (page) => {
      await typeKeys(page, 'S<F2>');
      assertSameScreen(expected, await screenOf(page));
      await typeKeys(page, 'H');
      assert.equal((await screenOf(page)).beeps, 1, 'beeps again for the same refusal');
      await page.reload();
      await waitUntilReady(page);
      assert.deepEqual((await screenOf(page)).scheme, kF4, 'something was kept');
    });
  });
});

describe('a stored colour file read at the start', () => {
  // Each read as the native program reads the same bytes from its file.
  const kUsable = [
    ['the F2 preset', '7,0,15,0,15,0,15,7\r\n'],
    ['blanks around the numbers and no line end', ' 14 , 2,11 ,4,0,7,10,2'],
    ['one number a line', '1\n2\n3\n4\n5\n6\n7\n8\n'],
    ['blinking foregrounds and bright backgrounds', '31,15,16,8,30,9,20,14\r\n'],
    ['fractions and signs', '+2.6,1.4,15.,1,15,12,15,.9\r\n'],
  ];
  const kUnusable = [
    ['nothing', ''],
    ['words', 'blue on white\r\n'],
    ['too few numbers', '15,1,15,1,15,12\r\n'],
    ['a foreground past 31', '32,1,15,1,15,12,15,1\r\n'],
    ['a background past 15', '15,16,15,1,15,12,15,1\r\n'],
    ['a negative colour', '15,1,-1,1,15,12,15,1\r\n'],
    ['an exponent', '1e1,1,15,1,15,12,15,1\r\n'],
    ['bytes past ASCII', '\xb915,1,15,1,15,12,15,1\r\n'],
    ['a NUL byte', '15,1,15\x00,1,15,12,15,1\r\n'],
  ];
  const cases = [
    ...kUsable.map(([what, text]) => [what, text, true]),
    ...kUnusable.map(([what, text]) => [what, text, false]),
  ];
  for (const [what, text, usable] of cases) {
    test(`${usable ? 'usable' : 'unusable'}: ${what}`, async () => {
      const bytes = Buffer.from(text, 'latin1');
      const { dump: expected, colourFile: nativeLeft } = await nativeDump('', { colourFile: bytes });
      if (!usable) assert.deepEqual(expected.scheme, kF4, 'the native program gives F4');
      await withProgram({ storage: { [kColourFileName]: bytesToStored(bytes) } }, async (page) => {
        assertSameScreen(expected, await screenOf(page));
        // Read, never rewritten, until a preset is chosen.
        assert.deepEqual(storedToBytes(await storedFile(page)), nativeLeft);
      });
    });
  }

  test('an unusable file is replaced once a preset is chosen', async () => {
    const { colourFile: f3 } = await nativeDump('S<F3>');
    await withProgram({ storage: { [kColourFileName]: 'junk' } }, async (page) => {
      assert.deepEqual((await screenOf(page)).scheme, kF4);
      await typeKeys(page, 'S<F3>');
      assert.deepEqual(storedToBytes(await storedFile(page)), f3);
    });
  });

  test('no file gives F4 and none is written until a preset is chosen', async () => {
    await withProgram({}, async (page) => {
      assert.deepEqual((await screenOf(page)).scheme, kF4);
      await typeKeys(page, 'S<Esc>H12<Enter>');
      assert.equal(await storedFile(page), null);
    });
  });
});
