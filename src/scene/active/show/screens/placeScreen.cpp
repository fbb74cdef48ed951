// The place screen: the build, its totals, its top rows, its rules and its close.
#include "scene/active/show/screens/placeScreen.hpp"

#include "cUI/gColor.hpp"
#include "data/runtimeData.hpp"
#include "model/userModel.hpp"
#include "platform/display/image.hpp"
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

constexpr double firstRowY = 245, rowStep = 35, ruleGap = 26, crowdedRuleGap = 22;
constexpr int crowdedRules = 4;
constexpr const char* ownColour = "42ff00";
constexpr const char* rowColour = "fff1df";

PlayerKey ownKey() { return {static_cast<int>(runtimeData::data().areaType), userModel::data().userID}; }

}  // namespace

PlaceScreen::PlaceScreen(Node scene, ShowViewModel& model) : scene_(scene), model_(model) {}

void PlaceScreen::createShowPlace(int placeID) {
  model_.clearOwnNotices();
  refreshShowPlace(placeID);
}

void PlaceScreen::refreshShowPlace(int placeID, CardTarget target) {
  if (placeID == current_ && popup_.isExist()) return build(placeID, target);
  model_.reqEnterPlace(placeID, scene_.whileAlive([this, placeID, target] {
    current_ = placeID;
    build(placeID, target);
  }));
}

void PlaceScreen::build(int placeID, CardTarget target) {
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
      shownTotalSupport_ = model_.messData.totalSupport;
      root_.update();
      addTopRows();
      if (card_.update()) fitCardFrame();
    });
  }
  popup_.content().removeChildren();
  isCardShown_ = false;
  root_ = popup_.add(createPlacePiece("createMainView"));
  model_.resetSearchTotals();
  shownTotalSupport_ = model_.showPlaceInfo.totalSupport;
  root_.bind(bindings());
  addColumns();
  if (placeID == 1 && model_.selectedInfo.placeID != 1) {
    imgHuman_ = root_["_gHuman"].add(newImage(showArt("other/man.png"))).setAnchor(0.5, 1).setScale(0.8);
    imgHuman_.setVisible(model_.phase() <= ActivityTime::Phase::running);
  }
  refreshBottomBtn(target);
  if (model_.isAfterResult()) {
    addResults();
  } else {
    addFigures();
    addChatter();
  }
  addRules();
  root_.button("_btnClose").onRelease([this] { popup_.close(); });
}

cui::Bindings PlaceScreen::bindings() {
  return {{"placeArt", [this] { return concat(current_, "_", model_.rankType); }},
          {"princeName", [this] { return model_.princeName(current_); }},
          {"chosen", [this] { return model_.config.open.chooseNum[current_]; }},
          {"entrants", [this] { return shortNumber(model_.showPlaceInfo.entrants); }},
          {"totalAttribute", [this] { return shortNumber(model_.showPlaceInfo.totalAttribute); }},
          {"placeName", [this] { return model_.kind().placeName; }},
          {"totalSupport", [this] { return shortNumber(shownTotalSupport_); }},
          {"hasNoRows", [this] { return model_.showPlaceRank.empty(); }}};
}

void PlaceScreen::addColumns() {
  addTopRows();
  gUI::onClick(root_["_txtLink"], [this, placeID = current_] {
    model_.reqRankList(placeID,
                       scene_.whileAlive([this, placeID] { showPlaceRankList(scene_, model_, placeID); }));
  });
}

void PlaceScreen::addTopRows() {
  const Node rows = root_["gRank/_gRows"];
  rows.removeChildren();
  const PlaceSummary& info = model_.showPlaceInfo;
  for (int position = 1; const EntrantRow& entrant : model_.showPlaceRank) {
    const Prefab row =
        rows.add(createPlacePiece("createRankRow")).at(0, firstRowY + rowStep * (position - 1));
    const bool isOwn = entrant.key() == ownKey();
    const int rank = shownRank(position++, info.ownRank);
    row["_imgLight"].setVisible(isOwn && info.ownRank > topRowCount);
    row["_txtRank"].setText(std::to_string(rank));
    row["_txtName"].setText(entrant.nickname);
    row["_txtAttr"].setText(shortNumber(entrant.attribute));
    row["_txtSupport"].setText(std::to_string(entrant.support));
    row["_txtChance"].setText(
        chanceOf(entrant.attribute, info.totalAttribute, entrant.support, info.totalSupport).text);
    row["_imgMust"].setVisible(rank == 1);
    for (const char* tag : {"_txtRank", "_txtName", "_txtAttr", "_txtSupport", "_txtChance"})
      gColor::setColorHex(row[tag], isOwn ? ownColour : rowColour);
  }
}

void PlaceScreen::addRules() {
  const std::vector<std::string> lines = placeRuleLines(
      model_.kind(), {.hasDispatched = model_.selectedInfo.placeID > 0,
                      .isSinglePlace = model_.config.open.singleID > 0,
                      .canSupport = canSupport(model_.shiliFlag, model_.myShiliRank, model_.config.rankLimit),
                      .supportFlag = model_.shiliFlag,
                      .rankLimit = model_.config.rankLimit,
                      .vipLimit = model_.config.vipLimit});
  const double gap = lines.size() > crowdedRules ? crowdedRuleGap : ruleGap;
  // The card's bar takes their place.
  root_["_gRules"].setVisible(!isCardShown_);
  for (size_t i = 0; i < lines.size(); ++i)
    root_["_gRules"]
        .add(newText(lines[i], {.size = 20, .color = Color::hex(0x9C9C9B)}))
        .setAnchor(0, 0.5)
        .at(0, gap * static_cast<double>(i));
}

void PlaceScreen::close() {
  current_ = 0;
  gMusic::rePlayBGM("palace");
}

}  // namespace show
