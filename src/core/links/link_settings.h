#pragma once
// The link settings of the settings file: the port of each serial link, the RS-232 line, the
// modem, the TCP gateway, and the chosen link type. Field names are the file's key names.

#include <string>

#include "core/settings/ini_file.h"

namespace orteva {

struct LinkSettings {
    // [setting_opto]
    std::string numOptoCom = "COM1";  // port of the optical head
    // [setting_RS232]
    std::string numCom = "COM1";  // RS-232 port
    int idBaudrate = 2;           // position in the RS-232 page's speed list
    int baudrate = 9600;
    int PARITY = 0;      // 0 none, 1 odd, 2 even
    int STOPBIT = 0;     // 0 one stop bit, 1 two
    int timeout = 2000;  // answer timeout, ms
    int linkType = 1;    // "type_connect": the link type, RS-232 by default
    // [setting_modem]
    std::string numModemCom = "COM1";
    int idBaudrateModem = 2;   // position in the modem page's speed list
    int baudrateModem = 9600;  // speed between computer and modem
    int typecall = 0;          // 0 tone, 1 pulse dialling
    int timeout_call = 8000;   // modem answer timeout, ms
    std::string phone_number;
    // [TCPIP]
    std::string sTCPIP = "127.0.0.1";  // gateway address, dotted decimal
    std::string sPortSrv = "10001";    // gateway TCP port, decimal text

    // Each key missing from the file, or unreadable as its type, keeps its default.
    void Load(const IniFile& ini);
    // Writes all sixteen keys. A link type left at "hanging up a modem" is stored as the
    // modem link, which it was.
    void Save(IniFile& ini) const;
};

}  // namespace orteva
