#pragma once

#include "gamelib/dialogs/rules.hpp"
#include "scene/active/whiteReligion/model/config.hpp"
#include "tools/markup.hpp"

// What the campaign says in its own words.
namespace whiteReligion {

// The ticker's line, in pieces of one colour each; none for an unknown kind. Servers are named in type 412.
std::vector<markup::Piece> noticeText(const Notice& notice, const Config& config, bool isArea);
RuleTexts ruleTexts();
// The NPC's threat on the fight screen; empty for an unknown one.
std::string npcChat(int npcID);
// The cellar's notable rewards, heaviest first, the smaller prop first among equals.
std::string getMuchAwardName(std::vector<WeightedProp> rows);
// The chest's rewards, heaviest first, the smaller prop first among equals.
std::vector<WeightedProp> getBoxAward(std::vector<WeightedProp> rows);
// The story of that NPC; none without one.
const StoryRow* getPoltProps(const Config& config, int npcID);
// "战力+10%", or "战力-10%" with the number's own sign.
std::string powerChange(double percent);

}  // namespace whiteReligion
