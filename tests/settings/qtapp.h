// One QApplication on the offscreen platform for the widget tests.
#pragma once

#include <QApplication>

#include <cstdlib>

namespace velmor::testing {

inline QApplication& TestApplication() {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "settings_widgets_tests";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return app;
}

} // namespace velmor::testing
