// The frame's layout and the palette, from the file the page and the
// program's web build read too.
import { readFileSync } from 'node:fs';

export const kScreenFormat = JSON.parse(
  readFileSync(new URL('../../screen-format.json', import.meta.url), 'utf8'));
