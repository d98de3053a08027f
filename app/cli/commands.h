// Registration functions of the subcommands of surfscope-cli. Each adds its
// subcommand, options and callback to the application; main.cpp calls them.
#pragma once

#include <CLI/CLI.hpp>

// surfscope-cli simulate: writes a synthetic data file and its truth file.
void add_simulate_command(CLI::App& app);
// surfscope-cli process: header and result files of data files.
void add_process_command(CLI::App& app);
// surfscope-cli info: what a data file holds, before processing it.
void add_info_command(CLI::App& app);
// surfscope-cli inspect: a dump of the configuration and the record walk.
void add_inspect_command(CLI::App& app);
