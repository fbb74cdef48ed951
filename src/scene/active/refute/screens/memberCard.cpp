// A member's card on the war map: hit points, power, the attackers, and the challenge or chase of a rival.
#include "cUI/cui.hpp"
#include "cUI/gColor.hpp"
#include "cUI/prefab.hpp"
#include "gamelib/dialogs/backKey.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/portraits/playerFigure.hpp"
#include "gamelib/portraits/playerRank.hpp"
#include "model/honors.hpp"
#include "model/userModel.hpp"
#include "scene/active/refute/screens/warMap.hpp"
#include "scene/shared/yamen/visits/servantPicker.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "util/stringUtil.hpp"
#include "util/tablelib.hpp"
#include "util/text.hpp"

namespace refute {
namespace {

constexpr int stampScaledBelow = 19, tallHonour = 6;

PrefabModule fabs() { return gFabsMgr("active.refuteView.refuteViewMapFabs"); }

void addFigure(const Prefab& card, const Member& member) {
  const PlayerLook look{member.figureID, member.officeLV, member.honorID, member.fashionID};
  const PrefabModule layout = fabs();
  const Node holder = card["_containerRole"];
  // Honour classes from tallHonour up take their own distance from the layout, because the body is
  // placed by its top edge.
  const double down =
      layout.number(userModel::getHonorType(member.fashionID).honorClass >= tallHonour ? "tallCardBodyDown"
                                                                                       : "cardBodyDown");
  const Node body = holder.add(userModel::createBody(look)).setScale(layout.number("cardBodyScale"));
  // The figure's top stands so far below the container's, whose origin is its centre; it cuts the rest.
  body.setY(down - holder.height() / 2 - body.boundsInParent().yMin);
  // Taken from the body's final position, so it must follow setY(); the title then moves with tall
  // and ordinary figures alike.
  const Point title = body.position() + layout.point("cardTitleOffset");
  // An honour listed among the honour props shows its own picture, chosen by its id. Any other
  // member shows the stamp of the office level, scaled by the layout's number below level 19 and
  // left at 1 from 19 on.
  if (tablelib::contains(userModel::getAllHonorProps(), member.honorID)) {
    holder.add(newImage(layout.picture("palaceTitle", {{"id", member.honorID}}))).at(title);
  } else {
    holder.add(userModel::createOfficeStamp(member.officeLV))
        .setScale(member.officeLV < stampScaledBelow ? layout.number("lowStampScale") : 1)
        .at(title);
  }
}

void fillLog(const Prefab& card, const MemberCard& info) {
  const ScrollView list = card.scroll("_scrollViewList");
  // With no attackers the list stays empty, and the card's hasNoLog binding tells the layout so.
  if (info.attackedLog.empty()) return;
  const double step = fabs().number("logStep");
  for (size_t i = 0; i < info.attackedLog.size(); ++i) {
    const AttackLog& row = info.attackedLog[i];
    list.add(fabs().create("createLogLine", {{"place", concat(i + 1)},
                                             {"name", row.name},
                                             {"attacks", concat(row.attacks)},
                                             {"damage", concat(row.damage)}}))
        .at(0, step * static_cast<double>(i));
  }
  // The rows start at 0 and lie one step apart, so five rows with a step of 40 need 200, plus the
  // foot below the last one.
  list.setScrollHeight(step * static_cast<double>(info.attackedLog.size()) + fabs().number("logFoot"));
}

// Holds one card's handles and the tile it was opened from. The group owns the object, so it ends
// with the card, and callbacks that outlive the card must carry copies instead of `this`.
class Card {
 public:
  Card(StagePtr scene, Node host, TileParams tile) : scene_(std::move(scene)), host_(host), tile_(tile) {}

  void build(Prefab card, Node group, Callback onClose) {
    card_ = card;
    group_ = group;
    RefuteViewModel& model = *scene_->model;
    const std::optional<CardMember> row = model.takeMemberCard(tile_.side, tile_.userID);
    // Without a row there is no member to show, so the group is removed together with its mask,
    // before any handler is attached.
    if (!row) return group.removeSelf();
    // The buttons grey by the hit points the map showed; the card then shows the fresh ones.
    const bool wasDown = row->wasDown;
    const Member& member = row->member;
    // Shared by the close button and the jump handler below, so both ways out run onClose first
    // and then remove the group. The handles are captured by value.
    const auto close = [group, onClose] {
      if (onClose) onClose();
      group.removeSelf();
    };
    gUI::onClick(card["_btnClose"], close);
    gUI::sceneJump(group, backIndex::next, [close] {
      gMusic::playEffect("button");
      close();
    });
    // Side 1 is the own alliance: its members cannot be attacked, so both buttons go and the text
    // moves down. The greying below concerns rivals alone.
    if (tile_.side == 1) {
      card["_Btn_1"].hide();
      card["_Btn_2"].hide();
      card["_GroupText"].moveBy(0, fabs().number("cardInfoDrop"));
    } else if (wasDown) {
      gColor::setGray(card["_Btn_1"]);
      gColor::setGray(card["_Btn_2"]);
    }
    // The member is copied into the handlers, since row is a local that ends with build().
    gUI::onRelease(card["_btnChallenge"], [this, member] { attack(member, yamen::PickKind::challenge); });
    gUI::onRelease(card["_btnChase"], [this, member] { attack(member, yamen::PickKind::chase); });

    addFigure(card, member);
    // The side is checked together with the id, so a rival is never coloured as the player.
    const bool isSelf = tile_.side == 1 && member.userID == userModel::data().userID;
    const int64_t full = fullBloodOf(model, member.post);
    card.progress("_barHP").setRatio(static_cast<double>(member.hp), static_cast<double>(full));
    // A reference into the model, unlike the member's own values, which the bindings below copy.
    // The model has to outlive the card's bindings.
    const MemberCard& info = model.tUserInfo;
    // The card shows the member as it was opened; it is not written again.
    card.bind({{"name", [member] { return member.name; }},
               {"nameColor", [isSelf] { return isSelf ? "ownName" : "memberName"; }},
               {"postPlate", [post = member.post] { return post == 1 ? "leaderbg" : "posbg"; }},
               {"post", [post = member.post] { return verticalText(postName(post)); }},
               {"hp", [member] { return member.hp; }},
               {"fullHP", [full] { return full; }},
               {"power", [&info] { return info.power; }},
               {"servants", [&info] { return info.servants; }},
               {"damage", [&info] { return info.damage; }},
               {"kills", [&info] { return info.kills; }},
               {"hasNoLog", [&info] { return info.attackedLog.empty(); }},
               {"isLeader", [pinned = tile_.isPinned] { return pinned; }},
               {"leaderThreshold", [&model] { return model.refuteViewInfo.leaderThreshold; }}});
    fillLog(card, info);
  }

 private:
  void attack(const Member& member, yamen::PickKind kind) const {
    gMusic::playEffect("button");
    RefuteViewModel& model = *scene_->model;
    // Asked at the press and not when the card opens, so the refusal goes by the model's state at
    // that moment. A refusal shows its reason and leaves the card open.
    if (const auto refusal = model.noAttackLeader(member.userID))
      return (void)gUI::toast(*refusal, 1000ms, 30);
    const bool isChase = kind == yamen::PickKind::chase;
    yamen::optionalBox(
        scene_->court,
        {.challengeType = kind,
         .enemyName = isChase ? member.name : "",
         .txtType = yamen::PickerNotes::damage,
         .parent = host_},
        group_.whileAlive([scene = scene_, group = group_, member, isChase](int servantID, Callback close) {
          RefuteViewModel& now = *scene->model;
          now.reqReady({.fightType = isChase ? yamen::FightType::chase : yamen::FightType::challenge,
                        .enemyUserID = member.userID,
                        .servantID = servantID,
                        .enemyAreaType = now.allianceList[1].area,
                        .enemyName = member.name},
                       scene->view.whileAlive([scene, group, close] {
                         close();
                         group.removeSelf();
                         preFightView(scene, {});
                       }));
        }));
  }

  StagePtr scene_;
  Node host_, group_;
  Prefab card_;
  TileParams tile_;
};

}  // namespace

void openMemberCard(const StagePtr& scene, Node host, const TileParams& tile, Callback onClose) {
  // Mask and card share one group, so removing it clears both. The mask is added first and lies
  // under the card.
  const Node group = host.add(newGroup());
  cui::newMaskLayer(group, 0.7);
  const Prefab card = group.add(fabs().create("createUserInfoView", {{"ali", tile.side}}));
  card.at(_MW, _MH);
  animations::popIn(card);
  // The Card is owned by the group rather than by the prefab, as its own close handlers remove the
  // group.
  group.own<Card>(scene, host, tile).build(card, group, std::move(onClose));
}

}  // namespace refute
