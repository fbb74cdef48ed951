/*
 * Leads the player through the academy's buildings, one stop at a time, over a fresh copy of the
 * main scene. `runTour` makes a group that owns the tour, `draw` replaces the layer for each stop,
 * and a tap on the shade leads on. The last tap and the skip button both come to `end`, which
 * removes the group and then runs the callback.
 */
#include "scene/active/yingtianAc/screens/tour.hpp"

#include "cUI/cui.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/guide/spotlight.hpp"
#include "platform/display/image.hpp"
#include "platform/display/shape.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "util/stringUtil.hpp"

namespace yingtianAc {
namespace {

PrefabModule fabs() { return gFabsMgr("active.yingtianAcView.academyMainFabs"); }

std::string green(std::string_view text) { return concat("<text color = '6CFF00'>", text, "</text>"); }

// The frame is larger than the hole by fixed amounts and shifted to fit: with 20 as
// `tourFrameWidth`, a hole 180 wide gets a frame of 200.
Node frameAround(Node parent, const gGuide::Hole& hole) {
  const Point shift = fabs().point("tourFrameShift");
  const Node frame = parent
                         .add(cui::newSprite9Image({.path = fabs().picture("tourFrame"),
                                                    .width = hole.width + fabs().number("tourFrameWidth"),
                                                    .height = hole.height + fabs().number("tourFrameHeight"),
                                                    .edge = Edges{50, 42, 44, 26}}))
                         .at(hole.x + shift.x, hole.y + shift.y);
  animations::breathingAlpha(frame);
  return frame;
}

// Owned by its group, which every callback here belongs to.
class Tour {
 public:
  Tour(Node group, std::vector<TourStop> stops, Callback done)
      : group_(group), layer_(newGroup(group)), stops_(std::move(stops)), done_(std::move(done)) {}

  // `index` has to be below the number of stops. A stop with a hole frames that building alone;
  // one without, like the opening, frames the buildings of all other stops together.
  void draw(size_t index) {
    layer_.removeChildren();
    const TourStop& stop = stops_[index];
    const Node black = layer_.add(newRect(_W, _H)).at(_MW, _MH).setFillColor(Color::hex(0x000000));
    // With a hole the full-screen layer takes its own shade, because the touch area added next
    // brings `tourShade` with it.
    black.setAlpha(fabs().number(stop.hole ? "tourHoleShade" : "tourShade"));
    if (stop.hole) {
      layer_.add(gUI::createCanTouchArea(*stop.hole, fabs().number("tourShade")));
      frameAround(layer_, *stop.hole);
    } else {
      for (const TourStop& other : stops_)
        if (other.hole) frameAround(layer_, *other.hole);
    }
    const Prefab talk = layer_.add(createPiece("academyMain", "createTourLayer", {}, {{"line", stop.line}}));
    animations::breathingScale(talk["_txtContinue"]);
    black.onTap([this, index](const Touch&) {
      gMusic::playEffect("button");
      // With five stops, a tap at index 3 draws index 4, and a tap there ends the tour.
      index + 1 < stops_.size() ? draw(index + 1) : end();
      return true;
    });
  }

  void end() {
    // The callback is moved out first, since removing the group destroys this object and `done_`
    // with it.
    const Callback done = std::move(done_);
    group_.removeSelf();
    done();
  }

 private:
  Node group_, layer_;
  std::vector<TourStop> stops_;
  Callback done_;
};

}  // namespace

// The first stop has no hole, so the tour opens with all four buildings framed. The number of
// students comes from the settings, so the text follows them.
std::vector<TourStop> tourStops(int64_t studentsPerOuting) {
  constexpr const char* indent = "\u3000\u3000";
  return {
      {concat(indent, "大人，这便是应天书院。书院分作教官宅、庐舍、状元门与前讲堂四处，请随咱家一一看过。"),
       {}},
      {concat(indent, "这是教官宅，", green("升级教官宅可提升开课与出游所得学识"), "。"),
       gGuide::Hole{100, 560, 180, 270}},
      {concat(indent, "这是庐舍，", green("升级庐舍可招收更多学生"), "，新生入学便添书院名誉。"),
       gGuide::Hole{650, 580, 180, 270}},
      {concat(indent, "这是状元门，", green(stringUtil::format("每次可选{1}名学生出游", studentsPerOuting)),
              "，出游需消耗行动力。"),
       gGuide::Hole{375, 860, 300, 280}},
      {concat(indent, "这是前讲堂，", green("开课可提升全体学生学识"), "，开课亦需消耗行动力。"),
       gGuide::Hole{375, 420, 300, 260}}};
}

void runTour(const Academy& academy, Callback done) {
  // From settlement on there is no tour, but the callback still runs, so the caller goes on as if
  // it had ended.
  if (academy.model->getActiveState().code >= Phase::settling) return done();
  const Node group = newGroup(academy.view);
  cui::newMaskLayer(group, fabs().number("tourBackShade"));
  // The black layer of every stop covers its buildings.
  group.add(createPiece("academyMain", "createMainScene"));
  // The reference stays valid as long as the group lives; the skip button that uses it is a child
  // of the same group and goes with it.
  Tour& tour =
      group.own<Tour>(group, tourStops(academy.model->config.baseConfig.studentsPerOuting), std::move(done));
  tour.draw(0);
  // Added after the tour has made its layer, so the button stands above the shade. `draw` clears
  // that layer alone, and the button stays through all stops.
  const Node skip =
      group
          .add(cui::newButton({.normal = fabs().picture("tourSkip"), .over = fabs().picture("tourSkipOver")}))
          .at(fabs().point("tourSkipAt"));
  gUI::onClick(skip, [&tour] { tour.end(); });
}

}  // namespace yingtianAc
