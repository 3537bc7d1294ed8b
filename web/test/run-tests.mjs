// Serves the built page on 127.0.0.1, runs every browser test against it,
// then stops the server. Usage:
//   node run-tests.mjs [--site FOLDER] [--native PROGRAM] [TEST_FILE...]
// The defaults are the repository's build-web/ and build/voltarix.
import { readdirSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { inspect, parseArgs } from 'node:util';
import { run } from 'node:test';
import { startStaticServer } from './lib/static-server.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const root = resolve(here, '../..');
const { values, positionals } = parseArgs({
  options: {
    site: { type: 'string', default: join(root, 'build-web') },
    native: { type: 'string', default: join(root, 'build', 'voltarix') },
  },
  allowPositionals: true,
});

const files = positionals.length > 0
  ? positionals.map((file) => resolve(file))
  : readdirSync(join(here, 'tests')).filter((name) => name.endsWith('.test.mjs')).sort()
    .map((name) => join(here, 'tests', name));

const server = await startStaticServer(resolve(values.site));
process.env.VLX_WEB_URL = server.url;
process.env.VLX_NATIVE = resolve(values.native);
process.env.VLX_SITE = resolve(values.site);
process.env.VLX_SINGLE_FILE_URL = pathToFileURL(join(resolve(values.site), 'voltarix.html')).href;
// Each test and group as it ends, a failure with its reason; the tests'
// own output as it comes.
const counts = { pass: 0, fail: 0 };
try {
  for await (const { type, data } of run({ files, concurrency: 2 })) {
    const indent = '  '.repeat(data?.nesting ?? 0);
    if (type === 'test:pass' || type === 'test:fail') {
      const passed = type === 'test:pass';
      const leaf = data.details?.type !== 'suite';
      if (leaf) ++counts[passed ? 'pass' : 'fail'];
      const ms = Math.round(data.details?.duration_ms ?? 0);
      console.log(`${indent}${passed ? 'ok' : 'FAILED'} ${data.name} (${ms} ms)`);
      const error = data.details?.error;
      if (!passed && leaf && error) {
        console.log(inspect(error.cause ?? error).replace(/^/gm, `${indent}    `));
      }
    } else if (type === 'test:stdout' || type === 'test:stderr') {
      process[type === 'test:stdout' ? 'stdout' : 'stderr'].write(data.message);
    }
  }
} finally {
  await server.stop();
}
console.log(`${counts.pass} passed, ${counts.fail} failed`);
process.exitCode = counts.fail > 0 || counts.pass === 0 ? 1 : 0;
