// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FenetreDifferee.h"

#include <QDialog>
#include <QLabel>
#include <QUrl>

class QToolButton;
class TImage;
class TPanneau;

// An underlined link in the about box: it answers the mouse moving over it and a click.
class TLien : public QLabel {
    Q_OBJECT
public:
    TLien(QWidget* parent, const QString& texte, const QUrl& adresse, const QString& indice);

    QUrl LitAdresse() const { return adresse_; }
    QColor LitCouleur() const;
    void FixeCouleur(const QColor& couleur);

signals:
    void Survole();
    void Clique();

protected:
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QUrl adresse_;
};

// The about box: the program's name and version, its logo, a few words on where it comes
// from, the contact links and the page of further information.
class TAboutDLG : public QDialog {
    Q_OBJECT
public:
    // Throws when the logo cannot be read, which ends the start-up.
    explicit TAboutDLG(QWidget* parent = nullptr);

    QLabel* Label9;
    TImage* Image1;
    TPanneau* Panel1;
    QLabel* LTexte;
    TLien *LMail, *LWeb, *LMessagerie;
    QToolButton *SpeedButton1, *SpeedButton2;

public slots:
    void LMailClick();
    void LWebClick();
    void LMessagerieClick();
    void LMailMouseMove();
    void LWebMouseMove();
    void LMessagerieMouseMove();
    void FormMouseMove();
    void Panel1MouseMove();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void FormClick();
    void Image1Click();
    void Panel1Click();

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void FormCreate();
    void Survole(TLien* lien);
};

extern TFenetreDifferee<TAboutDLG> AboutDLG;
