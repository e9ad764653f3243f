/*
 * Builds the optical-head link page, whose speed, parity and stop-bit lists are shown but
 * disabled, and on Apply keeps only the port: after the address check it closes any open link,
 * stores the address and port and sets the link type to optical.
 */
#include "gui/links/opto.h"

#include "core/meter_program.h"

namespace orteva {

TFOpto::TFOpto(MeterProgram& program, QWidget* parent)
    : LinkPage(program, QStringLiteral("Предача данных через опто порт"), parent) {
    list_num_com = AddList(QStringLiteral("Номер порта:"), {});
    list_speed = AddList(QStringLiteral("Скорость (бит/с):"), {"2400", "4800", "9600", "19200"});
    list_parity = AddList(QStringLiteral("Четность:"), {"нет", "чет", "нечет"});
    list_num_bit = AddList(QStringLiteral("Стоповые биты:"), {"1", "1.5", "2"});
    // The optical head always runs at 2400 baud, even parity, one stop bit.
    for (QComboBox* fixed : {list_speed, list_parity, list_num_bit}) fixed->setEnabled(false);
}

bool TFOpto::Apply() {
    if (!CheckAddress()) return false;
    LinkManager& links = program_.links;
    if (links.Connected) links.CloseLink();
    StoreAddress();
    // Only the port is stored; the three disabled lists are never read.
    links.settings.numOptoCom = Text(list_num_com);
    links.LinkType = ltOpto;
    return true;
}

}  // namespace orteva
