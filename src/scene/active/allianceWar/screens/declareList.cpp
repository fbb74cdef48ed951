/*
 * Shows the alliances that can be declared on and starts a declaration from a row's button or from
 * the alliance's own popup. Rows come sorted from the model and are rebuilt after a change of
 * order or an answer. A flag shared with the dialog's close handler records that an answer came
 * in, and the caller is told once, when the list closes.
 */
#include "cUI/tap.hpp"
#include "gamelib/dialogs/boxDialog.hpp"
#include "gamelib/dialogs/commonButton.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "scene/active/allianceWar/screens/commandPanels.hpp"
#include "scene/active/allianceWar/screens/mapPieces.hpp"
#include "tools/gMusic.hpp"
#include "util/numlib.hpp"

namespace allianceWar {
namespace {

constexpr int declareButtonStyle = 17;

// The alliances the server lists for declaring, the own left out, the open ones first.
class DeclareList {
 public:
  DeclareList(Node stage, const WarModel& model, Prefab content, std::shared_ptr<bool> isDeclare)
      : stage_(stage), model_(model), content_(content), isDeclare_(std::move(isDeclare)) {
    gUI::onClick(content_["_btnSort"], [this] {
      model_->flipDeclareOrder();
      show();
    });
    content_.bind(bindings());
    showRows();
  }

 private:
  cui::Bindings bindings() const {
    const AllianceWarData& data = model_->data;
    // These read the model each time they are asked, so content_.update() is enough to renew the
    // counts and the order's label.
    return {{"declared", [&data] { return data.attackInfo.size(); }},
            {"maxDeclarations", [&data] { return data.baseConfig.maxDeclarations; }},
            {"sortOrder", [&data] { return data.declareUpDown == 0 ? "地区降序" : "地区升序"; }},
            {"hasNoRows", [this] { return model_->sortDeclareList().empty(); }}};
  }

  // The order and the declarations change here, not on the model's signal.
  void show() {
    // Both halves are needed: update() renews the bound texts, while the rows are set by hand and
    // have to be filled again.
    content_.update();
    showRows();
  }

  void showRows() {
    const std::vector<DeclareRow> rows = model_->sortDeclareList();
    // Fetched once for the whole list and copied into the row callback, which can thus be run
    // after this function has returned.
    const std::set<AllianceKey> declared = model_->getDeclareList();
    content_.list("_list").setItems(rows, {.rowHeight = mapFabs().number("declareRowHeight"), .delayRow = 40},
                                    [this, declared](Node row, const DeclareRow& each, int index) {
                                      fillRow(row, each, index, declared.contains(each.key));
                                    });
  }

  void fillRow(Node row, const DeclareRow& each, int index, bool isDeclared) {
    const Prefab item = row.add(createMapPiece("createDeclareRow")).as<Prefab>();
    const AllianceInfo& info = each.info;
    item.bind({{"place", [index] { return index; }},
               {"name", [info] { return info.name; }},
               {"server", [each] { return gFunc::getPlatString(each.key.area); }},
               {"members", [info] { return info.memberCount; }},
               {"leader", [info] { return info.leaderName; }},
               {"power", [info] { return numlib::Y(static_cast<double>(info.power)); }},
               {"regions", [each] { return each.regions; }},
               {"refusalTip", [isDeclared, each] {
                  // A declaration outranks the other mark: a row that is both declared and not
                  // attackable shows declaredTip.
                  return isDeclared ? "declaredTip" : !each.isAttackable ? "unattackableTip" : "";
                }}});
    const Node name = item["_txtName"];
    // The underline takes its width from the name, so it is measured after the bind above has set
    // the text.
    item["_imgUnderline"].setWidth(name.width());
    gFunc::setTap(name, [this, each] { lookAt(each); }, 1);
    // The name can be tapped on every row, but the declare button is made only for a row that is
    // attackable and not yet declared.
    if (isDeclared || !each.isAttackable) return;
    const CommonButton button =
        gUI::createCommonButton({.parent = item["_gRight"], .btnType = declareButtonStyle});
    button.setScale(mapFabs().number("declareButtonScale"));
    button.onRelease([this, info] { declare(info); });
  }

  void lookAt(const DeclareRow& row) {
    gMusic::playEffect("button");
    // The popup can declare as well, so its success has to renew this list and set the flag too.
    // The callback is tied to content_, since it uses `this`.
    lookAtAlliance(stage_, model_,
                   {.alliance = row.key, .info = row.info, .onDeclared = content_.whileAlive([this] {
                      show();
                      *isDeclare_ = true;
                    })});
  }

  void declare(const AllianceInfo& info) {
    gMusic::playEffect("button");
    // Checked at the tap against the current count: with a maximum of 3, the third declaration
    // passes at a count of 2 and a fourth is stopped at 3.
    if (std::ssize(model_->data.attackInfo) >= model_->data.baseConfig.maxDeclarations) {
      gUI::toast("当前宣战联盟数已达上限");
      return;
    }
    // The rows are renewed and the flag is set after any answer, a refusal included; the refusal's
    // message is shown last.
    askToDeclare(stage_, model_, info, content_.whileAlive([this](const DeclareAnswer& answer) {
      show();
      *isDeclare_ = true;
      model_->updateRelations();
      if (!answer.isStanding) gUI::showTextOption({.texts = {answer.msg}, .showType = ShowType::okOnly});
    }));
  }

  const Node stage_;
  const WarModel model_;
  const Prefab content_;
  const std::shared_ptr<bool> isDeclare_;
};

}  // namespace

void openDeclareList(Node root, const WarModel& model, Callback onDeclared) {
  // The flag is shared, not a member, because the close handler reads it when the list's own
  // object may already be gone.
  const auto isDeclare = std::make_shared<bool>(false);
  const Callback onClose = [isDeclare, onDeclared] {
    if (*isDeclare) onDeclared();
  };
  const BoxDialog dialog = gNewUI::openBox({.size = 5,
                                            .title = mapFabs().picture("declareListTitle"),
                                            .popup = {.parent = root, .maskAlpha = 0.7, .onClose = onClose}});
  const Prefab content = dialog.box.add(createMapPiece("createDeclareList"));
  content.own<DeclareList>(root, model, content, isDeclare);
}

}  // namespace allianceWar
