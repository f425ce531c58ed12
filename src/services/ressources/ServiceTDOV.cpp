// The TD and option services: creation in one or several partitions, and TD outside teaching.

#include "services/ressources/ServiceTDOV.h"

#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/services/ServicesBase.h"
#include "domain/ressources/Ressource.h"
#include "services/base/DroitsParGenre.h"
#include "services/base/OperationsService.h"
#include "services/ressources/RefusService.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

namespace {

// One creation per partition; a partition whose creation fails is recorded against its number
// in the collector over the resources table, the others give their new part in order.
template <class Creer>
IPtr<IResultat> CreerSurPartitions(TServicesBaseTransactionnel& AService, TXiRessource* ARessources,
                                   const TTableauNumeros& APartitions, TypeOptionOperationTableau AOption,
                                   TTableauNumeros& ANumerosCrees, Creer&& ACreer)
{
    // The caller's vector is emptied before anything runs and filled only once the whole operation
    // has returned, so if the operation raises it holds neither old numbers nor a partial list.
    ANumerosCrees.clear();
    TTableauNumeros crees;
    // ACreer is evaluated before push_back, so a creation that raises adds no number. With
    // partitions {p1, p2, p3}, a failure on p2 and the option to continue, the list holds two
    // numbers, for p1 and p3. Positions therefore don't match those of APartitions after a
    // failure; callers must look up the partition of each new part.
    IPtr<IResultat> r = ExecuterOperationTableau(AService, ARessources, APartitions,
                                                 TypeGenreOperationTableau::Modification, AOption,
                                                 [&](uint32_t partition) { crees.push_back(ACreer(partition)); });
    ANumerosCrees = std::move(crees);
    return r;
}

} // namespace

void TServiceTD::DefinirProxies()
{
    // The base class makes its registrations first, then this object is also recorded under the TD
    // interface, which is how the accessors of the service list can find it.
    TServiceRessource::DefinirProxies();
    EnregistrerServiceLocal(IServiceTD::IID);
}

void TServiceTD::Creer(const QString& ACode, const QString& ANom, uint32_t ANumeroPartition, bool ACreerRelationsTDs,
                       uint32_t AEffectif, uint32_t& ANumeroCree)
{
    // The shared creation does all the work, including writing ANumeroCree; only the kind is fixed
    // here, and ACreerRelationsTDs is passed on as given.
    CreerRessource(uint8_t(TypeGenreRessource::TD), ACode, ANom, QString(), ANumeroPartition, ACreerRelationsTDs,
                   AEffectif, false, 0, ANumeroCree);
}

IPtr<IResultat> TServiceTD::CreerPourTableauPartition(const QString& ACode, const QString& ANom,
                                                      const TTableauNumeros& ATableauPartitions,
                                                      bool ACreerRelationsTDs, uint32_t AEffectif,
                                                      TypeOptionOperationTableau AOption,
                                                      TTableauNumeros& ANumerosCrees)
{
    // Each partition goes through the single Creer above, so both forms apply the same checks. The
    // lambda holds references to the parameters, which is sound because it runs before this call
    // returns.
    return CreerSurPartitions(*this, FBaseXiOV->XiRessource(), ATableauPartitions, AOption, ANumerosCrees,
                              [&](uint32_t partition) {
                                  uint32_t n = 0;
                                  Creer(ACode, ANom, partition, ACreerRelationsTDs, AEffectif, n);
                                  return n;
                              });
}

void TServiceTD::ModifierHorsEnseignement(uint32_t ANumeroRessource, bool AHorsEnseignement)
{
    // The right to modify a TD is checked before the row is read, then the row itself must be
    // modifiable; either check ends the call with nothing written.
    VerifierDroit(Droits(), DroitRessource(TypeGenreRessource::TD, TypeActionArticle::Modification));
    TXiRessource* ressources = FBaseXiOV->XiRessource();
    VerifierModifiable(ressources, ANumeroRessource);
    TypeRessource r = ressources->Get(ANumeroRessource);
    // The number may belong to any kind of resource, for instance a class, so the kind is read
    // from the row. Refuser raises, and the assignment below is not reached.
    if (r.Genre != TypeGenreRessource::TD)
        Refuser<TResultatBaseContexteIncorrect>();
    // The change is made on a local copy and reaches the table only through ModifierCS.
    r.HorsEnseignement = AHorsEnseignement;
    ressources->ModifierCS(ANumeroRessource, r);
}

IPtr<IResultat> TServiceTD::ModifierHorsEnseignementTableau(const TTableauNumeros& ATableauRessources,
                                                            bool AHorsEnseignement,
                                                            TypeOptionOperationTableau AOption)
{
    // The single form is run for each number. Given a TD and a class with the option to continue,
    // the TD is changed and the class's refusal appears in the returned result.
    return Tableau(ATableauRessources, AOption, [&](uint32_t n) { ModifierHorsEnseignement(n, AHorsEnseignement); });
}

void TServiceOption::DefinirProxies()
{
    TServiceRessource::DefinirProxies();
    EnregistrerServiceLocal(IServiceOption::IID);
}

void TServiceOption::Creer(const QString& ACode, const QString& ANom, uint32_t ANumeroPartition, uint32_t AEffectif,
                           uint32_t& ANumeroCree)
{
    // Where a TD passes on the caller's choice about links, an option passes true every time; its
    // signature offers no such choice.
    CreerRessource(uint8_t(TypeGenreRessource::Option), ACode, ANom, QString(), ANumeroPartition, true, AEffectif,
                   false, 0, ANumeroCree);
}

IPtr<IResultat> TServiceOption::CreerPourTableauPartition(const QString& ACode, const QString& ANom,
                                                          const TTableauNumeros& ATableauPartition,
                                                          uint32_t AEffectif, TypeOptionOperationTableau AOption,
                                                          TTableauNumeros& ANumerosCrees)
{
    // Same path as for TDs, with the option's Creer called per partition. A failed partition
    // likewise leaves no entry in ANumerosCrees.
    return CreerSurPartitions(*this, FBaseXiOV->XiRessource(), ATableauPartition, AOption, ANumerosCrees,
                              [&](uint32_t partition) {
                                  uint32_t n = 0;
                                  Creer(ACode, ANom, partition, AEffectif, n);
                                  return n;
                              });
}

} // namespace orv
