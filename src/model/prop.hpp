#pragma once

#include <string>
#include <vector>

#include "model/award.hpp"

struct PropConfig {
  // Values of `status` and `propType` that the rules know.
  static constexpr int clothStatus = -2, wearableStatus = -4, skinStatus = -5;
  static constexpr int fashionType = 13, titleType = 15, unlistedType = 18;

  int propID = 1;
  std::string name, effect, approach;
  int sort = 0;
  int status = 0;
  int propType = 0;
  // Whether a gain lasts only `expiredSeconds`.
  bool isExpired = false;
  int64_t expiredSeconds = 0;
  std::string propUrl;
  int propVer = 2;
  bool isMultiUse = false;
  int64_t multiUse = 0;  // the number that `isMultiUse` comes from: some screens cap a use by it
  // Empty: every channel.
  std::vector<std::string> channels;

  static PropConfig from(const Value& row);
  bool isCloth() const {
    return status == clothStatus || (status == wearableStatus && propType == fashionType);
  }
};

// The props that decorate a VIP's card.
namespace vipProp {
constexpr int background = 637, board = 2180;
constexpr int companions[] = {1406, 1407, 1408};
}  // namespace vipProp

struct Prop : PropConfig {
  int64_t number = 0;
  // Server time of the last change.
  int64_t getTime = 0;
  // Only on the records that stand for skins in the bag.
  int skinID = 0;

  // None held, as configured. An id without a row gives a nameless prop.
  static Prop of(int propID);

  // Whether this channel shows it.
  bool show() const;
  // The first UTC midnight after its time has run out.
  int64_t expiryTime() const;
  // -1 when none is held, 1 when it never expires, else the seconds left.
  int64_t isPast() const;
};

// The first UTC midnight after a gain's time has run out.
int64_t expiryAfter(int64_t gainTime, int64_t seconds);

// Of the player's own object; empty for an unknown id.
namespace propModel {

std::string getPropName(int propID);
std::string getPropEffect(int propID);
inline Award getPropFormat(int propID) { return Award::prop(propID); }

struct Type {
  int status = 0;
  int propType = 0;
};
Type getPropType(int propID);

}  // namespace propModel
