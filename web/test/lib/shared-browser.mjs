// One browser for all the tests of a file, started before the first and
// closed after the last; each test opens the program in a new context.
import assert from 'node:assert/strict';
import { after, before } from 'node:test';
import { launchBrowser } from './browser.mjs';
import { openProgram } from './page.mjs';

export function sharedBrowser() {
  let browser;
  before(async () => { browser = await launchBrowser(); });
  after(async () => { await browser?.close(); });
  return {
    newContext: (options) => browser.newContext(options),
    // Opens the program as openProgram does, gives body the page, then
    // checks that the page threw nothing; the context is closed in any case.
    async withProgram(options, body) {
      const { context, page, errors } = await openProgram(browser, options);
      try {
        const result = await body(page);
        assert.deepEqual(errors, [], 'the page threw');
        return result;
      } finally {
        await context.close();
      }
    },
  };
}
