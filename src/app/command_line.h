// The program's command-line tools (database upgrade, ...) that run instead of the control panel.
#pragma once

#include <optional>

namespace CommandLine {

// Runs the tool named by the first argument and returns its exit code; nullopt when the arguments ask
// for the normal program.
std::optional<int> runTool(int argc, char **argv);

} // namespace CommandLine
