#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class BaseDir { unnamed, resource, documents, temporary };

// A file as the client names it. Without a base directory: the update tree's copy, else the shipped one.
struct Resource {
  Resource() = default;
  Resource(std::string name, BaseDir base = BaseDir::unnamed) : name(std::move(name)), base(base) {}
  Resource(const char* name, BaseDir base = BaseDir::unnamed) : name(name), base(base) {}
  Resource(std::string_view name, BaseDir base = BaseDir::unnamed) : name(name), base(base) {}

  std::string name;
  BaseDir base = BaseDir::unnamed;
};

namespace storage {

struct Directories {
  std::vector<std::string> resources;  // searched in order
  std::string documents;
  std::string temporary;
};

void setDirectories(Directories directories);
const Directories& directories();
std::string documentsPath(std::string_view name = "");
std::string temporaryPath(std::string_view name = "");

// Notes which files lie under "source/" in the documents directory; later arrivals wait for the next scan.
void scanUpdateTree();
bool isInUpdateTree(const std::string& name);

// Whether the update tree also beats a base directory that the caller named, as it does for sounds.
enum class UpdateTree { unlessBaseNamed, always };

// The full path of an existing file.
std::optional<std::string> locate(const Resource& resource, UpdateTree rule = UpdateTree::unlessBaseNamed);
bool exists(const Resource& resource);
std::optional<std::string> read(const Resource& resource);

}  // namespace storage
