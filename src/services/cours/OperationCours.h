#pragma once
// The two shapes every course operation is written in, so that an operation writes only its
// checks and its changes.
//
// One operation (ExecuterOperationCours): the user operation is named (the outer one stays in
// force when one is already open), a transaction is opened, the step runs (rights, checks,
// changes through the client-server writes), the tracking extension is told, the transaction is
// committed; anything raised rolls it back and goes on to the caller.
//
// An array operation (ExecuterTableauCours): the out array is cleared, the user operation is
// named once for the whole array, each element runs its worker (its own single-operation shape,
// so one transaction each: elements done before a failure stay done whatever the option). A
// success counts and its destination (the course that carries the change) joins the out list; a
// failure goes to the collector and the element's own number joins it. The out list finally
// loses the numbers no longer in the table, keeping order and repetitions.
//
//   return ExecuterTableauCours(*this, TypeOperationUtilisateur::TO_CoursMemo, ATableauCours,
//                               &ATableauCoursDest, AOption, [&](uint32_t n) { return ModifierMemo(n, AMemo); });
//
// Under OOT_AnnulerSiErreur the first failure raises the collector and the out array stays
// empty. An exception that is not an Exception (a bad allocation) leaves the loop as it is.

#include "services/base/OperationsService.h"
#include "services/base/ServiceOV.h"
#include "services/cours/SuiviOperationsCours.h"

#include "data/acces/ServicesEleves.h"
#include "data/xi/Xi.h"

#include <cstdint>
#include <vector>

namespace orv {

class TXiCours;

// The notifier of the user operation named for the connected user on the course table of the
// service's base (none when the base has no course table, or for TO_OperationNulle: the services
// whose operations name none).
IPtr<INotifieurDebutFinOperationCours> NommerOperationCours(TServiceOV& AService, TypeOperationUtilisateur ACode);

template <class Etape>
void ExecuterOperationCours(TServiceOV& AService, TypeOperationUtilisateur ACode, uint32_t ANumeroCours,
                            ISuiviOperationsCours* ASuivi, Etape&& AEtape)
{
    const IPtr<INotifieurDebutFinOperationCours> operation = NommerOperationCours(AService, ACode);
    ExecuterDansTransaction(AService, true, [&] {
        AEtape();
        if (ASuivi)
            ASuivi->SignalerOperationCours(ACode, true, ANumeroCours);
    });
}

// AElement(uint32_t) -> uint32_t: the destination of the element, raising to refuse it.
// ATable: the table of the elements and of the destinations; ADest: none when the operation has
// no out array.
template <class Element>
IPtr<IResultat> ExecuterTableauCours(TServiceOV& AService, TypeOperationUtilisateur ACode, TXi* ATable,
                                     ITableArticlesXi* ATableArticles, const TTableauNumeros& ANumeros,
                                     TTableauNumeros* ADest, TypeGenreOperationTableau AGenre,
                                     TypeOptionOperationTableau AOption, Element&& AElement)
{
    if (ADest)
        ADest->clear();
    const IPtr<INotifieurDebutFinOperationCours> operation = NommerOperationCours(AService, ACode);
    const IPtr<IEditionResultatOperationTableau> collecteur = CreerCollecteurTableau(AGenre, ATableArticles);
    std::vector<uint32_t> destinations;
    destinations.reserve(ANumeros.size());
    for (uint32_t n : ANumeros) {
        uint32_t destination = n;
        try {
            destination = AElement(n);
        } catch (Exception& e) {
            collecteur->TraiterException(e, n, AOption); // raises itself under OOT_AnnulerSiErreur
            destinations.push_back(n);
            continue;
        }
        collecteur->AjouterSucces(n);
        destinations.push_back(destination);
    }
    if (ADest)
        *ADest = ATable->EnleverNumerosInexistants(destinations);
    IPtr<IResultat> resultat;
    collecteur->DonnerResultat(resultat, AOption);
    return resultat;
}

} // namespace orv
