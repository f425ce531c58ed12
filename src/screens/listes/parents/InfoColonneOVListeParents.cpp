#include "screens/listes/parents/InfoColonneOVListeParents.h"

#include "controls/listes/OzMStringList.h"
#include "controls/socle/Canevas.h"
#include "presentation/cellules/ListeSkinneeCatalogue.h"
#include "screens/listes/personnes/AffichageListeParents.h"

namespace orv {

using CP = TypeColonneParents;

QString NomColonneParents(TypeColonneParents AColonne)
{
    // The catalogue names its dummy after the course lists'; the list's own dummy is this one.
    if (AColonne == CP::ColParentsBidon)
        return QStringLiteral("ColParentsBidon");
    const size_t i = size_t(AColonne);
    return i < TColonnesParents::Noms.size() ? QString::fromLatin1(TColonnesParents::Noms[i]) : QString();
}

bool ColonneParentsDeNom(const QString& ANom, TypeColonneParents& AColonne)
{
    for (size_t i = 1; i < TColonnesParents::Noms.size(); ++i)
        if (ANom == QLatin1String(TColonnesParents::Noms[i])) {
            AColonne = CP(i);
            return true;
        }
    return false;
}

TInfoColonneOVListeParents::TInfoColonneOVListeParents(TAffichageListeParents& ATable, TCatalogueColonnes* ACatalogue,
                                                       TypeColonneParents AGenre, int32_t ALargeur,
                                                       const QString& AHintCelluleTitre)
    : TInfoColonneOVClientGraphique(NomColonneParents(AGenre), ALargeur), FGenre(AGenre), FTableAffichage(ATable)
{
    DefaultHint = AHintCelluleTitre;
    Editable = false;
    FInfosColonne = InfosColonneDuCatalogue(ACatalogue, TypeEnumereListe::ListeAffichageParents, Nom);
}

void TInfoColonneOVListeParents::DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState)
{
    TCanevas* canevas = OzmStringList ? OzmStringList->Canevas() : nullptr;
    const int32_t rang = ARow - (OzmStringList ? OzmStringList->FixedRows() : 0) + 1;
    TypeAffichageListeParents L;
    if (!canevas || rang < 1 || FGenre == CP::ColParentsBidon
        || !FTableAffichage.GetElementDeRang(uint32_t(rang), true, L))
        return;
    TypeInfosCelluleListe cellule;
    InitialiserParametresCellule(cellule, ACol, ARow, ARect, AState);
    DessinerTexteCellule(*canevas, cellule, true, DT_LEFT, FTableAffichage.GetHint(Nom, uint32_t(rang)));
    RestituerParametresCellule(ARect, cellule);
}

void TInfoColonneOVListeParents::DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState)
{
    TCanevas* canevas = OzmStringList ? OzmStringList->Canevas() : nullptr;
    if (!canevas)
        return;
    TypeInfosCelluleListe cellule;
    InitialiserParametresCellule(cellule, ACol, ARow, ARect, AState);
    canevas->Police.setBold(true);
    DessinerTitreColonne(*canevas, ARect, FInfosColonne);
    RestituerParametresCellule(ARect, cellule);
}

// No cell of this list is edited in place.
void TInfoColonneOVListeParents::AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                                                           bool& AContinuerEdition)
{
    TypeInfosEdition edition;
    InitialiserParametresEdition(edition, ACol, ARow, AToucheFinale, AContinuerEdition, false);
    edition.ContinuerEdition = false;
    RestituerParametresEdition(AToucheFinale, AContinuerEdition, edition);
}

} // namespace orv
