#pragma once
// TServiceMailTypeOV: the mail templates of the base (subject and text held in the record). No
// operation opens a transaction: each writes one record after the table's own protection check.
//
//   IPtr<IServiceMailTypeOV> s = liste->DonnerInterface<IServiceMailTypeOV>();
//   s->Creer(TypeOrigineCreationMailType::OCMT_Utilisateur, TypeCategorieModeleMail::CMM_Divers,
//            "Rappel", "Objet", "Texte", {}, n);
// Threads: the user-interface thread, one call at a time.

#include "core/objet/Interface.h"
#include "domain/messages/EnumerationsMessages.h"
#include "services/messages/ServiceMessagesBase.h"

#include <array>

namespace orv {

struct TypeMailType;

struct IServiceMailTypeOV : virtual IInterface
{
    ORV_INTERFACE("{B39AD632-1A0F-48D9-BC6D-C7F1D9CF3F73}")
    virtual void ModifierLibelle(uint32_t ANumeroMailType, const QString& ALibelle) = 0;
    virtual void ModifierObjet(uint32_t ANumeroMailType, const QString& AObjet) = 0;
    virtual void ModifierTexte(uint32_t ANumeroMailType, const QString& ATexte) = 0;
    virtual void Supprimer(uint32_t ANumeroMailType) = 0;
    virtual void Creer(TypeOrigineCreationMailType AOrigine, TypeCategorieModeleMail ACategorie, const QString& ALibelle,
                       const QString& AObjet, const QString& ATexte,
                       const TypeOptionsVisibiliteMessage& AOptionsVisibilite, uint32_t& ANumeroCree) = 0;
    // Rewrites every field given.
    virtual void Modifier(uint32_t ANumeroMailType, TypeOrigineCreationMailType AOrigine,
                          TypeCategorieModeleMail ACategorie, const QString& ALibelle, const QString& AObjet,
                          const QString& ATexte, const TypeOptionsVisibiliteMessage& AOptionsVisibilite) = 0;
};

// The operations of IServiceMailTypeOV in slot order, for the report of service operations without a test.
inline constexpr std::array OperationsIServiceMailTypeOV{"ModifierLibelle", "ModifierObjet", "ModifierTexte",
    "Supprimer", "Creer", "Modifier"};

class TServiceMailTypeOV : public TServiceMessagesBase, public virtual IServiceMailTypeOV
{
public:
    using TServiceMessagesBase::TServiceMessagesBase;
    ORV_INTERFACES(TServiceMessagesBase, IServiceMailTypeOV)

    void ModifierLibelle(uint32_t ANumeroMailType, const QString& ALibelle) override;
    void ModifierObjet(uint32_t ANumeroMailType, const QString& AObjet) override;
    void ModifierTexte(uint32_t ANumeroMailType, const QString& ATexte) override;
    void Supprimer(uint32_t ANumeroMailType) override;
    void Creer(TypeOrigineCreationMailType AOrigine, TypeCategorieModeleMail ACategorie, const QString& ALibelle,
               const QString& AObjet, const QString& ATexte, const TypeOptionsVisibiliteMessage& AOptionsVisibilite,
               uint32_t& ANumeroCree) override;
    void Modifier(uint32_t ANumeroMailType, TypeOrigineCreationMailType AOrigine, TypeCategorieModeleMail ACategorie,
                  const QString& ALibelle, const QString& AObjet, const QString& ATexte,
                  const TypeOptionsVisibiliteMessage& AOptionsVisibilite) override;

protected:
    void DefinirProxies() override;

private:
    void Ecrire(uint32_t ANumero, const std::function<void(TypeMailType&)>& AChanger);
};

} // namespace orv
