#include "screens/impression/listes/GestionnaireColonnesSalleListe.h"

#include "presentation/colonnes/InfosColonne.h"
#include "screens/impression/listes/TableImpressionSalle.h"

namespace orv {

namespace {

bool SalleImprimable(const QString& ANomColonne, bool ASitesAffiches)
{
    switch (ColonneSalleImpressionDeNom(ANomColonne)) {
    case TypeColonneSalle::ColSalleBidon: return false;
    case TypeColonneSalle::ColSalleSite: return ASitesAffiches;
    default: return true;
    }
}

bool SalleObligatoire(const QString& ANomColonne)
{
    return ColonneSalleImpressionDeNom(ANomColonne) == TypeColonneSalle::ColSalleNom;
}

} // namespace

TGestionnaireColonnesSalleListe::TGestionnaireColonnesSalleListe(TCatalogueColonnes& ACatalogue, TTrisImpression& ATris,
                                                                 TSXSkinTransfert* AOzmSelection,
                                                                 TSXSkinListeParametrable* AListe, bool ASitesAffiches)
    : TGestionnaireColonnesParRegles(ACatalogue, ATris, AOzmSelection, AListe, TypeEnumereListe::ListeImpressionSalle,
                                     {[ASitesAffiches](const QString& ANom) {
                                          return SalleImprimable(ANom, ASitesAffiches);
                                      },
                                      SalleObligatoire})
{
}

} // namespace orv
