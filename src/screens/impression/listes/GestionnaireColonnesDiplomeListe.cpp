#include "screens/impression/listes/GestionnaireColonnesDiplomeListe.h"

#include "presentation/colonnes/InfosColonne.h"
#include "screens/impression/listes/TableImpressionPromotion.h"

namespace orv {

TGestionnaireColonnesDiplomeListe::TGestionnaireColonnesDiplomeListe(TCatalogueColonnes& ACatalogue, TTrisImpression& ATris,
                                                                     TSXSkinTransfert* AOzmSelection,
                                                                     TSXSkinListeParametrable* AListe,
                                                                     bool AGestionParEleves, bool AModeCFA)
    : TGestionnaireColonnes(ACatalogue, ATris, AOzmSelection, AListe, TypeEnumereListe::ListeImpressionClasse),
      FGestionParEleves(AGestionParEleves), FModeCFA(AModeCFA)
{
}

bool TGestionnaireColonnesDiplomeListe::Autorisee(const QString& ANomColonne) const
{
    using C = TypeColonneClasse;
    switch (ColonnePromotionDeNom(ANomColonne)) {
    case C::ColClasseBidon:
    case C::ColClasseNomComplet:
    case C::ColClassePresents: return false;
    case C::ColClasseEffectif: return !FGestionParEleves;
    case C::ColClasseEffSaisi:
    case C::ColClasseEffCalcule:
    case C::ColClasseLiensEleve: return FGestionParEleves;
    case C::ColClasseOccAnnuel: return !FModeCFA;
    default: return true;
    }
}

bool TGestionnaireColonnesDiplomeListe::ColonneAutorisee(const TypeInfosColonne& AInfosColonne)
{
    return Autorisee(AInfosColonne.NomColonne);
}

bool TGestionnaireColonnesDiplomeListe::ColonneObligatoire(const TypeInfosColonne& AInfosColonne)
{
    return ColonnePromotionDeNom(AInfosColonne.NomColonne) == TypeColonneClasse::ColClasseNom;
}

} // namespace orv
