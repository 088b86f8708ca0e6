// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <optional>

class QDialogButtonBox;
class QLabel;
class QLineEdit;

namespace Dialogues {

// Asks for a whole number between a minimum and a maximum. Every digit typed stays in the
// field, so a number out of range is seen as typed: the line under the field then says which
// numbers are allowed, and OK waits for one of them. The arrow keys step through the range.
class TDialogueEntier : public QDialog {
    Q_OBJECT

public:
    TDialogueEntier(QWidget* parent, const QString& titre, const QString& texte, int valeur,
                    int minimum, int maximum);

    // The number typed, when it is in the range.
    std::optional<int> Valeur() const;
    // "Le nombre doit être entre 0 et 300." for a number out of range; empty otherwise.
    QString TexteHorsLimites() const;

    void accept() override;

    QLabel* Etiquette;
    QLineEdit* Champ;
    QLabel* Avis; // what is wrong with the number typed, if anything
    QDialogButtonBox* Boutons;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void Verifie();

    int minimum_;
    int maximum_;
};

} // namespace Dialogues
