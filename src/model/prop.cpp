/*
 * Reads prop configuration rows, builds props with none held, and answers whether a prop is
 * visible, when it expires and what it is called. The propModel getters look at the player's own
 * objects and give empty values for an unknown id.
 */
#include "model/prop.hpp"

#include <cmath>

#include "data/serverData.hpp"
#include "model/userModel.hpp"
#include "sdks/sdk.hpp"
#include "tools/timelib.hpp"
#include "util/tablelib.hpp"

PropConfig PropConfig::from(const Value& row) {
  // isMultiUse holds only for exactly 1, while multiUse keeps the raw number: a cell of 5 gives
  // false and 5.
  return {.propID = row["propID"].asInt(),
          .name = row["name"].text(),
          .effect = row["effect"].text(),
          .approach = row["approach"].text(),
          .sort = row["sort"].asInt(),
          .status = row["status"].asInt(),
          .propType = row["propType"].asInt(),
          .isExpired = row["isExpired"].number() > 0,
          .expiredSeconds = row["expiredSeconds"].integer(),
          .propUrl = row["propUrl"].text(),
          .propVer = row["propVer"].asInt(2),
          .isMultiUse = row["isMultiUse"] == 1,
          .multiUse = row["isMultiUse"].integer(),
          .channels = row["channels"].texts()};
}

Prop Prop::of(int propID) {
  Prop prop{PropConfig::from(serverData::table("props")[propID])};
  // Set again because a missing row would not supply the id.
  prop.propID = propID;
  return prop;
}

bool Prop::show() const { return channels.empty() || tablelib::contains(channels, sdk::getChannel()); }

int64_t expiryAfter(int64_t gainTime, int64_t seconds) {
  const double end = static_cast<double>(gainTime) + static_cast<double>(seconds);
  // With a day of 86400 seconds, a gain at 100000 lasting 86400 ends at 186400, in day 2, and so
  // expires at 259200. An end exactly on midnight still moves on to the next one.
  return floorToInteger((std::floor(end / timelib::day) + 1) * timelib::day);
}

int64_t Prop::expiryTime() const { return expiryAfter(getTime, expiredSeconds); }

int64_t Prop::isPast() const {
  // Tested first, so a prop that never expires also gives -1 when none is held. For the others the
  // difference falls to zero and below once the time is over.
  if (number <= 0) return -1;
  if (!isExpired) return 1;
  return floorToInteger(static_cast<double>(expiryTime()) - static_cast<double>(timelib::getCurTime()));
}

namespace propModel {

std::string getPropName(int propID) {
  const Prop* own = userModel::prop(propID);
  return own ? own->name : "";
}

std::string getPropEffect(int propID) {
  const Prop* own = userModel::prop(propID);
  return own ? own->effect : "";
}

Type getPropType(int propID) {
  const Prop* own = userModel::prop(propID);
  return own ? Type{own->status, own->propType} : Type{};
}

}  // namespace propModel
