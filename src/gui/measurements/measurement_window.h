#pragma once
// What the current-values and accumulated-totals windows share: the circuit list, one
// value list per circuit of which the selected one shows, "Чтение", "Экспорт...",
// "Закрыть" and the gauge in the status bar.

#include <QDialog>
#include <QProgressBar>
#include <QPushButton>
#include <array>

#include "gui/measurements/circuit_frame.h"
#include "gui/widgets/frame_bar.h"

namespace orteva {

class CircuitReader;
class UserInterface;

class MeasurementWindow : public QDialog {
    Q_OBJECT
  public:
    ~MeasurementWindow() override;

    // Writes the selected circuit's list to `chosenName` (".csv" added when missing);
    // what the export dialog calls once a name is confirmed.
    bool ExportTo(const QString& chosenName);
    CircuitValueFrame* Frame(int circuit) const { return frames_.at(circuit - 1); }

    FrameBar* sFrameBar1;   // the circuit list
    QPushButton* sButton1;  // "Закрыть"
    QPushButton* sButton2;  // "Чтение"
    QPushButton* sButton3;  // "Экспорт..."
    QProgressBar* progress;

  public slots:
    void SelectCircuit(int circuit);
    void sButton2Click();
    void sButton3Click();

  protected:
    MeasurementWindow(CircuitReader& reader, UserInterface& ui, const QString& caption,
                      QWidget* parent);
    // Subclasses make their frames; frame k shows circuit k's table.
    void AddFrames(const std::array<CircuitValueFrame*, 4>& frames);

  private:
    void ShowCircuitList();

    CircuitReader& reader_;
    UserInterface& ui_;
    std::array<CircuitValueFrame*, 4> frames_{};
    QWidget* framePlace_;
};

}  // namespace orteva
