/*
 * Lays out the shared measurement dialog: a four-item circuit bar, a place holding four value
 * frames of which only the selected circuit's is visible, the read and export buttons, a close
 * button and a gauge bar. The reader holds the selected circuit and which circuits are listed. The
 * window shows frames through SelectCircuit and updates the bar through the reader's circuit-list
 * callback. Subclasses must call AddFrames in their constructor, since SelectCircuit dereferences
 * frames_, whose entries are null until then.
 */
#include "gui/measurements/measurement_window.h"

#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/measurements/circuit_frames.h"
#include "core/measurements/circuit_reader.h"
#include "core/text/csv_file.h"
#include "core/ui/user_interface.h"
#include "gui/widgets/gauge_bar.h"

namespace orteva {

MeasurementWindow::MeasurementWindow(CircuitReader& reader, UserInterface& ui,
                                     const QString& caption, QWidget* parent)
    : QDialog(parent), reader_(reader), ui_(ui) {
    setWindowTitle(caption);
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint);
    setMinimumSize(886, 736);

    sFrameBar1 = new FrameBar;
    sFrameBar1->setFixedWidth(170);
    for (int k = 1; k <= 4; ++k) sFrameBar1->AddItem(QString("Контур %1").arg(k));
    // Bar items count from 0 and circuits from 1, so clicking item 2 selects circuit 3.
    connect(sFrameBar1, &FrameBar::itemClicked, this, [this](int i) { SelectCircuit(i + 1); });

    framePlace_ = new QWidget;
    auto* frameLayout = new QVBoxLayout(framePlace_);
    frameLayout->setContentsMargins(0, 0, 0, 0);

    sButton2 = new QPushButton("Чтение");
    sButton3 = new QPushButton("Экспорт...");
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(sButton2);
    buttons->addWidget(sButton3);
    buttons->addStretch(1);

    auto* group = new QGroupBox;
    auto* groupLayout = new QHBoxLayout(group);
    groupLayout->addWidget(sFrameBar1, 0, Qt::AlignTop);
    groupLayout->addWidget(framePlace_, 1);
    groupLayout->addLayout(buttons);

    sButton1 = new QPushButton("Закрыть");
    auto* closeRow = new QHBoxLayout;
    closeRow->addStretch(1);
    closeRow->addWidget(sButton1);

    auto* status = new GaugeBar(reader_.progress, this);
    progress = status->progress;

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group, 1);
    layout->addLayout(closeRow);
    layout->addWidget(status);

    // The reader calls back into this window, so the destructor clears the callback to keep it
    // from pointing at a destroyed window.
    reader_.onCircuitListChanged = [this] { ShowCircuitList(); };
    connect(sButton1, &QPushButton::clicked, this, &QDialog::close);
    connect(sButton2, &QPushButton::clicked, this, &MeasurementWindow::sButton2Click);
    connect(sButton3, &QPushButton::clicked, this, &MeasurementWindow::sButton3Click);
}

MeasurementWindow::~MeasurementWindow() { reader_.onCircuitListChanged = nullptr; }

void MeasurementWindow::AddFrames(const std::array<CircuitValueFrame*, 4>& frames) {
    frames_ = frames;
    for (int k = 1; k <= 4; ++k) {
        CircuitValueFrame* frame = frames_[k - 1];
        frame->setObjectName(QString("contur%1").arg(k));
        framePlace_->layout()->addWidget(frame);
    }
    // Shows the circuit the reader already has selected; a value outside 1 to 4 would hide all
    // four frames.
    SelectCircuit(reader_.SelectedCircuit);
}

void MeasurementWindow::SelectCircuit(int circuit) {
    reader_.SelectedCircuit = circuit;
    for (int k = 1; k <= 4; ++k) frames_[k - 1]->setVisible(k == circuit);
}

void MeasurementWindow::sButton2Click() { reader_.ReadAndShow(); }

void MeasurementWindow::sButton3Click() {
    const QString name =
        QFileDialog::getSaveFileName(this, "Экспорт", QString(), "файл экспорта (*csv)", nullptr,
                                     QFileDialog::DontConfirmOverwrite);
    if (!name.isEmpty()) ExportTo(name);
}

bool MeasurementWindow::ExportTo(const QString& chosenName) {
    const std::string path = ExportFileName(chosenName.toStdString());
    // Exports the reader's table for the selected circuit rather than what the frame shows; on
    // failure it warns with the final path, extension included.
    if (WriteCsvFile(path, ExportLines(reader_.Frame(reader_.SelectedCircuit)))) return true;
    ui_.ShowMessage("Ошибка!", "Не удалось записать файл «" + path + "».", MessageIcon::Warning);
    return false;
}

void MeasurementWindow::ShowCircuitList() {
    // CircuitShown is indexed from 0 like the bar items, so entry k controls circuit k+1.
    for (int k = 0; k < 4; ++k) sFrameBar1->SetItemVisible(k, reader_.CircuitShown[k]);
}

}  // namespace orteva
