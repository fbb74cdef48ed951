/*
 * Shows the fief's welfares in a box, one row for each kind that has levels, and lets the player
 * buy the next level. Rows are bound to the model, so `upgrade` only checks and sends the request
 * and doesn't touch the row itself. The panel node owns the `WelfarePanel`, whose handlers use
 * `this`.
 */
#include "scene/active/country/screens/welfarePanel.hpp"

#include "gamelib/dialogs/boxDialog.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/bound.hpp"
#include "gamelib/portraits/servantPortraits.hpp"
#include "platform/scroll/scrollView.hpp"
#include "util/numlib.hpp"
#include "util/stringUtil.hpp"
#include "util/text.hpp"

namespace country {
namespace {

constexpr int welfareIndex = 11;

// Puts the number in place of each "#", so "+#%" with 5 becomes "+5%".
std::string withValue(const std::string& effect, double value) {
  return stringUtil::replaceAll(effect, "#", numberText(value));
}

class WelfarePanel {
 public:
  WelfarePanel(Prefab panel, CountryViewModel& model) : panel_(panel), model_(model) {}

  void build() {
    const ScrollView scroll = panel_.scroll("_scroll");
    const double rowStep = courtLayout().number("welfareRowStep");
    double top = 0;
    // Kinds count from 1. A kind without levels is skipped before `top` grows, so it leaves no gap
    // between the rows.
    for (int kind = 1; kind <= static_cast<int>(model_.config.welfare.size()); ++kind) {
      if (model_.config.levelsOf(kind).empty()) continue;
      const Prefab row = scroll.add(courtPiece("createWelfareRow")).as<Prefab>().at(0, top);
      top += rowStep;
      fillIcon(row, kind);
      gUI::onClick(row["_btnUp/btn"], [this, kind] { upgrade(kind); });
      bindToModel(model_, row, rowBindings(kind));
    }
    scroll.setScrollHeight(top);
    bindToModel(model_, panel_, {{"wealth", [this] { return model_.countryInfo.wealth; }}});
  }

 private:
  void fillIcon(Prefab row, int kind) {
    const auto servant = model_.config.servantKinds.find(kind);
    // Kinds listed in `servantKinds` show that servant's scaled portrait, the others an icon
    // chosen by kind.
    if (servant == model_.config.servantKinds.end()) {
      row["_gIcon"].add(courtPiece("createWelfareIcon", {{"kind", kind}}));
      return;
    }
    row["_gIcon"]
        .add(servantModel::createHalfBody(servant->second))
        .setScale(courtLayout().number("servantIconScale"));
  }

  // One welfare's level, what it gives now and next, and the price of the next.
  cui::Bindings rowBindings(int kind) const {
    const CountryViewModel& model = model_;
    const auto level = [&model, kind] { return model.countryInfo.levelOf(kind); };
    // `above` is relative to the current level: at level 3, 0 looks up level 3 and 1 looks up
    // level 4. The level is read anew each time, so the row follows an upgrade.
    const auto levelAt = [&model, kind, level](int above) {
      return getLevelNum(model.config, kind, level() + above, true);
    };
    // A value of -1 for the next level marks the current one as the top; "next" then shows "无"
    // instead of an effect.
    const auto isTop = [levelAt] { return levelAt(1).value == -1; };
    const auto effect = [&model, kind](double value) {
      return withValue(getTextActive(model.config, kind).fief, value);
    };
    return {
        {"caption", [&model, kind] { return getTextActive(model.config, kind).caption; }},
        {"level", level},
        {"now", [levelAt, effect] { return effect(levelAt(0).value); }},
        {"next", [levelAt, isTop, effect] { return isTop() ? std::string("无") : effect(levelAt(1).value); }},
        {"price", [levelAt] { return levelAt(1).price; }},
        {"isTop", isTop},
        {"hasNext", [isTop] { return !isTop(); }}};
  }

  void upgrade(int kind) {
    // The next level is looked up at the tap, not taken from the row. The top level is ruled out
    // before the price is compared, and wealth equal to the price is enough.
    const LevelValue next = getLevelNum(model_.config, kind, model_.countryInfo.levelOf(kind) + 1, true);
    if (next.value == -1) return void(gUI::toast("等级已达上限！"));
    if (model_.countryInfo.wealth < next.price) return void(gUI::toast("领地财富不足！"));
    model_.reqActiveUp(kind, panel_.whileAlive([](const Value&) { gUI::toast("升级成功"); }));
  }

  Prefab panel_;
  CountryViewModel& model_;
};

}  // namespace

void showFiefWelfare(Court& court, Callback onClose) {
  const BoxDialog dialog = gNewUI::openBox(
      {.size = 5,
       .title = "assets/newImage/scene/country/cn_title10.png",
       .popup = {.parent = court.main, .backIndex = welfareIndex, .onClose = std::move(onClose)}});
  dialog.box.imgBase().hide();
  const Prefab panel = dialog.box.add(courtPiece("createWelfare")).as<Prefab>();
  // Ownership is handed to the panel before `build` attaches handlers that capture the object.
  panel.own<WelfarePanel>(panel, court.model).build();
}

}  // namespace country
