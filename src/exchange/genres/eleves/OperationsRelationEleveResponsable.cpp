#include "exchange/genres/eleves/OperationsRelationEleveResponsable.h"

#include "data/acces/ServicesPersonnes.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationEleveResponsable.h"

namespace orv {

namespace {

// The call on the tie service; false when there is none or the call raised.
template <class F>
bool Appeler(const TBaseXiOV& ABase, F&& AAppel) noexcept
{
    try {
        const IPtr<IServiceRelationEleveResponsable> service = DonnerServiceRelationEleveResponsable(ABase);
        if (!service)
            return false;
        return AAppel(*service);
    } catch (...) {
        return false;
    }
}

} // namespace

IPtr<IServiceRelationEleveResponsable> DonnerServiceRelationEleveResponsable(const TBaseXiOV& ABase)
{
    return ABase.ListeProxies() ? DonnerServiceRelationEleveResponsable(ABase.ListeProxies())
                                : IPtr<IServiceRelationEleveResponsable>();
}

bool CreerRelationEleveResponsableSurModele(TBaseXiOV& ABase, TypeRelationEleveResponsable& ARelation)
{
    return Appeler(ABase, [&](IServiceRelationEleveResponsable& S) {
        uint32_t numero = 0;
        S.CreerSurModele(ARelation, numero);
        if (numero == 0 || !ABase.XiRelationEleveResponsable()->_Courant()->Acceder(numero))
            return false;
        ARelation.Ident = numero;
        return true;
    });
}

bool ModifierRelationEleveResponsable(TBaseXiOV& ABase, uint32_t ANumeroRelation, TypeRelationEleveResponsable& ARelation)
{
    return Appeler(ABase, [&](IServiceRelationEleveResponsable& S) {
        S.Modifier(ANumeroRelation, ARelation);
        return true;
    });
}

bool ModifierLienParenteRelation(TBaseXiOV& ABase, uint32_t ANumeroRelation, uint32_t ANumeroLienParente)
{
    return Appeler(ABase, [&](IServiceRelationEleveResponsable& S) {
        S.ModifierLienParente(ANumeroRelation, ANumeroLienParente);
        return true;
    });
}

bool SupprimerRelationEleveResponsable(TBaseXiOV& ABase, uint32_t ANumeroRelation)
{
    return Appeler(ABase, [&](IServiceRelationEleveResponsable& S) {
        S.Supprimer(ANumeroRelation);
        return true;
    });
}

bool SupprimerRelationsEleveResponsable(TBaseXiOV& ABase, const std::vector<uint32_t>& ANumerosRelations)
{
    if (ANumerosRelations.empty())
        return true;
    return Appeler(ABase, [&](IServiceRelationEleveResponsable& S) {
        const IPtr<IResultat> r = S.SupprimerTableau(ANumerosRelations, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
        return !r || !r->GetEstUneErreur();
    });
}

} // namespace orv
