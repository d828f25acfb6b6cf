#!/usr/bin/env node
// Plays the browser build in a real headless Chromium, driven over its DevTools protocol
// (playwright-core, with Debian's chromium): a fresh profile loads the page, the game's bot
// (--advise) says which touches it wants and this script makes them with the browser's own
// mouse (or touch screen), from the logo through the cover and the story to level 1 won and
// its result panel; then the page is reloaded (online, then offline) and the save must still
// hold level 1 won and level 2 open; a damaged save then starts a new player. A screenshot of
// every stage goes to the output folder. Fails on an uncaught exception, an error in the
// console, a blank canvas or a stage never reached.
//
// usage: play.js --url URL --out DIR --decode ORCHARD_DATA [--phone] [--timeout SECONDS]
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const { chromium } = require('playwright-core');

function parseArgs(argv) {
  const args = { phone: false, timeout: 420 };
  for (let i = 0; i < argv.length; ++i) {
    const a = argv[i];
    const value = () => {
      if (i + 1 >= argv.length) throw new Error(a + ' wants a value');
      return argv[++i];
    };
    if (a === '--url') args.url = value();
    else if (a === '--out') args.out = value();
    else if (a === '--phone') args.phone = true;
    else if (a === '--decode') args.decode = value();
    else if (a === '--timeout') args.timeout = Number(value());
    else if (a === '--help') {
      console.log(fs.readFileSync(__filename, 'utf8').split('\n').slice(1, 12).join('\n'));
      process.exit(0);
    } else throw new Error('unknown argument ' + a);
  }
  if (!args.url || !args.out || !args.decode) {
    throw new Error('--url, --out and --decode are needed (try --help)');
  }
  return args;
}

function chromiumPath() {
  for (const dir of (process.env.PATH || '').split(':')) {
    const candidate = path.join(dir, 'chromium');
    if (fs.existsSync(candidate)) return candidate;
  }
  throw new Error('no chromium on PATH');
}

class Run {
  constructor(args) {
    this.args = args;
    this.errors = [];
    this.stages = [];
    this.log = [];
    this.allLog = [];
    this.expected = []; // Console errors a phase provokes on purpose.
    this.shots = 0;
    fs.mkdirSync(args.out, { recursive: true });
  }

  async start() {
    const flags = ['--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
                   '--autoplay-policy=user-gesture-required'];
    if (process.getuid && process.getuid() === 0) flags.push('--no-sandbox');
    this.profile = fs.mkdtempSync(path.join(os.tmpdir(), 'orchard-web-profile-'));
    this.context = await chromium.launchPersistentContext(this.profile, {
      executablePath: chromiumPath(), headless: true, args: flags,
      viewport: this.args.viewport ||
        (this.args.phone ? { width: 390, height: 844 } : { width: 540, height: 960 }),
      deviceScaleFactor: this.args.phone ? 3 : 1,
      isMobile: this.args.phone, hasTouch: this.args.phone,
    });
    this.page = this.context.pages()[0] || await this.context.newPage();
    this.cdp = await this.context.newCDPSession(this.page);
    this.page.on('console', (m) => this.onConsole(m));
    this.page.on('pageerror', (e) => this.errors.push('uncaught: ' + e.message));
  }

  onConsole(message) {
    const text = message.text();
    this.log.push(text);
    this.allLog.push(text);
    if (message.type() === 'error' && !this.expected.some((e) => e.test(text))) {
      this.errors.push('console error: ' + text);
    }
    const stage = /^I\/autopilot: stage (.*)$/.exec(text);
    if (stage) this.stages.push({ name: stage[1], shot: false });
  }

  async open(query) {
    const started = Date.now();
    await this.page.goto(this.args.url + query, { waitUntil: 'load' });
    await this.page.waitForFunction(() => window.orchardFirstFrame, null, { timeout: 30000 });
    return { firstFrame: await this.page.evaluate(() => window.orchardFirstFrame),
             wall: Date.now() - started };
  }

  async shot(name) {
    const file = path.join(this.args.out, String(++this.shots).padStart(2, '0') + '-' +
                           (name || 'scene').replace(/[^\w+-]/g, '_') + '.png');
    const clip = await this.page.evaluate(() => {
      const r = document.getElementById('canvas').getBoundingClientRect();
      return { x: r.left, y: r.top, width: r.width, height: r.height };
    });
    const png = await this.page.screenshot({ path: file, clip });
    if (await this.page.evaluate(pictureIsBlank, png.toString('base64'))) {
      this.errors.push('blank canvas at ' + (name || 'scene') + ' (' + file + ')');
    }
    return file;
  }

  // Makes the touches the game's bot has asked for, with the browser's own input.
  async followAdvice() {
    const advice = await this.page.evaluate(() => (window.Module && Module.orchardAdvice) || []);
    if (advice.length === 0) return false;
    const box = await this.page.evaluate(() => {
      const r = document.getElementById('canvas').getBoundingClientRect();
      return { x: r.left, y: r.top };
    });
    for (const [kind, x, y] of advice) {
      const at = { x: box.x + x, y: box.y + y };
      if (this.args.phone) await this.touch(kind, at);
      else if (kind === 'down') { await this.page.mouse.move(at.x, at.y); await this.page.mouse.down(); }
      else if (kind === 'up') { await this.page.mouse.move(at.x, at.y); await this.page.mouse.up(); }
      else await this.page.mouse.move(at.x, at.y, { steps: 2 });
      await this.page.waitForTimeout(kind === 'move' ? 16 : 40);
    }
    await this.page.evaluate((n) => Module.orchardAdvice.splice(0, n), advice.length);
    return true;
  }

  async touch(kind, at) {
    const type = kind === 'down' ? 'touchStart' : kind === 'up' ? 'touchEnd' : 'touchMove';
    await this.cdp.send('Input.dispatchTouchEvent', {
      type, touchPoints: type === 'touchEnd' ? [] : [{ x: at.x, y: at.y, id: 1 }],
    });
  }

  // Plays until `done` holds for the stages seen, taking a screenshot of each new stage.
  async playUntil(done, seconds) {
    const limit = Date.now() + seconds * 1000;
    while (Date.now() < limit) {
      for (const stage of this.stages) {
        if (!stage.shot) {
          stage.shot = true;
          await this.page.waitForTimeout(600);
          stage.file = await this.shot(stage.name);
        }
      }
      if (done()) return true;
      if (!(await this.followAdvice())) await this.page.waitForTimeout(100);
    }
    return false;
  }

  seen(text) {
    return this.log.some((line) => line.includes(text));
  }

  async savedProgress() {
    const bytes = await this.page.evaluate(() => {
      try {
        return Array.from(FS.readFile('/save/save.data'));
      } catch (e) {
        return null;
      }
    });
    if (!bytes) return null;
    const file = path.join(this.args.out, 'save.data');
    fs.writeFileSync(file, Buffer.from(bytes));
    const text = execFileSync(this.args.decode, ['decode', file],
                              { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] });
    return JSON.parse(text.slice(text.indexOf('{')));
  }

  async close() {
    await this.context.close();
    fs.rmSync(this.profile, { recursive: true, force: true });
  }
}

// True when every pixel of the picture (a PNG, in base64) has the same colour: nothing drawn.
async function pictureIsBlank(base64) {
  const picture = new Image();
  picture.src = 'data:image/png;base64,' + base64;
  await picture.decode();
  const copy = document.createElement('canvas');
  copy.width = 72;
  copy.height = 128;
  const g = copy.getContext('2d');
  g.drawImage(picture, 0, 0, copy.width, copy.height);
  const data = g.getImageData(0, 0, copy.width, copy.height).data;
  for (let i = 4; i < data.length; i += 4) {
    if (data[i] !== data[0] || data[i + 1] !== data[1] || data[i + 2] !== data[2]) return false;
  }
  return true;
}

// Waits (up to 30 s) for the page's service worker to control it with every file of the game
// kept; says what is missing otherwise.
async function keptFiles() {
  const deadline = Date.now() + 30000;
  let missing = 'no service worker';
  while (Date.now() < deadline) {
    if (navigator.serviceWorker && navigator.serviceWorker.controller) {
      const names = (await caches.keys()).filter((n) => n.startsWith('orchard-'));
      const cache = names.length ? await caches.open(names[names.length - 1]) : null;
      const wanted = ['index.html', 'page.js', 'index.js', 'index.wasm', 'index.data'];
      const absent = [];
      for (const file of wanted) {
        if (!cache || !(await cache.match(file))) absent.push(file);
      }
      if (absent.length === 0) return 'kept';
      missing = 'not kept: ' + absent.join(', ');
    } else {
      missing = 'not controlling the page';
    }
    await new Promise((resolve) => setTimeout(resolve, 250));
  }
  return missing;
}

// The data folder's database as the page's file system keeps it: one record a file.
function damageSave() {
  return new Promise((resolve, reject) => {
    const open = indexedDB.open('/save');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const tx = open.result.transaction(['FILE_DATA'], 'readwrite');
      const store = tx.objectStore('FILE_DATA');
      // The save and its backup, or the game reads the backup and the player goes on.
      for (const file of ['/save/save.data', '/save/save.data.bak']) {
        const get = store.get(file);
        get.onsuccess = () => {
          const entry = get.result;
          if (!entry) return;
          entry.contents = new TextEncoder().encode('no save \u0000\u0001');
          entry.timestamp = new Date();
          store.put(entry, file);
        };
      }
      tx.oncomplete = () => resolve();
      tx.onerror = () => reject(tx.error);
    };
  });
}

function stars(save, id) {
  const level = save && save.Level && save.Level[String(id)];
  return level ? level.star : undefined;
}

// Plays from the page's load until the map is reached (after `wins` won battles when given);
// the screenshot of the map is the last one.
async function toTheMap(run, seconds, wins) {
  const maps = () => run.log.filter((l) => /^I\/autopilot: on the map \((\d+) won\)/.test(l) &&
                                    Number(/\((\d+) won\)/.exec(l)[1]) >= wins).length;
  const reached = await run.playUntil(() => maps() > 0, seconds);
  await run.page.waitForTimeout(1500);
  await run.shot('map');
  return reached;
}

async function main() {
  const args = parseArgs(process.argv.slice(2));
  const run = new Run(args);
  const report = { phone: args.phone };
  const failed = [];
  const check = (ok, what) => { if (!ok) failed.push(what); };
  await run.start();
  try {
    // A first visit on a fresh profile: the logo, the cover, the story, level 1 until it is
    // won and its result panel, then the map.
    const first = await run.open('?arg=--advise');
    report.firstFrameMs = Math.round(first.firstFrame);
    check(first.firstFrame < 3000, 'the logo came ' + report.firstFrameMs + ' ms after the request');
    const started = Date.now();
    check(await toTheMap(run, args.timeout, 1), 'level 1 was never won and the map reached again');
    report.playSeconds = Math.round((Date.now() - started) / 1000);
    for (const stage of ['stage logo', 'stage story', 'battle over: won', '+battle4']) {
      check(run.seen(stage), 'never reached: ' + stage);
    }
    report.stages = run.stages.map((s) => s.name);
    // The touches woke the sound, which the browser keeps off until the first one.
    report.audio = await run.page.evaluate(() =>
      (Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state) || 'none');
    check(report.audio === 'running', 'the sound is ' + report.audio + ' after the touches');
    const saved = await run.savedProgress();
    check(stars(saved, 10001) >= 1, 'the save does not hold level 1 won');
    check(stars(saved, 10002) >= 0, 'the save does not hold level 2 open');

    // A reload: the save comes back from the browser's database.
    for (const [phase, offline] of [['reload', false], ['offline', true]]) {
      if (offline) {
        report.offlineCopy = await run.page.evaluate(keptFiles);
        check(report.offlineCopy === 'kept', 'the service worker: ' + report.offlineCopy);
      }
      await run.context.setOffline(offline);
      run.log = [];
      run.stages = [];
      await run.open('?arg=--advise');
      check(await toTheMap(run, 90, 0), phase + ': the map was never reached');
      const again = await run.savedProgress();
      check(stars(again, 10001) >= 1 && stars(again, 10002) >= 0,
            phase + ': level 1 won and level 2 open are not in the save any more');
      report[phase] = { level1Stars: stars(again, 10001), level2Stars: stars(again, 10002) };
    }

    // A damaged save in the browser's store: the game keeps it aside, says so, and a new
    // player starts (the story again), never a blank page.
    // Written into the browser's database with the game closed (a page of the same origin
    // that is not the game), so the game cannot write its save over it first.
    await run.context.setOffline(false);
    await run.page.goto(args.url + 'manifest.webmanifest');
    await run.page.evaluate(damageSave);
    run.expected = [/^E\/save: /];
    run.log = [];
    run.stages = [];
    await run.open('?arg=--advise');
    check(await run.playUntil(() => run.seen('stage story'), 60),
          "damaged save: the new player's story never came");
    check(run.seen('starting as a new player'), 'damaged save: no log line says a new player starts');
  } finally {
    fs.writeFileSync(path.join(args.out, 'report.json'), JSON.stringify(report, null, 2));
    fs.writeFileSync(path.join(args.out, 'console.log'), run.allLog.join('\n') + '\n');
    await run.close();
  }
  failed.push(...run.errors);
  console.log(JSON.stringify(report));
  for (const f of failed) console.error('FAIL: ' + f);
  process.exit(failed.length ? 1 : 0);
}

if (require.main === module) {
  main().catch((e) => {
    console.error('FAIL: ' + ((e && e.stack) || e));
    process.exit(1);
  });
}

module.exports = { Run };
