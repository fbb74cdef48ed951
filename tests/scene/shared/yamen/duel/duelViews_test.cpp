/*
 * Plays the duel screens of a yamen visit from start to finish: the pre-fight screen, the replay,
 * result and award boxes, protect chains, the buff list and the one-key fight. The fixture puts a
 * model in the court that the screens share and installs small server tables. A test scripts a
 * server answer with a reply command before the tap or request that asks for it, then checks the
 * visible text, the messages sent, the model's data and the callbacks recorded. Taps depend on the
 * waits before them, because the views animate in and out.
 */
#include "data/clientData.hpp"
#include "data/serverData.hpp"
#include "drive/headless.hpp"
#include "drive/screen.hpp"
#include "model/userModel.hpp"
#include "model/yamen/duelMath.hpp"
#include "platform/audio/audio.hpp"
#include "platform/input/input.hpp"
#include "scene/active/newAreaYamen/newAreaYamenViewModel.hpp"
#include "scene/shared/yamen/court.hpp"
#include "scene/shared/yamen/duel/buffList.hpp"
#include "scene/shared/yamen/duel/oneKeyFight.hpp"
#include "scene/shared/yamen/duel/oneKeyWarning.hpp"
#include "scene/shared/yamen/duel/preFight.hpp"
#include "scene/shared/yamen/duel/protectViews.hpp"
#include "scene/shared/yamen/duel/replay.hpp"
#include "scene/shared/yamen/variantModels.hpp"
#include "support/gameTest.hpp"
#include "tools/timelib.hpp"
#include "util/text.hpp"

namespace yamen {
namespace {

using yamen::FightType;

// Pairs of buff type and percentage, one for each of the three levels in the price tables; the
// buff list shows the first as a 5% attack bonus.
constexpr const char* plainBuffs = "[[1, 5], [2, 8], [3, 20]]";

// What the city war and the debate knockout add to the model, as those activities will give it.
class FieldModel : public newAreaYamen::NewAreaYamenViewModel,
                   public yamen::CityWarModel,
                   public yamen::DebateModel {
 public:
  // Fixed values the field layout test looks for on screen, such as 东周-洛阳 and 6000/10000.
  yamen::CityName getCityName(int, int) const override { return {"东周", "洛阳", 2, 6000, 10000}; }
  yamen::PostInfo getPosInfo(int position, int cityID) const override {
    return {position == 1 && cityID == 1 ? "统帅" : "城主", position == 1 && cityID == 1 ? 1 : 2};
  }
  int64_t getPosSub(int, bool isChase) const override { return isChase ? 40 : 20; }
  int64_t bloodOf(int) const override { return 2000; }
  // Together with curBeganFightTime this sets when a debate runs out: one that began 240 seconds
  // ago has 60 left.
  int64_t debateSeconds() const override { return 300; }
  // Reads the visit's live data, so a test can move the start of the debate by writing to the
  // enemy's record.
  int64_t curBeganFightTime() const override { return data.fightInfo.enemyInfo.curBeganFightTime; }
};

// A cross-server yamen model in the court handed to the shared screens, with a visit under way against a
// made-up official whose middle slot is empty.
class DuelViews : public GameTest {
 protected:
  DuelViews() {
    walk("login");
    model = std::make_shared<newAreaYamen::NewAreaYamenViewModel>();
    court = {.model = model};
    model->data.tWinTimes = {3, 6, 9};  // as the entry answer leaves them
    // Takes the first unlocked servant of the logged-in user; 0 means none has been found yet and
    // keeps later ones from replacing it.
    for (const auto& [id, servant] : userModel::data().servants) {
      if (!servant.isLock && servantID == 0) servantID = id;
    }
    putTables();
  }

  static void putTables() {
    serverData::setTable("yamenCombo", Value::fromJson(R"([{"levelID": 1, "WinTimes": 3},
        {"levelID": 2, "WinTimes": 6}, {"levelID": 3, "WinTimes": 9}])"));
    serverData::setTable("yamenCombo_reward", Value::fromJson(R"([{"levelID": 1, "reward": [[2, 45, 0, 1],
        [2, 46, 0, 2], [1, 2, 0, 500]]}, {"levelID": 2, "reward": [[2, 115, 0, 1]]}])"));
    // Both price tables get the same rows, so prices here don't change when an enemy servant
    // falls.
    const char* prices = R"([{"levelID": 1, "buffType": 1, "gold": 0, "star": 20},
        {"levelID": 2, "buffType": 2, "gold": 50, "star": 0}, {"levelID": 3, "buffType": 3, "gold": 100, "star": 0}])";
    serverData::setTable("yamenBuff_first", Value::fromJson(prices));
    serverData::setTable("yamenBuff", Value::fromJson(prices));
  }

  // `info` is the visiting servant's record: bonuses, hit points, fight number, bought level, buffs.
  void startVisit(const std::string& protect = "[]",
                  const std::string& info = "[0, 0, 90000, 90000, 11, 0, [[1, 5], [2, 8], [3, 20]]]") {
    // The reply has to be scripted before reqReady asks for it. The enemy part ends in 0 beaten, 6
    // servants and a score of 880, which the pre-fight screen shows; its three slots hold servants
    // 2 and 3 around an empty one.
    walk(concat(
        R"(reply 090003_GC {"servant": [80, 120, 3, [[1, 10], [2, 10]]], "info": )", info,
        R"(, "enemy": ["沈万三", [[2, 70, 2, 0], [0, 0, 0, 0], [3, 65, 1, 0]], 0, 6, 880, 3], "protect": )",
        protect, "}"));
    model->reqReady({.fightType = FightType::arrest, .enemyUserID = 900001, .servantID = servantID}, [] {});
    walk("wait 100");
  }

  // The answer to a duel: the visiting servant's hit points after it, the seed, and book, score and star.
  static std::string duelAnswer(int64_t hpAfter, int64_t seed, const std::string& result = "[120, 35, 6]") {
    // After this answer the enemy's one remaining slot is the third, so the visit can go on. The
    // enemy servant's 60000 hit points, 90 attribute and skill levels 8 and 6 are the numbers the
    // replay test builds its second fighter from.
    return concat(R"({"info": [0, )", hpAfter, ", ", seed,
                  R"(, 0, null, null, 860, 12], "servant": [[0, 0, 0, 0], [0, 0, 0, 0], [3, 65, 1, 0]], )"
                  R"("enemyServant": [60000, 90, [8, 6]], "buff": )",
                  plainBuffs, R"(, "notice": [], "result": )", result, "}");
  }

  // Court and callbacks are overwritten here, so a caller's own values for them are lost; other
  // options pass through. The court is read at the time of the call, which lets a test swap it
  // between two screens. Leaving adds to leaves, and the end of a fight adds its two flags to
  // ends.
  Node openPreFight(PreFightOptions options = {}) {
    options.court = court;
    options.onCompleteBack = [this] { ++leaves; };
    options.createFightEndListener = [this](bool isOver, bool timedOut) {
      ends.push_back({isOver, timedOut});
    };
    options.curSceneLv = 12;
    return preFightView(options);
  }

  static bool shows(std::string_view text) { return drive::showsText(text); }
  // A finger lifted at `at`: whether the release played the click, at once or in the frames after it.
  static bool clicks(Point at) {
    // Compares the name of the sound playing on the channels from 2 up with the button sound of
    // the client table.
    const auto isClicking = [click = clientData::table("effectData")["button"].text()] {
      for (int channel = 2; channel < audio::channelCount; ++channel) {
        if (audio::playing(channel) == click) return true;
      }
      return false;
    };
    input::touch(Touch::Phase::began, at);
    drive::runFrames(1);
    input::touch(Touch::Phase::ended, at);
    // Sampled right after the release and again after each of three frames, and the results are
    // joined, so a click counts even if it starts late or is over before the last sample.
    bool isPlayed = isClicking();
    for (int frame = 0; frame < 3; ++frame) {
      drive::runFrames(1);
      isPlayed |= isClicking();
    }
    return isPlayed;
  }
  static bool hasTag(std::string_view tag) {
    return std::ranges::any_of(drive::sights(),
                               [tag](const drive::Sight& sight) { return sight.tag == tag; });
  }

  // Held by its base type, so a test can put in a FieldModel; it must then build a new court too,
  // since the court keeps the model it was given.
  std::shared_ptr<newAreaYamen::NewAreaYamenViewModel> model;
  Court court;
  int servantID = 0;
  int leaves = 0;
  // The isOver and timedOut flags of each reported fight end, in the order they came.
  std::vector<std::pair<bool, bool>> ends;
};

TEST_F(DuelViews, TheReplayLandsTheBlowsOfTheServersFight) {
  startVisit();
  openPreFight();
  // The visit has no bought level, so choosing a slot first asks whether to fight without a buff.
  // Refusing must send nothing, and the slot chosen afterwards must be the one requested.
  walk(R"(shot yamenPreFight.png
          tap _gSlot1
          expect text "未购买临时属性加成，是否继续战斗？"
          tap "取消"
          expect not sent 090004_GC
          tap _gSlot3)");
  // Only the visible slots fight; the request names slot 3.
  walk(concat("reply 090004_GC ", duelAnswer(41000, 20240611), "\ntap \"确定\"\nwait 10"));
  walk(R"(expect sent 090004_GC {"index": 3, "fightNo": 11})");
  // The fighters as the duel answer gives them, before the first blow.
  yamen::Fighter one = model->data.fightInfo.myInfo.sModel;
  // The duel starts from the 90000 hit points of the visit record, not from the 41000 the answer
  // gives for afterwards.
  one.curHP = one.maxHP = 90000;
  const yamen::Fighter two{.servantID = 3,
                           .lv = 65,
                           .curHP = 60000,
                           .maxHP = 60000,
                           .totalAttr = 90,
                           .critRatio = yamen::Battle::getSkilllv(1, 8),
                           .critAdd = yamen::Battle::getSkilllv(2, 6)};
  // Fights the duel again from the seed in the answer, so the replay on screen can be held against
  // the same blows.
  const auto duel = yamen::duel::fight(20240611, one, two, {0, 0});
  // isPlay stays false from the replay until the result box has been closed.
  EXPECT_FALSE(userModel::data().isPlay);
  walk("wait 700\nshot yamenReplay.png\nwait 1500\nshot yamenReplayHit.png\nwait 60000");
  const yamen::FightData& end = model->data.fightInfo.fightData;
  ASSERT_FALSE(duel.blows.empty());
  EXPECT_EQ(end.roleOne.curHP == 0, !duel.isWon());
  EXPECT_EQ(duel.isWon() ? end.roleTwo.curHP : end.roleOne.curHP, 0);
  // The last blow takes the loser to 0, so the one before it, which struck the winner, holds what
  // the winner has left.
  EXPECT_EQ(duel.isWon() ? end.roleOne.curHP : end.roleTwo.curHP, duel.blows[duel.blows.size() - 2].hpLeft);
  walk(R"(expect text "书籍经验+120"
          expect text "衙门分数+35"
          shot yamenDuelWon.png)");
  EXPECT_FALSE(userModel::data().isPlay) << "the result box holds the screen";
  walk("tap 375 100\nwait 500");
  EXPECT_TRUE(userModel::data().isPlay);
  EXPECT_EQ(ends, (std::vector<std::pair<bool, bool>>{{false, false}}))
      << "the server's servant still stands";
}

TEST_F(DuelViews, TheReplayEndsAsTheStandInServerFoughtIt) {
  walk("phase running");
  // No replies are scripted in this test, so enter, rival and ready have to run in this order,
  // with waits for the answers: the ready request uses the enemy that the rival request put into
  // the model.
  model->reqEnter({.values = Value::fromJson(R"({"activeType": 409})")}, [] {});
  walk("wait 100");
  model->reqRival([] {});
  walk("wait 100");
  model->reqReady({.fightType = FightType::arrest, .enemyUserID = model->data.enemyUserID, .servantID = 24},
                  [] {});
  walk("wait 100");
  ASSERT_TRUE(model->data.haveAccept);
  openPreFight();
  walk("tap _gSlot1\ntap \"确定\"\nwait 10\nexpect sent 090004_GC {\"index\": 1}\nwait 90000");
  const auto& info = model->data.fightInfo;
  // The winner is read from the hit points the server left, and the replay must agree with it.
  const bool isWon = info.myInfo.curHP > 0;
  EXPECT_EQ(info.fightData.roleTwo.curHP == 0, isWon);
  // The server's number may be below zero, while the replay stops at 0.
  EXPECT_EQ(info.fightData.roleOne.curHP, std::max<int64_t>(info.myInfo.curHP, 0))
      << "the hit points the server left";
  EXPECT_TRUE(shows(isWon ? "大获全胜" : "请大人再接再厉哦"));
}

TEST_F(DuelViews, RandomTouchesOnAVisitAgainstTheStandInLeaveNothingBroken) {
  walk("phase running");
  model->reqEnter({.values = Value::fromJson(R"({"activeType": 409})")}, [] {});
  model->reqReady({.fightType = FightType::arrest, .servantID = 24}, [] {});
  walk("wait 100");
  const Node holder = stage().add(newGroup());
  // Naming the holder as parent keeps the screens below one node, so an empty holder means the
  // screen has closed.
  court = {.model = model, .gPar = holder};
  // As a scene does, the screen comes back while the visit goes on.
  for (int round = 0; round < 4; ++round) {
    // Reopened only when the last round closed the screen and the visit still runs; otherwise the
    // touches go on with whatever is open.
    if (holder.numChildren() == 0 && model->data.haveAccept)
      openPreFight({.parent = holder, .oneKeySwitch = 1});
    // The rounds pass 11 to 14, so they differ from one another but stay the same from run to run.
    walk(concat("monkey 150 ", 11 + round));
  }
  // The holder may go while views are still animating; the wait after it gives callbacks left
  // behind time to run.
  holder.removeSelf();
  walk("wait 2000");
}

TEST_F(DuelViews, SkippingOpensTheServersResultAndEndsTheVisitOnClose) {
  startVisit();
  openPreFight();
  // Zero hit points after the duel make this a loss. Skipping must go straight to the server's
  // result, without streak progress, and closing the box must report the visit as over.
  walk(concat("reply 090004_GC ", duelAnswer(0, 77, "[10, -20, 0]"), "\ntap _gSlot1\ntap \"确定\"\nwait 10"));
  walk(R"(wait 1500
          tap _btnSkip
          wait 600
          expect text "请大人再接再厉哦"
          expect no text "连胜"
          shot yamenDuelLost.png
          tap 375 100
          wait 500)");
  EXPECT_EQ(ends, (std::vector<std::pair<bool, bool>>{{true, false}}));
  EXPECT_TRUE(userModel::data().isPlay);
  EXPECT_FALSE(model->data.haveAccept);
}

TEST_F(DuelViews, TheResultBoxCountsTowardsTheNextStreakAward) {
  struct Case {
    int beaten, servantNum;
    const char* shown;
    bool isAward;
  };
  // With steps at 3, 6 and 9, two beaten of six still have step 3 ahead, three of six have reached
  // it, and a roster of two can't reach it at all.
  const Case cases[] = {
      {2, 6, "场后获得连胜奖励", false}, {3, 6, "已达成连胜奖励", true}, {3, 2, nullptr, false}};
  for (const Case& c : cases) {
    auto& info = model->data.fightInfo;
    info.myInfo.curHP = 100;
    info.enemyInfo.deadServantNum = c.beaten;
    info.enemyInfo.servantNum = c.servantNum;
    info.fighgEffectInfo.result = {.bookExp = 5, .score = 2, .star = 1};
    int closed = 0;
    createFightEndView(court, [&closed] { ++closed; });
    walk("wait 600");
    // For a case without text both sides are false and this passes by itself, which is why the
    // next line checks that case separately.
    EXPECT_EQ(c.shown != nullptr && shows(c.shown), c.shown != nullptr) << c.beaten;
    if (c.shown == nullptr) EXPECT_FALSE(shows("连胜")) << "no progress when the step is out of reach";
    walk(concat("shot yamenStreak", c.beaten, "of", c.servantNum, ".png\ntap 375 100\nwait 400"));
    EXPECT_EQ(hasTag("_imgAwardTitle"), c.isAward) << c.beaten;
    // On a reached step the award view opens in place of the callback, so closed stays 0.
    EXPECT_EQ(closed, c.isAward ? 0 : 1);
    // The award would otherwise cover the next case's box and take its taps.
    if (c.isAward) stage().removeChildren();
  }
}

// Only a won chase names its bonus; a lost one still leaves the room for it.
TEST_F(DuelViews, TheResultLinesStartBelowTheBoxCentreAndLowerOnAChase) {
  struct Case {
    bool isWon, isChase;
    const char* firstLine;
    double y;
    bool hasChaseLine;
  };
  // A chase moves the first line from 10 to 40 below the centre whether won or lost, while the
  // bonus text appears for the won chase alone.
  const Case cases[] = {{true, false, "_rtxtScore", 10, false},
                        {true, true, "_rtxtScore", 40, true},
                        {false, false, "_txtLabel", 10, false},
                        {false, true, "_txtLabel", 40, false}};
  for (const Case& c : cases) {
    model->data.fightType = c.isChase ? FightType::chase : FightType::arrest;
    model->data.fightInfo.myInfo.curHP = c.isWon ? 100 : 0;
    const Node box = createFightEndView(court, {});
    walk("wait 100");
    const auto sights = drive::sights();
    // Climbs from each visible node to the box and compares the tag on arrival, so a node with the
    // same tag elsewhere on the screen can't be picked.
    const auto line = std::ranges::find_if(sights, [&](const drive::Sight& sight) {
      for (Node above = sight.node; above; above = above.parent()) {
        if (above == box) return sight.tag == c.firstLine;
      }
      return false;
    });
    ASSERT_NE(line, sights.end()) << c.firstLine;
    // A node's x and y count from its parent, so both positions are converted through their
    // parents before they are subtracted.
    const auto canvasY = [](Node node) { return node.parent().localToContent({node.x(), node.y()}).y; };
    EXPECT_DOUBLE_EQ(canvasY(line->node) - canvasY(box), c.y) << c.isWon << " " << c.isChase;
    EXPECT_EQ(shows("追捕加成：敌方扣分翻倍"), c.hasChaseLine) << c.isWon << " " << c.isChase;
    walk(concat("shot yamenResult", c.isWon ? "Won" : "Lost", c.isChase ? "Chase" : "", ".png"));
    // The box has to go before the next case, or its bonus text would still be found.
    box.removeSelf();
    walk("wait 100");
  }
}

TEST_F(DuelViews, TheSiegeLabelsEveryScoreAsDamage) {
  court = {.model = model, .activeType = Variant::siege};
  auto& data = model->data;
  data.fightType = FightType::chase;
  data.fightInfo.myInfo.curHP = 100;
  data.fightInfo.fighgEffectInfo.result = {.bookExp = 5, .score = 2, .star = 1};
  // A score label is passed in, yet the siege must still word the score as damage, and the chase
  // bonus as well.
  createFightEndView(court, {}, {.strScore = "衙门分数"});
  walk(R"(wait 100
          expect text "造成伤害+2"
          expect text "追捕加成：敌方承受伤害翻倍"
          shot yamenSiegeChase.png)");
}

TEST_F(DuelViews, TheStreakAwardClosesOnlyOnceACardIsTurned) {
  int closed = 0;
  winAward(court, 3, [&closed] { ++closed; });
  // Neither tap beside the cards may close the award, during its entrance or once the cards lie
  // still, because no card has been turned.
  walk(R"(wait 200
          tap 375 1300
          wait 400
          shot yamenAwardCards.png
          tap 375 1300
          reply 090006_GC {"reward": [2, 46, 0, 2]})");
  EXPECT_EQ(closed, 0);
  // The top row's middle card.
  walk(R"(tap 375 565
          wait 350
          tap 375 1300
          expect text "获得"
          shot yamenAwardTurned.png)");
  // The tap after the turned card leaves the screen held; the next one releases it and runs the
  // callback, once in total.
  EXPECT_FALSE(userModel::data().isPlay);
  walk("tap 375 1300\nwait 300");
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(userModel::data().isPlay);
}

TEST_F(DuelViews, AResultViewClosesByItsMaskWithoutAClick) {
  model->data.fightInfo.myInfo.curHP = 100;
  createFightEndView(court, {});
  walk("wait 600");
  // The touch does two jobs here: it tests for the sound and closes the box, which clears the
  // screen for the next view.
  EXPECT_FALSE(clicks({375, 100})) << "the duel's result box";
  protectEndView(court, true, {});
  walk("wait 600");
  EXPECT_FALSE(clicks({375, 100})) << "the card after a protect chain";
  winAward(court, 3);
  walk(R"(wait 400
          reply 090006_GC {"reward": [2, 46, 0, 2]})");
  // The one touch that must click also shows that the helper can hear a click, without which the
  // silent checks would prove little.
  EXPECT_TRUE(clicks({375, 565})) << "a card is a control";
  // Gives the turned card time to finish, so that a single touch on the mask closes the award.
  walk("wait 3000");
  EXPECT_FALSE(clicks({375, 1300})) << "the streak award";
  EXPECT_FALSE(hasTag("_imgAwardTitle")) << "which has closed";
}

TEST_F(DuelViews, AProtectChainIntroducesEachProtectorAndEndsWithTheLoss) {
  // The last two numbers of the records run from 90000 to 60000 and from 60000 to 0, so the
  // visiting servant beats the first protector and falls to the second.
  startVisit(
      R"([["赵大", 2, 3, 0, 70, 50000, 90, 10, 50, 31, 90000, 60000], ["钱二", 4, 2, 0, 65, 40000, 80, 10, 50, 32, 60000, 0]])");
  ASSERT_EQ(model->data.enemyProtectInfo.size(), 2u);
  int lost = 0, won = 0;
  // The callbacks hold references to the counters, so the chain has to finish while this test's
  // locals still exist.
  const auto replay = [&](const yamen::ProtectStep& step) {
    fightAnimations(court, {.isOver = step.isOver,
                            .isNext = step.isNext,
                            .tInfo = step.tInfo,
                            .onComplete = [&won] { ++won; },
                            .protectEndListener = [&lost] { ++lost; }});
  };
  // The test maps and starts the first step itself; the second protector appears once the first
  // result is closed, with no further call from here. The first intro is tapped away, the second
  // is left to run out.
  const yamen::ProtectStep first = model->mappingProtectData();
  protectFight(court, first.tInfo, [&] { replay(first); });
  walk(R"(wait 1000
          shot yamenProtectIntro.png
          tap 375 300
          wait 200
          expect text "赵大"
          expect text "门客前来援助"
          tap _btnSkip
          wait 700
          expect text "恭喜大人击退敌方援军"
          tap 375 100
          wait 700
          expect text "钱二"
          wait 4000
          tap _btnSkip
          wait 700
          expect text "虽败犹荣"
          shot yamenProtectLost.png
          tap 375 100
          wait 300)");
  // The chain ends through the loss callback alone, with the list used up, one protector counted
  // and the visit over.
  EXPECT_EQ(lost, 1);
  EXPECT_EQ(won, 0);
  EXPECT_TRUE(model->data.enemyProtectInfo.empty());
  EXPECT_EQ(model->data.numProtect, 1);
  EXPECT_FALSE(model->data.haveAccept);
}

TEST_F(DuelViews, ASkippedIntroRunsItsCallbackOnce) {
  int done = 0;
  protectFight(court, {.name = "孙三", .areaType = 2, .servantID = 3}, [&done] { ++done; });
  // This tap comes about 300 ms in, too early to skip. The later one does skip, and the long wait
  // after it covers the time the intro would have ended by itself, which must not run the callback
  // again.
  walk("wait 300\ntap 375 300\nwait 300");
  EXPECT_EQ(done, 0) << "no skip in the first half second";
  walk("tap 375 300\nwait 5000");
  EXPECT_EQ(done, 1);
}

TEST_F(DuelViews, ABoughtBuffStampsItsRowAndClosesTheList) {
  startVisit();
  // Level 1 costs 20 stars, which leaves the 80 that the scripted answer reports.
  userModel::data().star = 100;
  int refreshed = 0;
  stage().insert(createBuffList(court, [&refreshed] { ++refreshed; }));
  walk(R"(wait 300
          expect text "临时攻击加成5%"
          expect text "隐藏临时属性加成"
          shot yamenBuffList.png
          reply 090005_GC {"info": [90000, 5, 0, 80, 1000]}
          tap "购买"
          wait 100)");
  EXPECT_EQ(model->data.fightInfo.myInfo.buyLevel, 1);
  walk("wait 600\nshot yamenBuffBought.png\nwait 2000");
  EXPECT_EQ(refreshed, 1);
  EXPECT_FALSE(shows("隐藏临时属性加成")) << "the list closes by itself";

  // Opened again with level 1 bought, the list must offer nothing more to buy.
  stage().insert(createBuffList(court, {}));
  walk("wait 300");
  EXPECT_FALSE(shows("购买")) << "one level a duel";
}

TEST_F(DuelViews, AnUnaffordableOrOverflowingBuffAsksFirst) {
  // Level 3 restores 20%. Even counted from the current 85000 that is 17000, which makes 102000
  // and passes the maximum of 100000.
  startVisit("[]", "[0, 0, 85000, 100000, 11, 0, [[1, 5], [2, 8], [3, 20]]]");
  userModel::data().star = 0;
  // Gold covers the 100 of level 3, so its question is about hit points and not the price; level 1
  // fails because there are no stars for its 20.
  userModel::data().gold = 1000;
  stage().insert(createBuffList(court, {}));
  walk(R"(wait 300
          tap "购买" 1
          expect text "费用不足，无法购买"
          tap "确定"
          tap "购买" 3
          expect text "血量超出上限，是否购买？"
          tap "取消"
          expect not sent 090005_GC)");
}

TEST_F(DuelViews, TheOneKeyWarningFollowsTheVisit) {
  using duel::oneKeyWarning;
  struct Case {
    int beaten, chosen, bought;
    std::vector<std::string> lines;
  };
  // Before the first enemy servant falls, both lines appear as soon as either the first buff or
  // the automatic purchase is missing, and none when both are set. Afterwards the first buff no
  // longer matters, so even three bought levels leave a single line about the automatic purchase,
  // now numbered 1.
  const Case cases[] = {
      {0, 0, 0, {"1.未购买首次临时属性加成", "2.未选择战斗中自动购买加成"}},
      {0, 0, 1, {"1.已购买首次临时属性加成", "2.未选择战斗中自动购买加成"}},
      {0, 2, 0, {"1.未购买首次临时属性加成", "2.已选择战斗中自动购买加成"}},
      {0, 2, 1, {}},
      {1, 0, 3, {"1.未选择战斗中自动购买加成"}},
      {2, 3, 0, {}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> texts;
    for (const duel::WarningLine& line : oneKeyWarning(c.beaten, c.chosen, c.bought))
      texts.push_back(line.text);
    EXPECT_EQ(texts, c.lines) << c.beaten << " " << c.chosen << " " << c.bought;
  }
}

TEST_F(DuelViews, TheOneKeyFightShowsTheWholeRun) {
  startVisit();
  // Without gold the middle level, at 50, is refused, while the first level costs no gold and
  // stays open to choose.
  userModel::data().gold = 0;
  int closed = 0;
  createOneKeyFight(court, {.servantID = servantID, .onResultClosed = [&closed] { ++closed; }});
  // Confirming the first level still brings up the warning, since no first buff was bought. The
  // 350 book experience in the result is the 300 of the run plus the 50 from the last lottery
  // reward.
  walk(R"(wait 300
          expect text "自动购买初级加成"
          shot yamenOneKey.png
          tap "自动购买中级加成"
          tap "确定"
          expect text "元宝不足，无法购买加成"
          wait 1200
          tap "自动购买初级加成"
          tap "确定"
          expect text "未购买首次临时属性加成"
          shot yamenOneKeyWarning.png
          reply 090011_GC {"info": [0, 0, 1800, 2, 4], "result": [300, 88, -5, 0], "lotteryReward": [[2, 46, 0, 1], [3, 1, 11, 50]], "notice": []}
          tap "确定"
          wait 600
          expect text "名门客"
          expect text "书籍经验+350"
          expect text "-5"
          shot yamenOneKeyResult.png)");
  // The level chosen last is the one sent, not the refused one.
  walk(R"(expect sent 090011_GC {"autoBuyBuff": 1})");
  walk("tap 375 100\nwait 400");
  EXPECT_EQ(closed, 1);
}

TEST_F(DuelViews, ThePreFightScreenSendsOneFightAndGuardsTheOneKeyButton) {
  // Level 2 is already bought here, so tapping a slot sends the fight at once, without the
  // question about a missing buff.
  startVisit("[]", "[0, 0, 90000, 90000, 11, 2, [[1, 5], [2, 8], [3, 20]]]");
  model->data.oneKeyNeedVIP = 20;
  model->data.isOpenOnekey = false;
  // Two beaten of six give the 4/6 on the screen.
  model->data.fightInfo.enemyInfo.deadServantNum = 2;
  openPreFight({.showAttrPanel = false, .oneKeySwitch = 1});
  // The first back closes the buff list and not the screen, so leaves is still 0 below. After the
  // server refuses the fight, a tap on another slot must not send a second one.
  walk(R"(wait 300
          expect text "隐藏临时属性加成"
          back
          wait 300
          shot yamenPreFightOneKey.png
          expect text "门客数量：4/6"
          expect text "（分数：880）"
          tap _btnOneKey
          expect text "解锁条件：VIP等级达到VIP20"
          reply 090004_GC {"stat": -7, "msg": "对手已闭门谢客"}
          tap _gSlot1
          expect sent 090004_GC {"index": 1}
          tap "确定"
          tap _gSlot3
          expect not sent 090004_GC)");
  EXPECT_EQ(leaves, 0);
  walk("back\nwait 10");
  EXPECT_EQ(leaves, 1);
}

TEST_F(DuelViews, TheFieldLayoutsShowTheCityAndTheDebate) {
  const auto field = std::make_shared<FieldModel>();
  // Both the member and the court must point to the new model before the visit starts, because
  // startVisit fills the member and the screens read the court.
  model = field;
  court = {.model = model, .activeType = Variant::cityWar};
  startVisit();
  // Written after startVisit, whose answer fills this same record, and before the screen opens.
  auto& enemy = model->data.fightInfo.enemyInfo;
  enemy.position = 1;
  enemy.enemyCityID = 1;
  enemy.sufferDamage = 350;
  const Node city = openPreFight();
  walk(R"(wait 300
          expect text "东周-洛阳"
          expect text "（承受伤害：350）"
          expect text "6000/10000"
          shot yamenPreFightCity.png)");
  // The city screen goes first, so its text and callbacks can't mix with those of the debate.
  city.removeSelf();

  court = {.model = model, .activeType = Variant::debate};
  enemy.yamenIntegral = 1500;
  // Four of the debate's five minutes have passed, so the 61 second wait below runs past its end.
  enemy.curBeganFightTime = timelib::getCurTime() - 4 * 60;
  openPreFight();
  walk(R"(wait 300
          expect text "1500 / 2000"
          expect text "论战倒计时："
          shot yamenPreFightDebate.png
          wait 61000)");
  EXPECT_EQ(ends, (std::vector<std::pair<bool, bool>>{{false, true}})) << "the debate ran out";
  EXPECT_FALSE(shows("准奏")) << "the visit still runs, so no report";
}

}  // namespace
}  // namespace yamen
