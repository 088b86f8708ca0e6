// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit9.h"

#include "Fenetres.h"
#include "files/Enregistrement.h"
#include "platform/Application.h"
#include "platform/Dialogues.h"

#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTreeWidget>

using namespace Fenetres;

TFenetreDifferee<THighscoresWindow> HighscoresWindow;

namespace {

QString CheminScores() {
    return Application::FichierDonnees(QString::fromLatin1(Scores::NomFichier));
}

// "Impossible <action> le fichier des meilleurs scores « <file> »<suite> : <reason>.", the
// action such as "d'ouvrir" and what follows the name such as " en écriture".
void ErreurFichier(const QString& action, const QString& chemin, const QString& suite,
                   const QString& raison) {
    Dialogues::Erreur(
        QCoreApplication::translate("THighscoresWindow",
                                    "Impossible %1 le fichier des meilleurs scores « %2 »%3 : %4.")
            .arg(action, QDir::toNativeSeparators(chemin), suite, raison));
}

// A row keeps its score, so that it sorts by the numbers' values rather than their texts.
class TLigneScore : public QTreeWidgetItem {
public:
    explicit TLigneScore(const TScore& score)
        : QTreeWidgetItem(QStringList{score.Nom, QString::number(score.Deplacements),
                                      QString::number(score.Captures)}),
          Score(score) {
        setTextAlignment(1, Qt::AlignCenter);
        setTextAlignment(2, Qt::AlignCenter);
    }
    bool operator<(const QTreeWidgetItem& autre) const override {
        return Scores::Compare(Score, static_cast<const TLigneScore&>(autre).Score,
                               treeWidget() ? treeWidget()->sortColumn() : 0) < 0;
    }

    const TScore Score;
};

} // namespace

THighscoresWindow::THighscoresWindow(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Meilleurs scores"));
    setFixedSize(394, 378);

    ListView1 = new QTreeWidget(this);
    ListView1->setGeometry(8, 8, 377, 265);
    ListView1->setColumnCount(3);
    ListView1->setHeaderLabels({tr("Nom"), tr("Déplacements"), QStringLiteral("Captures")});
    ListView1->setRootIsDecorated(false);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QHeaderView* entete = ListView1->header();
    entete->setStretchLastSection(false);
    entete->setSectionsMovable(false);
    entete->setSectionsClickable(true);
    ListView1->setColumnWidth(0, 190);
    for (int c = 1; c < 3; ++c) {
        ListView1->setColumnWidth(c, 80);
        entete->setSectionResizeMode(c, QHeaderView::Fixed);
        ListView1->headerItem()->setTextAlignment(c, Qt::AlignCenter);
    }
    // Always ascending: a click on a column sorts by it, a second click changes nothing.
    connect(entete, &QHeaderView::sectionClicked, this, &THighscoresWindow::ListView1ColumnClick);
    // The row under the mouse lights up.
    ListView1->setMouseTracking(true);
    ListView1->viewport()->setMouseTracking(true);
    connect(ListView1, &QTreeWidget::itemEntered, this,
            [this](QTreeWidgetItem* ligne) { ListView1->setCurrentItem(ligne); });

    GroupBox1 = new QGroupBox(tr(" Entrez votre nom "), this);
    GroupBox1->setGeometry(8, 284, 377, 45);
    ENom = new QLineEdit(QStringLiteral("TarvolenMan"), GroupBox1);
    ENom->setGeometry(16, 16, 345, 21);
    ENom->setMaxLength(Scores::LongueurNomMax);
    ENom->setEnabled(false);

    BAjouter = BoutonImage(this, tr("Ajouter"), QStringLiteral("bouton_valider"), 8, 336, 121, 33,
                           tr("Ajoute le nom entré dans la liste"));
    BAjouter->setEnabled(false);
    BDelete = BoutonImage(this, tr("Effacer"), QStringLiteral("bouton_effacer"), 136, 336, 121, 33,
                          tr("Efface la liste des meilleurs scores"));
    BFermer = BoutonImage(this, tr("Fermer"), QStringLiteral("bouton_fermer"), 264, 336, 121, 33,
                          tr("Ferme cette fenêtre"));
    BFermer->setDefault(true);
    BFermer->setFocus();
    connect(BAjouter, &QPushButton::clicked, this, &THighscoresWindow::BAjouterClick);
    connect(BDelete, &QPushButton::clicked, this, &THighscoresWindow::BDeleteClick);
    connect(BFermer, &QPushButton::clicked, this, &QDialog::accept);
}

void THighscoresWindow::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!e->spontaneous()) FormShow();
}

void THighscoresWindow::FormShow() {
    LitFichier();
}

void THighscoresWindow::LitFichier() {
    const QString chemin = CheminScores();
    QByteArray disque;
    QString raison;
    switch (Enregistrement::LitFichier(chemin, Scores::TailleFichierMax, disque, &raison)) {
    case Enregistrement::TLecture::Lu:
        break;
    case Enregistrement::TLecture::Absent:
        // The table starts as an empty file, created the first time it is looked at.
        if (Enregistrement::EcritFichier(chemin, QByteArrayView(), &raison)) break;
        [[fallthrough]];
    case Enregistrement::TLecture::Illisible:
        ErreurFichier(tr("d'ouvrir"), chemin, tr(" ou de le créer"), raison);
        return;
    case Enregistrement::TLecture::TropGrand:
        Dialogues::Erreur(tr("Le fichier des meilleurs scores « %1 » est trop grand "
                             "pour en être un : il n'est pas lu.")
                              .arg(QDir::toNativeSeparators(chemin)));
        return;
    }
    const Scores::TTable table = Scores::Lit(disque);
    ListView1->clear();
    QList<QTreeWidgetItem*> lignes;
    for (const TScore& score : table.Liste()) lignes.append(new TLigneScore(score));
    ListView1->addTopLevelItems(lignes);
    Trie();
    if (table.resteIgnore && !resteSignale) {
        // Said once: the next score added leaves the damaged end out of the file.
        resteSignale = true;
        Dialogues::Message(tr("La fin du fichier des meilleurs scores « %1 » est "
                              "abîmée : elle est ignorée.")
                               .arg(QDir::toNativeSeparators(chemin)),
                           tr("Message"), Dialogues::TIcone::Avertissement);
    }
}

void THighscoresWindow::ProposeScore(int deplacements, int captures) {
    ScoreEnAttente = true;
    ENom->setEnabled(true);
    BAjouter->setEnabled(true);
    Deplacements = deplacements;
    Captures = captures;
    Dialogues::Modal(this);
}

void THighscoresWindow::BAjouterClick() {
    if (!ScoreEnAttente) return;
    const TScore score{ENom->text().left(Scores::LongueurNomMax), Deplacements, Captures};

    // The table is written again whole, the new record after the last whole one: a failure
    // leaves the previous file as it was, and a damaged end cannot shift the new record.
    const QString chemin = CheminScores();
    QByteArray disque;
    QString raison;
    const Enregistrement::TLecture lecture =
        Enregistrement::LitFichier(chemin, Scores::TailleFichierMax, disque, &raison);
    if (lecture == Enregistrement::TLecture::TropGrand)
        raison = tr("il est trop grand pour en être un");
    Scores::TTable table = Scores::Lit(disque);
    table.records += Scores::Record(score);
    if ((lecture != Enregistrement::TLecture::Lu && lecture != Enregistrement::TLecture::Absent) ||
        !Enregistrement::EcritFichier(chemin, Scores::VersDisque(table), &raison)) {
        // The score is not on disk: the name and "Ajouter" stay ready for another try once
        // the cause is gone (room made on the disk, the right to write given back).
        ErreurFichier(tr("d'ouvrir"), chemin, tr(" en écriture"), raison);
        return;
    }
    ScoreEnAttente = false;
    BAjouter->setEnabled(false);
    ENom->setEnabled(false);
    emit ScoreEcrit();
    Application::AnnonceDossierDonnees();
    LitFichier();
}

void THighscoresWindow::BDeleteClick() {
    if (!Dialogues::Question(
            tr("Ceci effacera le tableau de scores ainsi que le fichier dans lequel "
               "ils sont mémorisés.\nÊtes-vous sûr ?"),
            tr("Effacer les scores")))
        return;
    // The table file itself is emptied (it stays, empty).
    const QString chemin = CheminScores();
    QString raison;
    if (!Enregistrement::EcritFichier(chemin, QByteArrayView(), &raison)) {
        ErreurFichier(tr("d'effacer"), chemin, QString(), raison);
        return;
    }
    LitFichier();
}

void THighscoresWindow::ListView1ColumnClick(int colonne) {
    ColonneTri = colonne;
    Trie();
}

int THighscoresWindow::ListView1Compare(const QTreeWidgetItem* a, const QTreeWidgetItem* b) const {
    return Scores::Compare(static_cast<const TLigneScore*>(a)->Score,
                           static_cast<const TLigneScore*>(b)->Score, ColonneTri);
}

void THighscoresWindow::Trie() {
    ListView1->sortItems(ColonneTri, Qt::AscendingOrder);
}
