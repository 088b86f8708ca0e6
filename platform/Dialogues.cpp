// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dialogues.h"

#include "Application.h"
#include "DialogueEntier.h"
#include "FenetreAide.h"
#include "Traduction.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QUrl>
#include <algorithm>
#include <memory>

namespace Dialogues {
namespace {

QMessageBox::Icon IconeQt(TIcone icone) {
    switch (icone) {
    case TIcone::Information:
        return QMessageBox::Information;
    case TIcone::Avertissement:
        return QMessageBox::Warning;
    case TIcone::Erreur:
        return QMessageBox::Critical;
    case TIcone::Question:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

class TRepondeurQt : public TRepondeur {
public:
    TReponse Message(const TMessage& m) override {
        std::unique_ptr<QMessageBox> boite(CreeBoiteMessage(m, QApplication::activeWindow()));
        int r = boite->exec();
        if (m.boutons == TBoutons::Ok) return TReponse::Ok;
        return r == QMessageBox::Yes ? TReponse::Oui : TReponse::Non;
    }

    void Demande(const TMessage& m, std::function<void(TReponse)> reponse) override {
        QMessageBox* boite = CreeBoiteMessage(m, QApplication::activeWindow());
        boite->setAttribute(Qt::WA_DeleteOnClose);
        const bool ouiNon = m.boutons == TBoutons::OuiNon;
        QObject::connect(
            boite, &QDialog::finished, boite,
            [reponse = std::move(reponse), ouiNon](int r) {
                if (!reponse) return;
                if (!ouiNon)
                    reponse(TReponse::Ok);
                else
                    reponse(r == QMessageBox::Yes ? TReponse::Oui : TReponse::Non);
            },
            Qt::SingleShotConnection);
        boite->open();
    }

    QString Fichier(const TChoixFichier& c) override {
        Traduction::ChargeQt();
        QFileDialog dlg(QApplication::activeWindow(), c.titre, c.repertoire, c.filtre);
        dlg.setAcceptMode(c.sauver ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dlg.setFileMode(c.sauver || !c.fichierDoitExister ? QFileDialog::AnyFile
                                                          : QFileDialog::ExistingFile);
        dlg.setDefaultSuffix(c.extension);
        if (!c.nomPropose.isEmpty()) dlg.selectFile(c.nomPropose);
        if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return {};
        return dlg.selectedFiles().first();
    }

    int Modal(QDialog* fenetre) override {
        Traduction::ChargeQt();
        // Placed but not shown: a dialog that exec() finds already visible is not made
        // modal, and a window-modal dialog behind it (the winner window) would then take its
        // input away.
        Application::Place(fenetre);
        return fenetre->exec();
    }

    void Ouvre(QDialog* fenetre, std::function<void(int)> fermee) override {
        Traduction::ChargeQt();
        Application::Place(fenetre);
        // open() keeps the window's own modality (window-modal here) and returns at once: no
        // event loop of its own runs in the middle of a move.
        QObject::connect(fenetre, &QDialog::finished, fenetre, std::move(fermee),
                         Qt::SingleShotConnection);
        fenetre->open();
    }

    std::optional<int> Entier(const QString& titre, const QString& texte, int valeur, int minimum,
                              int maximum) override {
        Traduction::ChargeQt();
        TDialogueEntier dialogue(QApplication::activeWindow(), titre, texte, valeur, minimum,
                                 maximum);
        if (dialogue.exec() != QDialog::Accepted) return std::nullopt;
        return dialogue.Valeur();
    }

    bool OuvreUrl(const QUrl& url) override { return QDesktopServices::openUrl(url); }
};

TRepondeurQt& RepondeurQt() {
    static TRepondeurQt repondeur;
    return repondeur;
}

TRepondeur* repondeurActuel = nullptr;

} // namespace

QString ProgrammePagesWeb() {
    // The desktop's own tool answers from its MIME database, whichever desktop it is. The
    // command line is fixed: nothing from outside goes into it.
    const QString outil = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (outil.isEmpty()) return {};
    QProcess question;
    question.start(
        outil, {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("text/html")});
    if (!question.waitForFinished(5000)) {
        question.kill();
        question.waitForFinished();
        return {};
    }
    if (question.exitStatus() != QProcess::NormalExit || question.exitCode() != 0) return {};
    return QString::fromLocal8Bit(question.readAllStandardOutput()).trimmed();
}

bool NavigateurDuBureau() {
    // Qt hands pages to xdg-open, which reports success as soon as it starts, whether or
    // not anything can show the page: ask first.
    return !QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty() &&
           !ProgrammePagesWeb().isEmpty();
}

bool TRepondeur::NavigateurDisponible() {
    return NavigateurDuBureau();
}

void TRepondeur::AfficheAide(const QString& chemin) {
    Traduction::ChargeQt();
    TFenetreAide::Affiche(chemin);
}

namespace {

TRepondeur& Repondeur() {
    return repondeurActuel ? *repondeurActuel : RepondeurQt();
}

} // namespace

QMessageBox* CreeBoiteMessage(const TMessage& m, QWidget* parent) {
    Traduction::ChargeQt();
    auto* boite =
        new QMessageBox(IconeQt(m.icone), m.titre, m.texte, QMessageBox::NoButton, parent);
    if (m.boutons == TBoutons::OuiNon) {
        boite->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        boite->setDefaultButton(QMessageBox::Yes);
    } else {
        boite->setStandardButtons(QMessageBox::Ok);
    }
    // Qt wraps a long text at about half the screen's width, which cuts a line in the middle
    // of a phrase: the box is made wide enough for the text's longest line, so that only the
    // text's own line breaks show.
    if (auto* etiquette = boite->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        etiquette->ensurePolished();
        const QFontMetrics mesure(etiquette->font());
        int largeur = 0;
        for (const QString& ligne : m.texte.split('\n'))
            largeur = std::max(largeur, mesure.horizontalAdvance(ligne));
        // Never wider than Qt lets the box grow on this screen (it fixes the box's width at
        // that limit and would cut the label): past it, the text wraps between words.
        const QScreen* ecran = parent ? parent->screen() : QGuiApplication::primaryScreen();
        const int largeurEcran = ecran ? ecran->availableGeometry().width() : 1024;
        const int limiteBoite =
            largeurEcran <= 1024 ? largeurEcran : qMin(largeurEcran - 480, 1000);
        // What the icon, the margins and the spacing take beside the label.
        const int autour = 100;
        largeur += 2 * etiquette->margin() + 4;
        if (largeur > limiteBoite - autour) {
            largeur = qMax(100, limiteBoite - autour);
            etiquette->setWordWrap(true);
        }
        etiquette->setMinimumWidth(largeur);
    }
    return boite;
}

void FixeRepondeur(TRepondeur* repondeur) {
    repondeurActuel = repondeur;
}

TReponse Message(const QString& texte, const QString& titre, TIcone icone, TBoutons boutons) {
    return Repondeur().Message({texte, titre, icone, boutons});
}

void Erreur(const QString& texte) {
    Message(texte, QCoreApplication::translate("Dialogues", "Erreur"), TIcone::Erreur);
}

void Information(const QString& texte) {
    Message(texte, QCoreApplication::translate("Dialogues", "Message"), TIcone::Information);
}

bool Question(const QString& texte, const QString& titre) {
    return Message(texte, titre, TIcone::Question, TBoutons::OuiNon) == TReponse::Oui;
}

void Demande(const QString& texte, std::function<void(bool)> oui, const QString& titre) {
    Repondeur().Demande({texte, titre, TIcone::Question, TBoutons::OuiNon},
                        [oui = std::move(oui)](TReponse r) {
                            if (oui) oui(r == TReponse::Oui);
                        });
}

void Avertit(const QString& texte, std::function<void()> fermee) {
    Repondeur().Demande(
        {texte, QCoreApplication::translate("Dialogues", "Erreur"), TIcone::Erreur, TBoutons::Ok},
        [fermee = std::move(fermee)](TReponse) {
            if (fermee) fermee();
        });
}

QString Fichier(const TChoixFichier& choix) {
    return Repondeur().Fichier(choix);
}

int Modal(QDialog* fenetre) {
    return Repondeur().Modal(fenetre);
}

void TRepondeur::Demande(const TMessage& message, std::function<void(TReponse)> reponse) {
    const TReponse r = Message(message);
    if (reponse) reponse(r);
}

std::optional<int> TRepondeur::Entier(const QString&, const QString&, int, int, int) {
    return std::nullopt;
}

void TRepondeur::Ouvre(QDialog* fenetre, std::function<void(int)> fermee) {
    const int r = Modal(fenetre);
    if (fermee) fermee(r);
}

void Ouvre(QDialog* fenetre, std::function<void(int)> fermee) {
    Repondeur().Ouvre(fenetre, std::move(fermee));
}

std::optional<int> Entier(const QString& titre, const QString& texte, int valeur, int minimum,
                          int maximum) {
    return Repondeur().Entier(titre, texte, valeur, minimum, maximum);
}

bool OuvreUrl(const QUrl& url) {
    return Repondeur().OuvreUrl(url);
}

bool OuvrePage(const QString& relatif) {
    // In English, the page of the same name in hlp/en/, when there is one.
    QString page = relatif;
    if (Traduction::Anglais() && relatif.startsWith(QLatin1String("hlp/"))) {
        const QString anglaise = QStringLiteral("hlp/en/") + relatif.mid(4);
        if (QFileInfo(Application::Chemin(anglaise)).isFile()) page = anglaise;
    }
    const QString chemin = QFileInfo(Application::Chemin(page)).absoluteFilePath();
    if (!QFileInfo(chemin).isFile()) {
        Erreur(QCoreApplication::translate("Dialogues", "Page d'aide introuvable : %1")
                   .arg(QDir::toNativeSeparators(chemin)));
        return false;
    }
    // The page is handed to the desktop as a file URL: no shell ever sees the path.
    if (Repondeur().NavigateurDisponible() && OuvreUrl(QUrl::fromLocalFile(chemin))) return true;
    Repondeur().AfficheAide(chemin);
    return true;
}

} // namespace Dialogues
