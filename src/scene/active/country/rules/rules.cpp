/*
 * Turns the fief's config tables and server rows into what the screens show: welfare texts and
 * level values, edict captions and phases, page labels, slider amounts and checks of typed text.
 * The functions keep no changing state; beyond their arguments they read servant names and the
 * player's own stocks from the shared models. Kinds and slider positions count from 1 while the
 * arrays here count from 0, hence the repeated "- 1". An unknown welfare, edict or notice kind
 * yields empty text, not an error.
 */
#include "scene/active/country/rules/rules.hpp"

#include <algorithm>
#include <ranges>

#include "model/servantTexts.hpp"
#include "model/userModel.hpp"
#include "util/numlib.hpp"
#include "util/stringUtil.hpp"
#include "util/text.hpp"

namespace country {
namespace {

constexpr int64_t membersPerPage = 200;
// Far beyond any member cap; a damaged count must not unfold into millions of page buttons.
constexpr int64_t mostMemberPages = 50;

// The first four rows stand in kind order, and the fifth is the pattern that servant kinds put
// their name in front of, so the order must not change. A % in the first text also makes
// getLevelNum scale the stored value.
const WelfareTexts builtInTexts[] = {
    {"全体成员领取俸禄增加#元宝", "成员领取俸禄增加#元宝", "元宝加成"},
    {"全体成员经营资产增加#%", "成员经营资产增加#%", "征收加成"},
    {"全体成员子嗣培养属性增加#%", "成员子嗣培养属性增加#%", "子嗣加成"},
    {"成员人数上限增加#人", "", "成员人数"},
    {"战斗力增加#%", "战斗力增加#%", "加成"},
};

std::string withValue(std::string_view pattern, double value) {
  return stringUtil::replaceAll(std::string(pattern), "#", numberText(value));
}

}  // namespace

WelfareTexts getTextActive(const Config& config, int kind) {
  // This lookup comes before the range check, since a servant kind above 5 would otherwise get
  // empty texts.
  if (const auto servant = config.servantKinds.find(kind); servant != config.servantKinds.end()) {
    const std::string name = servantModel::getName(servant->second);
    const WelfareTexts& row = builtInTexts[4];
    return {name + row.fief, name + row.member, name + row.caption};
  }
  if (kind < 1 || kind > std::ssize(builtInTexts)) return {};
  return builtInTexts[kind - 1];
}

LevelValue getLevelNum(const Config& config, int kind, int level, bool withoutBase) {
  const bool addsBase = kind == memberCapKind && !withoutBase;
  const double base = addsBase ? static_cast<double>(config.at(6)) : 0;
  // Level 0 has no row to read: it is worth the bare base and costs nothing.
  if (level == 0) return {base, 0};
  const Value& row = config.levelsOf(kind)[level];
  if (row.isAbsent()) return {-1, -1};
  // Percent kinds store fractions, so 0.05 comes out as 5. For the member cap, a row of 20 over a
  // base of 100 gives 120, or 20 with withoutBase.
  const bool isFraction = getTextActive(config, kind).fief.find('%') != std::string::npos;
  return {row[2].number() * (isFraction ? 100 : 1) + base, row[3].integer()};
}

std::vector<std::string> getTextActiveInfo(const Config& config, const std::vector<Welfare>& levels) {
  std::vector<std::string> lines;
  for (const Welfare& each : levels) {
    // A kind below 1 names no welfare.
    if (each.level <= 0 || each.kind < 1 || each.kind == memberCapKind) continue;
    const Value& row = config.levelsOf(each.kind)[each.level];
    // Below the member cap the wording comes from the table, and only kind 1 holds a plain amount,
    // so a stored 0.1 of kind 2 reads as 10. Kinds above it are worded as servants, named by the
    // fourth cell of the level row itself.
    if (each.kind < memberCapKind) {
      const double scale = each.kind == 1 ? 1 : 100;
      lines.push_back(withValue(builtInTexts[each.kind - 1].member, row[2].number() * scale));
    } else {
      lines.push_back(servantModel::getName(row[4].asInt()) +
                      withValue("战斗力增加#%", row[2].number() * 100));
    }
  }
  return lines;
}

EdictTexts getText(int edictKind) {
  static const EdictTexts texts[] = {{"上贡粮食", "单个臣民上供粮食"},
                                     {"上贡士兵", "单个臣民上供士兵"},
                                     {"上贡银两", "单个臣民上供银两"},
                                     {"上贡元宝", "单个臣民上供元宝"}};
  if (edictKind < 1 || edictKind > edictKinds) return {};
  return texts[edictKind - 1];
}

std::string noticeAction(int kind) {
  static const char* const actions[] = {"加入了领地", "退出了领地", "被逐出领地"};
  return kind >= 1 && kind <= std::ssize(actions) ? actions[kind - 1] : "";
}

// The figure stays in hours however large it is; no days are worked out.
std::string hourChangeDay(double hours) { return concat(hours, "小时"); }

std::vector<std::string> getSortSection(int64_t members) {
  // Raising the count to 1 gives an empty fief its one page. 201 members make (201 + 199) / 200 =
  // 2 pages, "1-200" and "201-400"; the last label names the full page even when it is partly
  // filled.
  const int64_t held = std::clamp<int64_t>(members, 1, membersPerPage * mostMemberPages);
  const int64_t pages = (held + membersPerPage - 1) / membersPerPage;
  std::vector<std::string> labels;
  for (int64_t page = 1; page <= pages; ++page)
    labels.push_back(concat((page - 1) * membersPerPage + 1, "-", page * membersPerPage));
  return labels;
}

std::optional<std::string> checkField(const Config& config, Field field, const std::string& text) {
  using numlib::InputType;
  switch (field) {
    case Field::name:
      return numlib::inputLimit(
          {.str = text, .strTip = "领地名称", .inType = InputType::title, .len = config.nameLen});
    case Field::password:
      return numlib::inputLimit(
          {.str = text, .strTip = "密码", .inType = InputType::password, .len = config.passwordLen});
    case Field::declaration:
      return numlib::inputLimit(
          {.str = text, .strTip = "对外宣言", .inType = InputType::manifesto, .len = config.manifestoLen});
    // Edicts share the declaration's length limit, so changing manifestoLen moves both.
    case Field::edict:
      return numlib::inputLimit(
          {.str = text, .strTip = "圣旨内容", .inType = InputType::edict, .len = config.manifestoLen});
  }
  return std::nullopt;
}

int selectSliderIndex(int64_t amount, const std::vector<int64_t>& steps) {
  const auto found = std::ranges::find(steps, amount);
  // An amount that is not among the steps selects position 1, and so does an empty list.
  return found == steps.end() ? 1 : static_cast<int>(found - steps.begin()) + 1;
}

// Returns the next step's amount, not its position. With steps 100, 500, 1000, position 2 gives
// 1000, and position 3 stays at 1000.
int64_t addSliderIndex(int position, const std::vector<int64_t>& steps) {
  if (steps.empty()) return 0;
  return steps[std::clamp<size_t>(position, 1, steps.size()) - 1 + (position < std::ssize(steps) ? 1 : 0)];
}

int64_t subSliderIndex(int position, const std::vector<int64_t>& steps) {
  if (steps.empty()) return 0;
  const size_t at = std::clamp<size_t>(position, 1, steps.size());
  // The step before `at` sits two below it in the 0-based list: position 3 of 100, 500, 1000 gives
  // 500, and position 1 stays at 100.
  return steps[at > 1 ? at - 2 : 0];
}

Affordable isCountWeal(int edictKind, int64_t amount) {
  static const char* const shortages[] = {"粮草不足", "士兵不足", "银两不足", "元宝不足"};
  const PlayerData& player = userModel::data();
  // Stocks and shortage texts must keep the same kind order as getText. The shortage is filled in
  // even when the stock suffices, so callers have to look at isEnough first.
  const int64_t stocks[] = {player.food, player.soldier, player.money, player.gold};
  if (edictKind < 1 || edictKind > edictKinds) return {amount <= 0, ""};
  return {stocks[edictKind - 1] >= amount, shortages[edictKind - 1]};
}

std::pair<EdictPhase, std::optional<EdictState>> getEventStatus(const std::vector<EdictState>& rows, int kind,
                                                                int64_t now) {
  const auto found = std::ranges::find(rows | std::views::reverse, kind, &EdictState::kind);
  if (found == rows.rend()) return {EdictPhase::none, std::nullopt};
  // A state no edict has, from a damaged answer, reads as none.
  const bool isKnown = found->state >= static_cast<int>(EdictPhase::running) &&
                       found->state <= static_cast<int>(EdictPhase::none);
  EdictPhase phase = isKnown ? static_cast<EdictPhase>(found->state) : EdictPhase::none;
  // The end second itself still counts as running: with an end of 100, 100 is running and 101 is
  // awaiting. Only the phase is corrected; the returned row keeps the state the server sent.
  if (phase == EdictPhase::running && now > found->endTime) phase = EdictPhase::awaiting;
  return {phase, *found};
}

}  // namespace country
