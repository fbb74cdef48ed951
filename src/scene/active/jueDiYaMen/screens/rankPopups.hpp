#pragma once

#include "scene/active/jueDiYaMen/screens/stage.hpp"

// The alliance and person rankings, each under its own elimination banner, and an alliance's members.
namespace jueDiYaMen {

void showAllianceRank(const StagePtr& stage, const Model& model, Callback onClose);
void showPersonRank(const StagePtr& stage, const Model& model, Callback onClose);

}  // namespace jueDiYaMen
