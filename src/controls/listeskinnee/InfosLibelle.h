#pragma once
// One count label of the skinned list's bottom panel (extracted rows, selected rows). While
// Automatique is on, the list writes the count itself at each paint; a screen that wants its
// own text turns it off and writes Caption.

#include <QString>

class QLabel;

namespace orv {

class TSXSkinListe;

class TInfosLibelle
{
public:
    TInfosLibelle(TSXSkinListe* AListe, QLabel* ALabel) : FListeMere(AListe), FLabel(ALabel) {}

    QLabel* Label() const { return FLabel; }
    QString Caption() const;
    // With Autosize, the label then takes the text's width + 10 and the panel is laid out; without
    // it, so does a text wider than the label (a count is never cut), while a shorter text keeps
    // the label's width.
    void SetCaption(const QString& ATexte);
    bool Autosize() const { return FAutosize; }
    // True: the label takes the text's width (without the 10).
    void SetAutosize(bool AValeur);
    int Width() const;
    // Ignored while Autosize is on.
    void SetWidth(int AValeur);
    bool Visible() const;
    void SetVisible(bool AValeur);
    bool Automatique = true;

private:
    int LargeurTexte() const;

    TSXSkinListe* FListeMere;
    QLabel* FLabel;
    bool FAutosize = false;
};

} // namespace orv
