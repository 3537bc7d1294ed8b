// python3's http.server serving one folder on 127.0.0.1, on a port the
// system picks, so that runs side by side never collide, or on the port
// given (to serve an origin again after a stop).
import { spawn } from 'node:child_process';
import { once } from 'node:events';

const kStartLimitMs = 10000;

export async function startStaticServer(folder, askedPort = 0) {
  const server = spawn('python3', ['-u', '-m', 'http.server', String(askedPort), '--bind', '127.0.0.1',
    '--directory', folder], { stdio: ['ignore', 'pipe', 'ignore'] });
  const exited = once(server, 'exit').then(([code]) => {
    throw new Error(`the static server for ${folder} ended early (status ${code})`);
  });
  const port = new Promise((resolve) => {
    let said = '';
    server.stdout.on('data', (chunk) => {
      said += chunk;
      const match = /port (\d+)/.exec(said);
      if (match) resolve(Number(match[1]));
    });
  });
  let timer;
  const tooSlow = new Promise((_, reject) => {
    timer = setTimeout(() => reject(new Error('the static server did not start')), kStartLimitMs);
  });
  try {
    const found = await Promise.race([port, exited, tooSlow]);
    exited.catch(() => {});  // from here on, the end is asked for by stop()
    return {
      url: `http://127.0.0.1:${found}/`,
      async stop() {
        if (server.exitCode !== null || server.signalCode !== null) return;
        const ended = once(server, 'exit');
        server.kill('SIGTERM');
        await ended;
      },
    };
  } catch (error) {
    server.kill('SIGTERM');
    throw error;
  } finally {
    clearTimeout(timer);
  }
}
