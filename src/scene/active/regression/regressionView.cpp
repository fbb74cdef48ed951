// The returning-player event: a frame with a page for each of its three small activities.
#include "gamelib/dialogs/controls.hpp"
#include "gamelib/dialogs/heldFlag.hpp"
#include "gamelib/dialogs/roof.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/bound.hpp"
#include "gamelib/navigation/modelScene.hpp"
#include "gamelib/navigation/openingPictures.hpp"
#include "scene/active/regression/pages.hpp"
#include "tools/gMusic.hpp"
#include "tools/timelib.hpp"
#include "util/stringUtil.hpp"

namespace regression {
namespace {

// One tab of the frame: the section it stands for, the name put into its waiting toast, and the
// function that builds its page.
struct PageKind {
  Section section;
  const char* name;
  void (*show)(const PageHost&);
};

// The order here numbers the tabs, so the first entry drives _tab1 and hasClaims1, and it is also
// the order in which firstPage looks. The listeners keep references to these entries, which last
// as long as the program.
constexpr PageKind pageKinds[] = {{Section::sign, "回归登录", showSignPage},
                                  {Section::tasks, "掌权之路", showTaskPage},
                                  {Section::packs, "回归好礼", showGiftPage}};

class RegressionView : public ModelScene<RegressionViewModel> {
  void create(const SceneParams&) override {
    gNewUI::showRoof(1);
    setFlag(PlayerFlag::isPlay, false);
    createMainView();
    onBackKey([this] { close(); });
    gMusic::rePlayBGM("returnCareer");
  }

  void createMainView() {
    root_ = view().add(createPiece("createMainView"));
    cui::Bindings bindings;
    for (const PageKind& kind : pageKinds) {
      // Taken before the tab is added, so an empty map gives 1.
      const std::string number = concat(tabs_.size() + 1);
      tabs_.emplace(kind.section,
                    gUI::pakTab(root_["_tab" + number], {.listener = [this, &kind] { choose(kind); }}));
      bindings.emplace_back("hasClaims" + number,
                            [this, &kind] { return model_->getIsCanGetAward(kind.section); });
    }
    bindToModel(*model_, root_, std::move(bindings));
    // Comes after the loop, because showPage sets the check of each tab in the map.
    showPage(firstPage());
  }

  const PageKind& firstPage() const {
    for (const PageKind& kind : pageKinds) {
      if (refusalOf(kind).empty()) return kind;
    }
    // With every page refused, the last one is shown all the same, so the frame is not left empty.
    return pageKinds[std::size(pageKinds) - 1];
  }

  // An empty text means that the page may be shown. A section that has already ended is not
  // refused here; only one that is not open or has not yet started is.
  std::string refusalOf(const PageKind& kind) const {
    if (!model_->getSmallActiveOpen(kind.section)) return "待官方开启";
    const int64_t wait = model_->getSmallActiveStart(kind.section);
    return wait > 0 ? stringUtil::format("{1}剩余开启时间：{2}", kind.name, timelib::format(wait)) : "";
  }

  void choose(const PageKind& kind) {
    gMusic::playEffect("button");
    const std::string refusal = refusalOf(kind);
    if (refusal.empty()) return showPage(kind);
    gUI::toast(refusal);
    // The page on show stays as it was, so the refused tab must not look chosen.
    tabs_.at(kind.section).setChecked(false);
  }

  void showPage(const PageKind& kind) {
    // The old page goes before the new one is built, since both use the same area.
    root_["_gView"].removeChildren();
    kind.show({root_, root_["_gView"], *model_, [this] { close(); }});
    for (const auto& [section, tab] : tabs_) tab.setChecked(section == kind.section);
  }

  // The back key and the pages' close buttons both end here, so the dot's snapshot is stored on
  // either way out.
  void close() const {
    model_->storeSignSnapshot();
    leave();
  }

  Prefab root_;
  std::map<Section, Tab> tabs_;
};

const RegisteredScreen<RegressionView, RegressionViewModel> registration{"active.regressionView"};
// It opens on the sign-in page, whose box glows.
const OpeningPictures opening{"active.regressionView",
                              {.builders = {"active.regressionView.regressionViewFabs:createMainView",
                                            "active.regressionView.regressionViewFabs:createSignView"},
                               .files = {"assets/sheet/effect/regressionBox/regressionBox.png"}}};

}  // namespace
}  // namespace regression
