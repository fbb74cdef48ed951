/*
 * Turns the two login answers into the player record. The first answer clears out the old role,
 * keeps a few identity fields and loads the plain field groups. The second builds the objects from
 * configuration, lays the answer's rows over them by id, and then computes the totals that depend
 * on them. takeRole has to come before takeHomeData, because it resets the record that the objects
 * live in.
 */
#include "model/loginAnswer.hpp"

#include "model/fields.hpp"
#include "model/queries.hpp"
#include "util/logging.hpp"

namespace userModel {
namespace {

// The account's login set these, and the request queue keeps the rest of the identity up to date.
void forgetRole() {
  // Moved out, not copied, so the record holds unspecified leftovers until init() runs. A new
  // field that must outlive a change of role has to be added to the list below.
  const PlayerData before = std::move(data());
  init();
  PlayerData& player = data();
  player.guid = before.guid;
  player.session = before.session;
  player.ver = before.ver;
  player.hmVer = before.hmVer;
  player.hmVer_RC = before.hmVer_RC;
  player.loginAccount = before.loginAccount;
  player.isCheckPhone = before.isCheckPhone;
  player.buryPoint = before.buryPoint;
}

void take(const Value& row, Servant& servant) {
  // A row means that the servant is owned. This comes before initBooks, which depends on it.
  servant.isLock = false;
  servant.lv = row["lv"].asInt(1);
  servant.honorID = row["honorID"].asInt(1);
  servant.exp = row["exp"].integer();
  servant.bookExp = row["bookExp"].integer();
  servant.skillExp = row["skillExp"].integer();
  servant.skinID = row["skinID"].asInt();
  servant.skins = idsFrom(row["skins"]);
  // The configured books are loaded again too, since only an owned servant is listed as their reader.
  servant.initBooks(row.has("books") ? row["books"].rows<Leveled>() : servant.getBriefBooks());
  // Without the key the configured skills stay, while a list that is present but empty still
  // replaces them. Halos work the same way.
  if (row.has("skills")) servant.initSkills(row["skills"].rows<Leveled>());
  if (row.has("halos")) servant.halos = row["halos"].rows<Leveled>();
  for (const Value& used : row["props"]) servant.props[used[1].asInt()] = used[2].integer();
  servant.initWifeBook(row["wifeBook"].rows<SpecialtyValue>());
  servant.wifeBookAddNext = row["wifeBookNext"].integer(1);
}

// Does not touch isLock; the ids that fill returns go to initUnlockWife for that.
void take(const Value& row, Wife& wife) {
  wife.favor = row["favor"].integer(1);
  wife.charm = row["charm"].integer(1);
  wife.exp = row["exp"].integer();
  wife.place = row["place"].asInt(1);
  wife.skinID = row["skinID"].asInt();
  wife.skins = idsFrom(row["skins"]);
  wife.initSkill(row["skills"].rows<Leveled>());
}

void take(const Value& row, Prop& prop) {
  prop.number = row["number"].integer();
  prop.getTime = row["getTime"].integer();
}

// A row without a level keeps the one the skin already has.
void take(const Value& row, Skin& skin) { skin.lv = row["lv"].asInt(skin.lv); }

// Gives the ids that it filled.
template <class Item>
std::vector<int> fill(std::map<int, Item>& items, const Value& answer, std::string_view name) {
  // An id that is not configured is logged and skipped, so one unknown row does not stop the rest,
  // and it is missing from the result. Objects without a row keep their configured state.
  std::vector<int> filled;
  for (const auto& [id, row] : answer[name].fields()) {
    const auto item = items.find(id.asInt());
    if (item == items.end()) {
      logging::error("the role's ", name, " name ", id, ", which is not configured");
      continue;
    }
    take(row, item->second);
    filled.push_back(item->first);
  }
  return filled;
}

void takeChildren(const Value& answer) {
  for (const Child& each : answer["childs"].rows<Child>()) {
    if (Wife* mother = each.getMommy()) {
      mother->addChild(each);
    } else {
      data().childs[each.childID] = each;
    }
  }
  // Adults are whatever is not a minor: 5 children with 2 minors give 3.
  data().isHadAdultChild = static_cast<int>(data().childs.size() - getNotAdultChild().size());
  // Needs the children in place, since it walks them. No bonus data is passed, so the credited
  // children are worked out from the tiers.
  childModel::getMarriaged({.notice = answer["childNotice"].integers()});
}

}  // namespace

void takeRole(const Value& answer) {
  forgetRole();
  for (const char* group : {"role", "switches", "limits", "events"}) takeFields(answer[group]);
  data().nowMD5 = answer["ver_a"].text();
  data().serverTime = data().enterAppTime = answer["dt"].integer();
  initCountryData(answer);
}

void takeHomeData(const Value& answer) {
  PlayerData& player = data();
  initUserData();
  initBookID();
  fill(player.servants, answer, "servants");
  initUnlockWife(fill(player.wives, answer, "wives"));
  fill(player.props, answer, "props");
  fill(player.skins, answer, "skins");
  for (const SkinProp& held : answer["skinProps"].rows<SkinProp>()) player.skinProps[held.id] = held;
  takeChildren(answer);
  initExileServant(idsFrom(answer["exileServants"]));
  initExileWife(idsFrom(answer["exileWifes"]));

  initHanlinAdd(answer["academyLv"].asInt());
  getServantIndex();
  setServantAdd(answer["countryWelfare"].rows<Leveled>());
  initWifeAdd();
  // Called for what it stores: the four attributes and their sum, taken from the servants and
  // children filled above.
  getInfluence();
  getFavor();
}

}  // namespace userModel
