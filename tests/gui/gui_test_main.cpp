// Runs every registered window test class on the offscreen platform.

#include <QApplication>
#include <QTest>
#include <clocale>
#include <memory>

#include "gui_test_registry.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    // A failing test must end, not wait on a debugger the crash handler starts.
    qputenv("QTEST_DISABLE_STACK_DUMP", "1");
    QApplication app(argc, argv);
    std::setlocale(LC_ALL, "C");
    int failed = 0;
    for (const auto& make : orteva::GuiTests()) {
        std::unique_ptr<QObject> test(make());
        failed += QTest::qExec(test.get(), argc, argv) != 0;
    }
    return failed == 0 ? 0 : 1;
}
