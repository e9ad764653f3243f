// orteva: the program's windows.

#include <QApplication>
#include <QCommandLineParser>
#include <QMessageBox>
#include <exception>

#include "gui/app/application.h"
#include "gui/app/main.h"

namespace {

// An error escaping an event handler is shown, and the program goes on.
class OrtevaQApplication : public QApplication {
  public:
    using QApplication::QApplication;
    // Catches a std::exception thrown from any event handler, shows its text and returns false, so
    // that event counts as not handled and the loop carries on; other exception types pass
    // through.
    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& e) {
            QMessageBox::critical(nullptr, "Ошибка!", QString::fromUtf8(e.what()));
        }
        return false;
    }
};

}  // namespace

int main(int argc, char** argv) {
    OrtevaQApplication app(argc, argv);
    app.setApplicationName("Orteva");
    app.setApplicationVersion("1.03");
    app.setDesktopFileName("org.orteva.Orteva");

    QCommandLineParser parser;
    parser.setApplicationDescription("Программа чтения данных с теплосчетчика ВЛ-3");
    parser.addHelpOption();
    parser.addVersionOption();
    QCommandLineOption demo("demo", "Работать со встроенным имитатором ВЛ-3.");
    QCommandLineOption settings("settings", "Файл настроек.", "FILE");
    parser.addOption(demo);
    parser.addOption(settings);
    // process handles --help, --version and unknown options itself, ending the program before any
    // window is built.
    parser.process(app);

    try {
        // An absent --settings gives an empty path, which Application replaces with the default
        // location; Application lives inside the try, so its windows are destroyed before app.
        orteva::Application program({parser.value(settings).toStdString(), parser.isSet(demo)});
        program.FMain->show();
        return app.exec();
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, "Ошибка!", QString::fromUtf8(e.what()));
        return 1;
    }
}
