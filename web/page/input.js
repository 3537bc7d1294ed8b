// The browser's keys for the program: key events while the screen (or
// the typing field, or nothing) has focus, and what a phone's keyboard
// types into the hidden field. Tab and the function keys go to the
// program; F5, F11, F12 and the browser's Ctrl and Alt shortcuts stay the
// browser's; Ctrl+M leaves the screen for the page's controls, and
// Ctrl+Shift+C copies the screen as text.
const BROWSER_KEYS = new Set(['F5', 'F11', 'F12']);
export const WAY_OUT = 'Ctrl+M';

// program: { press(key, shift) -> whether taken }; page: { leave(), copy(), wake() }.
export function attachInput({ screen, typing, program, page }) {
  const ownsKeys = () => {
    const focused = document.activeElement;
    return !focused || focused === document.body || focused === screen || focused === typing;
  };

  window.addEventListener('keydown', (event) => {
    page.wake();
    if (!ownsKeys()) return;
    if (event.ctrlKey && !event.altKey && !event.shiftKey && event.key.toLowerCase() === 'm') {
      event.preventDefault();
      page.leave();
      return;
    }
    if (event.ctrlKey && event.shiftKey && event.key.toLowerCase() === 'c') {
      event.preventDefault();
      page.copy();
      return;
    }
    if (event.isComposing || event.keyCode === 229) return;  // typed text comes as input
    const altGraph = event.getModifierState && event.getModifierState('AltGraph');
    if ((event.ctrlKey || event.altKey || event.metaKey) && !altGraph) return;  // the browser's
    if (BROWSER_KEYS.has(event.key)) return;
    if (program.press(event.key, event.shiftKey)) event.preventDefault();
  });

  // What a phone's keyboard types arrives here rather than as keys. While
  // it composes a word (or a dead key waits for its letter) the field holds
  // the text so far, and emptying the field would make the keyboard type it
  // again: each change goes to the program as the keys that turn what it
  // was given into the field's text (Backspaces for what it took, then
  // characters), and the field is emptied once the text is done.
  let given = [];  // the field's characters passed on, and whether the program took each
  function passOnTyping(composing, deleting) {
    const now = [...typing.value];
    let same = 0;
    while (same < now.length && same < given.length && now[same] === given[same].character) ++same;
    // Backspace on an empty field changes nothing in it, yet means Backspace.
    if (deleting && given.length === same && now.length === same) program.press('Backspace', false);
    for (const { taken } of given.slice(same)) if (taken) program.press('Backspace', false);
    given = given.slice(0, same).concat(
      now.slice(same).map((character) => ({ character, taken: program.press(character, false) })));
    if (!composing) {
      typing.value = '';
      given = [];
    }
  }
  typing.addEventListener('input', (event) => {
    passOnTyping(event.isComposing, event.inputType === 'deleteContentBackward');
  });
  // Some keyboards end a word with no input event after it.
  typing.addEventListener('compositionend', () => setTimeout(() => passOnTyping(false, false), 0));
}
