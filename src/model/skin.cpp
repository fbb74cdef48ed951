/*
 * Builds skins from the config tables and answers questions about them from two sources. The
 * readers of level, name, effect and wearer go through `own` to the player's record, while
 * `getToSkinIDText` and `getAccess` build a fresh `Skin` from the table and do not see the record.
 * An item index is first turned into a skin id by `SkinIndex::of`, then asked about like any skin.
 */
#include "model/skin.hpp"

#include "data/serverData.hpp"
#include "model/lookup.hpp"
#include "model/userModel.hpp"
#include "util/stringUtil.hpp"

namespace {

// A copy, so changing it leaves the record alone. An id that the record lacks gives a default
// skin: level 0, no name, no effects.
Skin own(int skinID) { return lookUpOr(userModel::data().skins, skinID); }

}  // namespace

Skin Skin::from(const Value& row) {
  return {.skinID = row["skinID"].asInt(),
          .skinName = row["skinName"].text(),
          .text = row["text"].text(),
          .txtWay = row["txtWay"].text(),
          .tagID = row["tagID"].asInt(),
          .sort = row["sort"].asInt(),
          .effect = Award::listFrom(row["effect"]),
          .skinType = SkinType(row["skinType"].asInt()),
          .goalID = row["goalID"].asInt(),
          .seriesID = row["seriesID"].asInt(),
          .backgroundID = row["backgroundID"].asInt(),
          .isBone = row["isBone"] == 1,
          .lv = row["lv"].asInt(),
          .picUrl = row["picUrl"].text(),
          .picVer = row["picVer"].asInt()};
}

Skin Skin::of(int skinID) {
  Skin skin = from(serverData::table("skinBaseConfig")[skinID]);
  // Set after the row is read, so that a skin without a row still carries the id that was asked
  // for.
  skin.skinID = skinID;
  return skin;
}

SkinIndex SkinIndex::of(int index) {
  const Value& row = serverData::table("skinIndexConfig")[index];
  return {row["skinID"].asInt(), row["skinName"].text(), row["expiredDays"].integer(), row["sort"].asInt()};
}

namespace skinModel {

int getSkinLv(int skinID) { return own(skinID).lv; }

std::string getSkinIDName(int skinID) { return own(skinID).skinName; }

Awards getSkinEffect(int skinID) { return own(skinID).effect; }

Owner getSkinTypeAndGoalID(int skinID) {
  const Skin skin = own(skinID);
  return {skin.skinType, skin.goalID};
}

std::string getSkinStrEffect(int skinID, std::string_view color) {
  std::vector<std::string> parts;
  for (const Award& effect : getSkinEffect(skinID)) {
    const std::string name = wifeModel::getValueName(effect.subID);
    // Awards of other kinds, amounts of 0 or less and sub ids without a name are left out before
    // joining, so no separator stands beside an empty part. A favour award of 5 gives 亲密度+5.
    if (effect.kind != Award::Kind::wife || effect.amount <= 0 || name.empty()) continue;
    parts.push_back(
        color.empty() ? stringUtil::format("{1}+{2}", name, effect.amount)
                      : stringUtil::format("{1}<text color = '{2}'>+{3}</text>", name, color, effect.amount));
  }
  return stringUtil::join(parts, "、");
}

std::string getSkinIndexName(int index) { return SkinIndex::of(index).skinName; }

int getSkinID(int index) { return SkinIndex::of(index).skinID; }

std::string getToSkinIDText(int skinID) { return Skin::of(skinID).text; }

std::string getToSkinIndexText(int index) { return getToSkinIDText(getSkinID(index)); }

std::string getAccess(int skinID) { return Skin::of(skinID).txtWay; }

}  // namespace skinModel
