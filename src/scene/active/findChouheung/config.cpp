/*
 * Turns the server's record into a configuration with bounded values and holds the levels' texts.
 * The rows are parsed first; a second pass then decides how each level's random awards are shown
 * and gathers the skins of all levels into one list. The order of that list matters, because
 * lookChoice() reads the target's looks from its first two places.
 */
#include "scene/active/findChouheung/config.hpp"

#include <algorithm>
#include <cmath>

#include "util/mathlib.hpp"

namespace findChouheung {
namespace {

constexpr int maxSlots = 1000;

const LevelText levelTexts[levelCount] = {
    {"秋香", "华府婢女，才貌双全，一笑倾城，寻得她便是此番最大的福缘。"},
    {"名魁", "名动江南的花魁，琴棋书画无一不精，引得才子争相一睹芳容。"},
    {"才人", "出身书香门第，出口成章，常于园中吟诗作对。"},
    {"美人", "温婉可人的闺秀，执扇掩面，眉目含情。"},
    {"石榴", "华府中的丫鬟，心直口快，常替秋香挡下好事之徒。"},
};

void appendSkins(const Awards& awards, Awards& skins) {
  std::ranges::copy_if(awards, std::back_inserter(skins),
                       [](const Award& award) { return award.kind == Award::Kind::skin; });
}

}  // namespace

// A level out of range takes the nearest text: 0 gives the first, 9 the fifth.
const LevelText& levelText(int level) { return levelTexts[std::clamp(level, 1, levelCount) - 1]; }

AwardKind awardType(const std::vector<Awards>& pool, const Awards& fixed, Awards& skins) {
  if (pool.empty()) return {};
  Awards singles;
  for (const Awards& group : pool) {
    if (group.size() == 1) singles.push_back(group.front());
    appendSkins(group, skins);
  }
  appendSkins(fixed, skins);
  const auto skinCount = std::ranges::count(singles, Award::Kind::skin, &Award::kind);
  // Awards are shown singly if each group holds just one, or if the groups of one are exactly two
  // skins. Groups of sizes 1, 1 and 3 pass when the first two are skins, and the third is then
  // left out of `singles`.
  if ((singles.size() == 2 && skinCount == 2) || singles.size() == pool.size())
    return {AwardDisplay::singles, singles};
  return {AwardDisplay::groups, {}};
}

TargetLook lookChoice(int skinID, const Awards& skinAward) {
  if (skinID == 0) return TargetLook::none;
  if (skinAward.size() > 1 && skinID == skinAward[1].id) return TargetLook::heavy;
  return !skinAward.empty() && skinID == skinAward[0].id ? TargetLook::light : TargetLook::none;
}

BeautyLevel BeautyLevel::from(const Value& row) {
  BeautyLevel level{.id = row[1].asInt(), .fixed = Award::listFrom(row[2][2])};
  for (const Value& group : row[2][1]) level.pool.push_back(Award::listFrom(group));
  return level;
}

Config Config::from(const Value& record) {
  const Value& other = record["otherConfig"];
  // The round time comes in hours, so 1.5 becomes 5400. The refresh time is kept at 1 or more, and
  // the number of slots between 0 and 1000.
  Config config{.totalNum = std::clamp(other[1].asInt(100), 0, maxSlots),
                .roundTime = mathlib::wholeOf(std::round(other[2].number(3) * 3600)),
                .propID = other[3].asInt(),
                .refreshTime = std::max<int64_t>(other[4].integer(5), 1),
                .convertID = other[5].asInt(0),
                .tasks = record["taskLevelConfig"].rows<missions::Task>(),
                .levels = record["beautyConfig"].rows<BeautyLevel>()};
  for (BeautyLevel& level : config.levels) {
    AwardKind kind = awardType(level.pool, level.fixed, config.skinAward);
    level.display = kind.display;
    level.singles = std::move(kind.singles);
  }
  const BeautyLevel* converted = config.level(config.convertID);
  // Conversion is turned off when its level is unknown or pays nothing.
  if (!converted || (converted->pool.empty() && converted->fixed.empty())) config.convertID = 0;
  return config;
}

const BeautyLevel* Config::level(int id) const {
  const auto found = std::ranges::find(levels, id, &BeautyLevel::id);
  return found == levels.end() ? nullptr : &*found;
}

}  // namespace findChouheung
