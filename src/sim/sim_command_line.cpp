#include "sim/sim_command_line.h"

#include <algorithm>
#include <memory>

#include "sim/data_file_format.h"
#include "sim/option_values.h"

namespace vl3sim {
namespace {

// Options whose text is parsed by our own parsers, so numbers never turn octal and
// a bad value names the option.
template <typename Value, typename Parse, typename Store>
CLI::Option* AddParsed(CLI::App& app, const std::string& name, const std::string& help, Parse parse,
                       Store store) {
    return app.add_option_function<std::string>(
        name,
        [name, parse, store](const std::string& text) {
            const std::optional<Value> value = parse(text);
            if (!value) throw CLI::ValidationError(name, "invalid value '" + text + "'");
            store(*value);
        },
        help);
}

CLI::Option* AddNumber(CLI::App& app, const std::string& name, const std::string& help,
                       unsigned long max, std::function<void(unsigned long)> store) {
    return AddParsed<unsigned long>(
               app, name, help, [max](const std::string& t) { return ParseUnsigned(t, max); },
               store)
        ->type_name("N");
}

CLI::Option* AddText(CLI::App& app, const std::string& name, const std::string& help,
                     std::size_t max_bytes, std::string& target) {
    return AddParsed<std::string>(
               app, name, help,
               [max_bytes](const std::string& t) {
                   return FitsMeterText(t, max_bytes) ? std::optional<std::string>(t)
                                                      : std::nullopt;
               },
               [&target](const std::string& t) { target = t; })
        ->type_name("TEXT");
}

CLI::Option* AddTime(CLI::App& app, const std::string& name, const std::string& help,
                     std::function<void(const CalendarTime&)> store) {
    return AddParsed<CalendarTime>(app, name, help, ParseCalendarTime, store)->type_name("TIME");
}

template <typename Value, typename Parse, typename Store>
CLI::Option* AddRepeated(CLI::App& app, const std::string& name, const std::string& help,
                         Parse parse, Store store) {
    return app.add_option_function<std::vector<std::string>>(
        name,
        [name, parse, store](const std::vector<std::string>& texts) {
            for (const std::string& text : texts) {
                const std::optional<Value> value = parse(text);
                if (!value) throw CLI::ValidationError(name, "invalid value '" + text + "'");
                store(*value);
            }
        },
        help);
}

}  // namespace

void AddSimOptions(CLI::App& app, SimOptions& o) {
    MeterData& d = o.data;
    app.set_config("--data", "", "data file of key = value lines (keys: the long option names)")
        ->type_name("FILE");
    app.config_formatter(std::make_shared<DataFileFormat>());
    app.allow_config_extras(CLI::config_extras_mode::error);

    // The meter's data.
    AddNumber(app, "--address", "own network address; answer only requests to it (default: any)",
              255, [&o](unsigned long v) {
                  o.data.network_address = static_cast<std::uint8_t>(v);
                  o.answer_any_address = false;
              });
    AddNumber(app, "--id", "device identifier (default 515)", 0xFFFF,
              [&d](unsigned long v) { d.device_id = static_cast<std::uint16_t>(v); });
    AddText(app, "--type-text", "meter type text, at most 32 Windows-1251 characters", 32,
            d.type_text);
    AddText(app, "--serial", "serial number, at most 8 characters", 8, d.serial_number);
    AddText(app, "--user-id", "user identifier, at most 8 characters", 8, d.user_id);
    AddText(app, "--software", "software version, at most 4 characters", 4, d.software_version);
    AddTime(app, "--manufactured", "manufacture date \"YYYY-MM-DD hh:mm:ss\"",
            [&d](const CalendarTime& t) { d.manufactured = t; });
    AddTime(app, "--clock",
            "meter clock start \"YYYY-MM-DD hh:mm:ss\" (default: local time); the clock runs on",
            [&d](const CalendarTime& t) { d.clock_start = t; });
    AddNumber(app, "--interface-baud", "interface baud rate reported (default 9600)", 0xFFFF,
              [&d](unsigned long v) { d.interface_baud = static_cast<std::uint16_t>(v); });
    AddNumber(app, "--interface-type",
              "interface code: 0 optical, 1 +M-Bus, 2 +RS-232, 3 +RS-485 (default 2)", 255,
              [&d](unsigned long v) { d.interface_type = static_cast<std::uint8_t>(v); });
    AddNumber(app, "--interface-parity", "parity code: 0 none, 1 odd, 2 even (default 2)", 255,
              [&d](unsigned long v) { d.interface_parity = static_cast<std::uint8_t>(v); });
    AddNumber(app, "--interface-stop-bits", "stop bits (default 1)", 255,
              [&d](unsigned long v) { d.interface_stop_bits = static_cast<std::uint8_t>(v); });
    AddNumber(app, "--daylight", "daylight-saving switch 0 or 1 (default 0)", 1,
              [&d](unsigned long v) { d.daylight_saving = v == 1; });
    AddNumber(app, "--circuit-types",
              "circuit-type word, circuit 1 in the lowest 4 bits (0x0521: byte 0 = 0x21, "
              "byte 1 = 0x05; default 0x0125)",
              0xFFFF, [&d](unsigned long v) { d.circuit_types = static_cast<std::uint16_t>(v); });
    AddRepeated<CircuitUnitsSetting>(
        app, "--units",
        "units of a circuit \"C:U,D,...\": circuit 1-4, then 8 pairs of unit code and decimals "
        "(energy, volume, mass, flow, power, temperature, time, pressure); repeatable",
        ParseCircuitUnits, [&d](const CircuitUnitsSetting& s) { d.units[s.circuit - 1] = s.block; })
        ->type_name("C:LIST");
    AddNumber(app, "--faults", "current fault word of every circuit, bit i = Fi (default 0)",
              0xFFFF, [&d](unsigned long v) { d.fault_word = static_cast<std::uint16_t>(v); });
    AddText(app, "--password", "password that unlocks writing, at most 8 characters", 8,
            d.password);

    // Faults of the line.
    app.add_flag("--silent", o.silent, "never answer");
    app.add_flag("--bad-crc", o.bad_crc, "corrupt the checksum of every answer");
    AddRepeated<InjectedException>(
        app, "--exception",
        "answer the K-th request (from 1) with exception CODE: CODE@K; repeatable",
        ParseInjectedException, [&o](const InjectedException& e) { o.exceptions.push_back(e); })
        ->type_name("CODE@K");
    AddParsed<SplitAnswer>(app, "--split",
                           "send BYTES bytes of each answer, pause MS, then the rest: BYTES:MS",
                           ParseSplitAnswer, [&o](const SplitAnswer& s) { o.split = s; })
        ->type_name("BYTES:MS");
    AddNumber(app, "--delay", "answer after MS milliseconds", 600000,
              [&o](unsigned long v) { o.delay_ms = static_cast<int>(v); });
    AddNumber(app, "--answer-address", "answers carry this address byte", 255,
              [&o](unsigned long v) { o.answer_address = static_cast<std::uint8_t>(v); });

    // Timing.
    AddNumber(app, "--baud", "pace answers at this baud rate, 11 bits a byte (default: no pacing)",
              1000000, [&o](unsigned long v) { o.baud = static_cast<int>(v); });
    AddNumber(app, "--silence",
              "quiet time in ms that ends a request of unknown length (default 20)", 10000,
              [&o](unsigned long v) { o.silence_ms = std::max(1, static_cast<int>(v)); });
}

std::optional<SimOptions> ParseSimOptions(const std::vector<std::string>& arguments,
                                          std::string& error) {
    SimOptions options;
    CLI::App app("vl3sim options");
    AddSimOptions(app, options);
    // CLI11 takes the arguments in reverse order.
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::ParseError& e) {
        error = e.what();
        return std::nullopt;
    }
    return options;
}

}  // namespace vl3sim
