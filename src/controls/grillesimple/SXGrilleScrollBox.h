#pragma once
// The skinned scroll bars of the simple grid and the rule that makes them move the grid by whole
// columns and rows: while the thumb is dragged the grid moves only once the thumb has reached
// another cell, and a released thumb snaps back to the start of its cell.

#include <QObject>

#include <functional>

class QAbstractScrollArea;
class QScrollBar;

namespace orv {

class TSXbsSkinScrollBar;

class TSXGrilleScrollBox : public QObject
{
public:
    // Installs two skinned bars ("hscrollbar", "vscrollbar") in the scroll area; AMouvement is
    // called after each move of the view.
    TSXGrilleScrollBox(QAbstractScrollArea& AZone, std::function<void()> AMouvement);

    TSXbsSkinScrollBar& Barre(bool AHorz) const { return AHorz ? *FHorzScrollBar : *FVertScrollBar; }
    // The thickness of the bar: across a horizontal bar, its height; across a vertical one,
    // its width.
    int GetLargeurScrollBar(bool AHorz) const;
    int GetHauteurScrollBar(bool AHorz) const;

    // The thumb moved to AP: false when it stays in the same cell; otherwise the view moves to
    // its cell and APositionRamenee is the former position brought down to the cell's start
    // (-1 when it was one already).
    bool Changement(bool AHorz, int AP, int& APositionRamenee);
    // The thumb released at AP: the position the bar takes, the start of its cell.
    int DernierChangement(bool AHorz, int AP) const;

private:
    void Brancher(bool AHorz);

    TSXbsSkinScrollBar* FHorzScrollBar;
    TSXbsSkinScrollBar* FVertScrollBar;
    std::function<void()> FMouvement;
};

} // namespace orv
