/*
 * Holds the fixed facts about the contests, looked up by small type. `contestType` searches the
 * table of types, and `codesOf` uses the family of the row it finds as an index into the table of
 * request codes. A new contest needs a row in `types`; a new family also needs a row in `codes` at
 * the same position as in the enum.
 */
#include "scene/active/multiNewListRank/contestTypes.hpp"

namespace multiNewListRank {
namespace {

using enum Family;
using enum Venue;
using S = Switches;

// The columns follow the fields of `ContestType`, and those left off keep their defaults: 221 has
// no gate, empty art names and a null `pairCode`. A non-null `pairCode`, as for 1, 2 and 11, sends
// `reqEnterContest` down the pair route.
constexpr ContestType types[] = {
    {1, classic, front, nullptr, "1", "button5", "020100_RC"},
    {2, classic, front, nullptr, "2", "button6", "030100_RC"},
    {3, classic, areaYamen, nullptr, "3", "button7"},
    {11, classic, front, &S::isOpenAptitudeArea, "cn_11", "button8", "100100_RC"},
    {201, classic, front, nullptr, "201", "button5"},
    {202, classic, front, nullptr, "202", "button6"},
    {203, classic, areaYamen, nullptr, "203", "button7"},
    {204, classic, front, &S::isOpenaptitude, "204", "button8"},
    {211, newActivity, front, &S::isOpenNewAttributeRank, "201", "button5"},
    {212, newActivity, front, &S::isOpenNewFavorRank, "202", "button6"},
    {214, newActivity, front, &S::isOpenNewAptitudeRank, "204", "button8"},
    {221, newActivity, summit},
    {222, newActivity, summit},
    {223, newYamen, summit},
    {224, newActivity, summit},
    {231, newActivity, front, &S::isOpenAreaAttrRank, "1", "button5"},
    {232, newActivity, front, &S::isOpenAreaFavorRank, "2", "button6"},
    {233, newYamen, newAreaYamen, &S::isOpenAreaYamenRank, "3", "button7"},
    {234, newActivity, front, &S::isOpenAptitudeArea, "cn_11", "button8"},
    {405, classic, capital, &S::isOpenBattleRankShuYuan, "cn_405", "cn_button405"},
    {406, classic, capital, &S::isOpenBattleRankGuanYuan, "cn_406", "cn_button406"},
    {407, classic, capital, &S::isOpenBattleRankShangYuan, "cn_407", "cn_button407"},
    {409, newYamen, newAreaYamen, &S::isOpenNewAreaYamen, "203", "button7"},
    {440, alliance, front, &S::isOpenAllianceAttr, "440", "button5"},
    {441, alliance, front, &S::isOpenAllianceFavor, "441", "button6"},
    {442, alliance, front, &S::isOpenAllianceAptitude, "442", "button8"},
    {443, allianceYamen, newAreaYamen, &S::isOpenAllianceYamen, "443", "button7"},
};

// In the order of `Family`.
constexpr Codes codes[] = {
    {"040100_RC", "040101_RC", "010111_RC", "010113_RC", "010112_RC", "140004_GC", "140006_GC"},
    {"030001_GC", "030002_GC", "030003_GC", "030004_GC", "200501", "140004_GC", "140006_GC"},
    {"090101_GC", "090102_GC", "090103_GC", "090104_GC", "200501", "140004_GC", "140006_GC"},
    {"140001_GC", "040101_RC", "140003_GC", "010113_RC", "201000", "140004_GC", "140006_GC"},
    {"140109_GC", "040101_RC", "140114_GC", "010113_RC", "201000", "140115_GC", "201000"},
};

}  // namespace

const ContestType& contestType(int smallType) {
  // Static because a reference to it is returned, which would dangle if it were an ordinary local.
  static constexpr ContestType unknown;
  for (const ContestType& type : types) {
    if (type.smallType == smallType) return type;
  }
  return unknown;
}

// For example 233 is `newYamen`, index 2, so its `enter` is "090101_GC". An unknown type reads as
// `classic` and gets the codes of the first row.
const Codes& codesOf(int smallType) { return codes[static_cast<size_t>(contestType(smallType).family)]; }

}  // namespace multiNewListRank
