// Until the recruit and attack results land, they pass straight through.
#include "scene/active/raiseArmy/laterScreens.hpp"

#include "scene/active/raiseArmy/attackRules.hpp"

namespace raiseArmy {
void showRecruitResult(const Links&, const std::vector<GeneralCount>&, Callback close) { close(); }
void showAttackResult(const Links& links, const AttackResultOptions& options) {
  options.onComplete(lostPower(options.data, links->model->tArmy));
}

}  // namespace raiseArmy
