// The page's side of the game, run before its main(): the command line from
// the page's address, the save folder in IndexedDB, one tab per save, and
// the copies of the save into IndexedDB.
var Module = typeof Module !== 'undefined' ? Module : {};

(function () {
  // ?seed=1&autoplay&window=540x960 is `--seed 1 --autoplay --window 540x960`.
  var args = ['--data-dir', '/save'];
  new URLSearchParams(window.location.search).forEach(function (value, key) {
    args.push('--' + key);
    if (value !== '') args.push(value);
  });
  Module.arguments = args;

  var status = function (text) {
    var line = document.getElementById('status');
    if (line) line.textContent = text;
  };
  Module.setStatus = function (text) {
    if (!Module.pellmireRefused) status(text);
  };
  Module.print = function (text) {
    console.log(text);
  };
  Module.printErr = function (text) {
    console.warn(text);
  };

  // Copies of the save folder into IndexedDB, one at a time; one asked for
  // during a copy runs after it, so the last commit always gets there.
  var copying = false;
  var again = false;
  var copies = 0;
  var copyNow = function () {
    if (copying) {
      again = true;
      return;
    }
    copying = true;
    FS.syncfs(false, function (err) {
      copying = false;
      copies++;
      if (err) console.warn('pellmire: the save could not be copied to IndexedDB: ' + err);
      if (again) {
        again = false;
        copyNow();
      }
    });
  };
  Module.pellmireSaveCopy = copyNow;
  Module.pellmireSaveCopies = function () {
    return { copies: copies, copying: copying || again };
  };
  // A tab going out of sight may never come back (phones end such tabs).
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') copyNow();
  });
  window.addEventListener('pagehide', copyNow);

  // Browsers start sound only from a touch, a click or a key: SDL's Web
  // Audio context waits suspended until the first one.
  var startSound = function () {
    var audio = Module.SDL2 && Module.SDL2.audioContext;
    if (audio && audio.state === 'suspended') audio.resume();
  };
  ['pointerdown', 'touchend', 'keydown'].forEach(function (type) {
    document.addEventListener(type, startSound, true);
  });

  // The game's report (the JSON of --report), answered between two of its
  // frames: a promise of the parsed object.
  var reportWaiters = [];
  Module.pellmireAskReport = function () {
    return new Promise(function (resolve) {
      reportWaiters.push(resolve);
      Module.pellmireReportAsked = true;
    });
  };
  Module.pellmireReportAnswered = function (text) {
    var waiting = reportWaiters;
    reportWaiters = [];
    var report = JSON.parse(text);
    waiting.forEach(function (resolve) {
      resolve(report);
    });
  };

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    // One tab plays a save: a second one says so and never starts the game.
    addRunDependency('pellmire-tab');
    var start = function () {
      removeRunDependency('pellmire-tab');
    };
    var refuse = function () {
      Module.pellmireRefused = true;
      status('Pellmire is already open in another tab of this browser. Close this one, or that one and reload.');
      var canvas = document.getElementById('canvas');
      if (canvas) canvas.style.display = 'none';
    };
    if (navigator.locks && navigator.locks.request) {
      navigator.locks.request('pellmire-save', { ifAvailable: true }, function (lock) {
        if (!lock) {
          refuse();
          return null;
        }
        start();
        // Held while the tab lives.
        return new Promise(function () {});
      });
    } else {
      start();
    }

    FS.mkdir('/save');
    FS.mount(IDBFS, {}, '/save');
    addRunDependency('pellmire-save');
    FS.syncfs(true, function (err) {
      if (err) console.warn('pellmire: the save could not be read from IndexedDB: ' + err);
      removeRunDependency('pellmire-save');
    });
  });
})();
