/*
 * Builds the configuration dialog: a two-column list over the program's configuration rows with no
 * title row, where only the rows IsEditableRow names take edits through ConfigListDelegate. The
 * read button starts the configuration read, whose progress shows in the gauge bar. The write
 * button is created but hidden and has no handler connected.
 */
#include "gui/protocol/configvl.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

#include "core/meter_program.h"
#include "gui/widgets/gauge_bar.h"

namespace orteva {
namespace {

bool IsEditableRow(int row) {
    // These are table rows, equal to view rows here because the model has no title row; the range
    // covers every row from the interface type up to the password.
    return row == kRowUserId || row == kRowNetworkAddress ||
           (row >= kRowInterfaceType && row <= kRowPassword) || row == kRowDaylightSaving;
}

}  // namespace

TFConfigVL::TFConfigVL(MeterProgram& program, QWidget* parent)
    : QDialog(parent), program_(program) {
    setWindowTitle("Конфигурация теплосчетчика");
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint);
    setMinimumSize(592, 782);

    model_ = new KeyValueModel(program.configuration.rows, IsEditableRow, false, this);
    ValueListEditor1 = new QTableView;
    ValueListEditor1->setModel(model_);
    ValueListEditor1->setItemDelegate(new ConfigListDelegate(ValueListEditor1));
    ValueListEditor1->horizontalHeader()->hide();  // the list has no title row
    ValueListEditor1->verticalHeader()->hide();
    // The key column is fixed at 180 pixels, and the value column stretches to fill the rest.
    ValueListEditor1->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    ValueListEditor1->horizontalHeader()->resizeSection(0, 180);
    ValueListEditor1->horizontalHeader()->setStretchLastSection(true);
    ValueListEditor1->setColumnWidth(1, 256);
    // On the editable rows any trigger opens an editor, a single click or typing included; flags
    // keep all other rows read-only.
    ValueListEditor1->setEditTriggers(QAbstractItemView::AllEditTriggers);
    ValueListEditor1->setSelectionMode(QAbstractItemView::SingleSelection);
    ValueListEditor1->setWordWrap(false);
    ValueListEditor1->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    // Rows paint as they are filled, in the middle of a read.
    model_->onRowChanged = [this] { ValueListEditor1->viewport()->repaint(); };

    auto* group = new QGroupBox;
    auto* groupLayout = new QHBoxLayout(group);
    groupLayout->addWidget(ValueListEditor1, 1);
    auto* buttons = new QVBoxLayout;
    sButton1 = new QPushButton("Чтение");
    sButton2 = new QPushButton("Запись");
    sButton2->hide();
    sButton3 = new QPushButton("Закрыть");
    buttons->addWidget(sButton1);
    buttons->addWidget(sButton2);
    buttons->addStretch(1);
    buttons->addWidget(sButton3);
    groupLayout->addLayout(buttons);

    auto* status = new GaugeBar(program.configuration.progress, this);
    progress = status->progress;

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group, 1);
    layout->addWidget(status);

    connect(sButton1, &QPushButton::clicked, this, &TFConfigVL::sButton1Click);
    connect(sButton3, &QPushButton::clicked, this, &QDialog::close);
}

void TFConfigVL::sButton1Click() { program_.configuration.ReadAndShow(); }

}  // namespace orteva
