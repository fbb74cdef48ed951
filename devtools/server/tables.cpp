/*
 * Joins JSON files and worked-out rows into named tables, and publishes those with a schema to the
 * client. table loads a name once and keeps it; Published is built from these tables on first use
 * and then serves the version list, the fetch and configVersion. forgetMadeTables drops the made
 * tables and Published together, so that versions never outlive the rows they were taken from.
 */
#include "server/tables.hpp"

#include "data/schema.hpp"
#include "drive/checkout.hpp"
#include "platform/codec/crypto.hpp"
#include "server/server.hpp"
#include "util/context.hpp"
#include "util/filelib.hpp"
#include "util/logging.hpp"

namespace server {
namespace {

struct Files {
  // The contents of every file whose path ends in "/" + `name`.
  std::vector<Value> read(const std::string& name) const {
    std::vector<Value> contents;
    for (const std::string& file : names) {
      // The added slashes make whole path parts match: "tables/a.json" is found at the top and in
      // "summit/tables/a.json", but not in "mytables/a.json".
      if (!("/" + file).ends_with("/" + name)) continue;
      contents.push_back(Value::fromJson(filelib::read(folder + file).value_or("")));
      if (contents.back().isAbsent()) logging::error(file, " is not JSON");
    }
    return contents;
  }

  std::string folder = checkout::sourcePath("devtools/server/");
  std::vector<std::string> names = filelib::listFiles(folder);
  std::map<std::string, Value> tables;
};

// Table id to [id, version, rows].
struct Published {
  Published() {
    for (const auto& [name, schema] : Registered<serverData::Schema>::all()) {
      if (table(name).isAbsent()) continue;
      const Value rows = serverData::rowsOf(schema, table(name));
      // The version is taken from the rows as they are sent, so changed content gives a new one.
      entries[schema.id] = Value::list({schema.id, crypto::md5Hex(rows.toJson()).substr(0, 8), rows});
    }
  }

  std::map<std::string, Value> entries;
};

std::optional<Published>& published() { return state<std::optional<Published>>(); }
const Published& publishedTables() { return published() ? *published() : published().emplace(); }

Value listVersions(Call&) {
  Value versions = Value::list();
  // Positions in a Value list count from 1, so entry[2] is the version.
  for (const auto& [id, entry] : publishedTables().entries) versions.push(Value::list({id, entry[2]}));
  return {{"info_Area", versions}, {"info_Common", Value::list()}};
}

Value fetchTables(Call& call) {
  const auto& entries = publishedTables().entries;
  Value fetched = Value::list();
  for (const std::string& id : call["action"].texts()) {
    // Unknown ids are left out of the answer without an error.
    if (entries.contains(id)) fetched.push(entries.at(id));
  }
  return {{"info_Area", fetched}, {"info_Common", Value::list()}, {"ver_a", configVersion()}};
}

const Registered<Handler> handlers[] = {{"020100_N", {listVersions}}, {"020101_N", {fetchTables}}};

}  // namespace

void forgetMadeTables() {
  // References that table gave out for these names end here, so don't hold one across this call.
  for (const auto& [name, maker] : Registered<TableMaker>::all()) state<Files>().tables.erase(name);
  published().reset();
}

const Value& table(const std::string& name) {
  const auto [entry, isNew] = state<Files>().tables.try_emplace(name);
  Value& rows = entry->second;
  if (!isNew) return rows;
  std::vector<Value> parts = state<Files>().read("tables/" + name + ".json");
  if (const TableMaker* maker = Registered<TableMaker>::find(name)) parts.push_back(maker->rows());
  // A single part is kept in its own shape, which need not be a list of rows.
  if (parts.size() == 1) return rows = parts.front();
  for (const Value& part : parts) {
    for (const Value& row : part) rows.push(row);
  }
  return rows;
}

const Value& findRow(const std::string& tableName, Value::Key cell, const Value& value) {
  const Value& rows = table(tableName);
  const Value* found =
      std::find_if(rows.begin(), rows.end(), [&](const Value& row) { return row[cell] == value; });
  return found == rows.end() ? rows[""] : *found;
}

Value fixedAnswer(const std::string& code) {
  const auto answers = state<Files>().read("answers/" + code + ".json");
  return answers.empty() ? Value() : answers.front();
}

std::string configVersion() {
  std::string versions;
  // The versions are joined in the map's order of ids, and another order would give another total.
  for (const auto& [id, entry] : publishedTables().entries) versions += entry[2].text();
  return crypto::md5Hex(versions);
}

}  // namespace server
