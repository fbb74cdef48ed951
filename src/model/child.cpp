/*
 * Unpacks a child from the server's positional row, reckons its attributes and finds the titles,
 * identity and picture that follow from them. `initData` drives the loading: plain cells first,
 * then the additions, which end in `countValue`, and last the status, which may load an in-law
 * through `initFamily` by the same steps. Totals are stored, not computed on demand, so
 * `countValue` must run again after a change to the base values or additions. The lookups in
 * `childModel` work on plain numbers and can be used without a child.
 */
#include "model/child.hpp"

#include <cmath>

#include "data/clientData.hpp"
#include "data/serverData.hpp"
#include "model/queries.hpp"
#include "util/tablelib.hpp"

namespace {

constexpr std::array<std::string_view, 7> identityNames{"童生", "秀才", "举人", "进士",
                                                        "探花", "榜眼", "状元"};

// `getPrinceName` finds an entry by its position in the array and does not look at `place`, so the
// order here must follow the numbers. The same holds for the sons.
constexpr std::array<ConsortPlace, 6> placesOfDaughters{{{1, "太和殿", "孝贤皇后"},
                                                         {2, "坤宁宫", "皇后"},
                                                         {3, "钟粹宫", "皇贵妃"},
                                                         {4, "永和宫", "贵妃"},
                                                         {5, "咸福宫", "妃"},
                                                         {6, "", "宫女"}}};

constexpr std::array<ConsortPlace, 6> placesOfSons{{{1, "保和殿", "固伦国婿"},
                                                    {2, "慈宁宫", "固伦额驸"},
                                                    {3, "坤宁宫", "额驸"},
                                                    {4, "恭亲王府", "郡马"},
                                                    {5, "贝勒府", "县马"},
                                                    {6, "", "仪宾"}}};

// Reads four neighbouring cells, beginning at `first`.
Attributes attributesAt(const Value& row, int first) {
  return {row[first].number(), row[first + 1].number(), row[first + 2].number(), row[first + 3].number()};
}

// Serves both the child and its in-law. `base` must be filled beforehand, because the count at the
// end reads it.
void takeAdditions(ChildBase& child, const Value& additions) {
  child.propAddValue = attributesAt(additions[1], 1);
  child.propAddPer = additions[2].number();
  child.princeAddPercent = additions[3].number();
  child.countValue();
}

// The same cells of `detail` mean different things by status: the first is a request time, the
// in-law's id or the consort's place. `requestName` likewise has two sources, this function for a
// request to a player and `initFamily` for a marriage.
void takeStatus(Child& child, Child::Status status, const Value& detail) {
  using enum Child::Status;
  // Must be stored before `hasInLaw` is asked below, as that reads the field.
  child.status = status;
  if (status == requesting || status == requestingPlayer) child.requestTime = detail[1].integer();
  if (status == requestingPlayer) {
    child.requestUserID = detail[2].integer();
    child.requestName = detail[3].text();
  }
  if (child.hasInLaw()) child.initFamily(detail);
  if (status == consort) {
    child.princeID = detail[1].asInt();
    child.princeTime = detail[2].integer();
  }
}

}  // namespace

// Adds the flat bonus, then the props' percentage, then the consort's, rounding down after each
// percentage. A base of 100 with 20 flat, 10 percent and 5 percent goes 120, 132, 138. The
// consort's share of that attribute is 138 - 132 = 6, and `princeAddAttr` sums these shares.
void ChildBase::countValue() {
  double withoutConsort = 0;
  for (const Attribute which : allAttributes) {
    // An attribute counts as at least 1 even when base and bonus are zero or negative.
    const double withFlat = std::max(1.0, base[which] + propAddValue[which]);
    const double withProps = std::max(1.0, std::floor(withFlat * (1 + propAddPer / 100)));
    attributes.set(which, std::floor(withProps * (1 + princeAddPercent / 100)));
    withoutConsort += withProps;
  }
  princeAddAttr = floorToInteger(attributes.sum() - withoutConsort);
}

std::string ChildBase::getIdentityName() const { return childModel::getIdentityName(identityID); }

Child Child::from(const Value& row) {
  Child child;
  child.initData(row);
  return child;
}

// The cells are known by position alone, so a changed row layout must be matched here number by
// number. When a child is filled again, details that belong to other statuses keep their former
// values; `status` tells which ones are current.
void Child::initData(const Value& row) {
  childID = row[1].asInt();
  nickName = row[2].text();
  imageID = row[3].asInt();
  sex = Sex(row[4].asInt());
  mommy = row[5].asInt();
  talentLV = row[6].asInt();
  lv = row[7].asInt();
  exp = row[8].integer();
  base = attributesAt(row, 9);
  special = row[13].asInt();
  identityID = row[14].asInt();
  trainTimes = row[15].asInt();
  trainTime = row[16].integer();
  isAdult = row[17].flag();
  twinID = row[18].asInt();
  requestID = row[19].integer();
  isVisit = row[21].flag();
  // Has to follow the reading of `base`, or the totals would be counted from old values.
  takeAdditions(*this, row[22]);
  takeStatus(*this, Status(row[20][1].asInt()), row[20][2]);
}

void Child::initFamily(const Value& row) {
  // Cleared first, so that nothing of a former in-law remains when the row is empty.
  family = {};
  if (row.empty()) return;
  family.childID = row[1].asInt();
  family.nickName = row[2].text();
  family.identityID = row[3].asInt();
  family.base = attributesAt(row, 4);
  family.marriageTime = row[8].integer();
  // This name goes to the child itself, not to `family`, and replaces that of an earlier request.
  requestName = row[9].text();
  family.imageID = row[10].asInt();
  family.lv = row[11].asInt();
  family.isAdult = row[12].flag();
  family.sex = Sex(row[13].asInt());
  family.requestNameID = row[14].integer();
  takeAdditions(family, row[15]);
}

// While the child's id is still in `childNotice` this is false, though `hasInLaw` is already true.
bool Child::getIsMarriage() const { return hasInLaw() && !userModel::data().childNotice.contains(childID); }

Wife* Child::getMommy() const { return userModel::wife(mommy); }

std::string Child::getPrinceName() const { return childModel::getPrinceName(sex, identityID, princeID); }

// Without an argument the current total is used. If no identity fits, the stored one stays as it
// is.
std::optional<int> Child::calIdentityID(std::optional<int64_t> total) {
  const auto found = childModel::calIdentityID(total.value_or(getTotalAttr()));
  if (found) identityID = *found;
  return found;
}

int Child::getChildImageID() const { return childModel::getChildImageID(identityID, getTotalAttr()); }

ChildIdentityConfig ChildIdentityConfig::from(const Value& row) {
  return {row["identityID"].asInt(), row["min"].integer(), row["max"].integer()};
}

namespace childModel {

std::string getIdentityName(int identityID) {
  const std::string_view* name = tablelib::at(identityNames, identityID);
  return std::string(name ? *name : "");
}

const std::array<ConsortPlace, 6>& princeNameConfig(Sex sex) {
  return sex == Sex::female ? placesOfDaughters : placesOfSons;
}

// A place of 0 or less means no consort's title, so the name of the identity is used instead.
std::string getPrinceName(Sex sex, int identityID, int princeID) {
  if (princeID <= 0) return getIdentityName(identityID);
  const ConsortPlace* place = tablelib::at(princeNameConfig(sex), princeID);
  return std::string(place ? place->title : "");
}

std::optional<ChildIdentityConfig> getIdentityConfig(int position) {
  return rowIfPresent<ChildIdentityConfig>(serverData::table("childIdentity")[position]);
}

// Both bounds are inclusive and the first fitting row wins. A total beyond the last row still
// earns that row's identity: with a last maximum of 500, a total of 700 gets it. A total below the
// first row, or in a gap between rows, gives nothing.
std::optional<int> calIdentityID(int64_t total) {
  const auto identities = serverData::table("childIdentity").rows<ChildIdentityConfig>();
  for (const ChildIdentityConfig& identity : identities) {
    if (identity.min <= total && total <= identity.max) return identity.identityID;
  }
  if (!identities.empty() && total >= identities.back().max) return identities.back().identityID;
  return std::nullopt;
}

int getChildImageID(int identityID, int64_t childAttr) {
  for (const Value& row : serverData::table("childImageConfig")) {
    const Value& tiers = row[2];
    if (row[1] != identityID) continue;
    for (const Value& tier : tiers) {
      if (tier[2].integer() <= childAttr && childAttr <= tier[3].integer()) return tier[1].asInt();
    }
    // Values count from 1, so the element at `size()` is the last tier, not one past the end.
    // Totals above its maximum keep its picture.
    const Value& last = tiers[tiers.size()];
    if (childAttr > last[3].integer()) return last[1].asInt();
  }
  return 0;
}

int getMaxLV(int talentLV) { return serverData::table("childTalent")[talentLV]["maxLV"].asInt(); }

std::optional<int64_t> getNeedExp(int lv) {
  return serverData::table("childExp")[lv]["exp"].optionalInteger();
}

std::vector<Child*> nonageChild() { return userModel::getNotAdultChild(); }

std::string spaeckText(int childID) { return clientData::table("childSpeech")[voiceOf(childID)].text(); }

// In C++ the remainder of a negative number is negative, hence the added 20. An id of 20 gives 1,
// 19 gives 20, and -3 gives 18.
int voiceOf(int childID) { return (childID % 20 + 20) % 20 + 1; }

}  // namespace childModel
