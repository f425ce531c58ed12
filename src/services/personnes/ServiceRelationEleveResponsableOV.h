#pragma once
// TServiceRelationEleveResponsable: the ties between a student and a parent. A tie names an
// existing student and parent, the parent's level for the student (1 or 2, anything else
// refused) and a kind of family tie (0 for none). No functional right is asked.
//
//   IPtr<IServiceRelationEleveResponsable> s = DonnerServiceRelationEleveResponsable(liste);
//   s->CreerSurModele(lien, n);
// Threads: the user-interface thread, one call at a time.

#include "data/acces/ServicesPersonnes.h"
#include "services/base/ServiceOV.h"

#include <functional>

namespace orv {

class TServiceRelationEleveResponsable : public TServiceOV, public virtual IServiceRelationEleveResponsable
{
public:
    using TServiceOV::TServiceOV;
    ORV_INTERFACES(TServiceOV, IServiceRelationEleveResponsable)

    void CreerSurModele(TypeRelationEleveResponsable& ARelationEleveResponsable, uint32_t& ANumeroCree) override;
    void Modifier(uint32_t ANumeroRelationEleveResponsable,
                  TypeRelationEleveResponsable& ARelationEleveResponsable) override;
    void ModifierDestinataireBulletin(uint32_t ANumeroRelationEleveResponsable, bool ADestinataireBulletin) override;
    IPtr<IResultat> ModifierDestinataireBulletinTableau(const TTableauNumeros& ATableauRelationsEleveResponsable,
                                                        bool ADestinataireBulletin,
                                                        TypeOptionOperationTableau AOption) override;
    void ModifierDestinataireCourrier(uint32_t ANumeroRelationEleveResponsable, bool ADestinataireCourrier) override;
    IPtr<IResultat> ModifierDestinataireCourrierTableau(const TTableauNumeros& ATableauRelationsEleveResponsable,
                                                        bool ADestinataireCourrier,
                                                        TypeOptionOperationTableau AOption) override;
    void ModifierLienParente(uint32_t ANumeroRelationEleveResponsable, uint32_t ANumeroLienParente) override;
    IPtr<IResultat> ModifierLienParenteTableau(const TTableauNumeros& ATableauRelationsEleveResponsable,
                                               uint32_t ANumeroLienParente,
                                               TypeOptionOperationTableau AOption) override;
    void Supprimer(uint32_t ANumeroRelationEleveResponsable) override;
    IPtr<IResultat> SupprimerTableau(const TTableauNumeros& ATableauRelationsEleveResponsable,
                                     TypeOptionOperationTableau AOption) override;

protected:
    void DefinirProxies() override;

private:
    void VerifierRelation(const TypeRelationEleveResponsable& ARelation);
    void ModifierChamp(uint32_t ANumero, const std::function<void(TypeRelationEleveResponsable&)>& AChanger);
    IPtr<IResultat> Tableau(const TTableauNumeros& ANumeros, bool ASuppression,
                            TypeOptionOperationTableau AOption, const std::function<void(uint32_t)>& AElement);
};

} // namespace orv
