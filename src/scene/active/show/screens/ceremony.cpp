// The ceremony's course: announcement, hall, own result, scroll. Each step starts once, by timer or tap.
#include "scene/active/show/screens/ceremony.hpp"

#include "gamelib/dialogs/popup.hpp"
#include "scene/active/show/model/showViewModel.hpp"
#include "scene/active/show/screens/pieces.hpp"
#include "scene/active/show/screens/sceneEffects.hpp"
#include "scene/active/show/screens/talkBubble.hpp"
#include "tools/gMusic.hpp"

namespace show {
namespace {

// Without results the announcement is revealed in 2000 ms and fades for 1000 ms, so it is gone by
// 3000 ms, before the step at hallAfter.
constexpr Millis revealTime = 2000ms, hallAfter = 4000ms, nextAfterTyping = 1600ms;

std::string suspension(int rankType) {
  return rankType == sons.code() ? "突发事件暂停招亲，奉太后懿旨，择日再选~"
                                 : "圣上偶染风寒，暂停选秀，奉太后懿旨，择日再办~";
}

// Runs announce, openHall and afterHall in turn, inside a popup that owns this object. Removing
// the popup thus ends the object, and callbacks that run after that must hold their own copies
// instead of this.
class Ceremony {
 public:
  Ceremony(Popup popup, Node scene, ShowViewModel& model) : popup_(popup), scene_(scene), model_(model) {}

  void announce() {
    // A list without any row of a real place id counts as a suspended event, which ends after the
    // announcement.
    const bool hasResults =
        std::ranges::any_of(model_.resultList, [](const ResultRow& row) { return row.placeID > 0; });
    const Value with{{"rankType", model_.rankType},
                     {"news", hasResults ? "赐封大典即将开始" : suspension(model_.rankType)}};
    const Node group = popup_.add(createCeremonyPiece("createAnnouncement", with))
                           .at(ceremonyFabs().point(hasResults ? "announceAt" : "suspendedAt"));
    // The reveal's mask is as wide as the longest announcement, so that nothing of it stays clipped.
    group.setMask(showArt("other/revealMask.png")).setMaskPose({.x = -ceremonyFabs().number("revealWidth")});
    group.to({.time = revealTime, .maskX = 0, .ease = Ease::outSine, .onComplete = [this, group, hasResults] {
                if (!hasResults) {
                  group.to({.time = 1000ms, .alpha = 0});
                  return;
                }
                createFireworks(
                    {.parent = popup_, .onComplete = [group] { group.to({.time = 500ms, .alpha = 0}); }});
              }});
    // Timer and mask tap share this step. std::exchange sets the flag and returns its old value,
    // so whichever comes second leaves at once and no second hall is opened.
    const auto next = [this, group, hasResults] {
      if (std::exchange(hasLeftAnnouncement_, true)) return;
      if (!hasResults) return fadeOutAndRemove(group, [popup = popup_] { popup.removeSelf(); });
      fadeOutAndRemove(group, [this] { openHall(); });
    };
    popup_.after(hallAfter, next);
    popup_.onMaskTap(next, false);
  }

 private:
  void openHall() {
    const Prefab hall = popup_.add(createCeremonyPiece("createHall", {{"rankType", model_.rankType}}));
    const Node background = hall["_imgHall"];
    const auto next = [this, hall] {
      if (std::exchange(hasLeftHall_, true)) return;
      afterHall(hall);
    };
    // A tap may skip the host's speech; otherwise the hall ends 1600 ms after the bubble has
    // completed. The flag in next lets only the first of them through.
    gUI::onRelease(background, next);
    TalkBubble& bubble = createTalkBubble(
        hall, model_,
        {.talkKind = TalkKind::opening, .fontSize = 24, .isTalk = true, .onComplete = [hall, next] {
           hall.after(nextAfterTyping, next);
         }});
    bubble.group().at(ceremonyFabs().point("hostAt"));
  }

  void afterHall(Node hall) {
    // Holds the scene and the model, not this, because the popup and the ceremony with it have
    // been removed when it runs. The scroll hangs on the scene for the same reason.
    const auto openScroll = [scene = scene_, &model = model_] { showResultList(scene, model); };
    // Without a settled own entry there is no fate to show, so the hall leads directly to the
    // scroll.
    if (model_.selectedInfo.outcome <= 0) return fadeOutAndRemove(popup_, openScroll);
    fadeOutAndRemove(hall, [this, openScroll] {
      createOwnResult(model_, {.group = popup_, .onComplete = [popup = popup_, openScroll] {
                                 fadeOutAndRemove(popup, openScroll);
                               }});
    });
  }

  Popup popup_;
  Node scene_;
  ShowViewModel& model_;
  bool hasLeftAnnouncement_ = false, hasLeftHall_ = false;
};

}  // namespace

void playResultCeremony(Node scene, ShowViewModel& model) {
  gMusic::playEffect("draftOver");
  const Popup popup = gUI::openPopup(
      {.parent = scene, .motion = PopupOptions::Motion::none, .isCentred = false, .closeSound = ""});
  // The popup keeps the ceremony alive for its timers and taps.
  popup.own<Ceremony>(popup, scene, model).announce();
}

}  // namespace show
