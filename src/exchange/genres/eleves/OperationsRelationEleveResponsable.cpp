/*
 * Wraps the calls on the tie service so that callers receive a status instead of an exception.
 * Single changes and deletions pass through Appeler, creation through enveloppes::Creer because it
 * must also bring back the new number, and group deletion through enveloppes::Tableau. Only
 * creation goes on to move the current record of the ties table.
 */
#include "exchange/genres/eleves/OperationsRelationEleveResponsable.h"

#include "data/acces/Enveloppes.h"
#include "data/acces/Messages.h"
#include "data/acces/ServicesPersonnes.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationEleveResponsable.h"

namespace orv {

namespace {

// The call on the tie service: success, or the reason of what the look-up or the call raised.
template <class F>
TStatut Appeler(TBaseXiOV& ABase, F&& AAppel) noexcept
{
    return enveloppes::Modifier<IServiceRelationEleveResponsable>(ABase, std::forward<F>(AAppel));
}

} // namespace

IPtr<IServiceRelationEleveResponsable> DonnerServiceRelationEleveResponsable(const TBaseXiOV& ABase)
{
    // A base without a service list gives an empty pointer, so the result needs a test before use.
    return ABase.ListeProxies() ? DonnerServiceRelationEleveResponsable(ABase.ListeProxies())
                                : IPtr<IServiceRelationEleveResponsable>();
}

TStatut CreerRelationEleveResponsableSurModele(TBaseXiOV& ABase, TypeRelationEleveResponsable& ARelation)
{
    const TStatutOu<uint32_t> cree = enveloppes::Creer<IServiceRelationEleveResponsable>(
        ABase, [&](IServiceRelationEleveResponsable& S, uint32_t& n) { S.CreerSurModele(ARelation, n); });
    if (!cree)
        return cree.Statut();
    // The service has already accepted the creation here: this failure says that the new tie could
    // not be reached in the table, not that nothing was created. Ident is not set in that case.
    if (!ABase.XiRelationEleveResponsable()->_Courant()->Acceder(cree.Valeur()))
        return TStatut::Echec(acces::MsgCreeIntrouvable());
    ARelation.Ident = cree.Valeur();
    return TStatut::Succes();
}

TStatut ModifierRelationEleveResponsable(TBaseXiOV& ABase, uint32_t ANumeroRelation, TypeRelationEleveResponsable& ARelation)
{
    return Appeler(ABase, [&](IServiceRelationEleveResponsable& S) {
        S.Modifier(ANumeroRelation, ARelation);
    });
}

TStatut ModifierLienParenteRelation(TBaseXiOV& ABase, uint32_t ANumeroRelation, uint32_t ANumeroLienParente)
{
    return Appeler(ABase, [&](IServiceRelationEleveResponsable& S) {
        S.ModifierLienParente(ANumeroRelation, ANumeroLienParente);
    });
}

TStatut SupprimerRelationEleveResponsable(TBaseXiOV& ABase, uint32_t ANumeroRelation)
{
    return Appeler(ABase, [&](IServiceRelationEleveResponsable& S) {
        S.Supprimer(ANumeroRelation);
    });
}

TStatut SupprimerRelationsEleveResponsable(TBaseXiOV& ABase, const std::vector<uint32_t>& ANumerosRelations)
{
    // The wrapper chooses AOption, not the caller, and gets back the answer of SupprimerTableau.
    return enveloppes::Tableau<IServiceRelationEleveResponsable>(
        ABase, ANumerosRelations, [&](IServiceRelationEleveResponsable& S, TypeOptionOperationTableau AOption) {
            return S.SupprimerTableau(ANumerosRelations, AOption);
        });
}

} // namespace orv
