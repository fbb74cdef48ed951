// The preparation of a round: the two alliances face to face and the morale, until the fight begins; and the
// members' damage rank.
#include "cUI/cui.hpp"
#include "cUI/gColor.hpp"
#include "cUI/prefab.hpp"
#include "gamelib/cards/allianceCard.hpp"
#include "gamelib/dialogs/backKey.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/rules.hpp"
#include "model/userModel.hpp"
#include "scene/active/refute/screens/faceOff.hpp"
#include "scene/active/refute/screens/mainTabs.hpp"
#include "scene/active/refute/screens/moraleLines.hpp"
#include "scene/active/refute/screens/scene.hpp"
#include "scene/active/refute/screens/warMap.hpp"
#include "scene/shared/rankPopup/rankPopup.hpp"
#include "tools/gMusic.hpp"
#include "util/numlib.hpp"
#include "util/stringUtil.hpp"

namespace refute {
namespace {

// Used by openDamageRank() for the player's own post when the rank carries 0 or less.
constexpr int unknownPost = 4;

std::string damageText(int64_t damage) { return numlib::Y(static_cast<double>(damage)); }

class Prepare {
 public:
  Prepare(StagePtr scene, Node group, Prefab root) : scene_(std::move(scene)), group_(group), root_(root) {}

  void build(int roundID) {
    RefuteViewModel& model = *scene_->model;
    // Captures the group's handle and not `this`: removing the group also ends this object, which
    // the root inside the group owns.
    const auto close = [group = group_] { group.removeSelf(); };
    gUI::onClick(root_["_btnClose"], close);
    gUI::sceneJump(group_, backIndex::next, [close] {
      gMusic::playEffect("button");
      close();
    });
    addRuleButton(root_, model);
    // The close button, the jump handler and the rules button are set before this, so the screen
    // can still be left when the header refuses and the rest is not built.
    if (!createRoundHeader(scene_, group_, root_, roundID, false)) return;
    root_["_gFace"].add(createFaceOff(model, FaceOff::preparation));
    // Made only here, because the lines need the finished box and are written straight into it;
    // until then lines_ is empty, and the button that leads to its use is not yet wired.
    lines_.emplace(model, root_["_gBuff"], "createPrepareMoraleLine", "prepareMoraleStep");
    // Whether the morale may be raised is asked once, as the screen opens.
    root_.bind({{"mayInspire", [&model] { return model.buffData.canUpgrade; }}});
    // The dialog waits for the answer to reqAliBuffEnter(), so it opens on the model as the answer
    // left it. Closing it rewrites the lines behind it. Both callbacks are tied to the group: they
    // use `this`, and if the whole screen goes first there are no lines left to write.
    gUI::onClick(root_["_btnInspire"], [this] {
      scene_->model->reqAliBuffEnter(group_.whileAlive(
          [this] { openMorale(scene_, group_, group_.whileAlive([this] { lines_->update(); })); }));
    });
  }

 private:
  StagePtr scene_;
  Node group_;
  Prefab root_;
  // Optional because MoraleLines builds its nodes in its constructor, which needs a box that
  // exists only once the root is being filled.
  std::optional<MoraleLines> lines_;
};

}  // namespace

// Without a round the current one is taken from curTimeState.warID. The group hangs on the scene's
// view and not on its content, so replacing the content does not remove it.
void createPrepare(const StagePtr& scene, std::optional<int> roundID) {
  RefuteViewModel& model = *scene->model;
  const Node group = scene->view.add(newGroup());
  cui::newMaskLayer(group, 0.7);
  const Prefab root = group.add(gFabsMgr("active.refuteView.refuteViewMapFabs").create("createMainView"));
  // The root owns the object, and the group owns the root, so removing the group ends all three
  // with their handlers.
  root.own<Prepare>(scene, group, root).build(roundID.value_or(model.curTimeState.warID));
}

void openDamageRank(Node host, const DamageRank& rank) {
  // A post of -1 or 0 is shown under the name of post 4; a positive post is used as it is.
  const std::string ownPost = gUI::alliancePositionName(rank.post <= 0 ? unknownPost : rank.post);
  rankPopup::Table table{.rowBuilder = "createDamageItemView",
                         .count = static_cast<int>(rank.rows.size()),
                         .rowHeight = 80,
                         .rowsPerStep = 2,
                         .valueTags = {"_txtName", "_txtPos", "_txtPower"}};
  table.emptyTag = "_txtEmpty";
  // The rows are copied into the callback, since `rank` is the caller's reference and the panel
  // may ask for rows after this call has returned.
  table.fill = [rows = rank.rows](Prefab item, int place) {
    // Places count from 1 and the vector from 0, so place 1 reads rows[0].
    const DamageRow& row = rows[static_cast<size_t>(place - 1)];
    item.bind({{"name", [name = row.name] { return name; }},
               {"post", [post = row.post] { return gUI::alliancePositionName(post); }},
               {"damage", [damage = row.damage] { return damageText(damage); }}});
  };
  rankPopup::showRankPanel({.parent = host,
                            .module = "active.refuteView.refuteViewFabs",
                            .builder = "createDamageView",
                            .closeTag = "_btnClose",
                            .fillOwn =
                                [rank, ownPost](Prefab root) {
                                  root.bind(
                                      {{"nickName", [] { return userModel::data().nickName; }},
                                       {"ownRank", [place = rank.rank] { return place; }},
                                       {"ownPost", [ownPost] { return ownPost; }},
                                       {"ownDamage", [damage = rank.damage] { return damageText(damage); }}});
                                },
                            .tables = {table},
                            .maskAlpha = 0.8});
}

}  // namespace refute
