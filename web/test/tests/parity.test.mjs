// The page runs the same program as the native build: after the same keys,
// window.voltarix.screen() equals `voltarix --headless --dump json` in every
// field but the time, which is the browser's real clock.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { nativeDump } from '../lib/native.mjs';
import { pageForms, screenOf, typeKeys } from '../lib/page.mjs';
import { assertSameScreen } from '../lib/screen-difference.mjs';
import { sharedBrowser } from '../lib/shared-browser.mjs';

// Keys from the electronics menu with the intro skipped: every item of both
// menus, with values typed, refusals, results through masks, diagrams and
// the colour setup.
const kCases = [
  ['electronics menu', ''],
  ['electrical menu', '<Esc>'],
  ['menu refuses a key', 'x'],
  ['555 mode choice refuses a key', 'Ax'],
  ['555 monostable result', 'AM1<Enter>10<Enter>'],
  ['555 monostable tiny values', 'AM.0009<Enter>.001<Enter>'],
  ['555 monostable diagram', 'Am1<Enter>10<Enter>n'],
  ['555 astable result', 'AA1000<Enter>60<Enter>.1<Enter>'],
  ['555 astable diagram', 'Aa1000<Enter>60<Enter>.1<Enter>N'],
  ['attenuator T pad diagram', 'B1600<Enter>600<Enter>20<Enter>'],
  ['attenuator H pad diagram', 'B2600<Enter>600<Enter>20<Enter>'],
  ['attenuator PI pad unequal diagram', 'B3600<Enter>150<Enter>20<Enter>'],
  ['attenuator O pad diagram', 'B4600<Enter>600<Enter>20<Enter>'],
  ['zener design', 'C 12<Enter>15<Enter>10<Enter>50<Enter>9.1<Enter>'],
  ['zener input with a control character', 'C 12<#10><Enter>15<Enter>10<Enter>50<Enter>9.1<Enter>'],
  ['zener shortens the rules for later screens',
    'C 12<Enter>15<Enter>10<Enter>50<Enter>9.1<Enter>M<Esc>H'],
  ['ammeter shunt', 'D10.1<Enter>5<Enter>14.25<Enter>7<Enter>'],
  ['ammeter shunt refusals', 'D31<Enter>50<Enter>349<Enter>1<Enter>'],
  ['voltmeter multiplier', 'E150<Enter>10<Enter>1<Enter>'],
  ['voltmeter multiplier with editing keys', 'E157<BS>0<Enter>1<Left>10<Enter>1<Enter>'],
  ['voltmeter multiplier left by Esc', 'E2100<Enter>50<Enter>1<Esc>'],
  ['decibels of a voltage ratio', 'F13<Enter>1.5<Enter>'],
  ['decibels of a power ratio', 'F2100<Enter>0.001<Enter>'],
  ['Fahrenheit to Celsius', 'G132<Enter>'],
  ['Celsius to Fahrenheit', 'G2-40<Enter>'],
  ["Ohm's law", 'H12<Enter>2<Enter><Enter><Enter>'],
  ["Ohm's law input error", 'H12<Enter><Enter><Enter><Enter>'],
  ['parallel resistors', 'I100<Enter>220<Enter>470<Enter><Enter>'],
  ['resonant frequency', 'J.1<Enter>100<Enter>'],
  ['resistor colour code', 'K'],
  ['transformer leads diagram', 'L'],
  ['loudspeaker line by impedance', 'M70<Enter>100<Enter>10<Enter>Z'],
  ['loudspeaker line refuses a voltage', 'M24<Enter>70<Enter>100<Enter>10<Enter>'],
  ['loudspeaker line with a huge value', 'M70<Enter>-123456789<Enter>'],
  ['coax impedance', 'N.0359<Enter>.146<Enter>1'],
  ['coax with its own dielectric', 'N.0359<Enter>.146<Enter>82.26<Enter>'],
  ['coax refuses a larger inner conductor', 'N1<Enter>.5<Enter>'],
  ['coil inductance', 'O.5<Enter>1<Enter>20<Enter>'],
  ['coil turns', 'P10<Enter>.5<Enter>1<Enter>'],
  ['voltage divider', 'Q12<Enter>5<Enter>100<Enter>'],
  ['telemetry time signal', 'R1100<Enter><Enter>50<Enter>'],
  ['telemetry current signal', 'R3100<Enter>20<Enter><Enter>'],
  ['telemetry past its mask', 'R7200<Enter>150<Enter><Enter>'],
  ['telemetry refuses two known values', 'R1100<Enter>5<Enter>50<Enter>'],
  ['colour setup', 'S'],
  ['colour setup F2', 'S<F2>'],
  ['colour setup F3 on the other menu', 'S<F3><Esc>'],
  ['colour setup F1 then a refused key', 'S<F1>x'],
  ['colour setup refuses a key', 'SA<F5>x'],
  ['electrical temperature', '<Esc>A298.6<Enter>'],
  ['true power past its masks', '<Esc>B120<Enter>10<Enter>1000<Enter>'],
  ['watts', '<Esc>C480<Enter>25<Enter>.85<Enter>'],
  ['amps', '<Esc>D10<Enter>460<Enter>.8<Enter>.9<Enter>'],
  ['pump horsepower', '<Esc>E500<Enter>120<Enter>1<Enter>.7<Enter>'],
  ['rpm', '<Esc>F14<Enter>60<Enter>'],
  ['frequency', '<Esc>F21750<Enter>4<Enter>'],
  ['poles', '<Esc>F360<Enter>1800<Enter>'],
  ['slip', '<Esc>F41800<Enter>1725<Enter>'],
  ['full-load rpm', '<Esc>F51800<Enter>4.2<Enter>'],
  ['conductor size', '<Esc>G45<Enter>'],
  ['conductor size past the table', '<Esc>G1000<Enter>'],
  ['wire size table', '<Esc>H'],
  ['conduit fill table', '<Esc>I'],
  ['universal motor diagram', '<Esc>J'],
  ['split phase motor diagram', '<Esc>K'],
  ['capacitor start motor diagram', '<Esc>L'],
  ['PSC motor diagram', '<Esc>M'],
  ['shaded pole motor diagram', '<Esc>N'],
  ['delta-wye bank diagram', '<Esc>O'],
  ['delta-delta bank diagram', '<Esc>P'],
  ['open delta bank diagram', '<Esc>Q'],
  ['a key after a diagram', '<Esc>Jx'],
  ['single phase motor currents', '<Esc>R'],
  ['three phase motor currents', '<Esc>S'],
  ['exit prompt', '0'],
  ['exit prompt answered no', '<Esc>0n<Enter>'],
  ['the end', '0S<Enter>'],
  ['the end from the electrical menu', '<Esc>0s<Enter>'],
];

describe('the page shows what the native program shows', { concurrency: 4 }, () => {
  const { withProgram } = sharedBrowser();

  for (const { name, base } of pageForms()) for (const [what, keys] of kCases) {
    test(`${name}, ${what}: ${keys || '(no keys)'}`, async () => {
      const [{ dump: expected }, actual] = await Promise.all([
        nativeDump(keys),
        withProgram({ base }, async (page) => {
          await typeKeys(page, keys);
          return screenOf(page);
        }),
      ]);
      assertSameScreen(expected, actual);
    });
  }
});
