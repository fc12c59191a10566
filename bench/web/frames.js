// SPDX-License-Identifier: GPL-3.0-or-later
// The page's frames on one scenario: the shipped first mission flown with
// Space held for a number of frames. Prints, a line each, the time from
// the navigation to the first frame shown, the mean script
// time of a frame callback (the game's step, its drawing and the picture
// handed to the canvas) and the mean time between frames, in milliseconds.
//
// Usage: node frames.js SITE CHROMIUM FRAMES
"use strict";
const fs = require("fs");
const http = require("http");
const path = require("path");
const { chromium } = require("playwright-core");

const [siteArgument, browserPath, framesArgument] = process.argv.slice(2);
const site = path.resolve(siteArgument);
const frames = Number(framesArgument || 600);
const kTypes = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm" };

function serve() {
  const server = http.createServer((request, response) => {
    const name = new URL(request.url, "http://127.0.0.1").pathname;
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

async function main() {
  const server = await serve();
  const browser = await chromium.launch({ executablePath: browserPath });
  const page = await browser.newPage({ viewport: { width: 1400, height: 820 } });
  await page.goto(`http://127.0.0.1:${server.address().port}/`);
  await page.waitForFunction(() => typeof Browser !== "undefined" && Browser.mainLoop.currentFrameNumber > 0,
    null, { polling: "raf" });
  const firstPicture = await page.evaluate(() => performance.now());
  console.log(`page first picture ms after navigation ${firstPicture.toFixed(0)}`);
  await page.waitForFunction(() => Browser.mainLoop.currentFrameNumber > 10);
  await page.locator("canvas").click();
  await page.keyboard.press("Enter");
  await page.keyboard.down("Space");
  // Each frame callback timed from before the game's step to after it.
  await page.evaluate(() => {
    window.benchFrames = { script: [], starts: [] };
    let began = 0;
    Module.preMainLoop = () => {
      began = performance.now();
      window.benchFrames.starts.push(began);
    };
    Module.postMainLoop = () => window.benchFrames.script.push(performance.now() - began);
  });
  await page.waitForFunction((n) => window.benchFrames.script.length >= n, frames, { timeout: 120000 });
  const figures = await page.evaluate(() => {
    const f = window.benchFrames;
    const mean = (list) => list.reduce((a, b) => a + b, 0) / list.length;
    const gaps = f.starts.slice(1).map((t, i) => t - f.starts[i]);
    return { script: mean(f.script), frame: mean(gaps) };
  });
  console.log(`page script ms per frame ${figures.script.toFixed(3)}`);
  console.log(`page frame ms ${figures.frame.toFixed(3)}`);
  await page.keyboard.up("Space");
  await browser.close();
  server.close();
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
