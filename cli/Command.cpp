#include "cli/Command.h"

#include <algorithm>
#include <cstring>

namespace {
std::vector<CliCommand>& registry() {
  static std::vector<CliCommand> commands;
  return commands;
}
}  // namespace

const std::vector<CliCommand>& CliCommands() { return registry(); }

bool RegisterCliCommand(const CliCommand& command) {
  auto& commands = registry();
  const auto at = std::find_if(commands.begin(), commands.end(),
                               [&](const CliCommand& c) { return std::strcmp(c.name, command.name) > 0; });
  commands.insert(at, command);
  return true;
}
