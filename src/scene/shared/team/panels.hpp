#pragma once

#include <memory>

#include "platform/display/node.hpp"
#include "scene/shared/team/teamModel.hpp"

// The panels through which players found, find and run a team.
namespace team {

struct Host {
  std::shared_ptr<TeamModel> model;
  Node view;             // takes the pop-ups
  Callback refreshTeam;  // the own team has changed; must be safe once the screen has gone
};

void showCreatePanel(const Host& host);
void joinAtRandom(const Host& host);
void showRecommendedTeams(const Host& host);
// Looks the team up and opens its panel in `parent`, which goes too on admission or when it is too late.
void showTeamInfo(const Host& host, PlayerKey captain, Node parent);
void showApplications(const Host& host);
// Told once the player has entered another's team.
void showJoined(Node view);

struct MyTeamOptions {
  std::string gainLabel;
  std::string playCaption;  // of the button that stands there once the teams are formed; empty has none
  Callback onPlay;
};
// In canvas places, for the caller to insert.
Node createMyTeam(const Host& host, const MyTeamOptions& options);

}  // namespace team
