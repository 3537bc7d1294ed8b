// The page under test, driven through its test contract, window.voltarix:
// ready, type(keys) and screen().
export function siteUrl(path = '', base = process.env.VLX_WEB_URL) {
  if (!base) throw new Error('VLX_WEB_URL must give the address the page is served at');
  return new URL(path, base).href;
}

// The two forms of the page the same tests hold to the native program:
// the served page, and the single file opened from disk.
export function pageForms() {
  const forms = [{ name: 'served page', base: process.env.VLX_WEB_URL }];
  if (process.env.VLX_SINGLE_FILE_URL) {
    forms.push({ name: 'single file from disk', base: process.env.VLX_SINGLE_FILE_URL });
  }
  return forms;
}

// Byte strings as the page keeps the colour file: one char code per byte.
export const bytesToStored = (bytes) => Buffer.from(bytes).toString('latin1');
export const storedToBytes = (stored) => Buffer.from(stored, 'latin1');

// Puts values into the site's localStorage before the page first runs: a
// missing address of the same origin takes them, so the program starts
// with them already there.
// From disk, where a missing file shows no page, the page itself is
// opened for that and left at once.
async function seedStorage(page, storage, base) {
  const fromDisk = new URL(base ?? siteUrl('')).protocol === 'file:';
  await page.goto(fromDisk ? siteUrl('#seed', base) : siteUrl('no-such-page-storage-seed', base));
  await page.evaluate((entries) => {
    for (const [name, value] of entries) localStorage.setItem(name, value);
  }, Object.entries(storage));
}

// A new browser context (empty storage) with the program loaded and waiting
// for its first key. options: query (default '?skip-intro'), storage (name
// to value, set before the start), initScript (a function run in the page
// before any of its own scripts), waitForReady (default true), base (the
// page's address, default the served page); the rest (viewport,
// deviceScaleFactor...) are the context's.
export async function openProgram(browser, options = {}) {
  const { query = '?skip-intro', storage, initScript, waitForReady = true, base, ...contextOptions } =
    options;
  const context = await browser.newContext(contextOptions);
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error));
  if (initScript) await page.addInitScript(initScript);
  if (storage) await seedStorage(page, storage, base);
  await page.goto(siteUrl(query, base));
  if (waitForReady) await waitUntilReady(page);
  return { context, page, errors };
}

export async function waitUntilReady(page) {
  await page.waitForFunction(() => window.voltarix !== undefined);
  await page.evaluate(() => window.voltarix.ready);
}

export async function typeKeys(page, keys) {
  await page.evaluate((script) => window.voltarix.type(script), keys);
}

export function screenOf(page) {
  return page.evaluate(() => window.voltarix.screen());
}
