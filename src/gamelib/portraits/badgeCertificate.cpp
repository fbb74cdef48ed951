// A badge on the whole screen: its holder, and a certificate that unrolls before him.
#include "cUI/prefab.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/portraits/badge.hpp"

namespace portraits {
namespace {

// Builds the full-screen certificate of a badge and starts its opening animation.
// `createCertificate` takes the layout for the badge's type, creates the view with it, fills in
// figure, icon and texts, and then hands the paper to the opening routine of that type. The
// routines only start tweens and effects and return at once, so the paper has to be complete
// before they run. The caller gets either the bare view or a popup that holds it.
constexpr int backKeyIndex = 2016;

// The defaults are the layout of the slide type; the other types override only the values in which
// they differ.
struct Measures {
  double nameY = -97, badgeY = 300, figureMaskY = -120;
  double speechWidth = 480, dateX = 235, textShift = 0;
};

// A seal, for example, gets nameY -117 and speechWidth 450 but keeps badgeY 300 and figureMaskY
// -120. A type outside the enum gets the slide layout.
Measures measuresOf(BadgeType type) {
  if (type == BadgeType::scroll) return {.nameY = -92, .badgeY = 250, .figureMaskY = -160};
  if (type == BadgeType::seal) return {.nameY = -117, .speechWidth = 450, .dateX = 230, .textShift = 30};
  return {};
}

// A speech of several lines is set as an indented paragraph.
void showSpeech(Text label, const std::string& speech, double width) {
  // The width is measured before any wrapping is set, so a speech that fits stays on one line
  // without the indent. Only a longer one gets the wrapping style and the two full-width spaces in
  // front.
  if (label.setText(speech).width() <= width) return;
  TextStyle wrapped = label.style();
  wrapped.width = width;
  label.setStyle(wrapped).setText("　　" + speech);
}

// The season goes before the name with a space only when there is one. A type without speech
// leaves its label as the prefab made it.
void fillTexts(Prefab view, const Badge& badge, const Measures& measures) {
  view["_txtHolder"].setText(badge.record.holderName);
  view.fill("_txtArea", badge.area, badge.record.holderID);
  view["_txtName"].setText(badge.season.empty() ? badge.name : concat(badge.season, " ", badge.name));
  if (badge.showsSpeech) showSpeech(view.label("_txtSpeech"), badge.record.speech, measures.speechWidth);
  view.fill("_txtGained", badge.gainDate);
  view.fill("_txtEnd", userModel::isBadgePast(badge.record).endText);
}

// A roller's picture is as wide as the open certificate, with the rod at its left end.
void unrollFromMiddle(Node place, Node paper, const Badge& badge) {
  // The width is read while the paper still stands in its own place; the window that then takes
  // the paper starts at width 0 and grows to this value.
  const double width = paper.width();
  const Node window = place.add(newContainer(0, 1000));
  window.add(paper);
  window.to({.time = 700ms, .width = width, .ease = Ease::outSine});
  place.add(badge.newEffect("open", 800ms));

  // Each rod starts in the middle and ends at an edge. With a roller picture 600 wide, `half` is
  // 300: the left group starts at x 300, which puts its rod at 0, and moves to 0, which puts the
  // rod at -300. The right roller is the same picture turned by 180 degrees, so its signs are
  // reversed.
  const Node left = newGroup(place);
  const double half = left.add(badge.newPicture("roller.png")).width() / 2;
  left.setX(half).add(badge.newPicture("page.png")).setAnchor(0, 0.5).setX(-half);
  const Node right = place.add(badge.newPicture("roller.png")).setRotation(180).setX(-half);
  // Time and ease must equal those of the window, or the rods would drift from the edges of the
  // opening paper.
  for (const Node roller : {left, right}) roller.to({.time = 700ms, .x = 0, .ease = Ease::outSine});
}

// The paper stands still and only its mask travels, from 360 to -370, while the roller moves left
// to 0. The two durations, 700 ms and 650 ms, are set separately, so a change to one needs a look
// at the other.
void unrollFromRight(Node place, Node paper, const Badge& badge) {
  place.add(badge.newEffect("open", 800ms));
  const Node roller = place.add(badge.newPicture("roller.png"));
  roller.setX(roller.width() - 80).to({.time = 650ms, .x = 0});
  paper.setMask("assets/image/other/mask.jpg").setMaskPose({.x = 360}).to({.time = 700ms, .maskX = -370});
}

// Cover and icon change over together: both tweens wait 600 ms and last 200 ms, so the icon is
// fully visible at 800 ms. It starts at alpha 0 so that it does not show before the cover goes.
void breakSeal(Node place, Node icon, const Badge& badge) {
  const Node cover = newGroup(place).at(-45, -40);
  cover.add(badge.newPicture("roller.png")).to({.time = 200ms, .delay = 600ms, .alpha = 0});
  icon.setAlpha(0).to({.time = 200ms, .delay = 600ms, .alpha = 1});
  cover.add(badge.newEffect("open", 800ms)).at(30, 50);
  cover.add(badge.newEffect("page", 950ms));
}

}  // namespace

Node createCertificate(const Badge& badge, bool isPopUp) {
  const Measures measures = measuresOf(badge.type);
  const Prefab view = gFabsMgr("portraits.badgeFabs")
                          .create("createCertificate", {{"nameY", measures.nameY},
                                                        {"shift", measures.textShift},
                                                        {"dateLeft", -measures.dateX},
                                                        {"dateRight", measures.dateX}});
  view["_imgRays"].to({.time = 25s, .rotation = 360, .iterations = Tween::endless});
  view["_gFigure"]
      .setMaskPose({.y = measures.figureMaskY})
      .add(userModel::createBody(badge.record.holder))
      .at(0, 40)
      .setScale(1.6);

  const Node place = view["_gPlace"].setY(measures.badgeY), paper = view["_gBadge"];
  const Node icon = userModel::badgeImg(badge.record.badgeID, userModel::BadgeMode::certificate);
  // Position 1 is the back of the paper, so the icon lies behind what the prefab put there.
  paper.insert(1, icon);
  fillTexts(view, badge, measures);
  // Being a child of the paper, the light is uncovered together with it.
  paper.add(badge.newEffect("light", 500ms, 0));
  switch (badge.type) {
    case BadgeType::scroll: unrollFromMiddle(place, paper, badge); break;
    case BadgeType::slide: unrollFromRight(place, paper, badge); break;
    case BadgeType::seal: breakSeal(place, icon, badge); break;
  }
  view["_gContent"].setAlpha(0).to({.time = 500ms, .alpha = 1});
  if (!isPopUp) return view;
  // The popup has no motion of its own, which leaves the fade of the content and the opening of
  // the badge as the entrance. The popup, not the view, is returned, so the caller's handle covers
  // both.
  const Popup popup = gUI::openPopup({.maskAlpha = 0.8,
                                      .backIndex = backKeyIndex,
                                      .motion = PopupOptions::Motion::none,
                                      .isCentred = false,
                                      .closesOnMaskTap = true});
  popup.add(view);
  return popup;
}

}  // namespace portraits
