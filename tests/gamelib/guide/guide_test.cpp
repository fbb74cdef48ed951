/*
 * Follows the tutorial and the feature hints from login onwards: where progress resumes, what is
 * reported to the server and when either of them ends. Tests set the stored step or edit the
 * player data, call checkRun or checkTrigger, and let a walk confirm the request sent and the text
 * shown. Steps are reported with 300 added, so step 1 goes out as 301 and the end as 341. Short
 * waits precede the checks on requests, because a report is not expected to be out at once.
 */
#include "data/clientData.hpp"
#include "data/serverData.hpp"
#include "gamelib/guide/features.hpp"
#include "gamelib/guide/gGuide.hpp"
#include "gamelib/guide/gHint.hpp"
#include "gamelib/guide/pictureGuide.hpp"
#include "gamelib/player/gates.hpp"
#include "gamelib/player/roleLogin.hpp"
#include "model/loginAnswer.hpp"
#include "model/userModel.hpp"
#include "support/gameTest.hpp"
#include "util/filelib.hpp"

namespace {

class Guide : public GameTest {
 protected:
  Guide() { walk("login"); }
  static PlayerData& player() { return userModel::data(); }

  // 0 when none is due.
  int hinted(const std::vector<int>& ids) {
    // Clearing tLockScene makes hints that were already shown due again, and removing the parent
    // takes the hint off the stage, so calls do not affect each other.
    int shown = 0;
    const Node parent = newGroup();
    player().tLockScene.clear();
    gHint::checkTrigger(ids, {.parent = parent, .onReported = [&](int id) { shown = id; }});
    walk("wait 20");
    parent.removeSelf();
    return shown;
  }
};

TEST_F(Guide, ProgressResumesAtTheStartOfItsSegment) {
  // A stored step inside a segment leads back to its start: 303 resumes at 1 and 318 at 17. It can
  // also lead forward, as 335 does to 38.
  const std::pair<int, int> cases[] = {{0, 1}, {3, 1}, {303, 1}, {307, 17}, {318, 17}, {331, 34}, {335, 38}};
  for (const auto& [stored, resumed] : cases) {
    gGuide::setHadDoneGuideID(stored);
    EXPECT_EQ(gGuide::guideID(), resumed) << stored;
  }
  gGuide::setHadDoneGuideID(303);
  // The current step is 1, which is not among these ids, so nothing runs.
  EXPECT_FALSE(gGuide::checkRun({2, 4}));
  // The callback still sees step 1; progress moves to 4 once the report has gone out.
  EXPECT_TRUE(gGuide::checkRun({1}, [] { EXPECT_EQ(gGuide::guideID(), 1); }));
  walk(R"(wait 20
          expect sent 010103 {"guideID": 301})");
  EXPECT_EQ(gGuide::guideID(), 4);
}

TEST_F(Guide, TheNextLoginResumesFromWhatWasReported) {
  gGuide::setHadDoneGuideID(307);
  gGuide::checkRun({17});
  walk("wait 20");
  // The role logs in again and no step is set by hand, so the prompt at home depends on the
  // progress that the report of step 17 left behind.
  userModel::roleLogin({.areaName = "1区"}, {});
  walk("wait 100\nopen home.homeView\nwait 500\nexpect text \"出府走走\"");
}

TEST_F(Guide, TheEndIsReportedOnlyWhileTheServerLacksIt) {
  gGuide::setHadDoneGuideID(999);
  walk("wait 20\nexpect not sent 010103");
  // A value below 100 means the end may still be reported; 999 above sends nothing.
  player().isShowGameNotice = 99;
  // Both stored values end the tutorial and send 341, but guideID then reads 41 for the first and
  // -1 for the second.
  for (const auto& [stored, marker] : {std::pair{341, 41}, {38, -1}}) {
    gGuide::setHadDoneGuideID(stored);
    walk("wait 20\nexpect sent 010103 {\"guideID\": 341}");
    EXPECT_EQ(gGuide::guideID(), marker);
    EXPECT_FALSE(gGuide::isRunning());
  }
}

TEST_F(Guide, ALoginAnswerWithoutAStepEndsTheTutorial) {
  for (const int notice : {99, 100}) {
    userModel::takeRole(Value::fromJson(concat(R"({"role": {"isShowGameNotice": )", notice, "}}")));
    EXPECT_FALSE(player().guideID);
    // The answer had no step, so an empty optional is passed on. With notice 99 the end is
    // reported and guideID reads as ended; with 100 nothing is sent and it reads 0.
    gGuide::setHadDoneGuideID(player().guideID);
    walk(notice < 100 ? "wait 20\nexpect sent 010103 {\"guideID\": 341}" : "wait 20\nexpect not sent 010103");
    EXPECT_EQ(gGuide::guideID(), notice < 100 ? gGuide::step::ended : 0) << notice;
    EXPECT_FALSE(gGuide::isRunning());
    // The tutorial is over in both cases, so a trigger for one of its steps shows nothing.
    gGuide::checkTrigger({gGuide::step::steward});
    walk("wait 300\nexpect no text \"新官上任\"");
  }
}

TEST_F(Guide, AFailedReportKeepsTheStepAndAnOutgrownQuestEndsTheTutorial) {
  gGuide::setHadDoneGuideID(323);
  gUI::createGuide({.page = 2, .start = 24});
  // The refusal is lined up before the tap that sends the report, and its message has to be
  // dismissed with 确定.
  walk(R"(tap "挑选骏马"
          tap "喂养训练"
          wait 300
          reply 010103 {"stat": 0, "msg": "繁忙"}
          tap 375 600
          wait 300
          tap "确定"
          wait 300)");
  // The refused report leaves the guide on step 31 with isPlay still false, so the step can be
  // triggered again.
  EXPECT_EQ(gGuide::guideID(), 31);
  EXPECT_FALSE(player().isPlay);
  gGuide::checkTrigger({31});
  walk("wait 300\ntap 375 600\nwait 20");
  // Step 31 has gone through by now. Triggering 34 sends the end, 341, instead of showing that
  // step, and gives play back.
  gGuide::checkTrigger({34});
  walk("wait 20\nexpect sent 010103 {\"guideID\": 341}");
  EXPECT_EQ(gGuide::guideID(), 41);
  EXPECT_TRUE(player().isPlay);
}

TEST_F(Guide, TheOldDialogueShowsWhileTheNewPlotIsOff) {
  player().isOpenNewPlot = Switch::off;
  gGuide::setHadDoneGuideID(307);
  gGuide::checkTrigger({17});
  walk(R"(wait 300
          expect no tag _imgNamedBox
          shot guide/oldDialogue.png
          tap "出府走走"
          wait 300
          expect text "备轿"
          shot guide/oldPlayer.png)");
}

TEST_F(Guide, AHintShowsOnceAndApartFromThePopup) {
  // Feature 8 is marked as seen in both lists, so the hint falls to 4, the next id; 5 is not
  // announced in the same call.
  player().tLockScene = player().tLockGongNeng = {8};
  int finished = 0;
  const gHint::HintOptions options{.funFnish = [&] { ++finished; }};
  gHint::checkTrigger({8, 4, 5}, options);
  walk(R"(wait 20
          expect sent 010105 {"sceneID": 4}
          expect text "解锁新功能：牢房"
          expect no text "解锁新功能：寻访"
          tap 100 100
          wait 50)");
  // The tap at 100, 100 misses the hint, which stays up and keeps play held until the tap at 400,
  // 675.
  EXPECT_FALSE(player().isPlay);
  walk("tap 400 675\nwait 50\nexpect no text \"解锁新功能\"");
  EXPECT_TRUE(player().isPlay);
  EXPECT_EQ(player().isFirstClear, std::vector{1});
  // Feature 4 has been shown, so no hint follows, but the callback still runs and brings the count
  // to 2.
  gHint::checkTrigger({4}, options);
  EXPECT_EQ(finished, 2);

  std::vector<int> announced;
  const auto announce = [&] {
    gHint::checkTriggerPopup({4, 15, 5}, [&](int id) { announced.push_back(id); });
  };
  player().isOpenCabinet = Switch::off;
  announce();
  announce();
  player().isOpenGongNent = Switch::off;
  announce();
  // Three calls announce 4 and 15 once each and leave 5 out. Feature 4 comes up although its hint
  // was already shown, because the popup's announcements are remembered apart from the hints.
  EXPECT_EQ(announced, (std::vector{4, 15}));
  EXPECT_EQ(hinted({15}), 0);
}

TEST_F(Guide, TheServerMovesSomeThresholds) {
  // The rank is one short of the three thresholds of 10, and map entry 2 is one short of the 6
  // that opens feature 4, so none of the five is due at first.
  player().officeLV = 9;
  player().battlefieldOfficeLv = 10;
  player().sutraOfficeLv = 10;
  player().feastOfficeLv = 10;
  player().map.set(2, 5);
  serverData::setTable("sutraConfig", {{9, {{6, 9}}}});
  EXPECT_EQ(hinted({16, 18, 7, 4, 11}), 0);
  player().map.set(2, 6);
  EXPECT_EQ(hinted({4}), 4);
  // Without the new feast, rank 9 is enough for feature 7.
  player().isOpenNewFeast = Switch::off;
  EXPECT_EQ(hinted({7}), 7);
  player().officeLV = 10;
  for (const int id : {16, 18, 11}) EXPECT_EQ(hinted({id}), id);
  // The switch outweighs the rank: feature 18 was due just before and no longer is.
  player().isOpenSutra = Switch::off;
  EXPECT_EQ(hinted({18}), 0);
}

TEST_F(Guide, EveryFeatureIsPointedToOnItsOwnScreen) {
  // The list is taken before the conditions are emptied and the game restarts.
  std::vector<gHint::Feature> features = gHint::Feature::all();
  Value always = Value::list();
  // An empty condition always holds, so the features are due whatever the fresh player has
  // reached.
  for (Value row : clientData::table("sceneUnlockConfig")) always.push(row.set("condition", Value::record()));
  driver.restart(drive::Walk::Documents::emptied);
  filelib::write(storage::documentsPath("source/assets/data/sceneUnlockConfig.lu"), always.toJson());
  storage::scanUpdateTree();
  walk("login here");
  ASSERT_EQ(features.size(), 18);
  for (const gHint::Feature& feature : features) {
    // Taking this one id out of the seen list makes its hint due; its place then decides whether
    // the home or the map has to be open.
    std::erase(player().tLockScene, feature.id);
    const bool isAtHome = clientData::table("unlockFeatures")[feature.id]["place"] == "府宅";
    walk(concat("open ", isAtHome ? "home.homeView" : "map.mapView", "\nexpect text \"解锁新功能：",
                feature.name, "\"\nexpect sent 010105 {\"sceneID\": ", feature.id, "}"));
  }
}

TEST_F(Guide, NoHintPointsToALockedDoor) {
  const std::pair<int, int> gateOfFeature[] = {{1, 5},   {5, 6},   {7, 13},  {8, 15}, {9, 24},
                                               {10, 19}, {11, 23}, {15, 22}, {16, 27}};
  for (int office = 1; office <= 12; ++office) {
    player().officeLV = office;
    player().map.set(2, office * 10);
    // A hint may be available only if its gate is open; an open gate without a hint is fine. Rank
    // and map entry 2 rise together, from 1 and 10 to 12 and 120.
    for (const auto& [feature, gate] : gateOfFeature)
      EXPECT_TRUE(!gHint::isAvailable(feature) || userModel::isCanGoto(gate)) << feature << " at " << office;
  }
}

TEST_F(Guide, TheQuestStepsNeverStrandThePlayer) {
  gGuide::setHadDoneGuideID(331);
  // The first claim is refused and must leave the button usable. The second is answered with the
  // next quest, after which 335 is reported and play comes back.
  walk(R"(reply 010102 {"mainMission": [0, 1, 1, 0, "初试", 2, [], 6, "升级", 0, 0, 2]}
          open home.homeView
          wait 600
          tap gPanel
          wait 400
          reply 010107 {"stat": 0, "msg": "繁忙"}
          tap _gButton
          wait 300
          tap "确定"
          wait 300
          reply 010107 {"reward": [], "mainMission": [0, 2, 0, 0, "再试", 2, [], 6, "升级", 0, 0, 1]}
          tap _gButton
          wait 1000
          expect sent 010103 {"guideID": 335}
          tap "位极人臣"
          wait 100
          expect player isPlay 1)");
  // With an empty quest there is nothing to point to, so opening the home ends the tutorial.
  gGuide::setHadDoneGuideID(331);
  walk("reply 010102 {\"mainMission\": []}\nopen home.homeView");
  EXPECT_FALSE(gGuide::isRunning());
}

}  // namespace
