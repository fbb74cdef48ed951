#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <regex>
#include <thread>

#include "bench/floor.hpp"
#include "drive/screen.hpp"
#include "drive/walk.hpp"
#include "gamelib/navigation/gotoScene.hpp"
#include "platform/display/object.hpp"
#include "platform/engine.hpp"
#include "platform/render/graphics.hpp"
#include "platform/scenes/scene.hpp"
#include "platform/storage/archive.hpp"
#include "scene/home/entryBar/entryBar.hpp"
#include "server/script.hpp"
#include "util/filelib.hpp"
#include "util/stringUtil.hpp"
#include "util/text.hpp"

namespace {

using Clock = std::chrono::steady_clock;

double since(Clock::time_point start) { return Millis(Clock::now() - start).count(); }

// A scene's frames are timed in rounds, with the bare loop's between them, and the medians kept: one slow
// moment of the machine then moves neither.
constexpr int rounds = 5;

struct Visit {
  // The opening's last part: the first frame's batch, which lays out the screen's new texts and packs them
  // and its pictures on the atlas.
  double openMs = 0, firstBatchMs = 0;
  double frameCpuMs = 0, frameMs = 0, floorMs = 0, drawCalls = 0, fill = 0, idleFrames = 0;
  std::string shown;  // a scene that needs what a player brings to it may not open, and leave another
};

bool isSameBatch(const render::Batch& a, const render::Batch& b) {
  return a.texture == b.texture && a.scissor == b.scissor && a.masks == b.masks &&
         a.firstQuad == b.firstQuad && a.quadCount == b.quadCount;
}

// A frame drawn like the one before it was drawn for nothing.
bool isSameList(const render::DrawList& a, const render::DrawList& b) {
  return a.vertices.size() == b.vertices.size() && a.batches.size() == b.batches.size() &&
         std::memcmp(a.vertices.data(), b.vertices.data(), a.vertices.size() * sizeof(render::Vertex)) == 0 &&
         std::equal(a.batches.begin(), a.batches.end(), b.batches.begin(), isSameBatch);
}

// Time runs on the virtual clock, so the five seconds of idling cost only the frames themselves.
int countIdleFrames(const graphics::Viewport& viewport, render::DrawList last) {
  int idle = 0;
  for (int frame = 0; frame < 5 * 60; ++frame) {
    engine::runFrame();
    if (!display::takeChanged()) continue;
    const render::DrawList& list = graphics::batchScreen(viewport);
    idle += isSameList(list, last);
    last = list;
  }
  return idle;
}

// Every frame is drawn, changed or not: the worst case of a screen in motion. Kept out of line, so that a
// profiler can count the timed frames alone.
template <typename Step>
[[gnu::noinline]] double medianFrame(int count, Step step) {
  std::vector<double> times;
  for (int frame = 0; frame < count; ++frame) {
    const auto start = Clock::now();
    engine::runFrame();
    step();
    times.push_back(since(start));
  }
  display::takeChanged();
  return bench::median(times);
}

void unpackFetched() {
  for (const auto start = Clock::now(); archive::unreportedCount() > 0 && since(start) < 2000;) {
    std::this_thread::sleep_for(1ms);
    engine::runFrame();
  }
}

// A scene that needs what a player brings to it, opened bare, leaves another on screen: it is opened again
// by a tap on its home entry, when the stand-in server's world shows one. An entry whose first tap fetches
// the activity's pictures is tapped again once they are unpacked.
void openFromEntry(const std::string& scene, Clock::time_point& answered) {
  const Node holder = newGroup();
  const EntryBar bar = gUI::createActiveButton(holder);
  for (int tap = 0; tap < 2 && drive::frontScene() != scene; ++tap) {
    unpackFetched();
    answered = Clock::now();
    if (!bar.tapEntryOf(scene)) break;
    drive::settle();
  }
  holder.removeSelf();
}

// `answered` is moved on by every answer; a scene that asks for nothing is timed from its opening. `steps`
// run once it is open, before its frames are timed.
// The frame's own CPU time, the frame drawn and waited for, and the bare loop's beside it.
void timeFrames(const graphics::Viewport& viewport, bench::FloorLoop& floor, Visit& result) {
  std::vector<double> cpu, drawn, floors, drawCalls, fills;
  for (int round = 0; round < rounds; ++round) {
    cpu.push_back(medianFrame(30, [&] { graphics::batchScreen(viewport); }));
    floors.push_back(floor.measure().frameMs);
    // The calls the renderer makes, which may split a batch.
    drawn.push_back(medianFrame(30, [&] {
      graphics::drawScreen(viewport);
      glFinish();
      drawCalls.push_back(graphics::stats().drawCalls);
      fills.push_back(graphics::stats().pixelsFilled / (viewport.width * viewport.height));
    }));
  }
  result.frameCpuMs = bench::median(cpu);
  result.frameMs = bench::median(drawn);
  result.floorMs = bench::median(floors);
  result.drawCalls = bench::median(drawCalls);
  result.fill = bench::median(fills);
}

Visit visit(const std::string& scene, Clock::time_point& answered, drive::Walk& walk,
            const std::vector<std::string>& steps, bench::FloorLoop& floor) {
  const graphics::Viewport viewport(_W, _H);
  Visit result;
  answered = Clock::now();
  gFunc::gotoScene(scene);
  drive::settle();
  if (drive::frontScene() != scene) openFromEntry(scene, answered);
  const auto built = Clock::now();
  graphics::batchScreen(viewport);
  result.firstBatchMs = since(built);
  result.openMs = since(answered);
  result.shown = drive::frontScene();
  // Five seconds of idling pass in milliseconds; a player would find the packs that the scene fetched
  // unpacked.
  unpackFetched();
  for (const std::string& step : steps) walk.run(step);
  const render::DrawList& first = graphics::batchScreen(viewport);
  display::takeChanged();
  result.idleFrames = countIdleFrames(viewport, first);
  timeFrames(viewport, floor, result);
  return result;
}

// The commands of a walk file, without its comments and blank lines.
std::vector<std::string> walkLines(const std::string& path) {
  std::vector<std::string> lines;
  for (const std::string& line : stringUtil::split(filelib::read(path).value_or(""), "\n")) {
    if (!line.empty() && !line.starts_with('#')) lines.push_back(line);
  }
  return lines;
}

double worst(const std::map<std::string, Visit>& visits, const std::function<double(const Visit&)>& figure) {
  double most = 0;
  for (const auto& [name, visit] : visits) most = std::max(most, figure(visit));
  return most;
}

double overFloor(const Visit& visit) { return visit.frameMs / visit.floorMs; }

}  // namespace

// Visits every registered scene in one client, as a player would, then runs the engine's own benchmarks.
// `--scenes REGEX` visits only the scenes it matches; `--steps FILE` runs the walk in FILE in each once it is
// open, such as to time a game played inside it.
int main(int argc, char** argv) {
  std::regex chosen(".");
  std::vector<std::string> steps;
  while (argc > 2 && (std::string_view(argv[1]) == "--scenes" || std::string_view(argv[1]) == "--steps")) {
    if (std::string_view(argv[1]) == "--scenes")
      chosen = std::regex(argv[2]);
    else
      steps = walkLines(argv[2]);
    argv[2] = argv[0];
    argc -= 2;
    argv += 2;
  }
  bench::FloorLoop floor;  // forked before the client's own GL
  const double floorMemoryMb = floor.measure().peakMemoryMb;

  auto answered = Clock::now();
  const auto started = answered;
  drive::Walk walk;
  // Packs are unpacked beside the frames, as in the client, and not in the turn after they came.
  archive::setKeepsStep(false);
  graphics::batchScreen(graphics::Viewport(_W, _H));  // the window, which a client opens first
  server::script().tamper = [&answered](const Value& answer) {
    answered = Clock::now();
    return answer;
  };
  walk.run("login here");  // in the context that was just made, which the server's hook belongs to
  graphics::batchScreen(graphics::Viewport(_W, _H));
  const double startWorkMs = since(started);

  std::map<std::string, Visit> visits;
  for (const auto& [name, maker] : Registered<SceneMaker>::all()) {
    if (std::regex_search(name, chosen)) visits[name] = visit(name, answered, walk, steps, floor);
  }
  const double memoryOverFloorMb = bench::peakMemoryMb() - floorMemoryMb;

  std::printf("%-36s %8s %8s %10s %10s %8s %9s %6s %10s\n", "scene", "openMs", "batchMs", "frameCpuMs",
              "frameMs", "floorMs", "drawCalls", "fill", "idleFrames");
  for (const auto& [name, visit] : visits) {
    std::printf("%-36s %8.1f %8.1f %10.3f %10.2f %8.2f %9.0f %6.2f %10.0f%s\n", name.c_str(), visit.openMs,
                visit.firstBatchMs, visit.frameCpuMs, visit.frameMs, visit.floorMs, visit.drawCalls,
                visit.fill, visit.idleFrames,
                visit.shown == name ? "" : concat("  (shows ", visit.shown, ")").c_str());
  }
  const Value figures{
      {"frameCpuMs", worst(visits, &Visit::frameCpuMs)}, {"frameOverFloor", worst(visits, overFloor)},
      {"drawCalls", worst(visits, &Visit::drawCalls)},   {"idleFrames", worst(visits, &Visit::idleFrames)},
      {"sceneOpenMs", worst(visits, &Visit::openMs)},    {"startWorkMs", startWorkMs},
      {"memoryOverFloorMb", memoryOverFloorMb}};
  std::printf("bare GL loop: %.0f MB\n%s\n", floorMemoryMb, figures.toJson().c_str());
  filelib::write("build/bench.json", figures.toJson() + "\n");

  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
