// The web build in a real browser (make web-test): Debian's Chromium,
// headless, driven through playwright-core, against build/web served on
// 127.0.0.1. Every press is a real mouse event at a pixel of the canvas, which
// SDL turns into the game's pointer; the game's state is read through the
// page's report hook (Module.pellmireAskReport(), the JSON of --report).
//
// PELLMIRE_PLAY_SECONDS sets the length of the real-time check (60 by default);
// PELLMIRE_PROGRAM names the desktop program the seeded run is compared with
// (build/dev/pellmire by default).
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, rmSync, existsSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

import { launch } from './browser.mjs';
import { serve } from './serve.mjs';

const repo = resolve(fileURLToPath(new URL('../..', import.meta.url)));
const shots = join(repo, 'build/web-test');
const playSeconds = Number(process.env.PELLMIRE_PLAY_SECONDS || 60);
const desktopProgram = process.env.PELLMIRE_PROGRAM || join(repo, 'build/dev/pellmire');

let server;
let base;
let browser;

before(async () => {
  mkdirSync(shots, { recursive: true });
  ({ server, url: base } = await serve(join(repo, 'build/web')));
  browser = await launch();
});

after(async () => {
  await browser?.close();
  server?.close();
});

// The report of the game running in `page`; null before it runs.
async function report(page) {
  return page.evaluate(() =>
    typeof Module !== 'undefined' && Module.calledRun && Module.pellmireAskReport && !Module.pellmireRefused
      ? Promise.race([Module.pellmireAskReport(), new Promise((done) => setTimeout(() => done(null), 2000))])
      : null,
  );
}

// Until the game answers (a first start waits on the privacy dialog), or,
// with `loaded`, until its report shows the save loaded and the field up.
async function waitForGame(page, loaded = false) {
  for (const until = Date.now() + 60000; Date.now() < until; ) {
    const now = await report(page);
    if (now && (!loaded || now.state)) return;
    await page.waitForTimeout(100);
  }
  throw new Error('the game did not start within 60 s');
}

async function openGame(context, query = '') {
  const page = await context.newPage();
  page.on('pageerror', (error) => console.log(`page error: ${error.message}`));
  const started = Date.now();
  await page.goto(base + query);
  await waitForGame(page);
  return { page, loadSeconds: (Date.now() - started) / 1000 };
}

// The count of distinct colours in a PNG, read back by the browser itself.
async function distinctColours(page, png) {
  return page.evaluate(async (data) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + data;
    await image.decode();
    const canvas = document.createElement('canvas');
    canvas.width = image.width;
    canvas.height = image.height;
    const g = canvas.getContext('2d');
    g.drawImage(image, 0, 0);
    const pixels = g.getImageData(0, 0, image.width, image.height).data;
    const seen = new Set();
    for (let i = 0; i < pixels.length; i += 4 * 7) seen.add((pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2]);
    return seen.size;
  }, png.toString('base64'));
}

// The privacy and terms dialog of a first start: its agree button.
async function agree(page, width, height) {
  await page.mouse.click(width * 0.68, height * 0.661);
  await page.waitForTimeout(500);
}

async function savedCopied(page) {
  await page.waitForFunction(() => !Module.pellmireSaveCopies().copying, null, { timeout: 10000 });
}

// The bricks of a fresh level at 540 x 960: two blocks of 5 x 10 cells.
function* brickPixels() {
  for (let row = 0; row < 10; row++) {
    for (const left of [105, 303]) {
      for (let column = 0; column < 5; column++) yield [left + column * 33, 285 + row * 33];
    }
  }
}

const money = (r) => parseFloat(String(r.state.moneyCount).replace(/[^0-9.]/g, ''));

test('the page loads and draws the field; a tap on a brick lowers its hit points; a purchase survives a reload', async () => {
  const context = await browser.newContext({ viewport: { width: 540, height: 960 } });
  try {
    const { page, loadSeconds } = await openGame(context, '?window=540x960');
    console.log(`load: ${loadSeconds.toFixed(2)} s to the first frame`);
    await page.waitForTimeout(1500);
    const first = await page.screenshot({ path: join(shots, 'start-540x960.png') });
    assert.ok((await distinctColours(page, first)) > 20, 'the canvas shows a picture, not one colour');

    await agree(page, 540, 960);
    const agreed = await report(page);
    assert.equal(agreed.shell.consent, 'agreed', JSON.stringify(agreed.shell));
    await page.waitForTimeout(1000);
    const field = await page.screenshot({ path: join(shots, 'field-540x960.png') });
    assert.ok((await distinctColours(page, field)) > 20, 'the field is drawn');

    // Taps on bricks, each found by its pixel, until a ball can be paid.
    const start = (await report(page)).field.hitPointsStanding;
    let now = await report(page);
    for (const [x, y] of brickPixels()) {
      await page.mouse.click(x, y);
      await page.waitForTimeout(80);
      now = await report(page);
      if (money(now) >= 25) break;
    }
    assert.ok(now.field.hitPointsStanding < start, `hit points ${start} -> ${now.field.hitPointsStanding}`);
    assert.ok(money(now) >= 25, `money ${now.state.moneyCount} after the taps`);

    // The basic ball's buy button, under the field.
    const balls = now.state.totalBallCount;
    await page.mouse.click(50, 825);
    await page.waitForTimeout(500);
    const bought = await report(page);
    assert.equal(bought.state.totalBallCount, balls + 1, 'the tap on the buy button bought a ball');

    // What the purchase wrote comes back after a reload, from IndexedDB.
    await savedCopied(page);
    const copyMs = await page.evaluate(
      () =>
        new Promise((done) => {
          const t0 = performance.now();
          FS.syncfs(false, () => done(performance.now() - t0));
        }),
    );
    console.log(`save copy into IndexedDB: ${copyMs.toFixed(1)} ms`);
    await page.reload();
    await waitForGame(page, true);
    const reloaded = await report(page);
    assert.equal(reloaded.shell.consent, 'agreedBefore', 'the consent came back from the save');
    assert.equal(reloaded.state.totalBallCount, bought.state.totalBallCount, 'the ball bought is still there');
  } finally {
    await context.close();
  }
});

test('a landscape window of 1280 x 720 draws the game too', async () => {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  try {
    const { page } = await openGame(context, '?window=1280x720');
    await page.waitForTimeout(1500);
    const shot = await page.screenshot({ path: join(shots, 'start-1280x720.png') });
    assert.ok((await distinctColours(page, shot)) > 20, 'the canvas shows a picture, not one colour');
    const size = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
    assert.deepEqual(size, [1280, 720]);
  } finally {
    await context.close();
  }
});

test('a second tab on the same save says so and does not play', async () => {
  const context = await browser.newContext({ viewport: { width: 540, height: 960 } });
  try {
    await openGame(context, '?window=540x960');
    const second = await context.newPage();
    await second.goto(base + '?window=540x960');
    await second.waitForFunction(() => Module.pellmireRefused === true, null, { timeout: 30000 });
    const text = await second.evaluate(() => document.getElementById('status').textContent);
    assert.match(text, /already open in another tab/);
    await second.waitForTimeout(1000);
    assert.equal(await report(second), null, 'the second tab never started the game');
    await second.screenshot({ path: join(shots, 'second-tab.png') });
  } finally {
    await context.close();
  }
});

test(`${playSeconds} s of play keep the game clock at real time`, { timeout: (playSeconds + 90) * 1000 }, async () => {
  const context = await browser.newContext({ viewport: { width: 540, height: 960 } });
  try {
    const { page } = await openGame(context, '?window=540x960');
    await agree(page, 540, 960);
    const frames = await page.evaluate(async (seconds) => {
      const clock = async () => (await Module.pellmireAskReport()).run.gameSeconds;
      const game0 = await clock();
      const wall0 = performance.now();
      let last = wall0;
      let longest = 0;
      let count = 0;
      await new Promise((done) => {
        const step = (now) => {
          longest = Math.max(longest, now - last);
          last = now;
          count++;
          if (now - wall0 < seconds * 1000) requestAnimationFrame(step);
          else done();
        };
        requestAnimationFrame(step);
      });
      const wall = (performance.now() - wall0) / 1000;
      return { wall, game: (await clock()) - game0, count, longest };
    }, playSeconds);
    const report = frames;
    console.log(
      `play: ${report.wall.toFixed(1)} s of wall clock, ${report.game.toFixed(1)} s of game clock, ` +
        `${(report.count / report.wall).toFixed(1)} animation frames a second, longest ${report.longest.toFixed(0)} ms`,
    );
    assert.ok(Math.abs(report.game - report.wall) < 0.05 * report.wall + 0.5, JSON.stringify(report));
  } finally {
    await context.close();
  }
});

test('a seeded headless run gives the same report in the browser as on the desktop', { timeout: 180000 }, async (t) => {
  if (!existsSync(desktopProgram)) {
    t.skip(`no desktop program at ${desktopProgram} (make build)`);
    return;
  }
  const args = ['--headless', '--autoplay', '--quiet', '--seed', '7', '--sim-seconds', '120', '--report', '-'];
  const dir = mkdtempSync(join(tmpdir(), 'pellmire-web-test-'));
  let desktop;
  try {
    desktop = JSON.parse(execFileSync(desktopProgram, [...args, '--data-dir', dir], { encoding: 'utf8' }));
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
  const context = await browser.newContext();
  try {
    const page = await context.newPage();
    const lines = [];
    page.on('console', (message) => lines.push(message.text()));
    const query = '?headless&autoplay&quiet&seed=7&sim-seconds=120&report=-';
    await page.goto(base + query);
    // The run plays out inside the page's start, then prints its report.
    let web = null;
    for (const until = Date.now() + 120000; web === null && Date.now() < until; ) {
      await new Promise((done) => setTimeout(done, 250));
      const started = lines.findIndex((line) => line.startsWith('{'));
      if (started < 0) continue;
      try {
        web = JSON.parse(lines.slice(started).join('\n'));
      } catch {
        // not all of it yet
      }
    }
    assert.ok(web !== null, `the page printed its report: ${lines.join('\n').slice(0, 500)}`);
    assert.deepEqual(web, desktop);
  } finally {
    await context.close();
  }
});
