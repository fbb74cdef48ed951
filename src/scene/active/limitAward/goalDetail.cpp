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

constexpr int panelIndex = 5, rowsPerStep = 5;
constexpr double listWidth = 650, rowGap = 20, frameRowStep = 135;
constexpr Color reached = Color::hex(0x91ED44), short_ = Color::hex(0xAF4447);

class GoalDetail {
 public:
  GoalDetail(Node screen, LimitAwardViewModel& model, GoalEvent event, Popup popup, Prefab body)
      : screen_(screen),
        model_(model),
        event_(std::move(event)),
        popup_(popup),
        body_(body),
        scroll_(body.scroll("_scroll")) {
    body.image("_imgTitle").setPicture(concat("assets/image/title/limit_rank2/", event_.type, ".png"));
    gUI::onClick(body["_btnRank"], [this] {
      model_.reqGetLimitRank(event_.type,
                             popup_.whileAlive([this] { showProgressRank(screen_, model_, event_); }));
    });
    placeOneKey();
    buildTiers();
  }

 private:
  int64_t progress() { return model_.progressOf(event_.type).value; }

  void placeOneKey() {
    const PlayerData& player = userModel::data();
    const OneKeyAccess access = oneKeyAccess({.isOn = player.isOpenOneGetAward.isOn(),
                                              .vipNeeded = player.OneKeyLimitAwardVip,
                                              .officeNeeded = player.oneGetOfficeLv,
                                              .officeLV = player.officeLV,
                                              .vipLV = player.vipLV,
                                              .officeName = userModel::getOfficeName(player.oneGetOfficeLv)});
    body_["_txtLock"].setText(access.hint).setVisible(!access.hint.empty());
    if (!access.isUnlocked) return void(body_["_btnRank"].setX(0));
    oneKey_ = body_.button("_btnOneKey");
    oneKey_.show();
    gUI::onClick(oneKey_, [this] { claimAll(); });
    refreshBtn();
  }

  void refreshBtn() const {
    if (oneKey_ && model_.getCurCanGetLevel(event_.type).empty()) oneKey_.setAvailable(false);
  }

  void buildTiers() {
    gFunc::delayToFunc({.group = scroll_,
                        .delayFunc = [this](int index) { addTier(index); },
                        .totalTimes = static_cast<int>(event_.reward.size()),
                        .doTimes = rowsPerStep,
                        .time = 5ms,
                        .onComplete = [this] { scrollToFirstOpen(); }});
  }

  void addTier(int index) {
    const Tier& tier = event_.reward[static_cast<size_t>(index - 1)];
    const Prefab row = scroll_.add(createPiece("createTierRow")).at(listWidth / 2, bottom_);
    const int awardRows = tierAwardRows(tier.rewardFormat.size());
    row["_imgFrame"].setHeight(tierHeight(tier.rewardFormat.size()));
    row["_gCaption"].add(createTierCaption(index));
    row["_gAwards"].add(createTierAwards(tier.rewardFormat));
    row["_gFooter"].moveBy(0, frameRowStep * (awardRows - 1));
    const Node content = row["_gFooter/_txtContent"].setText(event_.content);
    const bool isReached = tier.goal <= progress();
    const Node shown = row["_gFooter/_txtProgress"]
                           .setText(concat(" (", numlib::Y(static_cast<double>(progress())), " / ",
                                           numlib::Y(static_cast<double>(tier.goal)), ")"))
                           .setFillColor(isReached ? reached : short_);
    layout::rightInX(content.x(), {content, shown});
    const cui::Button claim = row.button("_gFooter/_btnClaim");
    claim.setAvailable(isReached);
    gUI::onClick(claim, [this, index] { claimOne(index); });
    rows_.push_back(row);
    bottom_ += tierHeight(tier.rewardFormat.size()) + rowGap;
    refreshTier(index);
  }

  void refreshTier(int index) const {
    const Prefab row = rows_[static_cast<size_t>(index - 1)];
    const bool isClaimed = model_.getIsGetAward(event_.type, index);
    row["_gFooter/_imgStamp"].setVisible(isClaimed);
    row["_gFooter/_btnClaim"].setVisible(!isClaimed);
  }

  void scrollToFirstOpen() {
    scroll_.setScrollHeight(bottom_);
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
    scroll_.stop();
    const Prefab row = rows_[static_cast<size_t>(index - 1)];
    model_.reqGetLimitAward(
        event_.type, event_.reward[static_cast<size_t>(index - 1)].goal,
        popup_.whileAlive([this, busy, row](const Awards& awards) {
          cui::newMaskLayer(busy);
          row["_gFooter/_btnClaim"].hide();
          refreshBtn();
          const Image stamp = row.image("_gFooter/_imgStamp");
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
    const std::vector<int64_t> goals = model_.getCurCanGetLevel(event_.type);
    model_.reqOneGetAward(event_.type, goals,
                          popup_.whileAlive([this, count = goals.size()](const Awards& awards) {
                            showOneKeyAwards(screen_, awards, count, popup_.whileAlive([this] {
                              for (int index = 1; index <= std::ssize(rows_); ++index) refreshTier(index);
                              refreshBtn();
                            }));
                          }));
  }

  const Node screen_;
  LimitAwardViewModel& model_;
  const GoalEvent event_;
  const Popup popup_;
  const Prefab body_;
  const ScrollView scroll_;
  cui::Button oneKey_;
  std::vector<Prefab> rows_;
  double bottom_ = 0;
};

}  // namespace

void showGoalDetail(Node screen, LimitAwardViewModel& model, const GoalEvent& event, Callback onClose) {
  const Popup popup = gUI::openPopup({.parent = screen, .backIndex = panelIndex, .onClose = onClose});
  const OldBox box = gUI::createCommonBox(720, 1050, popup);
  popup.closeWith(box.btnClose());
  const Prefab body = box.add(createPiece("createGoalDetail"));
  body.own<GoalDetail>(screen, model, event, popup, body);
}

}  // namespace limitAward
