/*
 * Draws the rank side of the strip and supplies the helpers that the award side shares with it.
 * The rank kind picks one of three builders: a plaque with one line, a pair of lines, or a label
 * with a value and a button. The constructor builds the piece and seeds shown_; afterwards show
 * turns a phase into new lines and, for the label, a button state, and updates the bindings. A
 * Look with empty fields leaves the former text or button state standing, so what a phase shows
 * can depend on the one before.
 */
#include "scene/shared/phaseStrip/rankPart.hpp"

#include "cUI/gColor.hpp"
#include "data/runtimeData.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "scene/shared/phaseStrip/texts.hpp"
#include "tools/layout.hpp"

namespace phaseStrip {
namespace {

using enum RankKind;

// Kinds in neither this group nor the next get the label with the rank button, so a new RankKind
// falls there by default.
bool hasPlaque(RankKind kind) { return kind == areaResult || kind == areaRank || kind == campResult; }
bool hasLines(RankKind kind) { return kind == areaRankAndName || kind == teamResult; }

}  // namespace

PrefabModule stripLayout() { return gFabsMgr("shared.phaseStripFabs"); }

Prefab createPiece(const char* builder, const StripOptions& options) {
  const auto [r, g, b, a] = options.rankColor;
  return stripLayout().create(builder, {{"fontSize", options.fontSize}, {"ink", Value::list({r, g, b, a})}});
}

CommonButton createStripButton(const StripOptions& options, const std::string& caption, int btnType) {
  // These four types shift their caption by the layout's raisedCaptionY; other types keep it at 0.
  const bool hasRaisedFace = btnType == 153 || btnType == 154 || btnType == 170 || btnType == 171;
  return gUI::createCommonButton({.text = caption,
                                  .width = options.btnParam.width,
                                  .height = options.btnParam.height,
                                  .size = options.btnParam.fontSize.value_or(options.fontSize),
                                  .btnType = btnType,
                                  .btnNewType = options.btnNewType,
                                  .textY = hasRaisedFace ? stripLayout().number("raisedCaptionY") : 0.0});
}

void setUsable(CommonButton button, bool isUsable) {
  // Greying goes along with enabling, so a button that takes no taps also looks that way.
  gColor::setGray(button.setEnabled(isUsable), !isUsable);
}

// Keeps a reference to the options, so they must outlive this object.
RankPart::RankPart(Node strip, const StripOptions& options) : options_(options) {
  const RankKind kind = options.rankBtnType;
  const Point at = stripLayout().point("rankAt");
  root_ = strip
              .add(createPiece(hasPlaque(kind)  ? "createPlaque"
                               : hasLines(kind) ? "createLines"
                                                : "createRankLabel",
                               options))
              .at(kind == teamResult ? stripLayout().point("teamLinesAt") : at);
  // showTeamLines may leave line2 untouched when the place is unusable, and this text then stands.
  if (kind == teamResult) shown_.line2 = concat(tStr::myTeamRank, tStr::settlement);
  const bool hasButton = !hasPlaque(kind) && !hasLines(kind);
  // Seeded here because some looks carry no value: a team name is not set again later, and a strip
  // first shown when over keeps this rank.
  if (hasButton) shown_.line1 = kind == teamName ? options.myTeamName : rankValue();
  root_.bind(bindings());
  if (!hasButton) return;
  // The rank button's own type wins; otherwise a new-style button passes 0, as the award button
  // does.
  const int btnType = options.btnParam.btnType2.value_or(options.btnNewType ? 0 : options.btnType);
  button_ = createStripButton(options, options.btnStr, btnType).onRelease(options.onRank);
  root_.setX(options.btnParam.baseX2.value_or(at.x)).insertWithTag("btnRank", button_);
  if (kind == teamName) gColor::setColor(root_["_txtValue"], options.myTeamColor);
}

// Each of the three builders shows its own lines.
cui::Bindings RankPart::bindings() {
  const RankKind kind = options_.rankBtnType;
  if (hasPlaque(kind)) return {{"result", [this] { return shown_.line1; }}};
  if (hasLines(kind))
    return {{"line1", [this] { return shown_.line1; }}, {"line2", [this] { return shown_.line2; }}};
  return {{"label", [this] { return options_.strRank; }},
          {"value", [this] { return shown_.line1; }},
          {"isRankShown", [this] { return shown_.isRankShown; }}};
}

// Not having joined outranks the rest. The notInRange text steps in just when iRank is no number,
// so a real rank is never hidden by it.
std::string RankPart::rankValue() const {
  if (options_.noJoin) return tStr::noRanking;
  if (!options_.notInRange.empty() && !options_.iRank.isNumber()) return options_.notInRange;
  return options_.iRank.text(tStr::noRanking);
}

RankPart::Look RankPart::teamLook() const {
  // A missing team rank becomes -1 and reads as not won, like other values without a case.
  switch (options_.iTeamRank.value_or(-1)) {
    case 3: return {tStr::settlement, false};
    case 1: return {rankValue(), true};
    case 0: return {tStr::noRanking, true};
    default: return {tStr::myTeamLose, true};
  }
}

RankPart::Look RankPart::buttonLook(Phase phase) const {
  const RankKind kind = options_.rankBtnType;
  if (kind == teamName) return {.isUsable = phase == Phase::claiming};
  switch (phase) {
    case Phase::settling: return {tStr::settlement, false};
    case Phase::claiming: return kind == team ? teamLook() : Look{rankValue(), true};
    // For the other kinds an empty Look keeps the rank and button as claiming left them.
    case Phase::over: return kind == team || kind == whileRunning ? Look{.isUsable = false} : Look{};
    default:
      if (kind == team) return {tStr::noRanking, false};
      // Takes the rank directly, past the noJoin test in rankValue; show hides it from those who
      // have not joined.
      if (kind == hiddenIfOut) return {options_.iRank.text(tStr::noRanking), true};
      // Waiting and running both land here, and whileRunning keeps its button disabled until the
      // start.
      return {rankValue(), kind != whileRunning || phase == Phase::running};
  }
}

std::string RankPart::plaqueText(Phase phase) const {
  const RankKind kind = options_.rankBtnType;
  const bool hasWon = options_.iRank.place() == 1;
  // Comparing phases relies on the order in which the Phase enum declares them.
  if (phase < Phase::settling) return tStr::inActivity;
  // Camps still read as undecided during settling, while areas already say that the ranking is
  // being settled.
  if (phase == Phase::settling) return kind == campResult ? tStr::inActivity : tStr::inSettle;
  if (kind == campResult) return hasWon ? "我方阵营获胜" : "我方阵营战败";
  if (kind == areaResult) return concat(tStr::myAreaRank, hasWon ? tStr::winArea : tStr::loseArea);
  return concat(tStr::myAreaRank, options_.iRank.text(tStr::noRanking));
}

void RankPart::showAreaLines(Phase phase) {
  if (phase < Phase::settling) return void(shown_.line1 = tStr::inActivity);
  // An unfinished result keeps the settling text even after claiming has begun.
  const bool isOpen = phase == Phase::settling || !options_.isFinal;
  shown_.line1 = concat(tStr::myAreaRank, isOpen ? tStr::settlement : options_.iRank.text(tStr::noRanking));
  shown_.line2 = concat(tStr::myAreaNum, gFunc::getPlatString(runtimeData::data().areaType));
}

void RankPart::showTeamLines(Phase phase) {
  constexpr const char* results[] = {tStr::notJoin, tStr::winTeam, tStr::loseTeam};
  shown_.line1 = options_.myTeamName;
  // The place indexes results below, so 1 gives winTeam and 2 gives loseTeam. A place out of range
  // returns first and leaves line2 as it was.
  if (phase > Phase::settling && !options_.iRank.isWithin(0, 2)) return;
  const char* result = phase < Phase::settling    ? tStr::inActivity
                       : phase == Phase::settling ? tStr::settlement
                                                  : results[options_.iRank.place()];
  shown_.line2 = concat(tStr::myTeamRank, result);
}

void RankPart::show(Phase phase) {
  const RankKind kind = options_.rankBtnType;
  if (hasPlaque(kind)) shown_.line1 = plaqueText(phase);
  if (kind == teamResult) showTeamLines(phase);
  if (kind == areaRankAndName) showAreaLines(phase);
  // Plaques and lines stop here, as the constructor gave them no button to set.
  if (hasPlaque(kind) || hasLines(kind)) return void(root_.update());
  const auto [value, isUsable] = buttonLook(phase);
  if (value) shown_.line1 = *value;
  if (isUsable) setUsable(button_, *isUsable);
  // For hiddenIfOut a player who has not joined sees no rank while waiting or running; from
  // settling on it is shown.
  shown_.isRankShown = kind != hiddenIfOut || !options_.noJoin || phase >= Phase::settling;
  root_.update();
  layout::centerInX(0, {root_["_txtLabel"], root_["_txtValue"]});
}

}  // namespace phaseStrip
