/*
 * Drives the dispatch panel by taps and checks both the requests it sends and the counts in the
 * model behind it. The fixture enters and enlists first, then opens the panel for round 5 with a
 * callback that counts accepted line-ups. A choice stays provisional until the server accepts it,
 * so closing the panel takes it back, while a restore takes effect at once and outlives the close.
 */
#include "scene/active/heroPK/screens/dispatchPanel.hpp"

#include "model/userModel.hpp"
#include "support/gameTest.hpp"

namespace heroPK {
namespace {

// An entrant on the preparation day, with the own match answer in.
class Dispatch : public GameTest {
 protected:
  // Each step needs the one before it: the player enters before enlisting, and the match request
  // follows the enlisting. The waits let the answers arrive.
  Dispatch() {
    walk("login\nphase preview");
    model->reqEnter({}, [](const Value&) {});
    walk("wait 100");
    model->reqEnlist([] {});
    model->reqMatch([] {});
    walk("wait 100");
  }
  void open(std::vector<int> saved = {}) {
    // The callback raises sent, so a test can tell an accepted line-up from one closed or refused.
    showDispatchPanel(stage(), model, std::move(saved), 5, [this] { ++sent; });
    walk("wait 600");
  }

  // The first servant spent on every round, so that the panel offers to restore it, on the list's last row.
  int openOnRestorable() {
    const int first = model->getServantList({})[0].servant->servantID;
    // Three rounds use up the servant's three dispatches, and the fresh match request then brings
    // the model up to date.
    for (int round = 1; round <= 3; ++round) model->reqSendServant({first}, round, [] {});
    model->reqMatch([] {});
    walk("wait 100");
    // The order is read again because spending the servant moved it from the first place to the
    // last.
    const std::vector<DispatchEntry> order = model->getServantList({});
    EXPECT_EQ(order.back().servant->servantID, first) << "restorable after every dispatchable servant";
    EXPECT_EQ(order.back().state, DispatchState::restorable);
    open();
    // The restore button can be tapped only once the last row is in view, so the list is dragged
    // one page for every three servants and once more.
    for (size_t page = 0; page < order.size() / 3 + 1; ++page) walk("drag 375 1040 375 420 hold\nwait 300");
    return first;
  }

  std::shared_ptr<HeroPKViewModel> model = std::make_shared<HeroPKViewModel>();
  int sent = 0;
};

TEST_F(Dispatch, FillsTheSlotsUpToTheLimitAndSendsThemInOrder) {
  open();
  walk("expect text \"总资质：0\"\nshot dispatch-empty.png");
  const std::vector<DispatchEntry> order = model->getServantList({});
  // Three takes reach the limit; the fourth, after the drag, brings the notice and must not enter
  // the line-up.
  for (int i = 0; i < 3; ++i) walk("tap \"派遣\"\nwait 100");
  walk(
      "drag 375 1000 375 700 hold\nwait 200\ntap \"派遣\"\nexpect text \"派遣已达上限！\"\nshot "
      "dispatch-full.png\ntap \"确认派遣\"\nwait 200");
  const std::string ids =
      concat(order[0].servant->servantID, ",", order[1].servant->servantID, ",", order[2].servant->servantID);
  walk(concat("expect sent 300011_GC {\"roundID\": 5, \"servantIDStr\": \"", ids, "\"}"));
  EXPECT_EQ(sent, 1);
  EXPECT_EQ(model->dispatch.lineUp(5).size(), 3u);
  EXPECT_EQ(model->dispatch.getHaveSend(order[0].servant->servantID, model->config.base).remaining, 2);
}

TEST_F(Dispatch, ClosingUndoesTheChoiceButNotARestore) {
  const int first = model->getServantList({})[0].servant->servantID;
  open();
  walk("tap \"派遣\"\nwait 100\ntap btnClose\nwait 600");
  EXPECT_EQ(model->dispatch.getHaveSend(first, model->config.base).remaining, 3) << "the take was undone";
  EXPECT_EQ(sent, 0);
  walk("expect not sent 300011_GC");
}

TEST_F(Dispatch, ARefusedLineUpIsNotCommitted) {
  open();
  // The refusal is set up before the confirming tap, as the answer to that request is what the
  // test needs.
  walk(
      "reply 300011_GC {\"stat\": 0, \"msg\": \"该场赛事已进入开战倒计时，无法调整派遣\"}\ntap "
      "\"派遣\"\nwait 100");
  walk(
      "tap \"确认派遣\"\nwait 200\nexpect text \"该场赛事已进入开战倒计时，无法调整派遣\"\ntap "
      "\"确定\"\nwait 300");
  EXPECT_EQ(sent, 0);
  // Nothing was stored for round 5, and the panel stays open with its confirm button so the player
  // can try again.
  EXPECT_TRUE(model->dispatch.lineUp(5).empty());
  walk("expect text \"确认派遣\"");
}

TEST_F(Dispatch, ARestoreSpendsThePropAndSurvivesTheClose) {
  const int first = openOnRestorable();
  walk("tap \"恢复\"\nwait 300");
  walk("shot dispatch-restore.png\ntap \"确定\"\nwait 300");
  walk(concat("expect sent 300012_GC {\"servantID\": ", first, "}"));
  walk("expect text \"恢复成功！\"\nexpect player props.71 9\ntap btnClose\nwait 600");
  // Three dispatches used against a limit raised to four leave one.
  EXPECT_EQ(model->dispatch.getHaveSend(first, model->config.base).remaining, 1)
      << "the restored dispatch stays";
}

TEST_F(Dispatch, ARefusedRestoreSaysSoAndChangesNothing) {
  const int first = openOnRestorable();
  // The panel shows its own failure text and not the server's message; the prop count stays at 10
  // and the button remains.
  walk(R"(reply 300012_GC {"stat": -7, "msg": "恢复次数已用完"}
          tap "恢复"
          wait 300
          tap "确定"
          wait 300
          expect text "恢复失败！"
          expect no text "恢复次数已用完"
          expect player props.71 10
          expect text "恢复")");
  EXPECT_EQ(model->dispatch.getHaveSend(first, model->config.base).remaining, 0);
}

}  // namespace
}  // namespace heroPK
