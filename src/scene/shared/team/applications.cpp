/*
 * Shows the players who have applied to join the own team and answers them. The applicants are
 * requested first, and the panel opens with the answer. Accepting or refusing goes to the model,
 * after which the list is rebuilt from the model's data, or the panel closes if the options say
 * so. On closing, the mark for waiting applications is set from what is left and the team's view
 * refreshed.
 */
#include "gamelib/dialogs/controls.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "scene/shared/team/pieces.hpp"
#include "tools/gMusic.hpp"
#include "util/numlib.hpp"

namespace team {
namespace {

class Applications {
 public:
  Applications(const Host& host, Prefab root, ApplicationsOptions options, Callback close)
      : model_(host.model), root_(root), options_(std::move(options)), close_(std::move(close)) {
    const auto flipRandom = [this] {
      gMusic::playEffect("button");
      model_->reqRandom();
    };
    root["_gSwitch"].add(gUI::createSwitch({.isON = model_->isRandom, .listener = flipRandom}));
    gUI::onClick(root["_btnRefuseAll"], [this] {
      // Refusing all takes the same path as refusing one, with a default key in place of an
      // applicant's.
      if (!model_->teamApplyData.empty()) return refuse({});
      gUI::toast("暂时无玩家申请！");
    });
    root.bind({{"count", [this] { return model_->teamApplyData.size(); }}});
    listApplicants();
  }

 private:
  // The rows are the caller's, made in code, so the list is built anew after each answer.
  void listApplicants() const {
    // Runs the bindings again, so the count agrees with the rows built next.
    root_.update();
    root_.list("_list").clearGroup().setItems(
        model_->teamApplyData, {.rowHeight = options_.rowHeight},
        [this](Node slot, const Member& member, int) { addRow(slot, member); });
  }

  void addRow(Node slot, const Member& applicant) const {
    const Prefab row =
        slot.add(options_.createRow ? options_.createRow(applicant) : createPowerRow(applicant));
    showHead(row, applicant);
    row.fill("_txtName", applicant.name, gFunc::getPlatString(applicant.key.area));
    // The applicant is copied into the tap, since the model's list may change while the row
    // stands.
    gUI::onClick(row["_btnAccept"], [=, this] { accept(applicant); });
    gUI::onClick(row["_btnRefuse"], [=, this] { refuse(applicant.key); });
  }

  void accept(const Member& applicant) const {
    // A full team is turned away before any request: with a limit of 5 and 5 members, the player
    // just gets the message.
    if (std::ssize(model_->ownTeam.members) >= model_->limitNum) return (void)gUI::toast("当前队伍人数已满");
    model_->reqY(applicant, root_.whileAlive([this] {
      if (!options_.closesOnAccept) return listApplicants();
      // The root owns this object, so closing destroys it together with close_. The local copy
      // keeps the callback alive until it has returned.
      const Callback close = close_;  // closing takes this panel away
      close();
    }));
  }

  // The model tells the player; a refused answer drops the row as well.
  void refuse(PlayerKey applicant) const {
    model_->reqN(applicant, root_.whileAlive([this] { listApplicants(); }));
  }

  static Prefab createPowerRow(const Member& applicant) {
    const Prefab row = createPiece("createApplicantRow");
    row.fill("_txtPower", numlib::Y(applicant.power));
    return row;
  }

  const std::shared_ptr<TeamModel> model_;
  const Prefab root_;
  const ApplicationsOptions options_;
  const Callback close_;
};

}  // namespace

void showApplications(const Host& host, const ApplicationsOptions& options) {
  host.model->reqTeamApply(host.view.whileAlive([host, options] {
    const Popup popup = openPanel(host, host.view);
    const Value look =
        options.randomCaption.empty() ? Value() : Value{{"randomCaption", options.randomCaption}};
    const Prefab root = popup.add(createPiece(host.look, "createApplications", look));
    // Holds its own copy of the host, so it can still run after the pop-up is removed.
    const Callback closed = [host] {
      host.model->hasApplications = !host.model->teamApplyData.empty();
      host.refreshTeam();
    };
    // Closing after an accept removes the pop-up directly and so must call closed itself. The
    // close button gets the same callback through closeWith.
    root.own<Applications>(host, root, options, [popup, closed] {
      popup.removeSelf();
      closed();
    });
    popup.closeWith(closeButton(host.look, root), closed);
  }));
}

}  // namespace team
