// Runs inside the app's script before main: the first tab of the site takes the data lock and keeps
// it while it lives; a tab that finds it taken plays without saving (Module.abjadSecondTab).
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  if (!navigator.locks) return;  // no Web Locks: one tab is all the browser lets us know of
  addRunDependency("abjad-tab-lock");
  navigator.locks.request("abjad-data", { ifAvailable: true }, function (lock) {
    Module.abjadSecondTab = !lock;
    removeRunDependency("abjad-tab-lock");
    // Held until the tab closes; the next tab to ask then gets it.
    return lock ? new Promise(function () {}) : null;
  }).catch(function (err) {
    console.warn("abjad: the tab lock could not be asked for: " + err);
    removeRunDependency("abjad-tab-lock");
  });
});
