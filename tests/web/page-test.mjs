// The page in a real browser: headless Chromium, driven through puppeteer-core, opens the
// page from a server on 127.0.0.1 at a tablet's size (1024 x 768 CSS pixels at a pixel
// ratio of 2: 2048 x 1536 pixels, touch screen, landscape), and checks what a child would
// meet:
//  - the main menu is drawn (the canvas is not one flat colour) at the full pixel size;
//  - the toy's signal clips are decoded before the first tap;
//  - the audio context waits for a gesture, and a tap (a touch, no mouse) starts it;
//  - the main menu reminds of the headphones, then of the volume (a page can read
//    neither), each reminder closed by a tap on its dark background; back on the menu in
//    the same run they do not open again, and a reload (a new run) shows them again;
//  - a tap on the Free Mode button opens Free Mode, the tap on the introduction's confirm
//    button closes it, and holding the up arrow sends signal 01: its two tones reach the
//    page's audio output;
//  - a second tab of the page shows the progress but saves nothing, and the first one
//    keeps saving;
//  - the progress is kept: after a reload, and after the browser is closed and started
//    again on the same profile, the introduction does not open again;
//  - the language is the browser's: started again in Italian, Free Mode's title is;
//  - once loaded, the page starts without its server (the service worker).
// The page is read through the DevTools protocol's Runtime.evaluate with userGesture
// false: puppeteer's own page.evaluate counts as a user gesture, which would unlock the
// audio by itself and hide a broken unlock.
//
//   node page-test.mjs PAGE_FOLDER [--screenshots FOLDER]
import {execFileSync} from 'node:child_process';
import {mkdtempSync, rmSync, writeFileSync, mkdirSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {launch} from 'puppeteer-core';

import {serve} from './serve.mjs';

const args = process.argv.slice(2);
const pageFolder = args[0];
const shotsAt = args.indexOf('--screenshots');
const shots = shotsAt >= 0 ? args[shotsAt + 1] : null;
if (!pageFolder) {
  console.error('usage: node page-test.mjs PAGE_FOLDER [--screenshots FOLDER]');
  process.exit(2);
}
if (shots) mkdirSync(shots, {recursive: true});

const VIEWPORT = {width: 1024, height: 768, deviceScaleFactor: 2, hasTouch: true, isMobile: true, isLandscape: true};
// Signal 01 (forward) is the placeholders' 3300 Hz and 5870 Hz; 4150 Hz and 8300 Hz are
// tones of other signals that must not sound now.
const SIGNAL_01 = [3300, 5870];
// The page's audio buffer (WebApp::kAudioBufferFrames).
const AUDIO_BUFFER_FRAMES = 16384;
const OTHER_TONES = [4150, 8300];

let passed = 0;
let failed = 0;
const began = Date.now();
function check(ok, what, detail = '') {
  const at = `[${((Date.now() - began) / 1000).toFixed(1)} s]`;
  if (ok) {
    passed++;
    console.log(`ok   ${what} ${at}`);
  } else {
    failed++;
    console.log(`FAIL ${what}${detail ? ': ' + detail : ''} ${at}`);
  }
  return ok;
}

function chromium() {
  return execFileSync('sh', ['-c', 'command -v chromium'], {encoding: 'utf8'}).trim();
}

async function startBrowser(profile, language = 'en-US') {
  const flags = [`--lang=${language}`, `--accept-lang=${language}`, '--headless=new', '--enable-unsafe-swiftshader', '--disable-background-networking',
                 '--disable-component-update', '--disable-sync', '--no-first-run', `--user-data-dir=${profile}`];
  // Chromium's own autoplay policy stands: an audio context starts only once the user has
  // done something with the page. (The switch's "user-gesture-required" would let it
  // start at once.)
  if (process.getuid && process.getuid() === 0) flags.push('--no-sandbox');
  return launch({executablePath: chromium(), headless: 'new', args: flags, defaultViewport: VIEWPORT,
                 userDataDir: profile});
}

// Wraps the page's audio node before any script of the page runs: what the app's audio
// callback writes into each output buffer is measured (peak) and, while recording, kept;
// and what the audio output really plays, on the audio thread, is kept too (a recorder
// worklet behind the node): where the page's main thread was late for a buffer, the
// browser plays its last one again.
function audioTap() {
  const tap = {nodes: 0, buffers: 0, loudBuffers: 0, recording: null, sampleRate: 0, context: null, played: null};
  window.__audioTap = tap;
  const RECORDER = `registerProcessor('tap-recorder', class extends AudioWorkletProcessor {
    constructor() { super(); this.on = false; this.port.onmessage = (event) => { this.on = event.data; }; }
    process(inputs) {
      if (this.on && inputs[0][0]) this.port.postMessage(inputs[0][0].slice());
      return true;
    }
  });`;
  const create = BaseAudioContext.prototype.createScriptProcessor;
  const handlerProperty = Object.getOwnPropertyDescriptor(ScriptProcessorNode.prototype, 'onaudioprocess');
  BaseAudioContext.prototype.createScriptProcessor = function(...rest) {
    const node = create.apply(this, rest);
    const context = this;
    tap.nodes++;
    tap.sampleRate = this.sampleRate;
    tap.context = this;
    tap.recorder = context.audioWorklet.addModule(URL.createObjectURL(new Blob([RECORDER], {type: 'text/javascript'})))
        .then(() => {
          const recorder = new AudioWorkletNode(context, 'tap-recorder');
          recorder.port.onmessage = (event) => { if (tap.played) tap.played.push(event.data); };
          node.connect(recorder);
          // Pulled by the output so that it runs; it writes nothing into it.
          recorder.connect(context.destination);
          return recorder;
        });
    let handler = null;
    Object.defineProperty(node, 'onaudioprocess', {
      get() { return handler; },
      set(fn) {
        handler = fn;
        handlerProperty.set.call(node, fn && function(event) {
          const result = fn.call(this, event);
          const samples = event.outputBuffer.getChannelData(0);
          let peak = 0;
          for (let i = 0; i < samples.length; i++) peak = Math.max(peak, Math.abs(samples[i]));
          tap.buffers++;
          if (peak > 0.01) tap.loudBuffers++;
          if (tap.recording) tap.recording.push(Float32Array.from(samples));
          return result;
        });
      },
    });
    return node;
  };
  tap.recordPlayed = async (on) => {
    const recorder = await tap.recorder;
    if (on) tap.played = [];
    recorder.port.postMessage(on);
    return true;
  };
  // Stretches of what was played that the output had already played once, a buffer of
  // the node (or two) before: each is a buffer the main thread did not fill in time.
  // Windows of 512 samples; silent ones do not count.
  tap.replayedWindows = (bufferFrames) => {
    const all = [];
    for (const chunk of tap.played || []) for (const v of chunk) all.push(v);
    let replayed = 0;
    for (const lag of [bufferFrames, 2 * bufferFrames]) {
      for (let i = lag; i + 512 <= all.length; i += 512) {
        let same = true, energy = 0;
        for (let j = 0; j < 512 && same; j++) {
          energy += Math.abs(all[i + j]);
          same = all[i + j] === all[i + j - lag];
        }
        if (same && energy > 1) replayed++;
      }
    }
    return {samples: all.length, replayed};
  };
  // Goertzel power of each frequency over what was recorded, per sample.
  tap.tonePower = (frequencies) => {
    const all = tap.recording || [];
    return frequencies.map((f) => {
      const k = 2 * Math.cos(2 * Math.PI * f / tap.sampleRate);
      let best = 0;
      // In windows of 20 ms, the loudest: the tones come in steps of 70 ms.
      const size = Math.round(tap.sampleRate * 0.02);
      let s1 = 0, s2 = 0, n = 0;
      for (const chunk of all) {
        for (let i = 0; i < chunk.length; i++) {
          const s0 = chunk[i] + k * s1 - s2;
          s2 = s1;
          s1 = s0;
          if (++n === size) {
            best = Math.max(best, (s1 * s1 + s2 * s2 - k * s1 * s2) / (size * size));
            s1 = s2 = 0;
            n = 0;
          }
        }
      }
      return best;
    });
  };
}

class PageDriver {
  constructor(page, cdp) {
    this.page = page;
    this.cdp = cdp;
    this.log = [];
    page.on('console', (message) => {
      this.log.push(message.text());
      if (process.env.TARNVALE_WEB_TEST_LOG) console.log(`  page: ${message.text()}`);
    });
    page.on('pageerror', (error) => this.log.push(`page error: ${error.message}`));
  }

  static async open(browser, {newTab = false} = {}) {
    const page = (!newTab && (await browser.pages())[0]) || (await browser.newPage());
    await page.setViewport(VIEWPORT);
    await page.evaluateOnNewDocument(audioTap);
    const cdp = await page.createCDPSession();
    return new PageDriver(page, cdp);
  }

  // Evaluates `expression` in the page without a user gesture.
  async read(expression) {
    const {result, exceptionDetails} = await this.cdp.send(
        'Runtime.evaluate', {expression, returnByValue: true, awaitPromise: true, userGesture: false});
    if (exceptionDetails) throw new Error(`${expression}: ${exceptionDetails.exception?.description}`);
    return result.value;
  }

  async waitFor(what, expression, seconds = 30) {
    const until = Date.now() + seconds * 1000;
    for (;;) {
      const value = await this.read(expression).catch(() => undefined);
      if (value) return value;
      if (Date.now() > until) throw new Error(`gave up waiting for ${what}\n${this.log.slice(-20).join('\n')}`);
      await new Promise((done) => setTimeout(done, 50));
    }
  }

  async goto(url) {
    const started = Date.now();
    await this.page.goto(url, {waitUntil: 'load'});
    await this.waitFor('the first frame',
                       'typeof Module !== "undefined" && Module.calledRun && Module._tarnvale_probe_frames() > 0');
    return Date.now() - started;
  }

  // Where a press on the object would reach it, in CSS pixels; none when it cannot.
  async pressPoint(name) {
    const answer = await this.read(`(() => {
      const text = Module.ccall('tarnvale_probe_press_point', 'string', ['string'], [${JSON.stringify(name)}]);
      if (!text) return null;
      const [x, y] = text.split(' ').map(Number);
      const canvas = Module.canvas, box = canvas.getBoundingClientRect();
      return {x: box.left + x * box.width / canvas.width, y: box.top + y * box.height / canvas.height};
    })()`);
    return answer;
  }

  async waitPressable(name, seconds = 30) {
    const until = Date.now() + seconds * 1000;
    for (;;) {
      const point = await this.pressPoint(name).catch(() => null);
      if (point) return point;
      if (Date.now() > until) throw new Error(`${name} never became pressable\n${this.log.slice(-20).join('\n')}`);
      await new Promise((done) => setTimeout(done, 50));
    }
  }

  // Whether a tap on the object is answered by a trigger of its own.
  answersTaps(name) {
    return this.read(`Module.ccall('tarnvale_probe_answers_taps', 'number', ['string'], [${JSON.stringify(name)}]) === 1`);
  }
  // The name of the object a press at the point (in CSS pixels) would reach.
  topmostAt(point) {
    return this.read(`(() => {
      const canvas = Module.canvas, box = canvas.getBoundingClientRect();
      const x = (${point.x} - box.left) * canvas.width / box.width, y = (${point.y} - box.top) * canvas.height / box.height;
      return Module.ccall('tarnvale_probe_topmost_at', 'string', ['number', 'number'], [x, y]);
    })()`);
  }
  pause(ms) { return this.read(`new Promise((done) => setTimeout(done, ${ms}))`); }

  store(key) {
    return this.read(`Module.ccall('tarnvale_probe_store', 'number', ['string', 'number'], [${JSON.stringify(key)}, -1])`);
  }
  text(name) { return this.read(`Module.ccall('tarnvale_probe_text', 'string', ['string'], [${JSON.stringify(name)}])`); }
  // The store's word that another copy of the app owns it.
  secondCopy() { return this.log.some((line) => line.includes('another running copy of the app owns')); }
  audioState() { return this.read('window.__audioTap.context ? window.__audioTap.context.state : "none"'); }

  async tap(point) {
    await this.page.touchscreen.touchStart(point.x, point.y);
    await new Promise((done) => setTimeout(done, 60));
    await this.page.touchscreen.touchEnd();
  }

  // The screen as the browser shows it, and how many colours it has (a blank canvas has
  // one).
  async screen(file) {
    const png = await this.page.screenshot({type: 'png', captureBeyondViewport: false});
    if (file) writeFileSync(file, png);
    const base64 = Buffer.from(png).toString('base64');
    return this.read(`(async () => {
      const bytes = Uint8Array.from(atob(${JSON.stringify(base64)}), (c) => c.charCodeAt(0));
      const image = await createImageBitmap(new Blob([bytes], {type: 'image/png'}));
      const canvas = new OffscreenCanvas(image.width, image.height);
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      const data = context.getImageData(0, 0, image.width, image.height).data;
      const colours = new Set();
      for (let i = 0; i < data.length; i += 4 * 97) colours.add((data[i] << 16) | (data[i + 1] << 8) | data[i + 2]);
      return {width: image.width, height: image.height, colours: colours.size};
    })()`);
  }
}

// Once Free Mode has opened its screen (its buttons take presses), the introduction would
// have been in their way on a first visit.
async function introStaysClosed(page, what) {
  await page.waitPressable('ActionUp');
  const confirm = await page.pressPoint('IntroPopupConfirmButton');
  const kept = await page.store('FreeModeTutorial');
  check(confirm === null && kept === 1, what, `confirm button ${confirm ? 'pressable' : 'hidden'}, store ${kept}`);
}

// The main menu's reminders, in the order they open; a tap on a reminder's dark
// background, off its box, closes it.
const REMINDERS = [{popup: 'HeadphonesPopup', what: 'headphones'}, {popup: 'VolumePopup', what: 'volume'}];
const OFF_THE_BOX = {x: 40, y: 40};

// On the main menu of a new run: each reminder opens on its own, after the one before it
// has closed, shows its title and is closed by one tap.
async function closeReminders(page, run, shotFile = null) {
  for (const [index, {popup, what}] of REMINDERS.entries()) {
    const background = `${popup}Background`;
    const opened = await page.waitFor(`the ${what} reminder (${run})`, `Module.ccall('tarnvale_probe_answers_taps', 'number', ['string'], ['${background}']) === 1`, 10)
        .then(() => true, () => false);
    const others = await Promise.all(REMINDERS.filter((r) => r.popup !== popup).map((r) => page.answersTaps(`${r.popup}Background`)));
    const title = await page.text(`${popup}Title`);
    const topmost = await page.topmostAt(OFF_THE_BOX);
    check(opened && !others.includes(true) && title !== '' && topmost === background,
          `${run}: the ${what} reminder opens ${index === 0 ? 'first' : 'once the one before has closed'}`,
          `open ${opened}, another open ${others.includes(true)}, title "${title}", a tap off its box reaches ${topmost}`);
    if (!opened) return false;
    if (index === 0 && shotFile) await page.screen(shotFile);
    await page.tap(OFF_THE_BOX);
    const closed = await page.waitFor(`the ${what} reminder to close`, `Module.ccall('tarnvale_probe_answers_taps', 'number', ['string'], ['${background}']) === 0`, 5)
        .then(() => true, () => false);
    check(closed, `${run}: one tap closes the ${what} reminder`);
  }
  return true;
}

// No reminder takes a tap, nor its box a press, a good while after the menu opened.
async function remindersStayClosed(page, what) {
  await page.waitPressable('FreeModeButton');
  await page.pause(1500);
  const open = [];
  for (const {popup} of REMINDERS) {
    if (await page.answersTaps(`${popup}Background`) || await page.pressPoint(`${popup}Box`)) open.push(popup);
  }
  check(open.length === 0, what, `open: ${open.join(', ')}`);
}

// From the main menu, a tap on its Free Mode button, once it can be pressed.
async function tapIntoFreeMode(page) {
  await page.tap(await page.waitPressable('FreeModeButton'));
}

const profile = mkdtempSync(join(tmpdir(), 'tarnvale-chromium-'));
let server = await serve(pageFolder, 0);
const port = server.address().port;
const base = `http://127.0.0.1:${port}/`;
let browser = await startBrowser(profile);
try {
  let page = await PageDriver.open(browser);

  // The main menu.
  const startMs = await page.goto(base);
  check(await page.audioState() === 'suspended', 'without a gesture the audio context waits', await page.audioState());
  console.log(`     the main menu's first frame came ${startMs} ms after the page was asked for`);
  await page.pause(1500);
  const start = await page.screen();
  check(start.width === 2048 && start.height === 1536, 'the page is drawn at the pixel size of the tablet',
        `${start.width} x ${start.height}`);
  check(start.colours > 16, 'the main menu is drawn', `${start.colours} colours`);
  check(await page.read('Module.canvas.width === 2048 && Module.canvas.height === 1536'),
        'the canvas has the device pixels of the whole window (the pixel ratio honoured)');
  check(page.log.some((line) => /^Signals: 30 clips decoded/.test(line)),
        'the thirty signal clips are decoded before the first tap');

  // The reminders; the first tap, the one that closes the headphones reminder, starts the
  // sound.
  if (await closeReminders(page, 'first run', shots && join(shots, 'reminder.png'))) {
    await page.waitFor('the audio context to run', 'window.__audioTap.context.state === "running"', 5)
        .then(() => check(true, 'a tap on the touch screen starts the audio context'),
              (error) => check(false, 'a tap on the touch screen starts the audio context', error.message));
  }
  await page.pause(1000);
  await page.screen(shots && join(shots, 'main-menu.png'));

  // Free Mode, first visit.
  await tapIntoFreeMode(page);
  const confirm = await page.waitPressable('IntroPopupConfirmButton');
  check(await page.store('FreeModeTutorial') !== 1, 'the introduction is due on the first visit');
  await page.tap(confirm);
  const up = await page.waitPressable('ActionUp');
  check(await page.store('FreeModeTutorial') === 1, 'closing the introduction is kept in the store');

  // Hold the up arrow: signal 01 goes out through the loudspeaker.
  await page.read('window.__audioTap.recording = [], true');
  await page.page.touchscreen.touchStart(up.x, up.y);
  await page.read('new Promise((done) => setTimeout(done, 750))');
  await page.screen(shots && join(shots, 'free-mode.png'));
  await page.read('new Promise((done) => setTimeout(done, 450))');
  const [low, high, ...others] = await page.read(`window.__audioTap.tonePower(${JSON.stringify([...SIGNAL_01, ...OTHER_TONES])})`);
  await page.page.touchscreen.touchEnd();
  await page.read('window.__audioTap.recording = null, true');
  const loudest = Math.max(...others);
  check(await page.read('window.__audioTap.loudBuffers') > 0, 'sound reaches the audio output');
  check(low > 1e-4 && high > 1e-4 && low > 20 * loudest && high > 20 * loudest,
        'holding the up arrow plays signal 01: its two tones reach the audio output',
        `power ${low.toExponential(2)} and ${high.toExponential(2)}, other signals' tones at most ${loudest.toExponential(2)}`);

  // Again, and 0.1 s into the hold the page's main thread is held up for 0.1 s (as by a
  // slow frame): the audio buffer must carry the output over it. What the output played
  // is read over three buffers' time after the hold-up, by when a starved buffer would have
  // been played.
  await page.read('new Promise((done) => setTimeout(done, 500))');
  await page.read('window.__audioTap.recordPlayed(true)');
  await page.page.touchscreen.touchStart(up.x, up.y);
  await page.read('new Promise((done) => setTimeout(done, 100))');
  await page.read('(() => { const end = performance.now() + 100; while (performance.now() < end); return true; })()');
  await page.read(`new Promise((done) => setTimeout(done, ${Math.ceil(3 * AUDIO_BUFFER_FRAMES / 48)}))`);
  await page.read('window.__audioTap.recordPlayed(false)');
  await page.page.touchscreen.touchEnd();
  const played = await page.read(`window.__audioTap.replayedWindows(${AUDIO_BUFFER_FRAMES})`);
  check(played.samples > 48000 && played.replayed === 0,
        'a 100 ms hold-up of the main thread during the signal starves no audio buffer',
        `${played.samples} samples played, ${played.replayed} windows of 512 played twice`);

  // Home again in the same run: the reminders were shown once and stay closed.
  await page.tap(await page.waitPressable('HomeButton'));
  await remindersStayClosed(page, 'back on the main menu in the same run, the reminders do not open again');

  // A second tab: it reads what the first one kept, and leaves the saving to it.
  const second = await PageDriver.open(browser, {newTab: true});
  await second.goto(`${base}index.html?scene=FreeMode`);
  await introStaysClosed(second, 'a second tab shows the progress kept by the first');
  check(second.secondCopy() && !page.secondCopy(), 'the second tab saves nothing; the first one owns the store',
        `second tab: ${second.secondCopy()}, first tab: ${page.secondCopy()}`);
  check(await second.read('Module.tarnvalePage.ownsKeptFolder()') === false &&
            await page.read('Module.tarnvalePage.ownsKeptFolder()') === true,
        'only the first tab writes the kept folder to IndexedDB');
  await second.page.close();

  // A reload is a new run of the app: the main menu reminds again. The progress is kept:
  // the introduction does not open again, and the reloaded page owns the store again.
  page.log = [];
  await page.page.reload({waitUntil: 'load'});
  await page.waitFor('the first frame', 'Module.calledRun && Module._tarnvale_probe_frames() > 0');
  await closeReminders(page, 'after a reload');
  await tapIntoFreeMode(page);
  await introStaysClosed(page, 'after a reload the introduction does not open again');
  check(!page.secondCopy() && await page.read('Module.tarnvalePage.ownsKeptFolder()'),
        'the reloaded page owns the store', page.log.filter((line) => line.startsWith('Store:')).join(' | '));

  // Offline: with the server gone, the service worker serves the page.
  await page.waitFor('the service worker', 'navigator.serviceWorker.controller !== null', 10);
  const closed = new Promise((done) => server.close(done));
  server.closeAllConnections();
  await closed;
  const offlineMs = await page.goto(`${base}index.html?scene=FreeMode`).catch((error) => {
    check(false, 'without its server the page starts from the service worker', error.message);
    return null;
  });
  if (offlineMs !== null) check(true, `without its server the page starts from the service worker (${offlineMs} ms)`);

  // A closed browser started again on the same profile finds the progress; set to
  // Italian, the app speaks it.
  await browser.close();
  server = await serve(pageFolder, port);
  browser = await startBrowser(profile, 'it-IT');
  page = await PageDriver.open(browser);
  await page.goto(`${base}index.html?scene=FreeMode`);
  await introStaysClosed(page, 'after the browser is started again the introduction does not open again');
  const title = await page.text('Title');
  check(title === 'MODALITÀ LIBERA', "in a browser set to Italian, Free Mode's title is Italian", title);
} catch (error) {
  check(false, 'the page test ran to its end', error.stack || String(error));
} finally {
  await browser.close().catch(() => {});
  server.close();
  rmSync(profile, {recursive: true, force: true});
}

console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 && passed > 0 ? 0 : 1);
