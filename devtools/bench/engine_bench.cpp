/*
 * Times the engine's own frame work on made-up stages, plus the decoding of single pictures. Each
 * stage benchmark starts a headless client, fills the stage and hands the timed loop to runFrames,
 * which steps the engine and batches the screen only when the display reports a change. The
 * batches are counted but not drawn here, so the times hold no drawing by the GPU.
 */
#include <benchmark/benchmark.h>

#include "drive/checkout.hpp"
#include "drive/headless.hpp"
#include "platform/display/object.hpp"
#include "platform/display/shape.hpp"
#include "platform/display/sprite.hpp"
#include "platform/display/text.hpp"
#include "platform/engine.hpp"
#include "platform/render/bitmap.hpp"
#include "platform/render/graphics.hpp"
#include "platform/scroll/tableView.hpp"
#include "util/value.hpp"

namespace {

// Our own share of a frame: timers, tweens, the tree walk and batching.
void runFrames(benchmark::State& run, Callback eachFrame = {}) {
  // The first batch is made before timing starts, and the change flag is taken with it, so that
  // building the stage is not charged to the first timed frame.
  const graphics::Viewport viewport(_W, _H);
  graphics::batchScreen(viewport);
  display::takeChanged();
  double drawn = 0;
  for (auto _ : run) {
    eachFrame();
    engine::runFrame();
    // An unchanged frame still counts as an iteration, so the reported time is a mean over drawn
    // and undrawn frames; framesDrawn tells how many were batched.
    if (!display::takeChanged()) continue;
    graphics::batchScreen(viewport);
    ++drawn;
  }
  run.counters["batches"] = graphics::stats().batches;
  run.counters["framesDrawn"] = drawn;
}

void fillStage(int tweenCount) {
  // 100 groups of 19 icons make 2000 nodes.
  for (int row = 0; row < 100; ++row) {
    const Node group = newGroup().at(0, row * 13);
    for (int column = 0; column < 19; ++column) {
      const Node icon = group.add(newImage("samples/icon.png")).at(column * 40, 0);
      // The count runs down icon by icon: 200 tweens cover ten full rows (190) and the first ten
      // icons of the eleventh. They are endless, so the load stays the same however long the
      // benchmark runs.
      if (tweenCount-- > 0) icon.to({.time = 1s, .y = 30, .rotation = 90, .iterations = Tween::endless});
    }
  }
}

void treeOf2000NodesWith200Tweens(benchmark::State& run) {
  const drive::Headless client;
  fillStage(200);
  runFrames(run);
}

void unchangedScreen(benchmark::State& run) {
  const drive::Headless client;
  fillStage(0);
  runFrames(run);
}

void spritesAndTexts(benchmark::State& run) {
  const drive::Headless client;
  const Value descriptor = Value::fromJson(*storage::read("samples/moving/burst.json"));
  const Sheet sheet = Sheet::fromDescriptor("samples/moving/burst.png", descriptor);
  for (int at = 0; at < 400; ++at) {
    const Node sprite = newSprite(sheet, {{.frames = {1, 2, 3, 4, 5, 6}}}).play().at(at % 20 * 37, at * 3);
    // Every fourth sprite gets a text, 100 in all, each different and outlined.
    if (at % 4 == 0) newText(concat("第", at, "名"), {.strokeColor = Color::black()}).at(sprite.position());
  }
  runFrames(run);
}

void scrollingTable(benchmark::State& run) {
  const drive::Headless client;
  const TableView table = newTableView({.width = _W, .height = _H}).at(_MW, _MH);
  table.onRowRender([](Node row, int index) { row.add(newText(concat("第", index, "名"))).at(_MW, 40); });
  table.insertRows(run.range(), 80);
  double y = 0;
  // Scrolls 30 further each frame, from -30 to -6030, then starts again from 0.
  runFrames(run, [&] { table.jumpTo({0, y = y < -6000 ? 0 : y - 30}); });
}

// The title screen's pictures, a screen each: an opening waits for its slowest decoding.
void decodeScreenPicture(benchmark::State& run) {
  const std::string path =
      checkout::artPath(run.range() ? "assets/image/bg/bg3.jpg" : "assets/image/title/title1.png");
  for (auto _ : run) benchmark::DoNotOptimize(render::Bitmap::load(path));
}

BENCHMARK(treeOf2000NodesWith200Tweens)->Unit(benchmark::kMillisecond);
BENCHMARK(unchangedScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(spritesAndTexts)->Unit(benchmark::kMillisecond);
// The same scrolling over 100 and 10000 rows shows whether a frame's cost grows with the rows out
// of sight.
BENCHMARK(scrollingTable)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(decodeScreenPicture)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
