#pragma once
// The services of the parents of students and of their ties to students (services/personnes
// writes them); the resource service, which also links resources with subjects, is in
// ServiceRessource.h. The records of the domain tables (TypeResponsable,
// TypeRelationEleveResponsable) are declared with their tables; the services pass them by
// reference. The parents' operations the client side does not call report themselves absent in
// a stand-in.

#include "data/acces/ServicesEleves.h"
#include "data/acces/ServiceRessource.h"

#include <cstdint>

namespace orv {

struct TypeResponsable;
struct TypeRelationEleveResponsable;

struct IServiceResponsable : virtual IInterface
{
    ORV_INTERFACE("{B6BE6F80-F2FB-4A30-80D3-8EEB35339204}")
    virtual void CreerSurModele(TypeResponsable& AResponsable, uint32_t& ANumeroCree) = 0;
    virtual void Modifier(uint32_t ANumeroResponsable, TypeResponsable& AResponsable) = 0;
    virtual IPtr<IResultat> ModifierAutorisationSMSTableau(const TTableauNumeros& ATableauResponsables, bool AValeur,
                                                           TypeOptionOperationTableau AOption) = 0;
    // Sets the parents' DestinataireEnvoiInfo.
    virtual IPtr<IResultat> ModifierAutorisationEmailTableau(const TTableauNumeros& ATableauResponsables, bool AValeur,
                                                             TypeOptionOperationTableau AOption) = 0;
    virtual IPtr<IResultat> SupprimerTableau(const TTableauNumeros& ATableauResponsables,
                                             TypeOptionOperationTableau AOption) = 0;

    // The operations the client side does not call: their bodies report them absent until a
    // service writes them.
    virtual void ModifierSituation(uint32_t /*ANumeroResponsable*/, uint32_t /*ANumeroSituation*/)
    {
        OperationServiceAbsente("IServiceResponsable", "ModifierSituation");
    }
    virtual IPtr<IResultat> ModifierSituationTableau(const TTableauNumeros& /*ATableauResponsables*/,
                                                     uint32_t /*ANumeroSituation*/, TypeOptionOperationTableau /*AOption*/)
    {
        OperationServiceAbsente("IServiceResponsable", "ModifierSituationTableau");
    }
    virtual void ModifierProfession(uint32_t /*ANumeroResponsable*/, uint32_t /*ANumeroProfession*/)
    {
        OperationServiceAbsente("IServiceResponsable", "ModifierProfession");
    }
    virtual IPtr<IResultat> ModifierProfessionTableau(const TTableauNumeros& /*ATableauResponsables*/,
                                                      uint32_t /*ANumeroProfession*/,
                                                      TypeOptionOperationTableau /*AOption*/)
    {
        OperationServiceAbsente("IServiceResponsable", "ModifierProfessionTableau");
    }
    virtual void ModifierAutorisationEmail(uint32_t /*ANumeroResponsable*/, bool /*AAutorisationEmail*/)
    {
        OperationServiceAbsente("IServiceResponsable", "ModifierAutorisationEmail");
    }
    virtual void ModifierAutorisationSMS(uint32_t /*ANumeroResponsable*/, bool /*AAutorisationSMS*/)
    {
        OperationServiceAbsente("IServiceResponsable", "ModifierAutorisationSMS");
    }
    virtual void ModifierCivilite(uint32_t /*ANumeroResponsable*/, uint32_t /*ANumeroCivilite*/)
    {
        OperationServiceAbsente("IServiceResponsable", "ModifierCivilite");
    }
    virtual IPtr<IResultat> ModifierCiviliteTableau(const TTableauNumeros& /*ATableauResponsables*/,
                                                    uint32_t /*ANumeroCivilite*/, TypeOptionOperationTableau /*AOption*/)
    {
        OperationServiceAbsente("IServiceResponsable", "ModifierCiviliteTableau");
    }
    // Deletes the parent with his ties to students, and clears him from the letters and SMS sent.
    virtual void Supprimer(uint32_t /*ANumeroResponsable*/) { OperationServiceAbsente("IServiceResponsable", "Supprimer"); }
    virtual void ModifierTelephonePortableIndicatif(uint32_t /*ANumeroResponsable*/, const QString& /*AIndicatif*/)
    {
        OperationServiceAbsente("IServiceResponsable", "ModifierTelephonePortableIndicatif");
    }
    virtual IPtr<IResultat> ModifierTelephonePortableIndicatifTableau(const TTableauNumeros& /*ATableauResponsables*/,
                                                                      const QString& /*AIndicatif*/,
                                                                      TypeOptionOperationTableau /*AOption*/)
    {
        OperationServiceAbsente("IServiceResponsable", "ModifierTelephonePortableIndicatifTableau");
    }
};

// The ties between a student and a parent: the parent's level for the student (1 or 2), the
// kind of family tie, whether he receives the reports and the mail.
struct IServiceRelationEleveResponsable : virtual IInterface
{
    ORV_INTERFACE("{E8167A32-316E-418D-ACCE-6EFABF63E716}")
    virtual void CreerSurModele(TypeRelationEleveResponsable& ARelationEleveResponsable, uint32_t& ANumeroCree) = 0;
    // Writes the record in place of the stored one, whose ident it receives.
    virtual void Modifier(uint32_t ANumeroRelationEleveResponsable,
                          TypeRelationEleveResponsable& ARelationEleveResponsable) = 0;
    virtual void ModifierDestinataireBulletin(uint32_t ANumeroRelationEleveResponsable, bool ADestinataireBulletin) = 0;
    virtual IPtr<IResultat> ModifierDestinataireBulletinTableau(const TTableauNumeros& ATableauRelationsEleveResponsable,
                                                                bool ADestinataireBulletin,
                                                                TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierDestinataireCourrier(uint32_t ANumeroRelationEleveResponsable, bool ADestinataireCourrier) = 0;
    virtual IPtr<IResultat> ModifierDestinataireCourrierTableau(const TTableauNumeros& ATableauRelationsEleveResponsable,
                                                                bool ADestinataireCourrier,
                                                                TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierLienParente(uint32_t ANumeroRelationEleveResponsable, uint32_t ANumeroLienParente) = 0;
    virtual IPtr<IResultat> ModifierLienParenteTableau(const TTableauNumeros& ATableauRelationsEleveResponsable,
                                                       uint32_t ANumeroLienParente,
                                                       TypeOptionOperationTableau AOption) = 0;
    virtual void Supprimer(uint32_t ANumeroRelationEleveResponsable) = 0;
    virtual IPtr<IResultat> SupprimerTableau(const TTableauNumeros& ATableauRelationsEleveResponsable,
                                             TypeOptionOperationTableau AOption) = 0;
};

inline IPtr<IServiceResponsable> DonnerServiceResponsable(const TListeProxiesServicesInvocables* AListe)
{
    return DonnerServiceOV<IServiceResponsable>(AListe);
}

inline IPtr<IServiceRelationEleveResponsable> DonnerServiceRelationEleveResponsable(
    const TListeProxiesServicesInvocables* AListe)
{
    return DonnerServiceOV<IServiceRelationEleveResponsable>(AListe);
}

} // namespace orv
