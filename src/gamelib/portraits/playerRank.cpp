/*
 * Makes the pictures and texts that show a player's office, VIP level and title. An argument left
 * out is replaced by the player's own value at the start of each function. Offices split at
 * `topRank`: up to it one name or plaque is enough, above it the peerage is shown as well, in
 * text, picture, stamp and plaque alike. Titles depend on whether `getFasionID` gives a number
 * above 0 for the honour.
 */
#include "gamelib/portraits/playerRank.hpp"

#include "cUI/gColor.hpp"
#include "cUI/prefab.hpp"
#include "gamelib/media/skeletalRole.hpp"
#include "model/honors.hpp"
#include "model/queries.hpp"
#include "model/userModel.hpp"

namespace userModel {
namespace {

// Above the top rank an office is that rank and a peerage.
constexpr int topRank = 18;
// Level 13 still shows only its picture; level 14 adds the skeletal figure "lightVIP/14" over it.
constexpr int topPlainVip = 13;

Node officePiece(std::string_view builder, int level) {
  return gFabsMgr("portraits.officeFabs").create(builder, {{"level", level}});
}

void addOfficeText(Node group, int level, const OfficeImageOptions& options) {
  std::string name = getOfficeName(level);
  // Keeps the part before the dot, as the peerage is added as a picture below. A name without a
  // dot stays whole.
  if (level > topRank) name = name.substr(0, name.find("·"));
  // A colour name that `getColor` does not know falls back on the default text colour.
  TextStyle style{.size = options.size, .color = gColor::getColor(options.color).value_or(defaultTextColor)};
  if (options.isStroke) style.strokeColor = options.strokeColor;
  const Node text = newText(name, style).at(options.x, options.y);
  group.insertWithTag("txtOfficeName", text);
  if (level <= topRank) return;
  const Node peerage = group.add(createOfficeNameImg(level)).setScale(options.scaleX, options.scaleY);
  // Sets the peerage against the left edge of the centred text. With a text 80 wide and a peerage
  // 60 wide at x 0 it stands at -70, or at -76 to leave room for a stroke.
  peerage.at(options.x - text.width() / 2 - peerage.width() / 2 - (options.isStroke ? 6 : 0), options.y);
}

void addOfficePicture(Node group, int level, const OfficeImageOptions& options) {
  const Node name = group.add(createOfficeNameImg(level)).setAnchor(0, 0.5).at(options.x, options.y);
  // A plain rank ends here, so `scaleX` and `scaleY` act only on a peerage.
  if (level <= topRank) return;
  name.setScale(options.scaleX, options.scaleY);
  group.add(createOfficeNameImg(topRank)).setAnchor(0, 0.5).at(name.x() + name.width() / 2 + 20, options.y);
}

}  // namespace

Node getOfficeImage(const OfficeImageOptions& options) {
  const Node group = newGroup();
  const int level = options.officeLV.value_or(data().officeLV);
  if (options.officeType == OfficeType::text) {
    addOfficeText(group, level, options);
  } else {
    addOfficePicture(group, level, options);
  }
  return group;
}

Image createOfficeNameImg(std::optional<int> officeLV) {
  return newImage(concat("assets/image/office/name/", officeLV.value_or(data().officeLV), ".png"));
}

Node createOfficeStamp(std::optional<int> officeLV) {
  const int level = officeLV.value_or(data().officeLV);
  if (level <= topRank) return officePiece("createPlaque", level).setScale(0.6);
  const Node stamp = officePiece("createPeerageStamp", level);
  // The cap sits on the upper edge of the back: with a back 100 high its y is -50.
  stamp["imgCap"].setY(-stamp["imgBack"].height() / 2);
  return stamp;
}

// The palace picture is named by the honour itself, whereas `createHonorImg` uses the number from
// `getFasionID`. The group around it keeps the scale of 1.2 apart from any scale the caller sets.
Node createOfficeOrTitel(std::optional<int> officeLV, int honorID) {
  if (getFasionID(honorID) > 0) {
    const Node group = newGroup();
    group.add(newImage(concat("assets/image/user/palace/title/", honorID, ".png"))).setScale(1.2);
    return group;
  }
  const int level = officeLV.value_or(data().officeLV);
  return officePiece(level <= topRank ? "createPlaque" : "createPeeragePlaque", level);
}

Node createVipImg(std::optional<int> vipLV) {
  const int level = vipLV.value_or(data().vipLV);
  const Node group = newGroup();
  group.add(newImage(concat("assets/image/vip/vip", level, ".png")));
  if (level > topPlainVip) group.add(gUI::newSkeletalRole({.sprineName = concat("lightVIP/", level)}));
  return group;
}

// The ID is resolved first, so leaving it out shows the player's own title. Callers must test the
// handle.
Image createHonorImg(std::optional<int> honorID) {
  const int titleID = getFasionID(honorID.value_or(data().honorID));
  return titleID > 0 ? newImage(concat("assets/image/user/title/", titleID, ".png")) : Image();
}

// The title wins over the VIP badge. `honorID` is always passed on as a value, so 0 means no title
// here, not the player's own.
Node createVipOrHonrImg(int vipLV, int honorID) {
  if (const Node title = createHonorImg(honorID)) return title;
  return vipLV > 0 ? createVipImg(vipLV).setScale(0.8) : Node();
}

}  // namespace userModel
