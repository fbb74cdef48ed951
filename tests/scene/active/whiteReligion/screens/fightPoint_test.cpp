/*
 * Plays a soldier's point from the ready screen through the fight to its result, along with the
 * ranking, servant, shop and reward panels that share the same model. Server answers are scripted
 * by request code before the tap that triggers them, and layout is checked by measuring what is on
 * the stage. The fixture enters a route and picks a point in enter(), and meet() then requests
 * that point and opens its screen from the callback. Tests that need a special point or answer
 * call the two separately and put their script in between.
 */
#include "scene/active/whiteReligion/screens/fightPoint.hpp"
#include <array>
#include <ranges>
#include <set>

#include "cUI/rowList.hpp"
#include "data/runtimeData.hpp"
#include "drive/screen.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "model/userModel.hpp"
#include "platform/scroll/scrollView.hpp"
#include "platform/scroll/tableView.hpp"
#include "scene/active/whiteReligion/screens/sidePanels.hpp"
#include "support/gameTest.hpp"
#include "util/text.hpp"

namespace whiteReligion {
namespace {

TEST(WhiteReligionFightRules, TheReadyScreenRoundsTheHitPointsLeftToTwoDecimals) {
  // 2 of 3 is 66.666…, shown as 66.67. One hit point of 200000 is 0.0005 percent, which plain
  // rounding would make 0, yet 0.01 is expected, so such an enemy doesn't read as dead. Negative
  // hit points and a full value of 0 both give 0, the latter without a division by zero.
  const struct {
    int64_t left, full;
    double percent;
  } cases[] = {{1, 200000, 0.01}, {0, 200000, 0},  {-5, 100, 0}, {2, 3, 66.67},
               {1, 3, 33.33},     {100, 100, 100}, {5, 0, 0},    {199999, 200000, 100}};
  for (const auto& row : cases) EXPECT_DOUBLE_EQ(readyPercent(row.left, row.full), row.percent) << row.left;
}

// A soldier's point of route 2, inside one server unless told; the screens stand on the bare stage.
class FightPoint : public GameTest {
 protected:
  FightPoint() { walk("login\nclock 12:00"); }

  // The reach travels as openType and decides whether the model plays inside one server or across
  // several. Each request is settled before the next step, because the route's mapInfo is read
  // right after it.
  void enter(Reach reach) {
    SceneParams params;
    params.values.set("openType", int(reach));
    model->reqEnter(params, [](const Value&) {});
    settle();
    model->reqMapType(2, [] {});
    settle();
    for (const auto& [id, row] : model->mapInfo) {
      // The first soldier's point in the map's order is taken and later ones are passed over; 0
      // means none was found, which meet() turns into a failure.
      if (row.type() == PointType::soldier && !pointID) pointID = id;
    }
  }

  void open(Reach reach = Reach::local) {
    enter(reach);
    meet();
  }
  // Requests the point and opens its screen only once the answer is in. A scripted 280102 answer
  // must therefore be in place before this call.
  void meet() {
    ASSERT_NE(pointID, 0);
    model->reqReadyFight(
        pointID, [this] { openFightPoint({stage(), model}, PointType::soldier, [this] { ++completed; }); });
    settle();
  }
  void settle() { walk("wait 50"); }

  // The enemy's row as the server sends it: killed by `killer` (user id, server) when the HP are 0.
  std::string npc(int64_t hpLeft, int64_t killerID = 0, int64_t killerArea = 0, int fighters = 3,
                  const std::string& killAwards = "[[2, 71, 0, 1]]") const {
    // The row is the enemy's id, full HP, HP left, kill awards, number of fighters, then the
    // killer's name, id and server. The id comes from the model's current enemy, so the row has to
    // be built after the meeting. Without a killer the name is an empty string.
    return concat("[", model->npcInfo.npcID, ", 200000, ", hpLeft, ", ", killAwards, ", ", fighters,
                  killerID ? R"(, "李玄", )" : R"(, "", )", killerID, ", ", killerArea, "]");
  }
  // A blow of the player's that leaves the enemy standing.
  std::string hit() const {
    // Leaves 150000 of 200000 HP. The result plate then reads 5000 damage and a gain of 5,
    // matching the numbers scripted here.
    return concat(
        "reply 280104 ", R"({"info": )", npc(150000),
        R"(, "damageinfo": [[1, "沈云舟", 0, 5000, 1]], "mydamagerank": [1, 5000], "score": [5000, 5]})");
  }
  // Both the user id and the server are the player's own; that is what sets this kill apart from
  // one by user 777 of server 5.
  std::string ownKiller() const { return npc(0, userModel::data().userID, runtimeData::data().areaType); }

  std::shared_ptr<WhiteReligionViewModel> model = std::make_shared<WhiteReligionViewModel>();
  int64_t pointID = 0;
  // A count rather than a flag, so a screen that reported its end twice would fail the checks for
  // 1.
  int completed = 0;
};

TEST_F(FightPoint, TheOwnKillingBlowPaysOnceAndFinishesThePoint) {
  open();
  // The scripted blow stands before the tap on the fight button, since the answer must be waiting
  // when 280104 goes out.
  walk(R"(expect sent 280102
expect text "当前血量："
expect text "（击败敌人才能继续探索）"
shot whiteReligion-readyFight.png
tap "前往"
expect sent 280103
expect text "伤害排行"
shot whiteReligion-fight.png
)" + hit() +
       R"(
tap _btnFight
expect sent 280104
wait 4000
expect text "分数"
shot whiteReligion-fightResult.png
tap 375 100
wait 600)");
  EXPECT_EQ(completed, 0) << "a hit that leaves the enemy alive stays on the fight screen";
  // Counted just before the killing blow, whose default award list holds one of prop 71, so the
  // total must rise by exactly one.
  const int64_t tokens = userModel::propNumber(71);
  walk(concat("reply 280104 ", R"({"info": )", ownKiller(),
              R"(, "damageinfo": [], "mydamagerank": [1, 9000], "score": [9000, 9]})"));
  walk("tap _btnFight\nwait 4000");
  walk(concat("expect text \"恭喜大人击杀 ", model->config.npcName(model->npcInfo.npcID), "\""));
  EXPECT_EQ(userModel::propNumber(71), tokens + 1) << "the kill's award list";
  EXPECT_TRUE(model->isPassed(model->point().id())) << "finished the moment the answer came";
  walk("shot whiteReligion-killResult.png\ntap 375 100\nwait 600");
  // The point is passed as soon as the answer comes, but the callback waits for the tap that
  // closes the result. The two are checked on either side of that tap.
  EXPECT_EQ(completed, 1);
  // Both the fight and the ready screen are gone, and the kill finished the point without the
  // 280105 request that a march sends.
  walk("expect no text \"伤害排行\"\nexpect no text \"当前血量：\"\nexpect not sent 280105");
}

// The frontmost sight with the tag: the popup's over the screen's.
drive::Sight frontmost(std::string_view tag) {
  // The list is kept in a local because the iterator found below points into it; the search runs
  // backwards as later sights lie in front.
  const std::vector<drive::Sight> all = drive::sights();
  const auto found = std::ranges::find(all | std::views::reverse, tag, &drive::Sight::tag);
  if (found != std::ranges::rend(all)) return *found;
  // Marks the test failed but lets it run on, so callers get an empty sight instead of the one
  // they asked for.
  ADD_FAILURE() << "no " << tag;
  return {};
}

Bounds boxOf(std::string_view tag) { return frontmost(tag).seen; }
Point centreOf(const Bounds& box) { return {(box.xMin + box.xMax) / 2, (box.yMin + box.yMax) / 2}; }
Point centreOf(std::string_view tag) { return centreOf(boxOf(tag)); }

// The award icons that lie on the frame, in their order.
std::vector<Bounds> iconsOn(std::string_view frameTag) {
  const Bounds frame = boxOf(frameTag);
  std::vector<Bounds> icons;
  for (const drive::Sight& sight : drive::sights()) {
    const Bounds& box = sight.seen;
    // An icon counts only if its whole box lies within the frame, edges included. Depth is not
    // compared, so this tells where an icon is and not which screen owns it.
    const bool isOn =
        box.xMin >= frame.xMin && box.xMax <= frame.xMax && box.yMin >= frame.yMin && box.yMax <= frame.yMax;
    if (sight.tag == "icon" && isOn) icons.push_back(box);
  }
  return icons;
}

// The campaign's own plate, 749 × 325 on the centre: the banner 160 above it, the blow 50 above, the score 22
// below and the points 72 below.
TEST_F(FightPoint, TheFightResultStandsOnTheCampaignsOwnPlate) {
  open();
  walk("tap \"前往\"\n" + hit() + "\ntap _btnFight\nwait 4000");
  // The canvas centre is (375, 667) and y grows downwards, so the plate spans 0.5 to 749.5 across
  // and 504.5 to 829.5 down.
  EXPECT_EQ(boxOf("_imgBg"), Bounds::at(375 - 749.0 / 2, 667 - 325.0 / 2, 749, 325));
  // The banner is placed by its node's origin, while the texts below are measured by the centre of
  // their visible box.
  EXPECT_EQ(frontmost("_gTitle").node.localToContent(), (Point{375, 667 - 160}));
  EXPECT_EQ(centreOf("_txtTip"), (Point{375, 667 - 50}));
  EXPECT_EQ(centreOf("_txtScore"), (Point{375, 667 + 22}));
  EXPECT_EQ(centreOf("_txtSur"), (Point{375, 667 + 72}));
  walk("expect text \"对【白莲教众】造成了5000点伤害\"\nexpect text \"分数+5\"\nexpect text \"积分+5\"");
  // The enemy survived this blow, so no kill award may appear on the plate.
  EXPECT_TRUE(iconsOn("_imgBg").empty());
}

// A kill's award list, and where each icon stands from the middle of the first row.
struct KillCase {
  // JSON text that npc() splices into the enemy's row as its kill awards.
  std::string awards;
  // One offset for each expected icon, in order; their number is also the expected icon count and
  // part of the screenshot's name.
  std::vector<Point> offsets;
};

// Runs the same kill once for each award list, so one-row and two-row plates are held to the same
// rules.
class OwnKillResult : public FightPoint, public testing::WithParamInterface<KillCase> {};

// A kill sets the two gains 175 either side of the centre and its awards below them, four a row 150 apart,
// centred while they fit one row; the plate grows downwards by a row's step for each row.
TEST_P(OwnKillResult, SetsTheGainsSideBySideOverItsAwards) {
  const KillCase& kill = GetParam();
  open();
  walk(concat("tap \"前往\"\nreply 280104 ", R"({"info": )",
              npc(0, userModel::data().userID, runtimeData::data().areaType, 3, kill.awards),
              R"(, "damageinfo": [], "mydamagerank": [1, 9000], "score": [9000, 9]})"));
  walk(concat("tap _btnFight\nwait 4000\nshot whiteReligion-killAwards", kill.offsets.size(), ".png"));
  EXPECT_EQ(centreOf("_txtScore"), (Point{375 - 175, 667 + 22}));
  EXPECT_EQ(centreOf("_txtSur"), (Point{375 + 175, 667 + 22}));
  const std::vector<Bounds> icons = iconsOn("_imgBg");
  // Must stop the test on a mismatch, because the lines below index both lists by the same i.
  ASSERT_EQ(icons.size(), kill.offsets.size());
  // Only x is fixed to the canvas; y is taken from the first icon, so the offsets test the icons'
  // spacing and not how far the row lies below the gains.
  const Point middle{375, centreOf(icons[0]).y};
  for (size_t i = 0; i < icons.size(); ++i) EXPECT_EQ(centreOf(icons[i]), middle + kill.offsets[i]) << i;
  const Bounds plate = boxOf("_imgBg");
  EXPECT_DOUBLE_EQ(plate.yMin, 667 - 325.0 / 2);
  // The last offset gives the number of rows. With y 0 there is one row and the plate is 325 + 150
  // = 475 high; with y 150 there are two and it is 625. The top edge stays at 504.5, so all the
  // growth goes downwards.
  EXPECT_DOUBLE_EQ(plate.yMax - plate.yMin, 325 + 150 * (kill.offsets.back().y / 150 + 1));
}

// Two awards are centred as a pair at 75 either side. Of five, four fill the first row from -225
// to 225 and the fifth starts under the first at -225 instead of being centred.
INSTANTIATE_TEST_SUITE_P(
    FightPoint, OwnKillResult,
    testing::Values(KillCase{"[[2, 71, 0, 1], [2, 29, 0, 2]]", {{-75, 0}, {75, 0}}},
                    KillCase{"[[2, 71, 0, 1], [2, 29, 0, 2], [2, 61, 0, 1], [2, 9, 0, 3], [2, 10, 0, 1]]",
                             {{-225, 0}, {-75, 0}, {75, 0}, {225, 0}, {-225, 150}}}));

// An award's tap shows its details over the result, which stays: the kill leaves the point only by the mask.
TEST_F(FightPoint, AnOwnKillsAwardOpensItsDetailsAndTheResultStays) {
  open();
  walk(concat(
      "tap \"前往\"\nreply 280104 ", R"({"info": )",
      npc(0, userModel::data().userID, runtimeData::data().areaType, 3, "[[2, 71, 0, 1], [2, 29, 0, 2]]"),
      R"(, "damageinfo": [], "mydamagerank": [1, 9000], "score": [9000, 9]})"));
  walk("tap _btnFight\nwait 4000");
  const std::vector<Bounds> icons = iconsOn("_imgBg");
  ASSERT_EQ(icons.size(), 2U);
  const Point icon = centreOf(icons[0]);
  // The details are closed with back rather than a tap, so that the tap on the mask further down
  // is the first one that could close the result.
  walk(concat("tap ", icon.x, " ", icon.y, "\nwait 400\nexpect text \"物品详情\"\nback\nwait 400"));
  EXPECT_EQ(completed, 0);
  walk("expect text \"恭喜大人击杀\"\ntap 375 100\nwait 600");
  EXPECT_EQ(completed, 1);
}

// The enemy stands grey under the board, with its name and HP; only the fight controls go.
TEST_F(FightPoint, AnEnemyFoundDeadOpensTheKillBoardWithoutTheOwnPay) {
  open();
  // The enemy was alive on the ready screen and is reported dead only when the fight opens, killed
  // by user 777 of server 5. The player's own entry holds a text in place of a rank number,
  // meaning he is not ranked.
  walk(concat("reply 280103 ", R"({"info": )", npc(0, 777, 5),
              R"(, "damageinfo": [[5, "李玄", 0, 200000, 777]], "mydamagerank": ["未上榜", 0]})"));
  walk(R"(tap "前往"
wait 800
expect text "已被击杀，共3人参与"
expect text "击杀者：李玄"
expect text "该BOSS已被他人击杀"
expect no text "击杀奖励："
expect text "血量：0"
expect tag _txtNpcName
expect no tag _btnFight
shot whiteReligion-killedByOther.png
tap 375 100
wait 300)");
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(model->isPassed(model->point().id()));
}

TEST_F(FightPoint, ThePinnedOwnRowFollowsTheServersOwnPlaceNotTheRowsSent) {
  open();
  // Just one row is sent and it belongs to someone else, so place 57 and 4321 damage can only come
  // from mydamagerank.
  walk(concat("reply 280103 ", R"({"info": )", npc(150000),
              R"(, "damageinfo": [[5, "李玄", 0, 50000, 777]], "mydamagerank": [57, 4321]})"));
  walk("tap \"前往\"\nwait 300\nexpect tag _ownRow\nexpect text \"57.\"\nexpect text \"4321点伤害\"");
  // Closing the fight returns to the ready screen, whose button requests the fight afresh and
  // picks up the second script.
  walk("tap _btnClose\nwait 300");
  walk(concat("reply 280103 ", R"({"info": )", npc(150000),
              R"(, "damageinfo": [[5, "李玄", 0, 50000, 777]], "mydamagerank": ["未上榜", 0]})"));
  // An unranked player has no number to pin, so the ranking must show without the own row.
  walk("tap \"前往\"\nwait 300\nexpect text \"伤害排行\"\nexpect no tag _ownRow");
}

TEST_F(FightPoint, AcrossServersTheKillerCarriesHisServerAndTheEnemyItsOwnArt) {
  open(Reach::area);
  // Across servers the meeting goes out as 120002_GC instead of 280102, and the fight as 120003_GC
  // instead of 280103; a script under the local code would go unused.
  walk("expect sent 120002_GC");
  walk(concat("reply 120003_GC ", R"({"info": )", npc(0, 777, 5),
              R"(, "damageinfo": [[5, "李玄", 0, 200000, 777]], "mydamagerank": ["未上榜", 0]})"));
  walk(concat("tap \"前往\"\nwait 800\nexpect text \"击杀者：李玄（", gFunc::getPlatString(5), "）\""));
  walk("shot whiteReligion-areaKilled.png\ntap 375 100\nwait 300");
  EXPECT_EQ(completed, 1);
}

// Across servers a ranking row and the pinned own row name their servers in brackets after the name.
TEST_F(FightPoint, AcrossServersTheDamageRankingBracketsEachServer) {
  open(Reach::area);
  walk(concat("reply 120003_GC ", R"({"info": )", npc(150000),
              R"(, "damageinfo": [[5, "李玄", 0, 50000, 777]], "mydamagerank": [57, 4321]})"));
  // The ranking row's server is the 5 it begins with, while the own row carries no server in the
  // answer and takes it from the player's runtime data.
  walk(concat("tap \"前往\"\nwait 300\nexpect text \"（", gFunc::getPlatString(5), "）\"\nexpect text \"（",
              gFunc::getPlatString(runtimeData::data().areaType),
              "）\"\nshot whiteReligion-areaRanking.png"));
}

TEST_F(FightPoint, AtADeadBossTheRouteClearRewardShowsOnceAndTheMarchGoesOn) {
  // Only the route is entered here: the boss's id is needed for the script, and the script must be
  // set before meet() sends 280102.
  enter(Reach::local);
  const std::string boss = concat("[", model->bossInfo.npcID, R"(, 200000, 0, [], 40, "李玄", 777, 5])");
  walk(concat("reply 280102 ", R"({"info": )", boss, R"(, "finishreward": [[2, 71, 0, 2]]})"));
  meet();
  // The reward popup lies over the boss screen and has to be tapped away first. The march button
  // then sends 280105 of type 1, and that ends the point.
  walk(R"(expect text "恭喜大人通关获得以下奖励"
shot whiteReligion-routeCleared.png
wait 600
tap 375 100
wait 600
expect text "集合众人之力将"
expect no text "（击败敌人才能继续探索）"
shot whiteReligion-bossDead.png
tap "继续前进"
expect sent 280105 {"type": 1})");
  // The model's list is emptied once shown, which is what keeps the reward from appearing a second
  // time.
  EXPECT_TRUE(model->finishAward.empty());
  EXPECT_EQ(completed, 1);
  walk("expect no text \"集合众人之力将\"");
}

TEST_F(FightPoint, AtTheLastLevelADeadBossLeavesOnlyTheCloseButton) {
  enter(Reach::local);
  // The march's answer, scripted, stands the player on the route's last level.
  const PointID here = model->point();
  // Replaces the point that enter() picked: route and plate stay as they are, and the level
  // becomes the route's highest, beyond which there is nowhere to march.
  pointID = PointID{here.route, here.plate, model->maxLevel, 1}.id();
  walk(concat("reply 280102 ", R"({"info": [)", model->bossInfo.npcID,
              R"(, 200000, 0, [], 40, "李玄", 777, 5]})"));
  meet();
  // Leaving by the remaining button still reports the end once, but without a march request.
  walk("expect text \"集合众人之力将\"\nexpect no text \"继续前进\"\ntap \"返回\"\nexpect not sent 280105");
  EXPECT_EQ(completed, 1);
}

TEST_F(FightPoint, ARefusedFightChangesNothingAndTheReadyScreenLeavesOnItsClose) {
  open();
  // A stat of 0 is a refusal: its message is confirmed and the fight screen is still there. The
  // first close leads back to the ready screen and only the second leaves the point.
  walk(R"(tap "前往"
reply 280104 {"stat": 0}
tap _btnFight
expect text "确定"
tap "确定"
expect text "伤害排行"
tap _btnClose
expect text "前往"
tap _btnClose)");
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(model->isPassed(model->point().id())) << "a point left alive stays open";
}

TEST_F(FightPoint, AFoughtServantIsRestoredWithOneTokenAndShowsTheRestoresBought) {
  open();
  // The fight is scripted, so the server's own restore would find him free.
  model->servants.setServantAdd(model->getServantOrder().front().servantID, 2, 1);
  // The blow uses up the servant, which brings up his restore button. The drags scroll the list
  // before his entry is looked for, and the restore must name prop 71 in its request.
  walk(R"(tap "前往"
)" + hit() +
       R"(
tap _btnFight
wait 4000
tap 375 100
wait 600
tap _gMyRole
wait 300
shot whiteReligion-servants.png
drag 375 1000 375 200
drag 375 1000 375 200
drag 375 1000 375 200
drag 375 1000 375 200
wait 1500
expect text "恢复出战次数+1"
reply 100000 {}
tap "恢复"
tap "确定"
expect sent 100000 {"attackType": 8, "propID": 71}
expect text "恢复成功！")");
}

TEST_F(FightPoint, TheServantListComesTwentyRowsAtATimeASecondApart) {
  open();
  const int servants = int(model->getServantOrder().size());
  ASSERT_GT(servants, 20) << "the account needs more servants than one step";
  walk("tap \"前往\"\nwait 300\ntap _gMyRole\nwait 300");
  // Picks the list by tag and by a height above 500, as the tag alone may fit other lists. The
  // result is -1 if there is none, which can't equal an expected count.
  const auto rows = [] {
    for (const drive::Sight& sight : drive::sights())
      if (sight.tag == "_list" && sight.node.height() > 500)
        return sight.node.as<cui::RowList>().view().as<TableView>().getNumRows();
    return -1;
  };
  EXPECT_EQ(rows(), 20);
  walk("wait 1000");
  // The second step adds at most twenty more: 33 servants give 33 rows, 55 give 40.
  EXPECT_EQ(rows(), std::min(servants, 40));
}

TEST_F(FightPoint, PointsWonOnTheRouteBuyInTheExchangeShop) {
  open();
  // No answer is scripted for this blow, so the points spent below are really earned by the fight.
  walk("tap \"前往\"\ntap _btnFight\nwait 4000\ntap 375 100\nwait 600");
  const Screen screen{stage(), model};
  // The shop opens from the request's callback, since it shows stock and points that the answer
  // brings.
  model->reqShop([screen] { showExchangeShop(screen); });
  settle();
  const int64_t points = model->surplusIntegral;
  // The balance must exceed the price of one item, or the purchase and the subtraction checked at
  // the end would prove nothing.
  ASSERT_GT(points, model->getNeedInt(1, 0)) << "the fight paid points";
  walk(concat("expect text \"活动积分：", points,
              "\"\nshot whiteReligion-shop.png\ntap \"兑换\"\nexpect sent 280111"));
  EXPECT_EQ(model->getExchangeNum(1), 1);
  walk(concat("expect text \"活动积分：", model->surplusIntegral, "\""));
  EXPECT_EQ(model->surplusIntegral, points - model->getNeedInt(1, 0));
}

// Four or fewer awards stand 20 apart edge to edge, centred on the canvas; a fifth starts the next row, 150
// lower under the first.
TEST_F(FightPoint, TheRewardPopupCentresUpToFourAwardsTwentyApart) {
  enter(Reach::local);
  const Screen screen{stage(), model};
  for (const int count : {1, 3, 4, 5}) {
    Awards awards;
    for (const int id : std::views::take(std::array{71, 29, 61, 62, 63}, count))
      awards.push_back(Award::prop(id));
    showRewardPopup(screen, {.reward = awards, .sCongra = "恭喜大人完成任务获得以下道具"});
    walk("wait 600");
    const std::vector<Bounds> icons = iconsOn("_imgRewardBg");
    ASSERT_EQ(std::ssize(icons), count);
    if (count <= 4) {
      for (int i = 1; i < count; ++i) EXPECT_DOUBLE_EQ(icons[i].xMin - icons[i - 1].xMax, 20) << count;
      // On a canvas 750 wide a row is centred when its left and right edges add up to 750; for a
      // single award these are the two edges of the same icon.
      EXPECT_DOUBLE_EQ(icons[0].xMin + icons[count - 1].xMax, 750) << count;
    } else {
      for (int i = 1; i < 4; ++i) EXPECT_DOUBLE_EQ(centreOf(icons[i]).x - centreOf(icons[i - 1]).x, 150);
      EXPECT_EQ(centreOf(icons[4]), (centreOf(icons[0]) + Point{0, 150})) << "the fifth starts a row";
    }
    // Each popup is closed before the next count, otherwise its icons would be measured along with
    // the new ones.
    walk("tap 375 100\nwait 600");
  }
}

// The tier's first place alone picks its medal: 1 to 3 their own, any later the plain one.
TEST_F(FightPoint, EachTierIsLabelledByItsFirstPlace) {
  enter(Reach::local);
  const Screen screen{stage(), model};
  // The third tier covers places 3 to 5, so a medal chosen by the last place or by an exact single
  // place would go wrong here. The fourth is the first one without a medal.
  model->config.perRankAward = {
      {.min = 1, .max = 1}, {.min = 2, .max = 2}, {.min = 3, .max = 5}, {.min = 6, .max = 9}};
  showRankPages(screen);
  walk("wait 300\nshot whiteReligion-rankMedals.png");
  // 3~5 takes the third place's picture; 6~9 reads 第6~9名 in number pictures.
  const std::string art = "assets/image/num/56/";
  const std::set<std::string> words{art + "first.png", art + "second.png", art + "third.png", art + "di.png",
                                    art + "ming.png"};
  // A multiset keeps repeats, so the comparison fails both when a picture is missing and when it
  // is drawn twice.
  std::multiset<std::string> labels;
  for (const drive::Sight& sight : drive::sights()) {
    const std::string path = sight.node.as<Image>().filePath();
    if (words.contains(path)) labels.insert(path);
  }
  EXPECT_EQ(labels, (std::multiset<std::string>(words.begin(), words.end())));
}

// The campaign's rank tab keeps its own list, 960 high from y 661, inside its 964 frame.
TEST_F(FightPoint, TheRankTabKeepsItsOwnListInsideItsFrame) {
  enter(Reach::local);
  const Screen screen{stage(), model};
  showRankPages(screen);
  walk("wait 300");
  Node frame;
  for (const drive::Sight& sight : drive::sights()) {
    if (sight.tag == "_imgFrame") frame = sight.node;
  }
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame.height(), 964);
  // Reached through the frame's own parent and the content's first page, so a _scroll elsewhere on
  // the stage isn't measured by mistake.
  const ScrollView list = frame.parent().f("_gContent").children().front().f("_scroll").as<ScrollView>();
  EXPECT_EQ(list.height(), 960);
  EXPECT_EQ(list.position().y, 661);
}

// Every reward of a tier card and of an enemy's kill card glows.
TEST_F(FightPoint, EveryRewardOnTheRankCardsGlows) {
  enter(Reach::local);
  const Screen screen{stage(), model};
  model->config.perRankAward = {
      {.min = 1, .max = 1, .rewardFormat = {Award::prop(71, 2), Award::prop(72, 1)}}};
  model->config.killAward.resize(1);
  // With the kill's own award at 0, the single random award is the only reward left on the card.
  model->config.killAward[0].killAward = 0;
  model->config.killAward[0].randomAward = {Award::prop(73, 1)};
  const auto glows = [] {
    return std::ranges::count(drive::sights(), std::string("glow"), &drive::Sight::tag);
  };
  showRankPages(screen);
  walk("wait 300");
  EXPECT_EQ(glows(), 2);
  walk("tap \"击杀奖励\"\nwait 300");
  // One glow also means that the two from the tier cards are gone after the switch of tabs.
  EXPECT_EQ(glows(), 1);
}

// The claim ends on the campaign's rank award popup, its own title and banner, not a shared award box.
TEST_F(FightPoint, AClaimNamesThePlaceOnTheRankAwardPopup) {
  enter(Reach::local);
  walk("phase claiming");
  const Screen screen{stage(), model};
  // Both answers are set up front and are matched by code: 280122 gives place 3 when the list is
  // requested, 280120 the reward when the claim is tapped.
  walk(R"(reply 280122 {"info": [3, 0]}
reply 280120 {"info": [3], "reward": [[2, 71, 0, 5]]})");
  model->reqEnterAwardList([screen] { showRankPages(screen); });
  walk("wait 300\ntap \"领取奖励\"\nexpect sent 280120\nwait 2500\nexpect text \"恭喜大人夺得排行第3名\"");
  // The pictures are collected from the whole stage, so the check asks only that the popup's title
  // and banner are present somewhere.
  std::set<std::string> pictures;
  for (const drive::Sight& sight : drive::sights()) pictures.insert(sight.node.as<Image>().filePath());
  EXPECT_TRUE(pictures.contains("assets/image/title/title50.png"));
  EXPECT_TRUE(pictures.contains("assets/image/box/box18.png"));
  EXPECT_FALSE(userModel::data().isPlay) << "no ceremony while it is open";
}

}  // namespace
}  // namespace whiteReligion
