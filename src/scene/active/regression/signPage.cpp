/*
 * Shows the sign-in page, with a box that previews up to three prizes above a scrolled list of one
 * row for each tier. The rows are added one by one on a timer, and after the last the list scrolls
 * to the tier that the model picks. A claim goes through the model, and its reply plays a sequence
 * on the row: the stamp if the tier is now fully claimed, the awards floating off, and then the
 * box draw if there was one.
 */
#include "cUI/timing.hpp"
#include "gamelib/awards/awardGrid.hpp"
#include "gamelib/config/products.hpp"
#include "gamelib/dialogs/numberImage.hpp"
#include "gamelib/media/effectSprite.hpp"
#include "gamelib/navigation/bound.hpp"
#include "model/userModel.hpp"
#include "platform/time/sequence.hpp"
#include "scene/active/regression/pages.hpp"
#include "scene/active/regression/randomBox.hpp"
#include "scene/shared/claimStamp/claimStamp.hpp"
#include "tools/layout.hpp"

namespace regression {
namespace {

// Keeps the order of the rows, which markVipAwards relies on to match icons with rows.
Awards allAwardsOf(const Tier& tier) {
  Awards all;
  for (const Tier::Row& row : tier.rows) all.insert(all.end(), row.awards.begin(), row.awards.end());
  return all;
}

// Walks the icons in step with the awards of each row, so the grid must hold one icon for each
// award in the order of allAwardsOf. Rows of 2 and 3 awards take icons 0 to 1 and 2 to 4.
void markVipAwards(gUI::AwardGrid grid, const Tier& tier) {
  const std::vector<gUI::AwardIcon> icons = grid.icons();
  auto icon = icons.begin();
  for (const Tier::Row& row : tier.rows) {
    const bool isLocked = userModel::data().vipLV < row.vipLV;
    for (size_t count = 0; count < row.awards.size(); ++count, ++icon) {
      // Awards open to everyone get no mark, but the loop still steps past their icons.
      if (row.vipLV <= 0) continue;
      const Prefab mark = grid.parent().add(createPiece("createVipMark", {{"vip", row.vipLV}}));
      mark.at(icon->position());
      mark["_imgCover"].setVisible(isLocked);
      const Node lock = mark["_imgLock"].setVisible(isLocked);
      layout::centerInX(0, {isLocked ? lock : Node(), mark["_txtVip"]});
    }
  }
}

class SignPage {
 public:
  SignPage(const PageHost& host, Prefab root)
      : host_(host), root_(root), list_(root.scroll("_scrollViewAward")) {
    createBigBox();
    host.bind(root, Section::sign, {});
    // The count has to start at 1 and rise by one, because addRow reads the tier at that place and
    // scrollToTier finds rows by it.
    gFunc::delayToFunc({.group = root,
                        .delayFunc = [this](int tier) { addRow(tier); },
                        .totalTimes = static_cast<int>(host.model.config.tiers.size()),
                        .time = 10ms,
                        .onComplete = [this] { scrollToTier(host_.model.getToY()); }});
  }

 private:
  void createBigBox() const {
    root_["_gEffect"]
        .add(gUI::createEffectSprite({.name = "regressionBox/regressionBox", .time = 2250ms, .loop = 0}))
        .at(0, 0)
        .setAdditive();
    const std::vector<Box>& boxes = host_.model.config.boxes;
    for (size_t index = 0; index < std::min<size_t>(boxes.size(), 3); ++index)
      root_[concat("_gPrize", index + 1)].add(gUI::createIconWithNumNotTap(boxes[index].face()));
    gUI::onClick(root_["_gBox"], [this] { showRandomBox(host_.screen, host_.model); });
  }

  void addRow(int tier) {
    const Tier& config = host_.model.config.tiers[tier - 1];
    const Awards awards = allAwardsOf(config);
    const Prefab row = list_.add(createAwardRow("createAwardItem", awards, number("signLineStep")));
    row.setY(bottom_);
    rows_.push_back(row);
    // Moves on to where the next row starts: with a height of 100 and a gap of 10, the rows stand
    // at 0, 110 and 220.
    list_.setScrollHeight(bottom_ += row["_imgBg"].height() + number("signRowGap"));

    // Hides the function of the same name from here on, so layout numbers have to be read above
    // this line.
    const Node number =
        gUI::createNumImg({.num = tier, .imgType = 14, .isNew = true, .parent = row["_gLabel"]});
    layout::centerInX(0, 3, {row["_imgDi"], number, row["_imgDang"]});
    markVipAwards(row["_gAward"].add(gUI::createAwardRows(awards, {.fillsLastRow = true, .hasGlow = true})),
                  config);

    // Fixed when the row is built, unlike the claim state below, which is read afresh at each
    // change.
    const bool isSigned = tier <= host_.model.signDays;
    gUI::onClick(row.button("_btnGet").setAvailable(isSigned), [=, this] { claim(row, tier); });
    // The stamp shows at opening; a claim strikes it on.
    row["_imgGot"].setVisible(host_.model.tierState(tier) == TierState::claimed);
    const RegressionViewModel& model = host_.model;
    bindToModel(
        host_.model, row,
        {{"signDays", [&model] { return model.signDays; }},
         {"tier", [tier] { return tier; }},
         {"isSigned", [isSigned] { return isSigned; }},
         {"isShort", [isSigned] { return !isSigned; }},
         {"claimCaption",
          [&model, tier] { return model.tierState(tier) == TierState::vipRowsLeft ? "继续领取" : "领取"; }},
         {"mayClaim", [&model, tier] { return model.tierState(tier) != TierState::claimed; }}});
  }

  void scrollToTier(int tier) const {
    // With no tiers the model still answers 1, and there is no row to go to.
    if (tier > std::ssize(rows_)) return;
    const Prefab row = rows_[tier - 1];
    const double top = row.y() - (tier == std::ssize(rows_) ? row["_imgBg"].height() : 0);
    // Kept between the end of the list and 0: a row at 300 with the end at -250 gives -250. A
    // single row 100 high has a top of -100, and the 100 that results is brought back to 0.
    list_.scrollToPosition({.y = std::min(std::max(-top, list_.endPosition().y), 0.0), .time = 100ms});
  }

  void claim(Prefab row, int tier) const {
    if (host_.refusesAsEnded(Section::sign)) return;
    // Read before the request, because the reply changes the tier's state.
    const bool isFirst = host_.model.tierState(tier) == TierState::unclaimed;
    // The tier was claimed before and no further row is within the player's VIP level, so the tap
    // leads to the recharge screen instead.
    if (!isFirst && host_.model.continueAward(tier) <= 0) return runtimeData::gotoRechargeScene();
    host_.model.reqSignAward(tier, [=, this](const Awards& awards, int boxID) {
      // The row is tested because a change of page can remove it before the reply comes. The
      // awards are already credited by then, so only the show is skipped.
      if (row) celebrate(row, tier, awards, isFirst ? boxID : 0);
    });
  }

  void celebrate(Prefab row, int tier, const Awards& awards, int boxID) const {
    const Node screen = host_.screen;
    const Image stamp = row.image("_imgGot");
    Sequence steps(root_);
    Node shield;
    // A tier with VIP rows left gets no stamp, as it can be claimed again.
    if (host_.model.tierState(tier) == TierState::claimed) {
      shield = cui::newMaskLayer(screen);
      steps.await([=](Callback next) { claimStamp::strike(screen, stamp, next); });
    }
    steps.await([=](Callback next) { claimStamp::floatAwards(screen, awards, stamp.localToContent(), next); })
        .play([=, this] {
          shield.removeSelf();
          // The model has already recorded the draw, so this only plays it.
          if (boxID != 0) showRandomBox(screen, host_.model, boxID);
        });
  }

  // A copy, because the frame passes a temporary host that is gone once the page has been built.
  PageHost host_;
  Prefab root_;
  ScrollView list_;
  std::vector<Prefab> rows_;
  double bottom_ = 0;
};

}  // namespace

void showSignPage(const PageHost& host) {
  const Prefab root = host.open("createSignView", Section::sign);
  // The page object belongs to its root, so it goes when the frame clears the area for another
  // page.
  root.own<SignPage>(host, root);
}

}  // namespace regression
