#pragma once

#include <memory>

#include "cUI/prefab.hpp"
#include "scene/shared/team/teamModel.hpp"

// The panels through which players found, find and run a team.
namespace team {

// Where an activity's panels look otherwise; the defaults are the horse race's.
struct Look {
  double maskAlpha = 0.5;       // under each panel but the list of recommended teams
  double cardMaskAlpha = 0.01;  // under the card of a team found, over the search form
  // The panels take the layout's wide builders ("createSearchWide" beside "createSearch"): wider frames,
  // smaller type and taller server rows.
  bool isWide = false;
};

struct Host {
  std::shared_ptr<TeamModel> model;
  Node view;             // takes the pop-ups
  Callback refreshTeam;  // the own team has changed; must be safe once the screen has gone
  Look look = {};
};

void showCreatePanel(const Host& host);
void joinAtRandom(const Host& host);
// What events differ in, on the search panel.
struct FinderOptions {
  enum class Form {
    list,  // a tall panel of recommended teams, whose place a found team's sheet takes
    card,  // a small form; a found team opens as a card over it
  };
  std::string areaCaption = "区服：";
  std::string captainCaption = "队伍查询";
  std::string notNumber = "队伍不存在";  // for a captain's number that is no number at all
  Form form = Form::list;
  std::string applyCaption;  // on the card of the team found; the layout's when empty
  std::string captainLine;   // the card's "{1}" nickname and "{2}" server; the layout's when empty
  bool queriesWhileFormingOnly = true;
  bool maskShutsAreas = false;  // a tap on the mask shuts the server list too, not only the keyboard
};
void showRecommendedTeams(const Host& host, const FinderOptions& options = {});
// Looks the team up and opens its panel in `parent`, which goes too on admission or when it is too late.
void showTeamInfo(const Host& host, PlayerKey captain, Node parent);
struct ApplicationsOptions {
  double rowHeight = 140;
  // An applicant's row, with "_gHead", "_txtName", "_btnAccept" and "_btnRefuse"; by default one that
  // shows his power.
  Fn<Prefab(const Member& applicant)> createRow;
  bool closesOnAccept = false;  // the panel goes once an applicant is taken, and the team is redrawn
  std::string randomCaption;    // before the switch; the layout's when empty
};
void showApplications(const Host& host, const ApplicationsOptions& options = {});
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
