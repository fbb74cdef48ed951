// One player in the light of the banquet entered: his seat, and for the host the buttons to expel or invite.
#include "data/runtimeData.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/portraits/playerRank.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "gamelib/widgets/fabInit.hpp"
#include "model/honors.hpp"
#include "model/userModel.hpp"
#include "platform/display/image.hpp"
#include "scene/active/officialBanquet/screen.hpp"
#include "scene/shared/chat/embed.hpp"
#include "tools/markup.hpp"

namespace officialBanquet {
namespace {

using chat::SeatStat;

// The host may act on anyone but himself; the others see only the badge of the seat.
cui::Bindings seatBindings(const Screen& screen, bool isHostShown, SeatStat seat) {
  // The flags are fixed as the card opens. For the host looking at a guest, an open seat gives
  // both buttons, an accepted one gives expel and the badge, and a barred one gives the badge
  // alone. His own card shows neither buttons nor badge.
  const bool isHost = screen.model->isHost, isActing = isHost && !isHostShown;
  return {{"canExpel", [isActing, seat] { return isActing && seat != SeatStat::barred; }},
          {"canInvite", [isActing, seat] { return isActing && seat == SeatStat::open; }},
          {"hasBadge",
           [isHost, isHostShown, seat] { return (!isHost || !isHostShown) && seat != SeatStat::open; }},
          {"isAccepted", [seat] { return seat == SeatStat::accepted; }},
          {"isBarred", [seat] { return seat == SeatStat::barred; }},
          {"seatsLeft", [&screen] { return seatsLeft(*screen.model); }}};
}

// Shared by the expel and the invite button, with the deal as the difference. The seat state and
// index sent are those captured when the card was opened.
void decide(Screen& screen, Popup card, const Guest& guest, Deal deal, SeatStat seat,
            std::optional<size_t> index, Callback onComplete) {
  screen.model->reqApplyManage({.dealType = deal,
                                .targetAreaType = guest.area,
                                .targetUserID = guest.userID,
                                .index = index,
                                .indexData = guest,
                                .stat = seat},
                               card.whileAlive([deal, card, onComplete, &screen](const Value&) {
                                 // The desks and the chat list are refreshed before the caller's
                                 // callback, so it finds them up to date. The card goes last
                                 // because this callback is tied to its life.
                                 gUI::toast(dealToast(deal));
                                 screen.model->refreshDesks();
                                 chat::rebuildScreenList();
                                 onComplete();
                                 card.removeSelf();
                               }));
}

}  // namespace

// The guest is copied into each binding, so the lines do not depend on the caller's object. The
// server line is empty unless the banquet is open to other servers.
cui::Bindings guestLineBindings(const Screen& screen, const Guest& guest) {
  const bool isCross = screen.model->isCross;
  return {{"name", [guest] { return guest.name; }},
          {"alliance", [guest] { return guest.alliance.empty() ? "暂无联盟" : guest.alliance; }},
          {"area",
           [guest, isCross] { return isCross ? concat("区服：", gFunc::getPlatString(guest.area)) : ""; }}};
}

void layGuestLines(const Screen& screen, Prefab lines, const Guest& guest) {
  const Image title = userModel::createHonorImg(guest.look.honorID);
  // A player without an honour has no image, so nothing is added or scaled for him.
  if (title) {
    lines["gHonor"].add(title).setScale(userModel::getHonorType(guest.look.honorID).scale);
  }
  const Node office = lines["txtOffice"].add(
      userModel::getOfficeImage({.officeLV = guest.look.officeLV, .size = 24, .color = "lightWhite"}));
  // A peerage's badge stands left of the name, so the whole label starts where "官品：" ends.
  office.setX(lines["txtOffice"].localBounds().xMax - office.boundsInParent().xMin);

  const bool isCross = screen.model->isCross;
  // The order here is the order on the card. The name must come first, since the honour's height
  // is taken from the first line.
  std::vector<Node> shown{lines["txtName"]};
  if (isCross) shown.push_back(lines["txtArea"]);
  shown.push_back(lines["txtAlliance"]);
  shown.push_back(lines["txtOffice"]);
  // The lines stand centred on the block's middle, closer when the area's line joins them.
  const PrefabModule layout = fabs();
  const double lineHeight = layout.number("guestLineHeight");
  const double gap = layout.number(isCross ? "crossGuestLineGap" : "guestLineGap");
  const double count = static_cast<double>(shown.size());
  // With a middle of 100, lines of 20 and gaps of 10, three lines take 80, so the first is centred
  // at 100 - 40 + 10 = 70 and the others follow at 100 and 130.
  const double top =
      layout.number("guestLinesMiddle") - (count * lineHeight + (count - 1) * gap) / 2 + lineHeight / 2;
  for (size_t at = 0; at < shown.size(); ++at)
    shown[at].setY(top + static_cast<double>(at) * (lineHeight + gap));
  // The honour is placed by its centre, hence the half width after the name and the gap.
  lines["gHonor"].at(lines["txtName"].width() + layout.number("honorGap") + title.width() / 2,
                     shown.front().y());
}

Node openGuestCard(Screen& screen, const Guest& guest, std::optional<size_t> index, Callback onComplete) {
  const Popup popup = gUI::openPopup({.parent = screen.view, .maskAlpha = 0.5});
  const Prefab card = popup.add(fabs().create("createPlayerView"));
  popup.closeWith(card["_btnClose"]);

  OfficialBanquetViewModel& model = *screen.model;
  // Read once at opening. The badges, the buttons and a later request all use this value, so a
  // card left open does not follow changes made meanwhile.
  const SeatStat seat = model.setSeatStat(guest.userID, guest.area);
  const PlayerData& player = userModel::data();
  // Number and server must both match, since the same number on another server is another player.
  const bool isHostShown = guest.userID == player.userID && guest.area == runtimeData::data().areaType;
  cui::Bindings bindings = seatBindings(screen, isHostShown, seat);
  std::ranges::move(guestLineBindings(screen, guest), std::back_inserter(bindings));
  card.bind(std::move(bindings));
  // A guest sees the seated badge where the expelled one stands.
  if (!model.isHost) card["_gImgStat/imgStat1"].setY(card["_gImgStat/imgStat2"].y());
  const Node head = card["_gApplyItem/gHead"];
  head.add(newImage("assets/image/headBg/headBg1.png"));
  head.add(userModel::createHead(guest.look)).setScale(fabs().number("applicantHeadScale"));
  layGuestLines(screen, card.piece("_gApplyItem/_gText"), guest);

  gFabInit::initButtonFab(card["_btn1"], "驱逐离开");
  gFabInit::initButtonFab(card["_btn2"], "邀请入席");
  // Expelling asks first, and the name carries its server in a banquet open to others. The
  // question hangs on the screen and not on the card, so its OK is tied to the card's life and
  // does nothing once the card is closed.
  gUI::onClick(card["_btn1"], [&screen, popup, guest, seat, index, onComplete] {
    const std::string name =
        screen.model->isCross ? screen.model->nameWithArea(guest.name, guest.area) : guest.name;
    gUI::showTextOption({.texts = {markup::format("是否将<text color = 'DF320A'>{1}</text>驱逐离开？", name),
                                   "<text color = '6cff00'>（被驱逐的玩家将无法前往本次宴会）</text>"},
                         .okListener = popup.whileAlive([&screen, popup, guest, seat, index, onComplete] {
                           decide(screen, popup, guest, Deal::expel, seat, index, onComplete);
                         }),
                         .fontSize = 26,
                         .isRichText = true,
                         .parent = screen.view});
  });
  // Inviting is sent at once, without a question, as the same deal as accepting an applicant, so
  // the toast is the same too.
  gUI::onClick(card["_btn2"], [&screen, popup, guest, seat, index, onComplete] {
    decide(screen, popup, guest, Deal::agree, seat, index, onComplete);
  });
  return popup;
}

}  // namespace officialBanquet
