// orteva-cli: the program's reads from a terminal, for scripting and batch reading.

#include <CLI/CLI.hpp>
#include <clocale>
#include <iostream>
#include <memory>

#include "cli/commands.h"
#include "cli/link_overrides.h"
#include "cli/terminal_ui.h"
#include "core/meter_program.h"
#include "core/settings/settings_location.h"
#include "sim/demo_meter.h"

namespace {

constexpr int kUsageError = 2;

}  // namespace

int main(int argc, char** argv) {
    // Adopts the locale from the environment for the C library before anything is printed.
    std::setlocale(LC_ALL, "");

    CLI::App app{"Orteva: чтение теплосчетчика ВЛ-3 из командной строки", "orteva-cli"};
    app.set_version_flag("--version", "orteva-cli 1.03");
    // Exactly one subcommand must be given, so none or two is a parse error.
    app.require_subcommand(1, 1);

    std::string settingsPath;
    bool trace = false;
    bool answerYes = false;
    bool demo = false;
    orteva::LinkOverrides overrides;
    app.add_option("--settings", settingsPath, "Файл настроек (по умолчанию: файл программы)");
    app.add_option("--link", overrides.link, "Тип связи на этот запуск")
        ->check(CLI::IsMember({"opto", "rs232", "modem", "ethernet"}));
    app.add_option("--port", overrides.port, "Последовательный порт (/dev/ttyUSB0, ttyUSB0, COM1)");
    app.add_option("--baud", overrides.baud, "Скорость, бит/с")->check(CLI::PositiveNumber);
    app.add_option("--parity", overrides.parity, "Четность RS-232")
        ->check(CLI::IsMember({"none", "odd", "even"}));
    app.add_option("--stop", overrides.stopBits, "Стоповые биты RS-232")
        ->check(CLI::IsMember({1, 2}));
    app.add_option("--timeout", overrides.timeoutMs, "Время ожидания ответа, мс")
        ->check(CLI::PositiveNumber);
    app.add_option("--host", overrides.host, "IP адрес шлюза")->check(CLI::ValidIPV4);
    app.add_option("--tcp-port", overrides.tcpPort, "Удаленный порт шлюза")
        ->check(CLI::Range(1, 65535));
    app.add_option("--address", overrides.address, "Сетевой адрес ВЛ")->check(CLI::Range(0, 255));
    app.add_flag("--trace", trace, "Показывать кадры обмена на stderr");
    app.add_flag("--yes", answerYes, "Отвечать OK на вопросы программы");
    app.add_flag("--demo", demo, "Работать со встроенным имитатором ВЛ-3");

    std::string outputPath;
    int circuit = 1;
    CLI::App* config = app.add_subcommand("config", "Прочитать конфигурацию теплосчетчика");
    CLI::App* current = app.add_subcommand("current", "Прочитать текущие значения контура");
    CLI::App* totals = app.add_subcommand("totals", "Прочитать накопленные значения контура");
    // All three read subcommands bind --output to one string, and the two circuit reads share one
    // circuit number that defaults to 1.
    for (CLI::App* read : {config, current, totals})
        read->add_option("--output", outputPath, "Записать также в файл CSV (Windows-1251)");
    for (CLI::App* read : {current, totals})
        read->add_option("--circuit", circuit, "Номер контура")->check(CLI::Range(1, 4));
    app.add_subcommand("ports", "Список последовательных портов");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // app.exit prints the help, version or error text and returns a status: help and version
        // give 0, and every other parse error becomes the usage status 2.
        const int status = app.exit(e);
        return status == 0 ? 0 : kUsageError;
    }

    // Listing ports needs no settings or link, so it returns before the settings file is loaded.
    if (app.got_subcommand("ports")) return orteva::RunPortsCommand();

    orteva::TerminalUi ui(answerYes);
    orteva::MeterProgram program(ui);
    orteva::IniFile ini;
    ini.Load(settingsPath.empty() ? orteva::DefaultSettingsPath(orteva::RunningExecutablePath())
                                  : settingsPath);
    // Settings are loaded first so that the demo meter and the command-line overrides, both
    // applied afterwards, act on top of them.
    program.LoadSettings(ini);

    std::unique_ptr<vl3sim::TcpSimulator> simulator;
    if (demo) {
        // The simulator is given the link manager, and this pointer keeps it running until main
        // returns; the overrides applied next can still change the link.
        simulator = vl3sim::StartDemoMeter(program.links);
        if (!simulator) {
            ui.ShowMessage("Ошибка!", "Не удалось запустить имитатор ВЛ-3.",
                           orteva::MessageIcon::Warning);
            return 1;
        }
    }
    orteva::ApplyLinkOverrides(overrides, program);
    if (trace) {
        // The trace callback holds a reference to ui, which lives until the end of main.
        program.session.traceFrame = [&ui](orteva::FrameDirection d, const orteva::Bytes& f) {
            ui.TraceFrame(d, f);
        };
    }

    int status;
    // Config is the fallback branch: one subcommand is required and ports returned above, so
    // neither current nor totals means config.
    if (*current)
        status = orteva::RunCircuitCommand(program, ui, program.currentValues, circuit, outputPath);
    else if (*totals)
        status = orteva::RunCircuitCommand(program, ui, program.totals, circuit, outputPath);
    else
        status = orteva::RunConfigCommand(program, ui, outputPath);
    // The link is released on every path that reached a read, whatever the read's status.
    program.links.ReleaseLink();
    return status;
}
