/*
 * Models that tell a window about each change through an optional callback. Rows are checked with
 * at(), so a bad row throws before any callback runs. The gauge calls Changed after every state
 * change.
 */
#include "core/ui/view_models.h"

namespace orteva {

KeyValueTable::KeyValueTable(std::vector<std::string> keys)
    : keys_(std::move(keys)), values_(keys_.size()) {}

void KeyValueTable::SetValue(int row, const std::string& value) {
    // The values vector is sized with the keys in the constructor, so a row index valid for one is
    // valid for both.
    values_.at(row) = value;
    if (onChanged) onChanged(row);
}

void KeyValueTable::SetKey(int row, const std::string& key) {
    keys_.at(row) = key;
    if (onChanged) onChanged(row);
}

void GaugeModel::Show(int minimum, int maximum, int position) {
    minimum_ = minimum;
    maximum_ = maximum;
    position_ = position;
    visible_ = true;
    Changed();
}

void GaugeModel::SetPosition(int position) {
    position_ = position;
    Changed();
}

void GaugeModel::SetMaximum(int maximum) {
    maximum_ = maximum;
    Changed();
}

void GaugeModel::Step() {
    // Show and SetPosition store the position without limiting it.
    if (position_ < maximum_) ++position_;
    Changed();
}

void GaugeModel::Hide() {
    visible_ = false;
    Changed();
}

void GaugeModel::Changed() {
    if (onChanged) onChanged();
}

}  // namespace orteva
