/*
 * Tests the details dialog of a contest: the tab it opens on, its claim buttons, and what happens
 * when it is closed or refused. The fixture logs in, opens the list of contests and borrows the
 * model behind it, so the dialog works on the data of the running game. Scripts then move the
 * contest through its phases and set the server's answers. A dialog reads its state when it is
 * created, so several tests open it again after changing the data.
 */
#include "drive/screen.hpp"
#include "model/userModel.hpp"
#include "platform/scenes/sceneManager.hpp"
#include "scene/active/multiNewListRank/multiNewListRankViewModel.hpp"
#include "scene/shared/contest/details.hpp"
#include "support/gameTest.hpp"

namespace {

using namespace contest;

class DetailsDialog : public GameTest {
 protected:
  DetailsDialog() {
    walk("login\nopen active.multiNewListRankView");
    // The very model that the list was opened with, held as its own panels hold it.
    list = std::dynamic_pointer_cast<MultiNewListRankViewModel>(sceneManager().currentModel());
  }

  std::shared_ptr<ContestModel> model() const { return list; }

  // The role is written to the player data as well as the options, so that the two agree. The
  // former dialog is removed first, which lets a test open several in turn.
  void open(int smallType, int isPlayer, int areaRank = 2) {
    dialog.removeSelf();
    userModel::data().isPlayer = isPlayer;
    dialog = createActiveDetails({.model = model(),
                                  .smallType = smallType,
                                  .isPlayer = isPlayer,
                                  .areaRank = areaRank,
                                  .onClose = [this] { ++closings; }});
    walk("wait 100");
  }

  std::shared_ptr<MultiNewListRankViewModel> list;
  Node dialog;
  int closings = 0;
};

TEST_F(DetailsDialog, EachContestOpensOnItsOwnTab) {
  struct Case {
    int smallType, isPlayer;
    const char *shown, *absent;
  };
  // Only the first entry names its type, which is enough for the list's type to be deduced. Small
  // types 2 and 211 are both opened by a spectator, yet lead to different tabs.
  for (const auto& [smallType, isPlayer, shown, absent] : {
           Case{2, participant, "个人榜单", "参与奖励"},
           {2, spectator, "战败区奖励", "个人榜单"},
           {211, spectator, "尚未分出胜负", "战败区奖励"},
           {221, spectator, "自动计入巅峰榜", "区服奖励"},
           {440, spectator, "联盟榜单", "区服奖励"},
           {441, spectator, "尚未分出胜负", "联盟榜单"},
       }) {
    open(smallType, isPlayer);
    EXPECT_TRUE(drive::showsText(shown)) << smallType;
    EXPECT_FALSE(drive::showsText(absent)) << smallType;
    walk(concat("shot details", smallType, "_", isPlayer, ".png"));
  }
}

TEST_F(DetailsDialog, ClosingTellsTheCallerOnceAndARefusalOpensNothing) {
  open(231, participant);
  // The second press comes while the dialog is closing or gone, and must not report the closing
  // again.
  walk("back\nback\nwait 500");
  EXPECT_EQ(closings, 1);
  EXPECT_FALSE(dialog);

  walk(R"(reply 030003_GC {"stat": -1, "msg": "稍后再试"})");
  open(231, participant);
  // The node is still returned after a refusal, but with nothing in it.
  EXPECT_EQ(dialog.numChildren(), 0);
}

TEST_F(DetailsDialog, AnUnlistedServerHasLostTheRace) {
  walk("phase claiming");
  // A rank of 0 means that the server is not on the list: it reads as "战败区" and gets no award.
  // With rank 2 below, the same spectator can claim.
  open(2, spectator, 0);
  walk(R"(expect text "区服排名：战败区"
          expect text "大人未达到领奖条件")");
  open(2, spectator, 2);
  walk(R"(tap "领取奖励"
          wait 2000
          expect text "恭喜获得"
          expect no text "恭喜大人")");
}

TEST_F(DetailsDialog, TheJoinTabWaitsForTheChampion) {
  open(211, participant);
  // The phase changes to claiming under the open dialog, but the model has no champion yet, so the
  // rank still reads as being settled.
  walk(R"(tap "参与奖励"
          expect text "逐鹿中原"
          expect no text "恭喜冠军"
          phase claiming
          wait 1100
          expect text "区服排名：结算中")");
  // Enters the contest again to fetch the champion into the model. The dialog is then opened anew,
  // and must name him.
  model()->reqEnterMultiRank(211, {});
  walk("wait 100");
  open(211, participant);
  walk(concat(R"(tap "参与奖励"
                 expect text "恭喜冠军区服第一名)",
              model()->data.mvp.name, R"(获得联军授名资格"
                 shot detailsJoin.png
                 tap "领取奖励"
                 expect sent 200501 {"rewardType": 3}
                 wait 2000
                 expect text "恭喜大人所在区服获得第2名")"));
}

TEST_F(DetailsDialog, TheAllianceTabReloadsOnceWhileThereIsNoChampion) {
  walk("phase claiming");
  open(441, participant);
  // The flag is still set after opening, as there is no champion. Coming back to the tab must
  // nevertheless not send the request a second time.
  EXPECT_TRUE(model()->data.isRefresh);
  walk(R"(expect sent 140003_GC
          tap "区服奖励"
          tap "联盟奖励"
          expect not sent 140003_GC)");
}

TEST_F(DetailsDialog, ClosingDuringTheCeremonyKeepsTheAwardAndFreesTheTouches) {
  walk("phase claiming");
  // The two delays cut the ceremony off at different moments, shortly after the tap and well into
  // it.
  for (const auto& [smallType, millis] : {std::pair{231, 50}, {211, 900}}) {
    open(smallType, participant);
    const int64_t gold = userModel::data().gold;
    walk(concat("tap \"领取奖励\"\nwait ", millis));
    dialog.removeSelf();
    walk("wait 2000\nexpect no text \"恭喜\"");
    // The gold was credited although the dialog left before the ceremony ended, and the flag below
    // must be back at true or the player could touch nothing.
    EXPECT_GT(userModel::data().gold, gold);
    EXPECT_TRUE(userModel::data().isPlay);
  }
}

TEST_F(DetailsDialog, TheAllianceYamenContestNamesItsThresholdAndClaimsByItsOwnCode) {
  walk(R"(phase claiming
          clock +43200)");
  // This contest needs a threshold and an alliance id, which the fixture's helper does not pass,
  // so the role is set here by hand. The threshold of -50 has to turn up in the eighth rule.
  userModel::data().isPlayer = participant;
  createActiveDetails(
      {.model = model(), .smallType = 443, .isPlayer = participant, .outNumber = -50, .allianceID = 1001});
  walk(R"(wait 100
          expect sent 140114_GC {"allianceID": 1001}
          expect text "联盟衙门争霸"
          shot detailsYamen.png
          tap "详细规则"
          wait 300
          drag 375 800 375 500 hold
          expect text "8.活动分数低于-50分"
          back
          wait 300
          tap "联盟榜单"
          wait 500
          expect sent 140115_GC {"allianceID": 1001}
          expect text "衙门分数："
          back
          wait 500
          tap "领取奖励"
          expect sent 201000 {"rankType": 443, "rewardType": 2}
          wait 2000
          expect text "恭喜大人所在联盟获得第5名")");
}

}  // namespace
