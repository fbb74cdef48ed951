#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "scene/shared/yamen/records.hpp"
#include "tools/markup.hpp"

// The format strings of the yamen notices and visit records. "{1}", "{2}"... take the values in order; the
// result is rich text, in which a value shows as written unless it is `markup::Rich`.
namespace yamen {

// Empty for an unknown key, which is logged.
const std::string& tStr(std::string_view key);
std::string formatStr(std::string_view key, std::initializer_list<markup::Arg> values);
// The key with "onekey" appended when the visit was fought with the one-key fight.
std::string keyFor(std::string_view key, bool isOneKey);

// "挑衅", "复仇", "挑战", "挑衅", "追捕" by visit kind; empty for none.
std::string visitWord(yamen::FightType type);

// A notice sentence of the cross-server scene: `challengeInfo_2` to `_5`, with the streak tail in red when
// the streak is above 2.
std::string noticeText(const yamen::NoticeRow& row, const std::string& servantName);
// The same without the kill-streak tail.
std::string noticeSentence(const yamen::NoticeRow& row, const std::string& servantName);
// The streak tail of `challengeInfo_8`: empty for a streak of 2 or less.
std::string streakTail(int streak);

// "对战信息：衙门分数 +5"; a loss in a chase adds "(损失双倍分数)".
std::string scoreLine(int64_t change, bool isChase);

}  // namespace yamen
