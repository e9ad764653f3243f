#include "gui/links/ithernet.h"

#include "core/meter_program.h"

namespace orteva {

TFEthernet::TFEthernet(MeterProgram& program, QWidget* parent)
    : LinkPage(program, QString(), parent) {
    sTCPIP = AddEdit(QStringLiteral("IP адрес"), QString());
    sPortSrv = AddEdit(QStringLiteral("удаленный порт"), QStringLiteral("10001"));
}

bool TFEthernet::Apply() {
    if (!CheckAddress() || !CheckTcpPort(sPortSrv)) return false;

    LinkManager& links = program_.links;
    const std::string host = Text(sTCPIP);
    const std::string port = Text(sPortSrv);
    const bool sameGateway = host == links.settings.sTCPIP && port == links.settings.sPortSrv;
    // A connection to this very gateway stays up; any other open link is closed while
    // LinkType still names it.
    if (links.Connected && (links.LinkType != ltEthernet || !sameGateway)) links.CloseLink();
    links.LinkType = ltEthernet;
    if (Text(adres_dev) != program_.session.AddressText) StoreAddress();
    if (!sameGateway) {
        links.settings.sTCPIP = host;
        links.settings.sPortSrv = port;
    }
    return true;
}

}  // namespace orteva
