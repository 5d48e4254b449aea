// The page's side of the web backend (src/engine/backend/web/WebPage.h), loaded before
// the program: the folder kept in IndexedDB, the audio unlock, and the end of the app.
Module.tarnvalePage = (function () {
  var syncing = false;
  var again = false;
  var owned = true;

  function sync() {
    if (!owned) return;
    if (syncing) {
      again = true;
      return;
    }
    syncing = true;
    FS.syncfs(false, function (error) {
      syncing = false;
      if (error) console.log('Store: the progress could not be written to IndexedDB (' + error + ')');
      if (again) {
        again = false;
        sync();
      }
    });
  }

  // Browsers start an audio context suspended until the user has done something with
  // the page. Emscripten's own unlock waits for touchstart, which browsers do not count
  // as such a gesture: on a touch screen the sound would never start. These do count.
  var unlockEvents = ['touchend', 'pointerup', 'mouseup', 'click', 'keydown'];
  function unlockAudio() {
    var sdl = Module['SDL2'];
    var context = sdl && sdl.audioContext;
    if (!context || context.state === 'running') return;
    context.resume();
  }
  unlockEvents.forEach(function (name) {
    document.addEventListener(name, unlockAudio, true);
  });

  // On a tablet, the first touch also asks for the whole screen, in landscape.
  function fillScreen(event) {
    if (event.pointerType !== 'touch') return;
    document.removeEventListener('pointerup', fillScreen, true);
    var root = document.documentElement;
    if (!document.fullscreenElement && root.requestFullscreen) {
      root.requestFullscreen({navigationUI: 'hide'}).then(function () {
        if (screen.orientation && screen.orientation.lock) return screen.orientation.lock('landscape');
      }).catch(function () {});
    }
  }
  document.addEventListener('pointerup', fillScreen, true);

  // One tab of the page at a time owns what it keeps: each tab has a copy of the kept
  // folder of its own, and a second tab writing its copy would undo the first one's
  // progress. The lock is the browser's and goes with the tab. A reload's new page may
  // ask before the old one has let go, so it asks a few times before it gives up.
  var LOCK = 'tarnvale-kept-folder';
  function takeLock(then) {
    var answered = false;
    function answer(taken) {
      if (answered) return;
      answered = true;
      then(taken);
    }
    if (typeof navigator === 'undefined' || !navigator.locks) {
      answer(true);
      return;
    }
    var tries = 0;
    function attempt() {
      navigator.locks.request(LOCK, {ifAvailable: true}, function (lock) {
        if (!lock) {
          if (++tries < 4) setTimeout(attempt, 250);
          else answer(false);
          return null;
        }
        setTimeout(function () { answer(true); }, 0);
        // Held while the tab lives.
        return new Promise(function () {});
      }).catch(function (error) {
        console.log('Store: the page could not take its lock (' + error + '); it saves as the only copy');
        answer(true);
      });
    }
    attempt();
  }

  function mount(folder, ready) {
    FS.mkdir(folder);
    if (typeof indexedDB === 'undefined') {
      console.log('Store: this browser has no IndexedDB; progress lasts for this visit only');
      ready();
      return;
    }
    FS.mount(IDBFS, {}, folder);
    FS.syncfs(true, function (error) {
      if (error) console.log('Store: what was kept could not be read from IndexedDB (' + error + ')');
      ready();
    });
  }

  return {
    mountKeptFolder: function (folder, ready) {
      takeLock(function (taken) {
        owned = taken;
        mount(folder, ready);
      });
    },
    ownsKeptFolder: function () { return owned; },
    syncKeptFolder: sync,
    // The app has quit (the back button): a page cannot close its tab, so it offers to
    // start again.
    ended: function () {
      var ended = document.getElementById('ended');
      if (ended) ended.hidden = false;
    },
  };
})();
