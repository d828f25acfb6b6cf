// The page around the game: fits the canvas to the window at the game's aspect, shows the
// download's progress, keeps the data folder in the browser's database, turns the browser's
// back gesture into the game's back key and wakes the sound at the first touch.
'use strict';

(function () {
  const DESIGN_WIDTH = 720;
  const DESIGN_HEIGHT = 1280;
  const SAVE_FOLDER = '/save';

  const canvas = document.getElementById('canvas');
  const loading = document.getElementById('loading');
  const statusText = document.getElementById('status');
  const fill = document.getElementById('fill');
  const message = document.getElementById('message');

  function showMessage(text) {
    loading.style.display = 'none';
    canvas.style.display = 'none';
    message.textContent = text;
    message.style.display = 'block';
  }

  function hasWebGL() {
    try {
      const probe = document.createElement('canvas');
      return !!(window.WebGLRenderingContext &&
                (probe.getContext('webgl') || probe.getContext('experimental-webgl')));
    } catch (e) {
      return false;
    }
  }

  // The canvas keeps the game's aspect inside the window (letterboxed); the game's drawing
  // buffer follows its CSS size times the screen's pixel ratio, so it stays sharp.
  function fit() {
    const w = window.innerWidth;
    const h = window.innerHeight;
    const scale = Math.min(w / DESIGN_WIDTH, h / DESIGN_HEIGHT);
    const cw = Math.floor(DESIGN_WIDTH * scale);
    const ch = Math.floor(DESIGN_HEIGHT * scale);
    canvas.style.width = cw + 'px';
    canvas.style.height = ch + 'px';
    canvas.style.left = Math.floor((w - cw) / 2) + 'px';
    canvas.style.top = Math.floor((h - ch) / 2) + 'px';
  }

  // Game log lines start with their level ("E/tag: ..."); errors go to the console as errors.
  function logLine(text) {
    if (text.startsWith('E/')) {
      console.error(text);
    } else if (text.startsWith('W/')) {
      console.warn(text);
    } else {
      console.log(text);
    }
  }

  // One database sync at a time; a write during a sync asks for another after it.
  let syncing = false;
  let syncAgain = false;
  function storeSaves() {
    if (syncing) {
      syncAgain = true;
      return;
    }
    syncing = true;
    FS.syncfs(false, function (error) {
      syncing = false;
      if (error) {
        console.warn('W/web: the saved game could not be stored in the browser: ' + error);
      }
      if (syncAgain) {
        syncAgain = false;
        storeSaves();
      }
    });
  }

  function mountSaves() {
    FS.mkdir(SAVE_FOLDER);
    FS.mount(IDBFS, {}, SAVE_FOLDER);
    ENV.ORCHARD_WRITABLE_DIR = SAVE_FOLDER + '/';
    Module.addRunDependency('saves');
    FS.syncfs(true, function (error) {
      if (error) {
        // A damaged or unreadable store must not stop the game: a new player starts.
        console.warn('W/web: the saved game could not be read from the browser (' + error +
                     '); a new player starts');
        try {
          for (const name of FS.readdir(SAVE_FOLDER)) {
            if (name !== '.' && name !== '..') {
              FS.unlink(SAVE_FOLDER + '/' + name);
            }
          }
        } catch (e) {
          console.warn('W/web: the save folder could not be cleared: ' + e);
        }
      }
      Module.removeRunDependency('saves');
    });
  }

  // Browsers keep sound off until the player touches the page.
  function wakeSound() {
    const sdl = Module.SDL2;
    if (sdl && sdl.audioContext && sdl.audioContext.state !== 'running') {
      sdl.audioContext.resume();
    }
  }

  // The browser's back (a gesture, a button) is the game's back key: one history entry is
  // kept in front, and going back from it presses the key and puts it back.
  function catchBack() {
    history.pushState({ orchard: true }, '');
    window.addEventListener('popstate', function () {
      if (Module._orchard_back) {
        Module._orchard_back(1);
        setTimeout(function () { Module._orchard_back(0); }, 80);
      }
      history.pushState({ orchard: true }, '');
    });
  }

  if (!hasWebGL()) {
    showMessage('This game needs WebGL, which this browser does not offer or has switched ' +
                'off. Try another browser, or turn on hardware acceleration.');
    return;
  }

  fit();
  window.addEventListener('resize', fit);
  window.addEventListener('orientationchange', fit);
  for (const type of ['pointerdown', 'touchend', 'keydown']) {
    window.addEventListener(type, wakeSound, { capture: true });
  }
  catchBack();

  // The game's own flags, from the address: ?arg=--advise&arg=--speed&arg=2
  const args = new URLSearchParams(location.search).getAll('arg');

  window.Module = {
    arguments: args,
    canvas: canvas,
    // The game decodes its own pictures and sounds; the browser need not do it at load.
    noImageDecoding: true,
    noAudioDecoding: true,
    print: logLine,
    printErr: logLine,
    preRun: [mountSaves],
    onFileWritten: function (path) {
      if (path.startsWith(SAVE_FOLDER + '/')) {
        storeSaves();
      }
    },
    onFirstFrame: function () {
      loading.style.display = 'none';
      window.orchardFirstFrame = performance.now();
    },
    setStatus: function (text) {
      const progress = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text);
      if (progress) {
        fill.style.width = (100 * Number(progress[1]) / Number(progress[2])).toFixed(1) + '%';
        statusText.textContent = 'Loading…';
      } else if (text) {
        statusText.textContent = text;
      }
    },
    onGameEnded: function () {
      showMessage('The game has ended. Reload the page to play again.');
    },
    onAbort: function (what) {
      showMessage('The game stopped: ' + what);
    },
  };
  window.addEventListener('error', function (event) {
    if (event.message && /WebGL|context/i.test(event.message)) {
      showMessage('This game needs WebGL, which could not be started here.');
    }
  });

  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    navigator.serviceWorker.register('sw.js').catch(function (error) {
      console.warn('W/web: no offline copy: ' + error);
    });
  }

  const script = document.createElement('script');
  script.src = 'index.js';
  document.body.appendChild(script);
})();
