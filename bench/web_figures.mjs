// Prints the web build's figures: download sizes (gzipped), time from navigation to the first drawn
// frame and to the menu in headless Chromium (median of 5, the start button tapped as soon as it
// can be), and the wasm heap at the menu and after a whole balloon game. Checks nothing.
// Usage: node bench/web_figures.mjs SITE_FOLDER (./web.sh --figures; needs the npm packages of tests/web)
import { readdir, readFile } from "node:fs/promises";
import { join } from "node:path";
import { gzipSync } from "node:zlib";
import { AppPage, launch, screens, serve } from "../tests/web/harness.mjs";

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
  const runs = { ready: [], frame: [], menu: [], "reload ready": [], "reload frame": [], "reload menu": [] };
  for (let i = 0; i < 5; i++) {
    // A new context each time: nothing cached, no saved data.
    const app = await AppPage.open(browser, screens[0], server.url);
    runs.ready.push(await app.signal("ready"));
    await app.tapStart();
    runs.frame.push(await app.signal("frame"));
    runs.menu.push(await app.signal("scene", "Menu"));
    await app.reload();
    runs["reload ready"].push(await app.signal("ready"));
    await app.tapStart();
    runs["reload frame"].push(await app.signal("frame"));
    runs["reload menu"].push(await app.signal("scene", "Menu"));
    await app.close();
  }
  console.log("headless Chromium, 1280 x 720, ms from navigation, median of 5 (each run):");
  for (const [k, v] of Object.entries(runs))
    console.log(`  ${k.padEnd(12)} ${median(v).toFixed(0).padStart(6)}   (${v.map((x) => x.toFixed(0)).join(", ")})`);
  console.log("  (ready: the start button can be tapped; frame: the first frame, after the tap; menu: the menu");
  console.log("  scene loaded, after the splash; reload: the same page loaded again, its files cached)");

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
