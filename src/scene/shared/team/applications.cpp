#include "gamelib/dialogs/controls.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "scene/shared/team/pieces.hpp"
#include "tools/gMusic.hpp"
#include "util/numlib.hpp"

namespace team {
namespace {

constexpr double rowHeight = 140;

class Applications {
 public:
  Applications(const Host& host, Prefab root) : model_(host.model), root_(root) {
    const auto flipRandom = [this] {
      gMusic::playEffect("button");
      model_->reqRandom();
    };
    root["_gSwitch"].add(gUI::createSwitch({.isON = model_->isRandom, .listener = flipRandom}));
    gUI::onClick(root["_btnRefuseAll"], [this] {
      if (!model_->teamApplyData.empty()) return refuse({});
      gUI::toast("暂时无玩家申请！");
    });
    refreshApply();
  }

 private:
  void refreshApply() const {
    root_.fill("_txtCount", model_->teamApplyData.size());
    root_.list("_list").clearGroup().setItems(
        model_->teamApplyData, {.rowHeight = rowHeight},
        [this](Node slot, const Member& member, int) { addRow(slot, member); });
  }

  void addRow(Node slot, const Member& applicant) const {
    const Prefab row = slot.add(createPiece("createApplicantRow"));
    showHead(row, applicant);
    row.fill("_txtName", applicant.name, gFunc::getPlatString(applicant.key.area));
    row.fill("_txtPower", numlib::Y(applicant.power));
    gUI::onClick(row["_btnAccept"], [=, this] { accept(applicant); });
    gUI::onClick(row["_btnRefuse"], [=, this] { refuse(applicant.key); });
  }

  void accept(const Member& applicant) const {
    if (std::ssize(model_->ownTeam.members) < model_->limitNum)
      return model_->reqY(applicant, root_.whileAlive([this] { refreshApply(); }));
    gUI::toast("当前队伍人数已满");
  }

  void refuse(PlayerKey applicant) const {
    model_->reqN(applicant, root_.whileAlive([this] {
      gUI::toast("拒绝成功！");
      refreshApply();
    }));
  }

  const std::shared_ptr<TeamModel> model_;
  const Prefab root_;
};

}  // namespace

void showApplications(const Host& host) {
  host.model->reqTeamApply(host.view.whileAlive([host] {
    const Popup popup = openPanel(host.view);
    const Prefab root = popup.add(createPiece("createApplications"));
    root.own<Applications>(host, root);
    popup.closeWith(root["_btnClose"], [host] {
      host.model->hasApplications = !host.model->teamApplyData.empty();
      host.refreshTeam();
    });
  }));
}

}  // namespace team
