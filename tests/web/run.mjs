// The web build played in headless Chromium with touch, on a desktop, a phone held sideways and
// upright, and a tablet: start, menu, the games by touch, saved data across a reload, the back key,
// installing and playing offline, a new build, the upright picture, two tabs, a hidden page.
// Usage: node run.mjs SITE_FOLDER SCREENSHOT_FOLDER
import { cp, mkdtemp, readdir, readFile, rm, writeFile } from "node:fs/promises";
import { mkdir } from "node:fs/promises";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { gzipSync } from "node:zlib";
import { execFileSync } from "node:child_process";
import { fileURLToPath } from "node:url";
import { AppPage, devices, launch, screens, serve } from "./harness.mjs";
import { sukuKata } from "./suku_kata.mjs";

const [site, shots] = process.argv.slice(2);
if (!site || !shots) {
  console.error("usage: node run.mjs SITE_FOLDER SCREENSHOT_FOLDER");
  process.exit(2);
}
await mkdir(shots, { recursive: true });
// Waits in the page have no end of their own: a stuck run fails instead of holding up the suite.
setTimeout(() => {
  console.error("web tests: stuck for 15 minutes, giving up");
  process.exit(1);
}, 15 * 60 * 1000).unref();

const failures = [];
function check(ok, what) {
  console.log(`${ok ? "ok  " : "FAIL"} ${what}`);
  if (!ok) failures.push(what);
}
function noProblems(app, name) {
  check(app.problems.length === 0, `${name}: no error or warning in the console${app.problems.length ? ": " + app.problems.join("; ") : ""}`);
}
// Runs one test's body; a throw fails it with its first line, and a screenshot is kept.
async function trying(name, app, body) {
  try {
    await body();
  } catch (e) {
    check(false, `${name}: ${e.message.split("\n")[0]}`);
    if (app) await app.page.screenshot({ path: `${shots}/${name}_failure.png` }).catch(() => {});
  }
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
    const touchScreen = screen.isMobile;
    // A desktop is started with the mouse, a touch screen by touch.
    await app.tapStart({ mouse: !touchScreen });
    // A burst of quick taps on the start button: only the first one counts, the rest never reach the app.
    const { width: w0, height: h0 } = screen.viewport;
    for (let i = 0; i < 4; i++) await app.touch(w0 / 2, h0 / 2, () => Promise.resolve());
    await app.scene("Menu");
    check(app.context.pages().length === 1, `${name}: the taps after the start tap open nothing`);
    const full = await page.evaluate(() => !!document.fullscreenElement);
    check(full === touchScreen, `${name}: the start tap ${touchScreen ? "asks" : "does not ask"} for fullscreen (${full})`);
    check((await page.title()) === "Abjad", `${name}: the page is called Abjad (${await page.title()})`);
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

    // The probe opens no address: the only way to the web is the parental gate's right answer.
    const refused = await app.probe("open-url https://example.org/privacy");
    check(refused.startsWith("error:"), `${name}: the probe cannot open an address (${refused})`);

    // After a reload the consent is remembered: the menu comes without the consent box.
    await app.reload();
    await app.tapStart();
    await app.scene("Menu");
    check((await app.probe("pref GDPR")) === "ok 123", `${name}: the consent survives a reload`);
    check((await app.probe("active AgreeBtn")) === "ok false", `${name}: no consent box after the reload`);
    await page.screenshot({ path: `${shots}/${name}_menu_after_reload.png` });

    // A window of another shape: the canvas follows and touches still land on what they touch.
    const width = Math.round(screen.viewport.width * 0.8), height = Math.round(screen.viewport.height * 0.9);
    await page.setViewportSize({ width, height });
    await page.waitForFunction((w) => document.getElementById("canvas").clientWidth === w, width);
    await app.frames(3);
    const [x, y] = (await app.probeOk("where GamePress")).split(" ").map(Number);
    check(x > 0 && x < width && y > 0 && y < height, `${name}: in a ${width}x${height} window the play button is on screen at ${x.toFixed(0)},${y.toFixed(0)}`);
    await page.screenshot({ path: `${shots}/${name}_resized.png` });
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
  noProblems(app, name);
  await app.close();
}

// Damaged saved data in the browser's storage: the app starts from defaults, keeps the damaged
// file aside, and shows no error.
async function damagedData(browser, url) {
  const name = "damaged-data";
  // The one warning this run must give: the damaged file is named, and kept.
  const damaged = "warning: Preferences: /data/abjad/prefs is damaged: kept 0 entries, dropped 3 unreadable lines, " +
    "and the end of the file is missing; the file will be kept beside the new one";
  const app = await AppPage.open(browser, screens[0], url, undefined, [damaged]);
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
  noProblems(app, name);
  await app.close();
}

// The balloon game's first question answered right by touch, from the menu.
async function firstBalloon(app, name) {
  await app.walk("GamePress", "PilihPermainan", "BalonPress", "GameBalonHuruf");
  const letter = await askedLetter(app);
  await app.until(`where-sprite Balon_${letter}`, "answer.startsWith('ok')");
  await app.tap(`where-sprite Balon_${letter}`);
  const right = await app.until("text benarShow", "answer !== 'ok Benar : 0'");
  check(right === "ok Benar : 1", `${name}: the right balloon counts (${right.slice(3)})`);
}

// Width and height from a PNG's header.
function pngSize(bytes) {
  return bytes.length > 24 && bytes.toString("latin1", 12, 16) === "IHDR" ? [bytes.readUInt32BE(16), bytes.readUInt32BE(20)] : null;
}

// Installable (a valid manifest, icons of the right sizes, the worker in control after a reload)
// and playable with the network off.
async function installedAndOffline(browser, url) {
  const name = "installed";
  const app = await AppPage.open(browser, devices.phone, url);
  const page = app.page;
  await trying(name, app, async () => {
    const links = await page.evaluate(() => ({
      manifest: document.querySelector("link[rel=manifest]")?.href,
      icon: document.querySelector("link[rel=icon]")?.href,
      apple: document.querySelector("link[rel=apple-touch-icon]")?.href,
      capable: document.querySelector("meta[name=mobile-web-app-capable]")?.content,
      description: document.querySelector("meta[name=description]")?.content || "",
      zoomable: !/user-scalable=no|maximum-scale/.test(document.querySelector("meta[name=viewport]").content),
    }));
    const manifest = JSON.parse((await (await app.context.request.get(links.manifest)).body()).toString());
    check(links.description.length > 20 && typeof manifest.id === "string" && manifest.id.length > 0,
      `${name}: the page has a description and the manifest an id (${manifest.id})`);
    check(manifest.name === "Abjad" && manifest.short_name && manifest.lang === "id" && manifest.start_url === "./" &&
      manifest.scope === "./" && ["fullscreen", "standalone"].includes(manifest.display) && manifest.orientation === "landscape" &&
      /^#[0-9a-f]{6}$/i.test(manifest.background_color) && /^#[0-9a-f]{6}$/i.test(manifest.theme_color),
      `${name}: the manifest is linked and names the app, its language, start, display and colours`);
    const wanted = [["192x192", "any"], ["512x512", "any"], ["512x512", "maskable"]];
    for (const [sizes, purpose] of wanted) {
      const icon = manifest.icons.find((i) => i.sizes === sizes && (i.purpose || "any").split(" ").includes(purpose));
      const size = icon && pngSize(await (await app.context.request.get(new URL(icon.src, links.manifest).href)).body());
      check(size && `${size[0]}x${size[1]}` === sizes, `${name}: the ${purpose} icon ${sizes} is a PNG of that size (${size})`);
    }
    for (const [what, href] of [["page icon", links.icon], ["apple-touch-icon", links.apple]]) {
      const size = href && pngSize(await (await app.context.request.get(href)).body());
      check(size && size[0] === size[1] && size[0] >= 180, `${name}: the ${what} is a square picture (${size})`);
    }
    check(links.capable === "yes" && links.zoomable, `${name}: the page says it is a web app and lets the browser zoom`);

    await page.evaluate(() => navigator.serviceWorker.ready);
    await app.reload();
    check(await page.evaluate(() => !!navigator.serviceWorker.controller), `${name}: the service worker controls the page after a reload`);

    // Offline: the page, its script and data all come from the worker's cache.
    await app.context.setOffline(true);
    await app.reload();
    await app.startPastConsent();
    await firstBalloon(app, `${name} offline`);
    await app.context.setOffline(false);
  });
  // The page's requests while offline fail by design only when the worker is missing them.
  noProblems(app, name);
  await app.close();
}

// A rebuild with changed files: the next visit runs the new build, every file of it, and the old
// cache is gone.
async function newBuild(browser, site) {
  const name = "new-build";
  const folder = await mkdtemp(join(tmpdir(), "abjad-site-"));
  await cp(site, folder, { recursive: true });
  const server = await serve(folder);
  const app = await AppPage.open(browser, devices.phone, server.url);
  await trying(name, app, async () => {
    await app.page.evaluate(() => navigator.serviceWorker.ready);
    const before = await app.page.evaluate(() => caches.keys());
    // Two files of the build change; the worker's list and hash are made again, as web.sh does.
    await writeFile(join(folder, "page.js"), (await readFile(join(folder, "page.js"), "utf8")) + "\nabjadPage.buildMark = 'second';\n");
    await writeFile(join(folder, "abjad.js"), (await readFile(join(folder, "abjad.js"), "utf8")) + "\nglobalThis.abjadScriptMark = 'second';\n");
    const tool = fileURLToPath(new URL("../../tools/web/service_worker.py", import.meta.url));
    execFileSync("python3", [tool, folder], { stdio: "ignore" });
    // The next visit; the page may load itself again once the new build has taken over.
    await app.page.goto(server.url);
    let marks = null;
    for (let i = 0; i < 240 && !(marks && marks.page); i++) {
      await new Promise((r) => setTimeout(r, 250));
      marks = await app.page.evaluate(() => ({ page: window.abjadPage && abjadPage.buildMark, script: globalThis.abjadScriptMark,
        ready: !!(window.abjadPage && abjadPage.signals.some((s) => s.what === "ready")) })).catch(() => null);
    }
    await app.signal("ready");
    marks = await app.page.evaluate(() => ({ page: abjadPage.buildMark, script: globalThis.abjadScriptMark }));
    check(marks.page === "second" && marks.script === "second", `${name}: the next visit runs the new page and the new script (${JSON.stringify(marks)})`);
    const after = await app.page.evaluate(() => caches.keys());
    check(after.length === 1 && !before.includes(after[0]), `${name}: one cache, the new build's (${before} -> ${after})`);
    await app.startPastConsent();
    check((await app.probe("scene")) === "ok Menu", `${name}: the new build plays`);
  });
  noProblems(app, name);
  await app.close();
  await server.close();
  await rm(folder, { recursive: true, force: true });
}

// Held upright the turn picture covers the game and the game stands still; sideways again it
// goes on with the same question.
async function uprightPauses(browser, url) {
  const name = "upright";
  const app = await AppPage.open(browser, devices.upright, url);
  const page = app.page;
  // Whether the picture comes to be shown (or hidden) after a turn, which the page hears of a little later.
  const turnShown = (expected = true) => page.waitForFunction((e) => document.getElementById("turn").classList.contains("shown") === e,
    expected, { timeout: 5000 }).then(() => expected, () => !expected);
  await trying(name, app, async () => {
    check(await turnShown(), `${name}: before the start the picture asks to turn the phone`);
    await page.screenshot({ path: `${shots}/${name}_turn.png` });
    await page.setViewportSize(devices.phone.viewport);
    check(!(await turnShown(false)), `${name}: sideways the picture goes`);
    await app.startPastConsent();
    await app.walk("GamePress", "PilihPermainan", "BalonPress", "GameBalonHuruf");
    const question = await askedLetter(app);
    await page.setViewportSize(devices.upright.viewport);
    check(await turnShown(), `${name}: turned upright in a game the picture shows`);
    const frames = await app.probeOk("frames");
    await app.pageFrames(30);
    check((await app.probeOk("frames")) === frames, `${name}: upright the game stands still (frame ${frames})`);
    await page.setViewportSize(devices.phone.viewport);
    await app.frames(10);
    check(!(await turnShown(false)) && (await askedLetter(app)) === question, `${name}: sideways again, the same question (${question})`);
    await app.tap(`where-sprite Balon_${question}`);
    const right = await app.until("text benarShow", "answer !== 'ok Benar : 0'");
    check(right === "ok Benar : 1", `${name}: and it is answered after the turn`);
  });
  noProblems(app, name);
  await app.close();
}

// What a second tab of the site says, once, as it plays without saving.
const secondTabWarning = "warning: Another tab of abjad is saving its progress; this one plays without saving";

// A child traces A by touch in one tab (three stars, kept across a reload) while a second tab of
// the site plays without saving and says so.
async function tracedInOneTabOfTwo(browser, url) {
  const name = "tracing";
  const context = await AppPage.context(browser, devices.phone, url);
  const first = await AppPage.open(browser, devices.phone, url, context);
  const warning = secondTabWarning;
  const second = await AppPage.open(browser, devices.phone, url, context, [warning]);
  await trying(name, first, async () => {
    check(!(await first.page.isVisible("#second-tab")) && (await second.page.isVisible("#second-tab")),
      `two tabs: only the second says it plays without saving`);
    await first.startPastConsent();
    await first.walk("GamePress", "PilihPermainan", "Menulis1Press", "PilihHurufBesar", "Shape-0", "MenulisHurufBesar");
    const mark = await first.mark();
    const strokes = await first.traceLetter();
    const stars = await first.until("pref Shape-huruf0-Stars", "answer !== 'ok none'");
    await first.signal("saved", null, mark);
    check(stars === "ok 3", `${name}: A traced by touch along its ${strokes} strokes gives three stars (${stars})`);
    await first.page.screenshot({ path: `${shots}/${name}_traced.png` });

    // The second tab agrees to the consent: nothing of it is written.
    await second.tapStart();
    await second.scene("Menu");
    const secondMark = await second.mark();
    await second.tap("AgreeBtn");
    await second.scene("Menu", secondMark);
    await second.frames(30);
    check((await second.count("saved")) === 0 && second.messages.filter((m) => m === warning).length === 1, `two tabs: the second tab saved nothing and said so once`);

    // The second tab goes first: it would take over the saving while the first reloads.
    await second.page.close();
    await first.reload();
    await first.startPastConsent();
    await first.walk("GamePress", "PilihPermainan", "Menulis1Press", "PilihHurufBesar");
    const collected = await first.until("text collectedStarsText", "answer.startsWith('ok')");
    check(collected === "ok 3/78" && (await first.probe("pref Shape-huruf0-Stars")) === "ok 3",
      `${name}: after a reload the album shows A's stars (${collected.slice(3)})`);
    await first.page.screenshot({ path: `${shots}/${name}_album_after_reload.png` });
  });
  noProblems(first, name);
  noProblems(second, "two tabs");
  await context.close();
}

// Points from one object's centre to another's, for a drag by touch.
async function dragPoints(app, from, to, steps = 12) {
  const [x0, y0] = (await app.probeOk(from.includes(" ") ? from : `where ${from}`)).split(" ").map(Number);
  const [x1, y1] = (await app.probeOk(`where ${to}`)).split(" ").map(Number);
  return Array.from({ length: steps + 1 }, (_, i) => [x0 + ((x1 - x0) * i) / steps, y0 + ((y1 - y0) * i) / steps]);
}

// On the tablet: a matching level played by touch drags, then the shadow game answered wrong once
// and right once.
async function matchingAndShadow(browser, url) {
  const name = "matching";
  const app = await AppPage.open(browser, devices.tablet, url);
  await trying(name, app, async () => {
    await app.startPastConsent();
    await app.walk("GamePress", "PilihPermainan", "MenjodohkanPress", "GameMenjodohkan");
    const level = await app.mark();
    for (let no = 0; no < 3; no++) {
      const letter = (await app.probeOk(`text kiri${no}`)).trim()[0];
      let partner = null;
      for (let k = 0; k < 3 && !partner; k++)
        if ((await app.probeOk(`sprite kanan${k}`))[0] === letter) partner = `kanan${k}`;
      await app.stroke(await dragPoints(app, `kiri${no}`, partner));
    }
    await app.scene("GameMenjodohkan", level);
    check(true, `${name}: three letters dragged to their pictures by touch bring the next level`);

    const back = await app.mark();
    await app.page.keyboard.press("Escape");
    await app.scene("PilihPermainan", back);
    await app.walk("BayanganPress", "GameBayanganHuruf");
    const asked = (await app.probeOk("text SoalText")).match(/Huruf (\S+)\s+Ke Dalam/)[1];
    const answers = [];
    for (let i = 0; i < 4; i++) answers.push([`dragObject${i}`, await app.probeOk(`sprite dragObject${i}`)]);
    const wrong = answers.find(([, picture]) => picture[0] !== asked)[0];
    const right = answers.find(([, picture]) => picture[0] === asked)[0];
    const home = await app.probeOk(`where ${wrong}`);
    const scenes = await app.count("scene");
    await app.stroke(await dragPoints(app, wrong, "dropObject"));
    await app.frames(60);
    const returned = (await app.probeOk(`where ${wrong}`)).split(" ").map(Number);
    const start = home.split(" ").map(Number);
    check((await app.count("scene")) === scenes && Math.hypot(returned[0] - start[0], returned[1] - start[1]) < 2,
      `shadow: a wrong picture dropped on the shadow goes back (${returned.map((v) => v.toFixed(0))})`);
    const mark = await app.mark();
    await app.stroke(await dragPoints(app, right, "dropObject"));
    await app.scene("GameBayanganHuruf", mark);
    check(true, `shadow: the right picture dropped on the shadow brings the next question`);
  });
  noProblems(app, name);
  await app.close();
}

// A hidden page (a minimised window, a tab behind another) plays no sound and runs no frames;
// shown again, both go on.
async function hiddenIsSilent(browser, url) {
  const name = "hidden";
  const app = await AppPage.open(browser, screens[0], url);
  await trying(name, app, async () => {
    await app.startPastConsent();
    await app.meterAudio();
    await app.page.waitForFunction(() => Module.SDL2.audio.scriptProcessorNode.abjadMeter.loud > 0, null, { timeout: 10000 });
    check(true, `${name}: the menu's music plays`);
    await app.setHidden(true);
    await app.pageFrames(5);
    await app.meterAudio();
    const frames = await app.probeOk("frames");
    await app.page.waitForTimeout(1500);
    const silent = await app.audioMeter();
    check(silent.loud === 0 && silent.state === "suspended", `${name}: hidden, the sound stops (${JSON.stringify(silent)})`);
    check((await app.probeOk("frames")) === frames, `${name}: hidden, no frames run`);
    await app.setHidden(false);
    await app.meterAudio();
    await app.page.waitForFunction(() => Module.SDL2.audio.scriptProcessorNode.abjadMeter.loud > 0, null, { timeout: 10000 });
    await app.frames(5);
    check(true, `${name}: shown again, sound and frames go on`);
  });
  noProblems(app, name);
  await app.close();
}

// A first visit through a server that counts and compresses: the loading bar advances from the
// first bytes, the start button follows it, the offline tick comes, and every file of the build is
// fetched once, the bytes sent within 5 % of the build's compressed size.
async function firstVisit(browser, site) {
  const name = "first-visit";
  const server = await serve(site, { cache: true, gzip: true });
  // No routes in this context: a routed context leaves the browser's cache out.
  const context = await browser.newContext({ ...devices.phone, hasTouch: true });
  const page = await context.newPage();
  const app = new AppPage(context, page, server.url);
  await trying(name, app, async () => {
    // The bar's share at every change, and whether the start button could be tapped then.
    await page.addInitScript(() => {
      window.abjadBar = [];
      new MutationObserver(() => {
        const bar = document.querySelector("#loading span"), start = document.getElementById("start");
        if (bar) abjadBar.push({ width: parseFloat(bar.style.width) || 0, startable: !start.disabled });
      }).observe(document, { subtree: true, attributes: true, attributeFilter: ["style", "disabled"] });
    });
    await app.load();
    await page.waitForFunction(() => abjadPage.offlineReady, null, { timeout: 30000 });
    const bar = await page.evaluate(() => abjadBar);
    const widths = bar.map((b) => b.width);
    const rising = widths.every((w, i) => i === 0 || w >= widths[i - 1]);
    const beforeStart = bar.filter((b) => !b.startable && b.width > 0 && b.width < 100).length;
    check(rising && beforeStart >= 3 && widths.at(-1) === 100 && bar.findIndex((b) => b.startable) >= bar.findIndex((b) => b.width === 100),
      `${name}: the loading bar rises (${beforeStart} steps before the start button) to full, then the start button`);
    const tick = await page.waitForFunction(() => getComputedStyle(document.getElementById("offline")).opacity > 0.5, null, { timeout: 5000 })
      .then(() => true, () => false);
    check(tick && (await page.isVisible("#offline")), `${name}: a tick says offline play is ready`);
    await page.screenshot({ path: `${shots}/${name}_ready.png` });
    const files = (await readdir(site)).filter((f) => f !== "index.html");
    const asked = {};
    for (const r of server.requests) asked[r.path] = (asked[r.path] || 0) + 1;
    const twice = Object.entries(asked).filter(([, n]) => n > 1);
    check(twice.length === 0, `${name}: every file is fetched at most once (${twice.map(([p, n]) => `${p} ${n}x`).join(", ") || "none twice"})`);
    let build = gzipSync(await readFile(join(site, "index.html")), { level: 9 }).length;
    for (const f of files) build += gzipSync(await readFile(join(site, f)), { level: 9 }).length;
    const sent = server.requests.reduce((n, r) => n + r.bytes, 0);
    check(Math.abs(sent - build) <= build * 0.05, `${name}: ${(sent / 1024).toFixed(0)} KB sent for a build of ${(build / 1024).toFixed(0)} KB compressed`);
  });
  noProblems(app, name);
  await context.close();
  await server.close();
}

// The same build made twice from the same source: the same bytes and the same build hash; and the
// shipped font, cut to the app's characters, still covers every text of the app.
async function reproducible(site) {
  const name = "reproducible";
  const folders = [await mkdtemp(join(tmpdir(), "abjad-a-")), await mkdtemp(join(tmpdir(), "abjad-b-"))];
  try {
    const tool = fileURLToPath(new URL("../../tools/web/make_site.sh", import.meta.url));
    for (const folder of folders) execFileSync(tool, [join(site, "../web-cmake/bin"), folder], { stdio: "ignore" });
    const buildOf = async (f) => (await readFile(join(f, "sw.js"), "utf8")).match(/const BUILD = "(\w+)"/)[1];
    const [a, b, shipped] = [await buildOf(folders[0]), await buildOf(folders[1]), await buildOf(site)];
    const differ = [];
    for (const file of await readdir(folders[0]))
      if (!(await readFile(join(folders[0], file))).equals(await readFile(join(folders[1], file)))) differ.push(file);
    check(a === b && a === shipped && differ.length === 0, `${name}: two builds of one source are the same (${a}, ${b}, shipped ${shipped}; differing: ${differ.join(", ") || "none"})`);
  } catch (e) {
    check(false, `${name}: ${e.message.split("\n")[0]}`);
  } finally {
    for (const f of folders) await rm(f, { recursive: true, force: true });
  }
}

async function fontCovers(browser, url) {
  const name = "font";
  const app = await AppPage.open(browser, screens[0], url);
  const file = join(await mkdtemp(join(tmpdir(), "abjad-font-")), "font.ttf");
  await trying(name, app, async () => {
    const bytes = await app.page.evaluate(() => Array.from(Module.FS.readFile("/assets/fonts/Andika-Regular.ttf")));
    await writeFile(file, Buffer.from(bytes));
    const tool = fileURLToPath(new URL("../../tools/web/font_subset.py", import.meta.url));
    let problem = "";
    try {
      execFileSync("/usr/bin/python3", [tool, "check", file], { encoding: "utf8", stdio: ["ignore", "pipe", "pipe"] });
    } catch (e) {
      problem = String(e.stderr).trim();
    }
    check(problem === "" && bytes.length < 100 * 1024,
      `${name}: the shipped font (${(bytes.length / 1024).toFixed(0)} KB) has every character of the app's texts and a box for others${problem ? ": " + problem : ""}`);
  });
  noProblems(app, name);
  await app.close();
  await rm(dirname(file), { recursive: true, force: true });
}

// The browser is asked to keep the progress on the start tap itself and after the consent; the
// privacy page says what it answered.
async function keptByTheBrowser(browser, url) {
  const name = "persist";
  const context = await AppPage.context(browser, devices.phone, url);
  await context.addInitScript(() => {
    window.abjadPersistAsked = [];
    navigator.storage.persist = () => {
      abjadPersistAsked.push(navigator.userActivation ? navigator.userActivation.isActive : null);
      return Promise.resolve(true);
    };
  });
  const app = await AppPage.open(browser, devices.phone, url, context);
  await trying(name, app, async () => {
    check((await app.page.evaluate(() => abjadPersistAsked.length)) === 0, `${name}: nothing is asked before the start tap`);
    await app.startPastConsent();
    const asked = await app.page.evaluate(() => abjadPersistAsked);
    check(asked.length >= 1 && asked[0] === true, `${name}: navigator.storage.persist is asked in the start tap (${JSON.stringify(asked)})`);
    await app.tap("PrivacyBtn");
    const body = await app.until("text PrivacyBody", "answer.includes('Browser')");
    check(body.includes("Browser ini berjanji menyimpan kemajuan belajar."), `${name}: the privacy page says the browser keeps the progress`);
  });
  noProblems(app, name);
  await context.close();
}

// Two tabs: the second says so in a small note at the top, then only an icon; when the saving tab
// closes, it takes over within 2 s, says it goes on from the saved progress, and a letter traced
// there is kept across a reload.
async function tabTakesOver(browser, url) {
  const name = "take-over";
  const context = await AppPage.context(browser, devices.phone, url);
  const first = await AppPage.open(browser, devices.phone, url, context);
  const warning = secondTabWarning;
  await first.startPastConsent();
  const second = await AppPage.open(browser, devices.phone, url, context, [warning]);
  await trying(name, second, async () => {
    const note = () => second.page.evaluate(() => {
      const n = document.getElementById("second-tab"), r = n.getBoundingClientRect();
      return { shown: !n.hidden && r.height > 0, top: r.top, height: r.height, words: getComputedStyle(n.querySelector(".words")).display !== "none",
        text: n.textContent.trim() };
    });
    const { height } = devices.phone.viewport;
    let seen = await note();
    check(seen.shown && seen.top === 0 && seen.height < height * 0.12 && seen.words, `two tabs: the note is small and at the top edge (${seen.height.toFixed(0)} px)`);
    await second.page.waitForFunction(() => document.getElementById("second-tab").classList.contains("icon"), null, { timeout: 8000 });
    seen = await note();
    check(seen.shown && !seen.words, `two tabs: after a while only its icon stays`);
    await second.tapStart();
    await second.scene("Menu");

    const closed = Date.now();
    const mark = await second.mark();
    await first.page.close();
    await second.signal("took-over", null, mark, 5000);
    const took = Date.now() - closed;
    seen = await note();
    check(took <= 2000 && seen.shown && seen.text.includes("mulai dari kemajuan yang tersimpan"),
      `${name}: the other tab takes over ${took} ms after the saving tab closed and says it starts from the saved progress`);
    await second.walk("GamePress", "PilihPermainan", "Menulis1Press", "PilihHurufBesar", "Shape-0", "MenulisHurufBesar");
    const traced = await second.mark();
    await second.traceLetter();
    const stars = await second.until("pref Shape-huruf0-Stars", "answer !== 'ok none'");
    await second.signal("saved", null, traced);
    await second.page.waitForFunction(() => document.getElementById("second-tab").hidden, null, { timeout: 8000 });
    await second.reload();
    await second.startPastConsent();
    check(stars === "ok 3" && (await second.probe("pref Shape-huruf0-Stars")) === "ok 3" && !(await second.page.isVisible("#second-tab")),
      `${name}: A traced in the tab that took over is kept across a reload (${stars})`);
  });
  noProblems(first, "take-over (first tab)");
  noProblems(second, name);
  await context.close();
}

// Sound suspended from outside (as a call does) comes back on the next tap.
async function soundComesBack(browser, url) {
  const name = "sound-back";
  const app = await AppPage.open(browser, devices.phone, url);
  await trying(name, app, async () => {
    await app.startPastConsent();
    await app.page.evaluate(() => Module.SDL2.audioContext.suspend());
    await app.page.waitForFunction(() => Module.SDL2.audioContext.state === "suspended");
    const { width, height } = devices.phone.viewport;
    await app.touch(width * 0.5, height * 0.03);
    await app.meterAudio();
    await app.page.waitForFunction(() => Module.SDL2.audio.scriptProcessorNode.abjadMeter.loud > 0, null, { timeout: 10000 });
    check((await app.audioMeter()).state === "running", `${name}: after an outside suspend a tap brings the sound back`);
  });
  noProblems(app, name);
  await app.close();
}

// A phone with a notch each side and a home bar (insets 47, 47 and 21 CSS pixels): the canvas still
// fills the screen, and every control of the menu, the games list, a game and the album lies
// outside the insets.
async function safeAreas(browser, url) {
  const name = "safe-area";
  const app = await AppPage.open(browser, devices.phone, url);
  const { width, height } = devices.phone.viewport;
  const inset = { left: 47, right: 47, top: 0, bottom: 21 };
  await trying(name, app, async () => {
    const cdp = await app.context.newCDPSession(app.page);
    await cdp.send("Emulation.setSafeAreaInsetsOverride", { insets: inset });
    await app.startPastConsent();
    const canvas = await app.page.evaluate(() => [document.getElementById("canvas").clientWidth, document.getElementById("canvas").clientHeight]);
    check(canvas[0] === width && canvas[1] === height, `${name}: the canvas still fills the screen (${canvas})`);
    const outside = async (scene) => {
      await app.frames(3);
      const lines = (await app.probeOk("controls")).split("\n").filter(Boolean);
      const wrong = [];
      for (const line of lines) {
        const words = line.split(" ");
        const [x0, y0, x1, y1] = words.slice(-4).map(Number);
        // A surface that takes presses across the screen is no control.
        if (x1 - x0 > width * 0.9 || y1 - y0 > height * 0.9) continue;
        if (x0 < inset.left - 0.5 || x1 > width - inset.right + 0.5 || y0 < inset.top - 0.5 || y1 > height - inset.bottom + 0.5)
          wrong.push(`${words.slice(0, -4).join(" ")} ${[x0, y0, x1, y1].map((v) => v.toFixed(0)).join(",")}`);
      }
      check(lines.length > 0 && wrong.length === 0, `${name}: ${scene}: ${lines.length} controls, all outside the insets${wrong.length ? "; inside: " + wrong.join("; ") : ""}`);
      await app.page.screenshot({ path: `${shots}/${name}_${scene}.png` });
    };
    await outside("Menu");
    await app.walk("GamePress", "PilihPermainan");
    await outside("PilihPermainan");
    await app.walk("BalonPress", "GameBalonHuruf");
    await outside("GameBalonHuruf");
    const back = await app.mark();
    await app.page.keyboard.press("Escape");
    await app.scene("PilihPermainan", back);
    await app.walk("Menulis1Press", "PilihHurufBesar");
    await outside("PilihHurufBesar");
  });
  noProblems(app, name);
  await app.close();
}

// ABJAD_WEB_ONLY=upright,tracing runs only the tests of those names.
const only = (process.env.ABJAD_WEB_ONLY || "").split(",").filter(Boolean);
const want = (name) => only.length === 0 || only.includes(name);

const server = await serve(site);
try {
  const browser = await launch();
  for (const screen of [screens[0], devices.phone, devices.tablet])
    if (want(screen.name)) await playScreen(browser, server.url, screen);
  if (want("damaged-data")) await damagedData(browser, server.url);
  if (want("installed")) await installedAndOffline(browser, server.url);
  if (want("upright")) await uprightPauses(browser, server.url);
  if (want("tracing")) await tracedInOneTabOfTwo(browser, server.url);
  if (want("matching")) await matchingAndShadow(browser, server.url);
  if (want("hidden")) await hiddenIsSilent(browser, server.url);
  if (want("suku-kata")) await sukuKata(browser, server.url, { check, trying, noProblems });
  if (want("new-build")) await newBuild(browser, site);
  if (want("parents")) await (await import("./parents.mjs")).parentsCorner(browser, server.url, check, shots);
  if (want("first-visit")) await firstVisit(browser, site);
  if (want("font")) await fontCovers(browser, server.url);
  if (want("persist")) await keptByTheBrowser(browser, server.url);
  if (want("take-over")) await tabTakesOver(browser, server.url);
  if (want("sound-back")) await soundComesBack(browser, server.url);
  if (want("safe-area")) await safeAreas(browser, server.url);
  await browser.close();
  if (want("reproducible")) await reproducible(site);
  // A browser without WebGL: SDL falls back to its software renderer.
  if (want("phone-without-webgl")) {
    const plain = await launch(["--disable-webgl", "--disable-webgl2"]);
    await playScreen(plain, server.url, { ...devices.phone, name: "phone-without-webgl", webgl: false });
    await plain.close();
  }
} finally {
  await server.close();
}
console.log(failures.length ? `web tests: ${failures.length} failed` : "web tests: all passed");
process.exit(failures.length ? 1 : 0);
