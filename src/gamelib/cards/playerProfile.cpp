/*
 * Turns a server row into a player's profile and orders badges for display. Both layouts of the
 * row pass through one cell lookup, so the fields are listed once with their position and their
 * name.
 */
#include "gamelib/cards/playerProfile.hpp"

#include <tuple>

#include "data/serverData.hpp"
#include "model/userModel.hpp"
#include "util/tablelib.hpp"

PlayerProfile PlayerProfile::from(const Value& row) {
  const auto cell = [&](int position, const char* name) -> const Value& {
    // The name wins where it is present, and the position is used otherwise. The choice is made
    // cell by cell, so a new field needs both a correct index and a correct name.
    return row.has(name) ? row[name] : row[position];
  };
  return {.userID = cell(1, "UserID").integer(),
          .nickName = cell(2, "NickName").text(),
          .look = {.figureID = cell(13, "FigureID").asInt(),
                   .officeLV = cell(3, "OfficeLV").asInt(),
                   .honorID = cell(14, "HonorID").asInt(),
                   .fashionID = cell(26, "FashionID").asInt()},
          .vipLV = cell(4, "Vip").asInt(),
          .influence = cell(5, "Influence").integer(),
          .attributes = {cell(6, "Force").integer(), cell(7, "Brains").integer(),
                         cell(8, "Political").integer(), cell(9, "Charm").integer()},
          .exp = cell(10, "Exp").integer(),
          .favor = cell(11, "Favor").integer(),
          .stageID = cell(12, "Point").text(),
          .allianceName = cell(17, "AllianceName").text(),
          .honors = userModel::idsFrom(cell(15, "PropsHonor")),
          .vipProps = userModel::idsFrom(cell(24, "BackPetsInfo")),
          .badges = cell(25, "BadgeInfo").rows<BadgeRecord>()};
}

std::vector<BadgeRecord> inDisplayOrder(std::vector<BadgeRecord> badges) {
  const auto place = [](const BadgeRecord& badge) {
    const Value& config = serverData::table("brageConfig")[badge.badgeID];
    // Tuples compare from the left and false sorts before true, so a badge with configuration
    // precedes one without, whatever its numbers. Type 1 with sortId 5 comes before type 2 with
    // sortId 1.
    return std::tuple(config.isAbsent(), config["iType"].integer(), config["sortId"].integer());
  };
  // Works on the parameter's own copy, so the caller's badges keep their order. The gain time is
  // consulted only when the places are equal, as for two badges of the same id.
  tablelib::bubbleSort(badges, [&](const BadgeRecord& a, const BadgeRecord& b) {
    return place(a) != place(b) ? place(a) < place(b) : a.gainTime > b.gainTime;
  });
  return badges;
}
