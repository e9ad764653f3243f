#pragma once
// The program's messages, questions and progress on a terminal: messages go to stderr as
// "caption: text"; a question is answered by --yes, asked on the terminal, or cancelled
// when nobody can answer.

#include <chrono>

#include "core/protocol/bytes.h"
#include "core/protocol/frame_trace.h"
#include "core/ui/user_interface.h"
#include "core/ui/view_models.h"

namespace orteva {

class TerminalUi : public UserInterface {
  public:
    explicit TerminalUi(bool answerYes);

    void ShowMessage(const std::string& caption, const std::string& text,
                     MessageIcon icon) override;
    bool AskOkCancel(const std::string& caption, const std::string& text,
                     MessageIcon icon) override;
    void Sleep(int milliseconds) override;
    void SetDisconnectVisible(bool) override {}

    // A progress line on stderr while the gauge is shown, when stderr is a terminal.
    void ShowProgress(const GaugeModel& gauge);
    // One trace line: milliseconds since start, direction, hex bytes.
    void TraceFrame(FrameDirection direction, const Bytes& frame);

  private:
    bool answerYes_;
    bool progressOnTerminal_;
    std::chrono::steady_clock::time_point start_;
};

}  // namespace orteva
