// vl3sim: a simulated ВЛ-3 heat meter on a local TCP port and/or a pseudo-terminal.
// Prints one ready line per front end ("tcp 127.0.0.1:PORT", "pty /dev/pts/N") and serves
// until SIGTERM or SIGINT, then exits 0.

#include <signal.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <memory>

#include "sim/pty_simulator.h"
#include "sim/sim_command_line.h"
#include "sim/tcp_simulator.h"

int main(int argc, char** argv) {
    vl3sim::SimOptions options;
    CLI::App app("Имитатор теплосчетчика ВЛ-3", "vl3sim");
    vl3sim::AddSimOptions(app, options);
    int tcp_port = -1;
    bool pty = false;
    app.add_option("--tcp", tcp_port, "работать на 127.0.0.1:ПОРТ (0 = свободный порт)")
        ->check(CLI::Range(0, 65535));
    app.add_flag("--pty", pty, "работать на собственном псевдотерминале");
    CLI11_PARSE(app, argc, argv);
    if (tcp_port < 0 && !pty) {
        std::fprintf(stderr, "vl3sim: укажите --tcp ПОРТ и/или --pty\n");
        return 2;
    }

    // Block the stop signals before any thread starts, so that only sigwait() sees them.
    // A shell starts background jobs with SIGINT ignored; an ignored signal would never
    // reach sigwait(), so both get their default disposition back first.
    signal(SIGINT, SIG_DFL);
    signal(SIGTERM, SIG_DFL);
    sigset_t stop_signals;
    sigemptyset(&stop_signals);
    sigaddset(&stop_signals, SIGTERM);
    sigaddset(&stop_signals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);
    signal(SIGPIPE, SIG_IGN);

    std::unique_ptr<vl3sim::TcpSimulator> tcp;
    std::unique_ptr<vl3sim::PtySimulator> pseudo_terminal;
    if (tcp_port >= 0) {
        tcp = std::make_unique<vl3sim::TcpSimulator>(options);
        if (!tcp->Start(static_cast<std::uint16_t>(tcp_port))) {
            std::perror("vl3sim: не удалось открыть порт на 127.0.0.1");
            return 1;
        }
        std::printf("tcp 127.0.0.1:%u\n", static_cast<unsigned>(tcp->Port()));
    }
    if (pty) {
        pseudo_terminal = std::make_unique<vl3sim::PtySimulator>(options);
        if (!pseudo_terminal->Start()) {
            std::perror("vl3sim: не удалось открыть псевдотерминал");
            return 1;
        }
        std::printf("pty %s\n", pseudo_terminal->SlavePath().c_str());
    }
    std::fflush(stdout);

    int received = 0;
    sigwait(&stop_signals, &received);
    if (tcp) tcp->Stop();
    if (pseudo_terminal) pseudo_terminal->Stop();
    return 0;
}
