// The beep as the page plays it: Web Audio oscillators, observed by
// wrapping the audio calls before the page's own scripts run.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { screenOf, typeKeys } from '../lib/page.mjs';
import { sharedBrowser } from '../lib/shared-browser.mjs';

// Runs in the page: every oscillator started is noted with its frequency
// (as last set, through value or an automation call) and its start and
// stop times on the audio clock.
function observeTones() {
  const tones = [];
  const frequencies = new WeakMap();
  const valueSetter = Object.getOwnPropertyDescriptor(AudioParam.prototype, 'value').set;
  Object.defineProperty(AudioParam.prototype, 'value', {
    ...Object.getOwnPropertyDescriptor(AudioParam.prototype, 'value'),
    set(value) {
      frequencies.set(this, value);
      valueSetter.call(this, value);
    },
  });
  for (const name of ['setValueAtTime', 'linearRampToValueAtTime',
    'exponentialRampToValueAtTime', 'setTargetAtTime']) {
    const original = AudioParam.prototype[name];
    AudioParam.prototype[name] = function (value, ...rest) {
      frequencies.set(this, value);
      return original.call(this, value, ...rest);
    };
  }
  const tone = (node) => {
    let found = tones.find((t) => t.node === node);
    if (!found) {
      found = { node, start: null, stop: null, frequency: null };
      tones.push(found);
    }
    return found;
  };
  const { start, stop } = OscillatorNode.prototype;
  OscillatorNode.prototype.start = function (when = 0) {
    const t = tone(this);
    t.start = when === 0 ? this.context.currentTime : when;
    t.frequency = frequencies.get(this.frequency) ?? this.frequency.value;
    t.startedAt = this.context.currentTime;
    return start.call(this, when);
  };
  OscillatorNode.prototype.stop = function (when = 0) {
    tone(this).stop = when === 0 ? this.context.currentTime : when;
    return stop.call(this, when);
  };
  window.observedTones = () => tones.map(({ node, ...rest }) => rest);
}

describe('the beep', () => {
  const { withProgram } = sharedBrowser();

  // The beeps and tones after keys; least is how many tones to wait for
  // (default one a beep).
  const tonesAfter = (keys, least) => withProgram({ initScript: observeTones }, async (page) => {
    await typeKeys(page, keys);
    const screen = await screenOf(page);
    // Oscillators may be started just after the program has gone on.
    await page.waitForFunction((count) => window.observedTones().length >= count,
      least ?? screen.beeps, { timeout: 2000 });
    return { beeps: screen.beeps, tones: await page.evaluate(() => window.observedTones()) };
  });

  const close = (a, b) => Math.abs(a - b) < 1e-3;

  test('a refused key gives one tone of 800 Hz for 0.25 s', async () => {
    const { beeps, tones } = await tonesAfter('x');
    assert.equal(beeps, 1);
    assert.equal(tones.length, 1, JSON.stringify(tones));
    const [tone] = tones;
    assert.equal(tone.frequency, 800);
    assert.ok(tone.start !== null && tone.stop !== null, JSON.stringify(tone));
    assert.ok(close(tone.stop - tone.start, 0.25), `${tone.stop - tone.start} s`);
    assert.ok(tone.start >= tone.startedAt - 1e-3, 'scheduled in the past');
  });

  test('no key refused, no tone', async () => {
    const { beeps, tones } = await tonesAfter('<Esc><Esc>');
    assert.equal(beeps, 0);
    assert.deepEqual(tones, []);
  });

  // Five refusals typed at once: each tone starts at most 0.3 s after its
  // beep (those that could not are dropped), with a silence before the
  // next, so that the first three at least are heard one by one.
  test('quick beeps are heard one by one, none late', async () => {
    const { beeps, tones } = await tonesAfter('xxxxx', 3);
    assert.equal(beeps, 5);
    tones.sort((a, b) => a.start - b.start);
    assert.ok(tones.length >= 3 && tones.length <= 5, JSON.stringify(tones));
    for (const [i, tone] of tones.entries()) {
      assert.equal(tone.frequency, 800);
      assert.ok(tone.start - tone.startedAt <= 0.3 + 1e-3, `tone ${i + 1} starts late: ${JSON.stringify(tone)}`);
      assert.ok(tone.stop - tone.start >= 0.05, `tone ${i + 1} is too short: ${JSON.stringify(tone)}`);
      if (i > 0) {
        assert.ok(tone.start - tones[i - 1].stop >= 0.02,
          `tone ${i + 1} starts at ${tone.start}, the one before ends at ${tones[i - 1].stop}`);
      }
    }
    assert.ok(close(tones.at(-1).stop - tones.at(-1).start, 0.25), 'the last tone is cut short');
  });
});
