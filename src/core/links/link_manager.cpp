/*
 * Opens, holds and closes the meter link. EnsureLinkOpen uses the current link type and settings
 * to open either a serial port, with its speed and framing, or the TCP gateway. It leaves
 * Connected set only when that step succeeded. ActiveTransport then hands the exchange the TCP
 * client or the serial port object. Failures are shown through the user interface and leave no
 * serial port object held.
 */
#include "core/links/link_manager.h"

#include <cerrno>

#include "core/links/port_names.h"
#include "core/text/number_text.h"
#include "core/ui/user_interface.h"

namespace orteva {
namespace {

const char kError[] = "Ошибка!";

}  // namespace

LinkManager::LinkManager(UserInterface& ui, TcpTimings tcpTimings) : ui_(ui), tcp_(tcpTimings) {}

void LinkManager::ApplySettings(const LinkSettings& loaded) {
    settings = loaded;
    LinkType = loaded.linkType;
}

LinkSettings LinkManager::SettingsToSave() const {
    LinkSettings out = settings;
    // A link left at ltHangUp by CloseLink is saved as the modem type.
    out.linkType = LinkType == ltHangUp ? ltModem : LinkType;
    return out;
}

bool LinkManager::EnsureLinkOpen() {
    if (Connected) return true;
    switch (LinkType) {
        case ltOpto:
            // The optical head always opens with fixed line settings (2400 baud, 2000 ms timeout,
            // even parity, one stop bit), whatever the RS-232 page says.
            OpenSerialLink(settings.numOptoCom, 2400, 2000, kEvenParity, 0);
            break;
        case ltRS232:
            OpenSerialLink(settings.numCom, settings.baudrate, settings.timeout, settings.PARITY,
                           settings.STOPBIT);
            break;
        case ltModem:
            // Dialling arrives with the modem connection window; until then nothing opens.
            ui_.ShowMessage(kError, "Связь через модем в этой версии программы недоступна!",
                            MessageIcon::Warning);
            break;
        case ltEthernet:
            // Connected follows the TCP result directly, so a failed connect leaves it false.
            Connected = ConnectTcp();
            break;
        default:
            break;
    }
    return Connected;
}

void LinkManager::OpenSerialLink(const std::string& portName, long baud, long timeout, int parity,
                                 int stopIndex) {
    ReleaseSerial();  // never leave an earlier port object held
    const auto device = DevicePathForPort(portName);
    if (!device) {
        ui_.ShowMessage(kError, "Неверное имя порта: «" + portName + "».", MessageIcon::Warning);
        return;
    }
    if (baud <= 0) {
        ui_.ShowMessage(kError,
                        "Скорость обмена " + std::to_string(baud) +
                            " бит/с недопустима. Укажите скорость в настройках связи.",
                        MessageIcon::Warning);
        return;
    }
    PortParams.directionControl = 0;
    PortParams.device = *device;
    PortParams.dataBits = 8;
    PortParams.parity = static_cast<std::uint8_t>(parity);
    if (stopIndex == 0) PortParams.stopBits = kOneStopBit;
    if (stopIndex == 1) PortParams.stopBits = kTwoStopBits;
    PortParams.baudRate = static_cast<std::uint32_t>(baud);
    PortParams.readInterval = 100;
    PortParams.readTotal = static_cast<std::uint32_t>(timeout > 0 ? timeout : 0);
    // Slow lines: byte times grow, so both limits follow the speed.
    if (baud < 1200) {
        PortParams.readInterval = static_cast<std::uint32_t>(19200 / baud);
        PortParams.readTotal =
            static_cast<std::uint32_t>(192000 / baud + (baud >= 300 ? 2000 : 4000));
    }

    Serial = std::make_unique<MSerial>(PortParams);
    if (Serial->ErrorCode == 0) {
        Connected = true;
        return;
    }
    std::string systemText = Serial->ErrorText;
    if (Serial->SystemError == EACCES || Serial->SystemError == EPERM)
        systemText += "\nНет прав на доступ к порту " + *device +
                      ". Добавьте пользователя в группу dialout (sudo usermod -aG dialout "
                      "ИМЯ_ПОЛЬЗОВАТЕЛЯ) и войдите в систему заново.";
    ui_.ShowMessage("Orteva", systemText, MessageIcon::Warning);
    ui_.ShowMessage(kError,
                    "Ошибка открытия порта, возможно порт отсутствует либо занят другим "
                    "приложением!",
                    MessageIcon::Warning);
    ReleaseSerial();
}

void LinkManager::ReleaseSerial() {
    Serial.reset();
    Connected = false;
}

void LinkManager::ReleaseLink() {
    // A TCP connection is dropped even under a serial link type if it is still up, and the serial
    // port is released for every type except Ethernet, including ltHangUp.
    if (LinkType == ltEthernet || tcp_.IsConnected()) DisconnectTcp();
    if (LinkType != ltEthernet) ReleaseSerial();
}

void LinkManager::CloseLink() {
    // A modem link is marked as being hung up; the caller puts the modem type back.
    if (LinkType == ltModem) LinkType = ltHangUp;
    ui_.SetDisconnectVisible(false);
    ReleaseLink();
}

bool LinkManager::ConnectTcp() {
    const auto port = ParseDecimal(settings.sPortSrv);
    // The gateway port must be decimal text within 1..65535; otherwise no connection is tried.
    if (!port || *port < 1 || *port > 65535) {
        ui_.ShowMessage(kError, "Неверный номер удаленного порта: «" + settings.sPortSrv + "».",
                        MessageIcon::Warning);
        return false;
    }
    if (!tcp_.Connect(settings.sTCPIP, static_cast<int>(*port))) {
        ui_.ShowMessage("Ошибка связи!", "Не удалось установить соединение с удаленным сервером!",
                        MessageIcon::Warning);
        return false;
    }
    return true;
}

void LinkManager::DisconnectTcp() {
    tcp_.Disconnect();
    Connected = false;
}

Transport* LinkManager::ActiveTransport() {
    if (!Connected) return nullptr;
    // Under Ethernet the TCP client is returned, and any other connected type gives the serial
    // port object.
    if (LinkType == ltEthernet) return &tcp_;
    return Serial.get();
}

}  // namespace orteva
