/*
 * Builds wives and their skills from the config tables and passes the skills' bonuses on to
 * servants. The path runs from `Wife::callSkill`, which picks the skills that work, to
 * `raiseServant`, which adds their amounts to the servant in the player's record. A change in
 * favour or levels therefore reaches the servants when `userModel::initWifeAdd` next recomputes
 * them. The `wifeModel` functions answer by id and tolerate one that the record lacks.
 */
#include "model/wife.hpp"

#include "data/clientData.hpp"
#include "data/serverData.hpp"
#include "model/userModel.hpp"
#include "util/rng.hpp"
#include "util/tablelib.hpp"

namespace {

constexpr int servantBonusKind = 1;
// Wives without lines borrow from ids 1 to this one, both ends included.
constexpr int lastLendingWife = 51;

std::vector<Attribute> attributesOf(int selector) {
  using enum Attribute;
  switch (selector) {
    case 1: return {force};
    case 2: return {brains};
    case 3: return {political};
    case 4: return {charm};
    case 5: return {force, brains, political, charm};
    case 6: return {force, brains};
    case 7: return {force, political};
    case 8: return {force, charm};
    case 9: return {brains, political};
    case 10: return {brains, charm};
    case 11: return {political, charm};
    default: return {};
  }
}

void raiseServant(const WifeSkill& skill) {
  const WifeSkill::Effect& effect = skill.effectFormat;
  Servant* servant = userModel::servant(effect.servantID);
  if (effect.kind != servantBonusKind || !servant) return;
  Attributes& bonus = effect.isPercent ? servant->wifePercent : servant->wifeFlat;
  for (const Attribute which : attributesOf(effect.selector)) {
    // Flat and percent bonuses are kept apart. Selector 6 with 2 per level at level 5 adds 10 to
    // `force` and 10 to `brains`.
    bonus.set(which, bonus[which] + effect.amountPerLevel * skill.lv);
  }
}

}  // namespace

WifeSkill WifeSkill::from(const Value& row) {
  // Read by position: a 2 in the fourth place makes the amount a percentage, and the fifth is not
  // read. `lv` is not configured and starts at 1.
  const Value& effect = row["effectFormat"];
  return {.skillID = row["skillID"].asInt(),
          .skillType = row["skillType"].asInt(),
          .name = row["name"].text(),
          .favor = row["favor"].integer(),
          .unLockTable = row["unLockTable"].integers(),
          .effectFormat = {.kind = effect[1].asInt(),
                           .servantID = effect[2].asInt(),
                           .selector = effect[3].asInt(),
                           .isPercent = effect[4] == 2,
                           .amountPerLevel = effect[6].number()},
          .maxLV = row["maxLV"].asInt()};
}

WifeConfig WifeConfig::from(const Value& row) {
  return {.wifeID = row["wifeID"].asInt(),
          .name = row["name"].text(),
          .info = row["info"].text(),
          .sIdentity = row["sIdentity"].text(),
          .unLock = row["unLock"].text(),
          .bookName = row["bookName"].text(),
          .isBone = row["isBone"] == 1,
          .skill = row["skill"].rows<WifeSkill>()};
}

Wife Wife::of(int wifeID) {
  Wife wife{WifeConfig::from(serverData::table("wife")[wifeID])};
  wife.wifeID = wifeID;
  for (const WifeSkill& skill : wife.skill) {
    // The first skill that names a servant decides; later ones leave it.
    if (wife.matchServantID == 0) wife.matchServantID = skill.effectFormat.servantID;
  }
  // The link goes both ways, but only if the servant already exists in the record.
  if (Servant* match = userModel::servant(wife.matchServantID)) match->matchWifeID = wifeID;
  return wife;
}

void Wife::initSkill(const std::vector<Leveled>& rows) {
  for (const auto& [key, level] : rows) {
    // The key is tried as a favour and then as a position; one that fits neither changes nothing.
    const auto byFavor = std::ranges::find(skill, key, &WifeSkill::favor);
    if (byFavor != skill.end()) byFavor->lv = level;
    if (WifeSkill* byPosition = tablelib::at(skill, key)) byPosition->lv = level;
  }
}

bool Wife::isWorking(const WifeSkill& which) const {
  // A skill with favour 10 works once the wife's favour is 10. With a table her favour is not
  // asked: every listed skill must exist and stand at its highest level.
  if (which.unLockTable.empty()) return which.favor <= favor;
  return std::ranges::all_of(which.unLockTable, [this](int64_t position) {
    const WifeSkill* needed = tablelib::at(skill, position);
    return needed && needed->lv >= needed->maxLV;
  });
}

void Wife::callSkill() const {
  for (const WifeSkill& each : skill) {
    if (isWorking(each)) raiseServant(each);
  }
}

void Wife::setUnLock() {
  isLock = false;
  // After the lock is cleared, since the rebuild skips locked wives.
  userModel::initWifeAdd();
}

void Wife::addChild(const Child& child) {
  childs.push_back(child.childID);
  // The object is held here, while the wife keeps just its id; an earlier child with the same id
  // is replaced.
  userModel::data().childs[child.childID] = child;
}

const Value& Wife::getPlaceConfig(std::optional<int> placeID) const {
  return serverData::table("wifePosition")[placeID.value_or(place)];
}

namespace wifeModel {

std::string getWifeName(int wifeID) {
  const Wife* own = userModel::wife(wifeID);
  return own ? own->name : "";
}

int64_t getWifeExp(int wifeID) {
  const Wife* own = userModel::wife(wifeID);
  return own ? own->exp : 0;
}

void setSkinID(int wifeID, int skinID) {
  if (Wife* own = userModel::wife(wifeID)) own->skinID = skinID;
}

std::string getValueName(int subID) {
  switch (subID) {
    case wifeValue::favor: return "亲密度";
    case wifeValue::charm: return "魅力值";
    case wifeValue::exp: return "红颜经验";
    default: return "";
  }
}

std::vector<std::string> getAllSpeackText(int wifeID) {
  const Value& lines = clientData::table("tDialogTexts");
  // The borrowed id is drawn anew at each call, so such a wife may speak differently each time.
  return lines[lines.has(wifeID) ? wifeID : rng::between(1, lastLendingWife)].texts();
}

std::string getSpaeckText(int wifeID) {
  const std::vector<std::string> lines = getAllSpeackText(wifeID);
  return lines.empty() ? "" : lines.front();
}

}  // namespace wifeModel
