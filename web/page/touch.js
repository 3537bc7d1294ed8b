// The keys the program's current wait accepts, as buttons for a touch
// screen: a menu's items, a number pad at a number prompt, the keys of a
// choice or a key wait; a tap on a menu line chooses it. The phone's own
// keyboard comes up only from the Keyboard button, numeric at a number
// prompt; a button never takes the focus, so it neither raises nor drops
// that keyboard.
import { labelOf } from './key-names.js';
import { frame, SCREEN } from './painting.js';

const ENTER = [13, 0];
const BACKSPACE = [8, 0];
const ESC = [27, 0];
const NUMBER_PAD = ['7', '8', '9', '4', '5', '6', '1', '2', '3', '0', '.', '-'];
const SPACE = 32;

// Whether the page is used by touch.
export const isTouchScreen = () =>
  navigator.maxTouchPoints > 0 || window.matchMedia('(pointer: coarse)').matches;

// Each choice shown on screen (a menu item) with the columns its text spans.
function placedChoices(wait, rows) {
  const placed = wait.choices.filter((choice) => choice.row > 0);
  return placed.map((choice) => {
    const after = placed.filter((other) => other.row === choice.row && other.column > choice.column)
      .map((other) => other.column);
    const end = after.length > 0 ? Math.min(...after) : SCREEN.COLUMNS + 1;
    // The item's text, without the lines of a frame around it.
    const text = (rows[choice.row - 1] ?? '').slice(choice.column - 1, end - 1)
      .replace(/[\u2500-\u257f]/g, '').trim();
    return { ...choice, end, text };
  });
}

// The letters a line prompt offers in brackets, as "[S]".
const bracketedLetters = (row) => [...row.matchAll(/\[([A-Za-z0-9])\]/g)].map((match) => match[1]);

export function createTouchKeys({ panel, typing, program, painter, screen }) {
  let wait = { kind: 'any', choices: [] };
  let placed = [];

  function button(text, spoken, keys, extraClass = '') {
    const element = document.createElement('button');
    element.type = 'button';
    element.textContent = text;
    if (spoken !== text) element.setAttribute('aria-label', spoken);
    if (extraClass) element.className = extraClass;
    element.dataset.keys = keys.map(([character, scan]) => `${character},${scan}`).join(' ');
    // Pressed without taking the focus from the screen or the typing field.
    element.addEventListener('pointerdown', (event) => event.preventDefault());
    element.addEventListener('mousedown', (event) => event.preventDefault());
    element.addEventListener('click', () => {
      for (const [character, scan] of keys) program.push(character, scan);
    });
    return element;
  }

  const keyButton = ([character, scan]) => {
    const { text, spoken } = labelOf(character, scan);
    return button(text, spoken, [[character, scan]]);
  };

  function keyboardButton() {
    const element = button('Keyboard', 'Show the keyboard', [], 'keyboard');
    element.addEventListener('click', () => {
      typing.inputMode = wait.kind === 'number' ? 'decimal' : 'text';
      typing.focus({ preventScroll: true });
    });
    return element;
  }

  function buttonsFor(rows) {
    const buttons = [];
    const unplaced = wait.choices.filter((choice) => choice.row === 0)
      .map((choice) => [choice.character, choice.scan]);
    for (const item of placed) {
      buttons.push(button(item.text || labelOf(item.character, item.scan).text,
        item.text || labelOf(item.character, item.scan).spoken, [[item.character, item.scan]], 'item'));
    }
    if (wait.kind === 'number') {
      for (const digit of NUMBER_PAD) buttons.push(keyButton([digit.charCodeAt(0), 0]));
      buttons.push(keyButton(BACKSPACE), keyButton(ENTER), keyButton(ESC));
    } else if (wait.kind === 'text') {
      const row = rows[frame.cursorRow - 1] ?? '';
      for (const letter of bracketedLetters(row)) {
        buttons.push(button(letter, letter, [[letter.charCodeAt(0), 0], ENTER]));
      }
      buttons.push(keyButton(BACKSPACE), keyButton(ENTER), keyButton(ESC));
    } else {
      for (const key of unplaced) buttons.push(keyButton(key));
      if (wait.kind === 'any') buttons.push(button('Any key', 'Any other key', [[SPACE, 0]]));
    }
    buttons.push(keyboardButton());
    return buttons;
  }

  // A tap or click on a menu line chooses its item.
  screen.addEventListener('click', (event) => {
    const { row, column } = painter.cellAt(event.clientX, event.clientY);
    const item = placed.find((choice) => choice.row === row && column >= choice.column - 3 &&
      column < choice.end);
    if (item) program.push(item.character, item.scan);
  });

  return {
    // The program's next wait accepts these; shown once it is painted.
    expect(kind, choices) { wait = { kind, choices }; },
    // Shows the buttons of the wait, with the screen's rows as text.
    show(rows) {
      placed = placedChoices(wait, rows);
      if (panel.hidden) return;
      panel.replaceChildren(...buttonsFor(rows));
    },
    kind: () => wait.kind,
    isMenu: () => wait.choices.some((choice) => choice.row > 0),
  };
}
