#pragma once

#include <optional>

#include "model/awardTier.hpp"
#include "platform/scroll/scrollView.hpp"

namespace details {

// Which places of a tier earn a medal in place of "第…名".
enum class RankRule {
  byUpper,  // a range whose upper place is 1 or 2, or the single place 3
  byExact,  // a single place 1 to 3
  byFirst,  // a range that begins at 1 to 3
  byLast,   // a range that ends at 1 to 3
  tier,     // no medal: "第i档", with the tier's index as the first place
};

// The pictures of a title: the medals, the words around the number, and the number glyphs.
struct TitleArt {
  const char* folder = "assets/image/num/56/";
  const char* before = "di";
  const char* after = "ming";
  int glyphs = 56;
  double scale = 1;
};

inline constexpr TitleArt tierArt{"assets/image/num/55/", "di", "dang", 55, 1};

// The medal's place, 1 to 3, or 0 for a title in numbers.
int medalOf(int first, int last, RankRule rule);

// "第4~10名" in pictures, centred on its origin, or a medal by the rule.
Node createRankTitle(int first, int last, RankRule rule, const TitleArt& art = {});

// The height of a card: with one row of awards, and what each further row adds; the rows' step.
struct TierCardMeasures {
  double firstRow = 230, furtherRow = 110;
  std::optional<double> iconRowStep;  // the award table's own when absent
  double iconDrop = 0;                // how much lower the awards sit in a taller card
};

// The taller card of the later contests' award tabs: rows of five 140 apart, cards 20 apart.
inline constexpr TierCardMeasures tallCard{
    .firstRow = 265, .furtherRow = 142, .iconRowStep = 140, .iconDrop = 30};
inline constexpr double tallCardGap = 20;

// One card under another, a card a tick and `gap` apart; titles by the rule (the last place unless said) or,
// where `title` makes them, the tier's own (from 1).
void listAwardTiers(ScrollView list, const AwardTiers& tiers, RankRule rule = RankRule::byLast,
                    double gap = 15);
void listAwardTiers(ScrollView list, const AwardTiers& tiers, Fn<Node(int index)> title,
                    RankRule rule = RankRule::byLast, double gap = 15,
                    std::string_view card = "createAwardItem_2", const TierCardMeasures& measures = {});

}  // namespace details
