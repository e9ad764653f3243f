/*
 * Reads and writes the link settings in four sections of the settings file, one key per field.
 * Load starts from a default-constructed LinkSettings, so a missing key falls back to the field's
 * default rather than to its current value. Save writes every field back, mapping a hang-up link
 * type to the modem type.
 */
#include "core/links/link_settings.h"

namespace orteva {
namespace {

const char* const OptoSection = "setting_opto";
const char* const Rs232Section = "setting_RS232";
const char* const ModemSection = "setting_modem";
const char* const TcpSection = "TCPIP";

// Link type values as the file stores them.
constexpr int ModemLinkType = 2;
// These values match ltModem and ltHangUp of TLinkType.
constexpr int HangUpLinkType = 4;

}  // namespace

void LinkSettings::Load(const IniFile& ini) {
    // Defaults come from a fresh object, not from this one: a file without a key resets that field
    // even if it held another value.
    const LinkSettings d;
    numOptoCom = ini.ReadString(OptoSection, "numOptoCom", d.numOptoCom);

    numCom = ini.ReadString(Rs232Section, "numCom", d.numCom);
    idBaudrate = ini.ReadInt(Rs232Section, "idBaudrate", d.idBaudrate);
    baudrate = ini.ReadInt(Rs232Section, "baudrate", d.baudrate);
    PARITY = ini.ReadInt(Rs232Section, "PARITY", d.PARITY);
    STOPBIT = ini.ReadInt(Rs232Section, "STOPBIT", d.STOPBIT);
    timeout = ini.ReadInt(Rs232Section, "timeout", d.timeout);
    // The link type is stored among the RS-232 keys, under type_connect.
    linkType = ini.ReadInt(Rs232Section, "type_connect", d.linkType);

    numModemCom = ini.ReadString(ModemSection, "numModemCom", d.numModemCom);
    idBaudrateModem = ini.ReadInt(ModemSection, "idBaudrateModem", d.idBaudrateModem);
    baudrateModem = ini.ReadInt(ModemSection, "baudrateModem", d.baudrateModem);
    typecall = ini.ReadInt(ModemSection, "typecall", d.typecall);
    timeout_call = ini.ReadInt(ModemSection, "timeout_call", d.timeout_call);
    phone_number = ini.ReadString(ModemSection, "phone_number", d.phone_number);

    sTCPIP = ini.ReadString(TcpSection, "sTCPIP", d.sTCPIP);
    sPortSrv = ini.ReadString(TcpSection, "sPortSrv", d.sPortSrv);
}

void LinkSettings::Save(IniFile& ini) const {
    ini.WriteString(OptoSection, "numOptoCom", numOptoCom);

    ini.WriteString(Rs232Section, "numCom", numCom);
    ini.WriteInteger(Rs232Section, "idBaudrate", idBaudrate);
    ini.WriteInteger(Rs232Section, "baudrate", baudrate);
    ini.WriteInteger(Rs232Section, "PARITY", PARITY);
    ini.WriteInteger(Rs232Section, "STOPBIT", STOPBIT);
    ini.WriteInteger(Rs232Section, "timeout", timeout);
    // Example: a linkType of 4 is written as 2, and every other value, including out-of-range
    // ones, is written as it is.
    ini.WriteInteger(Rs232Section, "type_connect",
                     linkType == HangUpLinkType ? ModemLinkType : linkType);

    ini.WriteString(ModemSection, "numModemCom", numModemCom);
    ini.WriteInteger(ModemSection, "idBaudrateModem", idBaudrateModem);
    ini.WriteInteger(ModemSection, "baudrateModem", baudrateModem);
    ini.WriteInteger(ModemSection, "typecall", typecall);
    ini.WriteInteger(ModemSection, "timeout_call", timeout_call);
    ini.WriteString(ModemSection, "phone_number", phone_number);

    ini.WriteString(TcpSection, "sTCPIP", sTCPIP);
    ini.WriteString(TcpSection, "sPortSrv", sPortSrv);
}

}  // namespace orteva
