#include "scene/active/country/screens/welfarePanel.hpp"

#include "gamelib/dialogs/boxDialog.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/portraits/servantPortraits.hpp"
#include "platform/display/image.hpp"
#include "platform/scroll/scrollView.hpp"
#include "util/numlib.hpp"
#include "util/stringUtil.hpp"
#include "util/text.hpp"

namespace country {
namespace {

constexpr int welfareIndex = 11;
constexpr double rowStep = 200;

std::string withValue(const std::string& effect, double value) {
  return stringUtil::replaceAll(effect, "#", numberText(value));
}

class WelfarePanel {
 public:
  WelfarePanel(Prefab panel, CountryViewModel& model) : panel_(panel), model_(model) {}

  void build() {
    const ScrollView scroll = panel_.scroll("_scroll");
    double top = 0;
    for (int kind = 1; kind <= static_cast<int>(model_.config.welfare.size()); ++kind) {
      if (model_.config.levelsOf(kind).empty()) continue;
      const Prefab row = scroll.add(courtPiece("createWelfareRow")).as<Prefab>().at(0, top);
      top += rowStep;
      fillIcon(row, kind);
      gUI::onClick(row["_btnUp/btn"], [this, kind] { upgrade(kind); });
      rows_.emplace_back(row, kind);
    }
    scroll.setScrollHeight(top);
    model_.onChange(panel_, Topic::welfareRaised, [this] { refresh(); });
    refresh();
  }

 private:
  void fillIcon(Prefab row, int kind) {
    const auto servant = model_.config.servantKinds.find(kind);
    if (servant == model_.config.servantKinds.end()) {
      row["_gIcon"].add(newImage(concat("assets/image/scene/country/eventType/icon", kind, ".png")));
      return;
    }
    row["_gIcon"].add(servantModel::createHalfBody(servant->second)).setScale(0.7);
  }

  void refresh() {
    for (const auto& [row, kind] : rows_) refresh(row, kind);
  }

  void refresh(Prefab row, int kind) {
    const int level = model_.countryInfo.levelOf(kind);
    const LevelValue now = getLevelNum(model_.config, kind, level, true);
    const LevelValue next = getLevelNum(model_.config, kind, level + 1, true);
    const WelfareTexts texts = getTextActive(model_.config, kind);
    panel_["_txtWealth"].setText(model_.countryInfo.wealth);
    row["_txtTitle"].setText(concat(texts.caption, " (Lv.", level, ")"));
    row["_txtNow"].setText(withValue(texts.fief, now.value));
    const bool isTop = next.value == -1;
    row["_btnUp"].setVisible(!isTop);
    row["_txtTop"].setVisible(isTop);
    row["_txtNext"].setText(isTop ? "无" : withValue(texts.fief, next.value));
    row["_txtPrice"].setText(isTop ? "MAX" : concat(next.price, "领地财富"));
    row["_txtPrice"].setFillColor(Color::hex(isTop ? 0xff1414 : 0x6cff00));
  }

  void upgrade(int kind) {
    const LevelValue next = getLevelNum(model_.config, kind, model_.countryInfo.levelOf(kind) + 1, true);
    if (next.value == -1) return void(gUI::toast("等级已达上限！"));
    if (model_.countryInfo.wealth < next.price) return void(gUI::toast("领地财富不足！"));
    model_.reqActiveUp(kind, panel_.whileAlive([](const Value&) { gUI::toast("升级成功"); }));
  }

  Prefab panel_;
  CountryViewModel& model_;
  std::vector<std::pair<Prefab, int>> rows_;
};

}  // namespace

void showFiefWelfare(Court& court, Callback onClose) {
  const BoxDialog dialog = gNewUI::openBox(
      {.size = 5,
       .title = "assets/newImage/scene/country/cn_title10.png",
       .popup = {.parent = court.main, .backIndex = welfareIndex, .onClose = std::move(onClose)}});
  dialog.box.imgBase().hide();
  const Prefab panel = dialog.box.add(courtPiece("createWelfare")).as<Prefab>();
  panel.own<WelfarePanel>(panel, court.model).build();
}

}  // namespace country
