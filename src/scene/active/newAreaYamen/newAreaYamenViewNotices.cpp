/*
 * Builds the notice strip and list of the yamen scene and decides who counts as an opponent there.
 * Each row is laid out from the model: its side sets the colour, and a wide row may get a
 * challenge button. The kill-streak line takes its two name colours from killColours. What makes
 * an opponent differs between summit, alliance and server contests, and isChallengeable builds on
 * that.
 */
#include "scene/active/newAreaYamen/newAreaYamenViewNotices.hpp"

#include "cUI/prefab.hpp"
#include "data/runtimeData.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "model/servantTexts.hpp"
#include "model/userModel.hpp"
#include "scene/shared/contest/contestModel.hpp"
#include "scene/shared/yamen/noticeTexts.hpp"
#include "util/stringUtil.hpp"

namespace newAreaYamen {
namespace {

// Colour values for the kill-streak names; notice rows use the layout's colour names from
// sideColour instead.
constexpr const char* ownSide = "7EBAE8";
constexpr const char* otherSide = "DF320A";

PrefabModule fabs() { return gFabsMgr("active.newAreaYamenView.newAreaYamenViewFabs"); }

// In a summit everybody is an opponent, even players of the same area. An alliance contest leaves
// the answer to isAllYamenTzhan, and elsewhere a different area decides.
bool isOpponent(const NewAreaYamenViewModel& model, int64_t allianceID, int64_t area) {
  if (model.isNewSummit()) return true;
  if (model.isAllianceYamen()) return model.isAllYamenTzhan(allianceID, area);
  return area != model.areaType;
}

// A colour's name, for the layout.
const char* sideColour(const NewAreaYamenViewModel& model, const yamen::NoticeRow& row) {
  // A row from another area is red in whatever contest; the alliance test can only add red to rows
  // of the player's own area.
  const bool isOther = row.areaType != model.areaType ||
                       (model.isAllianceYamen() && model.isAllYamenTzhan(row.allianceID, row.areaType));
  return isOther ? "red" : "blue1";
}

}  // namespace

// In an alliance contest each name is judged by itself, so both can get the same colour. Elsewhere
// the killer is tested first: with own area 5, a kill of 5 over 7 gives own and other, 7 over 5
// the reverse, and 7 over 8 other for both.
std::pair<std::string, std::string> killColours(const NewAreaYamenViewModel& model,
                                                const yamen::KillInfo& kill) {
  if (model.isAllianceYamen()) {
    const auto of = [&model](int64_t alliance, int64_t area) {
      return model.isAllYamenTzhan(alliance, area) ? otherSide : ownSide;
    };
    return {of(kill.killerAlliance, kill.killerArea), of(kill.victimAlliance, kill.victimArea)};
  }
  if (kill.killerArea == model.areaType) return {ownSide, otherSide};
  if (kill.victimArea == model.areaType) return {otherSide, ownSide};
  return {otherSide, otherSide};
}

// A row is the player's own only if both user id and area match, so the same id in another area
// can still be challenged. Beyond that the player must be a participant and the activity not over.
bool isChallengeable(const NewAreaYamenViewModel& model, const yamen::NoticeRow& row) {
  const bool isSelf = row.userID == userModel::data().userID && row.areaType == runtimeData::data().areaType;
  return !isSelf && isOpponent(model, row.allianceID, row.areaType) &&
         userModel::data().isPlayer == contest::participant && !model.data.isActiveOver;
}

// The item and colour callbacks keep a reference to `model`, which must therefore outlive the
// panel; `court` and `ends` are copied into them.
yamen::ChallengePanel createNoticePanel(const yamen::Court& court, const NewAreaYamenViewModel& model,
                                        const yamen::VisitEnds& ends, Callback rebuild) {
  const auto itemView = [court, &model, ends](const yamen::NoticeRow& row, double width, Node panel) {
    const double stripWidth = fabs().number("stripWidth");
    // A width up to and including stripWidth makes a strip item, which never gets a button; a
    // larger one is laid out at listWidth.
    const bool isStrip = width <= stripWidth;
    const std::string server =
        stringUtil::format(yamen::tStr("brackets_10"), gFunc::getPlatString(row.areaType), row.userID);
    const Prefab item =
        fabs().create("createNoticeItem",
                      {{"width", isStrip ? stripWidth : fabs().number("listWidth")},
                       {"name", row.name},
                       {"server", server},
                       {"side", sideColour(model, row)},
                       {"time", row.timeText}},
                      {{"info", yamen::noticeText(row, servantModel::getName(row.servantID))}});
    yamen::NoticeItem shown{item, item.rich("_rtxtInfo"), item["_txtTime"], {}};
    if (isStrip || !isChallengeable(model, row)) return shown;
    const yamen::LastChallenge target{row.userID, row.name, row.areaType};
    yamen::addChallengeButton(
        shown, [court, panel, target, ends] { yamen::challengePlayer(court, panel, target, ends); });
    return shown;
  };
  return yamen::challengeInfo(
      court, {.itemView = itemView,
              .funKill = [&model](const yamen::KillInfo& kill) { return killColours(model, kill); },
              .ends = ends,
              .onEmptyList = std::move(rebuild)});
}

}  // namespace newAreaYamen
