#pragma once

#include "gamelib/dialogs/rules.hpp"
#include "model/awardTier.hpp"
#include "scene/active/show/rules/kinds.hpp"
#include "scene/active/show/rules/rows.hpp"

namespace show {

// The event's configuration record. An empty record opens with no place and no support.
struct Config {
  int officeLimit = 0, rankLimit = 0, vipLimit = 0;
  std::vector<PlaceAward> places;  // closed ones dropped, by place id
  OpenPlaces open;
  std::vector<SupportProp> props;  // by score, lowest first
  int hightPropID = 0;
  AwardTiers tiers;  // of the chance rank; may be none

  static Config from(const Value& record);
  const PlaceAward* place(int placeID) const;
  const SupportProp* prop(int propID) const;
};

// What the rule pages need beyond the configuration: the hour play opens and the office that may dispatch.
struct RuleContext {
  const ShowKind& kind;
  int supportFlag = 1;
  int openHour = 0;
  std::string officeName;
};

RuleTexts ruleTexts(const Config& config, const RuleContext& context);

// The selection award is owed for the outcome's row, or for a not-chosen list of the dispatched place.
bool isSelectionClaimable(const Config& config, int placeID, int outcome);
// The chance-rank award is owed within the last tier.
bool isChanceRankClaimable(const Config& config, int64_t ownRank);

// A support of the top prop shows one own notice per prop spent, each of its share of the score.
struct OwnNotice {
  int64_t userID = 0;
  std::string nickname;
  int server = 0;
  std::string supportedName;
  int64_t score = 0;
};
// No support spends more than five props at once.
constexpr int64_t fiveFold = 5;
std::vector<OwnNotice> ownNotices(const OwnNotice& whole, int64_t propsSpent);

}  // namespace show
