// window.voltarix, the page's contract with the scripts that drive it:
// ready (resolves once the program first waits for a key), type(keys in
// the --keys notation; resolves once the program waits with none left
// queued, or has ended) and screen() (the screen report, as JSON).
export function createContract() {
  let markReady;
  const ready = new Promise((resolve) => { markReady = resolve; });
  let idle = false;  // the program waits for a key and none is queued
  let idleWaiters = [];
  let program = null;
  let started;
  const start = new Promise((resolve) => { started = resolve; });

  function type(keys) {
    return start.then(() => {
      const problem = program.typeScript(String(keys));
      if (problem) throw new Error(problem);
      if (idle) return undefined;
      return new Promise((resolve) => idleWaiters.push(resolve));
    });
  }

  window.voltarix = {
    ready,
    type,
    screen: () => (program ? program.screen() : null),
  };

  return {
    type,
    // The program has loaded: program gives typeScript(text) and screen().
    started(instance) {
      program = instance;
      started();
    },
    markReady: () => markReady(),
    idle() {
      idle = true;
      const waiters = idleWaiters;
      idleWaiters = [];
      waiters.forEach((resolve) => resolve());
    },
    busy() { idle = false; },
  };
}
