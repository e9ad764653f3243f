// The configuration window's list: pick lists by key, typed-key rules, painting.

#include "gui/protocol/configvl.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "../unit/recording_ui.h"
#include "core/meter_program.h"
#include "gui_test_registry.h"

namespace orteva {

class ConfigWindowTest : public QObject {
    Q_OBJECT

    // Opens the editor of a value row and returns it.
    QWidget* Edit(TFConfigVL& window, int row) {
        // Column 1 holds the values; column 0 holds the keys.
        const QModelIndex index = window.ValueListEditor1->model()->index(row, 1);
        window.ValueListEditor1->setCurrentIndex(index);
        window.ValueListEditor1->edit(index);
        // indexWidget returns the editor the view opened for that cell.
        return window.ValueListEditor1->indexWidget(index);
    }
    QLineEdit* TextEditor(QWidget* editor) {
        // Pick-list rows are edited in a combo box, whose line edit receives the keys. A combo
        // that is not editable has no line edit, so null comes back.
        if (auto* combo = qobject_cast<QComboBox*>(editor)) return combo->lineEdit();
        return qobject_cast<QLineEdit*>(editor);
    }

  private slots:
    void pickListsAreChosenByKeyText() {
        // Pick lists are looked up by the key text of the row. A key without one, such as "сетевой
        // адрес", gets an empty list.
        QCOMPARE(ConfigListDelegate::PickList("тип интерфейса").size(), 4);
        QCOMPARE(ConfigListDelegate::PickList("скорость обмена").size(), 8);
        QCOMPARE(ConfigListDelegate::PickList("вид паритета"),
                 QStringList({"нет", "нечет", "чет"}));
        QCOMPARE(ConfigListDelegate::PickList("число стоп бит"), QStringList({"1", "2"}));
        QCOMPARE(ConfigListDelegate::PickList("переход на летнее время"),
                 QStringList({"выключено", "включено"}));
        QVERIFY(ConfigListDelegate::PickList("сетевой адрес").isEmpty());
    }

    void typedKeysFollowEachRowsRule() {
        struct Case {
            int row;
            QString before;
            QString typed;
            QString after;
        };
        const Case cases[] = {
            {3, "", "CTP-17ab", "CTP-17ab"},   // free text up to 8 characters
            {3, "", "123456789", "12345678"},  // the ninth is refused
            {16, "", "pass12345", "pass1234"}, {6, "", "1a2-3", "123"},  // digits only
            {13, "9600", "0", "96000"},  // pick-list rows take typed text
        };
        RecordingUi ui;
        MeterProgram program(ui);
        TFConfigVL window(program);
        window.show();
        for (const Case& c : cases) {
            // The row's value in the core table is set first, so the editor opens holding that
            // text.
            program.configuration.rows.SetValue(c.row, c.before.toStdString());
            QLineEdit* line = TextEditor(Edit(window, c.row));
            QVERIFY2(line, qPrintable(QString::number(c.row)));
            // The cursor moves to the end without selecting, so typed keys are appended.
            line->end(false);
            QTest::keyClicks(line, c.typed);
            QCOMPARE(line->text(), c.after);
            // Moving the current index away ends the open edit before the next case opens its row.
            window.ValueListEditor1->setCurrentIndex({});
        }
    }

    void backspaceRulesDifferByRow() {
        RecordingUi ui;
        MeterProgram program(ui);
        TFConfigVL window(program);
        window.show();
        // At 8 characters only Backspace is taken in the text rows.
        program.configuration.rows.SetValue(3, "12345678");
        // Row 3 already holds 8 characters, the limit shown in the typed-key cases.
        QLineEdit* line = TextEditor(Edit(window, 3));
        line->end(false);
        QTest::keyClick(line, Qt::Key_Backspace);
        QCOMPARE(line->text(), QString("1234567"));
        window.ValueListEditor1->setCurrentIndex({});
        // The interface rows take every key but Backspace.
        program.configuration.rows.SetValue(13, "9600");
        // Row 13 takes typed "0" in the typed-key test, but refuses Backspace here.
        line = TextEditor(Edit(window, 13));
        line->end(false);
        QTest::keyClick(line, Qt::Key_Backspace);
        QCOMPARE(line->text(), QString("9600"));
        window.ValueListEditor1->setCurrentIndex({});
    }

    void rowsWithoutEditingTakeNoKeys() {
        RecordingUi ui;
        MeterProgram program(ui);
        TFConfigVL window(program);
        const auto* model = window.ValueListEditor1->model();
        // These rows are for display only; row numbers are those of the core table.
        for (int row : {0, 1, 2, 4, 5, 7, 8, 11, 17, 32})
            QVERIFY(!(model->flags(model->index(row, 1)) & Qt::ItemIsEditable));
        for (int row : {3, 6, 12, 13, 14, 15, 16, 33})
            QVERIFY(model->flags(model->index(row, 1)) & Qt::ItemIsEditable);
        // The key column is never editable, even on a row whose value is.
        QVERIFY(!(model->flags(model->index(3, 0)) & Qt::ItemIsEditable));
        // The daylight-saving row only picks one of its two texts.
        window.show();
        auto* combo = qobject_cast<QComboBox*>(Edit(window, 33));
        QVERIFY(combo);
        // Not editable, so there is no line edit: only one of the two texts can be chosen.
        QVERIFY(!combo->isEditable());
        QCOMPARE(combo->count(), 2);
    }

    void editsGoBackIntoTheCoreTable() {
        RecordingUi ui;
        MeterProgram program(ui);
        TFConfigVL window(program);
        window.show();
        QLineEdit* line = TextEditor(Edit(window, 6));
        QTest::keyClicks(line, "17");
        QCOMPARE(line->text(), QString("17"));
        // Return commits the edit to the model.
        QTest::keyClick(line, Qt::Key_Return);
        // The view commits the edit on its next turn of the event loop.
        QTRY_COMPARE(QString::fromStdString(program.configuration.rows.Value(6)), QString("17"));
    }

    void windowKeepsItsMinimumSizeAndHiddenWrite() {
        RecordingUi ui;
        MeterProgram program(ui);
        TFConfigVL window(program);
        // The minimum size and title hold before the window is shown.
        QCOMPARE(window.minimumSize(), QSize(592, 782));
        QCOMPARE(window.windowTitle(), QString("Конфигурация теплосчетчика"));
        window.show();
        // The write button and the progress bar stay hidden after show.
        QVERIFY(window.sButton2->isHidden());
        QVERIFY(window.progress->isHidden());
    }
};

ORTEVA_GUI_TEST(ConfigWindowTest);

}  // namespace orteva

#include "configvl_test.moc"
