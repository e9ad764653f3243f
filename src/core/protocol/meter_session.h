#pragma once
// The meter session: the state shared by every reader and the one exchange through which
// each request goes, with the dispatch of answers to the decoders that registered for them.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "core/measurements/reference_tables.h"
#include "core/protocol/bytes.h"
#include "core/protocol/frame_trace.h"

namespace orteva {

class LinkManager;
class UserInterface;

class MeterSession {
  public:
    MeterSession(LinkManager& links, UserInterface& ui);

    // Sends one request (without checksum) and decodes its answer; the outcome is
    // ExchangeFailed and whatever the decoder did.
    void Exchange(const Bytes& request);
    // A read request with function, parameter and arguments a b c to NetworkAddress.
    void ExchangeRead(std::uint8_t function, std::uint8_t parameter, std::uint8_t a = 0,
                      std::uint8_t b = 0, std::uint8_t c = 0);
    // Routes an intact answer of n bytes in AnswerBuffer to its decoder.
    void DispatchAnswer(int n);
    // NetworkAddress from AddressText; false (and nothing changed) when it is not a number.
    bool RecomputeNetworkAddress();

    // A decoder reads its payload from AnswerBuffer[4..]; it is called only when the
    // answer carries at least `payloadBytes` of payload (-1: the decoder checks itself).
    using Decoder = std::function<void(int n)>;
    void RegisterDecoder(std::uint8_t function, std::uint8_t parameter, int payloadBytes,
                         Decoder decoder);

    // Reports a failed exchange: one message box, and ExchangeFailed set.
    void FailExchange(const std::string& caption, const std::string& text);
    // For decoders whose length depends on the content: fails when n is too short.
    bool RequirePayload(int n, int payloadBytes);

    const std::uint8_t* Payload() const { return AnswerBuffer.data() + 4; }
    UserInterface& Ui() { return ui_; }
    LinkManager& Links() { return links_; }

    // Every frame sent and received, for the trace.
    std::function<void(FrameDirection, const Bytes&)> traceFrame;
    // While set, an access refusal (exception 4) is answered by the caller, not by a message.
    bool QuietAccessRefusal = false;

    std::uint8_t NetworkAddress = 0;
    std::string AddressText = "0";
    bool ExchangeFailed = false;
    std::array<std::uint8_t, 256> AnswerBuffer{};

    std::uint16_t DeviceId = 0;
    std::array<int, 4> CircuitTypes{};
    int PresentCircuitCount = 0;
    int RequestedCircuit = 0;
    std::array<CircuitUnitsBlock, 4> CircuitUnits{};
    std::array<UnitTexts, 4> UnitNames{};

  private:
    struct Route {
        int payloadBytes;
        Decoder decoder;
    };
    LinkManager& links_;
    UserInterface& ui_;
    std::map<std::pair<std::uint8_t, std::uint8_t>, Route> routes_;
};

}  // namespace orteva
