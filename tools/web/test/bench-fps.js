#!/usr/bin/env node
// Frames per second of a battle in the browser build (headless Chromium on SwiftShader)
// against the desktop build (Xvfb, Mesa's llvmpipe) at the same size, both with the game's
// bot playing level 1 from a fresh player. The shell's --fps line gives each second's frames;
// the samples taken while the battle harvests (the cascade of specials after the target is
// reached: stage "+battle2") and while it is played ("+battle1") are compared, as medians.
// Also prints the time from the page's request to its first frame and the bytes it fetched.
//
// usage: bench-fps.js --url URL --desktop PROGRAM [--size WxH] [--out DIR]
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const { spawn } = require('child_process');
const { Run } = require('./play.js');

function parseArgs(argv) {
  const args = { size: '540x960', out: path.join(os.tmpdir(), 'orchard-web-bench') };
  for (let i = 0; i < argv.length; ++i) {
    const a = argv[i];
    if (a === '--help') {
      console.log(fs.readFileSync(__filename, 'utf8').split('\n').slice(1, 9).join('\n'));
      process.exit(0);
    }
    if (i + 1 >= argv.length) throw new Error(a + ' wants a value');
    if (a === '--url') args.url = argv[++i];
    else if (a === '--desktop') args.desktop = argv[++i];
    else if (a === '--size') args.size = argv[++i];
    else if (a === '--out') args.out = argv[++i];
    else throw new Error('unknown argument ' + a);
  }
  if (!args.url || !args.desktop || !/^\d+x\d+$/.test(args.size)) {
    throw new Error('--url and --desktop are needed, --size is WIDTHxHEIGHT (try --help)');
  }
  return args;
}

// Samples of the --fps lines by the stage the bot last reported.
function sampler() {
  let stage = '';
  const samples = {};
  return {
    line(text) {
      const s = /I\/autopilot: stage (.*)$/.exec(text);
      if (s) stage = s[1];
      const f = /I\/shell: ([\d.]+) frames per second/.exec(text);
      if (f) (samples[stage] = samples[stage] || []).push(Number(f[1]));
    },
    samples,
  };
}

function median(values) {
  if (!values || values.length === 0) return NaN;
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

function desktop(args) {
  return new Promise((resolve, reject) => {
    const data = fs.mkdtempSync(path.join(os.tmpdir(), 'orchard-bench-save-'));
    const s = sampler();
    const child = spawn('xvfb-run', ['-a', '-s', '-screen 0 ' + args.size + 'x24', args.desktop,
                                     '--autoplay', '--wins', '1', '--fps', '--size', args.size],
                        { env: { ...process.env, ORCHARD_WRITABLE_DIR: data, LIBGL_ALWAYS_SOFTWARE: '1' },
                          stdio: ['ignore', 'pipe', 'pipe'] });
    let rest = '';
    const take = (chunk) => {
      rest += chunk;
      const lines = rest.split('\n');
      rest = lines.pop();
      lines.forEach((l) => s.line(l));
    };
    child.stdout.on('data', take);
    child.stderr.on('data', take);
    const timer = setTimeout(() => child.kill('SIGKILL'), 400000);
    child.on('error', reject);
    child.on('exit', () => {
      clearTimeout(timer);
      fs.rmSync(data, { recursive: true, force: true });
      resolve(s.samples);
    });
  });
}

async function browser(args) {
  const [width, height] = args.size.split('x').map(Number);
  const run = new Run({ url: args.url, out: args.out, phone: false, viewport: { width, height } });
  await run.start();
  const s = sampler();
  run.page.on('console', (m) => s.line(m.text()));
  const first = await run.open('?arg=--advise&arg=--fps');
  await run.playUntil(() => run.seen('stage +battle4'), 400);
  const bytes = await run.page.evaluate(() => performance.getEntriesByType('resource')
    .concat(performance.getEntriesByType('navigation'))
    .reduce((sum, e) => sum + (e.transferSize || 0), 0));
  await run.close();
  return { samples: s.samples, firstFrameMs: Math.round(first.firstFrame), bytes };
}

async function main() {
  const args = parseArgs(process.argv.slice(2));
  const web = await browser(args);
  const desk = await desktop(args);
  const result = { size: args.size, firstFrameMs: web.firstFrameMs, fetchedBytes: web.bytes };
  for (const [name, stage] of [['harvest', '+battle2'], ['play', '+battle1']]) {
    const w = median(web.samples[stage]);
    const d = median(desk[stage]);
    result[name] = { browserFps: w, desktopFps: d, ratio: Number((w / d).toFixed(2)),
                     browserSamples: (web.samples[stage] || []).length,
                     desktopSamples: (desk[stage] || []).length };
  }
  console.log(JSON.stringify(result, null, 2));
}

main().catch((e) => {
  console.error('bench-fps: ' + ((e && e.stack) || e));
  process.exit(1);
});
