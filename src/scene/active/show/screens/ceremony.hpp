#pragma once

#include "platform/display/node.hpp"

namespace show {

class ShowViewModel;

// The closing ceremony over the scene: the announcement, the hall, the own child's fate and the scroll of
// all chosen. Leaving the scene at any step ends it without a trace.
void playResultCeremony(Node scene, ShowViewModel& model);

enum class ResultForm { ceremony = 1, claim = 2 };
struct OwnResultOptions {
  Node group;
  Callback onComplete;  // once; the caller removes the card
  ResultForm form = ResultForm::ceremony;
};
Node createOwnResult(ShowViewModel& model, const OwnResultOptions& options);

// Every place's chosen entrants, unrolling and then scrolling by itself; it stays until closed.
Node showResultList(Node parent, const ShowViewModel& model);

}  // namespace show
