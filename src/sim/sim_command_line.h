#pragma once
// The simulator's options on a CLI11 command line: the same code fills SimOptions for the
// vl3sim program and for anyone who wants to parse the same texts (tests, demo mode).

#include <CLI/CLI.hpp>
#include <optional>
#include <string>
#include <vector>

#include "sim/sim_options.h"

namespace vl3sim {

// Registers every meter, fault and pacing option on `app`, writing into `options`, and
// the data-file option `--data FILE` (see data_file_format.h). `options` must outlive the
// parse.
void AddSimOptions(CLI::App& app, SimOptions& options);

// Parses option texts (without a program name) into options starting from the defaults.
// On failure returns nullopt and puts CLI11's message into `error`.
std::optional<SimOptions> ParseSimOptions(const std::vector<std::string>& arguments,
                                          std::string& error);

}  // namespace vl3sim
