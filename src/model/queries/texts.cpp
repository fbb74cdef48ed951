/*
 * Turns awards, fief bonuses and marked chat messages into the texts and counts shown to the
 * player. Awards are told apart by their kind, servants and wives having helpers of their own, and
 * a case without a text gives the empty string. The chat functions look for a marker, cut the
 * message there and report whether it was found.
 */
#include <cmath>

#include "data/clientData.hpp"
#include "data/serverData.hpp"
#include "model/queries.hpp"
#include "util/text.hpp"

namespace userModel {
namespace {

constexpr std::string_view coachMarker = "[cjg:", banquetMarker = "bgyygb";

std::string servantAwardName(const Award& award) {
  // A subID that leads to a pill is settled before the fixed codes below. The text shows the whole
  // gain: a value of 5 given 3 times adds 15.
  if (const auto pill = servantModel::getPropByIndex(award.subID)) {
    return concat(bookModel::getSpecialtyName(pill->specialtyID), "属性+",
                  pill->value * static_cast<double>(award.amount));
  }
  switch (award.subID) {
    case servantValue::lv: return "等级";
    case servantValue::exp: return "经验";
    case servantValue::bookExp: return "书籍经验";
    case servantValue::skillExp: return "技能经验";
    default: return servant(award.id) ? servant(award.id)->name : "";
  }
}

std::string wifeAwardName(const Award& award) {
  const std::string valueName = wifeModel::getValueName(award.subID);
  // A subID without a value name means that the award is the wife herself.
  return valueName.empty() ? wifeModel::getWifeName(award.id) : valueName;
}

std::string fiefBonusValue(const FiefBonus& bonus) {
  // Type 1 is an amount, rounded down: 12.7 shows 12. Types 2 and 3 hold fractions: 0.25 shows
  // 25%.
  if (bonus.type == 1) return concat(std::floor(bonus.value), "元宝");
  return bonus.type == 2 || bonus.type == 3 ? concat(bonus.value * 100, "%") : "";
}

}  // namespace

int64_t getCurNumber(const Award& award) {
  if (award.kind == Award::Kind::prop) return propNumber(award.id);
  if (award.kind != Award::Kind::player) return 0;
  switch (award.id) {
    case playerValue::soldier: return data().soldier;
    case playerValue::money: return data().money;
    case playerValue::food: return data().food;
    case playerValue::gold: return data().gold;
    case playerValue::exp: return data().exp;
    default: return 0;
  }
}

std::string getFormatName(const Award& award) {
  switch (award.kind) {
    case Award::Kind::player: return clientData::table("baseAttr")[award.id]["name"].text();
    case Award::Kind::prop: return propModel::getPropName(award.id);
    case Award::Kind::servant: return servantAwardName(award);
    case Award::Kind::wife: return wifeAwardName(award);
    case Award::Kind::skin: return Skin::of(award.id).skinName;
    case Award::Kind::child:
      return award.subID == childValue::total || award.subID == childValue::percent ? "总属性" : "";
    default: return "";
  }
}

FiefBonusText getActiveTypeTxt(const FiefBonus& bonus) {
  const bool isInFief = data().countryData.countryID != 0 && !data().isOpenCountry.isOff();
  const bool hasWelfare = !serverData::table("countryConfig")[bonus.type]["tWelfareConsume"].empty();
  // One failed condition is enough to hide both the label and the value.
  if (bonus.type == 0 || !isInFief || !hasWelfare) return {};
  return {"领地加成：", fiefBonusValue(bonus)};
}

bool isNotShowCoachMsg() {
  const Value& coaching = serverData::table("sutraConfig")[1];
  return coaching[1] == 0 || coaching[2] == 0;
}

MarkedText isCoachMsg(std::string_view chat) {
  const size_t start = chat.find(coachMarker);
  if (start == chat.npos) return {false, std::string(chat)};
  std::string_view payload = chat.substr(start + coachMarker.size());
  // The last character closes the marker and is dropped: "hi[cjg:42]" gives "hi" and "42". The
  // check is needed because remove_suffix on an empty view is undefined.
  if (!payload.empty()) payload.remove_suffix(1);
  return {true, std::string(chat.substr(0, start)), std::string(payload)};
}

MarkedText isOBanquetMsg(std::string_view chat) {
  const size_t start = chat.find(banquetMarker);
  // Without the marker, start is npos and substr keeps the whole message, so one expression serves
  // both cases.
  return {start != chat.npos, std::string(chat.substr(0, start))};
}

}  // namespace userModel
