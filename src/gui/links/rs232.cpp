/*
 * Builds the RS-232 link page and, on Apply, checks the address, speed and timeout, hangs up an
 * open link, then stores the port, the speed index and value, the parity and stop-bit choices and
 * the timeout before switching the link type to RS-232.
 */
#include "gui/links/rs232.h"

#include "core/meter_program.h"

namespace orteva {

TFRS232::TFRS232(MeterProgram& program, QWidget* parent)
    : LinkPage(program, QStringLiteral("Предача данных через RS232 порт"), parent) {
    list_num_com = AddList(QStringLiteral("Номер порта:"), {});
    list_speed = AddList(QStringLiteral("Скорость (бит/с):"), {"2400", "4800", "9600", "19200"});
    // Created with no items; PARITY below is taken from this list's choice, so the order in which
    // its items are added decides the stored value.
    list_parity = AddList(QStringLiteral("Четность:"), {});
    list_num_bit = AddList(QStringLiteral("Стоповые биты:"), {"1", "2"});
    time_out = AddEdit(QStringLiteral("Время ожидания ответа (мс):"), QStringLiteral("2000"));
}

bool TFRS232::Apply() {
    if (!CheckAddress()) return false;
    const auto speed = CheckSpeed(list_speed);
    if (!speed) return false;
    const auto timeout = CheckTimeout(time_out);
    if (!timeout) return false;

    LinkManager& links = program_.links;
    if (links.Connected) links.CloseLink();
    StoreAddress();
    LinkSettings& s = links.settings;
    s.numCom = Text(list_num_com);
    s.idBaudrate = ChosenIndex(list_speed);  // -1 for a speed typed by hand
    s.baudrate = *speed;
    s.PARITY = ChosenIndex(list_parity);
    s.STOPBIT = ChosenIndex(list_num_bit);
    s.timeout = *timeout;
    links.LinkType = ltRS232;
    return true;
}

}  // namespace orteva
