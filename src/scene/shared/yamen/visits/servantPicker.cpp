#include "scene/shared/yamen/visits/servantPicker.hpp"

#include <algorithm>

#include "cUI/prefab.hpp"
#include "gamelib/awards/itemFrame.hpp"
#include "gamelib/dialogs/frames.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/portraits/servantPortraits.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "model/userModel.hpp"
#include "scene/shared/yamen/court.hpp"
#include "tools/markup.hpp"
#include "util/numlib.hpp"

namespace yamen {
namespace {

using yamen::prop::chaseTicket, yamen::prop::protectCharm, yamen::prop::ticket;

constexpr double rowHeight = 180;

struct Notes {
  const char *chase, *protect, *protectDay;
};

constexpr Notes yamenNotes{"*被追捕者将被扣除双倍衙门分数",
                           "*被保护的目标被挑战、追捕、复仇时，援助的门客优先为其出战1次",
                           "*该保护效果仅当日有效"};
constexpr Notes damageNotes{"*被追捕的玩家将承受双倍伤害", "*目标被复仇、挑战、追捕时，优先挑战援助门客",
                            "*保护效果在次日或触发一次论战后失效"};

const char* wordOf(PickKind kind) {
  switch (kind) {
    case PickKind::revenge: return "复仇";
    case PickKind::chase: return "追捕";
    case PickKind::protect: return "保护";
    default: return "挑战";
  }
}

int propOf(PickKind kind) {
  if (kind == PickKind::chase) return chaseTicket;
  return kind == PickKind::protect ? protectCharm : ticket;
}

std::string propName(int propID) {
  const Prop* prop = userModel::prop(propID);
  return prop ? prop->name : "";
}

std::string targetLine(const PickerOptions& options) {
  const std::string name = markup::colored("FFA000", options.enemyName);
  if (options.challengeType == PickKind::chase) return markup::escape("追捕对象：") + name;
  if (options.challengeType == PickKind::protect) return markup::escape("保护对象：") + name;
  return markup::escape("出使条件：门客等级达到60级");
}

const yamen::Protection* protectionBy(const yamen::Model& model, int servantID) {
  const auto& given = model.yamenData().protectInfo;
  const auto found = std::ranges::find(given, servantID, &yamen::Protection::servantID);
  return found == given.end() ? nullptr : &*found;
}

class Picker {
 public:
  Picker(Popup popup, Prefab root, Court court, PickerOptions options, OnPick onPick)
      : popup_(popup),
        root_(root),
        court_(std::move(court)),
        options_(std::move(options)),
        onPick_(std::move(onPick)) {}

  void build() {
    yamen::Model* model = court_.model.get();
    const bool isProtect = options_.challengeType == PickKind::protect;
    servants_.clear();
    for (Servant* servant : isProtect ? model->getServantProtect() : model->getServantOrder())
      servants_.push_back(servant->servantID);
    root_.rich("_rtxtTarget").setText(targetLine(options_));
    refreshProp();
    const Notes& notes = options_.txtType == 2 ? damageNotes : yamenNotes;
    if (options_.challengeType == PickKind::chase) root_["_txtNote2"].setText(notes.chase);
    if (isProtect) {
      root_["_txtNote1"].setText(notes.protect);
      root_["_txtNote2"].setText(notes.protectDay);
    }
    root_.list("_list").setItems(servants_, {.rowHeight = rowHeight},
                                 [this](Node slot, int servantID, int) { buildRow(slot, servantID); });
  }

 private:
  void refreshProp() const {
    const int propID = propOf(options_.challengeType);
    root_.fill("_txtProp", propName(propID), userModel::propNumber(propID));
  }

  void buildRow(Node slot, int servantID) {
    const yamen::Model* model = court_.model.get();
    Servant* servant = userModel::servant(servantID);
    if (!model || !servant) return;
    const Prefab row = slot.add(gFabsMgr("shared.yamen.visits.pickerFabs")
                                    .create("createRow", {{"word", wordOf(options_.challengeType)}}));
    row["_gHead"].add(servantModel::createHead(servantModel::Card::of(*servant)));
    row["_txtName"].setText(servant->name);
    row.fill("_rtxtLv", servant->lv);
    row.fill("_rtxtBook", numlib::Y(servant->getBookTotalAttr()));
    row.fill("_rtxtAttr", numlib::Y(static_cast<double>(servant->getTotalAttr())));
    const cui::Button go = row.button("_btnGo");
    if (options_.challengeType == PickKind::protect) {
      if (const yamen::Protection* given = protectionBy(*model, servantID)) {
        go.hide();
        row["_gProtected"].show();
        row["_txtProtected"].setText(given->name);
        row.fill("_txtProtectedArea", gFunc::getPlatString(given->areaType));
      }
      go.onRelease([this, servantID] { askToProtect(servantID); });
    } else if (model->isBattle().contains(servantID)) {
      go.hide();
      row["_txtSent"].show();
    } else {
      go.onRelease([this, servantID] {
        if (onPick_) onPick_(servantID, [popup = popup_] { popup.close(); });
      });
    }
  }

  void askToProtect(int servantID) {
    gNewUI::createItemFrame({.prop = protectCharm,
                             .text1 = "是否消耗",
                             .text2 = "保护该玩家？",
                             .text3 = "（保护效果仅当日有效）",
                             .okListener = root_.whileAlive([this, servantID] { protect(servantID); })});
  }

  void protect(int servantID) {
    yamen::Model* model = court_.model.get();
    if (!model) return;
    if (userModel::propNumber(protectCharm) <= 0) {
      gUI::toast("道具不足！");
      return;
    }
    model->reqProtect({.goalUserID = options_.enemyID,
                       .goalAreaType = options_.enemyAreaType,
                       .servantID = servantID,
                       .goalName = options_.enemyName},
                      root_.whileAlive([this] {
                        refreshProp();
                        root_.list("_list").refresh();
                      }));
  }

  Popup popup_;
  Prefab root_;
  Court court_;
  PickerOptions options_;
  OnPick onPick_;
  std::vector<int> servants_;  // in the order of the opening
};

}  // namespace

Node optionalBox(const Court& court, const PickerOptions& options, OnPick onPick) {
  const Popup popup = gUI::openPopup({.parent = options.parent ? options.parent : court.parent(),
                                      .maskAlpha = 0.6,
                                      .backIndex = options.curSceneLv2});
  if (!court.model) return popup;
  const CommonBox box = gNewUI::createCommonBox(5, popup.content());
  popup.closeWith(box.btnClose());
  const Prefab root = popup.add(gFabsMgr("shared.yamen.visits.pickerFabs").create("createPicker"));
  root.own<Picker>(popup, root, court, options, std::move(onPick)).build();
  return popup;
}

}  // namespace yamen
