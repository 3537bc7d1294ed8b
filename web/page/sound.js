// The beep: an 800 Hz square tone per beep on the audio clock. A tone
// starts soon after its key or not at all, and one that comes while
// another sounds cuts that one short after a gap, so quick beeps are
// heard one by one and none lags behind its key.
const BEEP_HZ = 800;
const BEEP_SECONDS = 0.25;
// How far ahead of the audio clock a tone is scheduled. The clock moves in
// steps of a few milliseconds, also between two lines of script, so a tone
// set to start "now" may already be late and lose its first step.
const LEAD_SECONDS = 0.03;
// The least a tone sounds once another follows it, and the silence between.
const SHORTEST_SECONDS = 0.08;
const GAP_SECONDS = 0.04;
// The latest a tone may start after the beep that asked for it.
export const LATEST_START_SECONDS = 0.3;

export function createBeeper() {
  let audio = null;
  let last = null;  // the tone last scheduled: { tone, start, stop }

  function audioContext() {
    if (!audio && window.AudioContext) audio = new AudioContext();
    return audio;
  }

  function beep() {
    const sound = audioContext();
    if (!sound) return;
    const now = sound.currentTime;
    let start = now + LEAD_SECONDS;
    let cut = null;  // where the tone before must stop, if it is cut short
    if (last && last.stop + GAP_SECONDS > start) {
      const stop = Math.max(last.start + SHORTEST_SECONDS, start - GAP_SECONDS);
      start = stop + GAP_SECONDS;
      cut = stop;
    }
    if (start - now > LATEST_START_SECONDS) return;  // too late to belong to its key
    if (cut !== null && cut < last.stop) {
      last.tone.stop(cut);
      last.stop = cut;
    }
    const tone = sound.createOscillator();
    const volume = sound.createGain();
    tone.type = 'square';
    tone.frequency.value = BEEP_HZ;
    volume.gain.value = 0.1;
    tone.connect(volume).connect(sound.destination);
    tone.start(start);
    tone.stop(start + BEEP_SECONDS);
    last = { tone, start, stop: start + BEEP_SECONDS };
  }

  return {
    beep,
    // Browsers let sound start only after a gesture on the page (asked
    // only while it has not: every key comes here).
    wake() {
      const sound = audioContext();
      if (sound && sound.state === 'suspended') sound.resume();
    },
  };
}
