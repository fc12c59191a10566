// SPDX-License-Identifier: GPL-3.0-or-later
// The page in headless Chromium, as a player meets it: the hangar's pixels
// are the desktop's (captured by page.sh), Right shows the next ship as on
// the desktop, Return flies a mission whose frames go on, the page losing
// the focus pauses it and P resumes it, Escape comes back to the hangar,
// the mission's recording downloads and plays in the page, a pilot made with
// N is still there after a reload, and nothing is logged as an error.
//
// Usage: node page.js SITE HANGAR.rgb HANGAR-RIGHT.rgb CHROMIUM SCRATCH
"use strict";
const fs = require("fs");
const http = require("http");
const path = require("path");
const { chromium } = require("playwright-core");

const [siteArgument, hangarFile, hangarRightFile, browserPath, scratch] = process.argv.slice(2);
const site = path.resolve(siteArgument);
const kWidth = 1280;
const kHeight = 720;
const kWait = 20000;

const kTypes = {
  ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm",
  ".data": "application/octet-stream", ".svg": "image/svg+xml",
};

// The site, served on 127.0.0.1 at a port the system picks.
function serve() {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, "http://127.0.0.1").pathname);
    const file = path.join(site, name === "/" ? "index.html" : name);
    if (!file.startsWith(site) || !fs.existsSync(file)) {
      response.writeHead(404);
      response.end();
      return;
    }
    response.writeHead(200, { "Content-Type": kTypes[path.extname(file)] || "application/octet-stream" });
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

let failures = 0;
function check(ok, what) {
  console.log((ok ? "ok: " : "FAILED: ") + what);
  if (!ok) {
    failures += 1;
  }
}

// The canvas's pixels, as RGB bytes like the desktop's capture.
async function canvasPixels(page) {
  const base64 = await page.evaluate(() => {
    const data = Module.canvas.getContext("2d").getImageData(0, 0, 1280, 720).data;
    const rgb = new Uint8Array(1280 * 720 * 3);
    for (let i = 0, j = 0; i < data.length; i += 4, j += 3) {
      rgb[j] = data[i];
      rgb[j + 1] = data[i + 1];
      rgb[j + 2] = data[i + 2];
    }
    let text = "";
    for (let i = 0; i < rgb.length; i += 0x8000) {
      text += String.fromCharCode.apply(null, rgb.subarray(i, i + 0x8000));
    }
    return btoa(text);
  });
  return Buffer.from(base64, "base64");
}

// How many pixels differ, and where the first one is.
function difference(a, b) {
  let count = 0;
  let first = "";
  for (let i = 0; i < kWidth * kHeight; ++i) {
    if (a[3 * i] !== b[3 * i] || a[3 * i + 1] !== b[3 * i + 1] || a[3 * i + 2] !== b[3 * i + 2]) {
      if (count === 0) {
        first = ` first at (${i % kWidth}, ${Math.floor(i / kWidth)})`;
      }
      ++count;
    }
  }
  return { count, text: `${count} pixels differ${first}` };
}

function frameNumber(page) {
  return page.evaluate(() => Browser.mainLoop.currentFrameNumber);
}

async function framesPass(page, frames) {
  const from = await frameNumber(page);
  await page.waitForFunction((n) => Browser.mainLoop.currentFrameNumber >= n, from + frames, { timeout: kWait });
}

// A key held for a few frames, as a player's press lasts; then a few more
// frames for the game to draw what it did.
async function tap(page, key) {
  await page.keyboard.down(key);
  await framesPass(page, 4);
  await page.keyboard.up(key);
  await framesPass(page, 4);
}

// Waits until the canvas holds still over ten frames; its pixels.
async function stillPicture(page) {
  let last = await canvasPixels(page);
  for (let tries = 0; tries < 100; ++tries) {
    await framesPass(page, 10);
    const now = await canvasPixels(page);
    if (difference(last, now).count === 0) {
      return now;
    }
    last = now;
  }
  throw new Error("the picture never held still");
}

async function started(page) {
  await page.waitForFunction(
    () => typeof Browser !== "undefined" && Browser.mainLoop.currentFrameNumber > 2, null, { timeout: kWait });
}

function savedPilots(page) {
  return page.evaluate(() => new TextDecoder().decode(FS.readFile("/korvath/Saves/index.txt")));
}

// The page's whole download: every file of the site.
function siteBytes() {
  return fs.readdirSync(site).reduce((sum, name) => sum + fs.statSync(path.join(site, name)).size, 0);
}

async function main() {
  const bytes = siteBytes();
  check(bytes <= 2 * 1000 * 1000, `the page's download is at most 2 MB (${bytes} bytes)`);
  const server = await serve();
  const address = `http://127.0.0.1:${server.address().port}/`;
  const browser = await chromium.launch({ executablePath: browserPath });
  const context = await browser.newContext({ viewport: { width: 1400, height: 820 }, acceptDownloads: true });
  const page = await context.newPage();
  const errors = [];
  page.on("console", (message) => {
    if (message.type() === "error") {
      errors.push(message.text());
    }
  });
  page.on("pageerror", (error) => errors.push(error.message));
  try {
    await page.goto(address);
    await started(page);
    check(await page.isVisible("#sound-note"), "the page says the sound starts on the first key or click");
    await page.locator("canvas").click();
    check(!(await page.isVisible("#sound-note")), "the line about the sound goes with the first click");
    await page.waitForFunction(() => SDL.audioContext && SDL.audioContext.state === "running", null,
      { timeout: kWait });

    const hangar = await stillPicture(page);
    const desktop = fs.readFileSync(hangarFile);
    const same = difference(hangar, desktop);
    check(same.count === 0, `the hangar shows the desktop's pixels (${same.text})`);
    if (same.count !== 0) {
      fs.writeFileSync(path.join(scratch, "page-hangar.rgb"), hangar);
    }

    await tap(page, "ArrowRight");
    const next = await stillPicture(page);
    const desktopNext = fs.readFileSync(hangarRightFile);
    check(difference(next, hangar).count > 0, "Right changes the hangar's picture");
    const sameNext = difference(next, desktopNext);
    check(sameNext.count === 0, `after Right the hangar shows the desktop's next ship (${sameNext.text})`);
    await tap(page, "ArrowLeft");
    await stillPicture(page);

    await tap(page, "Enter");
    await framesPass(page, 30);
    const early = await canvasPixels(page);
    await framesPass(page, 30);
    const later = await canvasPixels(page);
    check(difference(early, hangar).count > 0, "Return leaves the hangar for a mission");
    check(difference(early, later).count > 0, "the mission's frames go on");

    // The page losing the focus pauses the mission, as a window losing the
    // keyboard does; P resumes it.
    await page.evaluate(() => window.dispatchEvent(new Event("blur")));
    const paused = await stillPicture(page);
    check(difference(paused, later).count > 0, "the mission flew on until the page lost the focus");
    await framesPass(page, 30);
    check(difference(await canvasPixels(page), paused).count === 0, "the mission stays paused");
    await tap(page, "p");
    await framesPass(page, 30);
    check(difference(await canvasPixels(page), paused).count > 0, "P resumes the mission");

    await tap(page, "Escape");
    const back = await stillPicture(page);
    const backSame = difference(back, hangar);
    check(backSame.count === 0, `Escape comes back to the hangar (${backSame.text})`);

    // The mission's recording, offered to download, then watched by the page
    // opened to watch it, which goes back to the game once it is over.
    await page.waitForFunction(() => FS.readdir("/korvath/Replays").some((n) => /^[^.].*\.txt$/.test(n)),
      null, { timeout: kWait });
    const recording = await page.evaluate(() =>
      FS.readdir("/korvath/Replays").filter((n) => /^[^.].*\.txt$/.test(n)).sort().pop());
    const [download] = await Promise.all([page.waitForEvent("download"), page.click("#download")]);
    check(download.suggestedFilename() === recording, `the last recording downloads (${recording})`);
    await page.goto(`${address}?watch=${encodeURIComponent(recording)}`);
    await started(page);
    const shown = await canvasPixels(page);
    await framesPass(page, 20);
    check(difference(shown, await canvasPixels(page)).count > 0, "the recording plays in the page");
    await page.waitForURL((url) => !url.search.includes("watch"), { timeout: 3 * kWait });
    await started(page);
    const after = await stillPicture(page);
    check(difference(after, hangar).count === 0, "the page goes back to the hangar after the recording");
    await page.locator("canvas").click();

    const writes = await page.evaluate(() => Module.korvathWrites);
    await tap(page, "n");
    await page.keyboard.type("Navigatrice");
    await tap(page, "Enter");
    await page.waitForFunction((n) => Module.korvathWrites > n, writes, { timeout: kWait });
    check((await savedPilots(page)).split("\n").includes("Navigatrice"), "the new pilot is saved");
    await page.reload();
    await started(page);
    const pilots = await savedPilots(page);
    check(pilots.split("\n").includes("Navigatrice"), "the new pilot is there after a reload");
    check(pilots.split("\n").includes("Pilote"), "the shipped pilot is there after a reload");
  } finally {
    check(errors.length === 0, `no error in the console${errors.length ? ": " + errors.join(" | ") : ""}`);
    await browser.close();
    server.close();
  }
  console.log(`${failures === 0 ? "passed" : "failed"}: ${failures} failure(s)`);
  process.exit(failures === 0 ? 0 : 1);
}

main().catch((error) => {
  console.log("FAILED: " + (error && error.stack ? error.stack : error));
  process.exit(1);
});
