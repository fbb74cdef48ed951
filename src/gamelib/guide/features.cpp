/*
 * Works out whether a feature is open to the player. isAvailable first asks the feature's own
 * switch through passesGate, then measures the player's progress, of the kind that the row names,
 * against the number from thresholdOf. The rows come from a client table that is read when the
 * shared Table is created; switches and some thresholds come from the player's data or server
 * tables, so the answer can change while the rows stay the same.
 */
#include "gamelib/guide/features.hpp"

#include "data/clientData.hpp"
#include "data/serverData.hpp"
#include "gamelib/guide/gHint.hpp"
#include "model/queries.hpp"
#include "model/userModel.hpp"
#include "util/context.hpp"

namespace gHint {
namespace {

struct Table {
  const std::vector<Feature> features = clientData::table("sceneUnlockConfig").rows<Feature>();
};

bool passesGate(int featureID) {
  const auto& player = userModel::data();
  switch (featureID) {
    case feature::feast: return !player.isOpenFeast.isOff();
    case feature::inLaws: {
      // This office level applies on top of the row's own condition. A value of 1 sets no limit;
      // with 4, a player at level 3 is turned away and one at 4 passes.
      const int officeLV = serverData::table("qingJiaConfig")[2][5].asInt(1);
      return !player.isOpenQinJia.isOff() && (officeLV == 1 || player.officeLV >= officeLV);
    }
    case feature::capital: return !player.isOpenBattleField.isOff();
    case feature::clanHall: return !player.isOpenClanHall.isOff();
    case feature::sutra: return !player.isOpenSutra.isOff();
    default: return true;
  }
}

// The server may overrule the table.
int64_t thresholdOf(const Feature& row) {
  // A player value of 9 stands for no value, and the table's number is used.
  constexpr int capitalUnset = 9;
  const auto& player = userModel::data();
  switch (row.id) {
    // The player's own number counts only while the new feast is on.
    case feature::feast: return player.isOpenNewFeast.isOn() ? player.feastOfficeLv : row.cNum;
    // One more than the configured number, so 6 gives 7. It is widened before the addition, which
    // therefore cannot overflow an int.
    case feature::academy: return int64_t{serverData::table("sutraConfig")[9][6].asInt(6)} + 1;
    case feature::capital:
      return player.battlefieldOfficeLv == capitalUnset ? row.cNum : player.battlefieldOfficeLv;
    case feature::sutra: return player.sutraOfficeLv;
    default: return row.cNum;
  }
}

// One child is enough, and a player without children gets false. A child with a princeID above 0
// counts as married if the row includes princes.
bool hasMarriedChild(bool countsPrinces) {
  for (const auto& [id, child] : userModel::data().childs) {
    if (child.getIsMarriage() || (countsPrinces && child.princeID > 0)) return true;
  }
  return false;
}

}  // namespace

Feature Feature::from(const Value& row) {
  const Value& condition = row["condition"];
  return {.id = row["id"].asInt(),
          .name = row["name"].text(),
          .text = row["text"].text(),
          .cType = static_cast<Condition>(condition["cType"].asInt()),
          .cNum = condition["cNum"].asInt(),
          .containPrince = condition["containPrince"].flag(),
          .hole = gGuide::Hole::from(row["hole"]),
          .themedHole = rowIfPresent<gGuide::Hole>(row["themedHole"]),
          .firstClear = row["firstClear"].asInt()};
}

const std::vector<Feature>& Feature::all() { return state<Table>().features; }

bool Feature::isAvailable() const {
  if (!passesGate(id)) return false;
  const auto& player = userModel::data();
  const int64_t threshold = thresholdOf(*this);
  switch (cType) {
    case Condition::office: return player.officeLV >= threshold;
    // The stage has to be beyond the threshold: with 5, stage 5 is still closed and 6 is open. The
    // other counted conditions accept an equal number.
    case Condition::campaign: return player.stage() > threshold;
    case Condition::servants: return std::ssize(userModel::getUnLockServant()) >= threshold;
    case Condition::examinations: return player.isHadAdultChild >= threshold;
    case Condition::children: return std::ssize(player.childs) >= threshold;
    // The threshold plays no part here.
    case Condition::marriage: return hasMarriedChild(containPrince);
    case Condition::wives: return std::ssize(userModel::getNotLockWife()) >= threshold;
  }
  // Reached with a cType that has no case, such as 0: the row then sets no condition beyond the
  // switch.
  return true;
}

}  // namespace gHint
