/*
 * Builds the caption lists of the two per-circuit windows, empties their value columns, and turns
 * a list into export lines and a file name. Both builders put the column caption into row 0's
 * value. ClearValueColumn starts at row 1, so that caption survives every clearing.
 */
#include "core/measurements/circuit_frames.h"

#include <strings.h>

namespace orteva {

namespace {

// Row 0 of both frames carries the circuit number in its caption.
std::string Title(int circuit) { return "Параметры контура " + std::to_string(circuit); }

}  // namespace

KeyValueTable MakeCurrentValuesFrame(int circuit) {
    // The frame of circuit 1 spells row 15 differently from the others.
    const std::string totalTime =
        circuit == 1 ? "Общее время наработки прибора, ч" : "Общее время нарабодки прибора, ч";
    // There are 24 captions, rows 0 to 23, so the last one, the fault row, is
    // kCurrentFrameLastRow.
    KeyValueTable frame({
        Title(circuit),
        "Текущие значения",
        "Тип контура",
        "Накопленная тепловая энергия в подающем трубопроводе, МДж",
        "Накопленная тепловая энергия в обратном трубопроводе, МДж",
        "Накопленный объем теплоносителя в подающем трубопроводе, м3",
        "Накопленный объем теплоносителя в обратном трубопроводе, м3",
        "Масса теплоносителя в подающем трубопроводе, т",
        "Масса теплоносителя в обратном трубопроводе, т",
        "Температура в подающем трубопроводе t1, C°",
        "Температура в обратном трубопроводе t2, C°",
        "Температура холодной воды t3, C°",
        "Давление в подающем трубопроводе p1, кПа",
        "Давление в обратном трубопроводе p2, кПа",
        "Давление холодной воды p3, кПа",
        totalTime,
        "Время работы прибора с ошибкой, ч",
        "Объемный расход на подающем трубопроводе Gv1, m3/ч",
        "Объемный расход на обратном трубопроводе Gv2, m3/ч",
        "Массовый расход на подающем трубопроводе Gm1, т/ч",
        "Массовый расход на обратном трубопроводе Gm2, т/ч",
        "Мощность на подающем трубопроводе P1, КВт",
        "Мощность на обратном трубопроводе P2, КВт",
        "Текущие неисправности",
    });
    frame.SetValue(0, "Значения");
    return frame;
}

KeyValueTable MakeTotalsFrame(int circuit) {
    std::vector<std::string> keys = {Title(circuit), "Накопленные значения", "Тип контура"};
    const char* const quantities[] = {"Энергия Q1", "Энергия Q2", "Масса M1",
                                      "Масса M2",   "Объем V1",   "Объем V2"};
    const char* const moments[] = {"Накопленные значения на начало суток",
                                   "Накопленные значения на начало месяца",
                                   "Накопленные значения на начало года"};
    // Block 0 holds the present totals with no heading row, while blocks 1 to 3 each start with a
    // heading row. The keys therefore run to row 29, and the final caption lands at row 30,
    // kTotalsFrameLastRow.
    for (int block = 0; block < 4; ++block) {
        if (block > 0) keys.push_back(moments[block - 1]);
        for (const char* q : quantities) keys.push_back(q);
    }
    keys.push_back("Работа без ошибок");
    KeyValueTable frame(std::move(keys));
    frame.SetValue(0, "Значения");
    for (int block = 0; block < 4; ++block)
        for (int i = 0; i < 6; ++i) frame.SetValue(3 + 7 * block + i, "-");
    return frame;
}

void ClearValueColumn(KeyValueTable& frame) {
    for (int row = 1; row < frame.RowCount(); ++row) frame.SetValue(row, "");
}

std::vector<std::string> ExportLines(const KeyValueTable& frame) {
    std::vector<std::string> lines;
    for (int row = 0; row < frame.RowCount(); ++row)
        lines.push_back(frame.Key(row) + ";" + frame.Value(row));
    return lines;
}

std::string ExportFileName(const std::string& chosen) {
    const std::size_t n = chosen.size();
    // "data.CSV" is kept, "data" becomes "data.csv", and an empty name gives ".csv".
    if (n >= 4 && strcasecmp(chosen.c_str() + n - 4, ".csv") == 0) return chosen;
    return chosen + ".csv";
}

}  // namespace orteva
