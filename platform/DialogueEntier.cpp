// SPDX-License-Identifier: GPL-3.0-or-later
#include "DialogueEntier.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <algorithm>

namespace Dialogues {
namespace {

QString Limites(int minimum, int maximum) {
    return QCoreApplication::translate("TDialogueEntier", "Le nombre doit être entre %1 et %2.")
        .arg(minimum)
        .arg(maximum);
}

} // namespace

TDialogueEntier::TDialogueEntier(QWidget* parent, const QString& titre, const QString& texte,
                                 int valeur, int minimum, int maximum)
    : QDialog(parent), minimum_(minimum), maximum_(std::max(minimum, maximum)) {
    setWindowTitle(titre);
    Etiquette = new QLabel(texte, this);
    Champ = new QLineEdit(QString::number(std::clamp(valeur, minimum_, maximum_)), this);
    Etiquette->setBuddy(Champ);
    // Digits only (and a sign where the range has negative numbers), as many as typed: a
    // bound on their value would drop the keys that go past it without a word.
    Champ->setValidator(new QRegularExpressionValidator(
        QRegularExpression(minimum_ < 0 ? QStringLiteral("-?[0-9]*") : QStringLiteral("[0-9]*")),
        Champ));
    Champ->selectAll();
    Champ->installEventFilter(this);
    Avis = new QLabel(this);
    QPalette rouge = Avis->palette();
    rouge.setColor(QPalette::WindowText, QColor(0xB0, 0x10, 0x10));
    Avis->setPalette(rouge);
    // The line keeps its height when empty: the dialog does not jump as the number changes.
    Avis->setMinimumHeight(Avis->fontMetrics().height());
    Boutons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Enter presses OK, and does nothing while OK waits for a number in the range.
    Boutons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(Boutons, &QDialogButtonBox::accepted, this, &TDialogueEntier::accept);
    connect(Boutons, &QDialogButtonBox::rejected, this, &TDialogueEntier::reject);

    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(Etiquette);
    disposition->addWidget(Champ);
    disposition->addWidget(Avis);
    disposition->addWidget(Boutons);
    // Wide enough for the message about the range, so that it never has to wrap.
    setMinimumWidth(std::max(Etiquette->sizeHint().width(),
                             Avis->fontMetrics().horizontalAdvance(Limites(minimum_, maximum_))) +
                    disposition->contentsMargins().left() + disposition->contentsMargins().right());

    connect(Champ, &QLineEdit::textChanged, this, &TDialogueEntier::Verifie);
    Verifie();
}

std::optional<int> TDialogueEntier::Valeur() const {
    bool ok = false;
    const int n = Champ->text().toInt(&ok);
    if (!ok || n < minimum_ || n > maximum_) return std::nullopt;
    return n;
}

QString TDialogueEntier::TexteHorsLimites() const {
    // Nothing to say about a field still empty (or a lone sign): the user is typing.
    const QString texte = Champ->text();
    if (texte.isEmpty() || texte == QLatin1String("-") || Valeur()) return {};
    return Limites(minimum_, maximum_);
}

void TDialogueEntier::Verifie() {
    Avis->setText(TexteHorsLimites());
    Boutons->button(QDialogButtonBox::Ok)->setEnabled(Valeur().has_value());
}

void TDialogueEntier::accept() {
    if (!Valeur()) {
        Verifie();
        Champ->setFocus();
        return;
    }
    QDialog::accept();
}

bool TDialogueEntier::eventFilter(QObject* objet, QEvent* evenement) {
    if (objet == Champ && evenement->type() == QEvent::KeyPress) {
        int pas = 0;
        switch (static_cast<QKeyEvent*>(evenement)->key()) {
        case Qt::Key_Up:
            pas = 1;
            break;
        case Qt::Key_Down:
            pas = -1;
            break;
        case Qt::Key_PageUp:
            pas = 10;
            break;
        case Qt::Key_PageDown:
            pas = -10;
            break;
        default:
            break;
        }
        if (pas != 0) {
            // A number out of range steps to the nearest bound, an empty field to the bound
            // the key points away from.
            bool ok = false;
            const long long n = Champ->text().toLongLong(&ok);
            long long cible = pas > 0 ? minimum_ : maximum_;
            if (ok) cible = Valeur() ? n + pas : n;
            Champ->setText(QString::number(std::clamp<long long>(cible, minimum_, maximum_)));
            Champ->selectAll();
            return true;
        }
    }
    return QDialog::eventFilter(objet, evenement);
}

} // namespace Dialogues
