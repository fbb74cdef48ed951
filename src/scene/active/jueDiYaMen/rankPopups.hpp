#pragma once

#include "scene/active/jueDiYaMen/sceneHooks.hpp"

// The alliance and person rankings, each under its own elimination banner, and an alliance's members.
namespace jueDiYaMen {

void showAllianceRank(const Hooks& hooks, const Model& model, Callback onClose);
void showPersonRank(const Hooks& hooks, const Model& model, Callback onClose);

}  // namespace jueDiYaMen
