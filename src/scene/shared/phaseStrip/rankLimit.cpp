/*
 * Builds the banner that states an activity's entry condition. The VIP bound picks the wording,
 * while the form picks the builder and the suffix.
 */
#include "cUI/prefab.hpp"
#include "model/queries.hpp"
#include "model/userModel.hpp"
#include "scene/shared/phaseStrip/phaseStrip.hpp"
#include "scene/shared/phaseStrip/texts.hpp"
#include "util/stringUtil.hpp"

Node phaseStrip::createRankLimit(const RankLimitOptions& options) {
  using enum RankLimitOptions::Form;
  const int vipLV = userModel::data().rankLimitVip;
  // A limit of 50 with a VIP bound of 3 names both numbers; with a bound of 0 the text has no {2}.
  const std::string condition =
      stringUtil::format(vipLV > 0 ? tStr::rankLimt_2 : tStr::rankLimt_1, options.rankLimit, vipLV);
  const bool isFramed = options.isMultiAc == rankRace;
  const char* suffix = isFramed                             ? ""
                       : options.isMultiAc == multiActivity ? tStr::rankLimt_4
                                                            : tStr::rankLimt_7;
  const Prefab banner =
      gFabsMgr("shared.phaseStripFabs").create(isFramed ? "createBanner" : "createPlainBanner");
  const bool isLimited = userModel::hasLimitAc(options.aType) && options.rankLimit > 0;
  cui::Bindings bindings = {{"condition", [=] { return condition + suffix; }},
                            {"isLimited", [=] { return isLimited; }}};
  // The plain banner gets no note, since its forms carry their proviso as a suffix.
  if (isFramed) bindings.emplace_back("note", [] { return tStr::rankLimt_3; });
  banner.bind(std::move(bindings));
  return banner;
}
