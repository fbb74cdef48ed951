#pragma once

#include "cUI/prefab.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "scene/active/show/model/showViewModel.hpp"

namespace show {

// How the card shows its entrant: the own one when it stands in the place, or the support target.
enum class CardTarget : int { own = 1, target = 2 };

// One place over the main screen: its figures, totals, top entrants, chatter or results, and the card.
class PlaceScreen {
 public:
  PlaceScreen(Node scene, ShowViewModel& model);

  // Asks for the place; the screen is built, and the place made current, only on the answer.
  void createShowPlace(int placeID);
  // Asks again only for a place other than the current one.
  void enterPlace(int placeID, CardTarget target = CardTarget::own);
  // Draws the bottom anew, for the place's entrant or the support target; nothing without an open place.
  void addBottom(CardTarget target = CardTarget::own);
  int currentPlace() const { return current_; }

 private:
  void build(int placeID, CardTarget target);
  cui::Bindings bindings();
  cui::Bindings cardBindings();
  void fitCardFrame();
  void addLink();
  void addRules();
  void close();
  // Scenery, before and after the result time.
  void addFigures();
  void addChatter();
  void sayNextLine();
  void addResults();
  void showWinner(int index, int direction);
  // The bottom area.
  bool takeEntrant(CardTarget target);
  void drawCard();
  void addButtons(Prefab bottom);
  void choose();

  Node scene_;
  ShowViewModel& model_;
  Popup popup_;
  Prefab root_, bottom_, card_;
  int current_ = 0, line_ = 0, winner_ = 1;
  // Once a card has shown, the chatter stops and the crowd's figure goes until the place is drawn again; the
  // rules and the bar follow the bottom as it is now.
  bool isCardShown_ = false, hasCard_ = false, hasHuman_ = false;
  // The place's total as last told: from the place, or from the last support.
  int64_t shownTotalSupport_ = 0;
  ResultRow result_;
  Task autoStep_;
};

}  // namespace show
