/*
 * Registers the simulator's options on a CLI11 app. Every value arrives as text and is checked by
 * the project's own parsers, and a rejected text becomes a CLI::ValidationError that names the
 * option. The store callbacks write straight into the SimOptions and MeterData given to
 * AddSimOptions. A `--data` file is read through DataFileFormat. ParseSimOptions wraps this for
 * callers who hold a list of texts and want either filled options or CLI11's message.
 */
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
    // The lambda runs once CLI11 has the option's text; name, parse and store are captured by
    // value, so the callback does not depend on this call's frame.
    return app.add_option_function<std::string>(
        name,
        [name, parse, store](const std::string& text) {
            const std::optional<Value> value = parse(text);
            // Throwing here makes CLI11 abort the parse with a message that names this option and
            // quotes the bad text.
            if (!value) throw CLI::ValidationError(name, "недопустимое значение '" + text + "'");
            store(*value);
        },
        help);
}

CLI::Option* AddNumber(CLI::App& app, const std::string& name, const std::string& help,
                       unsigned long max, std::function<void(unsigned long)> store) {
    // The upper bound is handed to ParseUnsigned, and its nullopt ends the parse with an error for
    // this option.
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
                   // The text is stored unchanged only when FitsMeterText accepts it for
                   // max_bytes; e.g. --serial passes 8.
                   return FitsMeterText(t, max_bytes) ? std::optional<std::string>(t)
                                                      : std::nullopt;
               },
               [&target](const std::string& t) { target = t; })
        ->type_name("TEXT");
}

CLI::Option* AddTime(CLI::App& app, const std::string& name, const std::string& help,
                     std::function<void(const CalendarTime&)> store) {
    // ParseCalendarTime is used directly as the parser; its nullopt rejects the text.
    return AddParsed<CalendarTime>(app, name, help, ParseCalendarTime, store)->type_name("TIME");
}

template <typename Value, typename Parse, typename Store>
CLI::Option* AddRepeated(CLI::App& app, const std::string& name, const std::string& help,
                         Parse parse, Store store) {
    // Like AddParsed but taking a list of texts; each is parsed and stored in order, and the first
    // bad one stops the parse.
    return app.add_option_function<std::vector<std::string>>(
        name,
        [name, parse, store](const std::vector<std::string>& texts) {
            for (const std::string& text : texts) {
                const std::optional<Value> value = parse(text);
                if (!value) throw CLI::ValidationError(name, "недопустимое значение '" + text + "'");
                store(*value);
            }
        },
        help);
}

}  // namespace

void AddSimOptions(CLI::App& app, SimOptions& o) {
    MeterData& d = o.data;
    // --data names the config file; its lines are read by the DataFileFormat set below.
    app.set_config("--data", "", "файл данных из строк ключ = значение (ключи: длинные имена параметров)")
        ->type_name("FILE");
    app.config_formatter(std::make_shared<DataFileFormat>());
    // Keys in the data file that match no option are errors rather than being ignored.
    app.allow_config_extras(CLI::config_extras_mode::error);

    // The meter's data.
    AddNumber(app, "--address", "свой сетевой адрес; отвечать только на запросы к нему (по умолчанию: любой)",
              255, [&o](unsigned long v) {
                  // Giving an address also clears answer_any_address, so only requests to this
                  // address are answered.
                  o.data.network_address = static_cast<std::uint8_t>(v);
                  o.answer_any_address = false;
              });
    AddNumber(app, "--id", "идентификатор устройства (по умолчанию 515)", 0xFFFF,
              [&d](unsigned long v) { d.device_id = static_cast<std::uint16_t>(v); });
    AddText(app, "--type-text", "тип теплосчетчика, не более 32 символов Windows-1251", 32,
            d.type_text);
    AddText(app, "--serial", "заводской номер, не более 8 символов", 8, d.serial_number);
    AddText(app, "--user-id", "ID пользователя, не более 8 символов", 8, d.user_id);
    AddText(app, "--software", "версия ПО, не более 4 символов", 4, d.software_version);
    AddTime(app, "--manufactured", "дата выпуска \"ГГГГ-ММ-ДД чч:мм:сс\"",
            [&d](const CalendarTime& t) { d.manufactured = t; });
    AddTime(app, "--clock",
            "начальное время часов ВЛ \"ГГГГ-ММ-ДД чч:мм:сс\" (по умолчанию: местное время); часы идут",
            [&d](const CalendarTime& t) { d.clock_start = t; });
    AddNumber(app, "--interface-baud", "скорость обмена интерфейса (по умолчанию 9600)", 0xFFFF,
              [&d](unsigned long v) { d.interface_baud = static_cast<std::uint16_t>(v); });
    AddNumber(app, "--interface-type",
              "код интерфейса: 0 оптопорт, 1 +M-Bus, 2 +RS-232, 3 +RS-485 (по умолчанию 2)", 255,
              [&d](unsigned long v) { d.interface_type = static_cast<std::uint8_t>(v); });
    AddNumber(app, "--interface-parity", "код паритета: 0 нет, 1 нечет, 2 чет (по умолчанию 2)", 255,
              [&d](unsigned long v) { d.interface_parity = static_cast<std::uint8_t>(v); });
    AddNumber(app, "--interface-stop-bits", "число стоп бит (по умолчанию 1)", 255,
              [&d](unsigned long v) { d.interface_stop_bits = static_cast<std::uint8_t>(v); });
    // The bound of 1 lets only 0 and 1 through; 1 turns daylight saving on.
    AddNumber(app, "--daylight", "переход на летнее время: 0 или 1 (по умолчанию 0)", 1,
              [&d](unsigned long v) { d.daylight_saving = v == 1; });
    AddNumber(app, "--circuit-types",
              "слово типов контуров, контур 1 в младших 4 битах (0x0521: байт 0 = 0x21, "
              "байт 1 = 0x05; по умолчанию 0x0125)",
              0xFFFF, [&d](unsigned long v) { d.circuit_types = static_cast<std::uint16_t>(v); });
    // The circuit number is 1-based in the text, so it is shifted to index units from 0.
    AddRepeated<CircuitUnitsSetting>(
        app, "--units",
        "единицы контура \"К:Е,Д,...\": контур 1-4, затем 8 пар код единицы и число знаков "
        "(энергия, объем, масса, расход, мощность, температура, время, давление); повторяемый",
        ParseCircuitUnits, [&d](const CircuitUnitsSetting& s) { d.units[s.circuit - 1] = s.block; })
        ->type_name("C:LIST");
    AddNumber(app, "--faults", "слово текущих неисправностей всех контуров, бит i = Fi (по умолчанию 0)",
              0xFFFF, [&d](unsigned long v) { d.fault_word = static_cast<std::uint16_t>(v); });
    AddText(app, "--password", "пароль, разрешающий запись, не более 8 символов", 8,
            d.password);

    // Faults of the line.
    app.add_flag("--silent", o.silent, "никогда не отвечать");
    app.add_flag("--bad-crc", o.bad_crc, "портить контрольную сумму каждого ответа");
    // Each occurrence appends, so several exceptions may target different request numbers.
    AddRepeated<InjectedException>(
        app, "--exception",
        "ответить на K-й запрос (с 1) исключением КОД: КОД@K; повторяемый",
        ParseInjectedException, [&o](const InjectedException& e) { o.exceptions.push_back(e); })
        ->type_name("CODE@K");
    AddParsed<SplitAnswer>(app, "--split",
                           "передать первые БАЙТ байт ответа, пауза МС, затем остаток: БАЙТ:МС",
                           ParseSplitAnswer, [&o](const SplitAnswer& s) { o.split = s; })
        ->type_name("BYTES:MS");
    // The delay is capped at 600000 ms, ten minutes.
    AddNumber(app, "--delay", "отвечать через МС миллисекунд", 600000,
              [&o](unsigned long v) { o.delay_ms = static_cast<int>(v); });
    AddNumber(app, "--answer-address", "ответы несут этот байт адреса", 255,
              [&o](unsigned long v) { o.answer_address = static_cast<std::uint8_t>(v); });

    // Timing.
    AddNumber(app, "--baud", "выдавать ответы с этой скоростью, 11 бит на байт (по умолчанию: сразу)",
              1000000, [&o](unsigned long v) { o.baud = static_cast<int>(v); });
    // Clamped to at least 1 ms, so --silence 0 still leaves a 1 ms window before OnSilence takes
    // the buffer.
    AddNumber(app, "--silence",
              "пауза в мс, завершающая запрос неизвестной длины (по умолчанию 20)", 10000,
              [&o](unsigned long v) { o.silence_ms = std::max(1, static_cast<int>(v)); });
}

std::optional<SimOptions> ParseSimOptions(const std::vector<std::string>& arguments,
                                          std::string& error) {
    // Fields start at their defaults; only the options given change them.
    SimOptions options;
    CLI::App app("параметры vl3sim");
    AddSimOptions(app, options);
    // CLI11 takes the arguments in reverse order.
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    try {
        // Bad values thrown by the callbacks and errors in the data file both surface here as
        // CLI::ParseError.
        app.parse(reversed);
    } catch (const CLI::ParseError& e) {
        // `error` is written only on failure.
        error = e.what();
        return std::nullopt;
    }
    return options;
}

}  // namespace vl3sim
