// What the browser tests share: finding Debian's Chromium, opening the
// built page on a phone-sized screen, and a finger that taps, holds and
// drags through the DevTools protocol's touch events (the same events a
// phone's touch screen raises). Objects are found through the page's
// window.paintduel hook, never by fixed positions.
"use strict";

const fs = require("node:fs");
const path = require("node:path");
const { chromium } = require("playwright-core");

const repo = path.resolve(__dirname, "..", "..");
const pagePath = process.env.PD_WEB_PAGE || path.join(repo, "build", "web", "paintduel.html");
const pageUrl = "file://" + pagePath;
const screenshotDir = process.env.PD_WEB_SCREENSHOTS || path.join(repo, "docs", "screenshots", "web");

/** Debian's Chromium, or one on PATH; null when there is none. */
function findChromium() {
  const candidates = [process.env.PD_CHROMIUM, "/usr/bin/chromium"];
  for (const dir of (process.env.PATH || "").split(path.delimiter))
    for (const name of ["chromium", "chromium-browser"]) candidates.push(path.join(dir, name));
  return candidates.find((p) => p && fs.existsSync(p)) || null;
}

/** Why the browser tests cannot run here, or null. */
function skipReason() {
  if (!findChromium()) return "Chromium is not installed (tools/setup.sh installs it): the browser tests are skipped";
  if (!fs.existsSync(pagePath)) return null;  // a missing build is a failure, not a skip
  return null;
}

async function launch() {
  // Sound waits for a gesture, as on a phone, so the tests see the page unlock it.
  const args = ["--disable-gpu", "--enable-unsafe-swiftshader", "--disable-background-networking",
    "--disable-component-update", "--disable-sync", "--no-first-run", "--mute-audio",
    "--autoplay-policy=user-gesture-required"];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  return chromium.launch({ executablePath: findChromium(), headless: true, args });
}

/** A phone: 390 × 844 CSS pixels at a pixel ratio of 3 (or the one given), touch, mobile. */
async function phoneContext(browser, pixelRatio = 3) {
  return browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: pixelRatio, isMobile: true,
    hasTouch: true });
}

/** Collects console errors and page errors of `page`; the tests end by checking it is empty. */
function watchConsole(page) {
  const log = { errors: [], warnings: [], lines: [] };
  page.on("console", (m) => {
    const text = m.text();
    log.lines.push(m.type() + ": " + text);
    if (m.type() === "error") log.errors.push(text);
    // The browser's own notes about the software GL driver are no game warnings.
    if (m.type() === "warning" && !text.includes("GL Driver Message")) log.warnings.push(text);
  });
  page.on("pageerror", (e) => log.errors.push("page error: " + e.message));
  return log;
}

const state = (page) => page.evaluate(() => window.paintduel.state());
const find = (page, name) => page.evaluate((n) => window.paintduel.find(n), name);
const textOf = (page, name) => page.evaluate((n) => window.paintduel.text(n), name);

/** Waits until `predicate(state)` holds; returns that state. */
async function waitForState(page, predicate, what, timeoutMs = 60000) {
  const until = Date.now() + timeoutMs;
  let last = null;
  while (Date.now() < until) {
    last = await page.evaluate(() => window.paintduel && window.paintduel.state()).catch(() => null);
    if (last && predicate(last)) return last;
    await page.waitForTimeout(50);
  }
  throw new Error("timed out waiting for " + what + "; last state " + JSON.stringify(last));
}

const waitForWindow = (page, name, timeoutMs) =>
  waitForState(page, (s) => s.openWindows.includes(name), name + " to open", timeoutMs);

/** Where `name` can be tapped, waiting until it is visible. */
async function waitForObject(page, name, timeoutMs = 60000) {
  const until = Date.now() + timeoutMs;
  let last = null;
  while (Date.now() < until) {
    last = await find(page, name);
    if (!last.error) return last;
    await page.waitForTimeout(50);
  }
  throw new Error(name + " never became tappable: " + last.error);
}

/** Waits until the game has run `frames` more frames. */
async function waitFrames(page, frames) {
  const start = (await state(page)).frame;
  await waitForState(page, (s) => s.frame >= start + frames, frames + " frames");
}

class Finger {
  constructor(page, cdp) {
    this.page = page;
    this.cdp = cdp;
  }
  static async on(page) {
    return new Finger(page, await page.context().newCDPSession(page));
  }
  touch(type, x, y) {
    return this.cdp.send("Input.dispatchTouchEvent",
      { type, touchPoints: type === "touchEnd" ? [] : [{ x, y, id: 1, radiusX: 4, radiusY: 4, force: 1 }] });
  }
  /** A quick tap (a tenth of a second; the game sees the lift a frame after
   *  the touch at the latest), then two frames for the game to answer. */
  async tap(x, y) {
    await this.touch("touchStart", x, y);
    await this.page.waitForTimeout(100);
    await this.touch("touchEnd", x, y);
    await waitFrames(this.page, 2);
  }
  async tapObject(name) {
    const at = await waitForObject(this.page, name);
    await this.tap(at.x, at.y);
    return at;
  }
  down(x, y) { return this.touch("touchStart", x, y); }
  move(x, y) { return this.touch("touchMove", x, y); }
  up() { return this.touch("touchEnd", 0, 0); }
}

async function screenshot(page, name) {
  fs.mkdirSync(screenshotDir, { recursive: true });
  const file = path.join(screenshotDir, name + ".png");
  // CSS pixels (390 × 844): what the phone shows, at a size the README can hold.
  await page.screenshot({ path: file, scale: "css" });
  return file;
}

module.exports = { pagePath, pageUrl, screenshotDir, skipReason, launch, phoneContext, watchConsole, state, find,
  textOf, waitForState, waitForWindow, waitForObject, waitFrames, Finger, screenshot };
