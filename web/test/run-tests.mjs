// Serves the built page on 127.0.0.1, runs every browser test against it,
// then stops the server. Usage:
//   node run-tests.mjs [--site FOLDER] [--native PROGRAM] [TEST_FILE...]
// The defaults are the repository's build-web/ and build/voltarix.
import { readdirSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { parseArgs } from 'node:util';
import { run } from 'node:test';
import { spec } from 'node:test/reporters';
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
let failed = false;
try {
  const stream = run({ files, concurrency: 2 });
  stream.on('test:fail', () => { failed = true; });
  await new Promise((done, fail) => {
    stream.compose(spec).on('end', done).on('error', fail).pipe(process.stdout);
  });
} finally {
  await server.stop();
}
process.exitCode = failed ? 1 : 0;
