#pragma once
// Every window test class registers itself here; gui_tests runs them all in one process.

#include <QObject>
#include <functional>
#include <vector>

namespace orteva {

using GuiTestFactory = std::function<QObject*()>;

inline std::vector<GuiTestFactory>& GuiTests() {
    static std::vector<GuiTestFactory> tests;
    return tests;
}

struct GuiTestRegistration {
    explicit GuiTestRegistration(GuiTestFactory factory) { GuiTests().push_back(factory); }
};

}  // namespace orteva

#define ORTEVA_GUI_TEST(Class) \
    static ::orteva::GuiTestRegistration registration##Class([] { return new Class; })
