// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// The frame that marks a cell of the last move: above the board picture, below the pieces,
// transparent to the mouse.
class TMarque : public QWidget {
public:
    explicit TMarque(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* e) override;
};
