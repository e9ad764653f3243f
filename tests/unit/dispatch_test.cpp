/*
 * Tests how answers from the meter are dispatched. Each test copies a checksummed frame into the
 * session's AnswerBuffer and calls DispatchAnswer with the frame length, as a completed exchange
 * would. It then checks the session's ExchangeFailed flag, the messages that RecordingUi
 * collected, and the configuration rows the answer filled. The last test covers turning the
 * address text into the one-byte network address.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/meter_program.h"
#include "core/protocol/crc16.h"
#include "recording_ui.h"

namespace orteva {
namespace {

// Fixture shared by the dispatch tests. Its program reports through ui, so tests can count and
// read every message shown during a dispatch.
class Dispatch : public ::testing::Test {
  protected:
    // Puts an intact answer into AnswerBuffer as the exchange would and dispatches it.
    void Answer(Bytes bytes) {
        // Appending the checksum makes the frame pass as intact, so each test reaches the decoding
        // step and not the checksum check.
        bytes = WithChecksum(bytes);
        // Only the front of the buffer is overwritten. Bytes from an earlier, longer answer remain
        // past the new frame, and ShortIntactAnswerFailsInsteadOfShowingOldBytes relies on that.
        std::copy(bytes.begin(), bytes.end(), program.session.AnswerBuffer.begin());
        // The length passed includes the two checksum bytes, so dispatch must judge the answer by
        // this count and not by whatever follows in the buffer.
        program.session.DispatchAnswer(static_cast<int>(bytes.size()));
    }

    // Declared before program because members are built in declaration order, and program takes a
    // reference to ui when it is built.
    RecordingUi ui;
    MeterProgram program{ui};
};

// One exception code, the caption its message must carry, and whether the exchange counts as
// failed.
struct ExceptionCase {
    int code;
    const char* caption;  // nullptr: no message
    // Expected value of ExchangeFailed after the exception answer is dispatched.
    bool fails;
};

class DispatchException : public Dispatch, public ::testing::WithParamInterface<ExceptionCase> {};

TEST_P(DispatchException, ShowsItsMessageAndSetsTheFlag) {
    const ExceptionCase& c = GetParam();
    // The exception code is the fourth byte. The cast keeps 255 as the single byte 0xFF.
    Answer({1, 0x83, 0, static_cast<std::uint8_t>(c.code)});
    EXPECT_EQ(program.session.ExchangeFailed, c.fails);
    // A case with a caption expects exactly one message, so a second message for the same answer
    // also fails the test.
    if (c.caption) {
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].caption, c.caption);
    } else {
        EXPECT_TRUE(ui.messages.empty());
    }
}

// Codes 1 to 9 each show their own caption and fail the exchange. Codes 0, 10 and 255 show nothing
// and leave the flag clear.
INSTANTIATE_TEST_SUITE_P(AllCodes, DispatchException,
                         ::testing::Values(ExceptionCase{0, nullptr, false},
                                           ExceptionCase{1, "Неизвестная функция", true},
                                           ExceptionCase{2, "Неизвестный параметр", true},
                                           ExceptionCase{3, "Ошибочный аргумент", true},
                                           ExceptionCase{4, "Несанкционированный доступ", true},
                                           ExceptionCase{5, "Блок поврежден", true},
                                           ExceptionCase{6, "Ошибка памяти", true},
                                           ExceptionCase{7, "Счетчик занят", true},
                                           ExceptionCase{8, "Несуществующая запись архива", true},
                                           ExceptionCase{9, "Ошибка связи!", true},
                                           ExceptionCase{10, nullptr, false},
                                           ExceptionCase{255, nullptr, false}));

// Code 4 shows "Несанкционированный доступ" in the table above. With QuietAccessRefusal set it
// still fails the exchange but shows no message.
TEST_F(Dispatch, AccessRefusalIsQuietDuringThePasswordStep) {
    program.session.QuietAccessRefusal = true;
    Answer({1, 0x9F, 0, 4});
    EXPECT_TRUE(program.session.ExchangeFailed);
    EXPECT_TRUE(ui.messages.empty());
}

// The third byte names the parameter (21) and the fifth holds the value 42, which appears as the
// text "42".
TEST_F(Dispatch, RoutesByTheAnswersOwnParameter) {
    // Asked for nothing in particular: an answer for parameter 21 lands in the address row.
    Answer({1, 3, 21, 0, 42});
    EXPECT_EQ(program.configuration.rows.Value(kRowNetworkAddress), "42");
    EXPECT_FALSE(program.session.ExchangeFailed);
}

// Answers with function bytes 31 and 32 neither fail the exchange nor show a message.
TEST_F(Dispatch, PasswordAndFinishAnswersChangeNothing) {
    Answer({1, 31, 0, 0});
    Answer({1, 32, 0, 0});
    EXPECT_FALSE(program.session.ExchangeFailed);
    EXPECT_TRUE(ui.messages.empty());
}

// The first answer writes "OLD" into the meter-type row. Clearing the rows afterwards means an
// empty row at the end proves the second, seven-byte answer wrote nothing.
TEST_F(Dispatch, ShortIntactAnswerFailsInsteadOfShowingOldBytes) {
    // An earlier long answer leaves bytes behind in the buffer.
    Answer({1, 3, 17, 0, 'O', 'L', 'D', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
            0, 0, 0,  0, 0,   0,   0,   0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    ASSERT_EQ(program.configuration.rows.Value(kRowMeterType), "OLD");
    program.configuration.ClearConfigRows();
    // This frame is shorter than the first, so the old padding still sits in the buffer after it.
    // Dispatch must fail on the length it was given rather than read those leftover bytes.
    Answer({1, 3, 17, 0, 'N', 'E', 'W'});
    EXPECT_TRUE(program.session.ExchangeFailed);
    EXPECT_EQ(program.configuration.rows.Value(kRowMeterType), "");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Ответ ВЛ короче ожидаемого!");
}

// 300 = 256 + 44, so only the low eight bits, 44, are kept. "12a" is rejected, and the previous
// address of 44 stays.
TEST_F(Dispatch, AddressTextGivesTheLowEightBits) {
    program.session.AddressText = "300";
    EXPECT_TRUE(program.session.RecomputeNetworkAddress());
    EXPECT_EQ(program.session.NetworkAddress, 44);
    program.session.AddressText = "12a";
    EXPECT_FALSE(program.session.RecomputeNetworkAddress());
    EXPECT_EQ(program.session.NetworkAddress, 44);
}

}  // namespace
}  // namespace orteva
