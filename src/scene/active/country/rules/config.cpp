/*
 * Builds a `Config` from four server tables: `load` fetches them and `from` maps them, filling
 * gaps with defaults, so `from` can also be run on hand-made tables.
 */
#include "scene/active/country/rules/config.hpp"

#include "data/serverData.hpp"

namespace country {

Config Config::load() {
  return from(serverData::table("countryBaseConfig"), serverData::table("countryConfig"),
              serverData::table("countryOfficial"), serverData::table("countryTaskConfig"));
}

Config Config::from(const Value& base, const Value& welfare, const Value& posts, const Value& tasks) {
  Config config;
  if (base.isTable()) config.base = base;
  // Defaults go into the table itself, so `maxIssues` and `hoursPerIssue` need none of their own:
  // 2 issues, 12 hours each.
  if (!config.base.has(10)) config.base.set(10, 2);
  if (!config.base.has(11)) config.base.set(11, 12);
  if (base.has(7)) config.declarationTxt = base[7].text();
  config.nameLen = config.base[13].integer(config.nameLen);
  config.passwordLen = config.base[14].integer(config.passwordLen);
  config.manifestoLen = config.base[15].integer(config.manifestoLen);
  for (const Value& row : welfare) {
    const int kind = row["id"].asInt();
    config.welfare.set(kind, row);
    // A welfare kind belongs to a servant when entry 4 of its first level is positive; that entry
    // is the servant's id.
    if (const int servant = row["tWelfareConsume"][1][4].asInt(); servant > 0)
      config.servantKinds[kind] = servant;
  }
  config.posts = posts.rows<PostRow>();
  for (const PostRow& post : config.posts) {
    if (post.kind == PostRow::commoner) config.commonerName = post.name;
  }
  for (int kind = 1; kind <= edictKinds; ++kind) {
    if (tasks.has(kind)) config.tasks[kind] = TaskKind::from(tasks[kind]);
  }
  return config;
}

}  // namespace country
