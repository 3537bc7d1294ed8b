// Where two screen dumps differ, in words, or null when they agree in
// every field but `time` (the page runs on the real clock).
import assert from 'node:assert/strict';
import { isDeepStrictEqual } from 'node:util';

const kRowFields = new Set(['codes', 'fg', 'bg', 'text', 'pixels']);

function firstRowDifference(field, expected, actual) {
  if (!Array.isArray(actual) || actual.length !== expected.length) {
    return `${field}: ${expected.length} rows expected, got ${JSON.stringify(actual)?.slice(0, 80)}`;
  }
  for (let row = 0; row < expected.length; ++row) {
    if (isDeepStrictEqual(expected[row], actual[row])) continue;
    const want = [...expected[row]];
    const got = [...(actual[row] ?? [])];
    let column = 0;
    while (column < want.length && isDeepStrictEqual(want[column], got[column])) ++column;
    return `${field} row ${row + 1} first differs at column ${column + 1}:\n` +
      `  native: ${JSON.stringify(expected[row])}\n  page:   ${JSON.stringify(actual[row])}`;
  }
  return null;
}

export function describeDifference(expected, actual) {
  const fields = new Set([...Object.keys(expected), ...Object.keys(actual ?? {})]);
  fields.delete('time');
  const differences = [];
  for (const field of fields) {
    if (!(field in expected)) differences.push(`${field}: only the page has it`);
    else if (!(field in actual)) differences.push(`${field}: the page lacks it`);
    else if (kRowFields.has(field)) {
      const difference = firstRowDifference(field, expected[field], actual[field]);
      if (difference) differences.push(difference);
    } else if (!isDeepStrictEqual(expected[field], actual[field])) {
      differences.push(`${field}: native ${JSON.stringify(expected[field])}, ` +
        `page ${JSON.stringify(actual[field])}`);
    }
  }
  return differences.length === 0 ? null : differences.join('\n');
}

// Fails, saying where, unless the page's screen equals the native dump.
export function assertSameScreen(expected, actual, what = '') {
  const difference = describeDifference(expected, actual);
  if (difference !== null) assert.fail(what ? `${what}:\n${difference}` : difference);
}
