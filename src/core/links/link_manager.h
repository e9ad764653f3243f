#pragma once
// The link manager: holds the link settings and the open serial port or TCP connection,
// and opens and closes the link of the chosen type for the exchange.

#include <memory>
#include <string>

#include "core/links/link_settings.h"
#include "core/links/port_params.h"
#include "core/links/serial_port.h"
#include "core/links/tcp_client.h"

namespace orteva {

class UserInterface;

enum TLinkType : int { ltOpto = 0, ltRS232 = 1, ltModem = 2, ltEthernet = 3, ltHangUp = 4 };

class LinkManager {
  public:
    explicit LinkManager(UserInterface& ui, TcpTimings tcpTimings = {});

    // Loaded settings become the current link type too.
    void ApplySettings(const LinkSettings& loaded);
    // The settings as they are to be saved ("type_connect" from the current link type).
    LinkSettings SettingsToSave() const;

    bool EnsureLinkOpen();
    void CloseLink();
    void ReleaseLink();
    void ReleaseSerial();
    void OpenSerialLink(const std::string& portName, long baud, long timeout, int parity,
                        int stopIndex);
    bool ConnectTcp();
    void DisconnectTcp();

    // The open link for the exchange; nullptr when none is open.
    Transport* ActiveTransport();

    LinkSettings settings;
    int LinkType = ltRS232;
    bool Connected = false;
    std::unique_ptr<MSerial> Serial;
    TPortParams PortParams;

  private:
    UserInterface& ui_;
    TcpClient tcp_;
};

}  // namespace orteva
