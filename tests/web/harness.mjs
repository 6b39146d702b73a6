// What the web tests and the figures share: a static server for build/web/, Debian's Chromium
// under Playwright, and a page of the app with its signals, probes and touches.
import { createServer } from "node:http";
import { readFile } from "node:fs/promises";
import { existsSync } from "node:fs";
import { extname, join, normalize } from "node:path";
import { execFileSync } from "node:child_process";
import { gzipSync } from "node:zlib";
import { chromium } from "playwright-core";

const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".png": "image/png",
  ".webmanifest": "application/manifest+json",
};

// Serves the folder on 127.0.0.1 at a free port; resolves to { url, close, requests }. Tests load
// every file afresh; `cache` lets the browser keep them, as a real server
// would; `gzip` compresses every answer; `link` ({ bitsPerSecond, delayMs }) shapes the answers as a
// slow connection does: each waits `delayMs`, then all of them share the link's rate. `requests`
// lists what was answered: { path, bytes } with the bytes sent.
export function serve(folder, { cache = false, gzip = false, link = null } = {}) {
  const requests = [];
  let linkFreeAt = 0;  // when the shaped link has sent what it was given so far
  const send = async (res, body) => {
    if (!link) return res.end(body);
    await new Promise((r) => setTimeout(r, link.delayMs));
    const chunk = 16384, bytesPerMs = link.bitsPerSecond / 8 / 1000;
    for (let at = 0; at < body.length; at += chunk) {
      const part = body.subarray(at, at + chunk);
      linkFreeAt = Math.max(linkFreeAt, Date.now()) + part.length / bytesPerMs;
      await new Promise((r) => setTimeout(r, Math.max(0, linkFreeAt - Date.now())));
      res.write(part);
    }
    res.end();
  };
  const server = createServer(async (req, res) => {
    const path = normalize(decodeURIComponent(new URL(req.url, "http://x").pathname)).replace(/^(\.\.[/\\])+/, "");
    const file = join(folder, path.endsWith("/") ? path + "index.html" : path);
    try {
      let body = await readFile(file);
      const headers = { "content-type": types[extname(file)] || "application/octet-stream", "cache-control": cache ? "max-age=3600" : "no-store" };
      if (gzip) {
        body = gzipSync(body, { level: 9 });
        headers["content-encoding"] = "gzip";
      }
      headers["content-length"] = body.length;
      requests.push({ path, bytes: body.length });
      res.writeHead(200, headers);
      await send(res, body);
    } catch {
      res.writeHead(404);
      res.end();
    }
  });
  return new Promise((resolve) => {
    server.listen(0, "127.0.0.1", () => {
      resolve({ url: `http://127.0.0.1:${server.address().port}/`, requests, close: () => new Promise((r) => { server.closeAllConnections?.(); server.close(r); }) });
    });
  });
}

// Chromium from CHROMIUM, else the first on PATH.
function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ["chromium", "chromium-browser", "google-chrome"]) {
    try {
      return execFileSync("which", [name], { encoding: "utf8" }).trim();
    } catch {}
  }
  throw new Error("no Chromium found: install Debian's chromium (tools/web/deps.sh) or set CHROMIUM");
}

// Extra arguments, such as --disable-webgl, go after ours.
export async function launch(extra = []) {
  return chromium.launch({
    executablePath: chromiumPath(),
    headless: true,
    // This machine's network is closed: no background connections, no component updates.
    args: ["--disable-background-networking", "--disable-component-update", "--disable-sync", "--disable-quic",
      "--no-first-run", "--autoplay-policy=user-gesture-required",
      // WebGL on SwiftShader through ANGLE: the canvas is composited without a read back each frame.
      "--use-angle=swiftshader", "--enable-unsafe-swiftshader", ...extra],
  });
}

export const screens = [
  { name: "desktop", viewport: { width: 1280, height: 720 }, deviceScaleFactor: 1, isMobile: false },
  { name: "phone", viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, isMobile: true },
];

// The touch devices the app is made for: a phone held sideways and upright, a tablet.
export const devices = {
  phone: { name: "phone-landscape", viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, isMobile: true },
  upright: { name: "phone-upright", viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true },
  tablet: { name: "tablet", viewport: { width: 1024, height: 768 }, deviceScaleFactor: 2, isMobile: true },
};

// A page of the app in a context of its own (its own storage unless `context` is given).
export class AppPage {
  // Chromium's note on the audio node SDL plays through.
  static audioNodeNote = "The ScriptProcessorNode is deprecated. Use AudioWorkletNode instead. (https://bit.ly/audio-worklet)";

  // `expected`: warnings this page is meant to give, by their exact text.
  static async open(browser, screen, url, context, expected = []) {
    const ctx = context || (await AppPage.context(browser, screen, url));
    const page = await ctx.newPage();
    const app = new AppPage(ctx, page, url);
    for (const text of expected) app.expected.add(text);
    await app.load();
    return app;
  }

  // A context of its own storage, in which nothing leaves this machine: addresses elsewhere get a
  // blank page of their own.
  static async context(browser, screen, url) {
    const ctx = await browser.newContext({ ...screen, hasTouch: true });
    await ctx.route((u) => !u.href.startsWith(url), (route) =>
      route.fulfill({ status: 200, contentType: "text/html", body: "<!doctype html><title>elsewhere</title>" }));
    return ctx;
  }

  constructor(context, page, url) {
    this.context = context;
    this.page = page;
    this.url = url;
    this.problems = [];
    // Warnings count too, but for the ones named in `expected` (exact texts).
    this.expected = new Set([AppPage.audioNodeNote]);
    this.messages = [];
    page.on("console", (m) => {
      this.messages.push(m.text());
      if ((m.type() === "error" || m.type() === "warning") && !this.expected.has(m.text()))
        this.problems.push(`console ${m.type()}: ${m.text()}`);
    });
    page.on("pageerror", (e) => this.problems.push(`page error: ${e.message}`));
    page.on("response", (r) => { if (r.status() >= 400) this.problems.push(`${r.status()} for ${r.url()}`); });
    page.on("requestfailed", (r) => this.problems.push(`failed request ${r.url()} (${r.failure()?.errorText}, ${r.resourceType()})`));
  }

  async load() {
    await this.page.goto(this.url);
    await this.signal("ready");
  }

  async reload() {
    await this.page.reload();
    await this.signal("ready");
  }

  // Where the signals stand now: give it to signal() to wait for one that comes after.
  mark() { return this.page.evaluate(() => abjadPage.signals.length); }

  // Waits for the page's signal (and its detail, when given) at or after the mark; resolves to its
  // time since navigation.
  async signal(what, detail, since = 0, timeout = 30000) {
    const handle = await this.page.waitForFunction(
      ([w, d, n]) => {
        if (!window.abjadPage) return null;
        if (abjadPage.signals.some((x) => x.what === "aborted")) return { aborted: true };
        const s = abjadPage.signals.slice(n).find((x) => x.what === w && (d === null || x.detail === d));
        return s ? { at: s.at } : null;
      },
      [what, detail ?? null, since],
      { timeout, polling: 50 },
    );
    const value = await handle.jsonValue();
    if (value.aborted) throw new Error("the app aborted: " + JSON.stringify(await this.signals()));
    return value.at;
  }

  // Waits for the scene to load and its fade-in to end (the fade panel takes every touch).
  async scene(name, since) {
    await this.signal("scene", name, since);
    await this.until("active FadePanel", "answer === 'ok false'");
  }

  signals() { return this.page.evaluate(() => abjadPage.signals); }
  count(what) { return this.page.evaluate((w) => abjadPage.signals.filter((s) => s.what === w).length, what); }

  // A probe line answered by the app ("ok ..." or "error: ...").
  probe(line) { return this.page.evaluate((l) => abjadPage.probe(l), line); }

  async probeOk(line) {
    const answer = await this.probe(line);
    if (!answer.startsWith("ok")) throw new Error(`probe "${line}": ${answer}`);
    return answer.slice(3);
  }


  // Waits until the app's probe answer passes the check (a function of `answer`, as text).
  async until(line, check, timeout = 20000) {
    const handle = await this.page.waitForFunction(
      ([l, c]) => {
        const answer = abjadPage.probe(l);
        return new Function("answer", `return (${c});`)(answer) ? answer : null;
      },
      [line, check],
      { timeout, polling: 50 },
    );
    return handle.jsonValue();
  }

  // Resolves after the engine has run `n` more frames (each reads the input queued before it), or
  // has ended.
  frames(n = 2) {
    return this.page.evaluate(async (k) => {
      const count = () => Number(abjadPage.probe("frames").slice(3));
      const ended = () => abjadPage.signals.some((s) => s.what === "ended" || s.what === "aborted");
      const until = count() + k;
      while (count() < until && !ended()) await new Promise((done) => requestAnimationFrame(done));
    }, n);
  }

  // Resolves after the browser has shown `n` more frames (before the start the engine runs none).
  pageFrames(n = 2) {
    return this.page.evaluate((k) => new Promise((done) => {
      const next = () => (k-- <= 0 ? done() : requestAnimationFrame(next));
      next();
    }), n);
  }

  // The start button: a tap in the middle of the screen.
  // Resolves to the page's time when the finger went down.
  async tapStart({ mouse = false } = {}) {
    const { width, height } = this.page.viewportSize();
    const at = await this.page.evaluate(() => performance.now());
    if (mouse) await this.page.mouse.click(width / 2, height / 2);
    else await this.touch(width / 2, height / 2, () => this.pageFrames(2));
    await this.signal("frame");
    return at;
  }

  // A finger down on the object's centre (`where NAME` or `where-sprite PICTURE`), up two frames later.
  async tap(query) {
    // A scene may make its objects a frame after it loads: the object is waited for.
    const answer = await this.until(query.includes(" ") ? query : `where ${query}`, "answer.startsWith('ok')");
    const [x, y] = answer.slice(3).split(" ").map(Number);
    await this.touch(x, y);
  }

  async touch(x, y, wait = () => this.frames(2)) {
    this.cdp = this.cdp || (await this.context.newCDPSession(this.page));
    await this.cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x, y }] });
    await wait();
    await this.cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    await wait();
  }

  // A finger down at the first point, moved through the rest one engine frame each, lifted. The
  // engine runs those frames only (probes "hold" and "step"), so the stroke takes the same game
  // time on a slow machine as on a fast one.
  async stroke(points) {
    await this.probeOk("hold 1");
    try {
      await this.touchPath(points, () => this.probeOk("step 1"));
    } finally {
      await this.probeOk("hold 0");
    }
  }

  async touchPath(points, wait) {
    this.cdp = this.cdp || (await this.context.newCDPSession(this.page));
    const [first, ...rest] = points;
    await this.cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x: first[0], y: first[1] }] });
    await wait();
    for (const [x, y] of rest) {
      await this.cdp.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: [{ x, y }] });
      await wait();
    }
    await this.cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    await wait();
  }

  // Points along a stroke of the letter on screen about `spacing` CSS pixels apart.
  async strokePoints(name, spacing = 4) {
    const points = (line) => {
      const n = line.split(" ").map(Number);
      const out = [];
      for (let i = 0; i + 1 < n.length; i += 2) out.push([n[i], n[i + 1]]);
      return out;
    };
    const rough = points(await this.probeOk(`path ${name} 40`));
    let length = 0;
    for (let i = 1; i < rough.length; i++) length += Math.hypot(rough[i][0] - rough[i - 1][0], rough[i][1] - rough[i - 1][1]);
    return points(await this.probeOk(`path ${name} ${Math.max(2, Math.ceil(length / spacing) + 1)}`));
  }

  // Traces the tracing screen's letter along its strokes in order, one touch each; `live`: while
  // the engine runs in real time, a move every engine frame or more.
  async traceLetter(live = false) {
    const strokes = (await this.probeOk("children Paths")).split(" ").filter(Boolean);
    for (const name of strokes) {
      const points = await this.strokePoints(name);
      if (live) await this.touchPath(points, () => this.frames(1));
      else await this.stroke(points);
    }
    return strokes.length;
  }

  // Start, the consent agreed, the menu: a first visit as a parent does it.
  async startPastConsent() {
    let mark = await this.mark();
    await this.tapStart();
    await this.scene("Menu", mark);
    if ((await this.probe("active AgreeBtn")) === "ok true") {
      mark = await this.mark();
      await this.tap("AgreeBtn");
      await this.signal("saved", null, mark);
      await this.scene("Menu", mark);
    }
  }

  // From the menu through the buttons named, each loading the scene after it.
  async walk(...steps) {
    for (let i = 0; i + 1 < steps.length; i += 2) {
      const mark = await this.mark();
      await this.tap(steps[i]);
      await this.scene(steps[i + 1], mark);
    }
  }

  // Display frames a second over `ms` of the page's time, while `during` runs (or idle).
  async fps(ms, during) {
    const count = () => this.page.evaluate(() => {
      if (!window.abjadFrameCount) {
        window.abjadFrameCount = { n: 0 };
        const tick = () => { abjadFrameCount.n++; requestAnimationFrame(tick); };
        requestAnimationFrame(tick);
      }
      return [abjadFrameCount.n, performance.now()];
    });
    await count();
    await this.pageFrames(2);
    const [n0, t0] = await count();
    if (during) await during();
    else await this.page.waitForTimeout(ms);
    const [n1, t1] = await count();
    return ((n1 - n0) * 1000) / (t1 - t0);
  }

  // Emulated page visibility, as a minimised window or a tab in the background gives it.
  setHidden(hidden) {
    return this.page.evaluate((h) => {
      Object.defineProperty(document, "hidden", { value: h, configurable: true });
      Object.defineProperty(document, "visibilityState", { value: h ? "hidden" : "visible", configurable: true });
      document.dispatchEvent(new Event("visibilitychange"));
    }, hidden);
  }

  // Counts the sound buffers the page plays from now on, and those with any sample not zero.
  meterAudio() {
    return this.page.evaluate(() => {
      const node = Module.SDL2.audio.scriptProcessorNode;
      if (!node.abjadMeter) {
        const fill = node.onaudioprocess;
        node.abjadMeter = { buffers: 0, loud: 0 };
        node.onaudioprocess = (e) => {
          fill(e);
          node.abjadMeter.buffers++;
          for (let c = 0; c < e.outputBuffer.numberOfChannels; c++)
            if (e.outputBuffer.getChannelData(c).some((x) => x !== 0)) { node.abjadMeter.loud++; break; }
        };
      }
      node.abjadMeter.buffers = node.abjadMeter.loud = 0;
    });
  }
  audioMeter() {
    return this.page.evaluate(() => ({ ...Module.SDL2.audio.scriptProcessorNode.abjadMeter, state: Module.SDL2.audioContext.state }));
  }

  async heap() {
    const [total, used] = (await this.probeOk("heap")).split(" ").map(Number);
    return { total, used };
  }

  async close() { await this.context.close(); }
}
