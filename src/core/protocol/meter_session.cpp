/*
 * Performs one request and answer at a time and routes each answer to a decoder chosen by its
 * function and parameter bytes. Exchange appends the checksum, opens the link, writes, reads into
 * AnswerBuffer, and checks length and checksum. DispatchAnswer then reports an exception or calls
 * the registered decoder, all before Exchange returns. A failure sets ExchangeFailed and shows one
 * message; callers clear the flag before a sequence and test it between requests.
 */
#include "core/protocol/meter_session.h"

#include "core/links/link_manager.h"
#include "core/protocol/byte_packet.h"
#include "core/protocol/crc16.h"
#include "core/protocol/exception_codes.h"
#include "core/text/number_text.h"
#include "core/ui/user_interface.h"

namespace orteva {
namespace {

const char kError[] = "Ошибка!";
// Example: a decoder needing 10 payload bytes accepts answers of 16 bytes or more.
constexpr int kMinimumAnswer = 6;  // address, function, parameter, byte 3, checksum

}  // namespace

MeterSession::MeterSession(LinkManager& links, UserInterface& ui) : links_(links), ui_(ui) {}

void MeterSession::FailExchange(const std::string& caption, const std::string& text) {
    ExchangeFailed = true;
    ui_.ShowMessage(caption, text, MessageIcon::Warning);
}

void MeterSession::Exchange(const Bytes& request) {
    const Bytes frame = WithChecksum(request);
    if (!links_.EnsureLinkOpen()) {
        FailExchange(kError, "Нет связи от ВЛ!");
        return;
    }
    // Modem and Ethernet links stay open and the disconnect control is shown; any other link is
    // closed after each exchange.
    const bool keptOpen = links_.LinkType == ltModem || links_.LinkType == ltEthernet;
    if (links_.LinkType == ltEthernet) ui_.Sleep(100);

    Transport* link = links_.ActiveTransport();
    if (traceFrame) traceFrame(FrameDirection::Sent, frame);
    link->Write(frame.data(), static_cast<int>(frame.size()));
    // Reads up to the 256 bytes of AnswerBuffer; the payload starts at offset 4.
    const int n = link->Read(AnswerBuffer.data(), static_cast<int>(AnswerBuffer.size()));
    // Only the bytes actually received are traced.
    if (traceFrame && n > 0)
        traceFrame(FrameDirection::Received, Bytes(AnswerBuffer.begin(), AnswerBuffer.begin() + n));

    if (n < kMinimumAnswer)
        FailExchange(kError, "Нет ответа от ВЛ!");
    else if (!ChecksumMatches(AnswerBuffer.data(), n))
        FailExchange(kError, "Ошибка контрольной суммы!");
    else
        DispatchAnswer(n);

    // Runs after a failed answer check too, so the link ends in the same state whatever the answer
    // was.
    if (keptOpen)
        ui_.SetDisconnectVisible(true);
    else
        links_.CloseLink();
}

void MeterSession::ExchangeRead(std::uint8_t function, std::uint8_t parameter, std::uint8_t a,
                                std::uint8_t b, std::uint8_t c) {
    Exchange(ReadRequest(NetworkAddress, function, parameter, a, b, c));
}

void MeterSession::DispatchAnswer(int n) {
    const std::uint8_t function = AnswerBuffer[1];
    const std::uint8_t parameter = AnswerBuffer[2];
    if (function & ExceptionFlag) {
        const int code = AnswerBuffer[3];
        const auto message = ExceptionMessageFor(code);
        // Ignored without setting ExchangeFailed, so the caller's sequence goes on.
        if (!message) return;  // codes 0 and 10..255 are ignored
        // With QuietAccessRefusal set, a refusal only sets the flag and the caller reports it.
        if (code == 4 && QuietAccessRefusal)
            ExchangeFailed = true;
        else
            FailExchange(message->caption, message->text);
        return;
    }
    const auto route = routes_.find({function, parameter});
    if (route == routes_.end()) return;  // answers nobody reads (password, finish) are dropped
    // A payloadBytes of -1 skips this check.
    if (route->second.payloadBytes >= 0 && !RequirePayload(n, route->second.payloadBytes)) return;
    route->second.decoder(n);
}

bool MeterSession::RequirePayload(int n, int payloadBytes) {
    if (n - kMinimumAnswer >= payloadBytes) return true;
    FailExchange(kError, "Ответ ВЛ короче ожидаемого!");
    return false;
}

void MeterSession::RegisterDecoder(std::uint8_t function, std::uint8_t parameter, int payloadBytes,
                                   Decoder decoder) {
    // Registering the same function and parameter again replaces the earlier decoder.
    routes_[{function, parameter}] = Route{payloadBytes, std::move(decoder)};
}

bool MeterSession::RecomputeNetworkAddress() {
    const auto value = ParseDecimal(AddressText);
    if (!value) return false;
    // Only the low byte is kept: the text "300" gives address 44.
    NetworkAddress = static_cast<std::uint8_t>(*value & 0xFF);
    return true;
}

}  // namespace orteva
