/*
 * Draws a wife as icon, full body, strip body or cut-out head. As with servants, skin id 0 means
 * her own look and another id leads to skinModel. The full-body cuts start from createFullBody and
 * the circle from createFullHead, so they show the same art; a Cut then gives the position, scale
 * and mask that trim it. Some wives have cut values of their own, chosen by id.
 */
#include "gamelib/portraits/wifePortraits.hpp"

#include "data/serverData.hpp"
#include "gamelib/portraits/assembly.hpp"
#include "gamelib/portraits/skinPortraits.hpp"
#include "model/userModel.hpp"
#include "platform/display/image.hpp"

namespace wifeModel {
namespace {

using portraits::Cut;
using portraits::Stand;

constexpr std::string_view cutMask = "wives/position/other/2.jpg";

std::string wifePicture(std::string_view folder, int wifeID) {
  return concat("assets/image/wives/", folder, "/", wifeID, ".png");
}

int wornSkin(int wifeID) {
  const Wife* wife = userModel::wife(wifeID);
  // 0 covers both a wife without a record and one who wears no skin, so either is drawn in her own
  // look.
  return wife ? wife->skinID : 0;
}

Portrait ownBody(std::string_view folder, int wifeID, const Stand& stand) {
  return portraits::newPortrait(serverData::table("wife")[wifeID]["isBone"] == 1,
                                concat("wife/", folder, "/", wifeID), wifePicture(folder, wifeID), stand);
}

Node cutBody(int wifeID, std::optional<int> skinID, const Cut& cut) {
  // Only an absent skin id is replaced by the one she wears; an explicit 0 still asks for her own
  // look.
  return portraits::cutOut(createFullBody(wifeID, skinID.value_or(wornSkin(wifeID))), cut);
}

}  // namespace

Node createHeadIcon(int wifeID) {
  const int skinID = wornSkin(wifeID);
  const Node icon = newGroup();
  const Node frame = icon.add(newImage("assets/image/box/box167.png"));
  const Node picture = skinID != 0 ? skinModel::createStill(skinID)
                                   : portraits::imageOrPlaceholder(wifePicture("role", wifeID));
  icon.add(newContainer(frame.width() - 10, frame.height() - 10)).add(picture);
  // Only a picture wider than 500 is shrunk and moved: one of 600 comes out 108 wide. A narrower
  // one keeps its size and place.
  if (picture.width() > 500) picture.setScale(0.18).setY(25);
  icon.add(portraits::newGloss());
  return icon;
}

Portrait createFullBody(int wifeID, int skinID, const PortraitOptions& options) {
  return skinID != 0 ? skinModel::createFullBody(skinID, options)
                     : ownBody("role", wifeID, Stand::ofWife(options));
}

Portrait createFullBody(const Wife& wife, const PortraitOptions& options) {
  return createFullBody(wife.wifeID, wife.skinID, options);
}

Portrait createFullStripBody(int wifeID, int skinID) {
  return skinID != 0 ? skinModel::createFullStripBody(skinID)
                     : ownBody("role_1", wifeID, Stand::ofStripBody());
}

Node createFullHead(int wifeID, int skinID) {
  return skinID != 0 ? skinModel::createFullHead(skinID)
                     : portraits::imageOrPlaceholder(wifePicture("head", wifeID));
}

Node createCircleHead(int wifeID, int skinID) {
  Cut cut{.at = {12, 15},
          .xScale = 0.6,
          .yScale = 0.6,
          .mask = "other/mask6.jpg",
          .maskPose = {-20, -40, 1.5, 1.5}};
  // For these wives only the horizontal values change: 46 and 26 shift picture and mask in
  // opposite directions, while 53 and 54 put both at 3. Height and scale stay as above.
  if (wifeID == 46 || wifeID == 26) {
    cut.at.x = -17;
    cut.maskPose.x = 25;
  } else if (wifeID == 53 || wifeID == 54) {
    cut.at.x = cut.maskPose.x = 3;
  }
  const Node head = portraits::cutOut(createFullHead(wifeID, skinID), cut);
  head.insert(1, newImage("assets/image/headBg/headBg8.png"));
  return head;
}

Node createCutHead(int wifeID, std::optional<int> skinID) {
  return cutBody(wifeID, skinID, {Size{360, 600}, {3, 110}, 0.8, 0.8, cutMask, {0, -85, 1.55, 1.32}});
}

Node createCutHeadTwo(int wifeID, std::optional<int> skinID) {
  Cut cut{Size{240, 350}, {0, 40}, 0.51, 0.5, cutMask, {0, -85, 1.55, 1.35}};
  // The arrow needs box to hold a value, which the initializer above has given it;
  // createCircleHead leaves it unset.
  if (wifeID == 32) cut.box->width = 230;
  if (wifeID == 5) {
    cut.at = {3, 41};
    cut.maskPose.xScale = 1.6;
  }
  return cutBody(wifeID, skinID, cut);
}

Node createNameImg(int wifeID) { return tryImage(wifePicture("name", wifeID)); }

}  // namespace wifeModel
