/*
 * Decides whether the feature behind a mission type is open, and tells the player why if it is
 * not. `refusalOf` maps the type to a check that yields a text, empty meaning open; `isCanGoto`
 * shows a text that is not empty as a toast and returns false. The checks are put together from
 * helpers that compare the office level, ask a scene's model or add a switch of the server. A type
 * without a case counts as open.
 */
#include "gamelib/player/gates.hpp"

#include "data/serverData.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "model/queries.hpp"
#include "util/stringUtil.hpp"

namespace userModel {
namespace {

// Why a feature is locked; empty when it is open.
using Refusal = std::string;

Refusal refuseIf(bool isLocked, std::string_view text) { return Refusal(isLocked ? text : ""); }

// The level itself is enough: with `level` at 7, an `officeLV` of 6 is refused and 7 passes.
// `pattern` may name the office through {1}; a text with a fixed office name has no placeholder.
Refusal untilOffice(int level, std::string_view pattern) {
  return refuseIf(data().officeLV < level, stringUtil::format(pattern, getOfficeName(level)));
}

// The player's own progress is named before a switch of the server.
Refusal thenSwitch(const Refusal& first, Switch feature, std::string_view text) {
  return first.empty() ? refuseIf(feature.isOff(), text) : first;
}

// A scene without a model counts as closed.
bool isOpen(std::string_view sceneName) {
  const auto model = gFunc::getModel(sceneName);
  return model && model->getIsOpen();
}

// Without a model the prison counts as locked, and the text then names stage 0.
Refusal prison() {
  const auto model = gFunc::getModel<PrisonViewModel>("map.prisonerView");
  if (model && model->getIsOpen()) return {};
  return stringUtil::format("通关关卡{1}解锁牢房", model ? model->getFirstPrisonerMap() : 0);
}

Refusal tavern() {
  return refuseIf(!isOpen(data().isOpenNewFeast.isOn() ? "map.newFeastView" : "map.feastView"),
                  stringUtil::format("官品达{1}解锁酒楼", getOfficeName(data().feastOfficeLv)));
}

// A configured 1 is no office level here: it means that one married child opens the feature. Any
// other value is the office level required, and 1 is also the default.
Refusal inLaws() {
  constexpr int byMarriage = 1;
  const int level = serverData::table("qingJiaConfig")[2][5].asInt(byMarriage);
  if (level != byMarriage) return untilOffice(level, "官品达{1}解锁亲家");
  const auto isMarried = [](const auto& entry) { return entry.second.getIsMarriage(); };
  return refuseIf(std::ranges::none_of(data().childs, isMarried), "子嗣成功联姻一次解锁");
}

Refusal refusalOf(int missionType) {
  const PlayerData& player = data();
  switch (missionType) {
    case 5:
    case 26: return refuseIf(player.officeLV == 1, "官品达正九品解锁红颜");
    case 6:
    case 33: return untilOffice(player.findOpenOfficeLV, "官品达{1}解锁寻访");
    case 8: return refuseIf(player.childs.empty(), "诞生一名子嗣解锁");
    case 9: return refuseIf(player.isHadAdultChild == 0, "培养一名成年子嗣解锁");
    case 10: return prison();
    case 11:
    case 12: return refuseIf(!isOpen("map.yamenView"), "拥有十五个门客解锁");
    case 13:
    case 14: return thenSwitch(tavern(), player.isOpenFeast, "酒楼系统未开启");
    case 15:
    case 16:
    case 17:
    case 18:
      return thenSwitch(untilOffice(6, "官品达正七品解锁联盟"), player.isOpenAlliance, "联盟系统未开启");
    case 19:
    case 32: return thenSwitch(untilOffice(10, "官品达正五品解锁通商"), player.isOpenTrade, "通商系统未开启");
    case 22:
      return thenSwitch(untilOffice(player.cabinetOfficeLv, "官品达{1}解锁内阁"), player.isOpenCabinet,
                        "内阁系统未开启");
    case 23:
      return thenSwitch(untilOffice(7, "官品达从六品解锁翰林"), player.isOpenAcademy, "翰林系统未开启");
    case 24:
      // Stage 80 must be behind the player: at 80 this still refuses, at 81 it passes.
      return thenSwitch(refuseIf(player.stage() <= 80, "通过关卡80解锁讨伐"), player.isOpenTaofa,
                        "讨伐系统未开启");
    case 25: return refuseIf(player.isOpenWantStrong.isOff(), "我要变强功能未开启");
    case 27:
      return thenSwitch(untilOffice(player.battlefieldOfficeLv, "官品达{1}解锁京城"),
                        player.isOpenBattleField, "京城系统未开启");
    case 28: return thenSwitch(inLaws(), player.isOpenQinJia, "亲家系统未开启");
    default: return {};
  }
}

}  // namespace

bool isCanGoto(int missionType) {
  const Refusal refusal = refusalOf(missionType);
  if (!refusal.empty()) gUI::toast(refusal);
  return refusal.empty();
}

}  // namespace userModel
