/*
 * Creates and deletes roll calls straight in the base's table of calls. Both creations end in the
 * same write and hand back the new number through their last argument. The array deletion runs
 * Supprimer on each number, so a call passes the same check whether it is deleted alone or in a
 * list.
 */
#include "services/calendrier/ImplServiceAppel.h"

#include "services/base/OperationsService.h"
#include "services/cours/OperationCours.h"

#include "domain/cours/Appel.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

void TServiceAppel::DefinirProxies()
{
    EnregistrerServiceLocal(IServiceAppel::IID);
}

TXiAppel* TServiceAppel::Appels() const
{
    return FBaseXiOV->XiAppel();
}

void TServiceAppel::CreerSurModele(TypeAppel& AAppel, uint32_t& ANumeroCree)
{
    ANumeroCree = Appels()->CreerCS(AAppel);
}

void TServiceAppel::Creer(uint32_t ANumeroCours, uint32_t ASemaine, uint32_t& ANumeroCree)
{
    TypeAppel a;
    // The defaults are laid down first, so that the course and week are set over them.
    Appels()->InitialiserArticle(a);
    a.NumeroCours = ANumeroCours;
    a.Semaine = ASemaine;
    ANumeroCree = Appels()->CreerCS(a);
}

void TServiceAppel::Supprimer(uint32_t ANumeroAppel)
{
    // Checked before the write, so a refusal leaves the call in place.
    VerifierSupprimable(Appels(), ANumeroAppel);
    Appels()->DetruireCS(ANumeroAppel);
}

IPtr<IResultat> TServiceAppel::SupprimerTableau(const std::vector<uint32_t>& ATableauAppels,
                                                TypeOptionOperationTableau AOption)
{
    return ExecuterTableauCours(*this, TypeOperationUtilisateur::TO_OperationNulle, Appels(), Appels(), ATableauAppels,
                                nullptr, TypeGenreOperationTableau::Suppression, AOption, [&](uint32_t n) {
                                    Supprimer(n);
                                    return n;
                                });
}

} // namespace orv
