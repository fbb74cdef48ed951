#include <benchmark/benchmark.h>

#include "drive/walk.hpp"
#include "gamelib/navigation/gotoScene.hpp"
#include "platform/display/object.hpp"
#include "platform/engine.hpp"
#include "platform/render/graphics.hpp"

namespace {

using Clock = std::chrono::steady_clock;

// The time is that of a frame. `openMs` runs from the request to the first batched frame, the stand-in's
// work and the decoding of pictures included.
void visit(benchmark::State& run, const std::string& scene) {
  const graphics::Viewport viewport(_W, _H);
  drive::Walk walk;
  walk.run("login");
  graphics::batchScreen(viewport);
  const auto asked = Clock::now();
  gFunc::gotoScene(scene);
  drive::settle();
  graphics::batchScreen(viewport);
  run.counters["openMs"] = Millis(Clock::now() - asked).count();
  for (auto _ : run) {
    engine::runFrame();
    if (display::takeChanged()) graphics::batchScreen(viewport);
  }
  run.counters["drawCalls"] = graphics::stats().drawCalls;
}

}  // namespace

// Scenes register themselves before main(), in no fixed order, so their benchmarks are added here.
int main(int argc, char** argv) {
  for (const auto& [name, maker] : Registered<SceneMaker>::all()) {
    benchmark::RegisterBenchmark(name.c_str(), visit, name)->Iterations(600)->Unit(benchmark::kMillisecond);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
