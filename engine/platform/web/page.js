// The page around the app as an installed game on a phone behaves: paused while hidden or held
// upright (with a picture asking to turn the phone), fullscreen and turned sideways from the first
// tap on touch screens, one tap on the start button, a loading bar, the safe-area insets, sound back
// on a tap, the saved progress kept by the browser, and its files kept for offline play.
(function () {
  var turn = document.getElementById("turn");
  var sideways = false;  // the browser turned the screen sideways for us: no picture needed

  function audio() { return Module.SDL2 && Module.SDL2.audioContext; }

  // Hidden or upright means paused: no frames, no sound; shown sideways again, both go on.
  function update() {
    var upright = window.innerHeight > window.innerWidth && !sideways;
    turn.classList.toggle("shown", upright);
    var paused = document.hidden || upright;
    if (paused === abjadPage.paused) return;
    abjadPage.paused = paused;
    if (!abjadPage.started) return;
    Module._abjad_web_pause(paused ? 1 : 0);
    var context = audio();
    if (context) (paused ? context.suspend() : context.resume()).catch(function () {});
  }
  abjadPage.paused = false;
  abjadPage.updatePause = update;
  document.addEventListener("visibilitychange", update);
  window.addEventListener("resize", update);
  update();

  // The start tap, when it is a touch, asks for the whole screen and for landscape; either may be
  // refused. A click with the mouse leaves a desktop's window as it is.
  var lastPointer = "";
  document.addEventListener("pointerdown", function (e) { lastPointer = e.pointerType; }, true);
  abjadPage.enterFullscreen = function () {
    if (lastPointer !== "touch") return;
    var root = document.documentElement;
    var ask = root.requestFullscreen ? root.requestFullscreen({ navigationUI: "hide" }) : null;
    Promise.resolve(ask).then(function () {
      if (!screen.orientation || !screen.orientation.lock) return;
      return screen.orientation.lock("landscape").then(function () {
        sideways = true;
        update();
      });
    }).catch(function () {});
  };
  document.addEventListener("fullscreenchange", function () {
    // Out of fullscreen the lock is gone: the picture is back when the phone is upright.
    if (!document.fullscreenElement) {
      sideways = false;
      update();
    }
  });

  // The app hears touches anywhere on the page: the ones on the start button and on the picture
  // stop there, or a paused game would get them once it goes on.
  [document.getElementById("start"), turn].forEach(function (cover) {
    ["touchstart", "touchmove", "touchend", "touchcancel"].forEach(function (type) {
      cover.addEventListener(type, function (e) { e.stopPropagation(); });
    });
  });

  // Before the start, a tap on the picture may turn the screen for us.
  turn.addEventListener("click", function () { if (!abjadPage.started) abjadPage.enterFullscreen(); });

  // The taps right after the start tap belong to it: the button stays, unseen, until the app shows
  // its first frame and the finger has rested for a while, so they never reach the game.
  var kBurstMs = 800;
  abjadPage.swallowBurst = function (button) {
    button.classList.add("leaving");
    var timer = 0, shown = false;
    function later() {
      clearTimeout(timer);
      if (!shown) return;
      timer = setTimeout(function () {
        button.removeEventListener("pointerdown", later);
        if (button.classList.contains("leaving")) button.classList.replace("leaving", "hidden");
      }, kBurstMs);
    }
    button.addEventListener("pointerdown", later);
    (function untilFrame() {
      if (abjadPage.signals.some(function (s) { return s.what === "frame"; })) {
        shown = true;
        later();
      } else {
        requestAnimationFrame(untilFrame);
      }
    })();
  };

  // The loading bar: the share of the wasm and of the assets package that has come, each weighed by
  // its size (written into the page by the build). Each share is of the bytes on the wire, which
  // a compressing server makes fewer than the file's.
  var loading = document.getElementById("loading");
  var sizes = { wasm: Number(loading.dataset.wasm) || 0, data: Number(loading.dataset.data) || 0 };
  var came = { wasm: 0, data: 0 };
  function cameOf(what, loaded, total) {
    came[what] = Math.min(1, total > 0 ? loaded / total : sizes[what] > 0 ? loaded / sizes[what] : 0);
    var all = sizes.wasm + sizes.data;
    var share = all > 0 ? (came.wasm * sizes.wasm + came.data * sizes.data) / all : 0;
    loading.firstElementChild.style.width = (share * 100).toFixed(1) + "%";
    loading.setAttribute("aria-valuenow", String(Math.round(share * 100)));
  }
  Module.setStatus = function (text) {
    var m = /\((\d+)\/(\d+)\)/.exec(text || "");
    if (m) cameOf("data", Number(m[1]), Number(m[2]));
  };
  // Read as the package is (a request with progress), then compiled.
  Module.instantiateWasm = function (imports, receive) {
    var request = new XMLHttpRequest();
    request.open("GET", "abjad.wasm", true);
    request.responseType = "arraybuffer";
    request.onprogress = function (event) { cameOf("wasm", event.loaded, event.lengthComputable ? event.total : 0); };
    request.onerror = function () { failed("abjad.wasm could not be fetched"); };
    request.onload = function () {
      if (request.status !== 200 || !request.response) return failed("abjad.wasm: " + request.status);
      WebAssembly.instantiate(request.response, imports).then(function (result) { receive(result.instance, result.module); }, failed);
    };
    request.send();
    return {};
  };
  function failed(err) {
    abjadPage.signal("aborted", String(err));
    console.error("abjad: the app could not load: " + err);
  }

  // The safe-area insets (a notch, rounded corners, a home bar) reach the app, which keeps its
  // controls inside them; the canvas still fills the screen.
  var safe = document.getElementById("safe-area");
  function sendInsets() {
    if (!Module.calledRun) return;
    var r = safe.getBoundingClientRect();
    Module._abjad_web_safe_area(r.left, Math.max(0, window.innerWidth - r.right), r.top, Math.max(0, window.innerHeight - r.bottom));
  }
  if (window.ResizeObserver) new ResizeObserver(sendInsets).observe(safe);
  window.addEventListener("resize", sendInsets);

  // Ready: the bar makes way for the start button; the files are all here, so the offline copy is
  // made now, from the browser's cache, without fetching them a second time.
  abjadPage.onReady = function () {
    cameOf("wasm", 1, 1);
    cameOf("data", 1, 1);
    loading.classList.add("done");
    sendInsets();
    keepOffline();
  };

  // The browser is asked to keep the saved progress under storage pressure: on the start tap (a
  // gesture) and again once the consent is saved. The answer shows on the privacy page.
  var askedToKeep = 0;
  abjadPage.askToKeepData = function () {
    if (!navigator.storage || !navigator.storage.persist || Module.abjadStorageKept || askedToKeep >= 2) return;
    askedToKeep++;
    navigator.storage.persist().then(function (kept) { Module.abjadStorageKept = kept; }).catch(function () {});
  };

  // Sound suspended from outside (a call, another app's sound) comes back on the next tap; the
  // app's own pause (hidden, upright) leaves it suspended.
  document.addEventListener("pointerdown", function () {
    var context = audio();
    if (context && context.state !== "running" && !abjadPage.paused && abjadPage.started) context.resume().catch(function () {});
  }, true);

  // Offline: the service worker keeps every file of this build (sw.js, made by web.sh).
  var offline = document.getElementById("offline");
  function keepOffline() {
    if (!("serviceWorker" in navigator) || location.protocol === "file:") return;
    var hadController = !!navigator.serviceWorker.controller;
    navigator.serviceWorker.register("sw.js").then(function (registration) {
      // A newer build, installed whole, takes over while the start button is still showing; a
      // game in play finishes on the build it began with.
      function offer(worker) { if (worker && hadController && !abjadPage.started) worker.postMessage("take-over"); }
      offer(registration.waiting);
      registration.addEventListener("updatefound", function () {
        var worker = registration.installing;
        worker.addEventListener("statechange", function () { if (worker.state === "installed") offer(worker); });
      });
      return navigator.serviceWorker.ready;
    }).then(function () {
      offline.classList.add("ready");
      abjadPage.offlineReady = true;
    }).catch(function (err) { console.warn("abjad: offline play is not available: " + err); });
    navigator.serviceWorker.addEventListener("controllerchange", function () {
      if (hadController && !abjadPage.started) location.reload();
      hadController = true;
    });
  }
})();
