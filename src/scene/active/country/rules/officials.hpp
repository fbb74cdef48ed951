#pragma once

#include <string>
#include <vector>

#include "scene/active/country/rules/config.hpp"

namespace country {

struct PostInfo {
  int id = 0;
  int64_t appointments = 0;
  std::string name, holderName;
  int headID = 0;
};

std::string getFourName(const Config& config, int post);

// The fief's posts, their given names and holders, kept in step after appointments.
struct Officials {
  std::vector<PostCount> tRenMNum;
  std::vector<PostName> tGaiHName;
  std::vector<PostHolderName> tUserInfo;
  std::vector<HolderRow> tNumberData;
  // Every court post in one group, then one group for each other post.
  std::vector<std::vector<PostRow>> tNumberConfig;

  std::string officialChangeName(const Config& config, int post) const;
  PostInfo getIdInfo(const Config& config, int post) const;
  int getIDNumInfo(int post) const;
  std::vector<HolderRow> getPositionIdData(int post) const;
  void changeTdataType(const std::vector<PostRow>& posts);
  void amendName(int post, const std::string& name);
  // An empty member stands for a seat emptied.
  void amendOfficialName(const std::optional<LookedUpPlayer>& member, int newPost);
  void getChangeTData(PlayerKey player, int newPost, int oldPost, const LookedUpPlayer& member);
  // A player found to be no member: his seats and their holder names go.
  void dropHolder(PlayerKey player);
};

}  // namespace country
