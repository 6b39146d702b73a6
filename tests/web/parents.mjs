// The parents' corner in the browser: through the gate, a backup exported as a download and read
// back as an upload, and the active child's animal still there after a reload.
import { readFile } from "node:fs/promises";
import { AppPage, screens } from "./harness.mjs";

const words = ["nol", "satu", "dua", "tiga", "empat", "lima", "enam", "tujuh", "delapan", "sembilan"];

// An Indonesian number in words, 0 to 99, as the gate writes it ("sepuluh", "tujuh belas", "lima puluh dua").
function numberOf(text) {
  const parts = text.trim().split(/\s+/);
  if (parts[0] === "sepuluh") return 10;
  if (parts[0] === "sebelas") return 11;
  if (parts[1] === "belas") return 10 + words.indexOf(parts[0]);
  if (parts[1] === "puluh") return 10 * words.indexOf(parts[0]) + (parts[2] ? words.indexOf(parts[2]) : 0);
  return words.indexOf(parts[0]);
}

// The sum the gate asks for in words, typed on its keypad.
async function passGate(app) {
  const question = await app.until("text Question", "answer.includes('tambah')");
  const [, a, b] = question.match(/berapa (.+) tambah (.+)\?/);
  const sum = numberOf(a) + numberOf(b);
  for (const digit of String(sum)) await app.tap(`GateDigit${digit}`);
}

export async function parentsCorner(browser, url, check, shots) {
  const name = "parents";
  const app = await AppPage.open(browser, screens[0], url);
  const page = app.page;
  try {
    await app.startPastConsent();
    await app.tap("ParentPress");
    await passGate(app);
    await app.until("active ParentCorner", "answer === 'ok true'");
    check(true, `${name}: the parent button opens the corner through the gate`);

    // A second child with the bear, made the active one.
    await app.tap("ProfilesTab");
    await app.tap("AnimalNext1");
    await app.tap("ProfileSlot1");
    await app.until("pref ActiveProfile", "answer === 'ok 1'");
    const chosen = await app.probeOk("pref Profile1-Animal");

    const [download] = await Promise.all([page.waitForEvent("download"), app.tap("ExportBtn")]);
    const backup = await readFile(await download.path(), "utf8");
    check(backup.startsWith("abjad-backup 1\n") && backup.includes(`Profile1-Animal=${chosen}\n`) &&
      backup.includes("ActiveProfile=1\n"), `${name}: the backup is downloaded as text (${download.suggestedFilename()})`);

    // Changed after the backup, then the backup uploaded again puts it back.
    await app.tap("AnimalNext1");
    check((await app.probeOk("pref Profile1-Animal")) !== chosen, `${name}: the animal changed after the backup`);
    const [chooser] = await Promise.all([page.waitForEvent("filechooser"), app.tap("ImportBtn")]);
    await chooser.setFiles({ name: "abjad-backup.txt", mimeType: "text/plain", buffer: Buffer.from(backup) });
    await app.until("active ConfirmBox", "answer === 'ok true'");
    const saved = await app.mark();
    await app.tap("ConfirmYes");
    await app.signal("saved", null, saved);
    check((await app.probeOk("pref Profile1-Animal")) === chosen, `${name}: the uploaded backup restores the animal`);

    // A damaged file changes nothing; its warning is the one this step expects.
    const endLine = backup.trimEnd().split("\n").length;
    app.expected.add(`warning: ParentCorner: backup refused: line ${endLine}: the entry count does not match`);
    const [again] = await Promise.all([page.waitForEvent("filechooser"), app.tap("ImportBtn")]);
    await again.setFiles({ name: "bad.txt", mimeType: "text/plain", buffer: Buffer.from(backup.replace("end=", "end=9")) });
    await app.frames(10);
    check((await app.probe("active ConfirmBox")) === "ok false", `${name}: a damaged upload is refused without a question`);
    await page.screenshot({ path: `${shots}/${name}_corner.png` });

    await app.reload();
    const mark = await app.mark();
    await app.tapStart({ mouse: true });
    await app.scene("Menu", mark);
    // The menu shows its box a frame after the scene loads.
    const picture = (await app.until("sprite ProfilePress", "answer.startsWith('ok')")).slice(3);
    check(picture.includes("animal_bear"), `${name}: after a reload the menu shows the active child's animal (${picture})`);
  } catch (e) {
    check(false, `${name}: ${e.message.split("\n")[0]}`);
    await page.screenshot({ path: `${shots}/${name}_failure.png` }).catch(() => {});
  }
  if (app.problems.length) check(false, `${name}: console problems: ${app.problems.join("; ")}`);
  await app.close();
}
