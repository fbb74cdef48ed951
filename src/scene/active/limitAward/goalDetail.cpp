// One goal event's tiers, each claimed once, with the one-key claim and the progress ranking below them.
#include "cUI/cui.hpp"
#include "cUI/timing.hpp"
#include "gamelib/awards/awardGrid.hpp"
#include "gamelib/dialogs/frames.hpp"
#include "gamelib/dialogs/heldFlag.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "model/queries.hpp"
#include "model/userModel.hpp"
#include "platform/time/sequence.hpp"
#include "scene/active/limitAward/goalPanels.hpp"
#include "scene/active/limitAward/goalRules.hpp"
#include "scene/shared/claimStamp/claimStamp.hpp"
#include "tools/gMusic.hpp"
#include "tools/layout.hpp"
#include "util/numlib.hpp"

namespace limitAward {
namespace {

// `panelIndex` goes to the popup as its back index, and `rowsPerStep` limits how many tier rows
// are built in one step.
constexpr int panelIndex = 5, rowsPerStep = 5;

// Runs the open panel: it builds the tier rows, sends claims and refreshes what they change. The
// body owns this object, and its handlers capture `this`, so replies that may come after closing
// are wrapped in `popup_.whileAlive`. Claimed state and progress stay in the model and are read
// anew by the bindings, while the event and the one-key access are fixed at opening.
class GoalDetail {
 public:
  GoalDetail(Node screen, LimitAwardViewModel& model, GoalEvent event, Popup popup, Prefab body)
      : screen_(screen),
        model_(model),
        event_(std::move(event)),
        popup_(popup),
        body_(body),
        scroll_(body.scroll("_scroll")),
        access_(oneKeyAccessOf(userModel::data())) {
    // The ranking opens only when its data has arrived, and not at all if the panel is closed by
    // then.
    gUI::onClick(body["_btnRank"], [this] {
      model_.reqGetLimitRank(event_.type,
                             popup_.whileAlive([this] { showProgressRank(screen_, model_, event_); }));
    });
    // Alone, the ranking's button takes the middle.
    if (!access_.isUnlocked) body_["_btnRank"].setX(layout().number("rankAloneX"));
    gUI::onClick(body_["_btnOneKey"], [this] { claimAll(); });
    // These are evaluated again at each `body_.update()`, so `canClaimAll` turns false once the
    // model has no tier left to claim.
    body_.bind({{"type", [this] { return event_.type; }},
                {"lockHint", [this] { return access_.hint; }},
                {"isLocked", [this] { return !access_.hint.empty(); }},
                {"hasOneKey", [this] { return access_.isUnlocked; }},
                {"canClaimAll", [this] { return !model_.getCurCanGetLevel(event_.type).empty(); }}});
    buildTiers();
  }

 private:
  static OneKeyAccess oneKeyAccessOf(const PlayerData& player) {
    return oneKeyAccess({.isOn = player.isOpenOneGetAward.isOn(),
                         .vipNeeded = player.OneKeyLimitAwardVip,
                         .officeNeeded = player.oneGetOfficeLv,
                         .officeLV = player.officeLV,
                         .vipLV = player.vipLV,
                         .officeName = userModel::getOfficeName(player.oneGetOfficeLv)});
  }

  int64_t progress() { return model_.progressOf(event_.type).value; }

  // Claims show when the panel says, not at each answer: the one-key result plays over the tiers as they
  // were.
  void showClaims() const {
    // The rows have bindings of their own and need their own update.
    body_.update();
    for (const Prefab& row : rows_) row.update();
  }

  // Adds the rows in small steps, so that a long event does not hold up the opening. Scrolling
  // waits for the end, because it needs the final height and the rows' places.
  void buildTiers() {
    gFunc::delayToFunc({.group = scroll_,
                        .delayFunc = [this](int index) { addTier(index); },
                        .totalTimes = static_cast<int>(event_.reward.size()),
                        .doTimes = rowsPerStep,
                        .time = 5ms,
                        .onComplete = [this] { scrollToFirstOpen(); }});
  }

  // `index` counts from 1, as the model counts tiers, so the vectors are read at `index - 1`. Rows
  // must be added in order: each stands at `bottom_`, and its place in `rows_` must match its
  // tier.
  void addTier(int index) {
    const Tier& tier = event_.reward[static_cast<size_t>(index - 1)];
    const Prefab row = scroll_.add(createPiece("createTierRow")).at(scroll_.width() / 2, bottom_);
    const double height = tierHeight(tier.rewardFormat.size());
    row["_imgFrame"].setHeight(height);
    row["_gCaption"].add(createTierCaption(index));
    row["_gAwards"].add(createTierAwards(tier.rewardFormat));
    // The footer goes down by each row of awards past the first.
    row["_gFooter"].moveBy(0, height - tierHeight(0));
    // Progress is asked from the model at each update and only the goal is copied. A goal equal to
    // the progress counts as reached.
    const auto isReached = [this, goal = tier.goal] { return goal <= progress(); };
    const auto isClaimed = [this, index] { return model_.getIsGetAward(event_.type, index); };
    row.bind({{"content", [this] { return event_.content; }},
              {"progress", [this] { return numlib::Y(static_cast<double>(progress())); }},
              {"goal", [goal = tier.goal] { return numlib::Y(static_cast<double>(goal)); }},
              {"progressTone", [isReached] { return isReached() ? "reached" : "short"; }},
              {"isReached", isReached},
              {"isClaimed", isClaimed},
              {"isOpen", [isClaimed] { return !isClaimed(); }}});
    const Node content = row["_gFooter/_txtContent"];
    layout::rightInX(content.x(), {content, row["_gFooter/_txtProgress"]});
    gUI::onClick(row["_gFooter/_btnClaim"], [this, index] { claimOne(index); });
    rows_.push_back(row);
    // The gap is added after the last row too, so the scroll height ends with one.
    bottom_ += height + layout().number("tierGap");
  }

  void scrollToFirstOpen() {
    scroll_.setScrollHeight(bottom_);
    // Looks for the first unclaimed tier, whether reached or not. If all are claimed, the list
    // stays at the top.
    for (int index = 1; index <= std::ssize(rows_); ++index) {
      if (model_.getIsGetAward(event_.type, index)) continue;
      // Its top to the window's top, but never past the last tier.
      const double top = std::max(-rows_[static_cast<size_t>(index - 1)].y(), scroll_.height() - bottom_);
      return void(scroll_.after(33ms, [this, top] { scroll_.scrollToPosition({.y = std::min(top, 0.0)}); }));
    }
  }

  // The claim plays while `busy` lives: it holds the touch and the award flag, and goes with the panel.
  void claimOne(int index) {
    const Node busy = newGroup(popup_.content());
    holdFlag(busy, PlayerFlag::isPlay, false);
    // Stops a scroll still under way, so the row does not drift while its claim plays.
    scroll_.stop();
    const Prefab row = rows_[static_cast<size_t>(index - 1)];
    // The tier is named to the server by its goal, not its index. The last callback removes `busy`
    // without an animation, so the touch and the flag are released on that path as well.
    model_.reqGetLimitAward(
        event_.type, event_.reward[static_cast<size_t>(index - 1)].goal,
        popup_.whileAlive([this, busy, row](const Awards& awards) {
          cui::newMaskLayer(busy);
          // The stamp lands in the animation; the button goes at once.
          row["_gFooter/_btnClaim"].hide();
          // Refreshes only the panel's own bindings, such as the one-key button; the row is left
          // to the animation.
          body_.update();
          const Image stamp = row.image("_gFooter/_imgStamp");
          // The steps run in order: the stamp strikes, the awards float up from its place, and
          // after 200 ms `busy` goes, which ends the hold on touch and flag. The sequence is tied
          // to `busy`, so the removal must be its last step.
          Sequence(busy)
              .await([this, stamp](Callback next) { claimStamp::strike(screen_, stamp, next); })
              .call([this, stamp, awards] {
                claimStamp::floatAwards(screen_, awards, stamp.localToContent({0, 0}));
              })
              .wait(200ms)
              .play([busy] { busy.removeSelf(); });
        }),
        [busy] { busy.removeSelf(); });
  }

  void claimAll() {
    // The list is taken once and used for both the request and the count shown with the result,
    // since the model may have no claimable tiers left by the time the reply arrives.
    const std::vector<int64_t> goals = model_.getCurCanGetLevel(event_.type);
    model_.reqOneGetAward(
        event_.type, goals, popup_.whileAlive([this, count = goals.size()](const Awards& awards) {
          // The rows are refreshed through this callback, and again only if the panel is still
          // open.
          showOneKeyAwards(screen_, awards, count, popup_.whileAlive([this] { showClaims(); }));
        }));
  }

  const Node screen_;
  // Held by reference, so the model must outlive the panel.
  LimitAwardViewModel& model_;
  // An own copy, so the panel does not depend on the caller's event after opening.
  const GoalEvent event_;
  const Popup popup_;
  const Prefab body_;
  const ScrollView scroll_;
  const OneKeyAccess access_;
  std::vector<Prefab> rows_;
  // The y where the next row goes, growing downwards; after the last row it is the content's
  // height.
  double bottom_ = 0;
};

}  // namespace

// Opens the popup, puts the common box in it and builds the body inside. `onClose` is handed to
// the popup, so it belongs to the panel as a whole and not to a single claim.
void showGoalDetail(Node screen, LimitAwardViewModel& model, const GoalEvent& event, Callback onClose) {
  const Popup popup = gUI::openPopup({.parent = screen, .backIndex = panelIndex, .onClose = onClose});
  const OldBox box = gUI::createCommonBox(720, 1050, popup);
  popup.closeWith(box.btnClose());
  const Prefab body = box.add(createPiece("createGoalDetail"));
  // Gives the controller the body's lifetime, which keeps it there for the handlers on the body's
  // nodes.
  body.own<GoalDetail>(screen, model, event, popup, body);
}

}  // namespace limitAward
