/*
 * Keeps the row table and page length of a run, from which the base printable learns where a
 * document starts and which positions can be printed. InitLignes has to run first: until a table
 * is set, NouveauDocument opens nothing and Lire refuses each position.
 */
#include "screens/impression/listes/ImprimableElevesDeRessources.h"

#include "printing/plateforme/CanevasImp.h"
#include "printing/plateforme/CouleursImpression.h"
#include "screens/impression/listes/PaginationLignesVides.h"

#include <algorithm>

namespace orv {

TImprimableElevesDeRessources::TImprimableElevesDeRessources(TRapport& ARapport, const TCatalogueColonnes& ACatalogue)
    : TImprimableOldListe(ARapport), FCatalogue(ACatalogue)
{
}

void TImprimableElevesDeRessources::InitLignes(const TTableImpressionDiplomeEleve& ATable, int32_t ALignesParPage,
                                               TColor ACouleurRubrique)
{
    FTable = &ATable;
    // Zero or a negative page length becomes 1, so a page holds at least one row.
    FLignesParPage = std::max(1, ALignesParPage);
    FCouleurRubrique = ACouleurRubrique;
}

bool TImprimableElevesDeRessources::NouveauDocument(int32_t ANumeroPage, QString& ANomDocument)
{
    ANomDocument.clear();
    return FTable
           && TPaginationLignesVides::OuvrirDocument(
               ANumeroPage, [this](int32_t APage) { return RessourceDeLaPage(*FTable, APage, FLignesParPage); }, NommerDocument,
               ANomDocument);
}

bool TImprimableElevesDeRessources::Lire(int32_t APosition)
{
    // Stored even when the position is refused. Positions count from 1: a table of 3 rows accepts
    // 1 to 3.
    FRang = APosition;
    return FTable && APosition >= 1 && APosition <= FTable->Nombre();
}

void TImprimableElevesDeRessources::ImprimerEntete(TCanevasImp& ACanvas, const TRect& ARect, int32_t ALigne, const QString& ANom,
                                                   TFontStyles AStyle)
{
    TRect rect = ARect;
    FusionColonnes(rect, 1, int32_t(RecupereNombreColonnes()));
    FusionLignes(rect, ALigne, ALigne + 1);
    // The size is read before the font changes and put back after the text, so the heading's extra
    // point does not carry over to later cells.
    const int32_t taille = ACanvas.Police.Taille();
    AffecterFond(ACanvas, rect, KBlanc, true);
    AffecterFont(ACanvas, clBlack, AStyle);
    ACanvas.Police.SetTaille(taille + 1);
    AffecterChaine(ACanvas, rect, ANom, KGauche, true, Coupure());
    ACanvas.Police.SetTaille(taille);
}

} // namespace orv
