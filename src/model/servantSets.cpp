/*
 * Finds the ratio that a set, or a servant's own renown, adds to an attribute. One map leads from
 * set type, another from servant id, to a halo id and the attributes raised; the halo id then
 * leads to the ratios built in here. checkHaloData only compares these ratios with the server's
 * table and does not load them from it.
 */
#include "model/servantSets.hpp"

#include <cmath>

#include "data/serverData.hpp"
#include "model/queries.hpp"
#include "util/logging.hpp"
#include "util/tablelib.hpp"

namespace {

// By fixed halo id. A longer list is indexed by the number of members owned.
const std::map<int, std::vector<double>> tAdd = {
    {1, {0.15, 0.3, 0.45, 0.6}},
    {2, {0.2, 0.4, 0.6, 0.8, 1}},
    {3, {0.15, 0.3, 0.45, 0.6, 0.75}},
    {13, {0.15, 0.3, 0.45, 0.6, 0.75}},
    {14, {0.15, 0.3, 0.45, 0.6, 0.75}},
    {15, {0.15, 0.3, 0.45, 0.6}},
    {4, {0.2}},
    {5, {0.2}},
    {6, {0.2}},
    {7, {0.4}},
    {9, {0.4}},
    {12, {0.4}},
    {37, {0.4}},
    {38, {0.4}},
    {47, {0.4}},
    {8, {0.3}},
    {10, {0.3}},
    {16, {0.3}},
    {11, {0.5}},
    {36, {0.5}},
};

// The haloID must be a key of tAdd, because ratioOf uses `at`, which throws when the key is
// missing.
struct Bonus {
  int haloID;
  std::vector<Attribute> raises;
};

using enum Attribute;
// Must stay above bonusOfServant, which copies it: these globals are initialized from top to
// bottom.
const std::vector<Attribute> all{force, brains, political, charm};

const std::map<int, Bonus> bonusOfSet = {
    {6, {1, {force, political}}}, {7, {2, {force}}},           {14, {3, {force, charm}}},
    {18, {13, {force, brains}}},  {21, {15, {force, brains}}},
};

const std::map<int, Bonus> bonusOfServant = {
    {50, {6, all}},
    {51, {4, all}},
    {59, {7, all}},
    {60, {8, {force, brains}}},
    {61, {9, {force, political}}},
    {62, {10, all}},
    {63, {11, {force}}},
    {64, {12, {brains, charm}}},
    {79, {16, all}},
    {93, {36, {political}}},
    {94, {37, {brains, charm}}},
    {95, {47, {force, brains}}},
    {101, {38, all}},
};

// He is shown as having a bonus, though no rule gives him one.
constexpr int servantWithShownBonus = 96;
constexpr int typeWithoutBonus = 4;

double ratioOf(const Bonus& bonus, Attribute which, size_t members) {
  // The zero check also guards the index below, where 0 - 1 would wrap round to a huge size_t.
  if (members == 0 || !tablelib::contains(bonus.raises, which)) return 0;
  const std::vector<double>& ratios = tAdd.at(bonus.haloID);
  // More members than ratios stay at the last one: for set 6, 2 members give 0.3 and 5 give 0.6.
  return ratios[std::min(members, ratios.size()) - 1];
}

bool isHaloInUse(int haloID) {
  return std::ranges::any_of(serverData::table("servants"),
                             [haloID](const Value& row) { return row["haloNoUpdate"] == haloID; });
}

// 0 when they agree.
int firstMismatch(const std::vector<double>& ratios, const Value& percents) {
  // A difference in length is reported as position 1, just like a wrong first entry.
  if (percents.size() != std::ssize(ratios)) return 1;
  int position = 0;
  for (const double ratio : ratios) {
    // The server counts in percent, so 0.15 matches 15; the tolerance absorbs floating-point error
    // in the product.
    if (std::abs(percents[++position].number() - ratio * 100) > 1e-9) return position;
  }
  return 0;
}

}  // namespace

bool Servant::getIsHadHonorAdd(std::optional<int> type) const {
  if (!halos.empty() || bonusOfServant.contains(servantID) || servantID == servantWithShownBonus) return true;
  const int set = type.value_or(servantType);
  return set != 0 && set != typeWithoutBonus;
}

namespace servantModel {

double setRatio(const Servant& servant, Attribute which) {
  // A set with a bonus settles the matter, even when it gives 0 for this attribute; the servant's
  // own entry is then not consulted.
  if (const auto set = bonusOfSet.find(servant.servantType); set != bonusOfSet.end()) {
    return ratioOf(set->second, which, userModel::getExistServantByType(servant.servantType).size());
  }
  const auto own = bonusOfServant.find(servant.servantID);
  return own == bonusOfServant.end() ? 0 : ratioOf(own->second, which, 1);
}

std::optional<HaloMismatch> checkHaloData() {
  for (const auto& [haloID, ratios] : tAdd) {
    const Value& row = serverData::table("fixedHaloConfig")[haloID];
    // A missing row is only logged while no servant names the halo; otherwise it goes on to the
    // comparison. The map is ordered, so the lowest differing id is returned.
    if (row.isAbsent() && !isHaloInUse(haloID)) {
      logging::info("没有光环id为", haloID, "的门客");
    } else if (const int position = firstMismatch(ratios, row["haloData"])) {
      return HaloMismatch{haloID, position};
    }
  }
  return std::nullopt;
}

}  // namespace servantModel
