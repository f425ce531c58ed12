#pragma once
// TServiceSMSEnvoyeOV: the archive of the SMS sent, their texts held in the records. An SMS needs
// the telephone number it went to; the status, error and cost the sender reports are set
// together. A person who disappears is cleared from the SMS sent to or about him; the names stay.
// Threads: the user-interface thread, one call at a time.

#include "services/messages/ServiceMessagesBase.h"
#include "services/ressources/ServicesVoisins.h"

namespace orv {

struct TypeSMSEnvoye;

class TServiceSMSEnvoyeOV : public TServiceMessagesBase, public virtual IServiceSMSEnvoyeOV
{
public:
    using TServiceMessagesBase::TServiceMessagesBase;
    ORV_INTERFACES(TServiceMessagesBase, IServiceSMSEnvoyeOV)

    void Creer(const QString& APNSMID, double ADateEnvoi, TypeGenreIndividuMessage AGenreCible, const QString& ANomCible,
               const QString& ANomClasseCible, uint32_t ANumeroCible, TypeGenreIndividuMessage AGenreDestinataire,
               const QString& ANomDestinataire, const QString& ATelDestinataire, uint32_t ANumeroDestinataire,
               const QString& ALibelleSMSType, uint32_t ANumeroSMSType, const QString& ATexte,
               uint32_t& ANumeroCree) override;
    void GererSuppressionCibleOuDestinataire(TypeGenreIndividuMessage AGenre, uint32_t ANumero) override;
    void ModifierSMSType(uint32_t ANumeroSMSEnvoye, uint32_t ANumeroSMSType) override;
    IPtr<IResultat> ModifierSMSTypeTableau(const TNumeros& ATableauSMSEnvoyes, uint32_t ANumeroSMSType,
                                           TypeOptionOperationTableau AOption) override;
    void ModifierEtat(uint32_t ANumeroSMSEnvoye, int32_t ACodeStatut, const QString& AErreur, double ACout) override;
    void Supprimer(uint32_t ANumeroSMSEnvoye) override;
    IPtr<IResultat> SupprimerTableau(const TNumeros& ATableauSMSEnvoyes, TypeOptionOperationTableau AOption) override;
    IPtr<IResultat> SupprimerTous(TypeOptionOperationTableau AOption) override;

protected:
    void DefinirProxies() override;
};

} // namespace orv
