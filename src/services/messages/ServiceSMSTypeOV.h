#pragma once
// TServiceSMSTypeOV: the SMS templates of the base, their texts held in the records. Deleting a
// template first takes it from the SMS sent and the absences that name it.
// Threads: the user-interface thread, one call at a time.

#include "services/messages/ServiceMessagesBase.h"
#include "storage/messages/ServicesMessages.h"

namespace orv {

struct TypeSMSType;

class TServiceSMSTypeOV : public TServiceMessagesBase, public virtual IServiceSMSTypeOV
{
public:
    using TServiceMessagesBase::TServiceMessagesBase;
    ORV_INTERFACES(TServiceMessagesBase, IServiceSMSTypeOV)

    void Creer(TypeOrigineCreationSMSType AOrigine, TypeGenreIndividuMessage AGenreDestinataire,
               TypeCategorieMessage ACategorie, const QString& ALibelle, const QString& ATexte,
               const TypeOptionsVisibiliteMessage& AOptionsVisibilite, uint32_t& ANumeroCree) override;
    void Modifier(uint32_t ANumeroSMSType, TypeOrigineCreationSMSType AOrigine,
                  TypeGenreIndividuMessage AGenreDestinataire, TypeCategorieMessage ACategorie,
                  const QString& ALibelle, const QString& ATexte, bool AProposeParDefaut,
                  const TypeOptionsVisibiliteMessage& AOptionsVisibilite) override;
    void ModifierGenreDestinataire(uint32_t ANumeroSMSType, TypeGenreIndividuMessage AGenre) override;
    void ModifierCategorie(uint32_t ANumeroSMSType, TypeCategorieMessage ACategorie) override;
    void ModifierLibelle(uint32_t ANumeroSMSType, const QString& ALibelle) override;
    void ModifierTexte(uint32_t ANumeroSMSType, const QString& ATexte) override;
    void ModifierProposeParDefaut(uint32_t ANumeroSMSType, bool AProposeParDefaut) override;
    IPtr<IResultat> ModifierProposeParDefautTableau(const TNumeros& ATableauSMSTypes, bool AProposeParDefaut,
                                                    TypeOptionOperationTableau AOption) override;
    void Supprimer(uint32_t ANumeroSMSType) override;

protected:
    void DefinirProxies() override;
    // Takes the template from the SMS sent and the absences.
    virtual void NettoyerReferences(uint32_t ANumeroSMSType);

private:
    void Ecrire(uint32_t ANumero, bool AVerifierModifiable, const std::function<void(TypeSMSType&)>& AChanger);
};

} // namespace orv
