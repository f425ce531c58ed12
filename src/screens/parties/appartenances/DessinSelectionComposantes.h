#pragma once
// How the selection box that adds components to a group draws its rows: a heading on the list's
// first level brush with its sub-family centred; a partition in bold italics after four blanks;
// a promotion by its name, bold when it may be added and grey bold italic when not, with a "+" at
// the right when it has partitions and the box shows them; a TD or an option after a small
// square of its partition's colour, bold italic, blue when it may be added, grey when not, white
// on a selected row.
//
//   DessinerLigneSelectionComposante(canevas, rect, ligne, infos, selectionnee);
//
// Threads: the user-interface thread only.

#include <QString>

#include <cstdint>

class QRect;

namespace orv {

class TCanevas;
struct TypeSelection;

struct TInfosLigneSelectionComposante
{
    // A heading's sub-family, a partition's name, an element's display name (empty: the
    // heading's and the options' default words).
    QString Nom;
    // A TD's or option's partition colour (0x00BBGGRR).
    int32_t CouleurPartition = 0;
    // The brush of a heading row (0x00BBGGRR): the list's first of two levels.
    int32_t CouleurRubrique = 0x00FFFFFF;
    // The box shows the "+" of the promotions that have partitions.
    bool AvecPlus = false;
};

// The places and colours the rows are drawn with.
struct TDispositionSelectionComposante
{
    int32_t MargeTexte = 5;
    int32_t MargePartition = 3;
    int32_t GaucheCarre = 24;
    int32_t HautCarre = 5;
    int32_t LargeurCarre = 5;
    int32_t HauteurCarre = 7;
    int32_t LargeurPlus = 20;
    int32_t HauteurPlus = 16;
    int32_t CouleurTexte = 0x00000000;
    int32_t CouleurSelection = 0x00FFFFFF;
    int32_t CouleurDisponible = 0x00FF0000;
    int32_t CouleurIndisponible = 0x00808080;
};

void DessinerLigneSelectionComposante(TCanevas& ACanevas, const QRect& ARect, const TypeSelection& ALigne,
                                      const TInfosLigneSelectionComposante& AInfos, bool ASelectionnee,
                                      const TDispositionSelectionComposante& ADisposition = {});

} // namespace orv
