// Size and speed of the page, measured (not tested): the gzipped .wasm and
// .js, load to first frame with ?skip-intro in headless Chromium, and key
// event to painted frame. Usage: node bench.mjs [--site FOLDER] [--loads N] [--keys N]
import { readdirSync, readFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { parseArgs } from 'node:util';
import { gzipSync } from 'node:zlib';
import { launchBrowser } from './lib/browser.mjs';
import { startStaticServer } from './lib/static-server.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const { values } = parseArgs({
  options: {
    site: { type: 'string', default: resolve(here, '../../build-web') },
    loads: { type: 'string', default: '15' },
    keys: { type: 'string', default: '300' },
  },
});
const site = resolve(values.site);

const median = (list) => {
  const sorted = [...list].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const percentile = (list, p) => [...list].sort((a, b) => a - b)[
  Math.min(list.length - 1, Math.floor((p / 100) * list.length))];

function gzippedSizes() {
  return readdirSync(site).filter((name) => /\.(wasm|js)$/.test(name)).sort().map((name) => {
    const bytes = readFileSync(join(site, name));
    return { name, bytes: bytes.length, gzipped: gzipSync(bytes, { level: 9 }).length };
  });
}

// Runs in the page before its scripts: the moment of the first frame, the
// next animation frame after the program first waits for a key.
function noteFirstFrame() {
  window.benchFirstFrame = new Promise((resolve) => {
    const attach = () => {
      if (!window.voltarix) {
        setTimeout(attach, 1);
        return;
      }
      window.voltarix.ready.then(() => requestAnimationFrame(() => resolve(performance.now())));
    };
    attach();
  });
}

// Runs in the page before its scripts: each burst of drawing on a 2D canvas
// is noted with the moment it ends (when the script that drew returns),
// when the canvas holds the frame.
function noteCanvasPaints() {
  window.benchPaints = [];
  let pending = false;
  const proto = CanvasRenderingContext2D.prototype;
  for (const name of ['fillRect', 'fillText', 'drawImage', 'putImageData', 'clearRect', 'fill',
    'stroke']) {
    const original = proto[name];
    proto[name] = function (...args) {
      if (!pending) {
        pending = true;
        queueMicrotask(() => {
          pending = false;
          window.benchPaints.push(performance.now());
        });
      }
      return original.apply(this, args);
    };
  }
}

async function loadTimes(browser, url, loads) {
  const times = [];
  for (let i = 0; i < loads; ++i) {
    const context = await browser.newContext();
    const page = await context.newPage();
    await page.addInitScript(noteFirstFrame);
    await page.goto(url);
    times.push(await page.evaluate(() => window.benchFirstFrame));
    await context.close();
  }
  return times;
}

// Esc switches between the two menus, so every key redraws the whole screen.
async function keyToPaintTimes(browser, url, keys) {
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.addInitScript(noteCanvasPaints);
  await page.goto(url);
  await page.evaluate(() => window.voltarix.ready);
  const times = await page.evaluate(async (count) => {
    const frame = () => new Promise((done) => requestAnimationFrame(done));
    const latencies = [];
    for (let i = 0; i < count; ++i) {
      await frame();
      await window.voltarix.type('');
      // Keys come at any moment between two frames.
      await new Promise((done) => setTimeout(done, Math.random() * 16));
      const painted = window.benchPaints.length;
      const target = document.activeElement ?? document.body;
      const start = performance.now();
      target.dispatchEvent(new KeyboardEvent('keydown', { key: 'Escape', bubbles: true,
        cancelable: true }));
      while (window.benchPaints.length === painted) {
        await new Promise((done) => setTimeout(done, 0));
        if (performance.now() - start > 5000) throw new Error('no frame painted after a key');
      }
      const drawn = window.benchPaints[painted] - start;
      // The animation frame that follows: the browser composites the canvas after it.
      const shown = await frame() - start;
      latencies.push({ drawn, shown });
    }
    return latencies;
  }, keys);
  await context.close();
  return { drawn: times.map((t) => t.drawn), shown: times.map((t) => t.shown) };
}

const server = await startStaticServer(site);
const browser = await launchBrowser();
try {
  const url = new URL('?skip-intro', server.url).href;
  const sizes = gzippedSizes();
  const total = sizes.reduce((sum, file) => sum + file.gzipped, 0);
  const loads = await loadTimes(browser, url, Number(values.loads));
  const keys = await keyToPaintTimes(browser, url, Number(values.keys));
  const ms = (value) => `${value.toFixed(1)} ms`;
  console.log(`Chromium ${browser.version()}, page from ${site}`);
  for (const file of sizes) {
    console.log(`  ${file.name}: ${(file.bytes / 1024).toFixed(1)} kB, gzipped ${(file.gzipped / 1024).toFixed(1)} kB`);
  }
  console.log(`gzipped .wasm + .js:        ${(total / 1024).toFixed(1)} kB (${total} bytes)  aim: under 400 kB`);
  console.log(`load to first frame:        median ${ms(median(loads))} of ${loads.length} loads ` +
    `(fastest ${ms(Math.min(...loads))}, slowest ${ms(Math.max(...loads))})  aim: under 300 ms`);
  console.log(`key event to painted frame: median ${ms(median(keys.drawn))} of ${keys.drawn.length} ` +
    `keys (90th percentile ${ms(percentile(keys.drawn, 90))})  aim: under 4 ms`);
  console.log(`  to the next animation frame: median ${ms(median(keys.shown))} ` +
    `(90th percentile ${ms(percentile(keys.shown, 90))}), the wait for the display included`);
} finally {
  await browser.close();
  await server.stop();
}
