/*
 * Keeps the state of the group-buy event and answers the screen's questions from it. mapAnswers
 * fills the fields from a reply and its config, while join and markClaimed record what happens
 * between two fetches. The chests go by hasAnsweredJoined_ and not by isBuyGift, so a purchase
 * changes the lower part before it changes them.
 */
#include "scene/active/groupBuy/allServerShoppingViewModel.hpp"

#include "data/schema.hpp"
#include "model/applyAward.hpp"
#include "scene/shared/packs/packRow.hpp"
#include "util/tablelib.hpp"

namespace groupBuy {
namespace {

// The activity's number on the wire, which its requests name as their rank type.
constexpr int groupBuyActivity = 421;

const Registered<serverData::Schema> themeSchema{"shoppingThemeID", {"9501"}};

}  // namespace

AllServerShoppingViewModel::AllServerShoppingViewModel()
    : CrossSaleModel(groupBuyActivity, "260000_GC", true) {}

void AllServerShoppingViewModel::mapAnswers(const Value& reply, const Value& config) {
  joinNums = reply["info"][1].integer();
  // hasJoined_ keeps a verified purchase standing even when the reply does not know of it yet.
  isBuyGift = hasAnsweredJoined_ = reply["info"][2] == 1 || hasJoined_;
  tGetAward = reply["rewardLevels"].integers();
  const std::vector<GiftPack> offered = GiftPack::ofType(11, 2);
  // Where several packs are offered the last one counts; with none, the default pack stands for no
  // offer.
  tGiftConfig = offered.empty() ? GiftPack{} : offered.back();
  tiers = config["reward"].rows<Tier>();
  if (std::ssize(tiers) > tierCount) tiers.resize(tierCount);
}

bool AllServerShoppingViewModel::isGetAward(int64_t threshold) const {
  return tablelib::contains(tGetAward, threshold);
}

const Tier* AllServerShoppingViewModel::tierAt(int number) const {
  return number >= 1 && number <= std::ssize(tiers) ? &tiers[number - 1] : nullptr;
}

bool AllServerShoppingViewModel::isEarned(const Tier& tier) const {
  return hasAnsweredJoined_ && joinNums >= tier.threshold;
}

bool AllServerShoppingViewModel::isOpened(const Tier& tier) const {
  return isEarned(tier) && isGetAward(tier.threshold);
}

bool AllServerShoppingViewModel::isLit(const Tier& tier) const { return isEarned(tier) && !isOpened(tier); }

Countdown AllServerShoppingViewModel::countdownAt(int64_t now) const {
  using Phase = ActivityTime::Phase;
  const Phase phase = activeTimeConfig.phaseAt(now);
  // The phases are ordered, so those before running count as play as well. What lies between
  // running and over is claiming.
  if (phase <= Phase::running) return Countdown::play;
  return phase == Phase::over ? Countdown::over : Countdown::claiming;
}

int AllServerShoppingViewModel::getToY() const {
  for (int index = 0; index < std::ssize(tiers); ++index) {
    if (!isGetAward(tiers[index].threshold)) return index + 1;
  }
  return 1;
}

double AllServerShoppingViewModel::progress() const {
  if (joinNums <= 0) return 0;
  double reached = 0, from = 0;
  for (const Tier& tier : tiers) {
    // With thresholds of 10, 30 and 60 and 45 buyers, two tiers are reached and the result is 2 +
    // (45 - 30) / (60 - 30) = 2.5. The thresholds have to rise for this to hold.
    if (tier.threshold > joinNums) return reached + (joinNums - from) / (tier.threshold - from);
    from = tier.threshold;
    ++reached;
  }
  return reached;
}

int AllServerShoppingViewModel::purchasesLeft() const {
  return packs::purchasesLeft(packs::Kind::plain, tGiftConfig);
}

void AllServerShoppingViewModel::join() { hasJoined_ = isBuyGift = true; }

void AllServerShoppingViewModel::reqRejoin() {
  refresh([this] { changed(Topic::joined); });
}

void AllServerShoppingViewModel::reqAward(int64_t level, Fn<void(const Awards&)> done) {
  requestCross("260001_GC", {{"receiveLevel", level}}, [done](const Value& reply) {
    const Awards awards = Award::listFrom(reply["rewardFormat"]);
    // The awards are credited when the answer comes, before done and well before markClaimed.
    userModel::award(awards);
    done(awards);
  });
}

void AllServerShoppingViewModel::markClaimed(int64_t level) {
  tGetAward.push_back(level);
  changed(Topic::claims);
}

}  // namespace groupBuy
