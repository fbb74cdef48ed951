/*
 * Builds one VIP decoration as a group and tells whether anything was put in it. The background
 * and the name plate are added without conditions, while pets and scenery depend on the props
 * held, so their group can stay empty. The overload without props uses the player's own.
 */
#include "gamelib/portraits/vipDecoration.hpp"

#include "gamelib/media/skeletalRole.hpp"
#include "model/userModel.hpp"
#include "platform/display/image.hpp"

namespace gUI {
namespace {

Node imageOr(const std::string& wanted, const std::string& plain) {
  return newImage(hasPicture(wanted) ? wanted : plain);
}

}  // namespace

VipDecorationView createVip13BgID(VipDecoration kind, const VipProps& vipProps) {
  // An absent id counts as not held; contains comes first because at throws on a missing key.
  const auto isHeld = [&](int propID) { return vipProps.contains(propID) && vipProps.at(propID) > 0; };
  const Node group = newGroup();
  switch (kind) {
    case VipDecoration::background:
      group.add(imageOr("assets/image/scene2/user/vipBg.jpg", "assets/image/scene2/user/bg1.jpg"));
      break;
    case VipDecoration::pets:
      for (const int propID : {1406, 1407, 1408}) {
        if (isHeld(propID))
          group.add(newSkeletalRole({.sprineName = concat("vip/pet/", propID), .timeSpeed = 1200ms}));
      }
      break;
    case VipDecoration::namePlate: group.add(newImage("assets/image/vip/bg/bg2180.png")); break;
    case VipDecoration::scenery:
      for (const int propID : {637, 2179}) {
        if (isHeld(propID))
          group.add(imageOr(concat("assets/image/vip/bg/bg", propID, ".jpg"), "assets/image/bg/bg21.png"));
      }
      break;
  }
  // With none of 1406 to 1408 held, for example, the pets group has no child and hasContent is
  // false.
  return {group, group.numChildren() > 0};
}

VipDecorationView createVip13BgID(VipDecoration kind) {
  return createVip13BgID(kind, userModel::data().hasVipProp);
}

}  // namespace gUI
