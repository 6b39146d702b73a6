// What the web tests and the figures share: a static server for build/web/, Debian's Chromium
// under Playwright, and a page of the app with its signals, probes and touches.
import { createServer } from "node:http";
import { readFile } from "node:fs/promises";
import { existsSync } from "node:fs";
import { extname, join, normalize } from "node:path";
import { execFileSync } from "node:child_process";
import { chromium } from "playwright-core";

const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
};

// Serves the folder on 127.0.0.1 at a free port; resolves to { url, close }. Tests load every file
// afresh; `cache` lets the browser keep them, as a real server would.
export function serve(folder, { cache = false } = {}) {
  const server = createServer(async (req, res) => {
    const path = normalize(decodeURIComponent(new URL(req.url, "http://x").pathname)).replace(/^(\.\.[/\\])+/, "");
    const file = join(folder, path.endsWith("/") ? path + "index.html" : path);
    try {
      const body = await readFile(file);
      res.writeHead(200, { "content-type": types[extname(file)] || "application/octet-stream", "cache-control": cache ? "max-age=3600" : "no-store" });
      res.end(body);
    } catch {
      res.writeHead(404);
      res.end();
    }
  });
  return new Promise((resolve) => {
    server.listen(0, "127.0.0.1", () => {
      resolve({ url: `http://127.0.0.1:${server.address().port}/`, close: () => new Promise((r) => server.close(r)) });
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
      "--no-first-run", "--autoplay-policy=user-gesture-required", ...extra],
  });
}

export const screens = [
  { name: "desktop", viewport: { width: 1280, height: 720 }, deviceScaleFactor: 1, isMobile: false },
  { name: "phone", viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, isMobile: true },
];

// A page of the app in a context of its own (its own storage unless `context` is given).
export class AppPage {
  static async open(browser, screen, url, context) {
    const ctx = context || (await browser.newContext({ ...screen, hasTouch: true }));
    // Nothing leaves this machine: addresses elsewhere get a blank page of their own.
    await ctx.route((u) => !u.href.startsWith(url), (route) =>
      route.fulfill({ status: 200, contentType: "text/html", body: "<!doctype html><title>elsewhere</title>" }));
    const page = await ctx.newPage();
    const app = new AppPage(ctx, page, url);
    await app.load();
    return app;
  }

  constructor(context, page, url) {
    this.context = context;
    this.page = page;
    this.url = url;
    this.problems = [];
    page.on("console", (m) => { if (m.type() === "error") this.problems.push(`console error: ${m.text()}`); });
    page.on("pageerror", (e) => this.problems.push(`page error: ${e.message}`));
    page.on("response", (r) => { if (r.status() >= 400) this.problems.push(`${r.status()} for ${r.url()}`); });
    page.on("requestfailed", (r) => this.problems.push(`failed request ${r.url()}`));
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

  // Resolves after the page has drawn `n` more frames.
  frames(n = 2) {
    return this.page.evaluate((k) => new Promise((done) => {
      const next = () => (k-- <= 0 ? done() : requestAnimationFrame(next));
      next();
    }), n);
  }

  // The start button: a tap in the middle of the screen.
  async tapStart() {
    const { width, height } = this.page.viewportSize();
    await this.touch(width / 2, height / 2);
    await this.signal("frame");
  }

  // A finger down on the object's centre (`where NAME` or `where-sprite PICTURE`), up two frames later.
  async tap(query) {
    const [x, y] = (await this.probeOk(query.includes(" ") ? query : `where ${query}`)).split(" ").map(Number);
    await this.touch(x, y);
  }

  async touch(x, y) {
    this.cdp = this.cdp || (await this.context.newCDPSession(this.page));
    await this.cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x, y }] });
    await this.frames(2);
    await this.cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    await this.frames(2);
  }

  async heap() {
    const [total, used] = (await this.probeOk("heap")).split(" ").map(Number);
    return { total, used };
  }

  async close() { await this.context.close(); }
}
