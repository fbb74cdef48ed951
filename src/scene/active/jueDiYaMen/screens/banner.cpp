#include "scene/active/jueDiYaMen/screens/banner.hpp"

#include "cUI/prefab.hpp"
#include "scene/active/jueDiYaMen/model/jueDiYaMenViewModel.hpp"
#include "scene/active/jueDiYaMen/rules/bannerLook.hpp"
#include "scene/shared/rounds/countdown.hpp"
#include "tools/timelib.hpp"

namespace jueDiYaMen {
namespace {

constexpr double raisedY = -20;

class Banner {
 public:
  Banner(Node holder, Model model, Callback onExpire)
      : holder_(holder), model_(std::move(model)), onExpire_(std::move(onExpire)) {}

  void build() {
    content_.removeSelf();
    const WeedTime weed = model_->getWeedNumTime();
    const BannerLook look = bannerLook(weed, timelib::checkNumIsToday(weed.outTime));
    const Prefab content = holder_.add(gFabsMgr("active.jueDiYaMenView.mapFabs").create("createBanner"));
    content_ = content;
    content.rich("_rtxtStatus").setText(look.status);
    const Node label = content["_gCount/txtLabel"].setText(look.label);
    const Node seconds = content["_gCount/txtSeconds"];
    seconds.setVisible(look.showsSeconds);
    if (look.isRaised) content["_gCount"].setY(raisedY);
    const auto write = [label, seconds, shows = look.showsSeconds](const std::string& shown) {
      seconds.setText(shown);
      const double width = label.width() + (shows ? seconds.width() : 0);
      label.setX(-width / 2);
      seconds.setX(-width / 2 + label.width());
    };
    write(timelib::format(weed.seconds));
    const Phase ended = weed.phase;
    rounds::runCountdown({.owner = content_,
                          .countdown = {.counting = "{1}", .left = weed.seconds},
                          .write = write,
                          .onEnd = [this, ended] { expire(ended); }});
  }

 private:
  void expire(Phase ended) {
    build();
    if (ended == Phase::over) return;
    if (ended == Phase::settlement) model_->settlementEnded();
    onExpire_();
  }

  Node holder_;
  Model model_;
  Callback onExpire_;
  Node content_;
};

}  // namespace

void createWeedOutBanner(Node parent, const Model& model, Callback onExpire) {
  const Node holder = newGroup(parent);
  holder.own<Banner>(holder, model, std::move(onExpire)).build();
}

}  // namespace jueDiYaMen
