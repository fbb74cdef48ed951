#pragma once

#include "cUI/prefab.hpp"
#include "scene/active/officialBanquet/officialBanquetViewModel.hpp"

// The pages of the banquet screen, all built in its view.
namespace officialBanquet {

constexpr const char* artDir = "assets/newImage/scene/officalBanquet/";

struct Screen {
  std::shared_ptr<OfficialBanquetViewModel> model;
  Node view;
  // The arrival, the gate page or the hall stands in front of the list.
  bool isPageOpen = false;
};

PrefabModule fabs();
// The toast of a host's decision.
std::string dealToast(Deal deal);

// The list page, and each of its rebuilds: it redraws as the list drops the banquets that have ended.
void createMainView(Screen& screen);
void showOpenedBox(Screen& screen, int kindID, int64_t partyID);

struct AwardLabel {
  std::string color = "000000";
  double size = 20, scale = 1;
  double width = 110;  // of the award text
};
// Gold or one prop with its count, else the award text; centred on x 0.
Node createAwardLabel(const Awards& awards, const AwardLabel& label = {});

// The top bar of the gate page and the hall, with the rule button; `onClose` after the page has gone.
Prefab createPageBar(Screen& screen, Node page, Callback onClose);
// The banner of the gate page and the hall: host, entry reward, and the count-down to the end.
Prefab createBanner(Screen& screen, Node page, const AwardLabel& award);
void fillSeats(Screen& screen, Prefab banner);

// `onEnter` runs when the visitor goes on into the hall, before the arrival.
void openGateView(Screen& screen, Callback onEnter = {});
void openHallView(Screen& screen, Callback onClose = {});
// The host's and the seated guests' way in; none for the host.
void playArrival(Screen& screen, Callback next);
void showJoinRewardBox(Screen& screen);

struct Bubble {
  int iType = 1;  // 1 the steward's invitations, 2 the host's thanks, 3 murmurs, 4 the welcome
  double width = 280, height = 110, fontSize = 20, scaleX = 1;
  bool isGone = false;
};
class SpeechBubble : public Handle<SpeechBubble> {
 public:
  // The next text, or text `n` of the list.
  void refreshText(std::optional<int> n = std::nullopt) const;
  int indexLen3() const;
};
SpeechBubble createSpeechBubble(Screen& screen, const Bubble& bubble);
Node createSteward(const EnterInfo& info);

// The bar at the foot of the gate page and the hall.
Node createRoomChatBox(Screen& screen, Node parent);

// The host's popups.
Node openApplyList(Screen& screen, Callback onClose);
void openFindApplicant(Screen& screen, Callback refresh);
// Placed in the screen's view.
Node openGuestCard(Screen& screen, const Guest& guest, std::optional<size_t> index, Callback onComplete);
// The name, server, alliance, office and title lines of a guest, as the card and the applicant row lay them.
void fillGuestLines(Screen& screen, Prefab lines, const Guest& guest);

}  // namespace officialBanquet
