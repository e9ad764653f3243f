/*
 * Reads and writes the simulator's data file for CLI11: from_config turns lines into config items
 * in first-seen key order, and to_config writes back every configurable option that was given.
 */
#include "sim/data_file_format.h"

#include <map>

namespace vl3sim {
namespace {

std::string Trimmed(const std::string& text) {
    const auto begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string::npos) return "";
    const auto end = text.find_last_not_of(" \t\r\n");
    return text.substr(begin, end - begin + 1);
}

}  // namespace

std::string DataFileFormat::to_config(const CLI::App* app, bool /*default_also*/,
                                      bool /*write_description*/, std::string /*prefix*/) const {
    std::string out;
    for (const CLI::Option* option : app->get_options()) {
        // Only options that have a long name and received a value are written, under their first
        // long name, one line per value.
        if (!option->get_configurable() || option->get_lnames().empty() || option->count() == 0) {
            continue;
        }
        for (const std::string& value : option->results()) {
            out += option->get_lnames().front() + " = " + value + "\n";
        }
    }
    return out;
}

std::vector<CLI::ConfigItem> DataFileFormat::from_config(std::istream& input) const {
    std::vector<CLI::ConfigItem> items;
    std::map<std::string, std::size_t> index_of;
    std::string line;
    int line_number = 0;
    while (std::getline(input, line)) {
        ++line_number;
        line = Trimmed(line);
        if (line.empty() || line[0] == '#' || line[0] == ';') continue;
        const auto equals = line.find('=');
        if (equals == std::string::npos) {
            // Any non-comment line without '=' stops the whole read and reports its line number.
            throw CLI::ConversionError("data file line " + std::to_string(line_number) +
                                       ": expected key = value");
        }
        const std::string key = Trimmed(line.substr(0, equals));
        // Only the first '=' splits the line, so "a = b = c" gives the key a and the value "b =
        // c".
        const std::string value = Trimmed(line.substr(equals + 1));
        const auto found = index_of.find(key);
        if (found != index_of.end()) {
            // A repeated key appends to the item created at its first appearance.
            items[found->second].inputs.push_back(value);
            continue;
        }
        index_of[key] = items.size();
        CLI::ConfigItem item;
        item.name = key;
        item.inputs = {value};
        items.push_back(std::move(item));
    }
    return items;
}

}  // namespace vl3sim
