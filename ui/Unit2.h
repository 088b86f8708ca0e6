#pragma once

#include "platform/Dialogues.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QTabWidget;
class TMainWindow;

// "Options": the seven settings on two pages, and the computer's level on a third. The dialog is
// created once and refilled from the main window before each showing; "OK" applies the settings to
// the main window and writes the settings file, "Annuler" changes nothing.
class TOptionsDLG : public QDialog {
    Q_OBJECT
public:
    explicit TOptionsDLG(QWidget* parent = nullptr);

    // Fills the controls from the main window's settings and shows the dialog modally.
    void AfficheOptions(TMainWindow* fenetre);
    // Applies the controls to the main window, then writes the settings file; a failed write
    // is reported once, and the settings applied stay in force.
    void SauveOptions();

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

private:
    void CreePageInterface();
    void CreePageJeu();
    void CreePageOrdinateur();

    QButtonGroup* GroupeHistorique;
    TMainWindow* Fenetre = nullptr;
};

extern TOptionsDLG* OptionsDLG;

// Reads the settings file and applies every setting to the main window. Runs at the end of
// the main window's construction, before the dialog exists.
void ChargeOptions(TMainWindow* fenetre);
// Fills the dialog from the main window's settings and shows it.
void AfficheOptions(TMainWindow* fenetre);
