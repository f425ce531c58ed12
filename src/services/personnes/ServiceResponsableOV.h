#pragma once
// TServiceResponsable: the parents of the students, by whole records or field by field. No
// functional right is asked; every reference is checked before the write. Deleting a parent
// takes his ties to students with him and clears him from the letters and SMS sent, in one
// transaction.
//
//   IPtr<IServiceResponsable> s = DonnerServiceResponsable(base->ListeProxies());
//   s->Modifier(n, record);   // record.Ident holds the stored ident afterwards
// Threads: the user-interface thread, one call at a time.

#include "data/acces/ServicesPersonnes.h"
#include "services/base/ServiceOV.h"

#include <functional>

namespace orv {

class TServiceResponsable : public TServiceOV, public virtual IServiceResponsable
{
public:
    using TServiceOV::TServiceOV;
    ORV_INTERFACES(TServiceOV, IServiceResponsable)

    void CreerSurModele(TypeResponsable& AResponsable, uint32_t& ANumeroCree) override;
    void Modifier(uint32_t ANumeroResponsable, TypeResponsable& AResponsable) override;
    void ModifierSituation(uint32_t ANumeroResponsable, uint32_t ANumeroSituation) override;
    IPtr<IResultat> ModifierSituationTableau(const TTableauNumeros& ATableauResponsables, uint32_t ANumeroSituation,
                                             TypeOptionOperationTableau AOption) override;
    void ModifierProfession(uint32_t ANumeroResponsable, uint32_t ANumeroProfession) override;
    IPtr<IResultat> ModifierProfessionTableau(const TTableauNumeros& ATableauResponsables, uint32_t ANumeroProfession,
                                              TypeOptionOperationTableau AOption) override;
    void ModifierAutorisationEmail(uint32_t ANumeroResponsable, bool AAutorisationEmail) override;
    IPtr<IResultat> ModifierAutorisationEmailTableau(const TTableauNumeros& ATableauResponsables, bool AValeur,
                                                     TypeOptionOperationTableau AOption) override;
    void ModifierAutorisationSMS(uint32_t ANumeroResponsable, bool AAutorisationSMS) override;
    IPtr<IResultat> ModifierAutorisationSMSTableau(const TTableauNumeros& ATableauResponsables, bool AValeur,
                                                   TypeOptionOperationTableau AOption) override;
    void ModifierCivilite(uint32_t ANumeroResponsable, uint32_t ANumeroCivilite) override;
    IPtr<IResultat> ModifierCiviliteTableau(const TTableauNumeros& ATableauResponsables, uint32_t ANumeroCivilite,
                                            TypeOptionOperationTableau AOption) override;
    void Supprimer(uint32_t ANumeroResponsable) override;
    IPtr<IResultat> SupprimerTableau(const TTableauNumeros& ATableauResponsables,
                                     TypeOptionOperationTableau AOption) override;
    void ModifierTelephonePortableIndicatif(uint32_t ANumeroResponsable, const QString& AIndicatif) override;
    IPtr<IResultat> ModifierTelephonePortableIndicatifTableau(const TTableauNumeros& ATableauResponsables,
                                                              const QString& AIndicatif,
                                                              TypeOptionOperationTableau AOption) override;

protected:
    void DefinirProxies() override;

private:
    void VerifierReferences(const TypeResponsable& AResponsable);
    void ModifierChamp(uint32_t ANumeroResponsable, const std::function<void(TypeResponsable&)>& AChanger);
    IPtr<IResultat> Tableau(const TTableauNumeros& ANumeros, TypeOptionOperationTableau AOption,
                            const std::function<void(uint32_t)>& AElement);
};

} // namespace orv
