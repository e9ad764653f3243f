#pragma once
// Plain tables that decoders write into and windows (or the terminal) show. Each change
// is announced through a callback so that a window can repaint between requests.

#include <functional>
#include <string>
#include <vector>

namespace orteva {

// A two-column list of fixed keys and values set by the program.
class KeyValueTable {
  public:
    explicit KeyValueTable(std::vector<std::string> keys);

    int RowCount() const { return static_cast<int>(keys_.size()); }
    const std::string& Key(int row) const { return keys_.at(row); }
    const std::string& Value(int row) const { return values_.at(row); }
    void SetValue(int row, const std::string& value);
    // A caption may change too (current-value rows carry their unit in the caption).
    void SetKey(int row, const std::string& key);

    std::function<void(int row)> onChanged;

  private:
    std::vector<std::string> keys_;
    std::vector<std::string> values_;
};

// A progress gauge shown as a percentage of its range.
class GaugeModel {
  public:
    void Show(int minimum, int maximum, int position);
    void SetPosition(int position);
    void SetMaximum(int maximum);
    // One step on; the gauge stops at its maximum.
    void Step();
    void Hide();

    bool Visible() const { return visible_; }
    int Minimum() const { return minimum_; }
    int Maximum() const { return maximum_; }
    int Position() const { return position_; }

    std::function<void()> onChanged;

  private:
    void Changed();
    bool visible_ = false;
    int minimum_ = 0;
    int maximum_ = 100;
    int position_ = 0;
};

}  // namespace orteva
