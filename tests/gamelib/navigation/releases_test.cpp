/*
 * Registers one view and model under the scene names of two releases, then checks that the model
 * made for each scene refers to its own release.
 */
#include "gamelib/navigation/releases.hpp"
#include "support/gameTest.hpp"

namespace {

enum Op { enter, shop, opCount };
struct Own {
  bool hasShop = false;
};
using SampleRelease = Release<Op, Own>;

const SampleRelease early{.activeType = 1, .scene = "test.earlyView", .codes = {"000100", ""}};
const SampleRelease late{
    .activeType = 2, .scene = "test.lateView", .codes = {"000200", "000201"}, .own = {.hasShop = true}};

class ReleasedModel : public ViewModel {
 public:
  // Keeps a reference, so the release must outlive the model; early and late live at namespace
  // scope.
  explicit ReleasedModel(const SampleRelease& release = early) : release(release) {}
  const SampleRelease& release;
};

class ReleasedView : public ModelScene<ReleasedModel> {
  void create(const SceneParams&) override {}
};

const RegisteredReleases<ReleasedView, ReleasedModel, early, late> screens;

class Releases : public GameTest {};

TEST_F(Releases, EachSceneOpensWithAModelOfItsOwnRelease) {
  for (const SampleRelease* release : {&early, &late}) {
    SCOPED_TRACE(release->scene);
    EXPECT_NE(Registered<SceneMaker>::find(release->scene), nullptr);
    const auto model = gFunc::getModel<ReleasedModel>(release->scene);
    ASSERT_NE(model, nullptr);
    // Compares addresses, since the registration binds the release object itself and an equal copy
    // would not do.
    EXPECT_EQ(&model->release, release);
  }
}

}  // namespace
