// Where the last stand's duel answers differ from the shared yamen's.
#include "data/storageData.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "model/userModel.hpp"
#include "scene/active/jueDiYaMen/model/jueDiYaMenViewModel.hpp"
#include "util/text.hpp"

namespace jueDiYaMen {
namespace {

// These pick the formula in getSkilllv; the level passed with each comes from the skill row at the
// same position.
constexpr int critChanceSkill = 1, critDamageSkill = 2;
// Counts the newest entry too, so a full list keeps nine earlier targets beside it.
constexpr int recentRows = 10;

double sumOf(const Value& list) {
  double sum = 0;
  for (const Value& cell : list) sum += cell.number();
  return sum;
}

}  // namespace

// [lv, props, attribute list, honour, skill rows]
void JueDiYaMenViewModel::mappingMyServantModel(const Value& servant) {
  // The second release's answer goes to the shared mapping; the cell positions read below hold for
  // the first release only.
  if (release_.own.isRankWindowed) return Battle::mappingMyServantModel(servant);
  const Value& skills = servant[5];
  // The player may not hold the servant, so a null result falls back to skin 0.
  const Servant* own = userModel::servant(data.myServantID);
  data.fightInfo.myInfo.sModel = {.servantID = data.myServantID,
                                  .lv = servant[1].asInt(1),
                                  .skinID = own ? own->skinID : 0,
                                  .honorID = servant[4].asInt(1),
                                  .totalAttr = sumOf(servant[3]),
                                  .critRatio = getSkilllv(critChanceSkill, skills[1][2].asInt()),
                                  .critAdd = getSkilllv(critDamageSkill, skills[2][2].asInt())};
}

// The first release puts the stars where the shared yamen has the duel's number, and sends skins apart.
void JueDiYaMenViewModel::mappingPreFightData(const Value& answer) {
  // Held aside because the shared mapping may overwrite the server with one this answer does not
  // carry in that form; it is put back right after, and an unknown server becomes 0 for the
  // enemy's info.
  const std::optional<int64_t> enemyArea = data.enemyAreaType;
  Battle::mappingPreFightData(answer);
  if (release_.own.isRankWindowed) return;
  data.enemyAreaType = enemyArea;
  data.fightInfo.enemyInfo.areaType = enemyArea.value_or(0);
  // Cell 5 of `info` holds the stars here, so the number the shared mapping drew from it is reset.
  data.fightInfo.myInfo.battleIndex = 0;
  userModel::data().star = answer["info"][5].integer();
  // Emptied first, or skins of an earlier opponent would stay under servant ids that this answer
  // does not list.
  data.fightInfo.enemySkin.clear();
  for (const Value& row : answer["skin"])
    data.fightInfo.enemySkin[row[1].asInt()] = {row[2].asInt(), row[3].integer()};
}

// {hp, {crit damage, crit chance}, attribute list}
yamen::Fighter JueDiYaMenViewModel::enemyFighter(const Value& enemyServant,
                                                 const yamen::EnemyServant* fought) const {
  if (release_.own.isRankWindowed) return Battle::enemyFighter(enemyServant, fought);
  // One hp cell fills both current and full health, so the fighter enters unhurt. With no `fought`
  // the id is 0 and the level 1.
  return {.servantID = fought ? fought->servantID : 0,
          .lv = fought ? fought->lv : 1,
          .curHP = enemyServant[1].integer(),
          .maxHP = enemyServant[1].integer(),
          .totalAttr = sumOf(enemyServant[3]),
          .critRatio = enemyServant[2][2].number(),
          .critAdd = enemyServant[2][1].number()};
}

// The second release writes the alliance before the one-key mark.
std::vector<yamen::NoticeRow> JueDiYaMenViewModel::noticesOf(const Value& rows) const {
  if (!release_.own.isRankWindowed) return Battle::noticesOf(rows);
  std::vector<yamen::NoticeRow> read;
  for (Value row : rows) {
    // Cells 14 and 15 change places. The alliance must be held before cell 14 is overwritten, or
    // both cells would end up with the one-key mark.
    const Value alliance = row[14];
    row.set(14, row[15]);
    read.push_back(yamen::NoticeRow::from(row.set(15, alliance)));
  }
  return read;
}

void JueDiYaMenViewModel::onVisitStarted(const yamen::ReadyArgs& args) {
  if (release_.own.isRankWindowed) return;
  // The first release keeps showing who challenged the player, not whom the player challenged, and its
  // enemy rows name no server.
  data.lastChallenge = challenger_;
  // A visit that names no server leaves the earlier one standing; mappingPreFightData later
  // carries that value past the shared mapping.
  if (args.enemyAreaType) data.enemyAreaType = args.enemyAreaType;
}

void JueDiYaMenViewModel::reqRival(Callback done) {
  ask(rival, {}, [this, done](const Value& answer) {
    const Value& enemy = answer["enemy"];
    notMustEmenyInfo = yamen::LastChallenge::from(enemy);
    data.enemyUserID = notMustEmenyInfo.userID;
    data.enemyName = notMustEmenyInfo.name;
    // A row without cell 3 keeps the server already known instead of resetting it.
    if (enemy.has(3)) data.enemyAreaType = notMustEmenyInfo.areaType;
    // User id 0 means no rival was found. `done` still runs after the toast, so a caller must
    // check enemyUserID itself.
    if (data.enemyUserID == 0) gUI::toast("暂时未获取对手，请稍后再试！");
    done();
  });
}

// The daily hours are asked before the running visit.
void JueDiYaMenViewModel::reqReady(const yamen::ReadyArgs& args, Callback done) {
  // A refusal ends here with a toast; `done` is not called.
  if (const std::string refusal = refusesVisit(); !refusal.empty()) {
    gUI::toast(refusal);
    return;
  }
  Battle::reqReady(args, done);
}

std::vector<yamen::RecentTarget> JueDiYaMenViewModel::getStorageDataNumber() {
  Value& entry = storageData::tYaMenAndMarriage().slot(release_.own.chaseKey);
  // A list saved for an earlier contest is dropped: with a stored end of 100 and a current one of
  // 200 it is emptied. The new end is not written here but by the next save.
  if (!entry.has("iEnd") || activeTimeIEnd > entry["iEnd"].integer()) {
    entry.set("tList", Value::record());
    return {};
  }
  return entry["tList"][concat(userModel::data().userID)].rows<yamen::RecentTarget>();
}

void JueDiYaMenViewModel::saveStorageDataNumber(int64_t userID, const std::string& name) {
  Value& entry = storageData::tYaMenAndMarriage().slot(release_.own.chaseKey);
  if (!entry.has("iEnd") || activeTimeIEnd > entry["iEnd"].integer()) {
    entry.set("iEnd", activeTimeIEnd);
    entry.set("tList", Value::record());
  }
  Value& list = entry.slot("tList").slot(concat(userModel::data().userID));
  // The list is rebuilt with the newest target first and any older row of the same user left out,
  // so a repeated visit moves a name to the front. With ten other names stored, the last one falls
  // off.
  Value kept = Value::list({Value::list({userID, name})});
  for (const Value& row : list) {
    if (row[1].integer() != userID && kept.size() < recentRows) kept.push(row);
  }
  list = kept;
}

}  // namespace jueDiYaMen
