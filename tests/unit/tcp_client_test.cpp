/*
 * Tests TcpClient against a gateway that the test itself plays. A loopback listener's thread
 * accepts one connection and runs a script on it. The client connects, writes a request frame and
 * reads an answer that arrives split in two pieces, as text that is not a frame, or not at all.
 * Connect must refuse host names, port 0 and an empty address.
 */
#include "core/links/tcp_client.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <thread>

#include "core/protocol/crc16.h"

namespace orteva {
namespace {

using namespace std::chrono;

// A gateway played by the test: accepts one connection and runs a script on it.
class ScriptedGateway {
  public:
    // Binding port 0 lets the system pick a free port, which getsockname reads back. listen runs
    // before the thread starts, so the client can connect as soon as the constructor returns.
    explicit ScriptedGateway(std::function<void(int client)> script) {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(listener_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        listen(listener_, 1);
        socklen_t size = sizeof a;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&a), &size);
        port_ = ntohs(a.sin_port);
        thread_ = std::thread([this, script] {
            const int client = accept(listener_, nullptr, nullptr);
            script(client);
            close(client);
        });
    }
    // join waits for the script, so every script must end on its own. Most scripts end with a recv
    // that returns once the client disconnects.
    ~ScriptedGateway() {
        thread_.join();
        close(listener_);
    }
    int Port() const { return port_; }

  private:
    int listener_;
    int port_ = 0;
    std::thread thread_;
};

// MSG_NOSIGNAL stops a send to a closed peer from raising SIGPIPE in the test process.
void SendBytes(int fd, const Bytes& bytes) { send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

// This is a single recv of at most 64 bytes; an empty result means the peer closed or an error
// occurred.
Bytes ReceiveRequest(int fd) {
    std::uint8_t buffer[64];
    const ssize_t r = recv(fd, buffer, sizeof buffer, 0);
    return r > 0 ? Bytes(buffer, buffer + r) : Bytes();
}

const Bytes kAnswer = WithChecksum({1, 3, 0, 0, 3, 2});

// The 60 ms gap after the first three bytes must not end Read before the frame is complete.
TEST(TcpClient, AnswerInSeveralSegmentsIsGathered) {
    ScriptedGateway gateway([](int c) {
        ReceiveRequest(c);
        SendBytes(c, Bytes(kAnswer.begin(), kAnswer.begin() + 3));
        std::this_thread::sleep_for(milliseconds(60));
        SendBytes(c, Bytes(kAnswer.begin() + 3, kAnswer.end()));
        ReceiveRequest(c);  // until the client goes
    });
    TcpClient client;
    ASSERT_TRUE(client.Connect("127.0.0.1", gateway.Port()));
    const Bytes request = WithChecksum({1, 3, 0, 0, 0, 0});
    EXPECT_EQ(client.Write(request.data(), 8), 8);
    std::uint8_t buffer[256];
    const int n = client.Read(buffer, 256);
    EXPECT_EQ(Bytes(buffer, buffer + n), kAnswer);
    client.Disconnect();
}

// Eleven text bytes never form a frame, so Read returns them only after at least 100 ms of
// silence.
TEST(TcpClient, BytesThatDoNotFormAFrameEndAfterSilence) {
    ScriptedGateway gateway([](int c) {
        ReceiveRequest(c);
        SendBytes(c, {'D', 'e', 'v', 'i', 'c', 'e', ' ', 'o', 'p', 'e', 'n'});
        ReceiveRequest(c);
    });
    TcpClient client;
    ASSERT_TRUE(client.Connect("127.0.0.1", gateway.Port()));
    const Bytes request = WithChecksum({1, 3, 0, 0, 0, 0});
    client.Write(request.data(), 8);
    std::uint8_t buffer[256];
    const auto start = steady_clock::now();
    EXPECT_EQ(client.Read(buffer, 256), 11);
    EXPECT_GE(duration_cast<milliseconds>(steady_clock::now() - start).count(), 100);
    client.Disconnect();
}

TEST(TcpClient, ClosedConnectionGivesNothing) {
    ScriptedGateway gateway([](int c) { ReceiveRequest(c); });
    // The script closes right after the request, so Read sees the end of the stream and returns 0.
    TcpClient client(TcpTimings{1000, 1000, 100});
    ASSERT_TRUE(client.Connect("127.0.0.1", gateway.Port()));
    const Bytes request = WithChecksum({1, 3, 0, 0, 0, 0});
    client.Write(request.data(), 8);
    std::uint8_t buffer[256];
    EXPECT_EQ(client.Read(buffer, 256), 0);
    // Writing to a socket the peer has closed must not kill the program (SIGPIPE).
    client.Write(request.data(), 8);
    client.Write(request.data(), 8);
}

TEST(TcpClient, OnlyDottedDecimalAddresses) {
    TcpClient client;
    EXPECT_FALSE(client.Connect("localhost", 10001));
    EXPECT_FALSE(client.Connect("127.0.0.1", 0));
    EXPECT_FALSE(client.Connect("", 10001));
}

}  // namespace
}  // namespace orteva
