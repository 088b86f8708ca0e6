// A bare Qt program with the widgets of the game's main window, as a yardstick for its
// start-up: a menu bar, a tool bar of 15 buttons with pictures, a status bar, a 444 × 444
// picture and 88 pictures of 43 × 43, all read from the game's own files.
// Usage: kt_temoin <build folder> (where res/ and embarque/ are).
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString dossier = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QMainWindow fenetre;
    fenetre.setWindowTitle(QStringLiteral("Kel Tarvolen"));

    const char* menus[] = {"&Jeu", "&Historique", "&Aide"};
    QToolBar* barre = fenetre.addToolBar(QStringLiteral("Outils"));
    barre->setIconSize(QSize(16, 16));
    for (int i = 0; i < 15; ++i) {
        const QIcon icone(dossier +
                          QStringLiteral("/embarque/outil_%1.png").arg(i, 2, 10, QChar('0')));
        QAction* action = fenetre.menuBar()
                              ->addMenu(QString::fromLatin1(menus[i * 3 / 15]))
                              ->addAction(icone, QStringLiteral("Commande %1").arg(i));
        barre->addAction(action);
    }
    fenetre.statusBar()->showMessage(QString());

    auto* zone = new QWidget;
    zone->setFixedSize(624, 444);
    auto* plateau = new QLabel(zone);
    plateau->setPixmap(QPixmap(dossier + QStringLiteral("/res/map.bmp")));
    plateau->setGeometry(0, 0, 444, 444);
    const char* pions[] = {"pion_rouge_1", "pion_rouge_9", "pion_rouge_bombe",  "pion_bleu",
                           "pion_bleu_5",  "pion_rouge",   "pion_bleu_drapeau", "pion_vide"};
    for (int i = 0; i < 88; ++i) {
        auto* pion = new QLabel(zone);
        pion->setPixmap(
            QPixmap(dossier + QStringLiteral("/res/%1.bmp").arg(QLatin1String(pions[i % 8]))));
        pion->setGeometry(8 + (i % 14) * 43, 9 + (i / 14) * 43, 43, 43);
    }
    fenetre.setCentralWidget(zone);
    fenetre.show();
    return app.exec();
}
