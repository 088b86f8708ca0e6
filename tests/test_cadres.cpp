// SPDX-License-Identifier: GPL-3.0-or-later
#include "Outils.h"
#include "ui/Fenetres.h"
#include "ui/Unit5.h"
#include "ui/Unit6.h"
#include "ui/Unit8.h"

#include <QImage>
#include <QLabel>

class Cadres : public TFenetresTest {};

// Every panel of the fight windows stands out of a sunken frame: lowered outside, raised
// inside.
TEST_F(Cadres, FightAndWinnerPanelsHaveARaisedInnerAndALoweredOuterBevel) {
    Demarre();
    const struct {
        QWidget* fenetre;
        // Number of panels expected in the window, checked before the loop so that a search
        // finding none cannot pass.
        int panneaux;
    } cas[] = {{CombatWindow, 2}, {VainqueurWindow, 3}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.fenetre->windowTitle().toStdString());
        const auto panneaux = c.fenetre->findChildren<TPanneau*>();
        ASSERT_EQ(panneaux.size(), c.panneaux);
        for (TPanneau* p : panneaux) {
            EXPECT_EQ(p->LitBevelInner(), bvRaised);
            EXPECT_EQ(p->LitBevelOuter(), bvLowered);
            EXPECT_EQ(p->size(), QSize(185, 89));
            // grab() paints the panel into a pixmap even though its window was never shown. The
            // positions below count one image pixel per widget pixel.
            const QImage image = p->grab().toImage();
            // The colours come from the panel's own palette, so the test does not depend on the
            // theme's shades.
            const QRgb clair = p->palette().color(QPalette::Light).rgb();
            const QRgb sombre = p->palette().color(QPalette::Dark).rgb();
            // Last column and last row: 184 and 88 for a panel of 185 by 89. The value 40 used
            // below falls along an edge, away from the corners.
            const int d = p->width() - 1, b = p->height() - 1;
            // Outer ring: dark at the top left, light at the bottom right; inner ring the
            // other way round.
            EXPECT_EQ(image.pixel(0, 0), sombre);
            EXPECT_EQ(image.pixel(40, 0), sombre);
            EXPECT_EQ(image.pixel(d, b), clair);
            EXPECT_EQ(image.pixel(d, 40), clair);
            EXPECT_EQ(image.pixel(1, 1), clair);
            EXPECT_EQ(image.pixel(1, 40), clair);
            EXPECT_EQ(image.pixel(d - 1, b - 1), sombre);
            EXPECT_EQ(image.pixel(40, b - 1), sombre);
        }
    }
}

TEST_F(Cadres, StatisticsCountersStandInBoxesOf57By13) {
    Demarre();
    const struct {
        QLabel* etiquette;
        int haut;
    } cas[] = {{StatWindow->LDeplacements, 8},
               {StatWindow->LVictoiresRouges, 24},
               {StatWindow->LVictoiresBleues, 40}};
    // The tops are 16 apart and each box is 13 high, which leaves 3 pixels between them: the first
    // ends at 21 and the next starts at 24.
    for (const auto& c : cas) EXPECT_EQ(c.etiquette->geometry(), QRect(152, c.haut, 57, 13));
}
