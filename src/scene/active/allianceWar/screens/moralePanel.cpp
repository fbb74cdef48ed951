#include "gamelib/dialogs/boxDialog.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/media/effectSprite.hpp"
#include "scene/active/allianceWar/screens/commandPanels.hpp"
#include "scene/active/allianceWar/screens/mapPieces.hpp"
#include "tools/gMusic.hpp"

namespace allianceWar {
namespace {

// The alliance's morale and its upgrade, paid from the alliance's wealth.
class MoralePanel {
 public:
  MoralePanel(const WarModel& model, Prefab content)
      : model_(model), content_(content), levels_(model_->data.buyBuffIndex) {
    gUI::onRelease(content_["_btnUp"], [this] { upgrade(); });
    refresh();
  }

 private:
  const MoraleRow* level(int level) const {
    const auto found = levels_.find(level);
    return found == levels_.end() ? nullptr : &found->second;
  }

  void fillColumn(const char* column, const char* title, int lv) const {
    const MoraleRow* row = level(lv);
    content_.rich(concat(column, "/rtxtLv"))
        .format(concat(title, "<text color = '6cff00'>{1}</text> 级"), lv);
    content_.rich(concat(column, "/rtxtEffect"))
        .format("效果：门客战力<text color = '6cff00'>+{1}%</text>", row ? row->bonus : 0);
  }

  void refresh() const {
    const int lv = model_->data.moraleLv;
    fillColumn("_gLeft", "当前等级：", lv);
    const MoraleRow* next = level(lv + 1);
    const bool isTop = next == nullptr;
    content_["_gLeft"].setX(isTop ? 0 : -160);
    for (const char* each : {"_gRight", "_imgArrow", "_btnUp", "_rtxtWealth"})
      content_[each].setVisible(!isTop);
    content_["_imgTop"].setVisible(isTop);
    if (isTop) return;
    fillColumn("_gRight", "下一等级：", lv + 1);
    const int64_t wealth = model_->data.allianceWealth;
    content_.rich("_rtxtWealth")
        .format("联盟财富：<text color = '{1}'>{2}/{3}</text>", wealth >= next->cost ? "6cff00" : "df320a",
                wealth, next->cost);
  }

  void upgrade() {
    gMusic::playEffect("button");
    const AllianceWarData& data = model_->data;
    const MoraleRow* next = level(data.moraleLv + 1);
    if (data.myAllianceAreaNum <= 0) return void(gUI::toast("联盟已被淘汰"));
    if (data.myPosition > 2) return void(gUI::toast("盟主与副盟主可提升士气等级"));
    if (!next || data.allianceWealth < next->cost) return void(gUI::toast("联盟财富不足无法鼓舞士气"));
    // A refused upgrade shows its level once its message is answered.
    model_->reqBuyMorale(content_.whileAlive([this](int state, const std::string& msg) {
      if (state == -1) {
        gUI::showTextOption({.texts = {msg},
                             .okListener = content_.whileAlive([this] { refresh(); }),
                             .showType = ShowType::okOnly});
        return;
      }
      celebrate();
      refresh();
    }));
  }

  void celebrate() const {
    gMusic::playEffect("zombieUp");
    const bool isTop = level(model_->data.moraleLv + 1) == nullptr;
    const Point at = isTop ? Point{0, 210} : content_["_gLeft"].position() + Point{0, -20};
    content_.add(gUI::createEffectSprite({.name = "zombie/zombieUp2", .time = 1200ms})).at(at).setAdditive();
  }

  const WarModel model_;
  const Prefab content_;
  const std::map<int, MoraleRow> levels_;  // as they stood at opening
};

}  // namespace

void openMoralePanel(Node root, const WarModel& model) {
  const BoxDialog dialog = gNewUI::openBox(
      {.size = 3, .title = warArt("title/cn_9.png"), .popup = {.parent = root, .maskAlpha = 0.7}});
  dialog.box.imgBase().hide();
  const Prefab content = dialog.box.add(createMapPiece("createMoralePanel"));
  content.own<MoralePanel>(model, content);
}

}  // namespace allianceWar
