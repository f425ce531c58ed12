#pragma once
// For the tests of the list screens: what every list screen's fixture asks of its screen, over
// any screen that shows its columns on a skinned list (ColonneAffichee) and hears its selection
// (ListeSurSelection) — the screen opened on its world as the program opens it, the list position
// of a kind's column, the grid row of a row's rank, the user's selection of rows, the selection a
// list kind published, and the in-place edit of a cell through its column's procedure.
//
//   Ecran = test::MontrerEcranListe<TFicheListeSalle>(M, QRect(0, 0, 900, 400));
//   int32_t Colonne(CS AGenre) { return test::ColonneDeListe(*Ecran, AGenre); }

#include "controls/listes/OzMStringList.h"
#include "controls/listes/TypesListe.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "display/cadres/ImplFrameAffichage.h"
#include "platform/rtl/Possede.h"
#include "users/parametres/InfosListes.h"

#include <QRect>

#include <cstdint>
#include <vector>

namespace orv::test {

// The screen built on its world as a window opens it: given the rectangle ARect, shown and its
// list initialised (filling it from the base, ActualiserListe, is the caller's next step).
template <class TFiche, class TMonde>
Possede<TFiche> MontrerEcranListe(TMonde& AMonde, QRect ARect)
{
    Possede<TFiche> ecran(TImplFrameAffichage::Construire<TFiche>(nullptr, AMonde));
    ecran->RetaillerAffichage(nullptr, ARect);
    ecran->show();
    ecran->InitialiserListe();
    return ecran;
}

// The list position (from 0) of the screen's column of that kind, -1 when it is not shown.
template <class TFiche, class TCol>
int32_t ColonneDeListe(TFiche& AEcran, TCol AGenre)
{
    TOzMStringList& grille = *AEcran.Liste()->Liste();
    for (int32_t c = 0; c < grille.ColCount(); ++c)
        if (auto* col = AEcran.ColonneAffichee(c); col && col->Genre() == AGenre)
            return c;
    return -1;
}

// The grid row of the row of that rank (from 1), below the title and creation rows.
template <class TFiche>
int32_t LigneDeRang(TFiche& AEcran, uint32_t ARang)
{
    return int32_t(ARang) + AEcran.Liste()->Liste()->FixedRows() - 1;
}

// The rows of those ranks selected on the list, then heard by the screen as the user's choice.
template <class TFiche, class TRangs>
void SelectionnerRangs(TFiche& AEcran, const TRangs& ARangs)
{
    AEcran.Liste()->DeselectionnerLignes();
    for (uint32_t r : ARangs)
        AEcran.Liste()->AjouterSelection(r);
    AEcran.ListeSurSelection();
}

// What the list of that kind published in its entry of SelectionsDesListes.
inline std::vector<uint32_t> SelectionPublieeDe(TypeGenreListe AGenre)
{
    return SelectionsDesListes()[size_t(AGenre)].Selection.CopierVersTableau();
}

// The cell of the screen's column of that kind on that grid row edited through the column's
// procedure, validated with Return; whether editing goes on (ATouche: the key it ended on).
template <class TFiche, class TCol>
bool EditerCellule(TFiche& AEcran, TCol AGenre, int32_t ALigne, TypeToucheDeValidation& ATouche)
{
    const int32_t col = ColonneDeListe(AEcran, AGenre);
    bool continuer = true;
    ATouche = TypeToucheDeValidation::tvRetour;
    AEcran.ColonneAffichee(col)->AppliquerProcedureEdition(col, ALigne, ATouche, continuer);
    return continuer;
}

} // namespace orv::test
