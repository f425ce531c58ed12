#pragma once
// The loop of an array operation whose elements are not one call each: an element may make
// several calls (each counted for it) or hand its own array result to the collector. The loop
// keeps the shape of ExecuterOperationTableau (services/base/OperationsService.h): the collector
// of that kind over the table, each step in its own protected block, and under
// OOT_AnnulerSiErreur one enclosing transaction so that the first failure undoes what came
// before.
//
//   return ExecuterBoucleTableau(*this, table, TypeGenreOperationTableau::Creation, AOption, [&](auto& c) {
//       for (uint32_t e : elements)
//           ExecuterEtape(c, e, AOption, [&] { ... });
//   });

#include "services/base/OperationsService.h"

namespace orv {

// The names the cursus services write their array operations with.
namespace servicescursus {
constexpr auto Annuler = TypeOptionOperationTableau::OOT_AnnulerSiErreur;
constexpr auto Continuer = TypeOptionOperationTableau::OOT_ContinuerSiErreur;
using G = TypeGenreOperationTableau;
} // namespace servicescursus

template <class Corps>
IPtr<IResultat> ExecuterBoucleTableau(TServicesBaseTransactionnel& AService, ITableArticlesXi* ATable,
                                      TypeGenreOperationTableau AGenre, TypeOptionOperationTableau AOption,
                                      Corps&& ACorps)
{
    IPtr<ITransactionBase> englobante;
    if (AOption == TypeOptionOperationTableau::OOT_AnnulerSiErreur)
        englobante = AService.CreerTransaction(false);
    try {
        const IPtr<IEditionResultatOperationTableau> collecteur = CreerCollecteurTableau(AGenre, ATable);
        ACorps(*collecteur);
        IPtr<IResultat> resultat;
        collecteur->DonnerResultat(resultat, AOption);
        TServicesBaseTransactionnel::CommitOuRollbackSelonResultat(englobante.get(), resultat.get());
        return resultat;
    } catch (...) {
        if (englobante)
            englobante->Rollback();
        throw;
    }
}

// Whether the step gave up without error (nothing to do for it): a success to its caller.
bool EstAbandonSansErreur(Exception& AException);

// One step for the element: a success counted for it (a step given up without error too), or
// its failure handed to the collector (which raises itself under OOT_AnnulerSiErreur).
template <class Etape>
void ExecuterEtape(IEditionResultatOperationTableau& ACollecteur, uint32_t AElement, TypeOptionOperationTableau AOption,
                   Etape&& AEtape)
{
    try {
        AEtape();
    } catch (Exception& e) {
        if (!EstAbandonSansErreur(e)) {
            ACollecteur.TraiterException(e, AElement, AOption);
            return;
        }
    }
    ACollecteur.AjouterSucces(AElement);
}

// One step whose outcome is an array result of its own: kept as a child of the collector and
// counted for the element (none: a success).
template <class Etape>
void ExecuterEtapeResultat(IEditionResultatOperationTableau& ACollecteur, uint32_t AElement,
                           TypeOptionOperationTableau AOption, Etape&& AEtape)
{
    IPtr<IResultat> resultat;
    try {
        resultat = AEtape();
    } catch (Exception& e) {
        ACollecteur.TraiterException(e, AElement, AOption);
        return;
    }
    ACollecteur.TraiterResultat(resultat.get(), AElement, AOption);
}

} // namespace orv
