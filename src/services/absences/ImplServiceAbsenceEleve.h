#pragma once
// TServiceAbsenceEleve: the students' absence service. It names no user operation and checks no
// functional right. A period change (AjouterPeriode, SupprimerPeriode, ModifierReglement) runs in
// one transaction, so a write the base refuses (an unknown student or template) leaves every
// absence as it was; the other changes are single writes, each committed at once.
//
//   (void)CreerPartage<TServiceAbsenceEleve>(liste, netBase, base);
//   DonnerServiceAbsenceEleve(liste)->AjouterPeriode(eleve, 10, 0, 11, 19, false);
//
// Threads: the user-interface thread, one call at a time.

#include "data/acces/ServicesAbsences.h"
#include "services/base/ServiceOV.h"

namespace orv {

class TXiAbsenceEleve;
struct TypeAbsenceEleve;

class TServiceAbsenceEleve : public TServiceOV, public virtual IServiceAbsenceEleve
{
public:
    using TServiceOV::TServiceOV;
    ORV_INTERFACES(TServiceOV, IServiceAbsenceEleve)

    void AjouterPeriode(uint32_t ANumeroEleve, uint32_t ASemaineDebut, uint32_t APlaceDebut, uint32_t ASemaineFin,
                        uint32_t APlaceFin, bool AReglee) override;
    void SupprimerPeriode(uint32_t ANumeroEleve, uint32_t ASemaineDebut, uint32_t APlaceDebut, uint32_t ASemaineFin,
                          uint32_t APlaceFin) override;
    void ModifierReglement(uint32_t ANumeroAbsenceEleve, bool AReglee) override;
    IPtr<IResultat> ModifierReglementTableau(const TNumeros& ATableauAbsences, bool AReglee, TOption AOption) override;
    void ModifierLettreTypeEleve(uint32_t ANumeroAbsenceEleve, uint32_t ANumeroLettreTypeEleve) override;
    IPtr<IResultat> ModifierLettreTypeEleveTableau(const TNumeros& ATableauAbsences, uint32_t ANumeroLettreTypeEleve,
                                                   TOption AOption) override;
    void ModifierLettreTypeResponsable(uint32_t ANumeroAbsenceEleve, uint32_t ANumeroLettreTypeResponsable) override;
    IPtr<IResultat> ModifierLettreTypeResponsableTableau(const TNumeros& ATableauAbsences,
                                                         uint32_t ANumeroLettreTypeResponsable,
                                                         TOption AOption) override;
    void ModifierSMSTypeEleve(uint32_t ANumeroAbsenceEleve, uint32_t ANumeroSMSTypeEleve) override;
    IPtr<IResultat> ModifierSMSTypeEleveTableau(const TNumeros& ATableauAbsences, uint32_t ANumeroSMSTypeEleve,
                                                TOption AOption) override;
    void ModifierSMSTypeResponsable(uint32_t ANumeroAbsenceEleve, uint32_t ANumeroSMSTypeResponsable) override;
    IPtr<IResultat> ModifierSMSTypeResponsableTableau(const TNumeros& ATableauAbsences,
                                                      uint32_t ANumeroSMSTypeResponsable, TOption AOption) override;
    void ModifierCompteurLettresEnvoyees(uint32_t ANumeroAbsenceEleve, int32_t ANombreLettresEnvoyees) override;
    void ModifierCompteurSMSEnvoyes(uint32_t ANumeroAbsenceEleve, int32_t ANombreSMSEnvoyes) override;
    void Supprimer(uint32_t ANumeroAbsenceEleve) override;
    IPtr<IResultat> SupprimerTableau(const TNumeros& ATableauAbsences, TOption AOption) override;

    // The student must exist; each template must exist or be 0 (EExceptionArticleInexistant).
    void VerifierClesEtrangeres(const TypeAbsenceEleve& AArticle);

protected:
    void DefinirProxies() override;

private:
    TXiAbsenceEleve* Absences() const;
    void ChangerPeriode(uint32_t ANumeroEleve, uint32_t ASemaineDebut, uint32_t APlaceDebut, uint32_t ASemaineFin,
                        uint32_t APlaceFin, bool ASuppression, bool AReglee);
    // One field of one absence, written without a transaction of its own.
    template <class V>
    void ModifierChamp(uint32_t ANumeroAbsenceEleve, V TypeAbsenceEleve::*AChamp, V AValeur);
    template <class Element>
    IPtr<IResultat> Tableau(const TNumeros& ATableauAbsences, bool ASuppression, TOption AOption, Element&& AElement);
};

} // namespace orv
