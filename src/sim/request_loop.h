#pragma once
// Serves one byte stream (a TCP connection or a pseudo-terminal's master side): cuts
// requests from it, lets the meter answer, and writes the answers back.

#include "sim/answer_writer.h"
#include "sim/meter_responder.h"
#include "sim/request_framer.h"
#include "sim/stop_signal.h"

namespace vl3sim {

enum class ServeEnd {
    kPeerClosed,  // end of stream or a read error
    kStopped,     // the stop signal was raised
    kOtherReady,  // the extra descriptor became readable (e.g. a new connection waits)
};

class RequestLoop {
  public:
    RequestLoop(MeterResponder& responder, const StopSignal& stop);

    // `fd` must be non-blocking. `other_fd` is watched too when it is not negative.
    ServeEnd Serve(int fd, int other_fd = -1);

  private:
    // Answers every complete request in the framer; false when writing failed or stopped.
    bool AnswerPending(int fd, RequestFramer& framer);
    bool AnswerFrame(int fd, const orteva::Bytes& frame);

    MeterResponder& responder_;
    const StopSignal& stop_;
    AnswerWriter writer_;
};

}  // namespace vl3sim
