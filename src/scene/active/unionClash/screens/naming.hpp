#pragma once

#include "scene/active/unionClash/screens/stage.hpp"

// The coalition names before the war: the line that tells where the naming stands, the page of all flags,
// the popup of one name that grants it.
namespace unionClash {

enum class BannerMode : int { preview = 1, naming = 2 };

Node createNameBanner(Stage* stage, const Model& model, BannerMode mode);
Node createNamingView(Stage* stage, const Model& model);
Node createNameCard(Stage* stage, const Model& model, int64_t unionID, Callback step);
// Two clouds drifting over a light, for as long as the layer exists.
Node createCloudLayer();

struct BannerLine {
  std::string markup;
  bool isLink = false;
};

// The lines of the naming line, for the own coalition's name (empty without) and the commander.
std::vector<BannerLine> bannerLines(BannerMode mode, const std::string& name, bool isCommander,
                                    const std::string& commanderName);

}  // namespace unionClash
