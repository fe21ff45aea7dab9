// sendivo-calc formula NAME key=value ... [--log]
#include <iostream>

#include "cli/Command.h"
#include "cli/FormulaTable.h"

namespace {
int runFormula(const std::vector<std::string>& args) { return RunFormula(args, std::cout, std::cerr); }
}  // namespace

SD_CLI_COMMAND(formula, "formula NAME key=value ... [--log]", "calculate one formula (--list names them)",
               runFormula);
