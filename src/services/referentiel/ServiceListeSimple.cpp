// What the services of the short reference lists share: deletion by the member's rule and the
// array loop without an enclosing transaction.

#include "services/referentiel/ServiceListeSimple.h"

#include "business/services/ResultatsServices.h"
#include "data/xi/XiClientServeur.h"
#include "platform/rtl/Exception.h"
#include "services/base/OperationsService.h"
#include "services/ressources/RefusService.h"

namespace orv {

// Both checks run before the transaction opens, so a refusal there leaves nothing to undo. With
// the default rule, existence is checked, the deletable check is skipped and the deletion runs in
// a transaction.
void TServiceListeSimple::SupprimerArticle(TXiClientServeur_* ATable, uint32_t ANumero, const TypeRegleListe& ARegle,
                                           const std::function<void()>& AAvant)
{
    if (ARegle.ExistenceVerifiee)
        TXi::VerifierReference(ATable, ANumero, false);
    if (ARegle.SupprimableVerifie)
        VerifierSupprimable(ATable, ANumero);
    ExecuterDansTransaction(*this, ARegle.SuppressionEnTransaction, [&] {
        // AAvant defaults to an empty function, and calling an empty std::function would throw. It
        // runs before the deletion so that the pointing records are handled, or the deletion
        // refused, while the article still exists.
        if (AAvant)
            AAvant();
        ATable->DetruireCS(ANumero);
    });
}

IPtr<IResultat> TServiceListeSimple::ExecuterTableauSansEnglobante(TXiClientServeur_* ATable,
                                                                   const std::vector<uint32_t>& ANumeros,
                                                                   bool ASuppression, TypeOptionOperationTableau AOption,
                                                                   const std::function<void(uint32_t)>& AElement)
{
    const IPtr<IEditionResultatOperationTableau> collecteur = CreerCollecteurTableau(
        ASuppression ? TypeGenreOperationTableau::Suppression : TypeGenreOperationTableau::Modification, ATable);
    for (uint32_t n : ANumeros) {
        // Only Exception and its descendants become element failures; anything else leaves the
        // loop and no result is built.
        try {
            AElement(n);
        } catch (Exception& e) {
            collecteur->TraiterException(e, n, AOption); // raises itself under OOT_AnnulerSiErreur
            continue;
        }
        // Reached only when the element raised nothing, so a number is never counted both as
        // failed and as done.
        collecteur->AjouterSucces(n);
    }
    IPtr<IResultat> resultat;
    collecteur->DonnerResultat(resultat, AOption);
    return resultat;
}

void TServiceListeSimple::RefuserSuppressionArticleUtilise()
{
    Refuser<TResultatBaseSuppressionElementImpossible>();
}

} // namespace orv
