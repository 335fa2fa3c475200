// Runs the main-window tests inside a QApplication on the offscreen platform, with the
// engine's tables and a fixed random seed.
#include "engine/interface.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    velmor::InitEngineTables();
    velmor::LoadOpeningBook();
    return RUN_ALL_TESTS();
}
