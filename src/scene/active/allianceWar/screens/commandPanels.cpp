#include "scene/active/allianceWar/screens/commandPanels.hpp"

#include "cUI/tap.hpp"
#include "gamelib/cards/allianceCard.hpp"
#include "gamelib/cards/playerCard.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "gamelib/widgets/fabInit.hpp"
#include "platform/time/sequence.hpp"
#include "scene/active/allianceWar/rules/panelRules.hpp"
#include "scene/active/allianceWar/screens/mapPieces.hpp"
#include "tools/gMusic.hpp"
#include "util/numlib.hpp"

namespace allianceWar {
namespace {

constexpr double memberRowHeight = 60, declareStripHeight = 150;

void showRefusal(const std::string& msg, Callback then = {}) {
  gUI::showTextOption({.texts = {msg}, .okListener = std::move(then), .showType = ShowType::okOnly});
}

// One alliance, its members and, for a leader or deputy of a taking-part alliance, the declaration.
class MemberPopup {
 public:
  MemberPopup(Node stage, const WarModel& model, Popup popup, Prefab root, const AllianceLook& look)
      : stage_(stage), model_(model), popup_(popup), root_(root), look_(look) {
    const AllianceInfo& info = look.info;
    root_.rich("_txtName")
        .format("联盟名称:  <text color = 'eeb05a' isFull = 1>{1} (等级：{2})</text>", info.name, info.level);
    root_.rich("_txtArea")
        .format("联盟区服:  <text color = '6CFF00' isFull = 1>{1}</text>",
                gFunc::getPlatString(look.alliance.area));
    root_.rich("_txtPower")
        .format("联盟势力: <text color = '6CFF00' isFull = 1>{1}</text>",
                numlib::Y(static_cast<double>(info.power)));
    root_.rich("_txtMember")
        .format("联盟成员: <text color = 'eeb05a' isFull = 1>{1}</text>", info.memberCount);
    listMembers();
    gFabInit::initButtonFab(root_["_gDeclare/btnDeclare"], "宣战");
    gUI::onRelease(root_["_gDeclare/btnDeclare"], [this] { declare(); });
    popup_.closeWith(root_["_btnClose"]);
    refresh();
  }

 private:
  void listMembers() const {
    const AllianceKey key = look_.alliance;
    root_.list("_tableView")
        .setItems(model_->getAlianceMemberInfo(key), {.rowHeight = memberRowHeight, .delayRow = 15},
                  [key](Node row, const MemberRow& member, int) {
                    const Prefab item = row.add(createMapPiece("createAllianceMemberItem")).as<Prefab>();
                    item.label("_txtName").setText(member.name);
                    item.label("_txtPos").setText(gUI::alliancePositionName(member.position));
                    gFunc::setTap(
                        item["rect"],
                        [key, member] {
                          gMusic::playEffect("button");
                          gUI::playerInfo({.userID = member.userID, .area = key.area});
                        },
                        0.9);
                  });
  }

  void refresh() const {
    const AllianceWarData& data = model_->data;
    root_.rich("_txtRank")
        .format("活动排名: <text color = '6CFF00' isFull = 1>{1}</text>", data.tAlliRankInfo.rank);
    root_.rich("_txtNum").format("联盟地区数: <text color = '6CFF00' isFull = 1>{1}</text>",
                                 data.tAlliRankInfo.regions);
    const Prefab strip = root_.piece("_gDeclare");
    for (const char* each : {"btnDeclare", "img1", "img2"}) strip[each].hide();
    const auto found = data.tAreaAttackStatIndex.find(look_.alliance);
    const std::optional<DeclareState> state =
        shownState(found == data.tAreaAttackStatIndex.end() ? std::nullopt : std::optional(found->second),
                   data.tAlliRankInfo);
    strip["img1"].setVisible(state == DeclareState::declared);
    strip["img2"].setVisible(state == DeclareState::unattackable);
    strip["btnDeclare"].setVisible(state == DeclareState::open);
    strip.rich("richTextNum")
        .format("宣战联盟：{1}/{2}", data.tReleation[0].size(), data.baseConfig.maxDeclarations);
    const bool isHidden = !data.isPlayer2 || state == DeclareState::own || data.myPosition > 2;
    strip.setVisible(!isHidden);
    root_["imgBg"].setHeight(isHidden ? 1000 - declareStripHeight : 1000);
  }

  void declare() {
    gMusic::playEffect("button");
    if (const auto refusal = model_->declareRefusal(true)) {
      gUI::toast(*refusal);
      return;
    }
    askToDeclare(stage_, model_, look_.info, root_.whileAlive([this](const DeclareAnswer& answer) {
      if (answer.isStanding) {
        model_->markDeclared(look_.alliance);
        return afterDeclaring();
      }
      showRefusal(answer.msg, root_.whileAlive([this] { reload(); }));
    }));
  }

  void reload() {
    Sequence(root_)
        .await([this](Callback next) { model_->reqGetAlliInfo(next); })
        .await([this](Callback next) { model_->reqGetAlliRankInfo(look_.alliance, next); })
        .play([this] { afterDeclaring(); });
  }

  void afterDeclaring() const {
    refresh();
    model_->updateRelations();
    look_.onDeclared();
  }

  const Node stage_;
  const WarModel model_;
  const Popup popup_;
  const Prefab root_;
  const AllianceLook look_;
};

}  // namespace

void lookAtAlliance(Node root, const WarModel& model, const AllianceLook& look) {
  Sequence(root)
      .await([model, look](Callback next) { model->reqGetAlliMemberList(look.alliance, next); })
      .await([model, look](Callback next) { model->reqGetAlliRankInfo(look.alliance, next); })
      .play([root, model, look] {
        if (look.mayOpen && !look.mayOpen()) return;
        look.onOpen();
        const Popup popup = gUI::openPopup({.parent = root, .maskAlpha = 0.5, .onClose = look.onClose});
        const Prefab face = popup.add(createMapPiece("createAllianceMemberList")).at(0, -430);
        face.own<MemberPopup>(root, model, popup, face, look);
      });
}

}  // namespace allianceWar
