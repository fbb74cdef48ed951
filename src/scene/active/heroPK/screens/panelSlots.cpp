/*
 * Finds the panel registered under a name and opens it with the caller's arguments.
 */
#include "scene/active/heroPK/screens/panelSlots.hpp"

namespace heroPK {

bool openPanel(std::string_view name, const PanelArgs& args) {
  const Panel* panel = Registered<Panel>::find(name);
  if (panel) panel->open(args);
  return panel != nullptr;
}

}  // namespace heroPK
