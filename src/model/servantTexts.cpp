/*
 * Puts servants, sets and halos into words and picks chat lines. A halo's text is the attributes
 * raised followed by the amount, with a percent sign where the mode calls for one; for fixed halos
 * the attributes are first gathered from the rows. Lines are drawn at random, and getRandomChat
 * alone keeps state, the last position, in the servant.
 */
#include "model/servantTexts.hpp"

#include "data/clientData.hpp"
#include "data/serverData.hpp"
#include "util/rng.hpp"
#include "util/tablelib.hpp"
#include "util/text.hpp"

namespace servantModel {
namespace {

std::string_view nameInHalo(Attribute attribute) {
  constexpr std::string_view names[] = {"武力", "智力", "政治", "魅力"};
  const int number = static_cast<int>(attribute);
  return number >= 1 && number <= 4 ? names[number - 1] : "";
}

// Names them from the last to the first.
std::string attributesText(const std::vector<Attribute>& attributes) {
  std::string names;
  for (const Attribute attribute : attributes)
    names = concat(nameInHalo(attribute), names.empty() ? "" : "、", names);
  return names + "属性";
}

Attribute onlyAttribute(const HaloEffect& row) {
  return row.attributes.empty() ? Attribute::none : row.attributes.front();
}

std::string anyLine(const Value& lines, std::string_view fallback) {
  // The empty case must come first, as there is nothing to draw between 1 and 0.
  return lines.empty() ? std::string(fallback) : lines[rng::between(1, lines.size())].text(fallback);
}

}  // namespace

std::string getName(int servantID) { return serverData::table("servants")[servantID]["name"].text(); }

std::string getSpecialtyName(Attribute specialty) { return bookModel::getSpecialtyName(specialty); }

std::string getServantTypeName(int servantType) {
  switch (servantType) {
    case 6: return "四大枭雄";
    case 7: return "巾帼五虎";
    case 14: return "梁山五义";
    case 18: return "五虎上将";
    case 21: return "隋唐四杰";
    default: return "";
  }
}

std::string getUnLockText(int servantID) { return clientData::table("tUnLockTexts")[servantID].text(); }

std::string getHaloTableToStr(const HaloEffect& effect) {
  if (effect.kind != HaloEffect::attributeKind) return "";
  const std::string raised = effect.attributes.size() == 4 ? "全属性" : attributesText(effect.attributes);
  if (effect.mode == HaloEffect::flatMode) return concat(raised, "增加", effect.value);
  if (effect.mode == HaloEffect::percentMode) return concat(raised, "增加", effect.value, "%");
  return raised;
}

std::string getHaloNoUpdateStr(std::vector<HaloEffect> rows) {
  // Sorted from highest to lowest because attributesText reverses the order: rows for 1 and 3
  // become 3, 1 and read "武力、政治". The rows are a copy, so the caller's order is untouched.
  tablelib::bubbleSort(
      rows, [](const HaloEffect& a, const HaloEffect& b) { return onlyAttribute(a) > onlyAttribute(b); });
  const bool raisesAll = rows.size() == 4;
  std::vector<Attribute> attributes;
  double value = 0;
  bool isPercent = false;
  for (const HaloEffect& row : rows) {
    if (row.kind != HaloEffect::attributeKind) continue;
    attributes.push_back(onlyAttribute(row));
    // One amount stands for the whole text: the first that is not 0 in the sorted order.
    if (value == 0) value = row.value;
    isPercent |= row.mode == HaloEffect::percentMode;
    // With four rows no attribute is named singly, so one row of the right kind is enough.
    if (raisesAll) break;
  }
  const std::string raised = attributes.empty() ? "" : raisesAll ? "全属性" : attributesText(attributes);
  return concat(raised, "增加", value, isPercent ? "%" : "");
}

std::string getRandomChat(Servant& servant) {
  const int count = static_cast<int>(servant.tChat.size());
  if (count == 0) return "";
  int position = rng::between(1, count);
  // A repeat moves one line down, or from the first line to the second: of 5 lines, 4 becomes 3
  // and 1 becomes 2. With a single line there is nowhere to move, so it is said again.
  if (position == servant.lastRandomIndex && count > 1) position += position > 1 ? -1 : 1;
  servant.lastRandomIndex = position;
  return servant.tChat[position - 1];
}

std::string getTchat(int servantID) {
  return anyLine(serverData::table("servantChat")[servantID]["content"], fallbackChat);
}

std::string getPlanChat(int planID) { return anyLine(clientData::table("planChat")[planID], ""); }

}  // namespace servantModel
