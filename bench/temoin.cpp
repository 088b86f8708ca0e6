// SPDX-License-Identifier: GPL-3.0-or-later
// A bare Qt program with the widgets of the game's main window as it first shows, as a
// yardstick for its start-up: the same fixed size and 8-point font, the four menus with the
// game's items (pictures, shortcuts, the two submenus), a tool bar of 15 buttons with their
// pictures over the tool strip's texture, the welcome text with the game's icon and bold
// title where a game will stand, the seven placement buttons (hidden until a game needs them)
// and a status bar. The pictures are read from the game's own files. Plain Qt classes do
// the work the game's own ones do: no code of the game is used.
// Usage: kt_temoin <build folder> (where embarque/ is).
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

struct TCommande {
    const char* texte;
    int image; // -1: none
    const char* raccourci;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QFont police = QApplication::font();
    police.setPointSizeF(8);
    QApplication::setFont(police);
    const QString dossier = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    const auto image = [&](const QString& nom) {
        return dossier + QStringLiteral("/embarque/") + nom + QStringLiteral(".png");
    };
    const auto outil = [&](int i) {
        return i < 0 ? QIcon() : QIcon(image(QStringLiteral("outil_%1").arg(i, 2, 10, QChar('0'))));
    };

    QMainWindow fenetre;
    fenetre.setWindowTitle(QStringLiteral("Kel Tarvolen"));
    fenetre.setWindowIcon(QIcon(image(QStringLiteral("icone"))));

    // The menus, item for item (an empty text is a separator).
    const TCommande jeu[] = {{"&Nouveau jeu local", 0, "Ctrl+N"},
                             {"Nouveau jeu &contre l'ordinateur", 0, "Ctrl+Shift+N"},
                             {"Nouveau jeu &réseau ...", 15, ""},
                             {"Com&poser", 6, ""},
                             {"", -1, ""},
                             {"&Ouvrir ...", 8, "Ctrl+O"},
                             {"&Sauver ...", 16, "Ctrl+S"},
                             {"", -1, ""},
                             {"Ré&véler toutes les pièces", -1, ""},
                             {"&Abandonner la partie réseau", -1, ""},
                             {"Ré&clamer la partie", -1, ""},
                             {"", -1, ""},
                             {"S&tatistiques ...", 9, "F8"},
                             {"&Meilleurs scores ...", 11, ""},
                             {"Opt&ions ...", 1, ""},
                             {"", -1, ""},
                             {"&Quitter", 2, "Ctrl+Q"}};
    const TCommande historique[] = {
        {"&Charger ...", 10, ""},           {"", -1, ""},
        {"Replay &Automatique", 14, "F3"},  {"Replay &Manuel", 13, "F4"},
        {"Déplacement &suivant", 12, "F5"}, {"Coup &précédent", -1, "Shift+F5"},
        {"Aller au c&oup…", -1, "Ctrl+G"},  {"", -1, ""},
        {"&Revoir la partie", -1, ""}};
    const TCommande aide[] = {{"&Rubriques d'aide", 7, "F1"}, {"&A propos de ...", 3, ""}};
    const auto remplit = [&](QMenu* menu, const auto& commandes) {
        for (const TCommande& c : commandes) {
            if (!*c.texte) {
                menu->addSeparator();
                continue;
            }
            QAction* a = menu->addAction(outil(c.image), QString::fromUtf8(c.texte));
            if (*c.raccourci) a->setShortcut(QKeySequence(QString::fromLatin1(c.raccourci)));
        }
    };
    QMenu* menuJeu = fenetre.menuBar()->addMenu(QStringLiteral("&Jeu"));
    remplit(menuJeu, jeu);
    QMenu* niveaux = new QMenu(QStringLiteral("Nive&au de l'ordinateur"), menuJeu);
    for (const char* n : {"&Facile", "&Moyen", "&Difficile"})
        niveaux->addAction(QString::fromUtf8(n))->setCheckable(true);
    menuJeu->insertMenu(menuJeu->actions().value(4), niveaux);
    remplit(fenetre.menuBar()->addMenu(QStringLiteral("&Historique")), historique);
    QMenu* taille = fenetre.menuBar()
                        ->addMenu(QStringLiteral("Affi&chage"))
                        ->addMenu(QStringLiteral("&Taille"));
    for (const char* t : {"100 %", "150 %", "200 %"})
        taille->addAction(QString::fromLatin1(t))->setCheckable(true);
    remplit(fenetre.menuBar()->addMenu(QStringLiteral("&Aide")), aide);

    auto* zone = new QWidget;
    auto* colonne = new QVBoxLayout(zone);
    colonne->setContentsMargins(0, 0, 0, 0);

    // The tool strip: its 15 flat buttons in three groups, over the texture.
    auto* barre = new QWidget;
    barre->setFixedHeight(30);
    QPalette texture = barre->palette();
    texture.setBrush(QPalette::Window, QBrush(QPixmap(image(QStringLiteral("texture")))));
    barre->setPalette(texture);
    barre->setAutoFillBackground(true);
    auto* rangee = new QHBoxLayout(barre);
    rangee->setContentsMargins(0, 2, 0, 2);
    rangee->setSpacing(0);
    const int boutons[] = {0, 15, 6, 8, 16, 9, 11, 1, 2, -1, 10, 14, 13, 12, -1, 7, 3};
    for (int i : boutons) {
        if (i < 0) {
            auto* separateur = new QFrame;
            separateur->setFrameStyle(QFrame::VLine | QFrame::Sunken);
            rangee->addWidget(separateur);
            continue;
        }
        auto* b = new QToolButton;
        b->setIcon(outil(i));
        b->setIconSize(QSize(16, 16));
        b->setAutoRaise(true);
        b->setFixedSize(27, 26);
        b->setToolTip(QStringLiteral("Commande %1").arg(i));
        // Saving, the statistics and the replay's steps wait for a game.
        b->setEnabled(i != 16 && i != 9 && i != 14 && i != 13 && i != 12);
        rangee->addWidget(b);
    }
    rangee->addStretch();
    colonne->addWidget(barre);

    // Where a game will stand: the icon, the title and how to begin.
    auto* accueil = new QVBoxLayout;
    colonne->addLayout(accueil, 1);
    auto* icone = new QLabel;
    icone->setPixmap(QIcon(image(QStringLiteral("icone"))).pixmap(64, 64));
    icone->setAlignment(Qt::AlignCenter);
    auto* titre = new QLabel(QStringLiteral("Kel Tarvolen"));
    QFont gras = titre->font();
    gras.setPointSizeF(gras.pointSizeF() * 1.6);
    gras.setBold(true);
    titre->setFont(gras);
    titre->setAlignment(Qt::AlignCenter);
    auto* texte = new QLabel(QStringLiteral(
        "Pour commencer : Jeu ▸ Nouveau jeu local (Ctrl+N),\nJeu ▸ Nouveau jeu contre "
        "l'ordinateur (Ctrl+Maj+N),\nou Jeu ▸ Composer pour disposer librement une "
        "position."));
    texte->setAlignment(Qt::AlignCenter);
    texte->setWordWrap(true);
    QPalette gris = texte->palette();
    gris.setColor(QPalette::WindowText, gris.color(QPalette::PlaceholderText));
    texte->setPalette(gris);
    accueil->addStretch();
    for (QLabel* l : {icone, titre, texte}) accueil->addWidget(l);
    accueil->addStretch();
    const char* placement[] = {"bouton_placer",  "bouton_placer",  "bouton_auto",     "bouton_auto",
                               "bouton_valider", "bouton_valider", "bouton_commencer"};
    for (const char* nom : placement) {
        auto* b =
            new QPushButton(QIcon(image(QString::fromLatin1(nom))), QStringLiteral("Placer"), zone);
        b->hide();
    }
    fenetre.setCentralWidget(zone);
    fenetre.statusBar()->showMessage(QString());
    fenetre.setFixedSize(444, 457 + fenetre.menuBar()->sizeHint().height());
    fenetre.show();
    return app.exec();
}
