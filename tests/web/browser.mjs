// Debian's Chromium, headless, through playwright-core: found on PATH or in
// PELLMIRE_CHROMIUM, never downloaded. The flags keep it off the network
// (updates, sync, first-run pages) on machines that have none.
import { execFileSync } from 'node:child_process';
import { chromium } from 'playwright-core';

export function findChromium() {
  if (process.env.PELLMIRE_CHROMIUM) return process.env.PELLMIRE_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch {
      // not this one
    }
  }
  throw new Error('no Chromium on PATH: install Debian\'s chromium (scripts/setup-web-deps) or set PELLMIRE_CHROMIUM');
}

export async function launch() {
  return chromium.launch({
    executablePath: findChromium(),
    headless: true,
    args: [
      '--disable-gpu',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
      '--no-first-run',
      '--disable-quic',
      '--mute-audio',
      '--autoplay-policy=no-user-gesture-required',
    ],
  });
}
