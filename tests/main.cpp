// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Traduction.h"
#include "ui/ModuleReseau.h"
#include "ui/Unit1.h"

#include <QStandardPaths>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // Tests never need a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The program's own application object, which stops errors escaping a handler.
    Demarrage::TApplication app(argc, argv);
    // The user's own data folder is never touched: Qt's test folders stand in for it.
    QStandardPaths::setTestModeEnabled(true);
    // The tests expect the French texts whatever the machine's language; a test that wants
    // English chooses it.
    Traduction::FixeBureau(QLocale(QLocale::French, QLocale::France));
    // Network play is linked into the tests: nothing is loaded.
    ModuleReseau::Installe(kt_reseau_principal);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
