/*
 * Holds the display texts the windows show for codes from the meter, each table indexed by the
 * code itself, plus helpers that go between codes and texts. TableText and TableCode convert in
 * the two directions, and BitTexts expands a flag word. CircuitTypeOf and UnitTextsOf pull codes
 * out of raw answer bytes before they are looked up.
 */
#include "core/measurements/reference_tables.h"

namespace orteva {

const TextTable OnOffNames = {"выключено", "включено"};
const TextTable InterfaceTypeNames = {"Оптопорт", "опт+М-Bus", "опт+RS-232", "опт+RS-485"};
// The index is the code, so code 5 shows "9600".
const TextTable BaudRateNames = {"300", "600", "1200", "2400", "4800", "9600", "19200", "38400"};
// Its order follows ParityCode: 0 none, 1 odd, 2 even.
const TextTable ParityNames = {"нет", "нечет", "чет"};
const TextTable CircuitTypeNames = {"контур отсутствует",
                                    "измерение объема",
                                    "тупиковая ГВС",
                                    "закрытая система, ППР в прямом потоке",
                                    "закрытая система, ППР в обратном потоке",
                                    "открытая система"};
const TextTable FaultCodeNames = {"F0", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9"};
const TextTable EnergyUnitNames = {"кДж", "МДж", "ГДж", "ккал", "Мкал", "Гкал"};
// A one-entry table shows any code other than 0 as its number.
const TextTable VolumeUnitNames = {"m3"};
const TextTable FlowUnitNames = {"m3/ч"};
const TextTable PowerUnitNames = {"кВт", "Мкал/ч"};
const TextTable TemperatureUnitNames = {"°C"};
const TextTable TimeUnitNames = {"c", "мин", "ч", "сут"};
const TextTable PressureUnitNames = {"кПа", "МПа"};
const TextTable MassUnitNames = {"т"};

const TextTable ErrorFlagNames = {
    "неисправен датчик расхода 1",
    "неисправен датчик расхода 2",
    "неисправен датчик температуры 1",
    "неисправен датчик температуры 2",
    "неисправен датчик температуры 3",
    "неисправен датчик давления 1",
    "неисправен датчик давления 2",
    "неисправен датчик давления 3",
    "температура на датчике 1 вне диапазона",
    "температура на датчике 2 вне диапазона",
    "температура на датчике 3 вне диапазона",
    "разность температур меньше минимальной",
    "расход 1 меньше минимума",
    "расход 1 больше максимума",
    "расход 2 меньше минимума",
    "расход 2 больше максимума",
    "tmp",
    "обрыв датчика температуры 1 F1",
    "обрыв датчика температуры 2 F2",
    "обрыв датчика температуры 3 F3",
    "",
    "замыкание датчика температуры 1 F5",
    "замыкание датчика температуры 2 F6",
    "замыкание датчика температуры 3 F7",
    "tmp",
    "tmp",
    "tmp",
    "tmp",
    "tmp",
    "tmp",
    "tmp",
    "end",
};

const TextTable EventNames = {
    "«Холодный» перезапуск микропрограммы",
    "Нажатие кнопок на панели",
    "Нажатие кнопок под панелью",
    "Изменение пароля",
    "Установка времени",
    "Изменение конфигурации",
    "Переход в режим калибровки",
    "Переход в режим поверки",
    "Обмен по внешнему порту",
    "Обмен по оптическому порту",
    "Снятие электронной пломбы",
    "Сброс интеграторов",
    "Ошибка CRC интеграторов",
    "Ошибка CRC конфигурации",
    "Необходимость замены батареи",
    "Сброс ошибок",
};

std::string TableText(const TextTable& table, int code) {
    // A code outside the table, e.g. 7 in ParityNames, comes back as "7".
    if (code >= 0 && code < static_cast<int>(table.size())) return table[code];
    return std::to_string(code);
}

int TableCode(const TextTable& table, const std::string& text) {
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i] == text) return static_cast<int>(i);
    // An unknown text gives 0, the same code as the table's first entry.
    return 0;
}

std::vector<std::string> BitTexts(const TextTable& table, std::uint32_t word, int bitCount) {
    std::vector<std::string> texts;
    // Bits are tested from 0 upward and capped at 32. Bit i maps to entry i, so word 0x5 gives the
    // texts of codes 0 and 2.
    for (int bit = 0; bit < bitCount && bit < 32; ++bit)
        if (word & (1u << bit)) texts.push_back(TableText(table, bit));
    return texts;
}

int CircuitTypeOf(const std::uint8_t* word, int circuit) {
    const std::uint8_t byte = word[circuit <= 2 ? 0 : 1];
    // Circuits 1 and 2 share byte 0, and circuits 3 and 4 share byte 1. Odd circuits take the low
    // nibble, so byte 0x35 gives 5 for circuit 1 and 3 for circuit 2.
    return (circuit % 2 == 1) ? (byte & 0x0F) : (byte >> 4);
}

UnitTexts UnitTextsOf(const CircuitUnitsBlock& block) {
    // The table order fixes the quantity index q. The unit code is at block[2q], with the decimals
    // beside it at 2q + 1.
    static const TextTable* const kUnitTables[kQuantityCount] = {
        &EnergyUnitNames, &VolumeUnitNames,      &MassUnitNames, &FlowUnitNames,
        &PowerUnitNames,  &TemperatureUnitNames, &TimeUnitNames, &PressureUnitNames};
    UnitTexts texts;
    for (int q = 0; q < kQuantityCount; ++q) texts[q] = TableText(*kUnitTables[q], block[2 * q]);
    return texts;
}

}  // namespace orteva
