/*
 * Adapts the shared column manager to one service report, chosen by the value each derived class
 * passes. The report and the holiday setting are fixed at construction and drive both the
 * obligatory columns and the titles written back to the catalogue.
 */
#include "screens/impression/rapports/GestionnaireColonnesService.h"

#include "presentation/colonnes/CatalogueColonnes.h"
#include "printing/listes/InfosColonneImp.h"
#include "screens/impression/rapports/CatalogueColonnesService.h"

namespace orv {

TGestionnaireColonnesService::TGestionnaireColonnesService(TCatalogueColonnes& ACatalogue, TTrisImpression& ATris,
                                                           TSXSkinTransfert* AOzmSelection, TypeRapportService ARapport,
                                                           bool AJoursFeriesComptes)
    : TGestionnaireColonnes(ACatalogue, ATris, AOzmSelection, nullptr, ListeImpressionService(ARapport)),
      FRapport(ARapport),
      FJoursFeriesComptes(AJoursFeriesComptes)
{
}

bool TGestionnaireColonnesService::ColonneObligatoire(const TypeInfosColonne& AInfosColonne)
{
    return ColonneObligatoireSP(AInfosColonne.NomColonne, FJoursFeriesComptes, FRapport);
}

void TGestionnaireColonnesService::InitialiserColonne(uint32_t ANumero)
{
    TypeInfosColonne e;
    // A number that cannot be read leaves the catalogue as it was.
    if (!TInfosColonneImp::Get(Catalogue(), ANumero, e))
        return;
    // The titles are worked out on a temporary column; only the two titles come back, so other
    // changes to it are dropped.
    TColonneServiceImp c;
    c.Nom = e.NomColonne;
    c.TitreCourt = e.LibelleCourt;
    c.TitreLong = e.LibelleLong;
    PreparerTitresColonneService(c, FJoursFeriesComptes, FRapport);
    // Titles left as they were cost no write to the table.
    if (c.TitreCourt == e.LibelleCourt && c.TitreLong == e.LibelleLong)
        return;
    e.LibelleCourt = c.TitreCourt;
    e.LibelleLong = c.TitreLong;
    (void)Catalogue().Table().ModifierArticle(ANumero, e);
}

} // namespace orv
