/*
 * Tests the main screen of a contest and the ranking lists that open from it, for servers,
 * alliances and players. Lists are built either through the model, as a player would reach them,
 * or directly from made-up scores when the layout is the point. The player's own line is drawn in
 * green, so most checks collect the green cells in sight and compare them as one string. Scripts
 * change the phase and the server's answers, and the scene index tells how deep the lists are
 * stacked.
 */
#include "cUI/gColor.hpp"
#include "data/serverData.hpp"
#include "drive/screen.hpp"
#include "gamelib/dialogs/backKey.hpp"
#include "model/userModel.hpp"
#include "platform/scenes/sceneManager.hpp"
#include "scene/active/multiNewListRank/multiNewListRankViewModel.hpp"
#include "scene/shared/contest/mainScreen.hpp"
#include "scene/shared/contest/rankLists.hpp"
#include "scene/shared/contest/rankPanels.hpp"
#include "support/gameTest.hpp"
#include "util/stringUtil.hpp"

namespace {

using namespace contest;

class ContestLists : public GameTest {
 protected:
  ContestLists() {
    walk("login\nopen active.multiNewListRankView");
    // The very model that the list was opened with, held as its own panels hold it.
    list = std::dynamic_pointer_cast<MultiNewListRankViewModel>(sceneManager().currentModel());
    holder = newGroup();
  }

  std::shared_ptr<ContestModel> model() const { return list; }

  // The screen is built in the answer to the request, since it needs the data that this brings.
  // The flags are cleared before that, so the details do not open by themselves over the screen
  // under test.
  void enter(int smallType) {
    model()->reqEnterMultiRank(smallType, [this, smallType] {
      model()->getIsCanJoin(smallType);
      model()->data.isShowDetails = model()->data.isFirstEnterKuaFu = false;
      createChongBangView(
          {.model = model(), .smallType = smallType, .parent = holder, .onSummitClosed = onSummitClosed});
    });
    walk("wait 100");
  }

  // Servers 101, 102 ... with the own one, 1, at that place.
  static std::vector<AreaScore> servers(int count, int ownPlace) {
    std::vector<AreaScore> rows;
    for (int place = 1; place <= count; ++place)
      rows.push_back({place == ownPlace ? 1 : 100 + place, 900 - place});
    return rows;
  }

  // The cells in sight, back to front.
  static std::string greenCells() {
    std::vector<std::string> cells;
    for (const drive::Sight& sight : drive::sights()) {
      if (sight.tag.starts_with("_cell") && sight.node.fillColor() == gColor::green)
        cells.push_back(sight.text);
    }
    return stringUtil::join(cells, " ");
  }

  std::shared_ptr<MultiNewListRankViewModel> list;
  Node holder;
  Callback onSummitClosed;  // for the screens of summit contests
};

TEST_F(ContestLists, AServerLeadsToItsPlayersAndTheBackKeyUnwinds) {
  enter(211);
  walk(R"(tap "点击查看完整榜单"
          wait 500
          tap "5区"
          expect sent 030002_GC {"scanAreaType": 5}
          wait 500
          expect text "706.909万")");
  // Each press of the key closes one list: from the players at 8 to the servers at 7 and the
  // contest at 5. There is no press at 5, which would leave the contest itself.
  for (const int index : {8, 7, 5}) {
    EXPECT_EQ(gUI::curSceneIndex(), index);
    if (index > 5) walk("back\nwait 500");
  }
  walk(R"(phase settling
          wait 1100
          expect no text "3区"
          tap "点击查看完整榜单"
          expect text "活动结算中"
          expect no text "涨幅分数")");
}

TEST_F(ContestLists, AnOwnServerFurtherDownTakesTheSixthLine) {
  struct Case {
    int count, ownPlace;
    const char *green, *last;
  };
  // Six lines are shown at most. An own server at place 9 takes the sixth, so the last other one
  // is 105. At place 3 it is among the first six anyway, and 106 closes the list. With four
  // servers and no own one, nothing is green.
  for (const Case& each :
       {Case{12, 9, "9 1区 891", "105区"}, {12, 3, "3 1区 897", "106区"}, {4, 0, "", "104区"}}) {
    holder.removeChildren();
    multiPersonalRank(
        {.model = model(), .activeType = 211, .g = holder, .scoreList = servers(each.count, each.ownPlace)});
    // The drag shows that the seventh server is not merely out of sight below.
    walk(concat("drag 375 360 375 240 hold\nexpect no text \"107区\"\nexpect text \"", each.last, "\""));
    EXPECT_EQ(greenCells(), each.green);
  }
}

TEST_F(ContestLists, TheOwnLineIsPinnedOnlyWhileItsTwinIsOutOfSight) {
  multiTopRank({.model = model(), .activeType = 441, .g = holder, .scoreList = servers(15, 2)});
  // At place 2 the own row is in sight, so a pinned line would double the string.
  EXPECT_EQ(greenCells(), "2 1区 898");
  EXPECT_FALSE(drive::showsText("105区"));
  walk("drag 375 330 375 180 hold\nwait 100\nexpect no text \"101区\"");
  // The row itself has been scrolled away with server 101, so the same text now comes from the
  // pinned line.
  EXPECT_EQ(greenCells(), "2 1区 898");

  holder.removeChildren();
  multiTopRank({.model = model(), .activeType = 441, .g = holder, .scoreList = servers(15, 14)});
  // Place 14 lies below the visible part, so the line is pinned from the start. It goes while the
  // scores are being settled and returns for the claiming.
  EXPECT_EQ(greenCells(), "14 1区 886");
  walk("phase settling\nwait 1100");
  EXPECT_EQ(greenCells(), "");
  walk("phase claiming\nwait 1100");
  EXPECT_EQ(greenCells(), "14 1区 886");
}

TEST_F(ContestLists, PositionAwardsShowServersAndForTwoOfThemTheBoard) {
  enter(441);
  walk(R"(expect text "5."
          shot contestPositions.png
          tap "点击查看完整榜单"
          wait 500
          expect text "亲密涨幅："
          shot contestPositionList.png
          tap "5区"
          expect not sent 040101_RC)");
  holder.removeChildren();
  // With two sides the board is shown in place of the list, so there is no full list to open.
  enter(442);
  walk(R"(expect text "VS"
          expect text "资质涨幅"
          expect no text "点击查看完整榜单")");
}

TEST_F(ContestLists, AnAllianceLeadsToItsMembersAndOnlyADecidedMvpIsMarked) {
  enter(440);
  walk(R"(tap "点击查看完整榜单"
          wait 500
          expect sent 140004_GC {"allianceID": 1001}
          expect text "我的联盟：青云阁"
          expect no tag _imgMvp
          tap "逍遥盟"
          wait 500
          expect sent 140005_GC {"allianceID": 2004, "allianceAreaType": 4}
          expect text "联盟：逍遥盟"
          shot contestMembers.png)");
  // The members stand at index 10 above the alliances at 9, and each press closes one of them.
  for (const int index : {10, 9}) {
    EXPECT_EQ(gUI::curSceneIndex(), index);
    walk("back\nwait 500");
  }
  // The mark needs both a decided mvp and the open vote: it is shown here, and gone again once the
  // switch is off.
  model()->data.isMvpGet = true;
  newAlliRank(model(), 440, holder);
  walk("wait 500\nexpect tag _imgMvp\nshot contestMvp.png\nback\nwait 500");
  userModel::data().isOpenMvpVote = Switch::off;
  newAlliRank(model(), 440, holder);
  walk("wait 500\nexpect no tag _imgMvp");
}

TEST_F(ContestLists, ASummitContestListsPlayersAndHandsBackToTheSummit) {
  Value times = serverData::table("activeTime");
  Value& runs = times.slot(crossServerType).slot("activeDetail");
  // The table has no run for 221, so one is made from a copy of an existing entry. The changed
  // table has to be set again for the game to see it.
  runs.push(Value(runs[1]).set("smallType", 221));
  serverData::setTable("activeTime", times);
  int returns = 0;
  // Set before entering, because the screen receives the callback when it is created.
  onSummitClosed = [&] { ++returns; };

  walk(R"(reply 030001_GC {"rank": [[2, "甲", "", 30, 7]], "info": ["未上榜", 12]})");
  enter(221);
  // The answer gives no rank but a score of 12, and such a player is shown at "10000+".
  EXPECT_EQ(greenCells(), "10000+ 沈云舟 1区 12");
  // The threshold now lies so high that the scores in the full list are drawn in grey.
  model()->data.outNumber = 5'981'538;
  walk(R"(tap "点击查看完整榜单"
          wait 500
          shot contestPlayers.png)");
  for (const drive::Sight& sight : drive::sights()) {
    if (sight.tag == "_txtScore") EXPECT_EQ(sight.node.fillColor(), gColor::gray2);
  }
  walk("expect text \"分数涨幅：598万\"\nback\nwait 500\nshot contestSummit.png");
  // The full list brought newer values for the player, and the panel behind it must have taken
  // them over: place 5 instead of "10000+".
  EXPECT_EQ(greenCells(), "5 沈云舟 1区 598万");
  EXPECT_EQ(gUI::curSceneIndex(), 5);

  // The details dialog's full list redraws the panel behind it too.
  walk(R"(tap _btnDetails
          wait 300
          reply 030004_GC {"rank": [[2, "乙", "", 90, 7]], "info": [57, 80]}
          tap "个人榜单"
          wait 500
          back
          wait 500
          back
          wait 500)");
  EXPECT_EQ(greenCells(), "57 沈云舟 1区 80");
  walk("back");
  // Closing the summit contest hands control back once, and the lists closed before it must not
  // have done so.
  EXPECT_EQ(returns, 1);

  walk(R"(grant [[2, 4101, 0, -1]]
          reply 030001_GC {})");
  enter(221);
  walk(R"(expect text "暂无排名"
          expect text "大人暂无资格参与势力巅峰活动"
          expect no text "点击查看完整榜单")");
}

TEST_F(ContestLists, APairOfScoresIsCentredOnItsPlaces) {
  // The two numbers differ greatly in length, so a number placed by its left edge would miss its
  // centre. The middle of the drawn bounds may be off by 1 at most.
  createNum(holder,
            {.blue = 12'345, .red = 1'234'567'890, .blueCentre = {200, 500}, .redCentre = {550, 560}});
  for (const auto& [field, x] : {std::pair{"gNumBlue", 200}, {"gNumRed", 550}}) {
    const Bounds bounds = holder[field].contentBounds();
    EXPECT_NEAR((bounds.xMin + bounds.xMax) / 2, x, 1) << field;
  }
  walk("shot contestNumbers.png");
}

}  // namespace
