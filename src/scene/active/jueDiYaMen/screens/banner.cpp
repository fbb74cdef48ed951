/*
 * Shows the current phase and its remaining time, and moves itself on when the time runs out. A
 * build reads the phase from the model, draws it and starts a countdown; each tick rewrites the
 * text and centres it again, and the end leads back to a new build.
 */
#include "scene/active/jueDiYaMen/screens/banner.hpp"

#include "cUI/prefab.hpp"
#include "scene/active/jueDiYaMen/model/jueDiYaMenViewModel.hpp"
#include "scene/active/jueDiYaMen/rules/bannerLook.hpp"
#include "scene/shared/rounds/countdown.hpp"
#include "tools/timelib.hpp"

namespace jueDiYaMen {
namespace {

class Banner {
 public:
  Banner(Node holder, Model model, Callback onExpire)
      : holder_(holder), model_(std::move(model)), onExpire_(std::move(onExpire)) {}

  void build() {
    content_.removeSelf();
    const WeedTime weed = model_->getWeedNumTime();
    const BannerLook look = bannerLook(weed, timelib::checkNumIsToday(weed.outTime));
    const PrefabModule fabs = gFabsMgr("active.jueDiYaMenView.mapFabs");
    content_ = holder_.add(fabs.create("createBanner"));
    if (look.isRaised) content_["_gCount"].setY(fabs.number("raisedCountY"));
    // Must be set before the binding and centerCount(), which measures the seconds' text.
    counting_ = timelib::format(weed.seconds);
    content_.bind({{"status", [status = look.status] { return status; }},
                   {"label", [label = look.label] { return label; }},
                   {"showsSeconds", [shows = look.showsSeconds] { return shows; }},
                   {"counting", [this] { return counting_; }}});
    centerCount();
    // Remembered now, because by the time the count ends the model may already report the next
    // phase.
    const Phase ended = weed.phase;
    rounds::runCountdown({.owner = content_,
                          .countdown = {.counting = "{1}", .left = weed.seconds},
                          .write = [this](const std::string& counting) { count(counting); },
                          .onEnd = [this, ended] { expire(ended); }});
  }

 private:
  void count(const std::string& counting) {
    counting_ = counting;
    content_.update();
    centerCount();
  }

  // The label and its seconds stand as one line in the middle of the banner.
  void centerCount() const {
    const Node label = content_["_gCount/txtLabel"];
    const Node seconds = content_["_gCount/txtSeconds"];
    const double width = label.width() + (seconds.isVisible() ? seconds.width() : 0);
    // With a label 120 wide and seconds 80 wide, the label starts at -100 and the seconds at 20.
    // Hidden seconds count as no width, so the label alone starts at -60.
    label.setX(-width / 2);
    seconds.setX(-width / 2 + label.width());
  }

  // `ended` is a copy, so the build, which starts the next countdown, cannot change which phase is
  // judged here.
  void expire(Phase ended) {
    build();
    if (ended == Phase::over) return;
    if (ended == Phase::settlement) model_->settlementEnded();
    onExpire_();
  }

  Node holder_;
  Model model_;
  Callback onExpire_;
  Prefab content_;
  std::string counting_;
};

}  // namespace

void createWeedOutBanner(Node parent, const Model& model, Callback onExpire) {
  const Node holder = newGroup(parent);
  holder.own<Banner>(holder, model, std::move(onExpire)).build();
}

}  // namespace jueDiYaMen
