// Tiers of today's recharge, until midnight.
#include "cUI/cui.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/activityTime.hpp"
#include "gamelib/navigation/gotoScene.hpp"
#include "scene/active/rechargeAward/rows.hpp"
#include "scene/active/rechargeAward/tabs.hpp"
#include "scene/shared/claimStamp/claimStamp.hpp"
#include "tools/timelib.hpp"

namespace rechargeAward {
namespace {

// Shows the listed daily tiers with a shared countdown, redrawn each second. Rows of chained tiers
// are built hidden, and the claim of the tier before reveals them.
class DailyTab {
 public:
  explicit DailyTab(const TabHost& host) : host_(host), ladder_(host.model.daily), stack_(host.page) {
    const auto run = firstRun(Event::daily);
    // The countdown ends at the earlier of the default end and the end of the event's run; without
    // a run the default stands.
    if (run) end_ = std::min(end_, run->aEnd);
    const Prefab header = host.page.add(createPiece("createDailyHeader"));
    header.bind({{"today", [this] { return price_.daily(ladder_.progress); }}});
    if (run && checkDayRechargeOpen())
      header.fill("_txtDate", timelib::formatMonthDay(run->aStart), timelib::formatMonthDay(run->aEnd))
          .show();

    stack_.build(
        host.model.getOpenActiveIndexs(), [this](int index) { return createRow(index); },
        [this] { host_.afterHiddenGift(host_.page.whileAlive([this] { scrollToNews(); })); });
    clock_ = host.page.every(1s, [this] { tick(); });
  }

 private:
  Prefab createRow(int index) {
    // A copy, since the title may be replaced below while the ladder must keep its own.
    Tier tier = ladder_.at(index);
    if (price_.ratio != 1) tier.title = "今日充值满：" + price_.daily(tier.threshold);
    // Both amounts go through the same conversion, so the bar and its figures stay in one
    // currency.
    const Prefab row = createTierRow(tier, price_.shown(ladder_.progress), price_.shown(tier.threshold));
    showCountdown(row);
    showState(row, ladder_.state(index));
    wireButtons(row, [this, index] { claim(index); });
    return row.setVisible(host_.model.isDailyShown(index));
  }

  void showCountdown(Prefab row) const {
    if (row) row.fill("_txtCountdown", timelib::format(end_ - timelib::getCurTime())).show();
  }

  void tick() {
    if (timelib::getCurTime() < end_) {
      // This walks the whole ladder, though some tiers may be unlisted or not yet built;
      // showCountdown passes over their dead rows.
      for (int index = 1; index <= ladder_.size(); ++index) showCountdown(stack_.row(index));
      return;
    }
    // Without this the dialog would open again on the next tick.
    clock_.cancel();
    gUI::showTextOption(
        {.texts = {"倒计时已重置"}, .okListener = [] { gUI::homeORmap(); }, .showType = ShowType::okOnly});
  }

  // The first claimable tier wins over the first one still ahead. The link is followed last, so a
  // matching row can replace that target.
  void scrollToNews() const {
    const auto first = [this](TierState state) {
      return stack_.find([&](int index) { return ladder_.state(index) == state; });
    };
    const int claimable = first(TierState::claimable);
    stack_.scrollIntoView(claimable != 0 ? claimable : first(TierState::ahead));
    stack_.followLink(dailyTab, ladder_);
  }

  // Stops the list first, so that an earlier scroll does not carry the row away while the claim is
  // shown.
  void claim(int index) {
    stack_.stop();
    host_.model.reqRechargeAward(ladder_.at(index).threshold,
                                 host_.page.whileAlive([this, index] { showClaim(index); }));
  }

  void showClaim(int index) {
    const Prefab row = stack_.row(index);
    const Image stamp = row.image("_gFooter/imgStamp");
    row["_gFooter/btnClaim"].hide();
    claimStamp::strike(host_.screen, stamp, host_.page.whileAlive([this, row, stamp, index] {
      claimStamp::floatAwards(host_.screen, ladder_.at(index).awards, stamp.localToContent());
      showState(row, TierState::claimed);
      host_.model.showClaimed();
      // After the last tier this asks for an index that has no row, and unlock returns at once.
      unlock(index + 1);
    }));
  }

  // The row is made transparent before it is revealed, so it does not flash up at full strength.
  // Revealing comes before scrolling because it extends the scroll height to take in the row. The
  // shield stays until the fade ends, 700 ms after it is started.
  void unlock(int index) const {
    const Prefab row = stack_.row(index);
    if (!row || row.isVisible()) return;
    const Node shield = cui::newMaskLayer(host_.screen);
    row.setAlpha(0);
    stack_.reveal(index);
    stack_.scrollIntoView(index);
    row.to({.time = 200ms, .delay = 500ms, .alpha = 1, .onComplete = [shield] {
              shield.removeSelf();
              gUI::toast("恭喜你解锁新的档次");
            }});
  }

  const TabHost host_;
  const Ladder& ladder_;
  const PriceDisplay price_ = PriceDisplay::current();
  TierStack stack_;
  // Already set when the constructor body runs, which may then lower it.
  int64_t end_ = timelib::get24Sec();
  Task clock_;
};

}  // namespace

void showDailyTab(const TabHost& host) { host.page.own<DailyTab>(host); }

}  // namespace rechargeAward
