// Runs inside the app's script before main: the data folder lives in IndexedDB, loaded before main
// reads the preferences and written back after each save.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  ENV.XDG_DATA_HOME = "/data";
  // No home folder, so no cache folder: a cache in the page's memory would only cost memory.
  ENV.HOME = undefined;
  FS.mkdir("/data");
  FS.mount(IDBFS, {}, "/data");
  addRunDependency("abjad-data");
  FS.syncfs(true, function (err) {
    // Unreadable storage (private mode, a full disk) starts the app from fresh preferences.
    if (err) console.warn("abjad: saved data could not be read: " + err);
    removeRunDependency("abjad-data");
  });
});
// One write at a time; a save during a write asks for one more write after it.
Module.abjadSyncData = (function () {
  var running = false, again = false;
  function run() {
    running = true;
    again = false;
    FS.syncfs(false, function (err) {
      running = false;
      if (err) console.warn("abjad: saved data could not be written: " + err);
      else if (Module.onAbjadSaved) Module.onAbjadSaved();
      if (again) run();
    });
  }
  return function () {
    if (running) again = true;
    else run();
  };
})();
