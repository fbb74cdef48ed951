#pragma once

#include "cUI/prefab.hpp"
#include "gamelib/navigation/viewModel.hpp"

// Binds the layout's names (docs/layouts.md) and writes them again at each change of the model, while `root`
// lives.
inline void bindToModel(ViewModel& model, Prefab root, cui::Bindings bindings) {
  root.bind(std::move(bindings));
  model.onChange(root, [root] { root.update(); });
}
