// The cross-server territory war: a map of alliances' regions, the commands of the own alliance and its
// battles.
#include "cUI/prefab.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/roof.hpp"
#include "gamelib/dialogs/rules.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/navigation/modelScene.hpp"
#include "gamelib/navigation/openingPictures.hpp"
#include "gamelib/navigation/serverTimer.hpp"
#include "model/userModel.hpp"
#include "scene/active/allianceWar/commandPanels.hpp"
#include "scene/active/allianceWar/mapPieces.hpp"
#include "scene/active/allianceWar/screenPanels.hpp"
#include "scene/active/allianceWar/territoryMap.hpp"
#include "scene/shared/allianceFight/multiAllianceFight.hpp"
#include "scene/shared/chat/multiChatUI.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "tools/timelib.hpp"

namespace allianceWar {
namespace {

constexpr int captionedRuleButton = 21;
constexpr int64_t chatActivityType = 9;
constexpr double chatDrop = 130;

// The scene's root screen. screen_ carries the model and the redraw callbacks to the panels and
// the map, while root_ is the current main piece. A rebuild replaces root_ and everything bound to
// it, but keeps screen_ and the model.
class AllianceWarView : public ModelScene<AllianceWarViewModel> {
  // The entry answer is mapped before createMainView, which reads the mapped data as it builds.
  void create(const SceneParams& params) override {
    gMusic::rePlayBGM("rootDemon");
    userModel::data().isPlay = false;
    gNewUI::coverRoof(view(), 0);
    mapEntry(params.enterData);
    screen_.root = view();
    screen_.model = model_;
    multiTimeUI::init(model_);
    multiAllianceFight::init(
        {.model = model_, .gPar = view(), .activeType = multiAllianceFight::Variant::territoryWar});
    model_->createScene = whileOpen([this] { rebuild(); });
    // Set once here and not in createMainView, as it depends on screen_ alone and so outlives a
    // rebuild.
    screen_.openDeclareList = [this](Callback onDeclared) {
      openDeclareList(screen_, std::move(onDeclared));
    };
    createMainView();
  }

  // The answer's parts count from 1. getPlanData comes last because it copies comboBase out of the
  // base configuration.
  void mapEntry(const Value& enter) const {
    model_->mappingEnter(enter[1]);
    model_->mappingEnter2(enter[2]);
    model_->mappingEnter3(enter[3]);
    model_->getPlanData();
  }

  // The old screen stays up until the new entry answer has come; only then is it taken down and
  // built again from the fresh data.
  void rebuild() {
    model_->reqEnter({}, whileOpen([this](const Value& enter) {
                       mapEntry(enter);
                       // openWar switches this off, so a rebuilt screen has to switch the report
                       // popups on again.
                       model_->data.flagePop = true;
                       view().removeChildren();
                       createMainView();
                     }));
  }

  // Runs at creation and after each rebuild. The callbacks put into screen_ here are bound to the
  // new root_, replacing those that belonged to the removed piece.
  void createMainView() {
    root_ = view().add(createMapPiece("createMainView"));
    leaveWith(root_["gTop/btnClose"]);
    root_["_gRule"].add(gUI::createRuleBtn(captionedRuleButton, model_->data.tCurRule));
    gUI::onClick(root_["_btnActiveDetails"], [this] { reqDetails(); });
    gUI::onClick(root_["_btnAttack"], [this] { openWar(1); });
    gUI::onClick(root_["_btndefense"], [this] { openWar(2); });
    gUI::onClick(root_["_imgBtnBuff"], [this] { openMorale(); });
    // imgBtnGoFunc is looked up at the tap, so the button runs whatever function screen_ holds by
    // then.
    gUI::onClick(root_["_imgBtnGo"], [this] { screen_.imgBtnGoFunc(); });
    const AllianceWarData& data = model_->data;
    root_["_imgBtnGo"].setVisible(data.isPlayer2);
    for (const char* arrow : {"_imgArrowLeft", "_imgArrowRight"}) animations::breathingScale(root_[arrow]);
    root_["_gNoTake"].setVisible(!data.isPlayer);
    root_["_playerGroup"].setVisible(data.isPlayer2);
    // Each refresh is stored for the panels to call later, then called through screen_ for the
    // first drawing.
    screen_.refreshMapBuffText = root_.whileAlive([this] { refreshMapBuffText(); });
    screen_.refreshBtnRed12 = root_.whileAlive([this] { refreshBtnRed12(); });
    screen_.refreshMapBuffText();
    const int64_t end = data.activeTimeConfig.iEnd;
    // The end time is captured when the piece is built; a changed event time takes effect only
    // with a rebuild.
    timer_ = root_.every(1000ms, [this, end] { tick(end); });
    root_["_gMapScaleBtn"].hide();
    screen_.onReleaseCity = root_.whileAlive([this] { onReleaseCity(); });
    // This first call also fills the badges: it derives the war starts and then runs
    // refreshBtnRed12, which is why that one is not called separately.
    screen_.onReleaseCity();
    screen_.refreshChat1 = root_.whileAlive([this] { refreshChat1(); });
    screen_.refreshChat1();
    if (data.isNewEnter) reqDetails();
  }

  void reqDetails() {
    model_->reqActiveDetails(whileOpen(
        [this] { openDetails(screen_, [this] { model_->setMyAlliMember(); }, [this] { showReports(); }); }));
  }

  // The reports are cleared only after the panel has opened on them; emptied, they are not shown a
  // second time.
  void showReports() {
    openFightReports(screen_);
    model_->data.tMessage.clear();
  }

  // Kind 1 is attack, anything else defence. Report popups are switched off in the answer rather
  // than at the tap, so a request that brings no answer leaves them on.
  void openWar(int kind) {
    const Callback open = whileOpen([this, kind] {
      model_->data.flagePop = false;
      openWarPanel(screen_, kind);
    });
    kind == 1 ? model_->reqAttack(open) : model_->reqDefend(open);
  }

  void openMorale() {
    // btnToast has already told the player why when it returns true.
    if (model_->btnToast()) return;
    model_->reqGoMorale(whileOpen([this] { openMoralePanel(screen_); }));
  }

  // A morale level without a row counts as bonus 0, and the tip stays hidden, as it does for
  // someone who is not a player.
  void refreshMapBuffText() const {
    const AllianceWarData& data = model_->data;
    const auto row = data.buyBuffIndex.find(data.moraleLv);
    const double bonus = row == data.buyBuffIndex.end() ? 0 : row->second.bonus;
    const bool isShown = data.isPlayer && bonus > 0;
    root_["_addGroup"].setVisible(isShown);
    if (isShown) root_.fill("_addGroup/richText_tip1", bonus);
  }

  // Badge numbers count from 1 and the lists from 0: `_gBtnRed1` shows the size of list 0. With no
  // war starts derived, both counts are 0 and the badges hide.
  void refreshBtnRed12() const {
    const AllianceWarData& data = model_->data;
    for (const int list : {1, 2}) {
      const Node badge = root_[concat("_gBtnRed", list)];
      const size_t count = data.tEndResTime ? (*data.tEndResTime)[list - 1].size() : 0;
      badge.setVisible(data.isPlayer && count > 0);
      badge.f("txtNum").setText(concat(count));
    }
  }

  // Relations are pruned first, so that the badges and the map are drawn from the same state. The
  // map is rebuilt whole, and its old nodes must go first or the two would overlap.
  void onReleaseCity() {
    model_->setReleation();
    refreshBtnRed12();
    const Node group = root_["_gMapGroup"];
    group.removeChildren();
    group.add(buildTerritoryMap(screen_, {.touchArea = root_["_touchMask"],
                                          .goButton = root_["_imgBtnGo"],
                                          .leftArrow = root_["_imgArrowLeft"],
                                          .rightArrow = root_["_imgArrowRight"]}));
  }

  void refreshChat1() const {
    const Node holder = root_["_gChat"];
    // Emptied first, so that a repeated refresh does not stack chat strips.
    holder.removeChildren();
    const Node strip = newGroup(holder).at(0, chatDrop);
    multiChatUI::chat({.g = strip,
                       .cType = 1,
                       .isActive = multiChatUI::Mode::mixed,
                       .cType2 = 2,
                       .activityType = chatActivityType,
                       .activeType = activeType});
  }

  // The results of every war start passed, asked for until its result time; and the end of the event.
  void tick(int64_t end) {
    const int64_t now = timelib::getCurTime();
    if (now >= end) {
      // Cancelled before the dialog opens; otherwise another one would open every second.
      timer_.cancel();
      gUI::showTextOption({.texts = {"领奖时间已结束"},
                           .okListener = [] { gUI::homeORmap(); },
                           .showType = ShowType::okOnly});
      return;
    }
    AllianceWarData& data = model_->data;
    if (!data.isPlayer || !data.tEndResTime) return;
    for (const int list : {0, 1}) {
      const std::vector<int64_t>& starts = (*data.tEndResTime)[list];
      // With now at 1000, starts of 900 and 1200 pass this test because of the 900; a list holding
      // only 1200 is skipped.
      if (std::ranges::none_of(starts, [now](int64_t start) { return start <= now; })) continue;
      model_->setReleation();
      refreshBtnRed12();
      // While a war panel has popups switched off, the pruning and the badges go on, and only the
      // request for reports is held back.
      if (data.flagePop) model_->reqFightPopList(whileOpen([this] { showReports(); }));
    }
  }

  Screen screen_;
  Prefab root_;
  // Kept so that tick can cancel it; assigned anew by each createMainView.
  Task timer_;
};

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
