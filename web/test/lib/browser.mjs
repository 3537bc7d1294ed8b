// Starts the machine's own Chromium under Playwright: the browser on PATH,
// or the one VLX_CHROMIUM names. No browser is ever downloaded.
import { accessSync, constants } from 'node:fs';
import { delimiter, join } from 'node:path';
import { chromium } from 'playwright-core';

const kBrowserNames = ['chromium', 'chromium-browser', 'google-chrome'];

function isExecutable(path) {
  try {
    accessSync(path, constants.X_OK);
    return true;
  } catch {
    return false;
  }
}

export function findChromium(env = process.env) {
  if (env.VLX_CHROMIUM) {
    if (!isExecutable(env.VLX_CHROMIUM)) {
      throw new Error(`VLX_CHROMIUM=${env.VLX_CHROMIUM} is not an executable file`);
    }
    return env.VLX_CHROMIUM;
  }
  for (const folder of (env.PATH ?? '').split(delimiter).filter(Boolean)) {
    for (const name of kBrowserNames) {
      const candidate = join(folder, name);
      if (isExecutable(candidate)) return candidate;
    }
  }
  throw new Error('no Chromium on PATH; install it (tools/install-deps.sh --web) or set VLX_CHROMIUM');
}

// Without the networking switches Chromium keeps trying hosts this machine
// cannot reach. Playwright adds --headless and, for every user, --no-sandbox.
const kQuietSwitches = [
  '--disable-gpu',
  '--disable-quic',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
];

// Playwright gives the browser a new, empty profile folder of its own and
// removes it on close; each test then works in contexts of its own, so no
// storage passes from one to the next.
export function launchBrowser() {
  return chromium.launch({ executablePath: findChromium(), headless: true, args: kQuietSwitches });
}

// A browser with a profile in folder, whose pages are not in an incognito
// context (Chromium will not install an app from one).
export function launchWithProfile(folder) {
  return chromium.launchPersistentContext(folder,
    { executablePath: findChromium(), headless: true, args: kQuietSwitches });
}
