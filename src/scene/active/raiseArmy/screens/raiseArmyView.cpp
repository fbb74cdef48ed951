// The one scene of the race: the theme list when several themes run, else the theme's hub.
#include "data/storageData.hpp"
#include "data/storedSlot.hpp"
#include "gamelib/dialogs/heldFlag.hpp"
#include "gamelib/navigation/modelScene.hpp"
#include "platform/display/shape.hpp"
#include "scene/active/raiseArmy/rules/plotMark.hpp"
#include "scene/active/raiseArmy/screens/mainScreen.hpp"
#include "scene/active/raiseArmy/screens/overlays.hpp"
#include "scene/active/raiseArmy/screens/themeList.hpp"
#include "scene/shared/chat/embed.hpp"

namespace raiseArmy {

// Updates the caller's mark in place and says whether the plot is due now. A mark from an earlier
// run is replaced, so each later start earns a fresh showing: {100, shown} met with aStart 200
// becomes {200, not shown}, and a participant then gets true once. A spectator gets false without
// using the showing up, so it is still due if they take part later in that run.
bool takePlot(PlotMark& mark, int64_t aStart, bool isParticipant) {
  if (mark.start < aStart) mark = {aStart, false};
  if (mark.isShown || !isParticipant) return false;
  mark.isShown = true;
  return true;
}

namespace {

const storageData::Slot<PlotMark, std::string> plotMarks{storageData::tUserPerData,
                                                         {"ariseArmyPlotTime", storageData::given}};

class RaiseArmyView : public ModelScene<RaiseArmyViewModel> {
  void create(const SceneParams&) override {
    setFlag(PlayerFlag::isPlay, false);
    chat::resetKuafu();
    if (model_->opensOnList()) {
      return createListView(
          view(), *model_, [this](int smallType, Callback onLeave) { enterFromList(smallType, onLeave); },
          [this] { leave(); });
    }
    enterTheme({.iActiveID = model_->iActiveType, .onComplete = [this] { leave(); }});
  }

  void enterFromList(int smallType, Callback onLeave) {
    model_->reqEnterTheme(
        smallType, whileOpen([this, smallType, onLeave] {
          // The list's own onLeave goes on as onComplete, so finishing a theme entered here does
          // not leave the scene as the direct route does.
          enterTheme({.iActiveID = smallType, .isReturnListView = true, .onComplete = onLeave});
        }));
  }

  void enterTheme(const MainViewOptions& options) {
    const std::string key = std::to_string(options.iActiveID);
    PlotMark mark = plotMarks.get(key);
    const bool isDue = takePlot(mark, model_->tCurActiveConfig.aStart, model_->isParticipant());
    // Stored before anything plays, so a plot cut short is not shown again. It is stored when not
    // due as well, because takePlot may just have moved the mark to a new start.
    plotMarks.set(key, mark);
    storageData::saveUserAreaStroage();
    if (!isDue) return showMainView(view(), *model_, options);
    showPlotView(view(), *model_, whileOpen([this, options] { showMainView(view(), *model_, options); }));
  }
};

const RegisteredScreen<RaiseArmyView, RaiseArmyViewModel> registration{"active.raiseArmyView"};

}  // namespace
}  // namespace raiseArmy
