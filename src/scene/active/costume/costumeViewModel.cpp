/*
 * Keeps the state of two draw events, one for fashions and one for heads, and sends their
 * requests. The base class does the shared work of checking the run times, mapping the entry
 * answer and charging a draw, with a `Twin` for the codes and positions that differ. Each subclass
 * reads its configuration in `mapConfig` and puts the drawn look on in `wear`. Entry has to come
 * before a draw, because the prices, the draw count and the looks that `wear` searches are filled
 * there.
 */
#include "scene/active/costume/costumeViewModel.hpp"

#include <algorithm>

#include "data/logServerUtil.hpp"
#include "data/serverData.hpp"
#include "gamelib/navigation/activityTime.hpp"
#include "model/applyAward.hpp"
#include "model/userModel.hpp"
#include "util/counts.hpp"
#include "util/mathlib.hpp"

namespace costume {
namespace {

constexpr int clothAt = 4, headAt = 5, speechAt = 3;

// The two entry answers hold the gained looks and the notices in opposite order: at 2 and 3 for
// the cloth, at 3 and 2 for the head. The models keep only a reference to these objects, which
// must therefore outlive them.
const Twin cloth{3, &PlayerData::isOpenClothChange, clothAt, "093800", "093801", 2, 3};
const Twin head{1, &PlayerData::isOpenHeadChange, headAt, "093000", "093001", 3, 2};

std::vector<int> idsOf(const Value& list) {
  std::vector<int> ids;
  for (const Value& id : list) ids.push_back(id.asInt());
  return ids;
}

// Searches the table directly, so it works without entry. The callers' `looksAt`, 7 for cloth and
// 5 for heads, has to match the position that `mapConfig` reads.
bool hasLook(int configIndex, int looksAt, int id) {
  for (const Value& row : serverData::table("changeHeadConfig")[configIndex][looksAt])
    if (row[1].asInt() == id) return true;
  return false;
}

}  // namespace

const Value& CostumeViewModel::changeHeadConfig() { return serverData::table("changeHeadConfig"); }

bool CostumeViewModel::getIsOpen(int) const {
  // Without its configuration there is nothing to draw.
  if (!changeHeadConfig().has(twin_.configIndex)) return false;
  return std::ranges::any_of(ActivityTime::all(bigID), [this](const ActivityTime& run) {
    return run.smallType == twin_.smallType && run.isOpen();
  });
}

NoticeGoto CostumeViewModel::getIsNoticeGoto(int) const {
  if ((userModel::data().*twin_.gate).isOff()) return false;
  return getIsOpen();
}

void CostumeViewModel::reqEnter(const SceneParams&, Reply enter) {
  request(twin_.enterCode, {}, [this, enter](const Value& answer) {
    // Mapped before `enter` runs, so that whatever it opens finds the state filled.
    mapEntered(answer);
    enter();
  });
}

void CostumeViewModel::mapEntered(const Value& answer) {
  const Value& info = answer["info"];
  haveUse = countFrom(info[1]);
  tSpcialHaveGet = idsOf(info[twin_.limitedAt]);
  tNotice = info[twin_.noticesAt].rows<Notice>();
  // Without a configuration the prices and lists keep their earlier values.
  if (const Value& config = changeHeadConfig()[twin_.configIndex]; config.isPresent()) mapConfig(config);
}

void CostumeViewModel::reqRandomChange(const DrawCost& cost, Reply done) {
  request(twin_.drawCode, {}, [this, cost, done](const Value& answer) {
    // The cost is the one fixed at the request. One with neither gold nor a prop takes nothing,
    // and a prop is charged as an award of a negative amount.
    if (cost.goldCost > 0) {
      userModel::data().gold = mathlib::subtracted(userModel::data().gold, cost.goldCost);
      logServerUtil::logGoldSpent(cost.goldCost);
    }
    if (cost.prop) userModel::award({{cost.prop->kind, cost.prop->id, 0, -cost.prop->amount}});
    // Counted before `done`, so a `nextDrawCost` asked there is already that of the following
    // draw.
    haveUse = mathlib::added(haveUse, 1);
    wear(answer["info"]);
    done(answer);
  });
}

ClothChangeViewModel::ClothChangeViewModel() : CostumeViewModel(cloth) {}

bool ClothChangeViewModel::getIsCloth(int id) { return hasLook(clothAt, 7, id); }

void ClothChangeViewModel::turnStrip(bool isNext) {
  if (tListCloth.empty()) return;
  // [A, B, C] becomes [B, C, A] going on and [C, A, B] going back, where the reverse iterators
  // make the same step from the other end. Both need at least one element.
  if (isNext)
    std::rotate(tListCloth.begin(), tListCloth.begin() + 1, tListCloth.end());
  else
    std::rotate(tListCloth.rbegin(), tListCloth.rbegin() + 1, tListCloth.rend());
}

void ClothChangeViewModel::settleDrawn(int fashionID) {
  const auto drawn = tClothInfo.find(fashionID);
  if (drawn == tClothInfo.end() || !drawn->second.isLimited()) return;
  owed.pay({Award::prop(fashionID)});
  if (std::ranges::count(tSpcialHaveGet, fashionID) == 0) tSpcialHaveGet.push_back(fashionID);
}

void ClothChangeViewModel::mapConfig(const Value& config) {
  freeDraws = countFrom(config[1]);
  price = DrawPrice::from(config[2]);
  introText = config[3].text();
  guideText = config[4].text();
  gotoCode = config[5].text();
  gotoItem = config[6].integer();
  const auto rows = config[7].rows<FashionRow>();
  // The order matters: `getClothList` writes its numbers into the entries made here.
  getClothInfo(rows);
  getClothList(rows);
}

void ClothChangeViewModel::getClothInfo(const std::vector<FashionRow>& rows) {
  for (const FashionRow& row : rows) tClothInfo[row.id] = row;
}

void ClothChangeViewModel::getClothList(const std::vector<FashionRow>& rows) {
  // Qualified because the member of the same name hides the free function.
  const Strip strip = costume::getClothList(rows);
  tListCloth = strip.rows;
  spcialID = strip.spcialID;
  normalID = strip.normalID;
  for (const FashionRow& row : tListCloth) tClothInfo[row.id].number = row.number;
}

void ClothChangeViewModel::wear(const Value& info) {
  PlayerData& player = userModel::data();
  player.fashionID = info[1].asInt();
  player.userFashionID = info[2].asInt();
  const auto drawn = tClothInfo.find(player.fashionID);
  // Only noted as owed here; `settleDrawn` pays it once the animation is through.
  if (drawn != tClothInfo.end() && drawn->second.isLimited()) owed.owe({Award::prop(drawn->first)});
}

HeadChangeViewModel::HeadChangeViewModel() : CostumeViewModel(head) {}

bool HeadChangeViewModel::getIsHead(int id) { return hasLook(headAt, 5, id); }

bool HeadChangeViewModel::getIsSpcialHead(int id) const {
  return std::ranges::any_of(tSpcialHead, [id](const HeadRow& row) { return row.headID == id; });
}

void HeadChangeViewModel::mapConfig(const Value& config) {
  npcText = changeHeadConfig()[speechAt].text();
  freeDraws = countFrom(config[1]);
  price = DrawPrice::from(config[2]);
  gotoCode = config[3].text();
  gotoItem = config[4].integer();
  getHeadInfo(config[5]);
}

void HeadChangeViewModel::getHeadInfo(const Value& rows) {
  // Entering again would otherwise append every head a second time. The map needs no such care, as
  // an equal id overwrites its entry.
  tSpcialHead.clear();
  tNormalHead.clear();
  for (const HeadRow& row : rows.rows<HeadRow>()) {
    tHeadInfo[row.headID] = row;
    if (row.kind == 1) tSpcialHead.push_back(row);
    if (row.kind == 2) tNormalHead.push_back(row);
  }
}

void HeadChangeViewModel::wear(const Value& info) {
  userModel::data().figureID = info[1].asInt();
  // A limited head's prop comes with the answer, so that leaving the screen loses nothing.
  const auto drawn = tHeadInfo.find(userModel::data().figureID);
  if (drawn != tHeadInfo.end() && drawn->second.kind == 1)
    userModel::award({Award::prop(drawn->second.propID)});
}

}  // namespace costume
