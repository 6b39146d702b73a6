// Prints the web build's figures: download sizes (gzipped); on a shaped slow link the time to the start
// button, the bytes sent and the second visit; time from navigation to the start button,
// from the tap to the first frame and to the menu in headless Chromium (median of 5, the start
// button tapped as soon as it can be), display frames a second in the album (still and its pages
// sliding) and while tracing (also with the CPU slowed 4x), and the wasm heap at the menu and after a
// whole balloon game. Checks nothing.
// Usage: node bench/web_figures.mjs SITE_FOLDER (./web.sh --figures; needs the npm packages of tests/web)
import { readdir, readFile } from "node:fs/promises";
import { join } from "node:path";
import { gzipSync } from "node:zlib";
import { AppPage, devices, launch, screens, serve } from "../tests/web/harness.mjs";

// A context with no routes (a routed one leaves the browser's cache out), so caching is as on a phone.
const launchContext = (browser, screen) => browser.newContext({ ...screen, hasTouch: true });

const site = process.argv[2];
if (!site) {
  console.error("usage: node web_figures.mjs SITE_FOLDER");
  process.exit(2);
}
const kb = (n) => `${(n / 1024).toFixed(0)} KB`;
const mb = (n) => `${(n / 1048576).toFixed(2)} MB`;

let total = 0, totalGz = 0;
console.log("download (raw / gzip -9):");
for (const name of (await readdir(site)).sort()) {
  const body = await readFile(join(site, name));
  const gz = gzipSync(body, { level: 9 }).length;
  total += body.length;
  totalGz += gz;
  console.log(`  ${name.padEnd(12)} ${kb(body.length).padStart(9)} / ${kb(gz).padStart(9)}`);
}
console.log(`  ${"all".padEnd(12)} ${mb(total).padStart(9)} / ${mb(totalGz).padStart(9)}`);

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const server = await serve(site, { cache: true });
const browser = await launch();
try {
  // A weak mobile connection: 1.6 Mbit/s shared by every answer, each 150 ms late, gzip on. A new
  // context each time; the second visit is a reload once offline play is ready.
  const shaped = { cold: [], bytes: [], second: [], secondBytes: [] };
  for (let i = 0; i < 3; i++) {
    const slow = await serve(site, { cache: true, gzip: true, link: { bitsPerSecond: 1.6e6, delayMs: 150 } });
    const context = await launchContext(browser, screens[0]);
    const page = await context.newPage();
    await page.goto(slow.url, { timeout: 120000 });
    await page.waitForFunction(() => window.abjadPage && abjadPage.signals.some((s) => s.what === "ready"), null, { timeout: 120000, polling: 50 });
    shaped.cold.push(await page.evaluate(() => abjadPage.signals.find((s) => s.what === "ready").at));
    await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
    shaped.bytes.push(slow.requests.reduce((n, r) => n + r.bytes, 0));
    const before = slow.requests.length;
    await page.reload();
    await page.waitForFunction(() => window.abjadPage && abjadPage.signals.some((s) => s.what === "ready"), null, { timeout: 120000, polling: 50 });
    shaped.second.push(await page.evaluate(() => abjadPage.signals.find((s) => s.what === "ready").at));
    shaped.secondBytes.push(slow.requests.slice(before).reduce((n, r) => n + r.bytes, 0));
    await context.close();
    await slow.close();
  }
  console.log("1.6 Mbit/s, 150 ms before each answer, gzip, median of 3 (each run):");
  for (const [k, v, unit] of [["cold ready", shaped.cold, "ms"], ["cold bytes", shaped.bytes, "KB"], ["second ready", shaped.second, "ms"],
    ["second bytes", shaped.secondBytes, "KB"]]) {
    const show = (x) => (unit === "KB" ? x / 1024 : x).toFixed(0);
    console.log(`  ${k.padEnd(16)} ${show(median(v)).padStart(6)} ${unit}   (${v.map(show).join(", ")})`);
  }
  console.log("  (ready: from navigation until the start button can be tapped; bytes: sent by the server,");
  console.log("  the first visit until offline play is ready; second: the page loaded again)");

  const runs = { ready: [], "tap-frame": [], menu: [], "reload ready": [], "reload tap-frame": [], "reload menu": [] };
  for (let i = 0; i < 5; i++) {
    // A new context each time: nothing cached, no saved data.
    const app = await AppPage.open(browser, screens[0], server.url);
    runs.ready.push(await app.signal("ready"));
    let tapped = await app.tapStart();
    runs["tap-frame"].push((await app.signal("frame")) - tapped);
    runs.menu.push(await app.signal("scene", "Menu"));
    await app.reload();
    runs["reload ready"].push(await app.signal("ready"));
    tapped = await app.tapStart();
    runs["reload tap-frame"].push((await app.signal("frame")) - tapped);
    runs["reload menu"].push(await app.signal("scene", "Menu"));
    await app.close();
  }
  console.log("headless Chromium, 1280 x 720, ms, median of 5 (each run):");
  for (const [k, v] of Object.entries(runs))
    console.log(`  ${k.padEnd(16)} ${median(v).toFixed(0).padStart(6)}   (${v.map((x) => x.toFixed(0)).join(", ")})`);
  console.log("  (ready: from navigation until the start button can be tapped; tap-frame: from the tap to the");
  console.log("  first frame; menu: from navigation to the menu, after the splash; reload: the page loaded");
  console.log("  again, its files cached)");

  // Display frames a second: the album standing still, and tracing A by touch, on each device.
  console.log("display frames a second (album: 3 s still; sliding: its pages to the next and back; tracing: A traced by touch):");
  for (const [device, slow] of [[devices.phone, 1], [devices.phone, 4], [screens[0], 1], [screens[0], 4]]) {
    const app = await AppPage.open(browser, device, server.url);
    const cdp = await app.context.newCDPSession(app.page);
    await app.startPastConsent();
    await app.walk("GamePress", "PilihPermainan", "Menulis1Press", "PilihHurufBesar");
    // Past the album's first frames, which draw its pictures for the first time.
    await app.frames(30);
    await app.page.waitForTimeout(2000);
    await cdp.send("Emulation.setCPUThrottlingRate", { rate: slow });
    const album = await app.fps(3000);
    await cdp.send("Emulation.setCPUThrottlingRate", { rate: 1 });
    // The pages sliding, each drawn whole every frame: once to the next page and back to draw their
    // pictures, then measured over two slides.
    const slide = async () => {
      for (const arrow of ["NextGroup", "PreviousGroup"]) {
        await app.tap(arrow);
        await app.page.waitForTimeout(1000);
      }
    };
    await slide();
    await cdp.send("Emulation.setCPUThrottlingRate", { rate: slow });
    const sliding = await app.fps(0, slide);
    await cdp.send("Emulation.setCPUThrottlingRate", { rate: 1 });
    await app.walk("Shape-0", "MenulisHurufBesar");
    await app.frames(30);
    await cdp.send("Emulation.setCPUThrottlingRate", { rate: slow });
    const tracing = await app.fps(0, () => app.traceLetter(true));
    await cdp.send("Emulation.setCPUThrottlingRate", { rate: 1 });
    const stars = await app.until("pref Shape-huruf0-Stars", "answer !== 'ok none'").catch(() => "none");
    console.log(`  ${device.name.padEnd(16)} CPU ${slow}x: album ${album.toFixed(1).padStart(5)}, sliding ${sliding.toFixed(1).padStart(5)},` +
      ` tracing ${tracing.toFixed(1).padStart(5)}` +
      ` (stars ${stars.replace(/^ok /, "")})`);
    await app.close();
  }

  const app = await AppPage.open(browser, screens[0], server.url);
  await app.tapStart();
  await app.scene("Menu");
  let heap = await app.heap();
  console.log(`wasm heap at the menu: ${mb(heap.total)} memory, ${mb(heap.used)} in use`);
  let mark = await app.mark();
  await app.tap("AgreeBtn");
  await app.scene("Menu", mark);
  mark = await app.mark();
  await app.tap("GamePress");
  await app.scene("PilihPermainan", mark);
  mark = await app.mark();
  await app.tap("BalonPress");
  await app.scene("GameBalonHuruf", mark);
  for (let question = 1; question <= 10; question++) {
    const asked = await app.until("text soalShow", "answer.startsWith('ok Yang Manakah Huruf')");
    const letter = asked.match(/Huruf (\S+)\?/)[1];
    await app.until(`where-sprite Balon_${letter}`, "answer.startsWith('ok')");
    mark = await app.mark();
    await app.tap(`where-sprite Balon_${letter}`);
    await app.page.waitForFunction(
      (n) => abjadPage.signals.slice(n).some((s) => s.what === "scene") || abjadPage.probe("active EndBox") === "ok true",
      mark, { polling: 50, timeout: 30000 });
    if (question < 10) await app.until("active FadePanel", "answer === 'ok false'");
  }
  await app.until("active EndBox", "answer === 'ok true'");
  heap = await app.heap();
  console.log(`wasm heap after a whole balloon game: ${mb(heap.total)} memory, ${mb(heap.used)} in use` +
    ` (score ${(await app.probeOk("text EndScore")).trim()})`);
  await app.close();
} finally {
  await browser.close();
  await server.close();
}
