/*
 * Lists today's coaching invitations of the alliance's members and lets the player answer them.
 * The invitations are filtered and sorted out of the member rows, and each is then laid out as an
 * item whose height depends on its message, so the list's y advances by what the item reports.
 * Coaching state comes from the user data and from remembered answers; a new answer settles the
 * item's button and label and refreshes the shared counter at the top.
 */
#include "gamelib/cards/coachingList.hpp"

#include "cUI/gColor.hpp"
#include "cUI/prefab.hpp"
#include "cUI/tap.hpp"
#include "gamelib/cards/allianceCard.hpp"
#include "gamelib/cards/playerCard.hpp"
#include "gamelib/dialogs/boxDialog.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/fileCache/packImages.hpp"
#include "gamelib/portraits/playerRank.hpp"
#include "gamelib/requests/chat/catalogue.hpp"
#include "gamelib/requests/coaching.hpp"
#include "model/honors.hpp"
#include "model/queries.hpp"
#include "model/storeKeys.hpp"
#include "tools/gMusic.hpp"
#include "tools/layout.hpp"
#include "tools/timelib.hpp"
#include "util/mathlib.hpp"
#include "util/tablelib.hpp"

namespace {

// Compared with honorClass: from this class on, the name group is shifted down and the title is
// scaled differently.
constexpr int firstGrandClass = 5;  // of titles; these are taller
// A message under this title is drawn twice in the same place by colorMessage.
constexpr int doubledTextHonor = 270;

PrefabModule fabs() { return gFabsMgr("gamelib.coachingFabs"); }

bool isOwn(const CoachInvitation& invitation) { return invitation.userID == userModel::data().userID; }
bool hasCoachingLeft() { return userModel::data().alreadyCoach < userModel::data().coachLimit; }

// Only the invitation's chat message tells the frame.
int chatFrameOf(int64_t userID) {
  // There is no break, so the last matching message in the catalogue's order decides. Without a
  // match the frame stays 0, and a negative id is raised to 0 as well.
  int frameID = 0;
  for (const chat::Message& message : chat::catalogue().messages({.channel = chat::Channel::alliance})) {
    const userModel::MarkedText text = userModel::isCoachMsg(message.text);
    if (text.isMarked && text.payload == std::to_string(userID)) frameID = message.chatFrameID;
  }
  return std::max(frameID, 0);
}

void showCoachingLeft(Prefab view) {
  // The text is set before the pair is centred, because its width changes with the digits.
  view.fill("_txtLeft", coachingsLeft(), userModel::data().coachLimit);
  layout::centerInX(0, {view["_txtLeftTip"], view["_txtLeft"]});
}

void addHead(Node place, const CoachInvitation& invitation) {
  constexpr double frameY = -40;
  const int frameID = chatFrameOf(invitation.userID);
  // The frame is added before the head, so that the head lies over it.
  place.add(gFileCache::creatDefaultImg({.loadType = gFileCache::LoadType::headBg, .zipID = frameID}).node)
      .at(0, frameY);
  place.add(userModel::createHead(invitation.look)).at(0, frameY - 8);
}

void showName(Prefab item, const CoachInvitation& invitation, int honorClass) {
  const bool isGrand = honorClass >= firstGrandClass;
  const double width =
      item.fill("_txtName", invitation.nickName, gUI::alliancePositionName(invitation.position)).width();
  item["_rectLine"].setWidth(width);
  // The title is added to the same group, so this shift carries it along with the name.
  if (isGrand) item["_gName"].moveBy(0, 8);
  // Id 0 means no title; the underline has been fitted to the name by then.
  if (invitation.look.honorID == 0) return;
  const Node title = item["_gName"].add(userModel::createHonorImg(invitation.look.honorID));
  // The left edge is the anchor, so the title starts 5 past the name whatever its own width: a
  // name 200 wide puts it at 205.
  title.setAnchor(0, 0.5).at(width + 5, 0).setScale(isGrand ? 0.9 : 0.96, isGrand ? 0.9 : 1);
}

void colorMessage(Prefab item, const CoachInvitation& invitation, std::string_view honorColor) {
  const Text message = item.label("_txtMessage");
  // The own message is blue even when the player's title has a colour, and it is not doubled. With
  // neither case the prefab's colour stays.
  if (isOwn(invitation)) {
    message.setFillColor(gColor::blue);
  } else if (!honorColor.empty()) {
    message.setFillColor(gColor::hex(honorColor));
    if (invitation.look.honorID != doubledTextHonor) return;
    const Text twin =
        item.add(newText(message.text(), message.style())).setFillColor(gColor::hex(honorColor));
    twin.setAnchor(0, 0).at(message.position());
  }
}

void addBubble(Node place, int honorID, bool isHonors, double height) {
  const auto add = [&](const Shown& name) {
    const std::string path = concat("assets/newImage/scene/chat/image/", name.text, ".png");
    place.add(cui::newSprite9Image({.path = path, .width = 650, .height = height})).setAnchor(0.5, 0);
  };
  // A title with a bubble of its own needs one image, named by its id. Otherwise the plain bubble
  // is put together from two stretched layers and a white piece that keeps its size.
  if (isHonors) return add(honorID);
  for (const char* layer : {"0", "0_top"}) add(layer);
  place.add(newImage("assets/newImage/scene/chat/image/0_white.png")).setAnchor(0, 0).at(-320, 8);
}

void wireCoachButton(Prefab view, Prefab item, const CoachInvitation& invitation) {
  const Node button = item["_btnCoach"], coached = item["_txtCoached"];
  const userModel::CoachMark mark = userModel::coachMarks.get(invitation.userID);
  // A remembered answer counts only if it passes the day check against this invitation, so an
  // answer to an earlier one does not block a new one. The own invitation shows neither button nor
  // label; one refused as full shows no button and no label.
  const bool isAnswered = userModel::coachMarks.has(invitation.userID) &&
                          timelib::checkNumIsToday(mark.answeredAt, invitation.time);
  const bool wasCoached = isAnswered && mark.wasCoached, wasFull = isAnswered && mark.wasFull;
  button.setVisible(!isOwn(invitation) && hasCoachingLeft() && !wasCoached && !wasFull);
  coached.setVisible(!isOwn(invitation) && wasCoached);

  // Ends the item after an answer of either kind. The nodes are captured by value, as the request
  // returns after this function has ended.
  const auto settle = [view, button, coached](bool isCoached) {
    button.hide();
    coached.setVisible(isCoached);
    showCoachingLeft(view);
  };
  gUI::onClick(button, [invitation, settle] {
    // The list can stay open past midnight, so the day is checked again at the tap, before a
    // request is sent.
    if (!timelib::checkNumIsToday(invitation.time)) {
      gUI::toast("该玩家今日未发出邀请，无法辅导！");
      return;
    }
    gReq::reqCoach(
        invitation.userID, invitation.time, [settle] { settle(true); },
        [settle](gReq::CoachRefusal refusal) { settle(refusal == gReq::CoachRefusal::coachedToday); });
  });
}

// Gives the item's height.
double fillInvitation(Prefab view, Prefab item, const CoachInvitation& invitation) {
  constexpr double leastHeight = 170, timeRoom = 35;
  const userModel::HonorType honor = userModel::getHonorType(invitation.look.honorID);
  addHead(item["_gHead"], invitation);
  showName(item, invitation, honor.honorClass);
  colorMessage(item, invitation, honor.chatColor);
  wireCoachButton(view, item, invitation);

  // The time goes 10 below the message but no higher than 170 - 35 = 135. A message ending at 100
  // gives 135 and a height of 170; one ending at 200 gives 210 and a height of 245.
  const double timeY = std::max(leastHeight - timeRoom, item["_txtMessage"].boundsInParent().yMax + 10);
  const double height = timeY + timeRoom;
  item["_txtTime"].setText(timelib::formatTime(invitation.time)).setY(timeY);
  item["_gHead"].setY(height / 2 + 30);
  // Comes after the height is known, because the bubble is stretched to it.
  addBubble(item["_gBubble"], invitation.look.honorID, honor.hasChatBubble, height);

  // Copies the id alone, since the invitation belongs to the caller's local list.
  const auto openCard = [userID = invitation.userID] {
    gMusic::playEffect("button");
    textEntry::end();
    gUI::playerInfo({.userID = userID});
  };
  gFunc::setTap(item["_gHead"], openCard);
  gFunc::setTap(item["_rectTap"], openCard, 1);
  return height;
}

}  // namespace

int64_t coachingsLeft() {
  return mathlib::subtracted(userModel::data().coachLimit, userModel::data().alreadyCoach);
}

CoachInvitation CoachInvitation::from(const Value& row) {
  // The look is filled by position, so its four cells must follow the order of PlayerLook's
  // members.
  return {.userID = row[1].integer(),
          .nickName = row[2].text(),
          .look = {row[11].asInt(), row[4].asInt(), row[5].asInt(), row[16].asInt()},
          .position = row[6].asInt(),
          .time = row[15].integer()};
}

std::vector<CoachInvitation> CoachInvitation::ofToday() {
  std::vector<CoachInvitation> invitations;
  for (const auto& [userID, row] : userModel::data().memberData) {
    const CoachInvitation invitation = from(row);
    if (timelib::checkNumIsToday(invitation.time)) invitations.push_back(invitation);
  }
  tablelib::bubbleSort(invitations, [](const CoachInvitation& a, const CoachInvitation& b) {
    // Times are compared only when both or neither are the own. An own invitation of 8:00 thus
    // stays ahead of others from 12:00 and 9:00.
    return isOwn(a) != isOwn(b) ? isOwn(a) : a.time > b.time;
  });
  return invitations;
}

Popup gUI::getSutraMsg(Node g, Callback onComplete) {
  const BoxDialog dialog = gNewUI::openBox(
      {.size = 5,
       .title = "assets/image/scene2/sutraPavilion/title/cn_title3.png",
       .popup = {.parent = g, .maskAlpha = 0.5, .backIndex = backIndex::invitation, .onClose = onComplete}});
  const Prefab view = dialog.box.add(fabs().create("createList"));
  showCoachingLeft(view);
  const std::vector<CoachInvitation> invitations = CoachInvitation::ofToday();
  view["_gEmpty"].setVisible(invitations.empty());
  view.fill("_txtOpening", userModel::getOfficeName(userModel::data().sutraOfficeLv));
  double y = 5;
  for (const CoachInvitation& invitation : invitations) {
    const Prefab item = view["_scrollView"].add(fabs().create("createInvitation")).at(345, y);
    // Items are 20 apart: a first item of height 170 at 5 puts the second at 195.
    y += fillInvitation(view, item, invitation) + 20;
  }
  return dialog.popup;
}
