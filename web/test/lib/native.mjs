// The native program's headless run, the reference the page is held to.
// Each run has a scratch folder of its own, so a colour file can be given
// to it or taken from it without touching the repository.
import { execFile } from 'node:child_process';
import { mkdir, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { promisify } from 'node:util';

const run = promisify(execFile);
export const kColourFileName = 'VLXCOLOR.DAT';

export function nativeProgram() {
  const program = process.env.VLX_NATIVE;
  if (!program) throw new Error('VLX_NATIVE must name the native voltarix program');
  return program;
}

// The JSON dump after KEYS with the intro skipped; colourFile, when given,
// holds the bytes of VLXCOLOR.DAT before the start (a Buffer); with
// unwritable, a folder of that name stands where no file can be written.
// Also gives back the colour file as the run left it (null when there is
// none).
export async function nativeDump(keys, { colourFile, unwritable = false } = {}) {
  const folder = await mkdtemp(join(tmpdir(), 'vlx-native-'));
  try {
    const file = join(folder, kColourFileName);
    if (colourFile !== undefined) await writeFile(file, colourFile);
    if (unwritable) await mkdir(file);
    const { stdout } = await run(nativeProgram(),
      ['--headless', '--skip-intro', '--keys', keys, '--dump', 'json'],
      { cwd: folder, maxBuffer: 16 * 1024 * 1024 });
    const left = await readFile(file).catch(() => null);
    return { dump: JSON.parse(stdout), colourFile: left };
  } finally {
    await rm(folder, { recursive: true, force: true });
  }
}
