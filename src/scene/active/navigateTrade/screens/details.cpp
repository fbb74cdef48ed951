/*
 * Assembles the details dialog from two tabs, the alliance's award and the personal tiers, and
 * supplies the callbacks with which the shared panel fills lists, draws strips, sends requests and
 * celebrates awards. The tabs are made before the dialog exists, so their callbacks share a state
 * object: the opening callback puts the dialog's root into it, and the rank and settlement replies
 * are stored there for later display. A personal tier is claimed from its own row, outside the
 * award callbacks of the alliance tab.
 */
#include "scene/active/navigateTrade/screens/details.hpp"

#include <algorithm>
#include <cmath>

#include "cUI/prefab.hpp"
#include "cUI/timing.hpp"
#include "gamelib/dialogs/boxDialog.hpp"
#include "gamelib/dialogs/commonButton.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "model/userModel.hpp"
#include "platform/time/sequence.hpp"
#include "scene/active/navigateTrade/screens/awardItems.hpp"
#include "scene/active/navigateTrade/screens/rankLists.hpp"
#include "scene/shared/details/awardGain.hpp"
#include "scene/shared/details/detailDialog.hpp"
#include "scene/shared/mvpVote/votePanel.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "util/numlib.hpp"
#include "util/stringUtil.hpp"

namespace navigateTrade {
namespace {

using Model = std::shared_ptr<NavigateTradeViewModel>;

constexpr int stripButtonType = 153;
// clang-format off
constexpr const char* summary = "活动期间，拥有【{1}】的玩家方可参与跨服联盟大航海活动；进入活动时，将以玩家官品和所穿戴称号给予初始资金，可通过买卖商品进行资金积累；活动结束时根据联盟总资金排名即可领取丰厚奖励；";
// clang-format on

PrefabModule awardLayout() { return gFabsMgr("active.tradeView.tradeAwardFabs"); }

// What the dialog keeps: the MVP name, and the answers that the rank pages show.
struct DetailState {
  std::string mvpName;
  // Filled by `reqRank` and read by `showRank`, so the request has to be answered before the list
  // is opened.
  Value rankReply;
  Node root;  // of the dialog, once open
};

// A first entry of 0 or a blank name is nobody yet.
std::optional<std::string> firstClaimer(const NavigateTradeViewModel& model) {
  const std::string name = model.firstMvp[3].text();
  if (!userModel::data().isOpenMvpVote.isOn() || model.firstMvp[1].integer() == 0 || name.empty()) {
    return std::nullopt;
  }
  return name;
}

// Two tiers share a row, and rows count from 1: five tiers give (5 + 1) / 2 = 3 rows, starting at
// tiers 0, 2 and 4. The claimer's name goes to the first row alone. The callback keeps its own
// copy of the tiers, as the rows are added over several ticks.
void listAlliancePairs(ScrollView list, const Model& model) {
  const AwardTiers rows = model->multiAllianceRankAward;
  const std::optional<std::string> claimer = firstClaimer(*model);
  details::listOneATick(
      list, static_cast<int>((rows.size() + 1) / 2), [list, rows, claimer](int index, double top) {
        return addAlliancePair(list, rows, 2 * (index - 1), top, index == 1 ? claimer : std::nullopt);
      });
}

// The panel is built from the reply to a first request. Votes cast in it go through `voteFun`,
// which turns the answer into VoteData and passes it back through the panel's own callback.
void openVote(Node root, const Model& model) {
  gMusic::playEffect("button");
  model->reqAllianceVote(root.whileAlive([root, model](const Value& reply) {
    const auto vote = [model](int64_t mvpUserID, contest::Voted done) {
      model->reqVote(mvpUserID, [done](const Value& answer) { done(contest::VoteData::from(answer)); });
    };
    // The panel is laid out on the canvas; the dialog's origin is the canvas centre.
    root.add(contest::allianceMvpVoteView({.timeData = model->activeTimeConfig,
                                           .resData = contest::VoteData::from(reply),
                                           .voteFun = vote}))
        .at(-_MW, -_MH);
  }));
}

// The callbacks read the model and the state when they are called, not when they are made. An MVP
// name that arrives with the settlement therefore shows in the next strip that is built.
details::RankAward allianceAward(Node view, const Model& model, const std::shared_ptr<DetailState>& state) {
  return {
      .model = model,
      .strip =
          [model, state] {
            phaseStrip::StripOptions strip{.activeType = activeType,
                                           .awardType = 1,
                                           .strRank = "联盟排名：",
                                           .btnStr = "联盟榜单",
                                           .iRank = model->alliRank.place,
                                           .noJoin = !model->isParticipant(),
                                           .isMvpGet = model->isMvpGet,
                                           .mvpName = state->mvpName};
            // For the vote button it is enough that the flag is not off, while firstClaimer() asks
            // for it to be on.
            if (!userModel::data().isOpenMvpVote.isOff()) {
              strip.onVote = [state, model] { openVote(state->root, model); };
            }
            return strip;
          },
      .reqRank =
          [model, state](Callback done) {
            model->reqGetAlliRankList([state, done](const Value& reply) {
              state->rankReply = reply;
              done();
            });
          },
      .showRank = [view, model, state] { openRankList(view, *model, RankKind::alliance, state->rankReply); },
      .reqAward = [model](Fn<void(const Awards&)> done) { model->reqGetAward(1, done); },
      .celebrate =
          [model](Node over, const Awards& awards) {
            details::showAwardGain(over, awards, details::GainKind::alliancePlace,
                                   model->alliRank.place.place());
          },
      .reqSettle =
          [model, state](Callback done) {
            model->reqSettledDetails([state, done](const Value& reply) {
              // A reply without the name leaves the earlier one in place.
              if (reply["myMVPName"].isPresent()) state->mvpName = reply["myMVPName"][1].text();
              done();
            });
          }};
}

// `index` counts from 1, so tier 3 is element 2. Whether the tier is reached is checked before a
// request goes out, and the tier's `min` names it in that request. After the reply the button
// goes, the dots are refreshed and the stamp comes down; the gain is shown once the stamp has
// finished.
void claimTier(const Model& model, const details::Host& host, int index, Node button, Node stamp) {
  gMusic::playEffect("button");
  const AwardTier tier = model->multiPerRankAward[index - 1];
  if (!hasReached(*model, tier)) {
    gUI::toast("未达到领奖资格");
    return;
  }
  model->reqGetPerAward(static_cast<int>(tier.min), host.root.whileAlive([model, host, index, button,
                                                                          stamp](const Awards& awards) {
    button.hide();
    host.refreshDots();
    const auto celebrate = [host, awards, index] {
      details::showAwardGain(host.root, awards, details::GainKind::tier, index);
    };
    const double scale = awardLayout().number("stampScale");
    animations::seal(stamp.add(phaseStrip::createStamp()).setScale(scale), {.onComplete = celebrate});
  }));
}

void listPersonalTiers(ScrollView list, const Model& model, const details::Host& host) {
  // Shared by the two callbacks below: adding a row records its top, and the scroll looks up the
  // top of the row it wants. It lives on the heap because both run after this function has
  // returned.
  const auto tops = std::make_shared<std::vector<double>>();
  const TierClaim claim = [model, host](int index, Node button, Node stamp) {
    claimTier(model, host, index, button, stamp);
  };
  const auto add = [list, model, claim, tops](int index, double top) {
    tops->push_back(top);
    return addPersonalTier(list, *model, index, top, claim);
  };
  // The tier still to claim comes to the top; the last one stops short, so that it is not alone in view.
  const auto scroll = [list, model, tops] {
    const int target = model->getToY();
    // The target counts from 1. The first row is in view already, and a target past the last row
    // has no top to scroll to.
    if (target <= 1 || target > std::ssize(*tops)) return;
    const double margin = target == std::ssize(*tops) ? awardLayout().number("lastTierMargin") : 0;
    // The content moves up by a negative y, held between the list's end and 0. For a last row at
    // 600 with a margin of 100, y is -500; if the list ends at -450, it stops there.
    const double y = std::clamp(-((*tops)[target - 1] - margin), list.endPosition().y, 0.0);
    list.scrollToPosition({.y = y, .time = 200ms});
  };
  details::listOneATick(list, static_cast<int>(model->multiPerRankAward.size()), add, scroll);
}

// Puts the progress button and the strip into the holder and returns the button. The bound values
// are captured as they are now, so the strip does not follow later changes in the funds.
Node personalStrip(Node view, Node holder, const Model& model, const std::shared_ptr<DetailState>& state) {
  const CommonButton button =
      gUI::createCommonButton({.text = "玩家进度", .size = 22, .parent = holder, .btnType = stripButtonType});
  button.at(awardLayout().point("stripButtonAt"));
  // The personal list is requested afresh at a press and handed straight to the rank view, without
  // passing through the shared state.
  button.onRelease([view, holder, model, state] {
    gMusic::playEffect("button");
    model->reqGetPerRankList(holder.whileAlive(
        [view, model](const Value& reply) { openRankList(view, *model, RankKind::personal, reply); }));
  });
  const Prefab strip = holder.add(awardLayout().create("createPersonalStrip"));
  // Where there is no total, the current funds stand in for it. Rounding up turns 1200.3 into
  // 1201.
  const double funds = std::ceil(model->perRank.totalFunds.value_or(model->perRank.funds));
  strip.bind({{"isParticipant", [isIn = model->isParticipant()] { return isIn; }},
              {"isSpectator", [isIn = model->isParticipant()] { return !isIn; }},
              {"totalFunds", [text = numlib::Y(funds)] { return text; }}});
  return button;
}

}  // namespace

// The state is made anew for a call, so two openings share no replies. The MVP name is read from
// `reply` before the tabs are built, and stays empty if the reply has none.
Popup showActiveDetails(Node view, const Model& model, const Value& reply, Callback onClose) {
  const auto state = std::make_shared<DetailState>();
  if (reply["myMVPName"].isPresent()) state->mvpName = reply["myMVPName"][1].text();
  details::Tab alliance{
      .name = "联盟奖励",
      .fill = [model](ScrollView list, const details::Host&) { listAlliancePairs(list, model); },
      .award = allianceAward(view, model, state)};
  details::Tab personal{
      .name = "个人成就",
      .fill = [model](ScrollView list, const details::Host& host) { listPersonalTiers(list, model, host); },
      .strip = [view, model, state](
                   Node holder, const details::Host&) { return personalStrip(view, holder, model, state); },
      .isRed = [model] { return model->isGetPerAward(); }};

  const ActivityTime& time = model->activeTimeConfig;
  const Popup popup = details::showDetailPanel(
      {.parent = view,
       .frame = details::Frame::tall,
       .maskAlpha = 0.7,
       .theme = "大航海",
       .time = time,
       .showsHours = true,
       .countdown = {.toStart = "活动开始倒计时"},
       .areas = model->tJoinArea,
       .areaLook = gNewUI::battlefieldAreas("assets/image/title/title222.png", 30,
                                            "assets/image/scene/horseRace/image/image35.png"),
       .summary = stringUtil::format(summary, model->voucherName()),
       .rules = model->tCurRule,
       .tabs = {std::move(alliance), std::move(personal)},
       .onOpen =
           [model, state](const details::Host& host) {
             // openVote() adds its panel to this node, so it has to be set as soon as the dialog
             // is open.
             state->root = host.root;
             model->onSettled(host.root, host.refreshDots);
           },
       .onClose = onClose});
  return popup;
}

}  // namespace navigateTrade
