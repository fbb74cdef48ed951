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
// The banner of the gate page and the hall: host, entry reward, and the count-down to the end. Its seats
// are written again on `update()`.
Prefab createBanner(Screen& screen, Node page, const AwardLabel& award);

// `onEnter` runs when the visitor goes on into the hall, before the arrival.
void openGateView(Screen& screen, Callback onEnter = {});
void openHallView(Screen& screen, Callback onClose = {});
// The host's and the seated guests' way in; none for the host.
void playArrival(Screen& screen, Callback next);
void showJoinRewardBox(Screen& screen);

// What a speech bubble says.
enum class Speech { invitations, thanks, murmurs, welcome };
struct Bubble {
  Speech speech = Speech::invitations;
  double width = 280, height = 110, fontSize = 20, scaleX = 1;
  bool isGone = false;
};
class SpeechBubble : public Handle<SpeechBubble> {
 public:
  // The next text, or text `n` of the list.
  void sayNext(std::optional<int> n = std::nullopt) const;
  int murmurCount() const;
};
SpeechBubble createSpeechBubble(Screen& screen, const Bubble& bubble);
Node createSteward(const EnterInfo& info);

// The bar at the foot of the gate page and the hall.
Node createRoomChatBox(Screen& screen, Node parent);

// The host's popups.
Node openApplyList(Screen& screen, Callback onClose);
// `onDecided` after each agreement or refusal.
void openFindApplicant(Screen& screen, Callback onDecided);
// Placed in the screen's view.
Node openGuestCard(Screen& screen, const Guest& guest, std::optional<size_t> index, Callback onComplete);
// The name, server and alliance lines of a guest, as the card and the applicant row bind them.
cui::Bindings guestLineBindings(const Screen& screen, const Guest& guest);
// The office and title of a guest, and the lines' places, once they show what they are bound to.
void layGuestLines(const Screen& screen, Prefab lines, const Guest& guest);
// The seats still free in the banquet entered.
int64_t seatsLeft(const OfficialBanquetViewModel& model);
// Dims the page behind a popup and takes its touches.
Node addShade(Node parent, const char* builder = "createShade");

}  // namespace officialBanquet
