#pragma once

#include <functional>
#include <string>

// "orchard-sim report ...": argv as main got it (argv[1] is "report"); `load` loads the
// shipped levels from a publish folder. Returns the exit status.
int runReportCommand(int argc, char** argv, const std::function<bool(const std::string&)>& load);
