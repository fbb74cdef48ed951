// Until the query, reports, ranks and attack-result screens land, their buttons say so.
#include "scene/active/raiseArmy/laterScreens.hpp"

#include "gamelib/dialogs/toast.hpp"
#include "scene/active/raiseArmy/attackRules.hpp"

namespace raiseArmy {
namespace {

void notYet() { gUI::toast("即将开放"); }

}  // namespace

void showRecruitResult(const Links&, const std::vector<GeneralCount>&, Callback close) { close(); }
void showQueryView(const Links&, Node, const std::vector<TargetRow>&) { notYet(); }
void showMessageView(const Links&, Node) { notYet(); }
void showAttackResult(const Links& links, const AttackResultOptions& options) {
  options.onComplete(lostPower(options.data, links->model->tArmy));
}

}  // namespace raiseArmy
