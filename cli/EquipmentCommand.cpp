// sendivo-calc equipment to-eqm DIR OUT.eqm    the equipment text files of DIR into a data file
// sendivo-calc equipment to-mwe IN.eqm DIR     a data file into the equipment text files of DIR
// Exit code 0 when every record was converted, 1 otherwise, 2 on wrong arguments.
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "cli/Command.h"
#include "objects/MwConvert.h"
#include "platform/MessageList.h"

namespace {

constexpr const char* kUsage = "equipment to-eqm DIR OUT.eqm | to-mwe IN.eqm DIR";

int RunEquipment(const std::vector<std::string>& args) {
  const bool toEqm = args.size() == 3 && args[0] == "to-eqm";
  const bool toMwe = args.size() == 3 && args[0] == "to-mwe";
  if (!toEqm && !toMwe) {
    std::fprintf(stderr, "Usage: sendivo-calc %s\n", kUsage);
    return 2;
  }
  MwConvert convert;
  convert.directory = toEqm ? args[1] : args[2];
  convert.equipmentFile = toEqm ? args[2] : args[1];
  MessageList messages;
  if (toEqm)
    convert.MWE(messages);
  else
    convert.EQM(messages);
  for (const std::string& message : messages.GetStrings()) std::cout << message << "\n";
  return convert.failures ? 1 : 0;
}

}  // namespace

SD_CLI_COMMAND(equipment, kUsage, "convert between equipment text files (*.mwe) and an equipment data file",
               RunEquipment);
