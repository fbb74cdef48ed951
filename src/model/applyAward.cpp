/*
 * Applies lists of awards and costs to the player's record and starts the ceremonies for gains.
 * Each entry goes through change, which picks a handler by kind; a handler returns false when it
 * finds nothing to apply the entry to, and the entry is then logged and passed over. award follows
 * each change with celebrate, while reduce sends negated amounts down the same path and shows
 * nothing.
 */
#include "model/applyAward.hpp"

#include <limits>

#include "model/config.hpp"
#include "model/honors.hpp"
#include "model/userModel.hpp"
#include "tools/timelib.hpp"
#include "util/context.hpp"
#include "util/logging.hpp"
#include "util/mathlib.hpp"
#include "util/tablelib.hpp"

namespace userModel {
namespace {

// Accepted without any effect, so that entries of this kind are not logged as skipped.
constexpr int silentKind = 5;

// Stops at the ends of the range.
template <class Number>
void add(Number& total, int64_t amount) {
  using Limits = std::numeric_limits<Number>;
  // The builtin checks the exact sum against the type of the total, so an int total can take a
  // 64-bit amount. On overflow it has already stored a wrapped value, which the limit replaces:
  // 2147483600 plus 100 ends at 2147483647.
  if (__builtin_add_overflow(total, amount, &total)) total = amount > 0 ? Limits::max() : Limits::min();
}

void addToStock(int64_t& stock, int64_t amount) {
  // A stock stops at zero: 50 less 80 leaves 0.
  add(stock, amount);
  stock = std::max<int64_t>(stock, 0);
}

void showVipProp(int propID) { data().hasVipProp[propID] = propID; }

// Only one companion is shown at a time.
void showVipCompanion(int propID) {
  // A known companion first clears them all, itself included, and is then set again below. An id
  // outside the list clears nothing.
  if (tablelib::contains(vipProp::companions, propID)) {
    for (const int companion : vipProp::companions) data().hasVipProp[companion] = 0;
  }
  showVipProp(propID);
}

// Each of these tells whether the entry named something that the record has.

bool applyToPlayer(const Award& entry) {
  PlayerData& player = data();
  // For worn things the amount is an id that replaces the old one, so those cases assign it
  // instead of adding.
  const int worn = mathlib::heldTo<int>(entry.amount);
  switch (entry.id) {
    case playerValue::soldier: addToStock(player.soldier, entry.amount); break;
    case playerValue::money: addToStock(player.money, entry.amount); break;
    case playerValue::food: addToStock(player.food, entry.amount); break;
    case playerValue::gold: addToStock(player.gold, entry.amount); break;
    case playerValue::exp: add(player.exp, entry.amount); break;
    case playerValue::officeLV: add(player.officeLV, entry.amount); break;
    case playerValue::contribution:
      add(player.alliance.contribution, entry.amount);
      add(player.alliance.contributionAll, entry.amount);
      break;
    case playerValue::allianceExp: add(player.alliance.exp, entry.amount); break;
    case playerValue::allianceWealth: add(player.alliance.wealth, entry.amount); break;
    case playerValue::honorID: player.honorID = worn; break;
    case playerValue::figureID: player.figureID = worn; break;
    case playerValue::headID: player.headID = worn; break;
    case playerValue::fashionID: player.fashionID = worn; break;
    case playerValue::headFrameID: player.headFrameID = worn; break;
    case playerValue::homeThemeID: player.homeThemeID = worn; break;
    case playerValue::vipBackground:
    case playerValue::vipBoard: showVipProp(worn); break;
    case playerValue::vipCompanion: showVipCompanion(worn); break;
    default: return false;
  }
  return true;
}

bool applyToProp(const Award& entry) {
  auto& propScreen = sceneData().propSceneEnterData;
  // Runs before the prop is looked up, so the entry is made even if the lookup fails; try_emplace
  // leaves an existing one as it is.
  if (propScreen && isHonorSay(entry.id)) propScreen->decl.try_emplace(entry.id);
  Prop* held = prop(entry.id);
  if (!held) return false;
  add(held->number, entry.amount);
  held->getTime = timelib::getCurTime();
  return true;
}

bool applyToServant(const Award& entry) {
  Servant* target = servant(entry.id);
  if (!target) return false;
  // A locked servant reacts to the unlock entry alone. Other entries for it change nothing, yet
  // still count as applied and are not logged.
  if (target->isLock) {
    // The sub id is tried as a prop index first, so the named values below are reached only when
    // that finds nothing.
    if (entry.subID == servantValue::unlock) unLockServant(entry.id);
  } else if (const auto pill = servantModel::getPropByIndex(entry.subID)) {
    add(target->props[pill->propID], entry.amount);
  } else {
    switch (entry.subID) {
      case servantValue::lv: add(target->lv, entry.amount); break;
      case servantValue::exp: add(target->exp, entry.amount); break;
      case servantValue::bookExp: add(target->bookExp, entry.amount); break;
      case servantValue::skillExp: add(target->skillExp, entry.amount); break;
    }
  }
  return true;
}

bool applyToWife(const Award& entry) {
  Wife* target = wife(entry.id);
  if (!target) return false;
  if (target->isLock) {
    if (entry.subID == wifeValue::unlock) target->setUnLock();
    return true;
  }
  switch (entry.subID) {
    case wifeValue::favor:
      add(target->favor, entry.amount);
      initWifeAdd();
      break;
    case wifeValue::charm: add(target->charm, entry.amount); break;
    case wifeValue::exp: add(target->exp, entry.amount); break;
  }
  return true;
}

bool applyToProducing(const Award& entry) {
  if (entry.id != 1 && entry.id != 2) return false;
  add(entry.id == 1 ? data().moneyLV : data().foodLV, entry.amount);
  return true;
}

bool applyToSkin(const Award& entry) {
  // Any id is accepted here, so a skin entry is never reported as skipped.
  SkinProp& held = data().skinProps[entry.id];
  held.id = entry.id;
  add(held.number, entry.amount);
  return true;
}

bool applyToChild(const Award& entry) {
  Child* target = child(entry.id);
  if (!target) return false;
  const double amount = static_cast<double>(entry.amount);
  if (entry.subID == childValue::total) {
    for (const Attribute which : allAttributes) {
      // The total is split evenly, so 10 adds 2.5 to each attribute. The lower bound keeps base
      // plus addition at 1 or more: with a base of 30 the addition stops at -29.
      target->propAddValue.set(which,
                               std::max(target->propAddValue[which] + amount / 4, 1 - target->base[which]));
    }
  }
  if (entry.subID == childValue::percent) target->propAddPer += amount;
  target->countValue();
  return true;
}

bool applyByKind(const Award& entry) {
  switch (entry.kind) {
    case Award::Kind::player: return applyToPlayer(entry);
    case Award::Kind::prop: return applyToProp(entry);
    case Award::Kind::servant: return applyToServant(entry);
    case Award::Kind::wife: return applyToWife(entry);
    case Award::Kind::producing: return applyToProducing(entry);
    case Award::Kind::skin: return applyToSkin(entry);
    case Award::Kind::child: return applyToChild(entry);
    case Award::Kind::badge: return true;
    case Award::Kind::armyProp: logging::info("增加了招兵买马道具"); return true;
    default: return entry.kind == Award::Kind(silentKind);
  }
}

// Not an error: the server grants many things that only one activity's own model keeps.
void change(const Award& entry) {
  if (!applyByKind(entry)) logging::info("skipped the award ", entry.toValue().toJson());
}

void celebrate(const Award& entry, AwardOptions options) {
  const Ceremonies& show = state<Ceremonies>();
  // Comes before the check of the amount, so a badge is shown whatever its amount.
  if (entry.kind == Award::Kind::badge) return show.badge(entry);
  if (entry.amount < 0) return;
  if (entry.kind == Award::Kind::skin && options.isShowSkin) show.skin(entry.id);
  if (entry.kind != Award::Kind::prop) return;
  if (isHonor(entry.id)) {
    show.honor(entry.id);
  } else if (isFashion(entry.id)) {
    show.fashion(entry.id);
  }
}

}  // namespace

void award(const Awards& list, AwardOptions options) {
  for (const Award& entry : list) {
    // The record changes first, outside the guard, so a failing ceremony cannot undo or prevent
    // it.
    change(entry);
    // A ceremony that fails must not cost the player the rest of the list.
    logging::guarded([&] { celebrate(entry, options); });
  }
}

void reduce(const Awards& costs) {
  // The lowest int64_t has no positive counterpart, so it is raised by one before the sign is
  // turned.
  for (const Award& cost : costs) change(cost.withAmount(-std::max(cost.amount, -INT64_MAX)));
}

}  // namespace userModel
