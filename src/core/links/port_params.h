#pragma once
// Line settings handed to a serial port when it is opened.

#include <cstdint>
#include <string>

namespace orteva {

// Line parity codes; the order of the parity names table.
enum ParityCode : std::uint8_t { kNoParity = 0, kOddParity = 1, kEvenParity = 2 };
// Stop-bit codes.
enum StopBitsCode : std::uint8_t { kOneStopBit = 0, kTwoStopBits = 2 };

struct TPortParams {
    std::uint8_t directionControl = 0;  // RS-485 driver switching; never set by the program
    std::string device;                 // device path, e.g. /dev/ttyUSB0
    std::uint8_t dataBits = 8;
    std::uint8_t parity = kNoParity;
    std::uint8_t stopBits = kOneStopBit;
    std::uint32_t baudRate = 9600;
    std::uint32_t readInterval = 100;  // ms allowed between two received bytes
    std::uint32_t readTotal = 2000;    // ms, constant part of the whole-read limit
};

}  // namespace orteva
