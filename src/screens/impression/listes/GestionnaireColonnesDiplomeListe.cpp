/*
 * Supplies the promotions print with its two column rules, one for what may be printed and one for
 * what must stay. Both resolve the name through ColonnePromotionDeNom, and the constructor passes
 * them to the base class, which applies them to the class print list. The two mode flags are
 * captured by value, so a manager keeps the modes it was built with.
 */
#include "screens/impression/listes/GestionnaireColonnesDiplomeListe.h"

#include "presentation/colonnes/InfosColonne.h"
#include "screens/impression/listes/TableImpressionPromotion.h"

namespace orv {

namespace {

bool PromotionImprimable(const QString& ANomColonne, bool AGestionParEleves, bool AModeCFA)
{
    using C = TypeColonneClasse;
    switch (ColonnePromotionDeNom(ANomColonne)) {
    case C::ColClasseBidon:
    case C::ColClasseNomComplet:
    case C::ColClassePresents: return false;
    // The opposite of the three cases below: with management by students this count is refused and
    // those are offered, without it the reverse.
    case C::ColClasseEffectif: return !AGestionParEleves;
    case C::ColClasseEffSaisi:
    case C::ColClasseEffCalcule:
    case C::ColClasseLiensEleve: return AGestionParEleves;
    case C::ColClasseOccAnnuel: return !AModeCFA;
    // Columns not listed are offered, so a new one that prints nothing needs its own case above.
    default: return true;
    }
}

bool PromotionObligatoire(const QString& ANomColonne)
{
    return ColonnePromotionDeNom(ANomColonne) == TypeColonneClasse::ColClasseNom;
}

} // namespace

TGestionnaireColonnesDiplomeListe::TGestionnaireColonnesDiplomeListe(TCatalogueColonnes& ACatalogue,
                                                                     TTrisImpression& ATris,
                                                                     TSXSkinTransfert* AOzmSelection,
                                                                     TSXSkinListeParametrable* AListe,
                                                                     bool AGestionParEleves, bool AModeCFA)
    : TGestionnaireColonnesParRegles(ACatalogue, ATris, AOzmSelection, AListe, TypeEnumereListe::ListeImpressionClasse,
                                     {[AGestionParEleves, AModeCFA](const QString& ANom) {
                                          return PromotionImprimable(ANom, AGestionParEleves, AModeCFA);
                                      },
                                      PromotionObligatoire})
{
}

} // namespace orv
