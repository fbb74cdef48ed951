/*
 * Each getter goes through `groups`, which makes whatever is absent, the main group first because
 * it holds the others.
 */
#include "tools/mainGroup.hpp"

#include "util/context.hpp"

namespace {

struct Groups {
  Node main, alert, loading;
};

const Groups& groups() {
  Groups& groups = state<Groups>();
  if (!groups.main) groups.main = newGroup(frontLayer());
  // Sent to the back, so alerts remade later still lie behind the spinner.
  if (!groups.alert) groups.alert = newGroup(groups.main).toBack();
  if (!groups.loading) groups.loading = newGroup(groups.main);
  return groups;
}

}  // namespace

Node _MainGroup() { return groups().main; }
Node alertGroup() { return groups().alert; }
Node loadingGroup() { return groups().loading; }
