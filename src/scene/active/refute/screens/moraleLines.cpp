/*
 * Makes a line for each entry of the model's buffConfig and keeps the handles for later updates. A
 * name is copied when its line is made, while the percent is read from the model through a
 * reference, so the model must outlive the lines.
 */
#include "scene/active/refute/screens/moraleLines.hpp"

#include "scene/active/refute/screens/warMap.hpp"

namespace refute {

MoraleLines::MoraleLines(const RefuteViewModel& model, Node box, std::string_view builder,
                         std::string_view step) {
  const PrefabModule fabs = gFabsMgr("active.refuteView.refuteViewMapFabs");
  const double gap = fabs.number(step);
  for (const MoraleStep& kind : model.refuteViewInfo.buffConfig) {
    const Prefab line =
        box.add(fabs.create(builder)).at(0, gap * static_cast<double>(lines_.size())).as<Prefab>();
    line.bind({{"name", [name = moraleName(kind.kind)] { return name; }},
               {"percent", [&model, kind = kind.kind] { return model.moralePercent(kind); }}});
    lines_.push_back(line);
  }
}

void MoraleLines::update() const {
  for (const Prefab& line : lines_) line.update();
}

}  // namespace refute
