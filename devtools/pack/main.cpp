/*
 * A command line tool that makes signing keys, scrambles a module text, and turns a folder into a
 * signed fix pack or patch archive. Parsing fills one Options and then runs the chosen
 * subcommand's callback, which reads its whole input, has packer build the bytes and writes one
 * file. Failures travel as exceptions up to main, which prints the message and returns 1.
 */
#include <sys/stat.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>

#include "boot_model/loadTools.hpp"
#include "pack/packer.hpp"
#include "platform/codec/crypto.hpp"
#include "util/filelib.hpp"

namespace {

namespace fs = std::filesystem;

struct Options {
  std::string folder, file, key;
  std::vector<std::string> deleted;
};

std::string read(const std::string& path) {
  if (auto content = filelib::read(path)) return *content;
  throw std::runtime_error("Cannot read " + path);
}

void write(const std::string& path, const std::string& content) {
  if (!filelib::write(fs::absolute(path), content)) throw std::runtime_error("Cannot write " + path);
}

ZipEntries filesIn(const std::string& folder) {
  ZipEntries files;
  for (const std::string& name : filelib::listFiles(folder))
    files.emplace_back(name, read(folder + "/" + name));
  return files;
}

void makeKey(const std::string& path) {
  const std::string key = crypto::randomBytes(32);
  // Set before the file exists, so that the private key is created without any rights for group or
  // others. Only the public half is printed.
  umask(S_IRWXG | S_IRWXO);
  write(path, crypto::toBase64(key) + "\n");
  std::cout << "\"packKey\": \"" << crypto::toBase64(crypto::publicKeyOf(key)) << "\"\n";
}

void makeFixPack(const Options& options) {
  if (!options.file.ends_with(".zip")) throw std::runtime_error("A fix pack's name ends in .zip");
  const ZipEntries pack =
      packer::fixPack(fs::path(options.file).stem(), filesIn(options.folder), options.deleted);
  // The key is read before anything is written, so a bad key file leaves an existing pack as it
  // was.
  write(options.file, packer::sign(pack, packer::readKey(options.key)));
}

void addPackOptions(CLI::App& command, Options& options) {
  command.add_option("folder", options.folder)->required()->check(CLI::ExistingDirectory);
  command.add_option("zip", options.file)->required();
  command.add_option("--key", options.key, "The private key's file")->required();
}

}  // namespace

int main(int argc, char** argv) try {
  // Declared ahead of the tool because options and callbacks hold references to it. The
  // subcommands can share its fields since exactly one of them runs.
  Options options;
  CLI::App tool("Scrambles, packs and signs hot updates");
  tool.require_subcommand(1);

  CLI::App& key = *tool.add_subcommand("key", "Writes a new private key and prints the client's setting");
  // The path must be unused, so an existing private key is not overwritten.
  key.add_option("file", options.file)->required()->check(CLI::NonexistentPath);
  key.callback([&] { makeKey(options.file); });

  CLI::App& scramble = *tool.add_subcommand("scramble", "Scrambles a module text in place");
  scramble.add_option("file", options.file)->required();
  scramble.callback([&] { write(options.file, loadTools::jiami(read(options.file))); });

  CLI::App& fix = *tool.add_subcommand("fix", "Makes a fix pack of a folder laid out as the update tree");
  addPackOptions(fix, options);
  fix.add_option("--delete", options.deleted, "Paths that the pack removes from the update tree");
  fix.callback([&] { makeFixPack(options); });

  CLI::App& patch = *tool.add_subcommand("patch", "Makes a patch archive of a folder as it is");
  addPackOptions(patch, options);
  patch.callback(
      [&] { write(options.file, packer::sign(filesIn(options.folder), packer::readKey(options.key))); });

  // The macro handles only CLI11's own parse errors; what a callback throws passes through it to
  // the catch below.
  CLI11_PARSE(tool, argc, argv);
} catch (const std::exception& failure) {
  std::cerr << failure.what() << '\n';
  return 1;
}
