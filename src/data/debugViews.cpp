#include <vector>

#include "data/gDebug.hpp"
#include "platform/display/text.hpp"
#include "platform/render/graphics.hpp"
#include "platform/scenes/sceneManager.hpp"
#include "platform/system/native.hpp"
#include "platform/time/scheduler.hpp"
#include "util/context.hpp"

namespace gDebug {
namespace {

struct TracedTweens {
  struct Traced {
    Task task;
    std::string origin;
  };
  std::vector<Traced> running;
};

std::string withTwoDecimals(int64_t hundredths) {
  return concat(hundredths / 100, ".", hundredths / 10 % 10, hundredths % 10);
}

}  // namespace

Node createSystemInfo() {
  const Node overlay = newGroup(frontLayer()).setAlpha(0.7);
  const auto addLine = [overlay](const char* caption) {
    const double y = 10 + overlay.height();
    return overlay.add(newText(caption, {.size = 24})).setAnchor(0, 0).at(10, y);
  };
  const Text memory = addLine("内存:"), textures = addLine("纹理:"), rate = addLine("帧数:");
  overlay.onFrame([=, frames = 0, counted = Millis()](Millis elapsed) mutable {
    memory.setText("内存： " + withTwoDecimals(native::residentBytes() / 1024 / 10) + " mb");
    textures.setText(concat("纹理：", static_cast<double>(graphics::stats().textureBytes) / 1e6, "   mb"));
    if ((counted += elapsed) <= 1s) {
      ++frames;
      return;
    }
    rate.setText(concat("帧数：", std::exchange(frames, 0)));
    counted = 0ms;
  });
  return overlay;
}

void debugTransitionTo() {
  scheduler::traceTweens([](Task task, const Tween& tween) {
    const std::string origin = concat(tween.file, ":", tween.line, "\t", sceneManager().currentSceneName());
    state<TracedTweens>().running.push_back({task, origin});
  });
  stage().every(1s, [] {
    auto& running = state<TracedTweens>().running;
    std::erase_if(running, [](const auto& traced) { return !traced.task.isActive(); });
    logging::info(std::string(41, '='));
    for (const auto& traced : running) logging::info(traced.origin);
  });
}

}  // namespace gDebug
