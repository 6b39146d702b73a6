// The syllable game in the browser on a phone held sideways, by touch: the first question answered
// by tapping its tiles in turn (a wrong tile keeps the question), then a consonant dragged into its
// slot when the game asks to build a syllable.
import { AppPage, devices } from "./harness.mjs";

// Taps the tiles of the question now up, one after another, until the counter moves past it (a
// right tile, or the answer shown after three wrong ones); returns the taps it took. A wrong tile
// keeps the question, so a tile that leaves the counter alone for 4 s was wrong.
async function tapTilesInTurn(app, number) {
  for (let i = 0; i < 4; i++) {
    await app.tap(`Tile${i}`);
    try {
      await app.until("text lvShow", `answer === 'ok ${number + 1}/10'`, 4000);
      return i + 1;
    } catch {
      if ((await app.probeOk("text lvShow")) !== `${number}/10`) throw new Error(`question ${number} left unseen`);
    }
  }
  throw new Error(`question ${number} stayed after every tile`);
}

export async function sukuKata(browser, url, { check, trying, noProblems }) {
  const name = "suku-kata";
  const app = await AppPage.open(browser, devices.phone, url);
  await trying(name, app, async () => {
    await app.startPastConsent();
    await app.walk("GamePress", "PilihPermainan", "SukuKataPress", "GameSukuKata");
    check((await app.probeOk("text lvShow")) === "1/10", `${name}: the game opens at its first question`);
    const tiles = [];
    for (let i = 0; i < 4; i++) tiles.push((await app.probeOk(`text Tile${i}`)).trim());
    check(tiles.every((t) => /^[bcdghjklmnprstwy][aiueo]$/.test(t)), `${name}: four syllable tiles (${tiles.join(" ")})`);
    const taps = await tapTilesInTurn(app, 1);
    check(true, `${name}: the first question moved on by touch after ${taps} taps, each tap before kept it`);
    // Questions 2 and 3 the same way; the fourth builds a syllable.
    await tapTilesInTurn(app, 2);
    await tapTilesInTurn(app, 3);
    await app.until("active Slot0", "answer === 'ok true'");
    const consonant = (await app.probeOk("text Tile0")).trim();
    const [x0, y0] = (await app.probeOk("where Tile0")).split(" ").map(Number);
    const [x1, y1] = (await app.probeOk("where Slot0")).split(" ").map(Number);
    const steps = 12;
    await app.stroke(Array.from({ length: steps + 1 }, (_, i) => [x0 + ((x1 - x0) * i) / steps, y0 + ((y1 - y0) * i) / steps]));
    await app.frames(40);
    const [x, y] = (await app.probeOk("where Tile0")).split(" ").map(Number);
    check(Math.hypot(x - x1, y - y1) < 3, `${name}: the consonant ${consonant} dragged by touch sits in its slot (${x.toFixed(0)} ${y.toFixed(0)})`);
    await app.page.screenshot({ path: `${process.argv[3]}/${name}.png` });
  });
  noProblems(app, name);
  await app.close();
}
