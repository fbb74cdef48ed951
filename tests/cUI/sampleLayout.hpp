/*
 * Adds the fixtures directory to the resource directories, then loads the sample layout module
 * through gFabsMgr.
 */
#pragma once

#include "cUI/prefab.hpp"
#include "drive/checkout.hpp"

// The layouts under fixtures/.
inline PrefabModule sampleLayout() {
  storage::Directories directories = storage::directories();
  directories.resources.push_back(checkout::sourcePath("tests/cUI/fixtures"));
  storage::setDirectories(directories);
  return gFabsMgr("sample");
}
