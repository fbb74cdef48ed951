/*
 * Turns a Resource into the full path of a file that exists, or into nothing. The directories and
 * the names found in the update tree are shared state: setDirectories comes first, then
 * scanUpdateTree, whose result locate consults before the other directories.
 */
#include "platform/storage/resources.hpp"

#include <unordered_set>

#include "util/context.hpp"
#include "util/filelib.hpp"

namespace storage {
namespace {

struct Storage {
  Directories directories;
  std::unordered_set<std::string> updateTree;
};

// An empty name gives the folder itself, without a trailing slash.
std::string below(const std::string& folder, std::string_view name) {
  return name.empty() ? folder : folder + "/" + std::string(name);
}

std::optional<std::string> ifPresent(std::string path) {
  return filelib::isFileExist(path) ? std::optional(std::move(path)) : std::nullopt;
}

}  // namespace

void setDirectories(Directories directories) {
  filelib::makeDir(directories.documents);
  filelib::makeDir(directories.temporary);
  // Replaces the whole state, so the names of an earlier scan are forgotten and a new scan is
  // needed.
  state<Storage>() = {std::move(directories), {}};
}

const Directories& directories() { return state<Storage>().directories; }
std::string documentsPath(std::string_view name) { return below(directories().documents, name); }
std::string temporaryPath(std::string_view name) { return below(directories().temporary, name); }

void scanUpdateTree() {
  filelib::makeDir(documentsPath("source"));
  const auto names = filelib::listFiles(documentsPath("source"));
  state<Storage>().updateTree = {names.begin(), names.end()};
}

bool isInUpdateTree(const std::string& name) { return state<Storage>().updateTree.contains(name); }

std::optional<std::string> locate(const Resource& resource, UpdateTree rule) {
  const auto& [name, base] = resource;
  // Names are often put together from ids that the server sent.
  if (!filelib::isSafeName(name)) return std::nullopt;
  // The scanned set is asked first, which spares a disk lookup for names outside the tree. A
  // listed file that has since gone fails ifPresent, and the search goes on below.
  if ((base == BaseDir::unnamed || rule == UpdateTree::always) && isInUpdateTree(name)) {
    if (auto path = ifPresent(documentsPath("source/" + name))) return path;
  }
  if (base == BaseDir::documents) return ifPresent(documentsPath(name));
  if (base == BaseDir::temporary) return ifPresent(temporaryPath(name));
  // Both `resource` and `unnamed` end up here; the first root that has the file wins.
  for (const std::string& root : directories().resources) {
    if (auto path = ifPresent(below(root, name))) return path;
  }
  return std::nullopt;
}

bool exists(const Resource& resource) { return locate(resource).has_value(); }

std::optional<std::string> read(const Resource& resource) {
  const auto path = locate(resource);
  return path ? filelib::read(*path) : std::nullopt;
}

}  // namespace storage
