// SPDX-License-Identifier: GPL-3.0-or-later
// The real modal windows, one opened from another: the last one opened takes the input.

#include "Outils.h"
#include "ui/Unit3.h"
#include "ui/Unit8.h"
#include "ui/Unit9.h"

#include <QApplication>
#include <QTimer>

namespace {
class Modales : public TFenetresTest {};
} // namespace

// The score table opened from the winner window must be modal itself: a window shown before
// its exec() is not, and the window-modal winner window behind it then takes its input.
TEST_F(Modales, ScoreTableOpenedFromTheWinnerWindowTakesTheInput) {
    Demarre();
    JeuEnCours(true);
    Dialogues::FixeRepondeur(nullptr); // the real dialogs, closed by the timers below
    QWidget* actif = nullptr;
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, [&] {
            actif = QApplication::activeModalWidget();
            HighscoresWindow->reject();
        });
        VainqueurWindow->BScoresClick();
        VainqueurWindow->accept();
    });
    VainqueurWindow->AfficheVainqueur(9, 25);
    Dialogues::Modal(VainqueurWindow);
    Dialogues::FixeRepondeur(&repondeur);
    EXPECT_EQ(actif, HighscoresWindow);
}
