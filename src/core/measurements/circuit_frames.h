#pragma once
// The per-circuit value lists of the current-values and accumulated-totals windows, and
// their export: row 0 is the title row, then the caption/value rows.

#include <string>
#include <vector>

#include "core/ui/view_models.h"

namespace orteva {

constexpr int kCurrentFrameLastRow = 23;
constexpr int kTotalsFrameLastRow = 30;

// The current-values list of circuit 1..4 as created: captions with the default units.
KeyValueTable MakeCurrentValuesFrame(int circuit);
// The accumulated-values list of circuit 1..4 as created: energies and masses "-".
KeyValueTable MakeTotalsFrame(int circuit);

// Empties the value column of rows 1 to the last.
void ClearValueColumn(KeyValueTable& frame);

// The export lines "caption;value" of every row, the title row first: the file carries what
// the window shows.
std::vector<std::string> ExportLines(const KeyValueTable& frame);
// The chosen file name with ".csv" appended unless it already ends so (in any letter case).
std::string ExportFileName(const std::string& chosen);

}  // namespace orteva
