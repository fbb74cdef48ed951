/*
 * Checks how a single guide step is drawn and answered: where the lit hole and its text go, when a
 * dialogue takes a tap and which conditions let a step start. Actions are parsed from short JSON
 * records, and the pieces they draw are found by tag and measured. The fixture logs in first;
 * tests then write straight into the shared player data, which must happen before the step is
 * shown or triggered. The numbering tables are checked at their edges.
 */
#include "cUI/prefab.hpp"
#include "data/storageData.hpp"
#include "drive/screen.hpp"
#include "gamelib/guide/gGuide.hpp"
#include "gamelib/guide/gHint.hpp"
#include "gamelib/guide/guideMapping.hpp"
#include "gamelib/guide/spotlight.hpp"
#include "model/userModel.hpp"
#include "support/gameTest.hpp"
#include "util/filelib.hpp"

namespace {

class GuideActions : public GameTest {
 protected:
  GuideActions() { walk("login"); }
  static PlayerData& player() { return userModel::data(); }
  static gGuide::Action action(std::string_view json) { return gGuide::Action::from(Value::fromJson(json)); }

  // Returns the bounds of the first piece in sight with this tag. If there is none, the test is
  // marked as failed but goes on with empty bounds.
  static Bounds seen(std::string_view tag) {
    for (const drive::Sight& sight : drive::sights()) {
      if (sight.tag == tag) return sight.node.contentBounds();
    }
    ADD_FAILURE() << tag << " is not in sight";
    return {};
  }

  // The layer is removed after measuring; otherwise the next call could find this one's piece
  // under the same tag.
  static Bounds spotlight(const gGuide::Action& shown, std::string_view tag, int stepID = 1) {
    const Node layer = newGroup();
    gGuide::showSpotlight(layer, shown, stepID, {});
    const Bounds bounds = seen(tag);
    layer.removeSelf();
    return bounds;
  }
};

TEST_F(GuideActions, TheHoleFollowsTheArrangementOfTheHome) {
  // The three areas differ in width alone, so the width of the frame tells which one was chosen.
  const auto shown = action(R"({"canTouchArea": [375, 600, 100, 50], "canNewTouchArea": [375, 600, 200, 50],
                                "canNewTouchArea2": [375, 600, 300, 50]})");
  const struct {
    bool unlocksOneByOne, hasAdvisor, isFullyUnlocked;
    // While features unlock one by one and not all are open, an advisor selects the third area and
    // no advisor the first. In the other cases an advisor selects the first and no advisor the
    // second.
    double width;
  } cases[] = {{true, false, false, 100},  {true, true, false, 300}, {false, true, false, 100},
               {false, false, false, 200}, {true, false, true, 200}, {true, true, true, 100}};
  for (const auto& each : cases) {
    player().isOpenGongNent = each.unlocksOneByOne ? Switch::on : Switch::off;
    player().isOpenMaster = Switch::on;
    player().isActiveMaster = each.hasAdvisor ? Switch::on : Switch::off;
    // A player counts as fully unlocked when the list holds their userID.
    storageData::data().set("tIsAllLock",
                            each.isFullyUnlocked ? Value::list({player().userID}) : Value::list());
    // The frame is 44 wider than its hole, so the 300 wide area gives 344. The message is the
    // row's index in cases.
    EXPECT_EQ(spotlight(shown, "_imgFrame").width(), each.width + 44) << &each - cases;
  }
}

TEST_F(GuideActions, TheTextGoesAboveAHoleAtTheFoot) {
  const auto high = action(R"({"canTouchArea": [375, 300, 100, 100], "plain": ["一", "二"], "plainBg": 10})");
  const auto low = action(R"({"canTouchArea": [375, 1250, 100, 100], "plain": ["一", "二"], "plainBg": 10})");
  // For the hole at 300 the text box starts below it, at 400; for the one at 1250 it ends above
  // it, at 1160. Steps 19 and 35 have places of their own: with the same low hole the box ends at
  // 1120 or starts at 900.
  EXPECT_NEAR(spotlight(high, "_imgBack").yMin, 400, 0.01);
  EXPECT_NEAR(spotlight(low, "_imgBack").yMax, 1160, 0.01);
  EXPECT_NEAR(spotlight(low, "_imgBack", 19).yMax, 1120, 0.01);
  EXPECT_NEAR(spotlight(low, "_imgBack", 35).yMin, 900, 0.01);
  gGuide::showSpotlight(newGroup(), action(R"({"canTouchArea": [375, 745, 120, 120], "box": "circle",
                                               "plain": ["点击此处"], "isFight": true})"),
                        1, {});
  walk(
      "wait 100\nexpect no tag _imgFrame\nshot guide/circle.png\ntap 375 745\nexpect scene "
      "home.producingView");
}

TEST_F(GuideActions, AHintsDialogueTakesATapOnceItHasFadedIn) {
  const std::pair<const char*, const char*> pages[] = {
      {"wife",
       R"({"roleName": "红颜", "roleImg": "wife", "wifeID": 1, "doOther": true, "plain": ["老爷回来了"]})"},
      {"scaled", R"({"roleName": "管仲", "roleImg": "assets/image/servant/full/1.png", "roleScale": 0.7,
                     "plain": ["大人请看"]})"}};
  for (const auto& [name, json] : pages) {
    int taps = 0;
    gHint::dialogue(action(json), {.onNext = [&] { ++taps; }});
    // The first tap comes before the dialogue has faded in and is ignored; the one after 600 ms
    // counts, which makes one in total.
    walk(concat("tap 375 745\nwait 600\nshot guide/", name, ".png\ntap 375 745"));
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(player().isPlay);
  }
  bool wasRun = false;
  // The callback has to run before checkRun returns, since wasRun is read without a wait.
  // Afterwards the dialogues are gone and isPlay is back, though answering them had left it false.
  gHint::checkRun([&](bool isRun) { wasRun = isRun; });
  EXPECT_TRUE(wasRun);
  walk("expect no text \"大人请看\"\nexpect no text \"老爷\"\nexpect player isPlay 1");
}

TEST_F(GuideActions, AStepWaitsForItsConditions) {
  driver.restart(drive::Walk::Documents::emptied);
  // The table has to be in the documents folder and found by the scan before the login, so that
  // the guide works with these two steps.
  filelib::write(storage::documentsPath("source/assets/data/guideSteps.lu"),
                 R"([{"id": 37, "sp": 1, "officeLV": 13, "isHadAdultChild": 1,
                      "actions": [{"guidFunc": "dialogue", "plain": ["恭喜高升"]}]}, {"id": 38}])");
  storage::scanUpdateTree();
  walk("login here");
  gGuide::setHadDoneGuideID(0);
  // The first pair fails on rank, 12 instead of 13, the second on isHadAdultChild, 2 instead of 1,
  // and the third meets both. The check at the top of the loop covers the pass before it; the tap
  // after the loop confirms the third.
  for (const auto [office, examinations] : {std::pair{12, 1}, {13, 2}, {13, 1}}) {
    EXPECT_FALSE(drive::showsText("恭喜高升"));
    player().officeLV = office;
    player().isHadAdultChild = examinations;
    gGuide::checkTrigger({37});
    walk("wait 300");
  }
  walk("tap \"恭喜高升\"\nexpect sent 010103 {\"guideID\": 337}");
  EXPECT_EQ(gGuide::lastSpID(), 37);
}

TEST_F(GuideActions, EachNumberingCoversItsOwnRange) {
  using namespace gGuide;
  // Each row gives both ends of a range and what they map to. guideMapping2 lowers by 100, so 101
  // to 122 become 1 to 22, whereas guideMapping is no fixed shift: 1 stays 1 but 14 becomes 20.
  const struct {
    std::optional<int> (*mapping)(int);
    int first, firstTo, last, lastTo;
  } cases[] = {{guideMapping, 1, 1, 14, 20},     {guideMapping2, 101, 1, 122, 22},
               {guideMapping3, 1, 101, 22, 122}, {guideMapping4, 201, 1, 238, 38},
               {guideMapping5, 1, 201, 38, 238}, {guideMapping7, 301, 1, 338, 38},
               {guideMapping8, 1, 301, 38, 338}, {guideMapping9, 31, 33, 39, 41}};
  for (const auto& each : cases) {
    SCOPED_TRACE(&each - cases);
    EXPECT_EQ(each.mapping(each.first), each.firstTo);
    EXPECT_EQ(each.mapping(each.last), each.lastTo);
    // One step outside either end must give an empty optional; a result of 0 would still count as
    // a mapping and fail.
    EXPECT_FALSE(each.mapping(each.first - 1) || each.mapping(each.last + 1));
  }
}

}  // namespace
