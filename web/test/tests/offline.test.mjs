// The page kept for use without a network: the service worker's copy
// opens it again with the server stopped, a new build replaces that copy
// on the next load, and Chromium finds nothing keeping it from being
// installed, with the manifest's name, colours and the logo's icons.
import assert from 'node:assert/strict';
import { cp, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { PNG } from 'pngjs';
import { launchBrowser, launchWithProfile } from '../lib/browser.mjs';
import { nativeDump } from '../lib/native.mjs';
import { screenOf, typeKeys, waitUntilReady } from '../lib/page.mjs';
import { assertSameScreen } from '../lib/screen-difference.mjs';
import { startStaticServer } from '../lib/static-server.mjs';

// A copy of the built page on a server of its own, which the tests stop,
// start again on the same port, and whose files they change.
let browser;
let folder;
let server;
before(async () => {
  browser = await launchBrowser();
  folder = await mkdtemp(join(tmpdir(), 'vlx-offline-'));
  await cp(process.env.VLX_SITE, folder, { recursive: true });
  server = await startStaticServer(folder);
});
after(async () => {
  await server?.stop();
  await browser?.close();
  await rm(folder, { recursive: true, force: true });
});

// Loads the page and waits until its service worker controls it.
async function openControlled(context) {
  const page = await context.newPage();
  await page.goto(new URL('?skip-intro', server.url).href);
  await waitUntilReady(page);
  await page.evaluate(() => navigator.serviceWorker.ready);
  if (!(await page.evaluate(() => navigator.serviceWorker.controller !== null))) {
    await page.reload();
    await waitUntilReady(page);
  }
  return page;
}

describe('offline', () => {
  test('a reload with the server stopped opens the page from the copy kept', async () => {
    const context = await browser.newContext();
    try {
      const page = await openControlled(context);
      const port = new URL(server.url).port;
      await server.stop();
      try {
        await page.reload();
        await waitUntilReady(page);
        await typeKeys(page, 'H12<Enter>2<Enter><Enter><Enter>');
        assertSameScreen((await nativeDump('H12<Enter>2<Enter><Enter><Enter>')).dump,
          await screenOf(page));
      } finally {
        server = await startStaticServer(folder, Number(port));
      }
    } finally {
      await context.close();
    }
  });

  test('a new build is what the next load shows', async () => {
    const context = await browser.newContext();
    const index = join(folder, 'index.html');
    const original = await readFile(index, 'utf8');
    try {
      const page = await openControlled(context);
      await writeFile(index, original.replace('<title>VOLTARIX</title>', '<title>VOLTARIX 2</title>'));
      const worker = join(folder, 'sw.js');
      await writeFile(worker, `${await readFile(worker, 'utf8')}\n// another build\n`);
      await page.reload();
      await waitUntilReady(page);
      assert.equal(await page.title(), 'VOLTARIX 2');
    } finally {
      await writeFile(index, original);
      await context.close();
    }
  });
});

describe('installing', () => {
  test('Chromium reports no installability errors', async () => {
    const profile = await mkdtemp(join(tmpdir(), 'vlx-profile-'));
    const context = await launchWithProfile(profile);
    try {
      const page = await openControlled(context);
      const session = await context.newCDPSession(page);
      const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
      assert.deepEqual(installabilityErrors, []);
    } finally {
      await context.close();
      await rm(profile, { recursive: true, force: true });
    }
  });

  test('the manifest names the app, its colours, a standalone window and the two icons', async () => {
    const manifest = JSON.parse(await readFile(join(folder, 'manifest.webmanifest'), 'utf8'));
    assert.equal(manifest.name, 'VOLTARIX');
    assert.equal(manifest.display, 'standalone');
    assert.match(manifest.theme_color, /^#[0-9a-f]{6}$/);
    assert.match(manifest.background_color, /^#[0-9a-f]{6}$/);
    for (const size of [192, 512]) {
      const icon = manifest.icons.find((entry) => entry.sizes === `${size}x${size}`);
      assert.ok(icon, `no ${size} px icon`);
      const png = PNG.sync.read(await readFile(join(folder, icon.src)));
      assert.deepEqual([png.width, png.height], [size, size]);
    }
  });

  test('the icons show the logo of the title screen', async () => {
    // The logo's lit cells as the title screen shows them, in two lines of four letters.
    const { dump } = await nativeLogo();
    const png = PNG.sync.read(await readFile(join(folder, 'icon-512.png')));
    const ink = (x, y) => png.data[(y * png.width + x) * 4] > 128;  // yellow on blue
    const columns = dump[0].length;
    const rows = dump.length;
    // Find the drawing's bounds, then compare each cell's centre.
    let [left, top, right, bottom] = [png.width, png.height, 0, 0];
    for (let y = 0; y < png.height; ++y) {
      for (let x = 0; x < png.width; ++x) {
        if (!ink(x, y)) continue;
        [left, top, right, bottom] = [Math.min(left, x), Math.min(top, y), Math.max(right, x), Math.max(bottom, y)];
      }
    }
    const cell = (right - left + 1) / columns;
    for (let row = 0; row < rows; ++row) {
      for (let column = 0; column < columns; ++column) {
        const lit = ink(Math.floor(left + (column + 0.5) * cell), Math.floor(top + (row + 0.5) * cell));
        assert.equal(lit, dump[row][column] === '#', `logo cell ${row}, ${column}`);
      }
    }
    assert.ok(Math.abs((bottom - top + 1) / cell - rows) < 0.5, 'the icon is not the logo\'s shape');
  });
});

// The logo's letters from the title screen of the real program, on the
// page (with its titles): lit cells of rows 11-15, columns 17-63.
async function nativeLogo() {
  const context = await browser.newContext();
  try {
    const page = await context.newPage();
    await page.goto(new URL('?intro', server.url).href);
    await page.waitForFunction(() => window.voltarix?.screen()?.text[16].includes('Calculations'));
    const { text } = await screenOf(page);
    const line = (row, from) => text[row].slice(from, from + 23).replace(/[^\u2588]/g, ' ')
      .replace(/\u2588/g, '#');
    const lines = [];
    for (let row = 10; row < 15; ++row) lines.push(line(row, 16));
    lines.push(' '.repeat(23));
    for (let row = 10; row < 15; ++row) lines.push(line(row, 16 + 24));
    return { dump: lines };
  } finally {
    await context.close();
  }
}
