// Runs inside the app's script before main: the first tab of the site takes the data lock and keeps
// it while it lives; a tab that finds it taken plays without saving (Module.abjadSecondTab) and waits
// for the lock: when the saving tab closes, it reads the saved progress again and saves from then on.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  if (!navigator.locks) return;  // no Web Locks: one tab is all the browser lets us know of
  // Held until the tab closes; the next tab to ask then gets it.
  var forever = function () { return new Promise(function () {}); };
  addRunDependency("abjad-tab-lock");
  navigator.locks.request("abjad-data", { ifAvailable: true }, function (lock) {
    Module.abjadSecondTab = !lock;
    removeRunDependency("abjad-tab-lock");
    if (lock) return forever();
    navigator.locks.request("abjad-data", function () {
      // What the saving tab wrote last comes from IndexedDB before this tab writes anything.
      FS.syncfs(true, function (err) {
        if (err) {
          // Saving from this tab's older copy would write over what the other tab saved: it stays
          // a tab that plays without saving.
          console.warn("abjad: saved data could not be read: " + err + "; this tab still plays without saving");
          return;
        }
        Module.abjadSecondTab = false;
        if (Module.calledRun) Module._abjad_web_take_over();
      });
      return forever();
    });
    return null;
  }).catch(function (err) {
    console.warn("abjad: the tab lock could not be asked for: " + err);
    removeRunDependency("abjad-tab-lock");
  });
});
