#pragma once
// Reading the meter's configuration into the 34-row list of the configuration window.

#include <cstdint>
#include <string>

#include "core/ui/view_models.h"

namespace orteva {

class MeterSession;

// Rows of the configuration list.
enum ConfigRow {
    kRowDeviceId = 0,
    kRowMeterType = 1,
    kRowSerialNumber = 2,
    kRowUserId = 3,
    kRowManufactureDate = 4,
    kRowSoftwareVersion = 5,
    kRowNetworkAddress = 6,
    kRowDateTime = 7,
    kRowCircuitType1 = 8,  // to 11
    kRowInterfaceType = 12,
    kRowBaudRate = 13,
    kRowParity = 14,
    kRowStopBits = 15,
    kRowPassword = 16,
    kRowFirstUnit = 17,  // to 32: unit and number format of each quantity
    kRowDaylightSaving = 33,
    kConfigRowCount = 34,
};

class ConfigurationReader {
  public:
    // Registers the configuration decoders with the session.
    explicit ConfigurationReader(MeterSession& session);

    // The window's "Чтение": gauge shown, the sequence, units shown on success, gauge hidden.
    void ReadAndShow();

    void ReadConfiguration();
    void ClearConfigRows();
    void RequestDeviceId();
    void RequestCircuitTypes();
    void ReadCircuitUnits();
    void ShowCircuitUnits();
    void AdvanceProgress();

    KeyValueTable rows;   // the configuration list
    GaugeModel progress;  // the configuration window's gauge

  private:
    void RequestConfig(std::uint8_t parameter);
    void DecodeDeviceId();
    void DecodeCircuitTypes();
    void DecodeInterface();
    void DecodeCircuitUnits();

    MeterSession& session_;
};

// Meter date and time (seconds, minutes, hours, day, month, year - 2000) as
// "dd-mm-yyyy  hh:mm:ss".
std::string FormatMeterDateTime(const std::uint8_t* p);
// The number zero with the given decimals and the locale's separator: the number format.
std::string FormatNumberPattern(int decimals);

}  // namespace orteva
