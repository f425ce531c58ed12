#include "screens/impression/listes/GestionnaireColonnesGroupeListe.h"

#include "presentation/colonnes/InfosColonne.h"
#include "screens/impression/listes/TableImpressionGroupe.h"

namespace orv {

namespace {

bool GroupeObligatoire(const QString& ANomColonne)
{
    return ColonneGroupeImpressionDeNom(ANomColonne) == TypeColonneGroupe::ColGroupeNom;
}

} // namespace

TGestionnaireColonnesGroupeListe::TGestionnaireColonnesGroupeListe(TCatalogueColonnes& ACatalogue, TTrisImpression& ATris,
                                                                   TSXSkinTransfert* AOzmSelection,
                                                                   TSXSkinListeParametrable* AListe)
    : TGestionnaireColonnesParRegles(ACatalogue, ATris, AOzmSelection, AListe, TypeEnumereListe::ListeImpressionGroupe,
                                     {Autorisee, GroupeObligatoire})
{
}

bool TGestionnaireColonnesGroupeListe::Autorisee(const QString& ANomColonne)
{
    return ColonneGroupeImpressionDeNom(ANomColonne) != TypeColonneGroupe::ColGroupeBidon;
}

} // namespace orv
