#pragma once
// The subcommands of sendivo-calc. Each lives in a file of its own and registers itself:
//   SD_CLI_COMMAND(info, "info FILE.mw", "print a summary of a project", RunInfo);
// where RunInfo(args) receives the arguments after the subcommand's name and returns the exit code.
#include <string>
#include <vector>

struct CliCommand {
  const char* name;
  const char* usage;    // "info FILE.mw"
  const char* summary;  // one line for --help
  int (*run)(const std::vector<std::string>& args);
};

// The commands in order of registration by name.
const std::vector<CliCommand>& CliCommands();
bool RegisterCliCommand(const CliCommand& command);

#define SD_CLI_COMMAND(id, usage, summary, run) \
  static const bool sdCliCommand_##id = RegisterCliCommand(CliCommand{#id, usage, summary, run})
