/*
 * Builds the notice panel with simple rows and drives it through its toggle, which asks the server
 * for the notices again. The model is filled before the panel is built, so the strip has something
 * to show before any answer; the reload's outcome then decides whether the panel opens, asks for a
 * rebuild or reports an error.
 */
#include "scene/shared/yamen/visits/challengeInfo.hpp"
#include "cUI/richText.hpp"
#include "scene/active/newAreaYamen/newAreaYamenViewModel.hpp"
#include "scene/shared/yamen/court.hpp"
#include "support/gameTest.hpp"

namespace yamen {
namespace {

// The notice panel as the siege and the debate build it, with their own rows. The reload brings the
// stand-in's notices.
class ChallengePanelTest : public GameTest {
 protected:
  void SetUp() override {
    walk("login");
    model->data.noticeInfo = {{.userID = 30203, .name = "楚怀瑾", .timeText = "06月17日 11:45"}};
    model->data.killInfo = {.streak = 6, .killer = "楚怀瑾", .victim = "慕容若谷", .killerArea = 2};
  }

  // The callbacks keep the rows down to a single text and count the rebuild requests, so a test
  // can tell an empty reload from an ordinary one. The variant alone changes between the tests.
  ChallengePanel build(Variant variant) {
    court = {.model = model, .gPar = stage(), .activeType = variant};
    return challengeInfo(
        court,
        {.uiType = NoticeSkin::purple,
         .itemView =
             [](const yamen::NoticeRow& row, double width, Node) {
               const cui::RichText text = cui::newRichText(row.name + "来访", {.size = 26, .width = width});
               const Node group = newGroup();
               group.add(text);
               return NoticeItem{group, text, {}, {}};
             },
         .funKill =
             [](const yamen::KillInfo&) { return std::pair<std::string, std::string>{"7EBAE8", "DF320A"}; },
         .onEmptyList = [this] { ++rebuilds; }});
  }

  std::shared_ptr<newAreaYamen::NewAreaYamenViewModel> model =
      std::make_shared<newAreaYamen::NewAreaYamenViewModel>();
  Court court;
  int rebuilds = 0;
};

TEST_F(ChallengePanelTest, WithoutNoticesTheStripHasNoToggle) {
  // Cleared before the build, since the strip is drawn from the notices that the model holds at
  // that moment.
  model->data.noticeInfo.clear();
  build(Variant::plain);
  walk("expect no tag _btnToggle");
}

TEST_F(ChallengePanelTest, TheSiegeNamesTheKillersServer) {
  build(Variant::siege);
  // The row is visible before the toggle is tapped, but the streak line only while the panel is
  // open, and the back key hides it again.
  walk(R"(expect text "楚怀瑾来访"
          tap _btnToggle
          wait 400
          expect text "(1区)连续击杀 慕容若谷 6次"
          expect no text "上榜条件"
          shot yamen-notices-second-skin.png
          back
          wait 400
          expect no text "连续击杀")");
}

TEST_F(ChallengePanelTest, AnEmptyReloadAsksTheScreenToRebuild) {
  build(Variant::debate);
  // The empty answer is queued before the tap that triggers the reload. The panel must then show
  // neither the old rows nor the streak, and ask for a rebuild exactly once.
  walk(R"(reply 090008_GC {"info": [], "canRankList": []}
          tap _btnToggle
          wait 400
          expect no text "连续击杀"
          expect no text "楚怀瑾来访")");
  EXPECT_EQ(rebuilds, 1);
}

TEST_F(ChallengePanelTest, AFailedReloadLeavesTheStripInReach) {
  build(Variant::plain);
  // The error is queued for one reload only. Once its message is confirmed the toggle still
  // responds, and the second tap opens the panel.
  walk(R"(reply 090008_GC {"stat": 0, "msg": "服务器繁忙"}
          tap _btnToggle
          wait 400
          tap "确定"
          wait 400
          tap _btnToggle
          wait 400
          expect text "连续击杀 慕容若谷 6次")");
}

}  // namespace
}  // namespace yamen
