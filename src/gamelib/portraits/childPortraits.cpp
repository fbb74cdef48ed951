/*
 * Chooses a child's picture from its `Look` and shows it whole, in a circle or in a box. The
 * choice is made by building a path under the children's image folder, and `childPicture` falls
 * back on the placeholder when that picture is missing. The circle is cut from the same body that
 * `createChildBody` shows, while the box has head pictures of its own.
 */
#include "gamelib/portraits/childPortraits.hpp"

#include <algorithm>

#include "gamelib/portraits/assembly.hpp"
#include "platform/display/image.hpp"

namespace childModel {
namespace {

// The limits are used differently: talent 8 is still plain and 9 is gifted, whereas identity 7
// already belongs to the top.
constexpr int walkingLevel = 5, topPlainTalent = 8, topIdentity = 7;

// Any sex other than male, unknown included, uses the girls' pictures.
std::string_view sexWord(const Look& look) { return look.sex == Sex::male ? "boy" : "girl"; }

Node childPicture(const std::string& name) {
  return portraits::imageOrPlaceholder(concat("assets/image/wives/child/", name, ".png"));
}

// `part` is empty for the body, or "head".
std::string adultPicture(const Look& look, std::string_view part) {
  // Tried in the order prince, variant, plain identity. For a boy's head these give
  // "adult/boy/princehead/3", "adult/boy/7head/2" and "adult/boy/head/3"; for the body the word
  // "head" and, in the last, its slash drop out.
  const std::string folder = concat("adult/", sexWord(look), "/");
  if (look.princeID > 0) return concat(folder, "prince", part, "/", look.princeID);
  const int variant = look.identityID < topIdentity ? 0 : getChildImageID(look.identityID, look.childAttr);
  if (variant != 0) return concat(folder, look.identityID, part, "/", variant);
  return concat(folder, part, part.empty() ? "" : "/", look.identityID);
}

// Princes and adults are settled first, whatever their level. A child without a name stays a baby
// at any level, and a named one until level 5. An in-law's baby has one picture regardless of
// talent.
std::string bodyPicture(const Look& look) {
  if (look.princeID > 0 || look.isAdult) return adultPicture(look, "");
  const bool isGifted = look.talentLV > topPlainTalent;
  if (look.nickName.empty() || look.lv < walkingLevel) {
    if (look.isQinjia) return "baby/2";
    return isGifted ? concat("baby/special/", look.talentLV) : "baby/1";
  }
  return concat("minor/", sexWord(look), "/",
                isGifted ? concat("special/", look.talentLV) : concat(look.imageID));
}

// The mask lies in the coordinates of the picture, so it is shifted against the body to keep the
// circle in place.
struct Lean {
  double bodyX = 0, maskX = 0;
};

// The girls do not stand in the middle of their pictures.
Lean leanOf(const Look& look) {
  if (look.sex != Sex::female || look.lv < walkingLevel) return {};
  switch (look.imageID) {
    case 1:
    case 4: return {20, -15};
    case 2: return {15, -10};
    case 3: return {-10, 15};
    default: return {5, 0};
  }
}

}  // namespace

Look Look::of(const ChildBase& inLaw) {
  // `princeID` and `talentLV` stay 0, so an in-law never gets a prince's or a gifted child's
  // picture. `isQinjia` is not set here either; a caller who wants the in-law's baby sets it.
  return {.sex = inLaw.sex,
          .identityID = inLaw.identityID,
          .imageID = inLaw.imageID,
          .isAdult = inLaw.isAdult,
          .nickName = inLaw.nickName,
          .lv = inLaw.lv,
          .childAttr = inLaw.getTotalAttr()};
}

Look Look::of(const Child& child) {
  // The cast picks the overload for `ChildBase`; without it this function would call itself
  // without end.
  Look look = of(static_cast<const ChildBase&>(child));
  look.princeID = child.princeID;
  look.talentLV = child.talentLV;
  return look;
}

Node createChildBody(const Look& look) { return childPicture(bodyPicture(look)); }

Node createCircleHead(const Look& look) {
  const auto [bodyX, maskX] = leanOf(look);
  return portraits::cutOut(createChildBody(look), {.at = {bodyX, 0},
                                                   .xScale = 0.7,
                                                   .yScale = 0.7,
                                                   .mask = "other/mask5.jpg",
                                                   .maskPose = {maskX, -86, 1.45, 1.6}});
}

// Uses the adult head whatever the child's age.
Node createBoxHead(const Look& look) {
  const bool isConsort = look.princeID > 0;
  const Node head =
      portraits::cutOut(childPicture(adultPicture(look, "head")),
                        {.at = {0, isConsort ? 0.0 : 4.0},
                         .mask = isConsort ? "scene2/show/other/mask2.jpg" : "scene2/show/other/mask3.jpg"});
  // The backgrounds for princes end at 4, so a `princeID` of 6 shares the fourth. Position 1 puts
  // the background behind the head.
  const std::string back = isConsort ? concat("type/rolebg/", std::min(look.princeID, 4)) : "image/image17";
  head.insert(1, newImage(concat("assets/image/scene2/show/", back, ".png")));
  return head;
}

}  // namespace childModel
