// The page's side of the web backend (src/engine/backend/web/WebPage.h), loaded before
// the program: the folder kept in IndexedDB, the audio unlock, and the end of the app.
Module.tarnvalePage = (function () {
  var syncing = false;
  var again = false;

  function sync() {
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

  return {
    mountKeptFolder: function (folder, ready) {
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
    },
    syncKeptFolder: sync,
    // The app has quit (the back button): a page cannot close its tab, so it offers to
    // start again.
    ended: function () {
      var ended = document.getElementById('ended');
      if (ended) ended.hidden = false;
    },
  };
})();
