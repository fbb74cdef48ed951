// The gate of a banquet where the visitor has no seat: the steward, the apply button and the murmurs.
#include <cmath>

#include "cUI/gColor.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/requests/reports.hpp"
#include "model/userModel.hpp"
#include "scene/active/officialBanquet/screen.hpp"
#include "tools/gMusic.hpp"
#include "tools/timelib.hpp"
#include "util/mathlib.hpp"

namespace officialBanquet {
namespace {

constexpr int applyPoint = 47;

// Owned by the page, so its callbacks are tied to the page's life and an answer that comes after
// the page is gone does nothing.
struct Gate {
  Screen& screen;
  Node page;
  Prefab out;
  Callback onEnter;
  int64_t partyID = 0;
  // Clock second from which an application is let through. It starts from the value in the entry
  // answer and is moved on by apply().
  int64_t nextApply = 0;

  // Counts every entry of joinStr against the seats of the banquet: 10 entries for 10 seats are
  // full.
  bool isFull() const {
    return static_cast<int>(screen.model->joinStr.size()) >= screen.model->enteredSeats();
  }

  // Written as the page opens and once the application is in, not as the wait runs out.
  bool isWaiting() const {
    return screen.model->banquetEnterInfo.isApplied || timelib::getCurTime() < nextApply;
  }

  void apply() {
    if (isFull()) return void(gUI::toast("席位已满，无法申请入席"));
    const int64_t now = timelib::getCurTime();
    if (now < nextApply) return void(gUI::toast("请求频繁，请稍后再试"));
    // Whole seconds of the clock: a fraction of one still waits for that second to pass.
    nextApply = mathlib::added(now, mathlib::wholeOf(std::ceil(screen.model->applyInterval)));
    gReq::reqClientPoint(applyPoint, {concat("12:", partyID)});
    // The three callbacks are the three ways on: the application is in and the button redraws, a
    // notice whose OK button enters, or entering at once.
    screen.model->reqApplyBanquet(page.whileAlive([this] {
      out.update();
      gUI::toast("已申请入席");
    }),
                                  page.whileAlive([this] {
                                    gUI::showTextOption({.texts = {"大人已入席该宴会"},
                                                         .okListener = page.whileAlive([this] { enter(); }),
                                                         .showType = ShowType::okOnly});
                                  }),
                                  page.whileAlive([this] { enter(); }));
  }

  // Removing the page destroys this Gate while the answer is still being handled, so the screen,
  // the callback and the page handle are taken into locals first and the callback uses those
  // alone.
  void enter() {
    Screen& shown = screen;
    const Callback then = onEnter;
    shown.model->reqEnterBanquet(
        shown.model->isCross, partyID, {}, page.whileAlive([&shown, then, gone = page] {
          gone.removeSelf();
          // Still without a seat after the answer, the visitor gets a fresh gate. Otherwise the
          // caller's callback runs before the arrival is played, and the hall opens after it.
          if (!shown.model->isInRoom) return openGateView(shown);
          then();
          playArrival(shown, shown.view.whileAlive([&shown] { openHallView(shown); }));
        }));
  }

  void startMurmurs() {
    if (!userModel::data().isOpenAreaChat.isOn()) return;
    // Fullness is checked when the two seconds are over, not at the call, so seats filled in
    // between keep the bubbles away.
    page.after(2s, [this] {
      if (isFull()) return;
      const SpeechBubble first = createSpeechBubble(screen, {.speech = Speech::murmurs, .scaleX = -1});
      const SpeechBubble second = createSpeechBubble(screen, {.speech = Speech::murmurs, .scaleX = -1});
      page.add(first).at(fabs().point("murmurAt"));
      page.add(second).at(fabs().point("secondMurmurAt")).hide();
      // The page owns the counter and the task because the repeating callback holds references to
      // both long after this function has returned.
      auto& count = page.own<int>(1);
      auto& task = page.own<Task>();
      // With a single murmur the first bubble repeats it and the second stays hidden. With more,
      // the count goes from 1 to 2 on the first tick and the second bubble speaks, then to 3 and
      // the first speaks, and so on in turn.
      task = page.every(4s, [first, second, &count, &task] {
        if (!first || first.murmurCount() < 1) return task.cancel();
        if (first.murmurCount() == 1) return first.sayNext(count);
        ++count;
        if (count % 2 == 0) {
          second.show();
          second.sayNext(count);
        } else {
          first.sayNext(count);
        }
      });
    });
  }
};

}  // namespace

void openGateView(Screen& screen, Callback onEnter) {
  // Set before anything is built: while it is true, showRows() leaves the list behind the page as
  // it is.
  screen.isPageOpen = true;
  const Node page = screen.view.add(newGroup());
  addShade(page);
  Gate& gate =
      page.own<Gate>(Gate{screen, page, page.add(fabs().create("createBanquetOutView")), onEnter,
                          userModel::data().partyID.value_or(0), screen.model->banquetEnterInfo.nextApply});
  createBanner(screen, page, {.color = "95fc4d", .size = 26, .width = 0});
  createPageBar(screen, page, {});

  gate.out["_gHuaAn/_gSteward"].add(createSteward(screen.model->banquetEnterInfo));
  const SpeechBubble invitation = createSpeechBubble(screen, {.speech = Speech::invitations, .scaleX = -1});
  gate.out["_gHuaAn/_gInvitation"].add(invitation);
  auto& task = page.own<Task>();
  task = page.every(3s, [invitation, &task] {
    if (!invitation) return task.cancel();
    invitation.sayNext();
  });

  gColor::setGray(gate.out["_imgHas"]);
  gate.out.bind({{"isWaiting", [&gate] { return gate.isWaiting(); }},
                 {"canApply", [&gate] { return !gate.isWaiting(); }}});
  gUI::onClick(gate.out["_btnJoin"], [&gate] { gate.apply(); });
  createRoomChatBox(screen, page);
  gate.startMurmurs();
  if (!screen.model->joinReward.empty()) showJoinRewardBox(screen);
}

}  // namespace officialBanquet
