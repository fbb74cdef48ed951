// The place screen: the build, its totals, its top rows, its rules and its close.
#include "scene/active/show/screens/placeScreen.hpp"

#include "data/runtimeData.hpp"
#include "model/userModel.hpp"
#include "scene/active/show/model/rules.hpp"
#include "scene/active/show/model/showViewModel.hpp"
#include "scene/active/show/rules/placeRules.hpp"
#include "scene/active/show/screens/pieces.hpp"
#include "scene/active/show/screens/resultPanels.hpp"
#include "tools/gMusic.hpp"
#include "util/numlib.hpp"
#include "util/stringUtil.hpp"

namespace show {
namespace {

// Compared with each row's key to find the player's own entrant.
PlayerKey ownKey() { return {static_cast<int>(runtimeData::data().areaType), userModel::data().userID}; }

// The place's top entrants as its table shows them, the own one in its colour and lit when ranked below them.
Value topRowsOf(const std::vector<EntrantRow>& entrants, const PlaceSummary& info) {
  return cui::rowsOf(entrants, [&info](const EntrantRow& entrant, size_t index) -> Value {
    const bool isOwn = entrant.key() == ownKey();
    // The index counts from 0 and ranks from 1; shownRank also takes the own rank, since the own
    // entrant may be listed though it ranks below the table.
    const int rank = shownRank(static_cast<int>(index) + 1, info.ownRank);
    return {
        {"rank", std::to_string(rank)},
        {"name", entrant.nickname},
        {"attribute", shortNumber(entrant.attribute)},
        {"support", std::to_string(entrant.support)},
        {"chance", chanceOf(entrant.attribute, info.totalAttribute, entrant.support, info.totalSupport).text},
        {"ink", isOwn ? "ownRow" : "otherRow"},
        {"isLit", isOwn && info.ownRank > topRowCount},
        {"isSure", rank == 1}};
  });
}

}  // namespace

// Only keeps its two arguments. The model is held by reference and must outlive the screen, and
// nothing is drawn until a place is entered.
PlaceScreen::PlaceScreen(Node scene, ShowViewModel& model) : scene_(scene), model_(model) {}

// Entering by this way clears the player's own notices first; enterPlace by itself leaves them
// alone.
void PlaceScreen::createShowPlace(int placeID) {
  model_.clearOwnNotices();
  enterPlace(placeID);
}

// A place that is already open is drawn again at once from the model, without a request. Any other
// is asked for first, and the screen keeps its present place until the answer comes.
void PlaceScreen::enterPlace(int placeID, CardTarget target) {
  if (placeID == current_ && popup_.isExist()) return build(placeID, target);
  model_.reqEnterPlace(placeID, scene_.whileAlive([this, placeID, target] {
    // Set before the build, since the bindings, the figures and the chatter all read current_ and
    // not the argument.
    current_ = placeID;
    build(placeID, target);
  }));
}

// The popup is made once and lives through later builds, which replace only its content. The order
// matters: flags are reset, then the root is bound, then the bottom decides on the card, and only
// then does the chatter start, so that its first line already knows whether a card is shown.
void PlaceScreen::build(int placeID, CardTarget target) {
  // The listeners and the music belong to the opening. Were they set on every build, each dispatch
  // would add one more listener and cause more builds.
  if (!popup_.isExist()) {
    popup_ = gUI::openPopup({.parent = scene_,
                             .motion = PopupOptions::Motion::none,
                             .isCentred = false,
                             .roof = 1,
                             .onClose = [this] { close(); }});
    gMusic::rePlayBGM("feast");
    // A dispatch draws the place anew with the own entrant on the card; a support, once its awards are seen,
    // only its totals, top rows and card.
    model_.onChange(popup_, Topic::dispatch, [this] { build(current_, CardTarget::own); });
    model_.onChange(popup_, Topic::support, [this] {
      // The total on screen is a copy held apart from the model, and it is brought up to date here
      // before the update that shows it.
      shownTotalSupport_ = model_.messData.totalSupport;
      root_.update();
      // New numbers can change the width of the lines, so the frame is fitted again, but only if
      // the card's update reports success.
      if (card_.update()) fitCardFrame();
    });
  }
  popup_.content().removeChildren();
  root_ = popup_.add(createPlacePiece("createMainView"));
  model_.resetSearchTotals();
  shownTotalSupport_ = model_.showPlaceInfo.totalSupport;
  // Cleared before addBottom, which alone in this build sets it again when it draws a card.
  isCardShown_ = false;
  // The crowd's figure stands for as long as the place was open to entrants when it was drawn.
  hasHuman_ =
      placeID == 1 && model_.selectedInfo.placeID != 1 && model_.phase() <= ActivityTime::Phase::running;
  root_.bind(bindings());
  addLink();
  addBottom(target);
  // Before the result the entrants stand and talk; after it the chosen take their place, so a
  // build runs just one of the two.
  if (model_.isAfterResult()) {
    addResults();
  } else {
    addFigures();
    addChatter();
  }
  addRules();
  // Goes through the popup, whose onClose then calls close(), so the place is also reset when the
  // popup is closed in another way.
  root_.button("_btnClose").onRelease([this] { popup_.close(); });
}

// The getters capture the screen and read the model at each update, so a plain root_.update() is
// enough to show new totals or rows.
cui::Bindings PlaceScreen::bindings() {
  return {{"placeArt", [this] { return concat(current_, "_", model_.rankType); }},
          {"princeName", [this] { return model_.princeName(current_); }},
          {"chosen", [this] { return model_.config.open.chooseNum[current_]; }},
          {"entrants", [this] { return shortNumber(model_.showPlaceInfo.entrants); }},
          {"totalAttribute", [this] { return shortNumber(model_.showPlaceInfo.totalAttribute); }},
          {"placeName", [this] { return model_.kind().placeName; }},
          {"totalSupport", [this] { return shortNumber(shownTotalSupport_); }},
          {"hasNoRows", [this] { return model_.showPlaceRank.empty(); }},
          {"topRows", [this] { return topRowsOf(model_.showPlaceRank, model_.showPlaceInfo); }},
          {"isHumanShown", [this] { return hasHuman_ && !isCardShown_; }},
          // The card's bar takes their place.
          {"areRulesShown", [this] { return !hasCard_; }}};
}

void PlaceScreen::addLink() {
  // The place is captured by value when the link is made, so a late answer still opens the list
  // that was asked for, even if current_ has changed since.
  gUI::onClick(root_["_txtLink"], [this, placeID = current_] {
    model_.reqRankList(placeID,
                       scene_.whileAlive([this, placeID] { showPlaceRankList(scene_, model_, placeID); }));
  });
}

void PlaceScreen::addRules() {
  const std::vector<std::string> lines = placeRuleLines(
      model_.kind(), {.hasDispatched = model_.selectedInfo.placeID > 0,
                      .isSinglePlace = model_.config.open.singleID > 0,
                      .canSupport = canSupport(model_.shiliFlag, model_.myShiliRank, model_.config.rankLimit),
                      .supportFlag = model_.shiliFlag,
                      .rankLimit = model_.config.rankLimit,
                      .vipLimit = model_.config.vipLimit});
  const PrefabModule fabs = placeFabs();
  // Above the crowded count the lines move closer together. With a gap of 30 the first rule stands
  // at 0 and the third at 60.
  const double gap = static_cast<double>(lines.size()) > fabs.number("crowdedRules")
                         ? fabs.number("crowdedRuleGap")
                         : fabs.number("ruleGap");
  const Node rules = root_["_gRules"];
  for (size_t i = 0; i < lines.size(); ++i)
    rules.add(fabs.create("createRule", {{"line", lines[i]}})).setY(gap * static_cast<double>(i));
}

// With current_ back at 0, entering the same place again asks the server anew instead of drawing
// what was kept.
void PlaceScreen::close() {
  current_ = 0;
  gMusic::rePlayBGM("palace");
}

}  // namespace show
