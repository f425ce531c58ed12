#pragma once
// TFrameDemoCouleurs: the preview of a colour set on the colour page. It draws, in that set, a
// title band, a bar of sample tabs (the current one in the medium colour) and a sample list: a
// subject row on the dark colour, a teacher row on the second medium colour, the promotions and
// durations of a few rows on the second medium colour and a total row on the darkest colour, the
// rest on white, as a list screen shows them.
//
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFrame.h"
#include "controls/skin/JeuxCouleurs.h"

namespace orv {

class TFrameDemoCouleurs : public TSXSkinFrame
{
public:
    // Rows of the sample list.
    static constexpr int NombreLignes = 12;

    TFrameDemoCouleurs(QWidget* AProprietaire, const TJeuxCouleurs& AJeu);

    const TJeuxCouleurs& Jeu() const { return FJeu; }
    // The text and background colour (0x00BBGGRR) of a cell of the sample list (row from 0,
    // column 0 to 3), and whether it is bold.
    struct TCelluleDemo
    {
        QString Texte;
        int32_t Fond = 0x00FFFFFF;
        int32_t Police = 0;
        bool Gras = false;
    };
    TCelluleDemo Cellule(int ALigne, int AColonne) const;

protected:
    void paintEvent(QPaintEvent* AEvent) override;

private:
    TJeuxCouleurs FJeu;
};

} // namespace orv
