/*
 * Makes prop icons, alone or with an amount. `createIcon` stacks picture, gloss and corner tag in
 * that order, so the tag lies on top. `createIconWithNum` sets a number over such an icon and
 * returns a handle whose `refresh` can change the amount later.
 */
#include "gamelib/portraits/propIcons.hpp"

#include "boot_model/resourceTests.hpp"
#include "gamelib/fileCache/icons.hpp"
#include "gamelib/portraits/assembly.hpp"
#include "model/userModel.hpp"
#include "platform/display/image.hpp"
#include "platform/display/text.hpp"
#include "util/numlib.hpp"

namespace propModel {
namespace {

// Status and type must match as a pair: a fashion with the status of clothing does not count.
bool isClothing(const Prop& prop) {
  return (prop.status == Prop::wearableStatus && prop.propType == Prop::fashionType) ||
         (prop.status == Prop::clothStatus && prop.propType == Prop::titleType);
}

// Expiry comes first: an expired prop of any kind gets the expiry tag, and clothing gets its own
// only while it is valid.
void addCornerTag(Node icon, const Prop& prop) {
  if (!prop.isExpired && !isClothing(prop)) return;
  icon.add(newImage(concat("assets/image/other/", prop.isExpired ? "skinDay" : "skinTag", ".png")))
      .at(-29, -29);
  icon.add(newImage(concat("assets/image/num/64/", prop.isExpired ? "huo" : "yong", ".png")))
      .at(-35, -36)
      .setRotation(-45);
}

}  // namespace

Node createIcon(int propID) {
  const Prop prop = Prop::of(propID);
  const std::string shipped = concat("assets/image/props/icon/", propID, ".png");
  const Node icon = newGroup();
  // A picture shipped with the game is preferred; otherwise the icon is loaded by the prop's
  // version and address.
  icon.add(IsResExists(shipped) ? newImage(shipped)
                                : gFileCache::loadPropIcon({propID, prop.propVer, prop.propUrl}).node);
  icon.add(portraits::newGloss());
  addCornerTag(icon, prop);
  return icon;
}

// Shrinks a number that is too wide: with an icon 100 wide the room is 80, so a number 160 wide is
// scaled to 0.5. A number that fits returns to scale 1. The test of `room` prevents a scale of 0
// or less while the icon is 20 wide or narrower.
void CountedIcon::refresh(int64_t amount) const {
  const Node number = f("imgNum").setText(numlib::YW(amount));
  const double room = f("icon").width() - 20;
  number.setScale(number.width() > room && room > 0 ? room / number.width() : 1);
}

CountedIcon createIconWithNum(int propID, std::optional<int64_t> amount) {
  const auto counted = newGroup().as<CountedIcon>();
  const Node icon = createIcon(propID);
  counted.insertWithTag("icon", icon);
  // The number hangs by its lower right corner, 6 and 4 inside that of the icon: at (44, 46) for
  // one of 100 by 100. Both tags must be in place before `refresh`, which finds its parts by them.
  counted.insertWithTag(
      "imgNum", newText("", {.size = 24}).setAnchor(1, 1).at(icon.width() / 2 - 6, icon.height() / 2 - 4));
  counted.refresh(amount.value_or(userModel::propNumber(propID)));
  return counted;
}

}  // namespace propModel
