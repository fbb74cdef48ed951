#pragma once

#include "cUI/prefab.hpp"
#include "gamelib/navigation/viewModel.hpp"

struct BindOptions {
  cui::RowHooks rowHooks;
  // Runs after the first writing and after each update that wrote something: for code that follows what the
  // layout shows, as a line centred on its text.
  Callback onWritten;
};

// Binds the layout's names (docs/layouts.md) and writes them again at each change of the model, while `root`
// lives.
inline void bindToModel(ViewModel& model, Prefab root, cui::Bindings bindings, BindOptions options = {}) {
  root.bind(std::move(bindings), std::move(options.rowHooks));
  options.onWritten();
  model.onChange(root, [root, onWritten = options.onWritten] {
    if (root.update()) onWritten();
  });
}
