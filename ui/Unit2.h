// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FenetreDifferee.h"
#include "files/Reglages.h"
#include "platform/Dialogues.h"

#include <QDialog>
#include <functional>
#include <optional>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QTabWidget;

// "Options": seven settings on two pages, and the computer's level on a third. The dialog
// edits the settings it is given and hands back the edited ones; it applies and writes
// nothing itself (its opener does, ui/Unit3).
class TOptionsDLG : public QDialog {
    Q_OBJECT
public:
    explicit TOptionsDLG(QWidget* parent = nullptr);

    // What the dialog hands back when it closes: the settings as "OK" left them, nothing
    // after "Annuler" (or Escape, or the window's close button).
    using TFin = std::function<void(std::optional<TReglages>)>;
    // Fills the controls from `reglages` and opens the dialog without waiting (through
    // Dialogues::Ouvre). `fin` runs each time it closes, before it hides, so that what its
    // opener says about the settings shows over the dialog.
    void Edite(const TReglages& reglages, TFin fin);
    // The settings as the controls hold them: those given to Edite with what the dialog
    // shows changed. With no history button selected, the history style and file stay.
    TReglages LitReglages() const;

    QTabWidget* PageControlOptions;
    QWidget *PageInterface, *PageJeu, *PageOrdinateur;
    QRadioButton *Toolbar_Flat, *Toolbar_Normal;
    QCheckBox *CBLogo, *CBConfirmExit, *CBRecentrer;
    QRadioButton *RBEnreg, *RBDemander, *RBPasReplay;
    QLineEdit* EFichierHistorique;
    QPushButton* BOpenHistorique;
    QSlider* TrackVitesse;
    QLabel* LNbSecondes;
    QRadioButton* RBNiveaux[3]; // Facile, Moyen, Difficile
    QPushButton *BAide, *BDefaut, *BOK, *BAnnuler;
    Dialogues::TChoixFichier ODParcourir;

public slots:
    void BOKClick();
    void BDefautClick();
    void TrackVitesseChange();
    void BOpenHistoriqueClick();
    void BAideClick();
    void done(int resultat) override;

private:
    void CreePageInterface();
    void CreePageJeu();
    void CreePageOrdinateur();

    QButtonGroup* GroupeHistorique;
    TReglages Donnes; // as Edite received them
    TFin Fin;
};

extern TFenetreDifferee<TOptionsDLG> OptionsDLG;
