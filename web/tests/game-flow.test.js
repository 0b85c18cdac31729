// One stage played through on a phone-sized page, the way a player does it:
// the main menu, start, hold and drag to paint, another colour, finish, two
// taps through the reveal, the judges (forced to vote for the player), the
// stage result and continue; then a reload shows the next stage, from what
// the page stored. No console error may appear on the way. A screenshot
// is taken per phase, and the figures (time to the first frame of the main
// menu, frame rate while painting) are printed.
"use strict";

const test = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const t = require("./support");

const skip = t.skipReason();

test("a stage played on a phone, then the next stage after a reload", { skip: skip || false, timeout: 600000 },
  async () => {
    assert.ok(fs.existsSync(t.pagePath), t.pagePath + " is missing: build the web preset first");
    const browser = await t.launch();
    const figures = {};
    let log = null;
    try {
      const context = await t.phoneContext(browser);
      // The judges' votes all go to the player, so the stage is won.
      await context.addInitScript(() => {
        if (!sessionStorage.getItem("pd-test-started")) {
          sessionStorage.setItem("pd-test-started", "1");
          localStorage.clear();
          localStorage.setItem("paintduel:debug_forceWin", "i:1");
        }
      });
      const page = await context.newPage();
      log = t.watchConsole(page);

      // The main menu.
      const started = Date.now();
      await page.goto(t.pageUrl);
      const menu = await t.waitForState(page, (s) => s.firstMenuFrameMs > 0, "the first frame of the main menu");
      // When the main menu's first frame was shown (the browser had taken it).
      figures.firstMenuFrameMs = Math.round(menu.firstMenuFrameMs);
      figures.mainStartMs = Math.round(menu.mainMs);
      figures.bootedMs = Math.round(menu.bootedMs);
      figures.firstMenuFrameWallMs = Date.now() - started;
      assert.deepEqual(menu.canvas, { width: 1170, height: 2532, cssWidth: 390, cssHeight: 844 },
        "the canvas fills the screen at the device's pixel ratio");
      await t.waitForObject(page, "StartGameButton");
      await t.waitFrames(page, 3);
      assert.match(await t.textOf(page, "StageLabel"), /\b1\b/, "the first stage is shown as 1");
      await t.screenshot(page, "1-main-menu");
      // Browsers hold sound back until the first gesture (whether this one
      // does, it decides itself); after the first tap it must play.
      figures.audioBeforeFirstTap = (await t.state(page)).audio;

      // Start: the gameplay screen; the first tap also unlocks the sound.
      const finger = await t.Finger.on(page);
      await finger.tapObject("StartGameButton");
      await t.waitForWindow(page, "GameplayWindow");
      await t.waitForState(page, (s) => s.audio === "running", "the audio to run after the first tap", 10000);

      // Painting: hold on the canvas until the brush arms, then drag around
      // it, switching to the second colour halfway, until the finish button
      // shows (after six seconds of painting).
      const canvas = await t.waitForObject(page, "PlayerCanvas");
      const reach = Math.min(menu.canvas.cssWidth, menu.canvas.cssHeight) * 0.18;
      const paintFrames = { frames: 0, ms: 0, tickMs: [], drawMs: [] };
      const stroke = async (turns, shot) => {
        await finger.down(canvas.x, canvas.y);
        await page.waitForTimeout(900);  // longer than the hold that arms the brush
        const begin = await t.state(page), beganAt = Date.now();
        for (let i = 0; i <= turns * 24; ++i) {
          const a = (i / 24) * 2 * Math.PI;
          await finger.move(canvas.x + Math.cos(a) * reach, canvas.y + Math.sin(a * 1.5) * reach * 0.8);
          await page.waitForTimeout(40);
          const now = await t.state(page);
          paintFrames.tickMs.push(now.tickMs);
          paintFrames.drawMs.push(now.drawMs);
          if (shot && i === 12) await t.screenshot(page, "2-painting");
        }
        const end = await t.state(page);
        paintFrames.frames += end.frame - begin.frame;
        paintFrames.ms += Date.now() - beganAt;
        await finger.up();
        await t.waitFrames(page, 2);
      };
      await stroke(2, true);
      await finger.tapObject("PaintBlob1");
      await stroke(1, false);
      await t.screenshot(page, "3-second-colour");
      const until = Date.now() + 180000;
      while ((await t.find(page, "PaintingFinishButton")).error) {
        assert.ok(Date.now() < until, "the finish button never showed");
        await stroke(1, false);
      }
      figures.paintingFps = +(paintFrames.frames / (paintFrames.ms / 1000)).toFixed(1);
      // The game's own share of a painting frame: its ticks (painting the
      // canvas included) and the issuing of the draw calls.
      const mean = (list) => +(list.reduce((a, b) => a + b, 0) / list.length).toFixed(2);
      figures.paintingTickMs = mean(paintFrames.tickMs);
      figures.paintingDrawMs = mean(paintFrames.drawMs);
      await t.screenshot(page, "4-finish-button");
      await finger.tapObject("PaintingFinishButton");

      // The reveal: any tap turns the canvases, the second one ends it.
      await t.waitForWindow(page, "RevealingWindow");
      await t.waitFrames(page, 30);
      await t.screenshot(page, "5-reveal");
      const middle = { x: menu.canvas.cssWidth / 2, y: menu.canvas.cssHeight / 2 };
      await finger.tap(middle.x, middle.y);
      await t.waitFrames(page, 30);
      await t.screenshot(page, "6-revealed");
      await finger.tap(middle.x, middle.y);

      // The judges, then the result.
      await t.waitForWindow(page, "JudgesWindow");
      await t.waitFrames(page, 4);
      await t.screenshot(page, "7-judges");
      await t.waitForWindow(page, "StageFinishedWindow", 120000);
      await t.waitForObject(page, "ContinueButton");
      await t.waitFrames(page, 20);
      await t.screenshot(page, "8-stage-finished");
      assert.equal(await page.evaluate(() => localStorage.getItem("paintduel:Stage")), "i:1",
        "the won stage is stored at once");
      await finger.tapObject("ContinueButton");
      await t.waitForWindow(page, "MainMenuWindow");

      // A reload starts at the next stage, from localStorage.
      await page.reload();
      await t.waitForState(page, (s) => s.openWindows.includes("MainMenuWindow") && s.firstMenuFrameMs > 0,
        "the main menu after the reload");
      await t.waitForObject(page, "StartGameButton");
      await t.waitFrames(page, 3);
      assert.equal(await page.evaluate(() => localStorage.getItem("paintduel:Stage")), "i:1");
      assert.match(await t.textOf(page, "StageLabel"), /\b2\b/, "the next stage is shown as 2");
      await t.screenshot(page, "9-next-stage");
      assert.deepEqual(log.errors, [], "no console errors");
    } finally {
      await browser.close();
      // A step that timed out may have been caused by an error logged before it.
      if (log && log.errors.length) console.log("console errors:\n" + log.errors.join("\n"));
      console.log("browser figures: " + JSON.stringify(figures));
      fs.mkdirSync(t.screenshotDir, { recursive: true });
      fs.writeFileSync(path.join(t.screenshotDir, "figures.json"), JSON.stringify(figures, null, 2) + "\n");
    }
  });
