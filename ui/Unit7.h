#pragma once

#include <QDialog>

class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;

// "Nouveau jeu réseau": the layout of a network game set-up, with a server page and a
// client page. Nothing opens it and it connects to nothing: the program has no network
// function.
class TReseauWindow : public QDialog {
    Q_OBJECT
public:
    explicit TReseauWindow(QWidget* parent = nullptr);

    QTabWidget* PageControl1;
    QWidget *PageServeur, *PageClient;
    QLineEdit *ESAdresse, *ECAdresse;
    QListWidget *LB_SEtat, *LB_CEtat;
    QPushButton *BAccepter, *BRejeter, *BSOK, *BSAnnuler;
    QPushButton *BConnecter, *BDeconnecter, *BCOK, *BCAnnuler;

public slots:
    void FormShow();

protected:
    void showEvent(QShowEvent* e) override;
};

extern TReseauWindow* ReseauWindow;
