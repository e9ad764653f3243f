/*
 * Implements the terminal user interface: messages, questions and trace lines go to stderr, and a
 * progress line is redrawn in place with a carriage return. Whether stderr is a terminal is
 * checked once, at construction. When it is, each message and trace line first clears the progress
 * line so the two do not run together.
 */
#include "cli/terminal_ui.h"

#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <string>
#include <thread>

namespace orteva {

TerminalUi::TerminalUi(bool answerYes)
    : answerYes_(answerYes),
      progressOnTerminal_(isatty(STDERR_FILENO)),
      start_(std::chrono::steady_clock::now()) {}

void TerminalUi::ShowMessage(const std::string& caption, const std::string& text, MessageIcon) {
    if (progressOnTerminal_) std::cerr << "\r\033[K";
    std::cerr << caption << ": " << text << std::endl;
}

bool TerminalUi::AskOkCancel(const std::string& caption, const std::string& text, MessageIcon) {
    std::cerr << caption << ": " << text;
    if (answerYes_) {
        std::cerr << " [OK]" << std::endl;
        return true;
    }
    // Without --yes and with no terminal on stdin nobody can answer, so the question counts as
    // cancelled.
    if (!isatty(STDIN_FILENO)) {
        std::cerr << " [Отмена]" << std::endl;
        return false;
    }
    std::cerr << " (OK - y, Отмена - n): " << std::flush;
    std::string answer;
    // End of input means cancel, and only y, Y, д or Д accept.
    if (!std::getline(std::cin, answer)) return false;
    return answer == "y" || answer == "Y" || answer == "д" || answer == "Д";
}

void TerminalUi::Sleep(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void TerminalUi::ShowProgress(const GaugeModel& gauge) {
    if (!progressOnTerminal_) return;
    if (!gauge.Visible()) {
        std::cerr << "\r\033[K" << std::flush;
        return;
    }
    const int range = gauge.Maximum() - gauge.Minimum();
    // Example: minimum 0, maximum 34 and position 17 give 17 * 100 / 34 = 50%, while an empty or
    // inverted range shows 0%.
    const int percent = range > 0 ? (gauge.Position() - gauge.Minimum()) * 100 / range : 0;
    std::cerr << "\rЧтение: " << percent << "%" << std::flush;
}

void TerminalUi::TraceFrame(FrameDirection direction, const Bytes& frame) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now() - start_)
                        .count();
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%8lld ms ", static_cast<long long>(ms));
    if (progressOnTerminal_) std::cerr << "\r\033[K";
    std::cerr << stamp << (direction == FrameDirection::Sent ? ">> " : "<< ")
              << FrameHex(frame, direction) << std::endl;
}

}  // namespace orteva
