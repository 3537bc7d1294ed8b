// Size and speed of the page, measured (not tested), in headless Chromium:
// - everything the served page transfers, gzipped (aim: at most 200 kB);
// - load to first frame with ?skip-intro against a page that only loads
//   and instantiates a .wasm of the same size, in the same run, without
//   and with the CPU throttled 4x (aim: at most 1.5 times as long);
// - key event to painted frame with the CPU throttled 4x (aim: under 4 ms
//   at the 90th percentile).
// Usage: node bench.mjs [--site FOLDER] [--loads N] [--keys N]
import { copyFileSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, relative, resolve } from 'node:path';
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
const kThrottle = 4;

const median = (list) => {
  const sorted = [...list].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const percentile = (list, p) => [...list].sort((a, b) => a - b)[
  Math.min(list.length - 1, Math.floor((p / 100) * list.length))];
const spread = (list) => `${Math.min(...list).toFixed(1)}-${Math.max(...list).toFixed(1)}`;
const verdict = (met) => (met ? 'met' : 'NOT met');

// The files of the served page: the build folder's page files, the single
// file (which is not served to the page) left out.
const servedFiles = () => readdirSync(site)
  .filter((name) => /\.(html|js|wasm|png|webmanifest)$/.test(name) && name !== 'voltarix.html')
  .map((name) => join(site, name));

function gzippedSizes() {
  return servedFiles().sort().map((path) => {
    const bytes = readFileSync(path);
    return { name: relative(site, path), bytes: bytes.length, gzipped: gzipSync(bytes, { level: 9 }).length };
  });
}

// Runs in the page before its scripts: the moment of the first frame, the
// next animation frame after the program first waits for a key.
function noteFirstFrame() {
  let resolveFrame;
  window.benchFirstFrame = new Promise((resolve) => { resolveFrame = resolve; });
  let contract;
  Object.defineProperty(window, 'voltarix', {
    configurable: true,
    get: () => contract,
    set(value) {
      contract = value;
      value.ready.then(() => requestAnimationFrame(() => resolveFrame(performance.now())));
    },
  });
}

// The page to measure against: it loads the same .wasm, instantiates it
// with do-nothing imports, and notes the next animation frame. It is
// served as the page is, by a server of its own in a folder holding it
// and a copy of the .wasm.
const kBaselinePage = `<!DOCTYPE html><html><head><meta charset="utf-8"><title>baseline</title></head>
<body><script>
window.benchFirstFrame = (async () => {
  const module = await WebAssembly.compileStreaming(fetch('voltarix.wasm'));
  const imports = {};
  for (const { module: from, name, kind } of WebAssembly.Module.imports(module)) {
    imports[from] ??= {};
    imports[from][name] = kind === 'function' ? () => 0
      : kind === 'memory' ? new WebAssembly.Memory({ initial: 256 })
      : kind === 'table' ? new WebAssembly.Table({ initial: 4096, element: 'anyfunc' })
      : new WebAssembly.Global({ value: 'i32', mutable: true }, 0);
  }
  await WebAssembly.instantiate(module, imports);
  return new Promise((resolve) => requestAnimationFrame(() => resolve(performance.now())));
})();
</script></body></html>`;

async function withThrottle(context, page, rate) {
  if (rate === 1) return;
  const session = await context.newCDPSession(page);
  await session.send('Emulation.setCPUThrottlingRate', { rate });
}

async function loadTimes(browser, url, loads, rate, baseline) {
  const times = [];
  for (let i = 0; i < loads; ++i) {
    const context = await browser.newContext();
    const page = await context.newPage();
    await withThrottle(context, page, rate);
    if (!baseline) await page.addInitScript(noteFirstFrame);
    await page.goto(url);
    times.push(await page.evaluate(() => window.benchFirstFrame));
    await context.close();
  }
  return times;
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

// Esc switches between the two menus, so every key redraws the whole screen.
async function keyToPaintTimes(browser, url, keys, rate) {
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.addInitScript(noteCanvasPaints);
  await page.goto(url);
  await page.evaluate(() => window.voltarix.ready);
  await withThrottle(context, page, rate);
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
      latencies.push(window.benchPaints[painted] - start);
    }
    return latencies;
  }, keys);
  await context.close();
  return times;
}

const baselineSite = mkdtempSync(join(tmpdir(), 'vlx-bench-'));
writeFileSync(join(baselineSite, 'index.html'), kBaselinePage);
copyFileSync(join(site, 'voltarix.wasm'), join(baselineSite, 'voltarix.wasm'));
const server = await startStaticServer(site);
const baselineServer = await startStaticServer(baselineSite);
const browser = await launchBrowser();
try {
  const url = new URL('?skip-intro', server.url).href;
  const baselineUrl = baselineServer.url;
  const sizes = gzippedSizes();
  const total = sizes.reduce((sum, file) => sum + file.gzipped, 0);
  const ms = (value) => `${value.toFixed(1)} ms`;
  console.log(`Chromium ${browser.version()}, page from ${site}`);
  for (const file of sizes) {
    console.log(`  ${file.name}: ${(file.bytes / 1024).toFixed(1)} kB, gzipped ${(file.gzipped / 1024).toFixed(1)} kB`);
  }
  console.log(`everything served, gzipped:  ${(total / 1024).toFixed(1)} kB (${total} bytes)  ` +
    `aim: at most 200 kB, ${verdict(total <= 200 * 1024)}`);
  for (const rate of [1, kThrottle]) {
    const loads = Number(values.loads);
    // The two pages take turns, so that a busy spell of the machine falls on both.
    const pageTimes = [];
    const baselineTimes = [];
    for (let i = 0; i < loads; ++i) {
      pageTimes.push(...await loadTimes(browser, url, 1, rate, false));
      baselineTimes.push(...await loadTimes(browser, baselineUrl, 1, rate, true));
    }
    const ratio = median(pageTimes) / median(baselineTimes);
    console.log(`load to first frame, CPU ${rate === 1 ? 'unthrottled' : `throttled ${rate}x`}: ` +
      `median ${ms(median(pageTimes))} (${spread(pageTimes)}) of ${loads} loads; ` +
      `the .wasm alone ${ms(median(baselineTimes))} (${spread(baselineTimes)}); ` +
      `${ratio.toFixed(2)} times  aim: at most 1.5, ${verdict(ratio <= 1.5)}`);
  }
  const keys = await keyToPaintTimes(browser, url, Number(values.keys), kThrottle);
  const p90 = percentile(keys, 90);
  console.log(`key event to painted frame, CPU throttled ${kThrottle}x: median ${ms(median(keys))} ` +
    `of ${keys.length} keys, 90th percentile ${ms(p90)}  aim: under 4 ms, ${verdict(p90 < 4)}`);
} finally {
  await browser.close();
  await server.stop();
  await baselineServer.stop();
  rmSync(baselineSite, { recursive: true, force: true });
}
