/*
 * Checks how sheet effects, walking roles, atlas pictures, skeletal figures and the download bar
 * are loaded and shown. The fixture's helpers write small sheets or copy figure files into the
 * documents folder before the game code asks for them, so a test decides what a download has left
 * there. Timed behaviour is checked by waiting until just before an expected moment, and then
 * until just after it.
 */
#include "gamelib/media/downloadProgress.hpp"
#include "gamelib/media/effectSprite.hpp"
#include "gamelib/media/figureAtlas.hpp"
#include "gamelib/media/skeletalRole.hpp"
#include "support/gameTest.hpp"
#include "util/filelib.hpp"

namespace {

class Media : public GameTest {
 protected:
  // Each frame is as wide as its number plus 10, which tells the frames apart on the stage.
  static void writeSheet(const std::string& path, const std::vector<int>& packedNumbers) {
    Value frames, frameIndex;
    for (const int number : packedNumbers) {
      frames.push({{"x", 0}, {"y", 0}, {"width", number + 10}, {"height", 10}});
      // The size is taken after the push, so positions count from one. For {0, 1, 10, 12, 2},
      // number 12 is stored as position 4 with a width of 22.
      frameIndex.set(number, frames.size());
    }
    filelib::write(storage::documentsPath(path + ".png"), *storage::read("samples/panel.png"));
    filelib::write(storage::documentsPath(path + ".json"),
                   Value{{"sheet", {{"frames", frames}}}, {"frameIndex", frameIndex}}.toJson());
  }

  // Steps through the frames from 1 and turns each width back into its number by taking off the 10
  // that writeSheet added.
  static std::vector<int> numbersShown(Sprite sprite, int count) {
    std::vector<int> numbers;
    for (int frame = 1; frame <= count; ++frame)
      numbers.push_back(static_cast<int>(sprite.setFrame(frame).width()) - 10);
    return numbers;
  }

  // Relies on setFrame stopping at the last frame when asked for one far past the end.
  static int frameCount(Sprite sprite) { return sprite.setFrame(999).frame(); }

  static void copyFigure(const std::string& folder, std::initializer_list<const char*> files) {
    for (const char* file : files) {
      filelib::write(storage::documentsPath(concat(folder, "/", file)),
                     *storage::read(concat("samples/moving/guard/", file)));
    }
  }
};

TEST_F(Media, FramesPlayInTheOrderOfTheirNumbersWithoutGaps) {
  // The numbers are packed as if sorted as text and have gaps. They must play by value, 2 before
  // 10, with the gaps skipped.
  writeSheet("pack/light", {0, 1, 10, 12, 2});
  const Sprite sprite = gUI::createEffectSprite({.name = "light", .loadPath = {"pack", BaseDir::documents}});
  EXPECT_EQ(numbersShown(sprite, 5), (std::vector{0, 1, 2, 10, 12}));

  EXPECT_EQ(frameCount(gUI::createEffectSprite({.name = "bong1"})), 7);
  EXPECT_EQ(frameCount(gUI::createEffectSprite({.name = "deadRising/zombieLight2"})), 15);
  EXPECT_EQ(frameCount(gUI::createNewEffectSprite({.name = "deadRising/zombieLight2",
                                                   .sequenceData = {{"head", 1, 2}, {"tail", 12, 4}},
                                                   .playName = "tail"})),
            3);
}

TEST_F(Media, AnEffectGoesBeforeItReportsUnlessItIsKeptOrEndless) {
  std::string heard;
  // Declared before it is assigned because onComplete captures it by reference and tests it; the
  // handle must already be empty when the callback runs.
  Sprite once;
  once = gUI::createEffectSprite({.name = "bong1",
                                  .delayTime = 200ms,
                                  .onStart = [&] { heard += "start "; },
                                  .onComplete = [&] { heard += once ? "still there" : "gone"; }});
  const Sprite kept = gUI::createEffectSprite({.name = "bong1", .noRemove = true});
  const Sprite endless =
      gUI::createEffectSprite({.name = "bong1", .loop = 0, .onComplete = [&] { heard += "endless"; }});
  // This effect is removed during its delay, so its onStart must stay silent.
  gUI::createEffectSprite({.name = "bong1", .delayTime = 100ms, .onStart = [&] { heard += "removed"; }})
      .removeSelf();
  // At 150 ms the 200 ms delay is still running, at 600 ms the effect is playing and at 800 ms it
  // has ended. The kept one rests on its last frame, 7, and the one with loop 0 plays on without
  // completing.
  walk("wait 150");
  EXPECT_EQ(heard, "");
  walk("wait 450");
  EXPECT_EQ(heard, "start ");
  walk("wait 200");
  EXPECT_EQ(heard, "start gone");
  EXPECT_EQ(kept.frame(), 7);
  EXPECT_TRUE(endless.isPlaying());
}

TEST_F(Media, AMissingEffectIsLoggedAndStillCompletes) {
  bool isDone = false;
  gUI::createEffectSprite({.name = "nowhere", .onComplete = [&] { isDone = true; }});
  // The absent sheet is logged under its name, yet onComplete still comes, so whatever waits for
  // the effect can go on.
  EXPECT_TRUE(drive::takeError("nowhere"));
  walk("wait 600");
  EXPECT_TRUE(isDone);
}

TEST_F(Media, ThePlainPlayerKeepsThePackedOrder) {
  writeSheet("shipped/assets/image/sheet/effect/puff", {1, 10, 2});
  // The folder is added to the resource directories so that the sheet is found as if it had been
  // shipped.
  storage::Directories directories = storage::directories();
  directories.resources.push_back(storage::documentsPath("shipped"));
  storage::setDirectories(directories);
  EXPECT_EQ(numbersShown(spriteMod::newEffect({.name = "puff"}), 3), (std::vector{1, 10, 2}));
}

TEST_F(Media, ARoleWalksOnButFightsOnce) {
  int endings = 0;
  const Sprite role = gUI::createRole("soldier", [&] { ++endings; });
  EXPECT_FALSE(role.isPlaying());
  role.setSequence("left_walk").play();
  walk("wait 1200");
  EXPECT_EQ(endings, 0);
  // Walking went on for 1.2 s without an ending; the fight plays once, reports one ending and
  // stays on frame 4.
  role.setSequence("right_fight").play();
  walk("wait 1200");
  EXPECT_EQ(endings, 1);
  EXPECT_EQ(role.frame(), 4);
}

TEST_F(Media, AtlasFramesAreFoundByName) {
  EXPECT_EQ(gUI::newImageRect("user_office", "18", 40, 90).height(), 90);
  // An unknown frame name gives an empty handle.
  EXPECT_FALSE(gUI::newImage("user_head", "999"));
  for (const int propID : {635, 799, 3390})
    EXPECT_TRUE(gUI::hasImage(gUI::clothAtlasKey(propID), concat(propID)));
  EXPECT_EQ(gUI::clothAtlasKey(20001), "user_honor");
}

TEST_F(Media, OnlyAWholeDownloadReplacesAShippedFigure) {
  // The copied sample has a run animation and the shipped servant/24 does not, which tells the two
  // apart.
  const auto isTheGuard = [](const gUI::SkeletalRoleOptions& options) {
    return gUI::newSkeletalRole(options).hasAnimation("run");
  };
  // The atlas file is left out at first, so the incomplete download is passed over and the shipped
  // figure, standing in idle, is used. Adding that file completes the set and the downloaded
  // figure takes over.
  copyFigure("source/assets/bone/servant/24", {"skeleton.json", "skeleton.png"});
  storage::scanUpdateTree();
  EXPECT_EQ(gUI::newSkeletalRole({.sprineName = "servant/24"}).animation(), "idle");
  EXPECT_FALSE(isTheGuard({.sprineName = "servant/24"}));
  copyFigure("source/assets/bone/servant/24", {"skeleton.atlas"});
  EXPECT_TRUE(isTheGuard({.sprineName = "servant/24"}));

  copyFigure("pack", {"skeleton.json", "skeleton.atlas", "skeleton.png"});
  // With loadPath given, the figure comes from that folder, whatever sprineName says.
  EXPECT_TRUE(isTheGuard({.sprineName = "servant/30", .loadPath = "pack"}));
  EXPECT_FALSE(gUI::newSkeletalRole({.sprineName = "servant/1"}));
  EXPECT_FALSE(gUI::hasSkeletalRole("servant/1"));
  EXPECT_TRUE(gUI::hasSkeletalRole("servant/30"));
}

TEST_F(Media, ASlowFigureTakesLongerOverItsAnimation) {
  copyFigure("pack", {"skeleton.json", "skeleton.atlas", "skeleton.png"});
  // With isAutoContrl off no animation starts by itself, so the name is empty until one is set.
  const Skeleton figure =
      gUI::newSkeletalRole({.timeSpeed = 1500ms, .loadPath = "pack", .isAutoContrl = false});
  EXPECT_EQ(figure.animation(), "");
  bool isDone = false;
  figure.setAnimationByName(0, "run", false).onComplete([&](const std::string&) { isDone = true; });  // 0.6 s
  // A timeSpeed of 1500 ms stretches the animation by half, from 0.6 s to 0.9 s: unfinished at 850
  // ms, done at 950 ms.
  walk("wait 850");
  EXPECT_FALSE(isDone);
  walk("wait 100");
  EXPECT_TRUE(isDone);
}

TEST_F(Media, TheDownloadBarStaysWithinItsEnds) {
  auto& progress = userModel::createDownloadProgress();
  progress.setMaxProgress(200);
  // Of a maximum of 200, 50 gives a quarter. A negative value is raised to 0.01, which keeps the
  // scale just above zero, and 900 is cut to a full bar.
  for (const auto [value, share] : {std::pair(50, 0.25), {-3, 0.01 / 200}, {900, 1}}) {
    progress.setCurProgress(value);
    EXPECT_DOUBLE_EQ(progress.view()["bar"].xScale(), share);
  }
  // A maximum of 0 shows a full bar instead of dividing by zero.
  progress.setMaxProgress(0);
  EXPECT_EQ(progress.view()["bar"].xScale(), 1);
}

}  // namespace
