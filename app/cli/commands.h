// Registration functions of the subcommands of surfscope-cli. Each adds its
// subcommand, options and callback to the application; main.cpp calls them.
#pragma once

#include <CLI/CLI.hpp>

// surfscope-cli simulate: writes a synthetic data file and its truth file.
void add_simulate_command(CLI::App& app);
