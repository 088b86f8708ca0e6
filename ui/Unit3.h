#pragma once

#include "platform/Dialogues.h"

#include <QIcon>
#include <QMainWindow>
#include <QVector>

class QAction;
class QActionGroup;
class QButtonGroup;
class QLabel;
class QPushButton;
class QTimer;
class QToolButton;
class TPartie;
class TCoolBar;

// The main window: menu bar, tool bar, the board area, the placement buttons and the
// status bar. It owns the game in progress and the seven settings.
class TMainWindow : public QMainWindow {
    Q_OBJECT
public:
    TMainWindow();
    ~TMainWindow() override;

    TPartie* Partie = nullptr;
    QString RepertoireProgramme;

    // The client area, below the menu bar, where the board and its pieces stand.
    QWidget* ZoneClient() const { return Zone; }
    void InsereControle(QWidget* controle);
    void RetireControle(QWidget* controle);
    void FixeTailleClient(int largeur, int hauteur);
    QSize TailleClient() const;
    void Centre();
    void FixeTexteEtat(const QString& texte);
    QString LitTexteEtat() const;

    void NouveauJeu();
    void ActiveStatistiques(bool actif);
    void ActiveSauvegarde(bool actif);
    void EtatReplay(bool autom, bool manuel, bool suivant, bool manuelEnfonce);
    void ErreurFormat();
    bool ConfirmeQuitter();
    void EtatPlacement(bool visible, unsigned char joueur, bool placer, bool autom, bool valider,
                       bool commencer);
    void OKClick();

    // Settings.
    void FixeToolbarStyle(bool plat);
    bool LitToolbarStyle() const { return ToolbarStyle; }
    void FixeShowLogo(bool montrer) { ShowLogo = montrer; }
    bool LitShowLogo() const { return ShowLogo; }
    void FixeConfirmExit(bool confirmer) { ConfirmExit = confirmer; }
    bool LitConfirmExit() const { return ConfirmExit; }
    void FixeReplay(int style, const QString& fichier);
    // The history style; the file name too when fichier is given.
    int LitReplay(QString* fichier = nullptr) const;
    void FixeReplaySpeed(int n);
    int LitReplaySpeed() const { return ReplaySpeed; }
    void FixeRecentrer(bool recentrer);
    bool LitRecentrer() const { return Recentrer; }

    // Menu items.
    QAction *M_Nouveau, *M_Reseau, *M_Composer, *M_Charger, *M_Sauver, *M_Stats, *M_Scores,
        *M_Options, *M_Quitter, *M_Replay, *M_Auto, *M_Manuel, *M_MovNext, *M_Aide, *M_About;
    // Tool-bar buttons.
    QToolButton *B_Nouveau, *B_Reseau, *B_Composer, *B_Charger, *B_Sauver, *B_Stats, *B_Scores,
        *B_Options, *B_Quitter, *B_Replay, *B_Auto, *B_Manuel, *B_MovNext, *B_Aide, *B_About;
    // Placement buttons.
    QPushButton *BJoueurRouge, *BJoueurBleu, *BJoueurRougeAuto, *BJoueurBleuAuto, *BJoueurRougeOK,
        *BJoueurBleuOK, *BCommencer;
    QLabel* StatusBar1;
    QWidget* ToolBar1;
    TCoolBar* CoolBar1;
    QTimer* TimerDepl;
    QVector<QIcon> ImageList1;
    Dialogues::TChoixFichier ODCharger, SDSauver, ODReplay, SDReplay;

public slots:
    void M_NouveauClick();
    void M_ComposerClick();
    void M_ReseauClick();
    void M_ChargerClick();
    void M_SauverClick();
    void M_StatsClick();
    void M_ScoresClick();
    void M_OptionsClick();
    void M_QuitterClick();
    void M_ReplayClick();
    void B_AutoClick();
    void B_ManuelClick();
    void M_MovNextClick();
    void M_AideClick();
    void M_AboutClick();
    void TimerDeplTimer();
    void BJoueurRougeClick();
    void BJoueurBleuClick();
    void BJoueurRougeAutoClick();
    void BJoueurBleuAutoClick();
    void BJoueurRougeOKClick();
    void BJoueurBleuOKClick();
    void BCommencerClick();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void CreeMenus();
    void CreeMenuAffichage();
    void CreeBarreOutils();
    void CreeBoutonsPlacement();
    void CreeDialoguesFichiers();
    void VerifieImages() const;
    void ChargeCurseurs();
    void RemplaceJeu(bool compose);
    QToolButton* Bouton(int gauche, const QString& indice, int image,
                        void (TMainWindow::*action)());
    QPushButton* BoutonPlacement(int gauche, const QString& texte, const QString& indice,
                                 const QString& image, void (TMainWindow::*action)());

    QWidget* Zone;
    bool ToolbarStyle = true;
    bool ShowLogo = true;
    bool ConfirmExit = true;
    unsigned char ReplayStyle = 2;
    QString ReplayFile;
    int ReplaySpeed = 5;
    bool Recentrer = false;
};

extern TMainWindow* MainWindow;
