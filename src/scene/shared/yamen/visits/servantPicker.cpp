/*
 * Opens a popup listing the player's servants and turns a press on a row into a callback or a
 * protection request. optionalBox opens the popup and hands a Picker to the root prefab; the
 * Picker collects the servant IDs once, binds the head texts and builds a row for each ID. For a
 * challenge, revenge or chase, the row's button passes the servant and a close callback to onPick.
 * For a protection the picker stays in charge: it asks for confirmation, checks the charm count,
 * sends the request and redraws itself when that is done.
 */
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

// Revenge shares the ticket with a plain challenge; only chase and protect have a prop of their
// own.
int propOf(PickKind kind) {
  if (kind == PickKind::chase) return chaseTicket;
  return kind == PickKind::protect ? protectCharm : ticket;
}

std::string propName(int propID) {
  const Prop* prop = userModel::prop(propID);
  return prop ? prop->name : "";
}

PrefabModule fabs() { return gFabsMgr("shared.yamen.visits.pickerFabs"); }

std::string targetLine(const PickerOptions& options) {
  const std::string name = markup::colored("FFA000", options.enemyName);
  if (options.challengeType == PickKind::chase) return markup::escape("追捕对象：") + name;
  if (options.challengeType == PickKind::protect) return markup::escape("保护对象：") + name;
  return markup::escape("出使条件：门客等级达到60级");
}

// Finds the protection this servant already gives, or null when there is none. The pointer leads
// into the model's own list, so a row reads it while being built and does not keep it.
const yamen::Protection* protectionBy(const yamen::Model& model, int servantID) {
  const auto& given = model.yamenData().protectInfo;
  const auto found = std::ranges::find(given, servantID, &yamen::Protection::servantID);
  return found == given.end() ? nullptr : &*found;
}

// Owned by the root prefab, so callbacks that may come later go through root_.whileAlive before
// they touch this.
class Picker {
 public:
  Picker(Popup popup, Prefab root, Court court, PickerOptions options, OnPick onPick)
      : popup_(popup),
        root_(root),
        court_(std::move(court)),
        options_(std::move(options)),
        onPick_(std::move(onPick)) {}

  void build() {
    // Not checked for null here: optionalBox returns before making a Picker when the court has no
    // model.
    yamen::Model* model = court_.model.get();
    const bool isProtect = options_.challengeType == PickKind::protect;
    servants_.clear();
    // Only IDs are kept, so a rebuilt row looks its servant up again and shows current values at
    // an unchanged place.
    for (Servant* servant : isProtect ? model->getServantProtect() : model->getServantOrder())
      servants_.push_back(servant->servantID);
    root_.bind(bindings());
    root_.list("_list").setItems(servants_, {.rowHeight = fabs().number("rowHeight")},
                                 [this](Node slot, int servantID, int) { buildRow(slot, servantID); });
  }

 private:
  cui::Bindings bindings() const {
    const int propID = propOf(options_.challengeType);
    const Notes& notes = options_.txtType == PickerNotes::damage ? damageNotes : yamenNotes;
    const PickKind kind = options_.challengeType;
    const char* upper = kind == PickKind::protect ? notes.protect : "";
    const char* lower = kind == PickKind::protect ? notes.protectDay
                        : kind == PickKind::chase ? notes.chase
                                                  : "";
    // The prop's name and count are looked up at each update, while the target line and the notes
    // are fixed when bound.
    return {{"target", [target = targetLine(options_)] { return target; }},
            {"propName", [propID] { return propName(propID); }},
            {"propCount", [propID] { return userModel::propNumber(propID); }},
            {"upperNote", [upper] { return upper; }},
            {"lowerNote", [lower] { return lower; }}};
  }

  void buildRow(Node slot, int servantID) {
    const yamen::Model* model = court_.model.get();
    Servant* servant = userModel::servant(servantID);
    // A servant who can't be found leaves the slot empty.
    if (!model || !servant) return;
    const Prefab row = slot.add(fabs().create("createRow", {{"word", wordOf(options_.challengeType)}}));
    row["_gHead"].add(servantModel::createHead(servantModel::Card::of(*servant)));
    const bool isProtect = options_.challengeType == PickKind::protect;
    const yamen::Protection* given = isProtect ? protectionBy(*model, servantID) : nullptr;
    // Being sent counts only outside protection, and a given protection only within it, so a row
    // never carries both marks.
    const bool isSent = !isProtect && model->isBattle().contains(servantID);
    const bool isProtected = given != nullptr;
    row.bind(
        {{"name", [name = servant->name] { return name; }},
         {"lv", [lv = servant->lv] { return lv; }},
         {"book", [book = numlib::Y(servant->getBookTotalAttr())] { return book; }},
         {"attr", [attr = numlib::Y(static_cast<double>(servant->getTotalAttr()))] { return attr; }},
         {"canGo", [isProtected, isSent] { return !isProtected && !isSent; }},
         {"isSent", [isSent] { return isSent; }},
         {"isProtected", [isProtected] { return isProtected; }},
         {"protector", [name = given ? given->name : ""] { return name; }},
         {"protectorArea", [area = given ? gFunc::getPlatString(given->areaType) : ""] { return area; }}});
    // Outside protection, a servant already sent gets no handler. The others hand over a close
    // callback with its own copy of the popup handle, because the caller decides when the picker
    // goes.
    const cui::Button go = row.button("_btnGo");
    if (isProtect) {
      go.onRelease([this, servantID] { askToProtect(servantID); });
    } else if (!isSent) {
      go.onRelease([this, servantID] {
        if (onPick_) onPick_(servantID, [popup = popup_] { popup.close(); });
      });
    }
  }

  void askToProtect(int servantID) {
    // Nothing is sent before the frame's OK, and whileAlive keeps that OK from reaching a picker
    // that is gone.
    gNewUI::createItemFrame({.prop = protectCharm,
                             .text1 = "是否消耗",
                             .text2 = "保护该玩家？",
                             .text3 = "（保护效果仅当日有效）",
                             .okListener = root_.whileAlive([this, servantID] { protect(servantID); })});
  }

  void protect(int servantID) {
    yamen::Model* model = court_.model.get();
    if (!model) return;
    // Counted only after the confirmation, so the number is the one held at that moment; at 0 or
    // less no request is made.
    if (userModel::propNumber(protectCharm) <= 0) {
      gUI::toast("道具不足！");
      return;
    }
    model->reqProtect({.goalUserID = options_.enemyID,
                       .goalAreaType = options_.enemyAreaType,
                       .servantID = servantID,
                       .goalName = options_.enemyName},
                      root_.whileAlive([this] {
                        // update() rereads the head's texts, including the charm count; refresh()
                        // redoes the rows, whose marks were worked out when they were built.
                        root_.update();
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
  // Without a model the popup comes back with neither box nor list in it.
  if (!court.model) return popup;
  const CommonBox box = gNewUI::createCommonBox(5, popup.content());
  popup.closeWith(box.btnClose());
  const Prefab root = popup.add(gFabsMgr("shared.yamen.visits.pickerFabs").create("createPicker"));
  root.own<Picker>(popup, root, court, options, std::move(onPick)).build();
  return popup;
}

}  // namespace yamen
