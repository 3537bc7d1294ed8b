// Keys by the names of the --keys notation, which ?keys= and the copied
// links use: the program says which key each name stands for.
const NAMES = ['Enter', 'Esc', 'BS', 'Tab', 'F1', 'F2', 'F3', 'F4', 'F5', 'F6', 'F7', 'F8', 'F9',
  'F10', 'F11', 'F12', 'Up', 'Down', 'Left', 'Right', 'Home', 'End', 'PgUp', 'PgDn', 'Ins', 'Del'];
// How a button shows a named key.
const LABELS = { BS: 'Backspace', Up: '\u2191', Down: '\u2193', Left: '\u2190', Right: '\u2192' };
const SPOKEN = { Up: 'Up', Down: 'Down', Left: 'Left', Right: 'Right' };

const keyId = (character, scan) => character + 256 * scan;
let askProgram = () => -1;
let names = null;  // key id to name, asked for when first needed (not in the way of the start)

// Where the names come from: the program (its vlx_key_of).
export function learnKeyNames(keyOf) {
  askProgram = keyOf;
  names = null;
}

function nameOf(id) {
  names ??= new Map(NAMES.map((name) => [askProgram(name), name]).filter(([key]) => key >= 0));
  return names.get(id);
}

// A key in the notation: its character, or its name in angle brackets.
export function notationOf(character, scan) {
  const name = nameOf(keyId(character, scan));
  if (name) return `<${name}>`;
  if (character > 32 && character < 127 && character !== 60) return String.fromCharCode(character);
  if (character === 32) return ' ';
  return `<#${character}>`;
}

// What a button for the key shows, and its accessible name.
export function labelOf(character, scan) {
  const name = nameOf(keyId(character, scan));
  if (name) return { text: LABELS[name] ?? name, spoken: SPOKEN[name] ?? LABELS[name] ?? name };
  const text = character === 32 ? 'Space' : String.fromCharCode(character);
  return { text, spoken: text };
}
