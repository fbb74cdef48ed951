/*
 * Computes a servant's attributes from books, props, halos, set, wife and marriages, and the fight
 * value from the result. getAttr forms a base from aptitude and props, takes each percentage of
 * that base rather than of another bonus, and rounds down once at the end. It also stores the
 * total in `attributes`, so getTotalAttr runs it for each attribute before summing.
 */
#include "data/clientData.hpp"
#include "data/serverData.hpp"
#include "model/config.hpp"
#include "model/lookup.hpp"
#include "model/servantSets.hpp"
#include "model/userModel.hpp"
#include "util/tablelib.hpp"

namespace {

bool countsWifeBooks() { return userModel::data().isOpenWifeBook.isOn(); }

double scaledByLevel(double aptitude, double lv) {
  // At level 1 the first term vanishes, leaving ten per point of aptitude. At level 3 with
  // aptitude 100 it is 2 * 5 / 2 * 100 * 0.2 + 1000 = 1100.
  return (lv - 1) * (lv + 2) / 2 * aptitude * 0.2 + aptitude * 10;
}

double propPart(const Servant& servant, Attribute which) {
  double part = 0;
  for (const auto& [propID, count] : servant.props) {
    const auto pill = ServantPropConfig::from(clientData::table("servantProps")[propID]);
    if (pill.specialtyID == which) part += static_cast<double>(count) * pill.value;
  }
  return part;
}

double haloPart(const Servant& servant, Attribute which, double base) {
  double part = 0;
  for (const Leveled& halo : servant.halos) {
    const Value& level = serverData::table("servantHalo")[halo.id]["haloLVConfig"][halo.level];
    const HaloEffect effect = HaloEffect::from(level["effectFormat"]);
    if (effect.kind != HaloEffect::attributeKind || !tablelib::contains(effect.attributes, which)) continue;
    if (effect.mode == HaloEffect::flatMode) part += effect.value;
    // Percent halos do not compound: two of 15 on a base of 2000 add 300 each.
    if (effect.mode == HaloEffect::percentMode) part += base * effect.value / 100;
  }
  return part;
}

double marriagePart(double baseWithoutProps) {
  double part = 0;
  // Identities are read upwards from 1 to the first gap, so an entry behind a missing number is
  // not counted.
  for (int identity = 1; const MarriageBonus* row = lookUp(userModel::data().addMarryData, identity);
       ++identity) {
    if (row->kind == MarriageBonus::Kind::flat) part += row->tierValue;
    if (row->kind == MarriageBonus::Kind::percent) part += row->tierValue / 100 * baseWithoutProps;
  }
  return part;
}

}  // namespace

double Servant::getBookAttr(Attribute which) const {
  double aptitude = 0;
  for (const Book& book : books) {
    if (book.specialtyID == which) aptitude += book.getAttr();
  }
  return countsWifeBooks() ? aptitude + getWifeBookAttr(which) : aptitude;
}

double Servant::getBookTotalAttr() const {
  double aptitude = 0;
  for (const Book& book : books) aptitude += book.getAttr();
  return countsWifeBooks() ? aptitude + getWifeBookTotalAttr() : aptitude;
}

double Servant::getWifeBookValue(Attribute which) const { return scaledByLevel(getWifeBookAttr(which), lv); }

AttributeParts Servant::getAttr(Attribute which) {
  const PlayerData& player = userModel::data();
  // Needed only to split the result. getBookAttr already includes the wife books, so this share is
  // taken out of the reported book part and is not added to the total again. While it is above 0,
  // the returned parts sum to less than the total.
  const double wifeBook = countsWifeBooks() ? getWifeBookValue(which) : 0;
  const double prop = propPart(*this, which);
  const double base = scaledByLevel(getBookAttr(which), lv) + prop;
  const double set = player.isOpenServantHonor.isOn() ? base * servantModel::setRatio(*this, which) : 0;
  const double halo = player.isOpenServantIntensify.isOn() ? haloPart(*this, which, base) : 0;
  const double wife = wifeFlat[which] + base * wifePercent[which] / 100;
  // The marriage percentages leave props out of their base, unlike the set, halo and wife shares.
  const double marriage = marriagePart(base - prop);
  const int64_t total = floorToInteger(base + set + halo + wife + marriage);
  attributes.set(which, static_cast<double>(total));
  return {total, base - prop - wifeBook, prop, wife, set + halo, marriage};
}

int64_t Servant::getTotalAttr() {
  for (const Attribute which : allAttributes) getAttr(which);
  return floorToInteger(attributes.sum());
}

double Servant::getTotalClanAttr() {
  double total = 0;
  for (const Attribute which : allAttributes) total += getAttr(which).marriage;
  return total;
}

int64_t Servant::getFightValue() const { return servantModel::getFightValue(servantID); }

namespace servantModel {

double getFightValue_new(int servantID) {
  Servant* own = userModel::servant(servantID);
  if (!own) return 0;
  // At level 2 with force aptitude 30 and a force total of 500, this is 10000 * 30 + 500 = 300500.
  return static_cast<double>(own->getSoldier()) * own->getBookAttr(Attribute::force) +
         static_cast<double>(own->getAttr(Attribute::force).total);
}

int64_t getFightValue(int servantID) {
  // The addition is a fraction: 0.25 turns 1000 into 1250.
  return floorToInteger(getFightValue_new(servantID) *
                        (1 + lookUpOr(userModel::data().servantFightAdd, servantID)));
}

}  // namespace servantModel
