/*
 * Gathers the data behind a group's poster: where its servants stand, which halos its leader has,
 * and the texts for both. Layouts come from the client table `currencyRecruitSlots`, halos from
 * the server tables. haloList notes for each halo whether it is fixed or upgraded, and haloText
 * relies on that type to choose the table and the wording.
 */
#include "scene/active/recruit/groupArt.hpp"

#include "data/clientData.hpp"
#include "data/serverData.hpp"
#include "model/prop.hpp"
#include "model/servantTexts.hpp"
#include "util/stringUtil.hpp"
#include "util/utf8.hpp"

namespace recruit {
namespace {

std::optional<double> coordinate(const Value& cell) {
  // A cell that is no number leaves the plate at the layout's place, while a 0 is a real
  // coordinate.
  return cell.isNumber() ? std::optional(cell.number()) : std::nullopt;
}

Slot slotFrom(const Value& row) {
  return {.servantID = row["servantID"].asInt(),
          .x = row["at"][1].number(),
          .y = row["at"][2].number(),
          .plateX = coordinate(row["plate"][1]),
          .plateY = coordinate(row["plate"][2])};
}

// The row at the highest level of a halo's levels.
const Value& lastOf(const Value& levels) {
  // The starting value covers an empty list, where the loop never runs. Otherwise the loop
  // decides, so the keys need not run from 1 without gaps.
  const Value* last = &levels[levels.size()];
  for (const Value& level : levels) last = &level;
  return *last;
}

const Value& firstOf(const Value& levels) {
  for (const Value& level : levels) return level;
  // Reached only when there are no levels at all.
  return levels[1];
}

}  // namespace

std::optional<GroupLayout> groupLayout(int group) {
  const Value& row = clientData::table("currencyRecruitSlots")[group];
  if (!row.isTable()) return std::nullopt;
  GroupLayout layout{.name = row["name"].text()};
  for (const Value& slot : row["slots"]) layout.slots.push_back(slotFrom(slot));
  return layout;
}

std::vector<HaloEntry> haloList(const Servant& servant) {
  // The fixed halo keeps name and picture in `fixedHaloConfig` itself; the others have them in
  // `servantHaloBase`, apart from their levels.
  const Value& fixed = serverData::table("fixedHaloConfig")[servant.haloNoUpdate];
  std::vector<HaloEntry> halos{
      {servant.haloNoUpdate, fixed["imageID"].asInt(), fixed["name"].text(), HaloEntry::Type::fixed}};
  for (const Leveled& halo : servant.halos) {
    const Value& base = serverData::table("servantHaloBase")[halo.id];
    halos.push_back({halo.id, base["imageID"].asInt(), base["name"].text(), HaloEntry::Type::upgraded});
  }
  return halos;
}

HaloText haloText(const HaloEntry& halo, const std::string& groupName) {
  HaloText text{.name = halo.name};
  if (halo.type == HaloEntry::Type::fixed) {
    const Value& levels = serverData::table("fixedHaloConfig")[halo.haloID]["haloEffect"];
    // A level is its number and its effect rows.
    text.effect = servantModel::getHaloNoUpdateStr(lastOf(levels)[2].rows<HaloEffect>());
    // One level leaves nothing to upgrade, so `condition` stays unset and the bubble hides its
    // line.
    if (levels.size() > 1) text.condition = stringUtil::format("升级条件：招募【{1}】门客", groupName);
  } else {
    const Value& levels = serverData::table("servantHalo")[halo.haloID]["haloLVConfig"];
    text.effect = servantModel::getHaloTableToStr(HaloEffect::from(lastOf(levels)["effectFormat"]));
    if (levels.size() > 1) {
      // The prop named is the one the first level asks for, although the effect shown is that of
      // the last.
      text.condition = stringUtil::format(
          "升级条件：消耗【{1}】", propModel::getPropName(firstOf(levels)["upgradeFormat"][2].asInt()));
    }
  }
  text.effect += "（满级效果）";
  return text;
}

std::string specialtyText(const std::string& name) {
  const std::vector<std::string> parts = stringUtil::split(name, "、");
  if (parts.size() < 2) return name;
  std::string text;
  for (const std::string& part : parts) {
    // Split by UTF-8 character, as the first byte of a Chinese character is no text by itself.
    // "武力、智力" becomes "武智", and an empty part adds nothing.
    const std::vector<std::string> characters = utf8::characters(part);
    if (!characters.empty()) text += characters.front();
  }
  return text;
}

}  // namespace recruit
