// The warlords: the leader releases an alliance nickname, members take it on, and tiers of rewards unlock.
#include "cUI/gColor.hpp"
#include "cUI/prefab.hpp"
#include "data/serverData.hpp"
#include "gamelib/awards/itemFrame.hpp"
#include "gamelib/config/products.hpp"
#include "gamelib/config/reloadPanel.hpp"
#include "gamelib/dialogs/rules.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/media/effectSprite.hpp"
#include "gamelib/navigation/modelScene.hpp"
#include "gamelib/navigation/serverTimer.hpp"
#include "gamelib/widgets/fabInit.hpp"
#include "model/prop.hpp"
#include "model/queries.hpp"
#include "model/userModel.hpp"
#include "platform/input/textField.hpp"
#include "scene/active/warlords/popups.hpp"
#include "scene/active/warlords/rewardList.hpp"
#include "scene/shared/chat/embed.hpp"
#include "tools/common.hpp"
#include "tools/timelib.hpp"
#include "util/numlib.hpp"
#include "util/stringUtil.hpp"
#include "util/text.hpp"

namespace warlords {
namespace {

constexpr int nameCounterLimit = 8;  // the nickname check's own limit
// The lowest office level that may enter: 5 gets the toast, 6 goes on.
constexpr int allianceOffice = 6;
constexpr int ruleStyle = 21;
const char* const allianceTables[] = {"allianceRecharge", "alliance", "allianceBuild", "allianceBoss",
                                      "allianceExchange"};

void gotoAlliance() {
  if (userModel::data().officeLV < allianceOffice)
    return void(gUI::toast(
        stringUtil::format("官品达{1}方可解锁联盟系统", userModel::getOfficeName(allianceOffice))));
  const auto open = [] { gFunc::gotoScene("map.allianceView"); };
  // The alliance scene is opened at once only if every listed table is present; otherwise the
  // opening is handed to checkServerData as its callback.
  const bool isLoaded =
      std::ranges::all_of(allianceTables, [](const char* name) { return serverData::has(name); });
  if (isLoaded) return open();
  gUI::checkServerData(open);
}

// The main screen: a name panel for releasing the prefix or changing the nickname, the reward list
// and the countdown. The root prefab owns the list and its bindings read the model on each update,
// so most changes need only an update. Two things do not follow by themselves: the input fields,
// set by fillNamePanel, and the tier records, made by takeTiers. refill does both.
class WarlordsView : public ModelScene<WarlordsViewModel> {
  void create(const SceneParams&) override { createMainView(); }

  void createMainView() {
    root_ = view().add(fabs().create("createMainView"));
    model_->onChange(root_, WarlordsViewModel::Topic::entry, [this] { refill(); });
    gUI::onRelease(root_, [] { textEntry::end(); });
    leaveWith(root_["_gTopTitle/btnClose"], [] {
      textEntry::end();
      gUI::homeORmap();
    });
    // Built before the bind, which takes the list's row hook and a binding that reads rewards_.
    // The root owns the object; rewards_ only points to it.
    rewards_ = &root_.own<RewardList>(*model_, root_, view(), [this] { fillNamePanel(); });
    root_.bind(bindings(), {{"tiers", rewards_->tierHook()}});

    nameField().setHandlerFunction([this](cui::InputField::Event) { root_.update(); });
    prefixField().setHandlerFunction([this](cui::InputField::Event) { root_.update(); });
    gFabInit::initButtonFab(root_["_gChangeName/_btnChange"], "修改");
    gFabInit::initButtonFab(root_["_gPrefixName/_btnPrefix"], "发布");
    gUI::onClick(root_["_gChangeName/_btnChange"], [this] { rename(); });
    gUI::onClick(root_["_gPrefixName/_btnPrefix"], [this] { release(); });
    gUI::onClick(root_["_gNoAlli/_txtGoto"], gotoAlliance);
    gUI::onClick(root_["_btnLeaveMsg"], [this] {
      textEntry::end();
      showMessageEditor(view(), *model_);
    });
    underline(root_["_gNoAlli/_txtGoto"], fabs().number("gotoUnderlineGap"));
    fillNamePanel();

    const Node fire = root_.add(gUI::createEffectSprite({.name = "sutra/fire", .time = 1500ms, .loop = 0}));
    fire.at(fabs().point("fireAt")).setScale(fabs().number("fireScale"));
    // Must come before either scroll below, because the first take is what finds the first
    // claimable tier.
    rewards_->takeTiers();
    // A message from the leader is shown first, and the scroll then waits until its popup is
    // closed.
    if (model_->message.isLeft())
      showLeaderMessage(view(), model_->message, whileOpen([this] { rewards_->scrollToFirstClaimable(); }));
    else
      rewards_->scrollToFirstClaimable();

    // Stored before the first direct tick, which cancels countdown_ if the event is already over.
    // That direct call fills the time left without waiting for the next second.
    countdown_ = gFunc::everySecond(root_, [this](int64_t now) { tick(now); });
    tick(timelib::getCurTime());
    root_["_gRule"].add(gUI::createRuleBtn(ruleStyle, model_->rules(), [] { textEntry::end(); }));
  }

  cui::Bindings bindings() {
    // A missing config falls back to a default ActivityTime for the two dates. The time left
    // depends on now_ instead and stays blank until a tick has found the event running: with an
    // end at 1000 and a tick at 940 it formats 60.
    const ActivityTime run = model_->activeTimeConfig.value_or(ActivityTime{});
    return {
        {"start", [run] { return timelib::formatDayHour(run.iStart); }},
        {"end", [run] { return timelib::formatDayHour(run.iEnd); }},
        {"timeLeft", [this] { return now_ ? timelib::format(model_->activeTimeConfig->iEnd - *now_) : ""; }},
        {"cardName", [] { return propModel::getPropName(renameCardID); }},
        {"isLeader", [this] { return model_->isLeader(); }},
        {"hasNoAlliance", [this] { return !model_->isInAlliance(); }},
        {"canRelease", [this] { return canRelease(); }},
        {"canRename", [this] { return model_->isInAlliance() && !canRelease(); }},
        {"isReleased", [this] { return model_->isReleased(); }},
        {"isUnreleased", [this] { return !model_->isReleased(); }},
        {"prefixName", [this] { return model_->prefixName; }},
        {"isRenamed", [this] { return isRenamed(); }},
        {"isRenameOpen", [this] { return !isRenamed(); }},
        {"tiers", [this] { return rewards_->tiers(); }},
        {"nameTyped", [this] { return typedIn(nameField()); }},
        {"nameLimit", [] { return nameCounterLimit; }},
        {"nameTone", [this] { return typedIn(nameField()) > nameCounterLimit ? "red" : "green"; }},
        {"prefixTyped", [this] { return typedIn(prefixField()); }},
        {"prefixLimit", [this] { return model_->lenLimit.prefix; }},
        {"prefixTone", [this] { return typedIn(prefixField()) > model_->lenLimit.prefix ? "red" : "green"; }},
    };
  }

  // The counters and their colours both use this length. It only informs while typing; whether a
  // name is accepted is decided by inputLimit on the click.
  static int typedIn(const cui::InputField& field) { return common::ulen(field.text()); }
  // Picks between the two panels: a leader who has not released yet gets the prefix panel, and
  // everyone else in the alliance gets the rename panel, as does the leader after the release.
  bool canRelease() const { return model_->isInAlliance() && !model_->isReleased() && model_->isLeader(); }
  // A changed name counts only together with a released prefix, so until the release the rename
  // side stays open.
  bool isRenamed() const { return model_->isReleased() && model_->isChange; }

  void tick(int64_t now) {
    // now_ moves only while the event is counting, so after the end the text keeps the last
    // counted time.
    if (model_->isCountingAt(now)) {
      now_ = now;
      root_.update();
      return;
    }
    countdown_.cancel();
    // Once: the ticks of the opening second come before the task that they would stop.
    if (std::exchange(isEndShown_, true)) return;
    // The exchange above returned false on the first call and true from then on, so this dialog is
    // shown once however many ticks still arrive. Its only button leaves the screen.
    gUI::showTextOption(
        {.texts = {"活动已结束"}, .okListener = [] { gUI::homeORmap(); }, .showType = ShowType::okOnly});
  }

  void refill() {
    fillNamePanel();
    rewards_->takeTiers();
  }

  cui::InputField nameField() const { return root_.input("_gChangeName/_inputName"); }
  cui::InputField prefixField() const { return root_.input("_gPrefixName/_inputPrefix"); }

  // The panel's fields are the player's to type in, so they are set afresh only when the panel is filled.
  void fillNamePanel() {
    // The old chat is removed first, as each fill adds a new one; outside an alliance the place
    // stays empty.
    root_["_gChat"].removeChildren();
    if (model_->isInAlliance()) fillAllianceNames();
    root_.update();  // after the fields, whose lengths the counters show
  }

  void fillAllianceNames() {
    const Node chat = chat::chat({.g = view(), .cType = 2, .isActive = chat::Mode::general});
    root_["_gChat"].add(chat).setAnchor(0.5, 0.5);
    // After the release the field starts with the prefix, which the new name must contain. Before
    // it, a member finds the field empty and locked and the button grey. The leader's rename field
    // is left alone then, because the prefix panel is the one shown.
    if (model_->isReleased()) {
      nameField().setText(model_->prefixName).setEnable(true);
      // Takes back the grey that a fill before the release may have left on the button.
      gColor::setGray(root_["_gChangeName/_btnChange"], false);
      // Comes after the field was enabled, since a player who has already renamed must end up with
      // it locked and showing the current nickname.
      if (model_->isChange) lockRenamed(userModel::data().nickName);
    } else if (!model_->isLeader()) {
      nameField().setText("").setEnable(false);
      gColor::setGray(root_["_gChangeName/_btnChange"]);
    }
  }

  void lockRenamed(const std::string& name) {
    nameField().setText(name).setEnable(false);
    root_.update();
  }

  void release() {
    textEntry::end();
    // No value from inputLimit ends the release before the confirmation. The accepted text is
    // copied into the callback, so typing after this point cannot change what the player confirms.
    const auto accepted = numlib::inputLimit({.str = prefixField().text(), .len = model_->lenLimit.prefix});
    if (!accepted) return;
    gUI::showTextOption({.texts = {"是否设置联盟专属昵称为",
                                   {*accepted, "green", 30, true},
                                   {"确定后，无法再次更改", "red", 24}},
                         .okListener = whileOpen([this, name = *accepted] {
                           model_->reqPrefix(name, whileOpen([this] { fillNamePanel(); }));
                         })});
  }

  void rename() {
    textEntry::end();
    // The card is checked before the name, so a player without one is offered the purchase
    // whatever is in the field.
    if (userModel::propNumber(renameCardID) <= 0) return offerCard();
    const auto accepted = numlib::inputLimit({.str = nameField().text()});
    if (!accepted) return;
    // The prefix test uses the text inputLimit returned, the same text that is confirmed and sent.
    if (!common::matchStr(*accepted, model_->prefixName))
      return void(gUI::toast("所修改昵称必须包含联盟专属字符"));
    gUI::showTextOption({.texts = {"是否修改昵称为", {*accepted, "green"}},
                         .okListener = whileOpen([this, name = *accepted] {
                           model_->reqChange(name, whileOpen([this, name] { afterRename(name); }));
                         })});
  }

  void afterRename(const std::string& name) {
    // The player may have left the alliance by the time the answer comes, so this is checked first
    // and the whole screen is refilled.
    if (!model_->isInAlliance()) {
      gUI::toast("您已不在该联盟");
      return refill();
    }
    // Locks the field only if the model now records the change, and shows the name that was sent.
    // The tiers are taken again either way.
    if (model_->isChange) lockRenamed(name);
    rewards_->takeTiers();
  }

  // Buying a card does not resume the renaming: the player is told of the purchase and has to
  // press the button again.
  void offerCard() {
    const std::string card = propModel::getPropName(renameCardID);
    gNewUI::createItemFrame({.format = Award::gold(userModel::data().gold),
                             .num = model_->changePropPrice,
                             .text1 = "道具不足，是否消耗",
                             .text2 = "元宝购买" + card + "×1",
                             .okListener = whileOpen([this] {
                               // Gold is compared when the player agrees, not when the offer
                               // opens, so gold gained or spent meanwhile counts. Having exactly
                               // the price is enough: at a price of 100, 100 gold buys and 99
                               // leads to the recharge screen.
                               if (model_->changePropPrice > userModel::data().gold)
                                 return void(gUI::gotoRecharge());
                               model_->reqChangeProp(whileOpen([] { gUI::toast("购买成功！"); }));
                             })});
  }

  Prefab root_;
  RewardList* rewards_ = nullptr;
  Task countdown_;
  std::optional<int64_t> now_;
  bool isEndShown_ = false;
};

// Registers the view and its model under the scene name when the program's static objects are
// initialised, so no direct call to the class is needed here.
const RegisteredScreen<WarlordsView, WarlordsViewModel> registration{"active.warlordsView"};

}  // namespace
}  // namespace warlords
