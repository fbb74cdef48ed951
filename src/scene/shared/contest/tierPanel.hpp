#pragma once

#include "cUI/prefab.hpp"
#include "gamelib/awards/awardGrid.hpp"
#include "model/award.hpp"

// The award tiers of a ranking, as framed panels in a list.
namespace contest {

enum class TierLook { standard, alliance };

// A medal for one of the first three places, else "第4名" or "第4~10名". Its origin is its middle. The
// standard look draws both at 0.75 unless the medal is given its own scale.
Node createRankLabel(int min, int max, TierLook look = TierLook::standard,
                     std::optional<double> medalScale = std::nullopt);

// A ranked tier's words: "第{1}名" around the place in Chinese numerals, or "第{1}~{2}名" around a range.
std::string placeLabel(int first, int last);

struct TierPanelOptions {
  TierLook look = TierLook::standard;
  double titleWidth = 320;  // of the standard look
};

// The origin is the middle of the top edge; the label's origin goes to the middle of the header.
class TierPanel : public Handle<TierPanel> {
 public:
  // Five icons to a row, the first row centred on `y`.
  TierPanel addAwards(const Awards& awards, double y, const gUI::AwardTableOptions& table = {}) const;
};

// For a panel that holds more than one list of awards.
TierPanel createTierFrame(Node label, double height, const TierPanelOptions& options = {});
TierPanel createTierPanel(Node label, const Awards& awards, const TierPanelOptions& options = {});

struct TierListOptions {
  double width = 750, height = 680;
  double gap = 30, bottomPadding = 20;
};

// Centred on its origin.
ScrollView createTierList(const std::vector<TierPanel>& panels, const TierListOptions& options = {});

}  // namespace contest
