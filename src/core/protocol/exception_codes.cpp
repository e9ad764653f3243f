/*
 * Maps an exception code, byte 3 of an exception answer, to the caption and text of a warning. The
 * session asks for it when the function byte has the exception flag. A code that returns nullopt
 * is dropped with no message and does not fail the exchange.
 */
#include "core/protocol/exception_codes.h"

namespace orteva {

std::optional<ExceptionMessage> ExceptionMessageFor(int code) {
    switch (code) {
        case 1:
            return ExceptionMessage{"Неизвестная функция", "Данная функция не поддерживается!"};
        case 2:
            return ExceptionMessage{"Неизвестный параметр", "Данный параметр недоступен!"};
        case 3:
            return ExceptionMessage{"Ошибочный аргумент", "Аргументы параметра заданы не верно!"};
        case 4:
            return ExceptionMessage{"Несанкционированный доступ", "Необходимо отключение защиты!"};
        case 5:
            return ExceptionMessage{"Блок поврежден",
                                    "При чтении блока обнаружена ошибка контрольной суммы!"};
        case 6:
            return ExceptionMessage{"Ошибка памяти", "Команда не может быть выполнена!"};
        case 7:
            return ExceptionMessage{"Счетчик занят", "Пожалуйста, повторите запрос позже!"};
        case 8:
            return ExceptionMessage{"Несуществующая запись архива",
                                    "Данной записи архива не существует!"};
        case 9:
            return ExceptionMessage{"Ошибка связи!", "Нет связи ВЛ с модулем!"};
        default:
            return std::nullopt;
    }
}

}  // namespace orteva
