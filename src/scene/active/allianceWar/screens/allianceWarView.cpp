// The cross-server territory war: a map of alliances' regions, the commands of the own alliance and its
// battles.
#include "cUI/prefab.hpp"
#include "gamelib/dialogs/heldFlag.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/roof.hpp"
#include "gamelib/dialogs/rules.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/navigation/bound.hpp"
#include "gamelib/navigation/modelScene.hpp"
#include "gamelib/navigation/openingPictures.hpp"
#include "gamelib/navigation/serverTimer.hpp"
#include "scene/active/allianceWar/model/screenPanels.hpp"
#include "scene/active/allianceWar/screens/battlePanels.hpp"
#include "scene/active/allianceWar/screens/commandPanels.hpp"
#include "scene/active/allianceWar/screens/mapPieces.hpp"
#include "scene/active/allianceWar/screens/territoryMap.hpp"
#include "scene/shared/chat/embed.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "tools/timelib.hpp"

namespace allianceWar {
namespace {

constexpr int captionedRuleButton = 21;
constexpr int64_t chatActivityType = 9;

// Main screen of the war. The data lives in the model, while this class holds the drawn nodes, the
// map and a timer. Buttons send a request through the model, and its answer opens a panel on the
// view. Answers capture `this` and the model outlives the screen, so they are wrapped in
// whileOpen.
class AllianceWarView : public ModelScene<AllianceWarViewModel> {
  void create(const SceneParams&) override {
    gMusic::rePlayBGM("rootDemon");
    setFlag(PlayerFlag::isPlay, false);
    gNewUI::coverRoof(view(), 0);
    // Subscribed once, on the view itself, which stays when rebuild removes its children. The
    // relations subscription belongs to root_ instead and is made anew with it.
    model_->onChange(view(), Topic::entry, [this] { rebuild(); });
    createMainView();
  }

  void rebuild() {
    // The old children stay on show until the answer arrives. Popups are allowed again because
    // openWar may have turned them off for a panel that is now removed with the rest.
    model_->reqEnter({}, whileOpen([this] {
                       model_->allowPopups(true);
                       view().removeChildren();
                       createMainView();
                     }));
  }

  void createMainView() {
    // Must come first: the buttons, the timer, the bindings and the map below all hang on this
    // root.
    root_ = view().add(createMapPiece("createMainView"));
    leaveWith(root_["gTop/btnClose"]);
    root_["_gRule"].add(gUI::createRuleBtn(captionedRuleButton, model_->data.tCurRule));
    gUI::onClick(root_["_btnActiveDetails"], [this] { reqDetails(); });
    gUI::onClick(root_["_btnAttack"], [this] { openWar(WarSide::attack); });
    gUI::onClick(root_["_btndefense"], [this] { openWar(WarSide::defence); });
    gUI::onClick(root_["_imgBtnBuff"], [this] { openMorale(); });
    // map_ is looked up at the click, not now, since showMap fills it later and replaces it
    // whenever relations change.
    gUI::onClick(root_["_imgBtnGo"], [this] { map_.goHome(); });
    for (const char* arrow : {"_imgArrowLeft", "_imgArrowRight"}) animations::breathingScale(root_[arrow]);
    model_->onChange(root_, Topic::relations, [this] { showMap(); });
    // A copy is taken, so the timer keeps the times this view was built with until a rebuild makes
    // a new one.
    const ActivityTime time = model_->data.activeTimeConfig;
    timer_ = root_.every(1000ms, [this, time] { tick(time); });
    model_->setReleation();
    bindToModel(*model_, root_, bindings());
    // The subscription above serves later changes; this call draws the first map.
    showMap();
    addChat();
    if (model_->data.isNewEnter) reqDetails();
  }

  void reqDetails() {
    // Closing the details first updates the own membership in the model; reports that are waiting
    // then open through the second callback.
    model_->reqActiveDetails(whileOpen([this] {
      openDetails(view(), model_, [this] { model_->setMyAlliMember(); }, [this] { showReports(); });
    }));
  }

  void showReports() {
    openFightReports(view(), model_, whileOpen([this] { afterReports(); }));
    // Cleared only after the panel has been opened from them; the other way round it would have
    // nothing to show.
    model_->clearReports();
  }

  // Popups are allowed again once the regions won have been visited.
  void afterReports() const {
    // The model outlives the screen; what the dialog's button does after the screen has gone is harmless.
    const Callback allow = [model = model_] { model->allowPopups(true); };
    // Without regions there is nothing to visit on the map, so the notice takes the place of the
    // tour and its button allows popups again.
    if (model_->data.myAllianceAreaNum <= 0) {
      gUI::showTextOption({.texts = {"联盟已被淘汰"}, .okListener = allow, .showType = ShowType::okOnly});
      return;
    }
    // Popups stay off during the tour of the gains; the map is handed the callback that allows
    // them again.
    map_.visitGains(allow);
  }

  void openWar(WarSide kind) {
    const Callback open = whileOpen([this, kind] {
      // Turned off before the panel opens, so that tick does not ask for reports and lay them over
      // it.
      model_->allowPopups(false);
      openWarPanel(view(), model_, kind);
    });
    kind == WarSide::attack ? model_->reqAttack(open) : model_->reqDefend(open);
  }

  void openMorale() {
    // A true result ends the click here, before a request is sent.
    if (model_->btnToast()) return;
    model_->reqGoMorale(whileOpen([this] { openMoralePanel(view(), model_); }));
  }

  cui::Bindings bindings() const {
    // Capturing this reference by reference binds the lambdas to the model's data, not to this
    // stack frame, so they read current values after the function has returned. The local helpers
    // bonus and starts do end with the frame and are therefore captured by copy.
    const AllianceWarData& data = model_->data;
    const auto bonus = [&data] {
      const auto row = data.buyBuffIndex.find(data.moraleLv);
      // A morale level without a row, such as one not bought yet, counts as no bonus and so hides
      // the badge.
      return row == data.buyBuffIndex.end() ? 0 : row->second.bonus;
    };
    // The war starts still to come of the attacks (0) or the defences (1).
    const auto starts = [&data](size_t list) {
      // Before the war starts are known the count is 0, which also hides the badge.
      return data.tEndResTime ? (*data.tEndResTime)[list].size() : 0;
    };
    return {{"isInAlliance", [&data] { return data.isPlayer2; }},
            {"hasNoVoucher", [&data] { return !data.isPlayer; }},
            {"hasMoraleBonus", [&data, bonus] { return data.isPlayer && bonus() > 0; }},
            {"moraleBonus", bonus},
            {"attackStarts", [starts] { return starts(0); }},
            {"hasAttackStarts", [&data, starts] { return data.isPlayer && starts(0) > 0; }},
            {"defenceStarts", [starts] { return starts(1); }},
            {"hasDefenceStarts", [&data, starts] { return data.isPlayer && starts(1) > 0; }}};
  }

  void showMap() {
    const Node group = root_["_gMapGroup"];
    // The old map is removed first, or each change of relations would stack another one in the
    // group.
    group.removeChildren();
    map_ = buildTerritoryMap(view(), model_,
                             {.touchArea = root_["_touchMask"],
                              .leftArrow = root_["_imgArrowLeft"],
                              .rightArrow = root_["_imgArrowRight"]});
    group.add(map_.root);
  }

  void addChat() const {
    chat::chat({.g = root_["_gChat/gStrip"],
                .cType = 1,
                .isActive = chat::Mode::mixed,
                .cType2 = 2,
                .activityType = chatActivityType,
                .activeType = activeType});
  }

  // The results of every war start passed, asked for until its result time; and the end of the claiming,
  // as the view was built.
  void tick(const ActivityTime& time) {
    const int64_t now = timelib::getCurTime();
    // At `iEnd` itself, even while a settlement that outlasts the claiming keeps the clock short of its end.
    if (now >= time.iEnd) return endClaiming();
    const AllianceWarData& data = model_->data;
    // Without a voucher or known war starts there are no results to ask for.
    if (!data.isPlayer || !data.tEndResTime) return;
    for (const int list : {0, 1}) {
      const std::vector<int64_t>& starts = (*data.tEndResTime)[list];
      // A list whose starts all lie ahead, or an empty one, costs no request; one start reached,
      // even at this very second, is enough to go on.
      if (std::ranges::none_of(starts, [now](int64_t start) { return start <= now; })) continue;
      // Relations are dropped even while popups are held off; only the request for reports waits.
      // `starts` is not used after this call, as it refers to lists that the model may replace.
      model_->dropEndedRelations();
      if (data.popupsAllowed) model_->reqFightPopList(whileOpen([this] { showReports(); }));
    }
  }

  void endClaiming() {
    // The timer must stop first, or tick would open this notice again each second.
    timer_.cancel();
    gUI::showTextOption(
        {.texts = {"领奖时间已结束"}, .okListener = [] { gUI::homeORmap(); }, .showType = ShowType::okOnly});
  }

  // Assigned anew by each createMainView, so nodes taken from an earlier root must not be kept
  // across a rebuild.
  Prefab root_;
  TerritoryMap map_;
  // Kept so that endClaiming can stop the ticking.
  Task timer_;
};

// The constructor runs during static initialisation. The opening pictures below use the same
// screen name, so the two strings must change together.
const RegisteredScreen<AllianceWarView, AllianceWarViewModel> registration{"active.allianceWarView"};
// A first entry opens on the details, whose awards glow.
const OpeningPictures opening{
    "active.allianceWarView",
    {.builders = {"active.allianceWar.allianceWarMapFabs:createMainView",
                  "common.activeDetailViewFabs:createDetailView_2"},
     // The map's first page and the cities on it are built in code.
     .files = {"assets/newImage/scene/allianceWar/bg/1.jpg",
               "assets/image/scene2/unionclash/city/build1/2.png",
               "assets/image/scene2/unionclash/city/build1/3.png",
               "assets/newImage/scene/allianceWar/other/infoBg.png", "assets/sheet/effect/box_light.png"}}};

}  // namespace
}  // namespace allianceWar
