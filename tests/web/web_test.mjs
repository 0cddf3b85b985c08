// The page in Debian's headless Chromium (WebGL 2 on SwiftShader), against the native build:
//  1. the opening rack matches the native golden picture within a tolerance;
//  2. one shot played by synthesized pointer events ends on the native board's hash, and its
//     frames' main-thread time (Chromium's performance timeline) is printed beside the native one;
//  3. progress saved in the page survives a reload: an auto-played match, a reload, the counters
//     carry on.
// node web_test.mjs PAGE_DIR GOLDEN_PNG REPLAY_EXE OUT_DIR
import { spawnSync } from "node:child_process";
import fs from "node:fs";
import http from "node:http";
import os from "node:os";
import path from "node:path";
import puppeteer from "puppeteer-core";

const [pageDir, goldenPng, replayExe, outDir] = process.argv.slice(2);
if (!outDir) {
  console.error("usage: node web_test.mjs PAGE_DIR GOLDEN_PNG REPLAY_EXE OUT_DIR");
  process.exit(2);
}

// The two rasterisers and the two text engines differ at edges and in glyph shapes, which moves the
// mean a little and leaves almost no pixel far off; a wrong colour on the turn ring and the slider
// alone puts 0.3% of the pixels far off, a moved board or a missing layer far more.
const MEAN_DIFF_MAX = 1.5;        // mean absolute difference a channel, of 255
const FAR_PIXELS_MAX = 0.001;     // share of pixels whose largest channel difference is over FAR
const FAR = 64;
const W = 540, H = 1170;          // the native golden's size
// The two round buttons of the foot bar, left and right, in the golden's pixels. Their icons are a
// few thin strokes, too few pixels for the whole picture's share to notice the wrong one drawn.
const FOOT_BUTTONS = [{ x: 14, y: 1085, w: 70, h: 70 }, { x: 456, y: 1085, w: 70, h: 70 }];
const FOOT_FAR_MAX = 0.01;        // share of a button's pixels far off
const STEP_MS = 90_000;           // any one wait of the page

let failures = 0;
function check(ok, what) {
  console.log(`${ok ? "ok" : "FAILED"}: ${what}`);
  if (!ok) failures += 1;
}

const TYPES = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm",
                ".ttf": "font/ttf", ".png": "image/png", ".data": "application/octet-stream" };

function serve() {
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, "http://127.0.0.1");
    const file = url.pathname === "/golden.png" ? goldenPng
      : path.join(pageDir, path.normalize(url.pathname === "/" ? "/index.html" : url.pathname));
    if (!file.startsWith(pageDir) && file !== goldenPng) { res.writeHead(403).end(); return; }
    fs.readFile(file, (err, body) => {
      if (err) { res.writeHead(404).end(); return; }
      res.writeHead(200, { "Content-Type": TYPES[path.extname(file)] || "application/octet-stream" });
      res.end(body);
    });
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

function chromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || "").split(":")) {
    const p = path.join(dir, "chromium");
    if (fs.existsSync(p)) return p;
  }
  throw new Error("no chromium on PATH (set CHROMIUM)");
}

// The page's "carrom: " lines, and a wait for the first that matches.
function watch(page) {
  const lines = [];
  const waiters = [];
  page.on("console", (m) => {
    const text = m.text();
    if (!text.startsWith("carrom: ")) return;
    const line = text.slice(8);
    lines.push(line);
    for (const w of waiters.splice(0)) if (!w(line)) waiters.push(w);
  });
  page.on("pageerror", (e) => console.log(`page error: ${e.message}`));
  const wait = (re) => new Promise((resolve, reject) => {
    const hit = lines.find((l) => re.test(l));
    if (hit) { resolve(hit); return; }
    const timer = setTimeout(() => reject(new Error(`the page never printed ${re}`)), STEP_MS);
    waiters.push((l) => { if (!re.test(l)) return false; clearTimeout(timer); resolve(l); return true; });
  });
  return { lines, wait, clear: () => lines.splice(0) };
}

// Compares the canvas with the golden picture inside the page, where both decode for free: the
// whole picture, and the share of far-off pixels in each of the boxes.
async function compareRack(page, boxes) {
  return page.evaluate(async (W, H, FAR, boxes) => {
    const read = (src) => {
      const c = document.createElement("canvas");
      c.width = W;
      c.height = H;
      const g = c.getContext("2d");
      g.drawImage(src, 0, 0);
      return g.getImageData(0, 0, W, H).data;
    };
    const golden = new Image();
    golden.src = "/golden.png";
    await golden.decode();
    const a = read(document.getElementById("canvas"));
    const b = read(golden);
    let sum = 0, far = 0;
    const farAt = new Uint8Array(W * H);
    for (let i = 0; i < a.length; i += 4) {
      let most = 0;
      for (let k = 0; k < 3; ++k) {
        const d = Math.abs(a[i + k] - b[i + k]);
        sum += d;
        most = Math.max(most, d);
      }
      if (most > FAR) far += 1, farAt[i / 4] = 1;
    }
    const inBoxes = boxes.map((r) => {
      let n = 0;
      for (let y = r.y; y < r.y + r.h; ++y)
        for (let x = r.x; x < r.x + r.w; ++x) n += farAt[y * W + x];
      return n / (r.w * r.h);
    });
    return { mean: sum / (W * H * 3), far: far / (W * H), inBoxes };
  }, W, H, FAR, boxes);
}

// Mean and longest main-thread time of the animation frames in a trace, milliseconds.
function frameTimes(trace) {
  const events = JSON.parse(Buffer.from(trace).toString("utf8")).traceEvents;
  const main = new Set(events.filter((e) => e.name === "thread_name" && e.args.name === "CrRendererMain")
    .map((e) => `${e.pid}:${e.tid}`));
  const frames = events.filter((e) => e.name === "FireAnimationFrame" && e.ph === "X" &&
                                      main.has(`${e.pid}:${e.tid}`));
  const ms = frames.map((e) => e.dur / 1000);
  return { frames: ms.length, mean: ms.reduce((s, x) => s + x, 0) / Math.max(1, ms.length),
           max: Math.max(0, ...ms) };
}

function replay(lines, draw) {
  const run = spawnSync(replayExe, draw ? ["--draw"] : [], { input: lines.join("\n") + "\n",
                                                             encoding: "utf8", timeout: STEP_MS });
  if (run.status !== 0) throw new Error(`the native replay failed: ${run.stderr}`);
  return run.stdout;
}

async function rackAndShot(browser, base) {
  const page = await browser.newPage();
  await page.setViewport({ width: W, height: H, deviceScaleFactor: 1 });
  const out = watch(page);
  await page.goto(`${base}/?scene=rack`);
  await out.wait(/^ready$/);
  const canvasLine = out.lines.find((l) => l.startsWith("canvas "));
  check(canvasLine === `canvas ${W} ${H}`, `the canvas has the golden's size (${canvasLine})`);
  await page.screenshot({ path: path.join(outDir, "web_rack.png") });
  const diff = await compareRack(page, FOOT_BUTTONS);
  check(diff.mean <= MEAN_DIFF_MAX && diff.far <= FAR_PIXELS_MAX,
        `the opening rack matches the native golden (mean difference ${diff.mean.toFixed(3)}, ` +
        `${(100 * diff.far).toFixed(3)}% of pixels far off)`);
  check(diff.inBoxes.every((f) => f <= FOOT_FAR_MAX),
        `the foot bar's buttons show the golden's icons (` +
        `${diff.inBoxes.map((f) => `${(100 * f).toFixed(2)}%`).join(" and ")} of their pixels far off)`);

  // The pull that the desktop's scripted aim makes: down and a little to the left of the striker.
  const [sx, sy] = out.lines.find((l) => l.startsWith("striker ")).split(" ").slice(1).map(Number);
  const x0 = Math.round(sx), y0 = Math.round(sy);
  await page.mouse.move(x0, y0);
  await page.mouse.down();
  for (let i = 1; i <= 16; ++i) await page.mouse.move(x0 - 1.5 * i, y0 + 6 * i);
  await page.tracing.start({ categories: ["devtools.timeline"] });
  await page.mouse.up();
  const hashLine = await out.wait(/^board hash /);
  const trace = await page.tracing.stop();
  await page.screenshot({ path: path.join(outDir, "web_shot.png") });
  const events = out.lines.filter((l) => /^(down|move|up) /.test(l));
  check(events.length >= 3 && events[0].startsWith("down ") && events.at(-1).startsWith("up "),
        `the page took the pointer's gesture (${events.length} events)`);
  const native = replay([canvasLine, ...events], false).match(/^board hash (.*)$/m);
  check(native && `board hash ${native[1]}` === hashLine,
        `the shot's board hash is the native one (page "${hashLine}", native "${native && native[0]}")`);

  const web = frameTimes(trace);
  const drawn = replay([canvasLine, ...events], true).match(/^frame ms (\S+) (\S+) (\d+)$/m);
  console.log(`figure: main-thread time a frame during the break: page ${web.mean.toFixed(2)} ms mean, ` +
              `${web.max.toFixed(2)} ms longest over ${web.frames} frames (Chromium's timeline, ` +
              `FireAnimationFrame, SwiftShader); native ${drawn ? `${Number(drawn[1]).toFixed(2)} ms mean, ` +
              `${Number(drawn[2]).toFixed(2)} ms longest over ${drawn[3]} frames (step and draw, ` +
              `headless Mesa)` : "not measured"}`);
  check(web.frames > 0, "the break played over the page's animation frames");
  await page.close();
}

function counters(line) {
  const words = line.split(" ").slice(1);
  const out = {};
  for (let i = 0; i + 1 < words.length; i += 2) out[words[i]] = Number(words[i + 1]);
  return out;
}

async function progressSurvivesReload(browser, base) {
  const page = await browser.newPage();
  let out = watch(page);
  await page.goto(`${base}/?auto=1`);
  const first = counters(await out.wait(/^counters /));
  await out.wait(/^saved$/);
  out.clear();
  await page.reload();
  const second = counters(await out.wait(/^counters /));
  await out.wait(/^saved$/);
  check(first.games >= 1 && second.games === first.games + 1 && second.points >= first.points,
        `progress survives a reload (games ${first.games} then ${second.games}, ` +
        `points ${first.points} then ${second.points})`);
  await page.close();
}

// The game itself on the system clock: it starts on the store's progress and keeps drawing.
async function gameRuns(browser, base) {
  const page = await browser.newPage();
  await page.setViewport({ width: W, height: H, deviceScaleFactor: 1 });
  const errors = [];
  page.on("pageerror", (e) => errors.push(e.message));
  const out = watch(page);
  await page.goto(`${base}/`);
  await out.wait(/^playing$/);
  await new Promise((r) => setTimeout(r, 1500));
  await page.screenshot({ path: path.join(outDir, "web_game.png") });
  const frames = await page.evaluate(() => new Promise((resolve) => {
    let n = 0;
    const tick = () => (++n < 10 ? requestAnimationFrame(tick) : resolve(n));
    requestAnimationFrame(tick);
  }));
  check(errors.length === 0 && frames === 10, `the game runs in the page (${errors.length} page errors)`);
  // A press lets the page's audio start, as a browser asks; then the mixer feeds Web Audio.
  await page.mouse.click(10, 10);
  await page.waitForFunction(() => Module.carromAudio && Module.carromAudio.pulls > 2, { timeout: 10_000 })
    .then(() => check(true, "the mixer feeds Web Audio"), () => check(false, "the mixer feeds Web Audio"));
  await page.close();
}

const server = await serve();
const base = `http://127.0.0.1:${server.address().port}`;
const profile = fs.mkdtempSync(path.join(os.tmpdir(), "carrom-web-"));
fs.mkdirSync(outDir, { recursive: true });
const args = ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--disable-background-networking",
              "--disable-component-update", "--disable-sync", "--no-first-run", "--disable-quic"];
// Chromium's sandbox refuses to start as root; the project's users are not root.
if (process.getuid?.() === 0) args.push("--no-sandbox");
const browser = await puppeteer.launch({ executablePath: chromium(), headless: true, userDataDir: profile, args });
try {
  await rackAndShot(browser, base);
  await progressSurvivesReload(browser, base);
  await gameRuns(browser, base);
} catch (e) {
  check(false, e.message);
} finally {
  await browser.close();
  server.close();
  fs.rmSync(profile, { recursive: true, force: true });
}
const passed = failures === 0;
console.log(`web: ${passed ? "all checks passed" : `${failures} check(s) failed`}`);
process.exit(passed ? 0 : 1);
