/*
 * Shows the plans on offer in a box dialog, one row for each, with the prop's icon, name, count
 * and effect and a button to use it. The dialog spends nothing itself: a tap hands the offer and a
 * `close` callback to `onUse`, which decides when the dialog goes.
 */
#include "cUI/prefab.hpp"
#include "gamelib/awards/awardIcon.hpp"
#include "gamelib/dialogs/boxDialog.hpp"
#include "model/prop.hpp"
#include "model/userModel.hpp"
#include "scene/shared/allianceFight/dispatch.hpp"
#include "tools/gMusic.hpp"

namespace allianceFight {
namespace {

const PrefabModule fabs{"shared.allianceFight.dispatchFabs"};

}  // namespace

Node openPlanList(const PlanListOptions& options) {
  const BoxDialog dialog =
      gNewUI::openBox({.size = 5,
                       .title = options.title,
                       .popup = {.parent = options.parent, .backIndex = options.backIndex}});
  const Popup popup = dialog.popup;
  const Prefab face = popup.add(fabs.create(options.layout));
  face.at(dialog.box.position());
  const Callback close = [popup] { popup.close(); };
  const double rowHeight = fabs.number("planRowHeight"), rowX = fabs.number("planRowX");
  face.list("_list").setItems(
      options.plans, {.rowHeight = rowHeight},
      [onUse = options.onUse, close, rowHeight, rowX](Node row, const PlanOffer& plan, int) {
        const Prefab cells = row.add(fabs.create("createPlanRow"));
        cells.at(rowX, rowHeight / 2);
        cells["_gIcon"].add(gUI::createIcon(Award::prop(plan.propID)));
        // A prop the player does not hold has no record here, so the row falls back to `Prop::of`.
        // `shown` is a copy taken while the row is built, so its count stays as it was for as long
        // as the row stands.
        const Prop* held = userModel::prop(plan.propID);
        const Prop shown = held ? *held : Prop::of(plan.propID);
        cells.bind({{"name", [shown] { return shown.name; }},
                    {"count", [shown] { return shown.number; }},
                    {"effect", [shown] { return shown.effect; }}});
        cells.button("_btnUse/btn").onRelease([onUse, plan, close] {
          gMusic::playEffect("button");
          onUse(plan, close);
        });
      });
  return popup;
}

}  // namespace allianceFight
