// The current-values and accumulated-totals windows against the simulated meter over TCP.

#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <sstream>

#include "../unit/recording_ui.h"
#include "core/meter_program.h"
#include "gui/measurements/curdata.h"
#include "gui/measurements/sumacumdata.h"
#include "gui_test_registry.h"
#include "sim/tcp_simulator.h"

namespace orteva {

// init() builds a fresh simulator, recording UI and program for every slot. cleanup() drops the
// program before the simulator it is connected to.
class MeasurementWindowsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<vl3sim::TcpSimulator> meter;
    // Messages go into this recorder rather than real boxes, so reads and exports never block.
    std::unique_ptr<RecordingUi> ui;
    std::unique_ptr<MeterProgram> program;

    // tableRow counts from 1 as the window's rows are numbered; the model index is one less.
    QString Cell(MeasurementWindow& window, int circuit, int tableRow, int column) {
        const auto* model = window.Frame(circuit)->ValueListEditor1->model();
        return model->index(tableRow - 1, column).data().toString();
    }
    // Binary mode keeps the '\r' of each line, which the export test checks.
    static std::string FileBytes(const QString& path) {
        std::ifstream in(path.toStdString(), std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

  private slots:
    void init() {
        vl3sim::SimOptions options;
        options.data.units[0][0] = 2;  // circuit 1 counts energy in ГДж
        meter = std::make_unique<vl3sim::TcpSimulator>(options);
        QVERIFY(meter->Start());
        ui = std::make_unique<RecordingUi>();
        program = std::make_unique<MeterProgram>(*ui);
        program->links.LinkType = ltEthernet;
        program->links.settings.sPortSrv = std::to_string(meter->Port());
    }
    void cleanup() {
        program.reset();
        meter.reset();
    }

    // Clicking title 0 selects circuit 1, so only frame 1 is filled; the unit in its captions
    // comes from the units option set in init().
    void readFillsTheSelectedCircuitsFrame() {
        TFCurData window(*program);
        window.show();
        window.sFrameBar1->Title(0)->click();
        window.sButton2->click();
        QVERIFY2(ui->messages.empty(), ui->Captions().c_str());
        QCOMPARE(Cell(window, 1, 2, 1), QString("открытая система"));
        QCOMPARE(Cell(window, 1, 3, 0),
                 QString("Накопленная тепловая энергия в подающем трубопроводе, ГДж"));
        QVERIFY(!Cell(window, 1, 3, 1).isEmpty());
        QVERIFY(window.progress->isHidden());
        // The other frames were not touched.
        QCOMPARE(Cell(window, 2, 2, 1), QString());
    }

    void hiddenEntryOfTheSelectedCircuitStaysSelected() {
        TFCurData window(*program);
        window.show();
        // The read hides the entry of a circuit the meter lacks, but the selection stays on
        // circuit 4: its frame stays shown and empty, and frame 1 stays hidden.
        window.sFrameBar1->Title(3)->click();  // circuit 4, absent in the meter
        window.sButton2->click();
        QVERIFY(!window.sFrameBar1->ItemVisible(3));
        QVERIFY(window.sFrameBar1->ItemVisible(0));
        QCOMPARE(program->currentValues.SelectedCircuit, 4);
        QVERIFY(window.Frame(4)->isVisible());
        QVERIFY(!window.Frame(1)->isVisible());
        for (int row = 1; row <= 23; ++row) QCOMPARE(Cell(window, 4, row, 1), QString());
    }

    void exportWritesWhatTheFrameShows() {
        TFCurData window(*program);
        window.show();
        window.sButton2->click();
        QTemporaryDir dir;
        // The ".csv" extension is appended to a name without one.
        QVERIFY(window.ExportTo(dir.path() + "/report"));
        const std::string bytes = FileBytes(dir.path() + "/report.csv");
        std::istringstream lines(bytes);
        std::vector<std::string> got;
        for (std::string line; std::getline(lines, line);) got.push_back(line);
        // 24 lines are the header plus the frame's 23 rows. Splitting on '\n' leaves '\r' at each
        // end, so every line ends in CR LF.
        QCOMPARE(int(got.size()), 24);
        for (const std::string& line : got) QVERIFY(!line.empty() && line.back() == '\r');
        // Windows-1251: "Параметры контура 1;Значения".
        QCOMPARE(got[0], std::string("\xCF\xE0\xF0\xE0\xEC\xE5\xF2\xF0\xFB \xEA\xEE\xED\xF2\xF3"
                                     "\xF0\xE0 1;\xC7\xED\xE0\xF7\xE5\xED\xE8\xFF\r"));
        // Row 3's caption carries the circuit's energy unit, "ГДж" = C3 C4 E6.
        const std::string caption3 = got[3].substr(0, got[3].find(';'));
        QVERIFY(caption3.size() > 3);
        QCOMPARE(caption3.substr(caption3.size() - 5), std::string(", \xC3\xC4\xE6"));
        QCOMPARE(bytes.find("\xEF\xBB\xBF"), std::string::npos);  // no byte-order mark

        // A name that already ends in .csv keeps it; an existing file is replaced.
        QVERIFY(window.ExportTo(dir.path() + "/report.CSV"));
        QVERIFY(QFile::exists(dir.path() + "/report.CSV"));
        QVERIFY(!QFile::exists(dir.path() + "/report.CSV.csv"));
    }

    // The export fails on the missing folder, returns false and reports it with exactly one
    // message.
    void exportToAFolderThatIsNotThereSaysSo() {
        TFSumAcumData window(*program);
        QVERIFY(!window.ExportTo("/nonexistent-folder/report"));
        QCOMPARE(int(ui->messages.size()), 1);
    }

    void totalsWindowReadsItsCircuit() {
        TFSumAcumData window(*program);
        window.show();
        // Before any read the dashes of creation time show.
        QCOMPARE(Cell(window, 1, 3, 1), QString("-"));
        window.sButton2->click();
        QVERIFY2(ui->messages.empty(), ui->Captions().c_str());
        QCOMPARE(Cell(window, 1, 2, 1), QString("открытая система"));
        QVERIFY(Cell(window, 1, 4, 1) != "-");
        // Row 5 stays empty after a read, while rows 2 and 4 change.
        QCOMPARE(Cell(window, 1, 5, 1), QString());  // masses are never read
        QCOMPARE(window.minimumSize(), QSize(886, 736));
        QCOMPARE(window.windowTitle(), QString("Накопленные значения"));
    }
};

// Registers this class with the shared gui_tests runner.
ORTEVA_GUI_TEST(MeasurementWindowsTest);

}  // namespace orteva

#include "measurement_windows_test.moc"
