// Random hands in every registered scene and phase. For a long run, QUORVANE_MONKEY gives the steps for each
// and QUORVANE_SEED the seed.
#include <cstdlib>

#include "drive/screen.hpp"
#include "gamelib/navigation/gotoScene.hpp"
#include "platform/scenes/scene.hpp"
#include "server/calendar.hpp"
#include "support/gameTest.hpp"
#include "util/stringUtil.hpp"

namespace {

struct Visit {
  std::string scene, phase;
};

void PrintTo(const Visit& visit, std::ostream* out) { *out << visit.scene << " while " << visit.phase; }

int64_t setting(const char* name, int64_t fallback) {
  const char* text = std::getenv(name);
  return text ? std::atoll(text) : fallback;
}

// A short run takes each scene in one phase, turn about.
std::vector<Visit> visits() {
  const bool isLong = std::getenv("QUORVANE_MONKEY") != nullptr;
  std::vector<Visit> all;
  size_t turn = 0;
  for (const auto& entry : Registered<SceneMaker>::all()) {
    for (size_t phase = 0; phase < server::phases.size(); ++phase) {
      if (isLong || phase == turn % server::phases.size())
        all.push_back({entry.first, server::phases[phase]});
    }
    ++turn;
  }
  return all;
}

class Monkey : public GameTest, public testing::WithParamInterface<Visit> {};

TEST_P(Monkey, CannotStrandThePlayer) {
  const auto& [scene, phase] = GetParam();
  walk(concat("login\nphase ", phase, "\nopen ", scene, "\nwait 600\nmonkey ", setting("QUORVANE_MONKEY", 30),
              " ", setting("QUORVANE_SEED", 1), "\nback home"));
  // Nor has anything been left over home that keeps touches from it.
  if (drive::frontScene() == sceneName::home) walk("tap _btnWay\nexpect scene map.mapView");
}

INSTANTIATE_TEST_SUITE_P(EveryScene, Monkey, testing::ValuesIn(visits()),
                         [](const testing::TestParamInfo<Visit>& info) {
                           return stringUtil::replaceAll(info.param.scene + "_" + info.param.phase, ".", "_");
                         });

}  // namespace
