// SPDX-License-Identifier: GPL-3.0-or-later
#include "Outils.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <memory>

using namespace Dialogues;

namespace {

// Shows a message box and gives the label that holds its text (none if Qt names it otherwise).
QLabel* MontreEtiquette(QMessageBox& boite) {
    boite.show();
    QApplication::processEvents();
    return boite.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
}

} // namespace

// The longest messages of the game show their lines whole, broken only where the text
// breaks them: the move check's longest refusal and the placement question.
TEST(BoiteMessage, LongMessagesKeepTheirLinesWhole) {
    const TMessage cas[] = {
        {QStringLiteral("Un pion ne peut pas :\n - Sauter un pion\n - Dépasser un pion ennemi "
                        "(passer au-dessus d'une case située à côté d'un pion ennemi)"),
         QStringLiteral("Message"), TIcone::Information, TBoutons::Ok},
        {QStringLiteral("Toutes les pièces n'ont pas été placées\nVoulez-vous placer "
                        "automatiquement les pièces restantes ?"),
         QStringLiteral("Question"), TIcone::Question, TBoutons::OuiNon},
    };
    for (const TMessage& m : cas) {
        SCOPED_TRACE(m.texte.toStdString());
        std::unique_ptr<QMessageBox> boite(CreeBoiteMessage(m));
        QLabel* etiquette = MontreEtiquette(*boite);
        ASSERT_TRUE(etiquette);
        EXPECT_EQ(etiquette->text(), m.texte);
        const QFontMetrics mesure(etiquette->font());
        int plusLongue = 0;
        for (const QString& ligne : m.texte.split('\n'))
            plusLongue = std::max(plusLongue, mesure.horizontalAdvance(ligne));
        const QRect place = etiquette->contentsRect();
        EXPECT_GE(place.width(), plusLongue);
        // Laid out in the label's width, the text takes as many lines as it has.
        const int hauteurLibre =
            mesure.boundingRect(QRect(0, 0, 100000, 1000), Qt::TextWordWrap, m.texte).height();
        EXPECT_EQ(mesure.boundingRect(QRect(0, 0, place.width(), 1000), Qt::TextWordWrap, m.texte)
                      .height(),
                  hauteurLibre);
        EXPECT_GE(place.height(), hauteurLibre);
        EXPECT_LE(boite->width(), boite->screen()->availableGeometry().width());
        EXPECT_EQ(boite->windowTitle(), m.titre);
        EXPECT_EQ(boite->buttons().size(), m.boutons == TBoutons::OuiNon ? 2 : 1);
        boite->hide();
    }
}

// A message longer than the screen lets a box grow (the settings file refused at start-up,
// named by a long path) wraps between words and shows its whole text inside the box.
TEST(BoiteMessage, TooLongAMessageWrapsAndStaysWholeInsideTheBox) {
    const QString chemin = QStringLiteral("/home/une-utilisatrice-au-nom-assez-long/.local/share/"
                                          "Kel Tarvolen/réglages/kel_tarvolen.ini");
    const TMessage m{QStringLiteral("Le fichier de réglages « %1 » n'est pas un fichier texte que "
                                    "Kel Tarvolen sait lire (UTF-16, ou des octets nuls).")
                         .arg(chemin),
                     QStringLiteral("Erreur"), TIcone::Erreur, TBoutons::Ok};
    std::unique_ptr<QMessageBox> boite(CreeBoiteMessage(m));
    QLabel* etiquette = MontreEtiquette(*boite);
    ASSERT_TRUE(etiquette);
    EXPECT_EQ(etiquette->text(), m.texte);
    EXPECT_LE(boite->width(), boite->screen()->availableGeometry().width());
    // The label lies inside the box, and is tall enough for its text at its width.
    const QRect dansLaBoite(etiquette->mapTo(boite.get(), QPoint(0, 0)), etiquette->size());
    EXPECT_TRUE(boite->rect().contains(dansLaBoite))
        << dansLaBoite.x() << "," << dansLaBoite.width() << " / " << boite->width();
    const QRect place = etiquette->contentsRect();
    const QFontMetrics mesure(etiquette->font());
    const QRect texte =
        mesure.boundingRect(QRect(0, 0, place.width(), 100000), Qt::TextWordWrap, m.texte);
    EXPECT_LE(texte.width(), place.width());
    EXPECT_LE(texte.height(), place.height());
    boite->hide();
}
