/*
 * Composes the battle log's sentences from a slot's state, without drawing or storing anything.
 * reportLine() is the way in for a single slot: it needs a fighter and a bound model, picks the
 * side's alliance name and lets the phase choose the sentence. An empty result tells the caller to
 * write no line and use no number. The opening and closing pairs need only the names, totals and
 * wording in LogSides, and carry their own numbers.
 */
#include "scene/shared/allianceFight/logTexts.hpp"

#include <array>

#include "model/servantTexts.hpp"
#include "util/numlib.hpp"
#include "util/stringUtil.hpp"
#include "util/text.hpp"

namespace allianceFight {
namespace {

std::string planPart(const Slot& slot, const allianceFight::Model& model) {
  const int plan = slot.planID();
  const allianceFight::PlanSlot& card = model.planConfig()[plan];
  // Without a plan, or with one whose value is 0, only the fighter's full power is told.
  if (plan <= 0 || card.value == 0) return concat("战斗力：", slot.fighter.maxBlood);
  // Plan 4 lowers the opponent's power instead of raising the fighter's own, so the remaining
  // power comes from the opposing slot, or is 0 when there is none.
  if (plan == 4) {
    return concat("使用", card.name, "锦囊，对方战斗力", card.value, "%！剩余战斗力：",
                  slot.enemyPosition ? slot.enemyPosition->fighter.curBlood : 0);
  }
  return concat("使用", card.name, "锦囊，战斗力提升", card.value, "%！战斗力：", slot.fighter.maxBlood);
}

std::string enterLine(const Slot& slot, const std::string& side, const allianceFight::Model& model) {
  const allianceFight::FighterRecord& fighter = slot.fighter;
  const double add = model.getAllianceAdd(fighter.allianceLV, fighter.positionID);
  const std::string position = positionName(fighter.positionID);
  // A bonus of 0 drops its whole phrase, here and for morale below, so the line never announces a
  // 0% bonus.
  const std::string positionPart = add != 0 ? concat(position, "加成 ", add, "%！") : "";
  const std::string moralePart = fighter.buffAdd != 0 ? concat(" 士气加成 ", fighter.buffAdd, "%！") : "";
  return concat("【", side, "】", position, " ", fighter.nickName, "派遣 ",
                servantModel::getName(fighter.servantID), "出战，", positionPart, moralePart,
                planPart(slot, model));
}

// The order decides when several endings apply: a fighter with no power left has fallen, even
// under plan 7 or with a full streak. With a limit of 5, a survivor at 5 wins leaves in triumph,
// while one at 4 gets the remaining power.
std::string overLine(const Slot& slot, const std::string& side) {
  const allianceFight::FighterRecord& fighter = slot.fighter;
  const std::string head = concat("【", side, "】", fighter.nickName);
  if (fighter.curBlood <= 0) return head + "遗憾退场！";
  if (slot.planID() == 7) return head + "死士爆发功成身退而去！";
  if (slot.comboNum >= slot.maxComboNum) return concat(head, "完成", slot.maxComboNum, "连胜！凯旋归去！");
  return concat(head, "剩余战斗力：", fighter.curBlood);
}

}  // namespace

std::string positionName(int positionID) {
  static constexpr std::array<const char*, 4> names{"盟主", "副盟主", "精英", "成员"};
  return positionID >= 1 && positionID <= 4 ? names[static_cast<size_t>(positionID - 1)] : "";
}

std::string reportLine(const Slot& slot, Report phase, const LogSides& sides) {
  const allianceFight::Model* bound = slot.war.model.get();
  if (!slot.hasFighter() || !bound) return "";
  const std::string& side = slot.isLeft() ? sides.left : sides.right;
  const allianceFight::FighterRecord& fighter = slot.fighter;
  switch (phase) {
    case Report::enter: return enterLine(slot, side, *bound);
    case Report::preFight:
      // Only an ambush fighter under plan 1 is announced before a fight; for all others this phase
      // is silent.
      if (!fighter.isAmbush || slot.planID() != 1) return "";
      return concat("【", side, "】", fighter.nickName, "\n使用", bound->planConfig()[1].name, "锦囊，派出 ",
                    servantModel::getName(fighter.servantID), "继续战斗，战斗力：", fighter.maxBlood);
    case Report::preOver:
      // Only the winning slot reports, and only with an opponent to name, so the loser's slot adds
      // no second line for the same fight.
      if (!slot.isWin || !slot.enemyPosition) return "";
      return concat("大人", fighter.nickName, "成功击败大人", slot.enemyPosition->fighter.nickName,
                    "，剩余战斗力：", fighter.curBlood, "，获得", slot.comboNum, "连胜");
    case Report::over: return overLine(slot, side);
  }
  return "";
}

std::pair<std::string, std::string> headerLines(const LogSides& sides) {
  return {concat("1. 联盟【", sides.left, "】进入战场！总战斗力：",
                 numlib::Y(static_cast<double>(sides.leftTotal)), "，来势汹汹！"),
          concat("2. 联盟【", sides.right, "】进入战场！总战斗力：",
                 numlib::Y(static_cast<double>(sides.rightTotal)), "，毫不逊色！")};
}

std::pair<std::string, std::string> closingLines(int n, bool isLeftWin, const LogSides& sides) {
  const std::string& winner = isLeftWin ? sides.left : sides.right;
  const std::string& loser = isLeftWin ? sides.right : sides.left;
  return {concat(n, ". 联盟【", loser, "】再无可上场门客！遗憾告败！"),
          stringUtil::format("{1}. 联盟【{2}】所向披靡，取得本次{3}胜利！", n + 1, winner, sides.txt)};
}

}  // namespace allianceFight
