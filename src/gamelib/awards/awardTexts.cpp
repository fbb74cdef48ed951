/*
 * Turns an award into the texts that explain it: a name, what it does and, for some kinds, a day
 * of expiry or where it is obtained. AwardDetail::of picks a builder by the award's kind, and the
 * builder looks up the tables or models of that kind by the award's id. Army props and zombies
 * also read subID, which selects the activity they belong to.
 */
#include "data/clientData.hpp"
#include "data/serverData.hpp"
#include "gamelib/awards/awardDetail.hpp"
#include "gamelib/awards/badgeNames.hpp"
#include "model/queries.hpp"
#include "tools/timelib.hpp"
#include "util/stringUtil.hpp"

namespace gUI {
namespace {

// Positions count from 1: of four names, 1 gives the first and 4 the last, while 0, 5 or a
// negative id gives the fallback. An unexpected id therefore never reads past the list.
std::string nameAt(std::initializer_list<const char*> names, int64_t position, const char* fallback = "") {
  return position >= 1 && position <= std::ssize(names) ? names.begin()[position - 1] : fallback;
}

AwardDetail resourceDetail(const Award& award) {
  const Value& row = clientData::table("baseAttr")[award.id];
  return {row["name"].text(), row["centent"].text()};
}

AwardDetail propDetail(const Award& award) {
  const Prop prop = Prop::of(award.id);
  return {prop.name, prop.effect, prop.isExpired ? timelib::parseToDay(prop.expiredSeconds) : "",
          prop.approach};
}

// The award is the person when it bears the person's name, and otherwise one of that person's values.
AwardDetail personDetail(const Award& award, const std::string& person, const std::string& gained,
                         const std::string& biography) {
  const std::string name = userModel::getFormatName(award);
  if (name == person) return {name, concat(gained, person, "。", biography)};
  return {name, concat(person, name, " + ", award.amount)};
}

AwardDetail servantDetail(const Award& award) {
  // The lookup may give null; the person's name is then empty, and an award with a name of its own
  // is described as a value with its amount.
  const Servant* servant = userModel::servant(award.id);
  return personDetail(award, servant ? servant->name : "", "获得稀有门客",
                      award.id == 23 ? "此人胸藏韬略，名动一方，得之可安邦定国。" : "");
}

AwardDetail wifeDetail(const Award& award) {
  return personDetail(award, wifeModel::getWifeName(award.id), "获得稀有红颜",
                      award.id == 25 ? "佳人才貌双绝，一曲清歌，倾动京华。" : "");
}

AwardDetail badgeDetail(const Award& award) {
  const BadgeNames badge = BadgeNames::of(award.id);
  return {badge.name, badge.full() + "，将在排行榜-史册中展示"};
}

double armyBonus(const Award& award) {
  // Two steps: subID gives the area, and the area gives its list of generals. The loop runs to the
  // end, so the last row with the award's id wins, and without a match the bonus stays 0.
  const Value& area = serverData::table("multiAreaConfig")[award.subID]["areaID"];
  double bonus = 0;
  for (const Value& general : serverData::table("raiseArmyGeneralConfig")[area]["areaDetail"]) {
    if (general["generalID"] == award.id) bonus = general["generalAdd"].number();
  }
  return bonus;
}

AwardDetail armyPropDetail(const Award& award) {
  constexpr int64_t firstRace = 240;
  // subID 240 becomes position 1 and 243 position 4; outside that range the name is empty and the
  // approach text simply lacks it.
  const std::string race = nameAt({"势力", "亲密", "资质", "魅力"}, award.subID - firstRace + 1);
  return {.name = nameAt({"兵", "马", "相", "士", "车", "帅", "炮"}, award.id, "招兵买马道具"),
          .effect = concat("增加玩家军力", armyBonus(award)),
          .approach = stringUtil::format("招兵买马{1}活动获得", race)};
}

AwardDetail zombieDetail(const Award& award) {
  const bool isSiege = award.subID == zombieSiegeID;
  const std::string zombie = nameAt({"小僵尸", "大僵尸", "僵尸长老", "女魁", "鬼王"}, award.id);
  const std::string unknown = isSiege ? "僵尸围城道具" : "僵尸入侵道具";
  // The siege prefix goes on known zombies alone: id 1 reads "怒 ·小僵尸" in the siege, while an id
  // outside 1 to 5 gives the general name unprefixed.
  return {zombie.empty() ? unknown : (isSiege ? "怒 ·" : "") + zombie, "用于活动内派遣僵尸"};
}

}  // namespace

std::optional<AwardDetail> AwardDetail::of(const Award& award) {
  switch (award.kind) {
    case Award::Kind::player: return resourceDetail(award);
    case Award::Kind::prop: return propDetail(award);
    case Award::Kind::servant: return servantDetail(award);
    case Award::Kind::wife: return wifeDetail(award);
    case Award::Kind::skin:
      return AwardDetail{skinModel::getSkinIndexName(award.id), skinModel::getToSkinIndexText(award.id)};
    case Award::Kind::badge: return badgeDetail(award);
    case Award::Kind::armyProp: return armyPropDetail(award);
    case Award::Kind::zombie: return zombieDetail(award);
    // Other kinds have no detail, so a caller must check the result before reading it.
    default: return std::nullopt;
  }
}

}  // namespace gUI
