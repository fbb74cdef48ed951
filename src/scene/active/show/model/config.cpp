/*
 * Turns the event's configuration record into a Config, writes the rule page from it and decides
 * whether the two result awards are owed. Config::from does the preparation the rest builds on:
 * closed places are dropped, props are sorted by score and the single open place, if there is one,
 * is known. ownNotices stands apart and splits one support into equal notices.
 */
#include "scene/active/show/model/config.hpp"

#include <algorithm>

#include "scene/active/show/model/rules.hpp"
#include "util/stringUtil.hpp"

namespace show {
namespace {

const std::string indent = "\u3000\u3000\u3000\u3000\u3000";
constexpr std::string_view supportText = "使用声援道具声援参选子嗣可提升参选子嗣声援分数，并获得随机道具奖励";

// Returns the first match, or null if there is none. The pointer leads into the vector, so it
// holds only while that vector is left unchanged.
template <class Row>
const Row* findBy(const std::vector<Row>& rows, int Row::* field, int value) {
  const auto found = std::ranges::find(rows, value, field);
  return found == rows.end() ? nullptr : &*found;
}

void addSupportRules(RuleTexts& rules, const Config& config, int supportFlag) {
  using stringUtil::format;
  if (supportFlag == 1) {
    rules.push_back({"声援规则：", std::string(supportText)});
    return;
  }
  rules.push_back({"声援规则：", ""});
  // Flag 2 names the rank limit alone; flags 3 and 4 name the rank or the VIP level as two ways to
  // qualify.
  rules.push_back(
      {indent, supportFlag == 2
                   ? format("1.大人在本区势力排名{1}名以内时可使用声援道具声援参选子嗣", config.rankLimit)
                   : format("1.大人在本区势力排名{1}名以内或VIP等级≥{2}时可使用声援道具声援参选子嗣",
                            config.rankLimit, config.vipLimit)});
  rules.push_back({indent, "2." + std::string(supportText)});
}

}  // namespace

Config Config::from(const Value& record) {
  const Value& info = record["info"];
  Config config{.officeLimit = info[1].asInt(), .rankLimit = info[2].asInt(), .vipLimit = info[4].asInt()};
  std::vector<PlaceAward> rows = record["reward"].rows<PlaceAward>();
  // Must come before the rows are sorted and moved away, since openPlaces depends on the order
  // they have in the record.
  config.open = openPlaces(rows);
  std::erase_if(rows, [](const PlaceAward& row) { return row.chosen == 0; });
  std::ranges::sort(rows, {}, &PlaceAward::placeID);
  config.places = std::move(rows);
  config.props = record["support"].rows<SupportProp>();
  // The id settles equal scores, so the top prop does not depend on the record's order: of props 3
  // and 5 with the same score, 5 comes last and becomes hightPropID. Without props that id stays
  // 0.
  std::ranges::sort(config.props, {},
                    [](const SupportProp& prop) { return std::pair{prop.score, prop.propID}; });
  if (!config.props.empty()) config.hightPropID = config.props.back().propID;
  config.tiers = tiersFromCells(record["totalReward"]);
  return config;
}

const PlaceAward* Config::place(int placeID) const { return findBy(places, &PlaceAward::placeID, placeID); }
const SupportProp* Config::prop(int propID) const { return findBy(props, &SupportProp::propID, propID); }

RuleTexts ruleTexts(const Config& config, const RuleContext& context) {
  using stringUtil::format;
  const ShowKind& kind = context.kind;
  RuleTexts rules{
      {"参选规则：", ""},
      {indent, format("1.活动首日{1}点开放参选", context.openHour)},
      {indent, config.open.singleID != 0
                   ? format("2.大人只能派遣1名{1}子嗣前往{2}参选", kind.childSex, kind.ruleVenue)
                   : format("2.大人只能选择1个{1}且只能派遣1名{2}子嗣参选", kind.ruleVenue, kind.childSex)},
      {indent, format("3.子嗣参选{1}后，无论中选与否都将无法进行联姻", kind.childSex3)},
      {"子嗣参选条件：", ""},
      {indent, format("1.大人官品达到{1}，子嗣可参选", context.officeName)},
      {indent, format("2.参选{1}子嗣需成年、未婚且不在提亲状态下", kind.childSex)},
      {"中选规则：", ""},
      {indent, "1.子嗣参选后将通过提升当前中选概率加大中选的概率，但根据概率存在落选的风险"},
      {indent, "2.子嗣当前中选概率=基础概率+提升概率"},
      {indent, format("3.基础概率=（参选子嗣总属性/参选{1}所有子嗣总属性）/2", kind.ruleVenue)},
      {indent, format("4.提升概率=（参选子嗣总声援分数/参选{1}所有子嗣总声援分数）/2", kind.ruleVenue)},
      {indent, format("5.当中选概率在参选{1}中排名第一的大人将直接占有1个默认中选名额", kind.ruleVenue)},
      {indent, "6.随机中选名额中不包括已中选默认名额的大人"}};
  addSupportRules(rules, config, context.supportFlag);
  if (!config.tiers.empty()) {
    rules.push_back({"概率排名规则：", ""});
    rules.push_back({indent,
                     "1.概率排名将通过上述中选概率公式计算得出的真实中选概率进行排名，"
                     "中选概率排名较前的玩家将获得概率排名奖励"});
  }
  return rules;
}

bool isSelectionClaimable(const Config& config, int placeID, int outcome) {
  // An outcome equal to a kept place's id is enough. Any other must be above 0, and the dispatched
  // place must be kept and have a not-chosen list.
  if (config.place(outcome)) return true;
  const PlaceAward* dispatched = config.place(placeID);
  return outcome > 0 && dispatched && !dispatched->notChosen.empty();
}

bool isChanceRankClaimable(const Config& config, int64_t ownRank) {
  // The empty test has to come first, as back() needs a tier. With a last tier ending at 100, rank
  // 100 is owed the award, while 0 and 101 are not.
  return !config.tiers.empty() && ownRank >= 1 && ownRank <= config.tiers.back().max;
}

std::vector<OwnNotice> ownNotices(const OwnNotice& whole, int64_t propsSpent) {
  // Limits the notices to five and turns a negative count into 0, which returns early and so keeps
  // the division below from dividing by zero.
  propsSpent = std::clamp<int64_t>(propsSpent, 0, fiveFold);
  if (propsSpent == 0) return {};
  OwnNotice each = whole;
  // Whole-number division drops the rest: a score of 103 over 5 props gives five notices of 20.
  each.score = whole.score / propsSpent;
  return std::vector<OwnNotice>(static_cast<size_t>(propsSpent), each);
}

}  // namespace show
