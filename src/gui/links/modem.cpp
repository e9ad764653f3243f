/*
 * Builds the modem link page and, on Apply, validates the address, speed and timeout before it
 * stores the modem port, the speed index and value, the dialling type, the phone number and the
 * answer timeout in the program's link settings and switches the link type to modem.
 */
#include "gui/links/modem.h"

#include "core/meter_program.h"

namespace orteva {

TFModem::TFModem(MeterProgram& program, QWidget* parent)
    : LinkPage(program, QStringLiteral("Предача данных через модем"), parent) {
    list_num_com = AddList(QStringLiteral("Номер порта:"), {});
    list_speed = AddList(QStringLiteral("Скорость (бит/с):"), {"2400", "4800", "9600", "19200"});
    list_type_call = AddList(QStringLiteral("Тип набора номера:"), {"Тональный", "Импульсный"});
    phone_num = AddEdit(QStringLiteral("Номер телефона:"), QString());
    time_out = AddEdit(QStringLiteral("Время ожидания ответа (мс):"), QStringLiteral("10000"));
}

bool TFModem::Apply() {
    // Every check runs before anything changes, so a failed check returns false while the open
    // link and the stored settings stay as they were.
    if (!CheckAddress()) return false;
    const auto speed = CheckSpeed(list_speed);
    if (!speed) return false;
    const auto timeout = CheckTimeout(time_out);
    if (!timeout) return false;

    LinkManager& links = program_.links;
    if (links.Connected) links.CloseLink();  // a call that is up is hung up first
    StoreAddress();
    LinkSettings& s = links.settings;
    s.numModemCom = Text(list_num_com);
    s.idBaudrateModem = ChosenIndex(list_speed);
    s.baudrateModem = *speed;
    s.timeout_call = *timeout;
    s.typecall = ChosenIndex(list_type_call);
    s.phone_number = Text(phone_num);
    links.LinkType = ltModem;
    return true;
}

}  // namespace orteva
