#pragma once

#include "cUI/prefab.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "scene/shared/team/panels.hpp"

// What the team panels share among themselves.
namespace team {

PrefabModule fabs();
Prefab createPiece(std::string_view builder, const Value& with = {});
// The builder or named value of the layout, as the look sizes it.
std::string sized(const Look& look, std::string_view name);
Prefab createPiece(const Look& look, std::string_view builder, const Value& with = {});
// "_btnClose"; a wide panel's layout holds the common frame, which brings its own.
Node closeButton(const Look& look, Prefab root);
// Its content is in canvas places, and it leaves the back key alone.
Popup openPanel(Node parent, PopupOptions options);
// One of the host's panels, over its mask.
Popup openPanel(const Host& host, Node parent, PopupOptions options = {});
// Tells the player why, when so.
bool refusesToJoin(const Host& host);
// Fills "_gHead", whose tap opens the player's card.
void showHead(Prefab row, const Member& member);
// What "_btnApply" and "_imgApplied" show at first: "mayApply" once the last application has lapsed, while
// `isOpen`, and "hasApplied" until then. A team's row in a list holds them as fields.
cui::Bindings applyBindings(const Host& host, PlayerKey captain, bool isOpen = true);
// Works "_btnApply" and "_imgApplied". `panel` goes on admission, and when the team time is over.
void connectApply(const Host& host, Prefab root, PlayerKey captain, const std::string& teamName, Node panel);
// Runs `show` only for a team that exists.
void lookUp(const Host& host, PlayerKey captain, Node owner, Callback show);
// The team last looked up, as the answer to a query.
Prefab createQueryResult(const Host& host, Node panel);
// The card last looked up, over the search form, which goes on admission.
void showTeamCard(const Host& host, Popup form, const FinderOptions& options);

}  // namespace team
