// Every registered scene, opened and left again and again, gives back what it took. QUORVANE_VISITS sets how
// often; a short run makes few visits.
#include <sanitizer/allocator_interface.h>

#include <cstdlib>

#include "drive/headless.hpp"
#include "drive/screen.hpp"
#include "gamelib/navigation/gotoScene.hpp"
#include "platform/render/graphics.hpp"
#include "platform/scenes/scene.hpp"
#include "server/analytics.hpp"
#include "server/script.hpp"
#include "support/gameTest.hpp"
#include "util/stringUtil.hpp"

namespace {

std::vector<std::string> scenes() {
  std::vector<std::string> names;
  for (const auto& entry : Registered<SceneMaker>::all()) names.push_back(entry.first);
  return names;
}

// Home's own animations come and go, so counts are taken over a while: the least and the most seen.
struct Counts {
  Value least, most;

  static Counts takenAtHome() {
    Value drawn = drive::stats();
    drawn.erase("batches");
    Counts counts{drawn, drawn};
    for (int sample = 0; sample < 6; ++sample, drive::wait(250ms)) {
      for (const auto& [name, count] : drive::counts().fields()) {
        counts.least.set(name, std::min(counts.least[name].integer(), count.integer()));
        counts.most.set(name, std::max(counts.most[name].integer(), count.integer()));
      }
    }
    return counts;
  }
};

class Visits : public GameTest, public testing::WithParamInterface<std::string> {
 protected:
  void visit() {
    walk("open " + GetParam() + "\nwait 600\nback home");
    // The screens before the game are left by entering it.
    if (drive::frontScene() != sceneName::home) walk("tap _btnEnter\nexpect scene home.homeView");
    // The stand-in server's notes are no part of the client.
    server::script().received.clear();
    server::analytics().clear();
  }
};

TEST_P(Visits, LeaveNothingBehind) {
  const char* count = std::getenv("QUORVANE_VISITS");
  const int visits = count ? std::atoi(count) : 5;
  walk("login\nwait 600");
  // The first visits fill caches; some screens show more the second time.
  visit();
  visit();
  // Both counts are taken with the pictures released, so the textures count only home's own.
  graphics::releaseTextures();
  const Counts before = Counts::takenAtHome();
  // The pictures are a bounded cache whose content depends on when the decoding threads finish.
  const auto heapWithoutPictures = [] {
    graphics::releaseTextures();
    return __sanitizer_get_current_allocated_bytes();
  };
  const size_t heapBefore = heapWithoutPictures();
  for (int time = 0; time < visits; ++time) visit();
  graphics::releaseTextures();
  const Counts after = Counts::takenAtHome();
  // Like the heap before, taken after the counts' while at home, once home's entrance animations have ended.
  const auto grown = static_cast<int64_t>(heapWithoutPictures() - heapBefore);
  for (const auto& [name, most] : before.most.fields())
    EXPECT_LE(after.least[name].integer(), most.integer()) << name.text() << " after " << visits << " visits";
  EXPECT_LT(grown, 16 * 1024) << "the heap grew over " << visits << " visits";
}

INSTANTIATE_TEST_SUITE_P(EveryScene, Visits, testing::ValuesIn(scenes()),
                         [](const testing::TestParamInfo<std::string>& info) {
                           return stringUtil::replaceAll(info.param, ".", "_");
                         });

}  // namespace
