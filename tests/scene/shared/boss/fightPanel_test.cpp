/*
 * Plays a visit to the boss fight panel against the fake fight model, mostly through taps and
 * waits, and checks the texts, the scene index and the model's counters. The panel polls the
 * enemy's state on a timer, and a fight, a kill or a close has to stop or restart that timer. Many
 * tests therefore hold an answer back and release it at an awkward moment. Others cover the
 * ranking with its pinned own row, the servant list and the layouts of particular events. Several
 * waits last 5100 milliseconds, just past the first poll at 5 seconds.
 */
#include "scene/shared/boss/fightPanel.hpp"

#include "gamelib/dialogs/backKey.hpp"
#include "scene/shared/boss/fakeModels.hpp"
#include "scene/shared/boss/fightParts.hpp"
#include "support/gameTest.hpp"

namespace boss {
namespace {

class FightPanel : public GameTest {
 protected:
  FightPanel() {
    // The login comes first because takeServants reads the servants from the logged-in user's
    // data.
    walk("login");
    model->takeServants();
  }

  // Builds a new group each time while the model stays the same, so a test can open the panel
  // again on changed state. The enemy look is set anew here, but the event texts in look are left
  // as the test set them.
  void open(std::optional<FightLayout> layout = {}) {
    look.enemy = [](int enemyID) {
      return EnemyLook{.name = enemyID == 1 ? "妖后" : "护法",
                       .art = concat("assets/image/scene/rootDemon/areaRole/role", enemyID, ".png"),
                       .figure = enemyID == 1 ? "rootDemon/boss1hand" : "",
                       .taunts = {"凡人也敢犯我？"},
                       .hpText = enemyID == 1 ? Fn<std::string(int64_t, int64_t)>(hpPercentText) : nullptr};
    };
    group = newGroup(stage());
    showFightPanel({.group = group,
                    .model = model,
                    .look = look,
                    .onComplete = [this] { ++completed; },
                    .layout = std::move(layout)});
  }

  std::shared_ptr<FakeFight> model = std::make_shared<FakeFight>();
  FightLook look;
  Node group;
  int completed = 0;
};

TEST_F(FightPanel, ShowsTheEnemyTheServantAndTheRanking) {
  open();
  walk(R"(wait 300
          expect text "妖后"
          expect text "血量：60%"
          expect text "伤害排行"
          expect text "凡人也敢犯我？"
          expect text "15%"
          shot boss-fight.png)");
  EXPECT_EQ(gUI::curSceneIndex(), 11);
  // The servant list opens above the panel, so the first back closes only the list and the second
  // ends the visit.
  walk("tap 200 830\nwait 300");
  EXPECT_EQ(gUI::curSceneIndex(), 12);
  walk(R"(back
          expect text "伤害排行"
          expect no text "战力降序")");
  EXPECT_EQ(gUI::curSceneIndex(), 11);
  walk("back");
  EXPECT_EQ(model->leaves, 1);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(model->polls, 0);
  // Six seconds reach beyond the first poll, so a count still at 0 shows that closing has stopped
  // the timer.
  walk("wait 6000\nexpect no text \"伤害排行\"");
  EXPECT_EQ(model->polls, 0);
}

TEST_F(FightPanel, TheOwnRowIsPinnedWhileTheListHidesItAndIsKnownByServerToo) {
  const PlayerKey own = PlayerKey::own();
  // Place 2 has the player's id with another area and place 7 has the full key. Pinning 7 proves
  // that both parts are compared.
  model->state.damage[1].key = {own.userID, own.area + 1};  // the same id on another server
  model->state.damage[6].key = own;
  look.texts.rankRow = "向{1}出手";  // the event's own words
  open();
  walk(R"(wait 100
          expect tag _ownRow
          expect text "7."
          expect text "向妖后出手"
          expect no text "玩家7"
          shot boss-fight-own.png)");

  model->state.damage[6].key = {};
  // Now the full key sits at place 2, inside the visible window, so after the next poll the extra
  // row must disappear.
  model->state.damage[1].key = own;
  model->nextPoll = model->state;
  walk(R"(wait 5100
          expect text "玩家2"
          expect no tag _ownRow)");
  EXPECT_EQ(model->polls, 1);
}

TEST(FightRanking, TheOwnRowCountsAsInTheWindowWhileItsLowerEdgeIsInside) {
  const struct {
    int place;
    double offset;
    bool inside;
    double window = rankWindow;
  } cases[] = {{1, 0, true},
               {4, 0, true},
               {5, 0, false},
               {5, -37, true},
               {1, -37, false},
               {1, -36, true},
               // A window of 140 holds three whole rows: the fourth's lower edge lies at 148.
               {3, 0, true, 140},
               {4, 0, false, 140},
               {4, -8, true, 140}};
  for (const auto& row : cases)
    EXPECT_EQ(isRowInWindow(row.place, row.offset, row.window), row.inside)
        << row.place << " " << row.offset << " " << row.window;
}

TEST_F(FightPanel, TheServersOwnPlaceIsPinnedWhenTheListStopsAboveIt) {
  // The list holds ten rows and place 57 is not among them, so no scrolling can bring it into
  // view. The pinned row must still be there after the drag.
  model->state.ownDamage = OwnDamage{.place = 57, .damage = 4321};
  open(FightLayout{.module = "active.whiteReligionView.fightFabs", .ranksByLine = true});
  walk(R"(wait 100
          expect tag _ownRow
          expect text "57."
          expect text "4321点伤害"
          drag 375 1250 375 1100
          wait 100
          expect tag _ownRow)");
}

TEST_F(FightPanel, ThePollSlowsWhileNothingChangesAndFollowsTheHP) {
  const Millis opened = appClock::now();
  open();
  // With waits that grow by a second the polls fall at 5, 11, 18 and 26 seconds, and the next is
  // due at 35. The lower HP is thus prepared between two polls.
  walk("wait 33500");
  Fight lower = model->state;
  lower.hpLeft = 500'000;
  model->nextPoll = lower;
  walk("wait 15000");
  walk("expect text \"血量：50%\"");
  // By now 48.5 seconds have passed and the poll at 46 has been answered. The one at 53 gets no
  // answer, and the 40 seconds below would show any further poll.
  model->refusesPoll = true;
  walk("wait 40000");

  // Frames are a sixtieth of a second: a timer fires on the first one at or past its time.
  std::vector<int64_t> delays;
  for (Millis last = opened; const Millis at : model->pollTimes) {
    // Rounds to tenths of a second, which takes out the small delay until the next frame.
    delays.push_back(std::lround((at - last).count() / 100) * 100);
    last = at;
  }
  // The HP moves with the sixth answer; the eighth poll fails and ends the loop.
  EXPECT_EQ(delays, (std::vector<int64_t>{5000, 6000, 7000, 8000, 9000, 5000, 6000, 7000}));
}

TEST_F(FightPanel, AFightHitsShowsItsResultAndPutsTheNextFreeServantUp) {
  open();
  const std::vector<ServantTurn> before = model->servantOrder();
  ASSERT_GE(before.size(), 2u);
  Fight after = model->state;
  after.hpLeft = 300'000, after.fightDamage = 300'000, after.score = 50;
  model->nextFight = after;
  // The first servant is marked as spent after the panel has opened. The panel still sends the
  // servant it had already put up, and the mark only counts when it picks the next one.
  model->days.push_back({before.front().servantID, 1, true});
  walk(R"(tap "出击"
          wait 2500
          expect text "对【妖后】造成了300000点伤害"
          expect text "+50"
          expect text "血量：30%"
          shot boss-fight-result.png)");
  EXPECT_EQ(gUI::curSceneIndex(), 14);
  walk(R"(back
          wait 400
          expect no text "+50")");
  EXPECT_EQ(gUI::curSceneIndex(), 11);
  ASSERT_EQ(model->fought, std::vector{before.front().servantID});
  walk(R"(tap "出击"
          wait 2500
          tap 375 1200
          wait 400)");
  // The second fight must use the next in order, because the first is spent since the list was
  // taken.
  EXPECT_EQ(model->fought.back(), before[1].servantID);
}

TEST_F(FightPanel, APollAnswerOnItsWayAtTheFightTapStartsNoTimerUntilTheResultCloses) {
  open();
  model->holdsPoll = true;
  walk("wait 5100");
  ASSERT_EQ(model->polls, 1);
  Fight after = model->state;
  after.hpLeft = 550'000, after.fightDamage = 50'000, after.score = 5;
  model->nextFight = after;
  // Only the poll already on its way stays held. Later ones answer at once, so the count shows
  // when the timer starts again.
  model->holdsPoll = false;
  walk("tap \"出击\"");
  model->heldPoll();  // arrives before the fight's own answer would
  // Twenty seconds with the result open must bring no poll, though the held answer came in
  // meanwhile. After the tap closes it a full wait starts: nothing within 4.9 seconds, and one
  // more poll by 11.1.
  walk("wait 20000");
  EXPECT_EQ(model->polls, 1);
  walk(R"(tap 375 1200
          wait 4900)");
  EXPECT_EQ(model->polls, 1);
  walk("wait 6200");
  EXPECT_EQ(model->polls, 2);
}

TEST_F(FightPanel, APollThatFindsTheEnemyDeadBeforeTheFightAnswersEndsTheFight) {
  open();
  model->holdsPoll = model->holdsFight = true;
  walk("wait 5100\ntap \"出击\"");
  // A held poll does not touch the state, so the enemy's death is written here, before the answer
  // is released.
  model->state.hpLeft = 0, model->state.killerName = "林黛";
  model->heldPoll();
  // The fight's answer comes after the kill board is up and has to be dropped, so neither its
  // damage line nor the fight button may show.
  model->heldFight();
  walk(R"(await text "击杀者：林黛"
          expect no text "对【妖后】"
          expect no text "出击")");
}

TEST_F(FightPanel, APollThatFindsTheEnemyDeadMidAnimationLeavesOnlyTheBoard) {
  open();
  model->holdsPoll = true;
  walk("wait 5100");
  Fight after = model->state;
  after.hpLeft = 550'000, after.fightDamage = 50'000, after.score = 5;
  model->nextFight = after;
  // The fight itself is answered at once, and 300 milliseconds later its animation is still
  // running. The death that the poll reports then must also cancel the result that would follow
  // the animation.
  walk("tap \"出击\"\nwait 300");
  model->state.hpLeft = 0, model->state.killerName = "林黛";
  model->heldPoll();
  walk(R"(wait 4000
          expect text "击杀者：林黛"
          expect no text "对【妖后】造成了50000点伤害"
          expect no text "+5")");
  EXPECT_EQ(gUI::curSceneIndex(), 11);
}

TEST_F(FightPanel, ARefusedFightOrAWelfareNoticeLetsThePollRunOn) {
  for (const FightReply reply : {FightReply::refused, FightReply::welfareChanged}) {
    group.removeSelf();
    model->polls = 0;
    model->reply = reply;
    open();
    walk("wait 1000\ntap \"出击\"");
    if (reply == FightReply::welfareChanged) {
      walk(R"(expect text "领地福利已变更"
              tap "确定")");
    }
    // The waits add up to 5.1 seconds since opening. A timer started afresh by the tap after one
    // second would not be due before 6, so a count of 1 proves that the first timer kept running.
    walk("wait 4100\nexpect text \"出击\"");
    EXPECT_EQ(model->polls, 1) << int(reply);
  }
}

TEST_F(FightPanel, AKillOfTheirOwnPaysAndTheBoardStays) {
  open();
  Fight killed = model->state;
  // The blow deals 600,020 to an enemy with 600,000 left, which gives -20. The bar must still read
  // 0%, and the score shown is 50 for the fight plus 100 for the kill.
  killed.hpLeft = -20, killed.fightDamage = 600'020, killed.score = 50, killed.isMyKill = true;
  killed.killerName = userModel::data().nickName, killed.killer = PlayerKey::own();
  killed.killAward = KillAward{100, Award::prop(71, 2)};
  model->nextFight = killed;
  walk(R"(tap "出击"
          wait 2500
          expect text "恭喜大人击杀 妖后"
          expect text "+150"
          expect text "血量：0%"
          shot boss-fight-kill.png
          tap 375 1200
          wait 800
          expect text "击杀奖励：分数+100 积分+100"
          expect no text "该BOSS已被他人击杀"
          expect no text "出击"
          expect no text "15%"
          shot boss-fight-board.png)");
  const int polls = model->polls;
  // No further poll may come once the enemy is dead, though the board stays open until the player
  // closes it.
  walk("wait 30000");
  EXPECT_EQ(model->polls, polls);
  walk("tap _btnClose");
  EXPECT_EQ(model->leaves, 1);
  EXPECT_EQ(completed, 1);
  walk("expect no text \"伤害排行\"");
}

TEST_F(FightPanel, AnotherPlayersKillEndsThePollOrTheFightWithANotice) {
  // The same kill is met in three ways: reported by a poll, returned by the player's own fight,
  // and already there when the panel opens. The last one shows the board without an HP text.
  Fight killed = model->state;
  killed.hpLeft = 0, killed.killerName = "林黛", killed.killer = {77, 3};
  model->nextPoll = killed;
  open();
  walk(R"(wait 5100
          expect text "该BOSS已被他人击杀"
          await text "击杀者：林黛（3区）"
          expect no text "出击"
          wait 1500
          shot boss-fight-killed.png)");

  group.removeSelf();
  // The poll above replaced the whole state with the killed one, so the enemy is brought back with
  // 10 HP. The prepared poll is cleared so that only the fight can report the kill.
  model->state.hpLeft = 10, model->nextPoll.reset();
  model->nextFight = killed;
  // The new row goes to the front because the list is shown in the order given. Its name on the
  // screen proves that the ranking is taken from the fight's answer.
  model->nextFight->damage.insert(model->nextFight->damage.begin(), {{77, 3}, "韩遂", 650'000});
  open();
  walk(R"(tap "出击"
          wait 100
          expect text "该BOSS已被他人击杀"
          expect text "韩遂"
          expect no text "对【妖后】")");

  group.removeSelf();
  model->state = killed;
  open();
  walk(R"(await text "击杀者：林黛（3区）"
          expect no text "血量")");
}

// The dig's name plate is its panel's title and stands with the kill board, whether the enemy was found dead
// or died under a poll; where the enemy carries its name, the name goes with it.
TEST_F(FightPanel, ANameTitleStaysWithTheKillBoard) {
  look.texts.rankRow = "累计造成";
  Fight killed = model->state;
  killed.hpLeft = 0, killed.killerName = "林黛", killed.killer = {77, 3};
  const Fight alive = model->state;
  for (const bool isNameTitle : {false, true}) {
    SCOPED_TRACE(isNameTitle);
    look.isNameTitle = isNameTitle;
    const std::string title = isNameTitle ? "expect text \"妖后\"" : "expect no text \"妖后\"";
    // The living state has to be put back each time, because the previous pass ended with the
    // killed one.
    model->state = alive, model->nextPoll = killed;
    open();
    walk(R"(wait 300
            expect text "妖后"
            wait 4800
            await text "击杀者：林黛（3区）")");
    walk(title);
    group.removeSelf();
    model->state = killed, model->nextPoll.reset();
    open();
    walk("await text \"击杀者：林黛（3区）\"");
    walk(title);
    group.removeSelf();
  }
}

TEST_F(FightPanel, OutsideTheHoursTheFightAndTheShopEndTheVisit) {
  for (const char* button : {"_btnFight", "_btnShop"}) {
    group.removeSelf();
    completed = 0;
    model->isOpen = false;
    open();
    walk(concat("tap ", button));
    // Counts from here on, so the single stop expected below is the one made when the notice is
    // confirmed and the visit ends.
    model->stops = 0;
    walk(R"(await text "活动时间已结束"
            tap "确定"
            expect no text "伤害排行")");
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(group.isExist());
    EXPECT_EQ(model->stops, 1) << "the fight's channel is left";
  }
  // The hours are checked before the model is asked, so neither a fight nor a shop request may
  // have gone out.
  EXPECT_TRUE(model->fought.empty());
  EXPECT_EQ(model->shops, 0);
}

TEST_F(FightPanel, ClosingMidFightOrMidPollLeavesNothingRunning) {
  open();
  model->holdsPoll = true;
  walk("wait 5100");
  Fight after = model->state;
  after.hpLeft = 100, after.fightDamage = 599'900;
  model->nextFight = after;
  walk("tap \"出击\"\nwait 300");
  // Removes the panel from outside, without its close button. All that is still running must end
  // with it, and onComplete must not be called.
  group.removeSelf();
  model->heldPoll();  // the answer finds the panel gone
  walk("wait 30000");
  EXPECT_EQ(model->polls, 1);
  EXPECT_EQ(completed, 0);
}

TEST_F(FightPanel, TheShopRefreshesTheCharmsAndRandomHandsBreakNothing) {
  open();
  walk("tap _btnShop");
  EXPECT_EQ(model->shops, 1);
  Fight after = model->state;
  after.hpLeft = 400'000, after.fightDamage = 200'000, after.score = 9;
  // Gives a fight started by the random input an answer; without a prepared state the fake would
  // leave it open.
  model->nextFight = after;
  walk("monkey 300 7");
}

TEST_F(FightPanel, TheServantListSortsRestoresAndPicks) {
  model->servants.resize(3);
  const std::vector<ServantTurn> order = model->servantOrder();
  ASSERT_EQ(order.size(), 3u);
  // One servant has fought once and the other twice, and both are spent. Only the first can be
  // restored, which is why no restore button is left once that is done.
  model->days = {{order[0].servantID, 1, true}, {order[1].servantID, 2, true}};
  open();
  walk(R"(tap 200 830
          wait 300
          expect text "强化符提升15%战斗力"
          expect text "战力降序"
          expect text "恢复"
          shot boss-servants.png)");
  // Without the prop the confirmation must end in a message, and no restore request may reach the
  // model.
  userModel::prop(71)->number = 0;
  walk(R"(tap "恢复"
          tap "确定"
          expect text "道具不足！！")");
  EXPECT_TRUE(model->restored.empty());
  userModel::prop(71)->number = 3;
  walk(R"(wait 1200
          tap "恢复"
          tap "确定"
          expect text "恢复成功！"
          wait 1200
          expect no text "恢复")");
  EXPECT_EQ(model->restored, std::vector{order[0].servantID});
  walk(R"(tap "战力降序"
          expect text "战力升序")");
  EXPECT_TRUE(model->ascending());
  walk(R"(tap "出战"
          wait 300
          expect no text "战力升序")");
}

// An event's own layouts: the placeholder with no free servant, and a kill popup that only its dim closes.
TEST_F(FightPanel, AnEventsOwnLayoutTellsNoServantAndLeavesByTheKillPopupsDim) {
  // Every servant has fought twice and is spent, so there is none to put up. A tap on the fight
  // button then only shows the notice.
  for (const ServantPower& servant : model->servants) model->days.push_back({servant.servantID, 2, true});
  look.texts.noServant = "已无门客可出战";
  look.texts.killer = "击杀者：{1}";
  // The numbers name arguments, not their order in the text: 1 and 2 are the two labels, 3 and 4
  // their amounts. With 800 and 400 the line reads score +800, then points +400.
  look.texts.killPays = "击杀奖励：{1}+{3}  {2}+{4}";
  const FightLayout siege{.module = "active.deadRisingView.deadRisingFabs"};
  open(siege);
  walk(R"(wait 300
          expect text "血量：60%"
          expect text "妖后"
          expect no text "战斗力："
          tap _btnFight
          expect text "已无门客可出战"
          expect text "15%"
          shot boss-fight-own-layout.png)");
  EXPECT_TRUE(model->fought.empty());

  group.removeSelf();
  model->state.hpLeft = 0, model->state.killerName = "林黛";
  model->state.killAward = KillAward{.bonus = 800, .pointsBonus = 400, .onBoard = {Award::prop(71, 1)}};
  open(siege);
  walk(R"(wait 800
          expect text "击杀者：林黛"
          expect text "击杀奖励：分数+800  积分+400"
          expect no text "血量"
          shot boss-fight-own-kill.png
          tap 375 1100
          wait 300
          expect no text "击杀者：林黛")");
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(model->polls, 0);
}

// The event's kill line is markup of its own; the killer's name within it is a player's, never markup.
TEST_F(FightPanel, AKillersNameOnAnEventsLayoutShowsAsWritten) {
  look.texts.killer = "<text color = '6cff00'>击杀者：{1}</text>";
  // The name closes the surrounding text element and opens another. If it were read as markup
  // these characters would vanish from the shown text, so finding them all proves that the name is
  // escaped.
  model->state.hpLeft = 0, model->state.killerName = "林</text><text color = 'ff0000'>黛";
  open(FightLayout{.module = "active.deadRisingView.deadRisingFabs"});
  walk(R"(wait 800
          expect text "击杀者：林</text><text color = 'ff0000'>黛")");
}

// Two rows of icons: the red cap line takes the row below them, and the panel grows by both.
TEST_F(FightPanel, AnOwnKillOnAnEventsLayoutPutsTheCapLineBelowTheIcons) {
  look.texts.killed = "对{1}造成了{2}点伤害，成功击杀";
  open(FightLayout{.module = "active.deadRisingView.deadRisingFabs"});
  Fight killed = model->state;
  // The fight's own gains and the kill bonus are added before they are shown: 50 + 800 = 850 for
  // the score and 25 + 400 = 425 for the points.
  killed.hpLeft = 0, killed.fightDamage = 600'000, killed.score = 50, killed.points = 25;
  killed.isMyKill = true, killed.killer = PlayerKey::own();
  killed.killAward = KillAward{.bonus = 800, .pointsBonus = 400, .capLine = "僵尸长老持有数量已达上限！"};
  // Six awards are more than one row of icons holds, which brings up the second row that the cap
  // line must stay clear of.
  for (int amount = 1; amount <= 6; ++amount) killed.killAward->awards.push_back(Award::prop(71, amount));
  model->nextFight = killed;
  walk(R"(tap _btnFight
          wait 2500
          expect text "对妖后造成了600000点伤害，成功击杀"
          expect text "+850"
          expect text "+425"
          expect text "僵尸长老持有数量已达上限！"
          shot boss-fight-own-cap.png)");
}

}  // namespace
}  // namespace boss
