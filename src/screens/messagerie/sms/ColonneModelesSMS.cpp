/*
 * Paints the heading and the rows of the template list on the canvas of the list that owns the
 * column. Each drawing method prepares the cell's parameters, draws inside the rectangle they
 * give, then restores them; every early exit comes before the preparation, so the two calls stay
 * paired. The canvas font outlives a cell, so bold is switched off after each bold text.
 */
#include "screens/messagerie/sms/ColonneModelesSMS.h"

#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/skin/JeuxCouleurs.h"
#include "controls/socle/Canevas.h"
#include "screens/messagerie/modeles/TableAffSMSType.h"

#include <algorithm>

namespace orv {

namespace {

// Left inset of the text on title rows; their background still fills the whole cell.
constexpr int32_t MargeTitreColonne = 3;

} // namespace

TColonneModelesSMS::TColonneModelesSMS(const TTableAffSMSType& ATable, TSXSkinListe& AListe, int32_t ALargeur)
    : TInfoColonneOVClientGraphique(QStringLiteral("ColCourrierLibelle"), ALargeur, QString()), FTable(ATable), FListe(AListe)
{
    Editable = false;
}

void TColonneModelesSMS::DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState)
{
    // Without an attached list there is no canvas, and nothing is drawn.
    TCanevas* canevas = OzmStringList ? OzmStringList->Canevas() : nullptr;
    if (!canevas)
        return;
    TypeInfosCelluleListe cellule;
    InitialiserParametresCellule(cellule, ACol, ARow, ARect, AState);
    canevas->Police.setBold(true);
    canevas->DessinerTexte(cellule.Rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE, QStringLiteral("SMS types"));
    canevas->Police.setBold(false);
    RestituerParametresCellule(ARect, cellule);
}

void TColonneModelesSMS::DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState)
{
    TCanevas* canevas = OzmStringList ? OzmStringList->Canevas() : nullptr;
    TypeAffSMSType L;
    // The table counts its lines from 1, below the fixed rows: with one fixed row, row 1 gives
    // rank 1 and row 0 gives rank 0, which is refused. That test must precede the cast to
    // unsigned, where a negative rank would become a huge one.
    const int32_t rang = ARow - (OzmStringList ? OzmStringList->FixedRows() : 0) + 1;
    if (!canevas || rang <= 0 || !FTable.TryGetSMSTypeDeLigne(uint32_t(rang), L))
        return;
    TypeInfosCelluleListe cellule;
    InitialiserParametresCellule(cellule, ACol, ARow, ARect, AState);
    if (L.LigneCumul || L.LigneCumulModele) {
        // A row flagged both ways takes the kind's colour, as LigneCumul is tested first.
        canevas->CouleurPinceau = L.LigneCumul ? FListe.JeuxCouleurs().CouleurMoyen2 : FListe.JeuxCouleurs().CouleurClaire;
        // Filled before the text is drawn, or the background would cover it.
        canevas->RemplirRectangle(cellule.Rect);
        canevas->Police.setBold(true);
        const QRect r = cellule.Rect.adjusted(MargeTitreColonne, 0, 0, 0);
        canevas->DessinerTexte(r, DT_LEFT | DT_VCENTER | DT_SINGLELINE, L.Libelle);
        canevas->Police.setBold(false);
    } else {
        DessinerTexteCellule(*canevas, cellule, false, DT_LEFT, L.Libelle);
    }
    RestituerParametresCellule(ARect, cellule);
}

} // namespace orv
