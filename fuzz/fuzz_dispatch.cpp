// Arbitrary intact answers through the dispatch and every decoder.

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "core/meter_program.h"
#include "core/ui/user_interface.h"

namespace {

class QuietUi : public orteva::UserInterface {
  public:
    void ShowMessage(const std::string&, const std::string&, orteva::MessageIcon) override {}
    bool AskOkCancel(const std::string&, const std::string&, orteva::MessageIcon) override {
        return answer;
    }
    void Sleep(int) override {}
    void SetDisconnectVisible(bool) override {}
    bool answer = true;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    QuietUi ui;
    ui.answer = data[0] & 1;
    orteva::MeterProgram program(ui);
    orteva::MeterSession& session = program.session;
    // The state that earlier requests leave behind steers some decoders.
    session.RequestedCircuit = (data[0] >> 1) % 6;
    session.PresentCircuitCount = (data[0] >> 4) % 5;
    data += 1;
    size -= 1;
    // Several answers in a row, each up to 256 bytes, as successive exchanges would give.
    while (size > 0) {
        const std::size_t n = std::min<std::size_t>(std::max<std::size_t>(data[0], 6), 256);
        const std::size_t take = std::min(n, size);
        std::fill(session.AnswerBuffer.begin(), session.AnswerBuffer.end(), 0xA5);
        std::copy(data, data + take, session.AnswerBuffer.begin());
        session.DispatchAnswer(static_cast<int>(std::max<std::size_t>(take, 6)));
        data += take;
        size -= take;
    }
    program.configuration.ShowCircuitUnits();
    return 0;
}
