#pragma once
// The simulator's data file: one "key = value" per line, keys being the long option
// names without dashes ("serial = 00312457", "units = 1:5,3,0,2,0,2,0,3,1,3,0,2,2,0,1,3",
// "silent = true"). The value is the rest of the line, blanks around it removed, taken
// as it stands (no quotes, no escapes). Lines that are empty or start with '#' or ';'
// are comments. A key given several times adds a value each time (for "units" and
// "exception"). Options given on the command line win over the file.

#include <CLI/CLI.hpp>

namespace vl3sim {

class DataFileFormat : public CLI::Config {
  public:
    std::string to_config(const CLI::App* app, bool default_also, bool write_description,
                          std::string prefix) const override;
    std::vector<CLI::ConfigItem> from_config(std::istream& input) const override;
};

}  // namespace vl3sim
