// What the page keeps in localStorage: the program's colour file, as a
// string of byte values, and whether the visitor has had the title screens.
const COLOR_FILE_KEY = 'VLXCOLOR.DAT';
const TITLES_SEEN_KEY = 'voltarix-titles-seen';

function read(name) {
  try {
    return localStorage.getItem(name);
  } catch {
    return null;  // storage turned off: as if nothing were there
  }
}

// Whether the value was stored.
function write(name, value) {
  try {
    localStorage.setItem(name, value);
    return true;
  } catch {
    return false;  // storage turned off or full
  }
}

export function loadColorFile() {
  const text = read(COLOR_FILE_KEY);
  return text === null || /[^\x00-\xff]/.test(text) ? null : text;
}

// False when refused: the scheme then lasts until the page closes.
export const storeColorFile = (text) => write(COLOR_FILE_KEY, text);

export const titlesSeen = () => read(TITLES_SEEN_KEY) === '1';
export const rememberTitlesSeen = () => write(TITLES_SEEN_KEY, '1');
