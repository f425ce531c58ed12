/*
 * Creates, revalues and deletes weightings in the table returned by Ponderations(). Deletion also
 * reads the course table, since a weighting may be carried in either of two places on a course.
 * The array version goes through Supprimer, so each number meets the same checks.
 */
#include "services/modeles/ImplServicePonderation.h"

#include "services/base/OperationsService.h"
#include "services/base/ResultatsBaseOV.h"
#include "services/cours/OperationCours.h"

#include "domain/cours/Cours.h"
#include "domain/matieres/Ponderation.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

void TServicePonderation::DefinirProxies()
{
    EnregistrerServiceLocal(IServicePonderation::IID);
}

TXiPonderation* TServicePonderation::Ponderations() const
{
    return FBaseXiOV->XiPonderation();
}

void TServicePonderation::Creer(uint32_t AValeur, uint32_t& ANumero)
{
    TypePonderation p;
    Ponderations()->InitialiserArticle(p);
    // Set after InitialiserArticle, which could otherwise overwrite the requested value.
    p.Valeur = AValeur;
    ANumero = Ponderations()->CreerCS(p);
}

void TServicePonderation::ModifierValeur(uint32_t ANumeroPonderation, uint32_t AValeur)
{
    // Giving the value already stored makes Changer return false, and nothing is written.
    ModifierArticleSiDifferent(
        *this, Ponderations(), ANumeroPonderation, [&](TypePonderation& p) { return Changer(p.Valeur, AValeur); },
        [](const TypePonderation&) {}, false);
}

void TServicePonderation::Supprimer(uint32_t ANumeroPonderation)
{
    VerifierSupprimable(Ponderations(), ANumeroPonderation);
    // The courses that carry it refuse the deletion as a cancellation (the element is in use).
    TXiCours* cours = FBaseXiOV->XiCours();
    // One course is enough to refuse, even if it carries the weighting only as its second one
    // (T2).
    if (!cours->NumerosArticlesDePonderationNumero(ANumeroPonderation).empty() ||
        !cours->NumerosArticlesDePonderationT2Numero(ANumeroPonderation).empty())
        IPtr<IResultat>(CreerPartage<TResultatBaseAnnulationElementAffecteAAutreElement>())->DeclencherException();
    // Reached only when both lists are empty, because DeclencherException leaves the method.
    Ponderations()->DetruireCS(ANumeroPonderation);
}

IPtr<IResultat> TServicePonderation::SupprimerTableau(const std::vector<uint32_t>& ATableauPonderation,
                                                      TypeOptionOperationTableau AOption)
{
    return ExecuterTableauCours(*this, TypeOperationUtilisateur::TO_OperationNulle, Ponderations(), Ponderations(),
                                ATableauPonderation, nullptr, TypeGenreOperationTableau::Suppression, AOption,
                                [&](uint32_t n) {
                                    Supprimer(n);
                                    return n;
                                });
}

} // namespace orv
