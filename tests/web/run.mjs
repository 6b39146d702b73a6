// The web build played in headless Chromium with touch, on a desktop-sized and a phone-sized
// screen: start, menu, the balloon game's first question, saved data across a reload, the back key.
// Usage: node run.mjs SITE_FOLDER SCREENSHOT_FOLDER
import { mkdir } from "node:fs/promises";
import { AppPage, launch, screens, serve } from "./harness.mjs";

const [site, shots] = process.argv.slice(2);
if (!site || !shots) {
  console.error("usage: node run.mjs SITE_FOLDER SCREENSHOT_FOLDER");
  process.exit(2);
}
await mkdir(shots, { recursive: true });

const failures = [];
function check(ok, what) {
  console.log(`${ok ? "ok  " : "FAIL"} ${what}`);
  if (!ok) failures.push(what);
}

// The letter the balloon game asks for, from its question text.
async function askedLetter(app) {
  const question = await app.until("text soalShow", "answer.startsWith('ok Yang Manakah Huruf')");
  return question.match(/Huruf (\S+)\?/)[1];
}

async function playScreen(browser, url, screen) {
  const name = screen.name;
  const app = await AppPage.open(browser, screen, url);
  const page = app.page;
  try {
    const ratio = await page.evaluate(() => devicePixelRatio);
    await app.tapStart();
    await app.scene("Menu");
    // The tap opened the sound: browsers let it run only after a gesture.
    const audio = await page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state);
    check(audio === "running", `${name}: sound runs after the start tap (${audio})`);
    // A first run asks for consent before anything else.
    await app.until("active AgreeBtn", "answer === 'ok true'");
    const canvas = await page.evaluate(() => {
      const c = document.getElementById("canvas");
      return { w: c.width, h: c.height, cssW: c.clientWidth, cssH: c.clientHeight };
    });
    check(canvas.cssW === screen.viewport.width && canvas.cssH === screen.viewport.height,
      `${name}: the canvas fills the window (${canvas.cssW}x${canvas.cssH})`);
    if (screen.webgl === false) {
      // SDL's software frame covers the canvas at CSS pixels; the far corner is drawn too.
      const corner = await page.evaluate(() => {
        const c = document.getElementById("canvas");
        return c.getContext("2d").getImageData(c.width - 2, c.height - 2, 1, 1).data[3];
      });
      check(canvas.w === canvas.cssW && canvas.h === canvas.cssH && corner === 255,
        `${name}: without WebGL the frame fills the canvas at CSS pixels (${canvas.w}x${canvas.h}, corner alpha ${corner})`);
    } else {
      check(canvas.w === Math.round(canvas.cssW * ratio) && canvas.h === Math.round(canvas.cssH * ratio),
        `${name}: the canvas draws every device pixel (${canvas.w}x${canvas.h} at ratio ${ratio})`);
    }
    await page.screenshot({ path: `${shots}/${name}_consent.png` });

    let mark = await app.mark();
    await app.tap("AgreeBtn");
    await app.signal("saved", null, mark);
    await app.scene("Menu", mark);
    check((await app.probe("active AgreeBtn")) === "ok false", `${name}: consent given by touch and saved`);
    await page.screenshot({ path: `${shots}/${name}_menu.png` });

    // Into the balloon game by touch, and its first question answered right.
    mark = await app.mark();
    await app.tap("GamePress");
    await app.scene("PilihPermainan", mark);
    mark = await app.mark();
    await app.tap("BalonPress");
    await app.scene("GameBalonHuruf", mark);
    const letter = await askedLetter(app);
    await app.until(`where-sprite Balon_${letter}`, "answer.startsWith('ok')");
    await page.screenshot({ path: `${shots}/${name}_balloon.png` });
    await app.tap(`where-sprite Balon_${letter}`);
    const right = await app.until("text benarShow", "answer !== 'ok Benar : 0'");
    check(right === "ok Benar : 1", `${name}: the right balloon counts (${right.slice(3)})`);
    await page.screenshot({ path: `${shots}/${name}_balloon_right.png` });

    // The browser's back button leaves the game as the back key does; Escape is the back key too.
    mark = await app.mark();
    await page.evaluate(() => history.back());
    await app.scene("PilihPermainan", mark);
    check(true, `${name}: the browser's back button leaves the game`);
    mark = await app.mark();
    await page.keyboard.press("Escape");
    await app.scene("Menu", mark);
    check(true, `${name}: Escape goes back to the menu`);

    // An address the app opens comes up in a tab of its own; this page stays.
    const privacy = "https://example.org/privacy";
    const [tab] = await Promise.all([app.context.waitForEvent("page"), app.probeOk(`open-url ${privacy}`)]);
    await tab.waitForURL(privacy);
    check(tab !== page && page.url().startsWith(app.url), `${name}: the privacy address opens in a new tab`);
    await tab.close();

    // After a reload the consent is remembered: the menu comes without the consent box.
    await app.reload();
    await app.tapStart();
    await app.scene("Menu");
    check((await app.probe("pref GDPR")) === "ok 123", `${name}: the consent survives a reload`);
    check((await app.probe("active AgreeBtn")) === "ok false", `${name}: no consent box after the reload`);
    await page.screenshot({ path: `${shots}/${name}_menu_after_reload.png` });

    // Turned sideways: the canvas follows and touches still land on what they touch.
    const { width, height } = screen.viewport;
    await page.setViewportSize({ width: height, height: width });
    await page.waitForFunction((w) => document.getElementById("canvas").clientWidth === w, height);
    await app.frames(3);
    const [x, y] = (await app.probeOk("where GamePress")).split(" ").map(Number);
    check(x > 0 && x < height && y > 0 && y < width, `${name}: turned sideways, the play button is on screen at ${x.toFixed(0)},${y.toFixed(0)}`);
    await page.screenshot({ path: `${shots}/${name}_sideways.png` });
    mark = await app.mark();
    await app.tap("GamePress");
    await app.scene("PilihPermainan", mark);
    mark = await app.mark();
    await page.keyboard.press("Escape");
    await app.scene("Menu", mark);

    // Leaving the app from its exit question ends the run; the start button then starts anew.
    await page.keyboard.press("Escape");
    await app.until("active ExitYes", "answer === 'ok true'");
    mark = await app.mark();
    await app.tap("ExitYes");
    await app.signal("ended", null, mark);
    check(await page.isVisible("#start"), `${name}: after the exit the start button is back`);
  } catch (e) {
    check(false, `${name}: ${e.message.split("\n")[0]}`);
    await page.screenshot({ path: `${shots}/${name}_failure.png` }).catch(() => {});
  }
  check(app.problems.length === 0, `${name}: no errors in the console${app.problems.length ? ": " + app.problems.join("; ") : ""}`);
  await app.close();
}

// Damaged saved data in the browser's storage: the app starts from defaults, keeps the damaged
// file aside, and shows no error.
async function damagedData(browser, url) {
  const name = "damaged-data";
  const app = await AppPage.open(browser, screens[0], url);
  try {
    await app.tapStart();
    await app.scene("Menu");
    let mark = await app.mark();
    await app.tap("AgreeBtn");
    await app.signal("saved", null, mark);
    mark = await app.mark();
    await app.page.evaluate(() => {
      const bytes = new Uint8Array(300);
      for (let i = 0; i < bytes.length; i++) bytes[i] = (i * 97 + 13) % 256;
      Module.FS.writeFile("/data/abjad/prefs", bytes);
      Module.abjadSyncData();
    });
    await app.signal("saved", null, mark);
    await app.reload();
    await app.tapStart();
    await app.scene("Menu");
    check((await app.probe("active AgreeBtn")) === "ok true", `${name}: a damaged file starts from defaults (consent asked again)`);
    mark = await app.mark();
    await app.tap("AgreeBtn");
    await app.signal("saved", null, mark);
    const names = await app.page.evaluate(() => Module.FS.readdir("/data/abjad"));
    check(names.includes("prefs") && names.some((n) => n.startsWith("prefs.damaged")),
      `${name}: the damaged file is kept aside (${names.filter((n) => !n.startsWith(".")).join(", ")})`);
  } catch (e) {
    check(false, `${name}: ${e.message.split("\n")[0]}`);
  }
  check(app.problems.length === 0, `${name}: no errors in the console${app.problems.length ? ": " + app.problems.join("; ") : ""}`);
  await app.close();
}

const server = await serve(site);
try {
  const browser = await launch();
  for (const screen of screens) await playScreen(browser, server.url, screen);
  await damagedData(browser, server.url);
  await browser.close();
  // A browser without WebGL: SDL falls back to its software renderer.
  const plain = await launch(["--disable-webgl", "--disable-webgl2"]);
  await playScreen(plain, server.url, { ...screens[1], name: "phone-without-webgl", webgl: false });
  await plain.close();
} finally {
  await server.close();
}
console.log(failures.length ? `web tests: ${failures.length} failed` : "web tests: all passed");
process.exit(failures.length ? 1 : 0);
