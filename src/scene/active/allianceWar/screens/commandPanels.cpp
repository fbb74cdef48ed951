/*
 * Opens the popup of one alliance and lets an entitled player declare war from it. The members and
 * then the rank are fetched before anything is drawn, and the popup's object then binds its face
 * to the model. A declaration passes the model's own refusal check, then the shared question and
 * request. A standing answer is marked in the model at once, while a refused one shows its message
 * and fetches the data again. Both ways end by updating the relations and telling the caller.
 */
#include "scene/active/allianceWar/screens/commandPanels.hpp"

#include "cUI/bindings.hpp"
#include "cUI/tap.hpp"
#include "gamelib/cards/allianceCard.hpp"
#include "gamelib/cards/playerCard.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/bound.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "gamelib/widgets/fabInit.hpp"
#include "platform/time/sequence.hpp"
#include "scene/active/allianceWar/rules/panelRules.hpp"
#include "scene/active/allianceWar/screens/mapPieces.hpp"
#include "tools/gMusic.hpp"
#include "util/numlib.hpp"

namespace allianceWar {
namespace {

void showRefusal(const std::string& msg, Callback then = {}) {
  gUI::showTextOption({.texts = {msg}, .okListener = std::move(then), .showType = ShowType::okOnly});
}

// One alliance, its members and, for a leader or deputy of a taking-part alliance, the declaration.
class MemberPopup {
 public:
  MemberPopup(Node stage, const WarModel& model, Popup popup, Prefab root, const AllianceLook& look)
      : stage_(stage),
        model_(model),
        popup_(popup),
        root_(root),
        look_(look),
        fullHeight_(root_["imgBg"].height()) {
    gFabInit::initButtonFab(root_["_gDeclare/btnDeclare"], "宣战");
    gUI::onRelease(root_["_gDeclare/btnDeclare"], [this] { declare(); });
    popup_.closeWith(root_["_btnClose"]);
    bindToModel(
        *model_, root_, bindings(),
        {.rowHooks = {{"memberRows", [this](Prefab row, const Value& member) { onMember(row, member); }}}});
    // Whether the strip shows depends on model data, so the frame is fitted again on each change
    // as well as once at the start.
    model_->onChange(root_, [this] { fitBackground(); });
    fitBackground();
  }

 private:
  // An alliance missing from the index is passed on as an empty optional, so shownState decides
  // that case too.
  std::optional<DeclareState> state() const {
    const AllianceWarData& data = model_->data;
    const auto found = data.tAreaAttackStatIndex.find(look_.alliance);
    return shownState(found == data.tAreaAttackStatIndex.end() ? std::nullopt : std::optional(found->second),
                      data.tAlliRankInfo);
  }
  bool showsDeclaring() const {
    const AllianceWarData& data = model_->data;
    // An empty state() also differs from `own`, so the strip would then show while mayDeclare,
    // isDeclared and isUnattackable are all false.
    return data.isPlayer2 && state() != DeclareState::own && data.myPosition <= 2;
  }

  cui::Bindings bindings() const {
    // References suffice here: info lies in look_, a constant member of this object, and data in
    // the model it holds.
    const AllianceInfo& info = look_.info;
    const AllianceWarData& data = model_->data;
    const auto is = [this](DeclareState shown) { return [this, shown] { return state() == shown; }; };
    const AllianceKey key = look_.alliance;
    const auto members = [this, key] {
      return cui::rowsOf(model_->getAlianceMemberInfo(key), [](const MemberRow& member) -> Value {
        return {{"userID", member.userID},
                {"name", member.name},
                {"position", gUI::alliancePositionName(member.position)}};
      });
    };
    return {{"memberRows", members},
            {"name", [&info] { return info.name; }},
            {"level", [&info] { return info.level; }},
            {"server", [this] { return gFunc::getPlatString(look_.alliance.area); }},
            {"power", [&info] { return numlib::Y(static_cast<double>(info.power)); }},
            {"members", [&info] { return info.memberCount; }},
            {"rank", [&data] { return data.tAlliRankInfo.rank; }},
            {"regions", [&data] { return data.tAlliRankInfo.regions; }},
            {"showsDeclaring", [this] { return showsDeclaring(); }},
            {"mayDeclare", is(DeclareState::open)},
            {"isDeclared", is(DeclareState::declared)},
            {"isUnattackable", is(DeclareState::unattackable)},
            {"declared", [&data] { return data.tReleation[0].size(); }},
            {"maxDeclarations", [&data] { return data.baseConfig.maxDeclarations; }}};
  }

  // The frame gives up the declaration's strip where that is hidden.
  void fitBackground() const {
    // The height is always taken from the one measured at construction, never from the current
    // one, so repeated calls don't shrink the frame further. A full height of 500 and a strip of
    // 80 give 420 however often this runs.
    const double strip = mapFabs().number("declareStripHeight");
    root_["imgBg"].setHeight(showsDeclaring() ? fullHeight_ : fullHeight_ - strip);
  }

  void onMember(const Prefab& row, const Value& member) const {
    gFunc::setTap(
        row["rect"],
        [area = look_.alliance.area, userID = member["userID"].integer()] {
          gMusic::playEffect("button");
          gUI::playerInfo({.userID = userID, .area = area});
        },
        0.9);
  }

  void declare() {
    gMusic::playEffect("button");
    // A refusal known beforehand ends the tap with a toast, before the question is asked or a
    // request sent.
    if (const auto refusal = model_->declareRefusal(true)) {
      gUI::toast(*refusal);
      return;
    }
    askToDeclare(stage_, model_, look_.info, root_.whileAlive([this](const DeclareAnswer& answer) {
      if (answer.isStanding) {
        model_->markDeclared(look_.alliance);
        return afterDeclaring();
      }
      // The reload waits for the player to confirm the message, and is tied to root_ because it
      // works on this object.
      showRefusal(answer.msg, root_.whileAlive([this] { reload(); }));
    }));
  }

  void reload() {
    // The rank is requested only after the alliance info has answered, and afterDeclaring runs
    // after both.
    Sequence(root_)
        .await([this](Callback next) { model_->reqGetAlliInfo(next); })
        .await([this](Callback next) { model_->reqGetAlliRankInfo(look_.alliance, next); })
        .play([this] { afterDeclaring(); });
  }

  // The popup shows the declaration with the fresh relations.
  void afterDeclaring() const {
    // The relations are updated first, so the caller's handler already finds them in the model.
    model_->updateRelations();
    look_.onDeclared();
  }

  const Node stage_;
  const WarModel model_;
  const Popup popup_;
  const Prefab root_;
  const AllianceLook look_;
  // Members are initialised in the order they are declared, and this one is measured on root_, so
  // it must stay below it.
  const double fullHeight_;
};

}  // namespace

void lookAtAlliance(Node root, const WarModel& model, const AllianceLook& look) {
  Sequence(root)
      .await([model, look](Callback next) { model->reqGetAlliMemberList(look.alliance, next); })
      .await([model, look](Callback next) { model->reqGetAlliRankInfo(look.alliance, next); })
      .play([root, model, look] {
        // Asked after both requests, not at the tap, because another popup may have opened while
        // they were under way. An empty mayOpen counts as consent.
        if (look.mayOpen && !look.mayOpen()) return;
        look.onOpen();
        const Popup popup = gUI::openPopup({.parent = root, .maskAlpha = 0.5, .onClose = look.onClose});
        const Prefab face =
            popup.add(createMapPiece("createAllianceMemberList")).at(mapFabs().point("memberListAt"));
        // The face owns the object that drives it, so the bindings and handlers that use `this`
        // live and go with the face.
        face.own<MemberPopup>(root, model, popup, face, look);
      });
}

}  // namespace allianceWar
