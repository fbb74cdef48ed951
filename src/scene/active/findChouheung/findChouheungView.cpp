// The beauty search: one board a server, where each reveal unveils one beauty until someone finds the target.
#include <memory>

#include "data/runtimeData.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/navigation/gotoScene.hpp"
#include "gamelib/navigation/modelScene.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "scene/active/findChouheung/gallery.hpp"
#include "scene/active/findChouheung/missionPanel.hpp"
#include "scene/active/findChouheung/pieces.hpp"
#include "scene/active/findChouheung/searchBoard.hpp"
#include "tools/animations.hpp"
#include "tools/common.hpp"
#include "tools/gMusic.hpp"
#include "tools/timelib.hpp"

namespace findChouheung {
namespace {

constexpr Millis bubbleTurn = 3000ms;

// The entry screen, from which the board, the missions and the gallery open. Each of them, when
// opened by this screen's buttons, updates root_ on closing, so that the news dots are read again.
class FindChouheungView : public ModelScene<FindChouheungViewModel> {
  void create(const SceneParams&) override {
    gMusic::rePlayBGM("returnCareer");
    cui::newMaskLayer(view(), 0.4);
    root_ = view().add(createPiece("createMainView"));
    animations::breathingScale(root_["_btnJoin"], {});
    runBubbles();
    // The dots and the mission button follow the panels that the player closes, not the answers under them.
    root_.bind(bindings());
    placeRuleLink();
    gUI::onClick(root_["_gRule"], [this] { gUI::systemRules(model_->ruleExtract()); });
    // With a rank limit, the information moves by `limitRoom` to leave space for the line that
    // states the limit.
    if (model_->trumpetLimit.rankLimit > 0) root_["_gInfo"].moveBy(0, fabs().number("limitRoom"));
    gUI::onClick(root_["_btnJoin"], [this] { join(); });
    gUI::onClick(root_["_btnMission"], [this] { openMissions({}); });
    gUI::onClick(root_["_btnAward"],
                 [this] { showGallery(view(), *model_, whileOpen([this] { root_.update(); })); });
    gUI::onClick(root_["_gTop/btnClose"], [] { gUI::homeORmap(); });
  }

  cui::Bindings bindings() const {
    // The bindings keep this reference into the model, so they read the limit's current values at
    // each update. At most one limit line applies: rank limit 20 with VIP level 3 gives limitsVip,
    // with VIP level 0 limitsRank, and without a rank limit neither holds.
    const Participation& limit = model_->trumpetLimit;
    return {
        {"start", [this] { return timelib::formatDate(model_->time.aStart); }},
        {"end", [this] { return timelib::formatDate(model_->time.aEnd); }},
        {"area", [] { return gFunc::getPlatString(runtimeData::data().areaType); }},
        {"prop", [this] { return model_->propName(); }},
        {"rankLimit", [&limit] { return limit.rankLimit; }},
        {"vipLevel", [&limit] { return limit.vipLevel; }},
        {"limitsVip", [&limit] { return limit.rankLimit > 0 && limit.vipLevel > 0; }},
        {"limitsRank", [&limit] { return limit.rankLimit > 0 && limit.vipLevel <= 0; }},
        {"mayOpenMissions", [this] { return mayOpenMissions(); }},
        {"hasMissionNews", [this] { return mayOpenMissions() && model_->hasMissionNews(); }},
        {"hasGalleryNews", [this] { return model_->isGalleryNew(); }},
    };
  }

  bool mayOpenMissions() const {
    // Missions are closed in the preview, during awarding and after the end. The news dot uses the
    // same test, so it does not show while they cannot be opened.
    const ActiveState state = model_->getActiveState();
    return model_->trumpetLimit.mayJoin && state != ActiveState::preview && state != ActiveState::awarding &&
           state != ActiveState::over;
  }

  void runBubbles() {
    // The count is shared so that it lives on between timer calls. The invitation shows first;
    // turn 1, after 3s, brings the warning, and turn 2 the invitation again.
    const auto turn = std::make_shared<int>(0);
    animations::popIn(root_["_gChatInvite"], {});
    every(bubbleTurn, [this, turn] {
      const bool isOdd = ++*turn % 2 == 1;
      root_["_gChatInvite"].setVisible(!isOdd);
      root_["_gChatWarning"].setVisible(isOdd);
      animations::popIn(root_[isOdd ? "_gChatWarning" : "_gChatInvite"], {});
    });
  }

  // After the introduction's last line, where the link fits in the line's width; the gap may run past it.
  void placeRuleLink() const {
    const PrefabModule layout = fabs();
    const double width = layout.number("ruleLineWidth");
    const Text rule = root_.label("_txtRule");
    const double last = common::uWidthThird(rule.text(), width, layout.number("ruleFont"));
    // With a line width of 500 and a link of 100, a last line of 380 takes the link and one of 420
    // does not; the link then keeps its place in the layout.
    if (last + root_["_txtRuleLink"].width() > width) return;
    root_["_gRule"].at(rule.x() + last + layout.number("ruleLinkGap"), rule.y() + rule.height());
  }

  bool refusesAsOver() const {
    // Tested at each tap that joins or opens the missions, as the activity may end while the
    // screen stays open. True means that the notice is up and the caller must stop.
    if (model_->getActiveState() != ActiveState::over) return false;
    gUI::showTextOption({.texts = {stateText(ActiveState::over)},
                         .okListener = [] { gFunc::gotoScene("home.homeView"); },
                         .showType = ShowType::okOnly,
                         .parent = view()});
    return true;
  }

  void join() {
    if (refusesAsOver()) return;
    model_->reqMainView(whileOpen([this] {
      // Zero makes the next takeRound() return true, so a board that is opened again takes in its
      // round even if the number has not changed.
      model_->board.oldRound = 0;
      const Node layer = newGroup(view());
      board_ = std::make_unique<SearchBoard>(layer, *model_, host(), [this] {
        root_.update();
        // The board itself makes this call, so resetting it at once would destroy an object whose
        // code is still running. The zero delay lets the call return first.
        after(0ms, [this] { board_.reset(); });
      });
    }));
  }

  // Lets the board open the gallery and the missions without knowing this view; both hang from the
  // view, not from the board's layer.
  BoardHost host() {
    return {.openGallery = [this](Callback onClose) { showGallery(view(), *model_, onClose); },
            .openMissions = [this](Callback onClose) { openMissions(onClose); },
            .goHome = [] { gFunc::gotoScene("home.homeView"); }};
  }

  void openMissions(Callback onClose) {
    if (refusesAsOver()) return;
    model_->reqMission(whileOpen([this, onClose] {
      showMissionPanel(view(), *model_, [this, onClose] {
        root_.update();
        // `onClose` is empty when this screen's own button opens the missions, and set when the
        // board asks for them.
        if (onClose) onClose();
      });
    }));
  }

  Prefab root_;
  // Set only while the board is open. The board uses the model and calls back into this view, so
  // it must not outlive them.
  std::unique_ptr<SearchBoard> board_;
};

// Building this constant during static initialisation ties the view and its model to the screen's
// name.
const RegisteredScreen<FindChouheungView, FindChouheungViewModel> registration{"active.findChouheungView"};

}  // namespace
}  // namespace findChouheung
