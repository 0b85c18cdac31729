// How the page behaves on a phone around the game: it fills the screen
// without scrolling, zooming, selecting or a context menu; the browser's
// back gesture and Escape are the game's back key; a hidden page stops the
// game; the phone's keyboard types into the game's text field; the legal
// links open in a new tab; and
// preferences survive bad storage: a corrupt stored value, or a browser
// whose storage refuses every access (private mode). The first case looks
// at the page at a pixel ratio of 3; the others play at 1, where software
// WebGL runs five times faster (game-flow.test.js plays at 3).
"use strict";

const test = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const t = require("./support");

const skip = t.skipReason();

/** A fresh phone page with the game's main menu up; `setup` runs in the page before the game. */
async function openGame(browser, setup, pixelRatio = 1) {
  assert.ok(fs.existsSync(t.pagePath), t.pagePath + " is missing: build the web preset first");
  const context = await t.phoneContext(browser, pixelRatio);
  if (setup) await context.addInitScript(setup);
  const page = await context.newPage();
  const log = t.watchConsole(page);
  await page.goto(t.pageUrl);
  await t.waitForWindow(page, "MainMenuWindow");
  await t.waitForObject(page, "StartGameButton");
  return { page, log, context };
}

/** Runs one case on a fresh game page, closed afterwards so that no page
 *  left running slows the next one down (software WebGL is shared). */
function withGame(browser, body, setup, pixelRatio) {
  return async () => {
    const game = await openGame(browser, setup, pixelRatio);
    try {
      await body(game);
    } finally {
      await game.context.close();
    }
  };
}

test("the page on a phone", { skip: skip || false, timeout: 900000 }, async (suite) => {
  const browser = await t.launch();
  try {
    await suite.test("fills the screen and keeps the browser's gestures out of the game", withGame(browser, async ({ page, log }) => {
      const looks = await page.evaluate(() => {
        const body = getComputedStyle(document.body), canvas = document.getElementById("canvas");
        const rect = canvas.getBoundingClientRect();
        const menu = new MouseEvent("contextmenu", { bubbles: true, cancelable: true });
        canvas.dispatchEvent(menu);
        return {
          viewport: document.querySelector("meta[name=viewport]").content,
          userSelect: body.userSelect || body.webkitUserSelect,
          touchAction: getComputedStyle(canvas).touchAction,
          scrolls: document.scrollingElement.scrollHeight > innerHeight || document.scrollingElement.scrollWidth > innerWidth,
          canvas: [rect.left, rect.top, rect.width, rect.height],
          contextMenu: !menu.defaultPrevented,
        };
      });
      assert.match(looks.viewport, /user-scalable=no/);
      assert.equal(looks.userSelect, "none");
      assert.equal(looks.touchAction, "none");
      assert.equal(looks.scrolls, false);
      assert.deepEqual(looks.canvas, [0, 0, 390, 844]);
      const { canvas } = await t.state(page);
      assert.deepEqual([canvas.width, canvas.height], [1170, 2532], "one canvas pixel per device pixel");
      assert.equal(looks.contextMenu, false, "a long press opens no context menu");
      // A swipe over the canvas moves nothing on the page.
      const finger = await t.Finger.on(page);
      await finger.down(200, 700);
      for (let y = 700; y >= 300; y -= 50) await finger.move(200, y);
      await finger.up();
      assert.deepEqual(await page.evaluate(() => [scrollX, scrollY, visualViewport.scale]), [0, 0, 1]);
      assert.deepEqual(log.errors, []);
    }, null, 3));

    await suite.test("back and Escape open and close the quit window, and the page stays", withGame(browser, async ({ page, log }) => {
      const finger = await t.Finger.on(page);
      await finger.tap(5, 420);  // a gesture on empty ground arms the back gesture
      const url = page.url();
      await page.goBack({ waitUntil: "commit" }).catch(() => null);
      await t.waitForWindow(page, "QuitGameWindow", 20000);
      assert.equal(page.url(), url, "back stays on the game");
      await page.keyboard.press("Escape");
      await t.waitForState(page, (s) => !s.openWindows.includes("QuitGameWindow"), "the quit window to close");
      await page.goBack({ waitUntil: "commit" }).catch(() => null);
      await t.waitForWindow(page, "QuitGameWindow", 20000);
      await t.screenshot(page, "back-quit-window");
      assert.deepEqual(log.errors, []);
    }));

    await suite.test("a hidden page stops the game and the sound until it is shown", withGame(browser, async ({ page, log }) => {
      const finger = await t.Finger.on(page);
      await finger.tap(5, 420);
      await t.waitForState(page, (s) => s.audio === "running", "the audio to run");
      // Headless Chromium keeps every page visible, so the page's visibility
      // is flipped here as the browser flips it, with the same event.
      const setHidden = (hidden) => page.evaluate((h) => {
        Object.defineProperty(document, "hidden", { configurable: true, get: () => h });
        Object.defineProperty(document, "visibilityState", { configurable: true, get: () => (h ? "hidden" : "visible") });
        document.dispatchEvent(new Event("visibilitychange"));
      }, hidden);
      await setHidden(true);
      const hidden = await t.state(page);
      await page.waitForTimeout(700);
      const later = await t.state(page);
      assert.equal(later.frame, hidden.frame, "no frame runs while hidden");
      assert.equal(later.audio, "suspended");
      await setHidden(false);
      await t.waitFrames(page, 5);
      await t.waitForState(page, (s) => s.audio === "running", "the audio to resume");
      assert.equal(later.time, hidden.time, "no game time passes while hidden");
      assert.ok(log.lines.some((l) => l.includes("page hidden")));
      assert.deepEqual(log.errors, []);
    }));

    await suite.test("the phone's keyboard types the player's name", withGame(browser, async ({ page, log }) => {
      const finger = await t.Finger.on(page);
      await finger.tapObject("NameInputField");
      assert.equal(await page.evaluate(() => document.activeElement && document.activeElement.id), "pd-text-entry",
        "the tap on the field gave the page's text input the focus, which brings up a phone's keyboard");
      // What a phone keyboard does: text arrives as input events, a delete
      // as deleteContentBackward.
      await page.keyboard.insertText("Annx");
      await t.waitFrames(page, 3);
      await page.evaluate(() => {
        const input = document.activeElement;
        input.dispatchEvent(new InputEvent("input", { inputType: "deleteContentBackward" }));
      });
      await t.waitFrames(page, 3);
      await finger.tapObject("CharacterChangeNameButton");
      await t.waitFrames(page, 3);
      assert.equal(await page.evaluate(() => localStorage.getItem("paintduel:playerName")), "s:Ann");
      assert.equal(await t.textOf(page, "PlayerNameLabel"), "Ann");
      assert.notEqual(await page.evaluate(() => document.activeElement && document.activeElement.id), "pd-text-entry",
        "the keyboard goes once the field is done");
      assert.deepEqual(log.errors, []);
    }));

    await suite.test("a desktop browser plays with the mouse", async () => {
      const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
      const page = await context.newPage();
      const log = t.watchConsole(page);
      await page.goto(t.pageUrl);
      await t.waitForWindow(page, "MainMenuWindow");
      const at = await t.waitForObject(page, "StartGameButton");
      const box = await page.locator("#canvas").boundingBox();
      assert.ok(box.width < box.height, "an upright column in a landscape window");
      await page.mouse.click(box.x + at.x, box.y + at.y);
      await t.waitForWindow(page, "GameplayWindow");
      assert.deepEqual(log.errors, []);
      await context.close();
    });

    await suite.test("the legal links open the publisher's https pages in a new tab", withGame(browser, async ({ page, log }) => {
      // Nothing is fetched: the new tab is caught before it loads anything.
      await page.context().route("**/*", (route) => route.abort());
      const finger = await t.Finger.on(page);
      await finger.tapObject("SettingsOpenButton");
      await t.waitForWindow(page, "SettingsWindow");
      const opened = page.context().waitForEvent("page");
      const asked = page.context().waitForEvent("request", (r) => r.url().startsWith("https://"));
      await finger.tapObject("PrivacyPolicyButton");
      const tab = await opened;
      const request = await asked;
      assert.match(request.url(), /^https:\/\/[^/]+\/website-privacy-policy\/$/);
      assert.equal(request.frame().page(), tab, "in the new tab");
      assert.equal(page.url(), t.pageUrl, "the game stays where it is");
      assert.deepEqual(log.errors, []);
    }));

    await suite.test("a corrupt stored value starts from its default with one warning", withGame(browser, async ({ page, log }) => {
      const warnings = log.warnings.filter((w) => w.includes("Preferences"));
      assert.equal(warnings.length, 1, warnings.join("\n"));
      assert.match(warnings[0], /paintduel:Stage/);
      const stored = await page.evaluate(() => [localStorage.getItem("paintduel:Stage"),
        localStorage.getItem("paintduel-corrupt:Stage"), localStorage.getItem("paintduel:playerName")]);
      assert.deepEqual(stored, [null, "i:lots", "s:Ann"], "the bad value is kept aside, the good one stays");
      // A value with half an emoji (a lone surrogate, which has no UTF-8
      // form) is read, not taken for a storage that cannot be read.
      assert.equal(await t.textOf(page, "PlayerNameLabel"), "Ann");
      assert.equal(await page.evaluate(() => localStorage.getItem("paintduel:lastEmoji")), "s:\uD83D");
      assert.deepEqual(log.errors, []);
    }, () => {
        if (sessionStorage.getItem("pd-seeded")) return;
        sessionStorage.setItem("pd-seeded", "1");
        localStorage.clear();
        localStorage.setItem("paintduel:Stage", "i:lots");
        localStorage.setItem("paintduel:playerName", "s:Ann");
        localStorage.setItem("paintduel:lastEmoji", "s:\uD83D");
      }));

    // Private mode refuses every access; a full storage reads but refuses writes.
    const refusals = {
      "every access": () => {
        Object.defineProperty(window, "localStorage", {
          get() { throw new DOMException("The operation is insecure.", "SecurityError"); },
        });
      },
      "every write": () => {
        Storage.prototype.setItem = function () {
          throw new DOMException("The quota has been exceeded.", "QuotaExceededError");
        };
      },
    };
    for (const [what, setup] of Object.entries(refusals)) {
      await suite.test("storage that refuses " + what + " keeps the game playing from memory", withGame(browser, async ({ page, log }) => {
        const finger = await t.Finger.on(page);
        await finger.tapObject("StartGameButton");
        await t.waitForWindow(page, "GameplayWindow");
        await finger.tapObject("PaintBlob1");
        await t.waitFrames(page, 3);
        const warnings = log.warnings.filter((w) => w.includes("Preferences"));
        assert.equal(warnings.length, 1, warnings.join("\n"));
        assert.match(warnings[0], /in memory/);
        assert.deepEqual(log.errors, []);
      }, setup));
    }
  } finally {
    await browser.close();
  }
});
