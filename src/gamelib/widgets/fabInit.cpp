/*
 * Wires buttons, tab groups and title bars that a layout has already created. Each function takes
 * finished pieces and attaches captions, sizes and handlers to them.
 */
#include "gamelib/widgets/fabInit.hpp"

#include "cUI/attached.hpp"
#include "tools/gMusic.hpp"

namespace gFabInit {
namespace {
struct Initialised {};
}  // namespace

cui::Button initButtonFab(Node piece, std::optional<std::string> caption, const ButtonOptions& options) {
  const cui::Button button = piece.as<cui::Button>();
  // The mark stays attached to the piece, so a later call returns the button without touching its
  // size or caption.
  if (Attached<Initialised>::find(piece)) return button;
  Attached<Initialised>::of(piece);
  if (options.width > 0 || options.height > 0)
    button.reLoad({.width = options.width, .height = options.height});
  if (caption) button.caption().setText(*caption).setFontSize(options.size);
  return button;
}

Fn<void(int)> initTabGroup(const TabGroup& group) {
  const Fn<void(int)> select = [group](int selected) {
    int number = 0;
    for (const cui::Button tab : group.tTabs) {
      const bool isSelected = ++number == selected;
      // The selected tab is disabled, so tapping it again does not select it twice.
      tab.setEnabled(!isSelected)
          .setStatus(isSelected ? cui::Button::Status::over : cui::Button::Status::normal);
    }
    group.onTabClick(selected);
  };
  int number = 0;
  for (const cui::Button tab : group.tTabs) {
    tab.onRelease([select, own = ++number] {
      gMusic::playEffect("button");
      select(own);
    });
  }
  // This already calls `onTabClick`, so whatever that uses must exist before the group is set up.
  select(group.iOpenIndex);
  return select;
}

void initViewTitle(Prefab bar, const ViewTitle& title) {
  if (title.hasRule) bar["_btnRule"].show();
  bar.button("_btnRule").onRelease(title.onRule);
  bar.button("_btnClose").onRelease(title.onClose);
  bar["_txtTitle"].setText(title.title);
}

}  // namespace gFabInit
