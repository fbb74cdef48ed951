// The award panel: the selection and chance-rank awards, their phase strips and their claims.
#include "cUI/gColor.hpp"
#include "cUI/prefab.hpp"
#include "gamelib/awards/awardGrid.hpp"
#include "gamelib/dialogs/controls.hpp"
#include "gamelib/dialogs/roof.hpp"
#include "gamelib/navigation/bound.hpp"
#include "model/userModel.hpp"
#include "scene/active/show/model/showViewModel.hpp"
#include "scene/active/show/screens/ceremony.hpp"
#include "scene/active/show/screens/claimPopup.hpp"
#include "scene/active/show/screens/resultPanels.hpp"
#include "scene/shared/claimStamp/claimStamp.hpp"
#include "scene/shared/details/awardTiers.hpp"
#include "tools/gMusic.hpp"
#include "tools/timelib.hpp"
#include "util/stringUtil.hpp"

namespace show {
namespace {

constexpr const char* green = "green";
constexpr const char* red = "red";

PrefabModule fabs() { return gFabsMgr("active.showView.showAwardFabs"); }

Prefab createPiece(std::string_view builder, const Value& with = {}) { return fabs().create(builder, with); }

struct Status {
  std::string text;
  const char* colour = red;
};

// The first matching case wins. Once results are out, a settled entry tells its fate by
// outcomeKind; an unsettled one, or a kind outside 1 to 3, falls through to the plain "entered"
// text. The title comes from the place entered, so a child not chosen still has one.
Status selectionStatus(const ShowViewModel& model) {
  const OwnEntry& own = model.selectedInfo;
  const bool isOut = model.isAfterResult();
  if (isOut && own.outcome > 0) {
    const std::string title = model.princeName(own.placeID);
    if (own.outcomeKind == 1) return {stringUtil::format("子嗣中选：{1}(必中)", title), green};
    if (own.outcomeKind == 2) return {stringUtil::format("子嗣中选：{1}(随中)", title), green};
    if (own.outcomeKind == 3) return {stringUtil::format("子嗣参选：{1}（未中选）", title), red};
  }
  if (own.placeID > 0) return {"大人子嗣已参选", green};
  // Once the results are out the office no longer matters.
  if (!isOut && userModel::data().officeLV < model.config.officeLimit) return {"大人子嗣暂无参选资格", red};
  return {"大人子嗣未参选", red};
}

void addGrid(Node holder, const Awards& awards) {
  holder.add(gUI::createAwardRows(awards, {.gap = std::nullopt, .fillsLastRow = true, .hasGlow = true}));
}

// Shows one award kind at a time. A tab calls showTab, which sets award_, fills the list and
// builds the strip; the strip's buttons then lead to openRank, claim or the settle request, and
// the first two choose their branch by award_. The root prefab owns the panel, and callbacks of
// requests are wrapped in whileAlive because they use this after a wait.
class AwardPanel {
 public:
  AwardPanel(Prefab root, std::shared_ptr<ShowViewModel> model) : root_(root), model_(std::move(model)) {}

  // showTab runs only as a tab's listener, so the content stays empty until the check of the first
  // tab. Without tiers the second tab is never made and tabs_[1] stays blank, which showTab has to
  // test for.
  void build() {
    const bool hasTiers = !model_->config.tiers.empty();
    tabs_[0] = gUI::pakTab(root_["_gTab1"], {.listener = [this] { showTab(AwardKind::selection); }});
    if (hasTiers)
      tabs_[1] = gUI::pakTab(root_["_gTab2"], {.listener = [this] { showTab(AwardKind::chanceRank); }});
    // A changed outcome redraws the strip alone; the award list below depends on the
    // configuration, not on the outcome.
    model_->onChange(root_, Topic::outcome, [this] { rebuildStrip(); });
    tabs_[0].check();
    bindToModel(*model_, root_, bindings());
  }

  cui::Bindings bindings() const {
    return {{"hasTiers", [this] { return !model_->config.tiers.empty(); }},
            {"isPlaceAwardDue", [this] { return isAwardDue(AwardKind::selection); }},
            {"isTierAwardDue",
             [this] { return !model_->config.tiers.empty() && isAwardDue(AwardKind::chanceRank); }}};
  }

  // An award owed before the results are out does not count as due.
  bool isAwardDue(AwardKind award) const { return model_->isAfterResult() && model_->isAwardOwed(award); }

 private:
  // award_ has to be set before the strip is rebuilt, since stripOptions reads it to choose rank,
  // texts and award type. The stamp holder is emptied too, so that the stamp of one award does not
  // stay over the other.
  void showTab(AwardKind award) {
    gMusic::playEffect("button");
    tabs_[0].setChecked(award == AwardKind::selection);
    if (tabs_[1].group()) tabs_[1].setChecked(award == AwardKind::chanceRank);
    award_ = award;
    const Node content = root_["_gContent"];
    content.removeChildren();
    root_["_gStamp"].removeChildren();
    const ScrollView list = content.add(createPiece("createAwardList")).scroll("_scrollList");
    if (award == AwardKind::selection)
      listPlaces(list);
    else
      listTiers(list);
    *marks_ = {};
    // The marks were reset in place, not replaced by a new object, so the strip and the panel go
    // on sharing the same ones.
    rebuildStrip();
  }

  // Two running heights: inner is the next free line within a card, y the top of the next card.
  // Each section adds its height and a gap, so two sections of 100 with a gap of 10 add 220 to
  // inner; the last gap serves as the card's lower margin.
  void listPlaces(ScrollView list) const {
    const double cardGap = fabs().number("cardGap");
    double y = 0;
    for (const PlaceAward& place : model_->config.places) {
      const Prefab card = list.add(createPiece("createPlaceCard",
                                               {{"placeID", place.placeID}, {"rankType", model_->rankType}}))
                              .at(list.width() / 2, y);
      double inner = card["_gName"].y() + fabs().number("nameToSections");
      const std::pair<const char*, const Awards*> sections[] = {
          {"必中奖励", &place.sure}, {"随机中选奖励", &place.drawn}, {"未中选奖励", &place.notChosen}};
      for (const auto& [label, awards] : sections) {
        // An award kind without entries gets no heading and takes no room.
        if (awards->empty()) continue;
        const Prefab section = card.add(createPiece("createAwardSection", {{"label", label}})).at(0, inner);
        addGrid(section["_gAward"], *awards);
        inner += section.height() + cardGap;
      }
      // The background can be sized only now, when the sections have settled the card's height.
      card["_imgBg"].setSize(card["_imgBg"].width(), inner);
      y += inner + cardGap;
    }
    list.setScrollHeight(y);
  }

  void listTiers(ScrollView list) const {
    const double cardGap = fabs().number("cardGap"), awardLine = fabs().number("awardLine");
    double y = 0;
    for (const AwardTier& tier : model_->config.tiers) {
      const Prefab card = list.add(createPiece("createTierCard")).at(list.width() / 2, y);
      card["_gRank"].add(details::createRankTitle(tier.min, tier.max, details::RankRule::byFirst));
      addGrid(card["_gAward"], tier.rewardFormat);
      // The card grows with the award lines beyond the first.
      const int lines = std::max(1, gUI::awardRowCount(tier.rewardFormat));
      const Node frame = card["_imgBg"];
      // At least one line is counted, so a tier without awards keeps the prefab's height; three
      // lines add awardLine twice.
      frame.setSize(frame.width(), frame.height() + awardLine * (lines - 1));
      // The height is read after the resize, so that the next card starts below the grown frame.
      y += frame.height() + cardGap;
    }
    list.setScrollHeight(y);
  }

  // Made anew for every strip, so the status and rank in it are those of the moment; later changes
  // show only after another rebuildStrip.
  phaseStrip::StripOptions stripOptions() {
    phaseStrip::StripOptions options{.model = model_,
                                     .marks = marks_,
                                     .awardType = awardCode(award_),
                                     .timeConfig = model_->activeTimeConfig,
                                     .fontSize = fabs().number("stripFont"),
                                     .btnType = static_cast<int>(fabs().number("stripButtonArt")),
                                     .parent = root_["_gStamp"],
                                     .imgHaveGetXY = fabs().point("stampAt")};
    options.onRank = [this] { openRank(); };
    options.onClaim = [this] { claim(); };
    // The reply needs no work here: the strip is redrawn by the Topic::outcome listener set in
    // build.
    options.onSettle = [this] { model_->reqEnterAwardList([] {}); };
    if (award_ == AwardKind::selection) {
      const Status status = selectionStatus(*model_);
      options.rankBtnType = phaseStrip::RankKind::teamName;
      options.btnStr = "选秀结果";
      // For a selection the outcome code stands in for a rank: a title's place id, or 6 for not
      // chosen.
      options.iRank = Rank(model_->selectedInfo.outcome);
      options.myTeamName = status.text;
      options.myTeamColor = status.colour;
    } else {
      options.strRank = "个人排名：";
      options.btnStr = "概率榜单";
      // A rank of 0 or less means unranked and becomes an empty Rank, for which the strip has the
      // notInRange text.
      options.iRank = model_->myChanceRank > 0 ? Rank(static_cast<int>(model_->myChanceRank)) : Rank();
      options.notInRange = "暂无排名";
    }
    return options;
  }

  // The old strip goes first, as the holder is meant to carry one strip only.
  void rebuildStrip() {
    const Node holder = root_["_gStrip"];
    holder.removeChildren();
    holder.add(phaseStrip::createDtime(stripOptions()));
  }

  // Each list opens only after its data has been requested and only if the panel still stands. The
  // chance list also gets a callback that redraws the strip with the current myChanceRank.
  void openRank() {
    gMusic::playEffect("button");
    if (award_ == AwardKind::selection) {
      model_->reqAwardList(root_.whileAlive([this] { showResultList(root_, *model_); }));
    } else {
      model_->reqSupportAwardList(root_.whileAlive(
          [this] { showChanceRankList(root_, *model_, root_.whileAlive([this] { rebuildStrip(); })); }));
    }
  }

  // A selection claim shows the own result card between the reply and the stamp; a chance-rank
  // claim goes straight to the stamp.
  void claim() {
    gMusic::playEffect("button");
    if (award_ == AwardKind::selection) {
      model_->reqOnceAward(root_.whileAlive([this](int outcomeKind) {
        // The card plays the child's fate in its claim form; once it has, it goes and the claim ends.
        auto card = std::make_shared<Node>();
        *card = createOwnResult(*model_, {.group = root_,
                                          .onComplete =
                                              [this, card, outcomeKind] {
                                                // card is a shared cell because this callback is
                                                // written before createOwnResult returns the node it
                                                // must remove. It may therefore run only after that
                                                // call has returned.
                                                card->removeSelf();
                                                endClaim(outcomeKind, 0);
                                              },
                                          .form = ResultForm::claim});
      }));
    } else {
      // Kept before the request, so the caption names the rank the player claimed with, whatever
      // the model holds after the reply.
      const int64_t shownRank = model_->myChanceRank;
      model_->reqSupportAward(root_.whileAlive([this, shownRank] { endClaim(0, shownRank); }));
    }
  }

  // Exactly one argument matters per award kind: claimCaption reads the rank for a chance claim
  // and the outcome kind for a selection, and the caller passes 0 for the other. The awards are
  // handed over in the popup, which opens only through the callback given to strike.
  void endClaim(int outcomeKind, int64_t shownRank) {
    gMusic::playEffect("up_bgm");
    rebuildStrip();
    root_.update();
    const Image stamp =
        root_["_gStamp"].add(phaseStrip::createStamp()).at(fabs().point("stampAt")).as<Image>();
    stamp.hide();
    const ClaimCaption caption{.award = award_,
                               .outcomeKind = outcomeKind,
                               .title = model_->princeName(model_->selectedInfo.placeID),
                               .rank = shownRank};
    claimStamp::strike(root_, stamp, [this, caption] { showClaimPopup(root_, *model_, caption); });
  }

  Prefab root_;
  const std::shared_ptr<ShowViewModel> model_;
  const std::shared_ptr<phaseStrip::StripMarks> marks_ = std::make_shared<phaseStrip::StripMarks>();
  Tab tabs_[2];
  AwardKind award_ = AwardKind::selection;
};

}  // namespace

// Opening calls showRoof(1) and the back button showRoof(0), so a caller that removes the panel in
// another way has to do the latter itself. onClose may be empty and runs after the panel has been
// removed.
Node createAwardPanel(Node parent, const std::shared_ptr<ShowViewModel>& model, Callback onClose) {
  gNewUI::showRoof(1);
  const Prefab root = parent.add(createPiece("createAwardPanel", {{"rankType", model->rankType}}));
  AwardPanel& panel = root.own<AwardPanel>(root, model);
  panel.build();
  root.button("_btnBack").onRelease([root, onClose] {
    gMusic::playEffect("button");
    gNewUI::showRoof(0);
    root.removeSelf();
    if (onClose) onClose();
  });
  return root;
}

}  // namespace show
