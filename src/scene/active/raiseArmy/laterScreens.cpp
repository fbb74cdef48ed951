// Until the story, details, query, reports, ranks, shop and attack screens land, their buttons say so.
#include "scene/active/raiseArmy/laterScreens.hpp"

#include "gamelib/dialogs/toast.hpp"

namespace raiseArmy {
namespace {

void notYet() { gUI::toast("即将开放"); }

}  // namespace

void showPlotView(const Links&, Callback next) { next(); }
void showDetailView(const Links&, Callback onClose) { onClose(); }
void showRecruitResult(const Links&, const std::vector<GeneralCount>&, Callback close) { close(); }
void showQueryView(const Links&, Node, const std::vector<TargetRow>&) { notYet(); }
void showMessageView(const Links&, Node) { notYet(); }
void showRankListView(const Links&, int) { notYet(); }
void showShopView(const Links&, Callback) { notYet(); }
void showAttackView(const Links&, Node, PlayerKey, const std::vector<GeneralCount>&, const EnemyInfo&,
                    Callback) {
  notYet();
}

}  // namespace raiseArmy
