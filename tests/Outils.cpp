// SPDX-License-Identifier: GPL-3.0-or-later
#include "Outils.h"

#include "game/Partie.h"
#include "game/Plateau.h"
#include "platform/Application.h"
#include "ui/Unit1.h"
#include "ui/Unit3.h"

#include <QCoreApplication>
#include <QFile>
#include <ctime>
#include <iostream>

using namespace Dialogues;

// Each message is recorded before it is answered. A box with only an Ok button takes nothing from
// `reponses`, so a test queues answers for real questions alone, in the order they will come up.
TReponse TRepondeurTest::Message(const TMessage& m) {
    messages.append(m);
    if (m.boutons == TBoutons::Ok) return TReponse::Ok;
    return reponses.isEmpty() ? TReponse::Oui : reponses.takeFirst();
}

QString TRepondeurTest::Fichier(const TChoixFichier&) {
    return fichiers.isEmpty() ? QString() : fichiers.takeFirst();
}

// The window is never run: the caller gets Accepted at once, with the fields as they stood. The
// list keeps plain pointers, which do not keep a window alive.
int TRepondeurTest::Modal(QDialog* fenetre) {
    modales.append(fenetre);
    return QDialog::Accepted;
}

std::optional<int> TRepondeurTest::Entier(const QString&, const QString& texte, int, int minimum,
                                          int maximum) {
    questionsEntier.append(texte);
    if (entiers.isEmpty()) return std::nullopt;
    const int n = entiers.takeFirst();
    // The queued number is used up even when it is out of range, and the caller then sees a
    // cancel: with bounds 1 to 10, a queued 12 gives nullopt and the next question takes the
    // number after it.
    if (n < minimum || n > maximum) return std::nullopt;
    return n;
}

bool TRepondeurTest::OuvreUrl(const QUrl& url) {
    urls.append(url);
    return urlsAcceptees;
}

QStringList TRepondeurTest::Textes() const {
    QStringList t;
    for (const auto& m : messages) t << m.texte;
    return t;
}

// HOME is saved in the initialiser list, before the body replaces it, so that the destructor can
// put it back.
TSansDonneesUtilisateur::TSansDonneesUtilisateur() : home_(qgetenv("HOME")) {
    // Opening for writing is enough to create the empty file. Since "fichier" is not a folder,
    // nothing can be made below it, whatever the user's rights.
    QFile fichier(dossier_.filePath("fichier"));
    if (fichier.open(QIODevice::WriteOnly)) fichier.close();
    qputenv("HOME", dossier_.filePath("fichier/maison").toLocal8Bit());
}

TSansDonneesUtilisateur::~TSansDonneesUtilisateur() {
    qputenv("HOME", home_);
}

QByteArray Entier(quint32 v) {
    QByteArray b;
    // Lowest byte first: 0x12345678 gives 78 56 34 12.
    for (int i = 0; i < 4; ++i) b.append(char((v >> (8 * i)) & 0xFF));
    return b;
}

QByteArray Contenu(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString RepertoireConstruction() {
    return QCoreApplication::applicationDirPath();
}

void TFenetresTest::SetUp() {
    // The automatic placement draws from a clock: a test's clock is a seed it prints when it
    // fails, and KT_GRAINE replays it.
    graine = qEnvironmentVariableIsSet("KT_GRAINE")
                 ? std::time_t(qEnvironmentVariableIntValue("KT_GRAINE"))
                 : std::time(nullptr);
    ASSERT_TRUE(dossier.isValid());
    for (const char* sous : {"res", "hlp"})
        QFile::link(RepertoireConstruction() + "/" + sous, dossier.filePath(sous));
    // The program's folder and the answerer are set before Demarre makes a window, so that the
    // settings are read from the temporary folder and no dialog waits for a user.
    Application::FixeRepertoire(dossier.path());
    Dialogues::FixeRepondeur(&repondeur);
}

void TFenetresTest::Demarre(const QByteArray& ini) {
    QFile f(dossier.filePath("kel_tarvolen.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(ini);
    f.close();
    ASSERT_TRUE(Demarrage::CreeFenetres());
    // Set as soon as the windows exist, ahead of the next check: if that one fails, TearDown still
    // destroys them. A failed ASSERT leaves only this function, not the test that called it.
    demarre = true;
    // The main window's network part, as "Nouveau jeu réseau ..." makes it.
    ASSERT_TRUE(MainWindow->PartReseau());
    // The clock holds its own copy of the seed and gives the same value at each call, so a
    // placement can be replayed.
    MainWindow->FixeHorloge([g = graine] { return g; });
}

void TFenetresTest::TearDown() {
    if (HasFailure())
        std::cerr << "Graine du placement automatique : " << graine
                  << " (rejouer avec KT_GRAINE=" << graine << ")\n";
    // The windows go first, while the answerer is still in place. It is a member of the fixture,
    // so it must be withdrawn before the fixture dies.
    if (demarre) Demarrage::DetruitFenetres();
    Dialogues::FixeRepondeur(nullptr);
    Application::FixeRepertoire(RepertoireConstruction());
}

#include "game/Partie.h"
#include "platform/Image.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QMimeData>

void JeuEnCours(bool compose) {
    TMainWindow* f = MainWindow;
    if (compose) {
        f->M_ComposerClick();
        f->BJoueurRougeAutoClick();
        f->BJoueurRougeOKClick();
        f->BJoueurBleuAutoClick();
        f->BJoueurBleuOKClick();
    } else {
        f->M_NouveauClick();
        f->BJoueurRougeClick();
        f->BJoueurRougeAutoClick();
        f->BJoueurRougeOKClick();
        f->BJoueurBleuClick();
        f->BJoueurBleuAutoClick();
        f->BJoueurBleuOKClick();
        f->BCommencerClick();
    }
}

namespace {
// Follows Qt's order: a target that refuses the enter event gets no move. The events only borrow
// the data, which the caller must keep until they are delivered.
bool EnvoieEntreeEtMouvement(QWidget* cible, QMimeData* d, QPoint p) {
    QDragEnterEvent entree(p, Qt::MoveAction, d, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(cible, &entree);
    if (!entree.isAccepted()) return false;
    QDragMoveEvent mouvement(p, Qt::MoveAction, d, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(cible, &mouvement);
    return mouvement.isAccepted();
}
} // namespace

bool Accepte(QWidget* cible, TImage* source, QPoint p) {
    std::unique_ptr<QMimeData> d(source->DonneesGlisser());
    return EnvoieEntreeEtMouvement(cible, d.get(), p);
}

void Depose(QWidget* cible, TImage* source, QPoint p) {
    std::unique_ptr<QMimeData> d(source->DonneesGlisser());
    if (EnvoieEntreeEtMouvement(cible, d.get(), p)) {
        QDropEvent depot(p, Qt::MoveAction, d.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(cible, &depot);
    }
    // The drag is ended even when the target refused it and no drop was sent.
    TImage::AcheveGlisser(source);
}

void PosePosition(std::initializer_list<std::array<int, 3>> pieces) {
    TPosition position = TPosition::Nouvelle(MainWindow->Partie->EstCompose());
    // Each piece comes as {code, column, row}, but FixeCase takes the column and row first.
    for (const auto& p : pieces) position.FixeCase(p[1], p[2], p[0]);
    MainWindow->Partie->PoseDepart(position);
}

Grille::TCase CaseMontree(int colonne, int ligne, bool retourne) {
    if (!retourne || !Grille::DansPlateau(colonne, ligne)) return {colonne, ligne};
    return {Grille::NbColonnesPlateau - 1 - colonne, Grille::NbLignes - 1 - ligne};
}

namespace {
// Returns void because ASSERT_ macros need it; VerifieEcran works out the result. EXPECT_ lets the
// comparison go on to the next cell, while ASSERT_ stops it where going on would use a null
// control or a wrong count.
void CompareEcran(const TPlateau& plateau, const TVueEcran& vue, unsigned char joueur,
                  bool retourne) {
    using namespace Geometrie;
    const int couleur = Codes::CouleurDuJoueur(joueur);
    EXPECT_EQ(plateau.EstRetourne(), retourne);
    for (int c = 0; c < NbColonnesPlateau; ++c)
        for (int l = 0; l < NbLignes; ++l) {
            // (c, l) is the place on the board as shown, (rc, rl) the same cell in red's view. On
            // a turned board, the control at (0, 0) must show the view's cell (9, 9), yet stand at
            // the pixels of (0, 0).
            const auto [rc, rl] = CaseMontree(c, l, retourne);
            const int attendu = vue.position.Case(rc, rl);
            EXPECT_EQ(plateau.LitPosition().Case(c, l), attendu) << c << "," << l;
            const TPion* pion = plateau.LitCase(c, l);
            if (attendu == Codes::Vide) {
                EXPECT_EQ(pion, nullptr) << c << "," << l;
                continue;
            }
            ASSERT_NE(pion, nullptr) << c << "," << l;
            EXPECT_EQ(pion->LitCode(), attendu) << c << "," << l;
            EXPECT_EQ(pion->LitImage(), Codes::Image(attendu)) << c << "," << l;
            EXPECT_EQ(pion->LitIndice(), QString::fromStdString(Codes::Nom(attendu)))
                << c << "," << l;
            EXPECT_EQ(pion->pos(), QPoint(Gauche(c), Haut(l))) << c << "," << l;
            EXPECT_FALSE(pion->isHidden()) << c << "," << l;
            // A lake has a control with a code, picture, hint and place, but belongs to neither
            // side, so the drag and revealed-rank checks do not apply.
            if (attendu == Codes::Lac) continue;
            EXPECT_EQ(pion->LitCurseurGlisser(), attendu) << c << "," << l;
            EXPECT_EQ(pion->LitModeGlisser(),
                      Codes::Couleur(attendu) == couleur ? dmAutomatic : dmManual)
                << c << "," << l;
            EXPECT_EQ(pion->EstConnu(), vue.reveles[rc][rl]) << c << "," << l;
        }
    // The loop below indexes the board's list by the view's count, so the two must agree first.
    ASSERT_EQ(plateau.LitNbElimines(), vue.position.NbElimines);
    for (int i = 0; i < vue.position.NbElimines; ++i) {
        EXPECT_EQ(plateau.LitElimine(i)->LitCode(), vue.position.Elimines[i]) << i;
        EXPECT_EQ(plateau.LitElimine(i)->LitImage(), Codes::Image(vue.position.Elimines[i])) << i;
    }
}
} // namespace

bool VerifieEcran(const TPlateau& plateau, const TVueEcran& vue, unsigned char joueur,
                  bool retourne) {
    // The checks report each failure themselves; what they added to the test's record says
    // whether one failed.
    const ::testing::TestResult& resultat =
        *::testing::UnitTest::GetInstance()->current_test_info()->result();
    // Only results added after this point count: if the test already held 2, the loop starts at
    // index 2, and an earlier failure does not make this screen wrong. A test must be running,
    // since its record is read.
    const int avant = resultat.total_part_count();
    CompareEcran(plateau, vue, joueur, retourne);
    for (int i = avant; i < resultat.total_part_count(); ++i)
        if (resultat.GetTestPartResult(i).failed()) return false;
    return true;
}
