#pragma once
// TServiceStatutProfesseur: the teacher-status service. It creates and changes statuses, and
// deletes one after moving its teachers, through the teacher service, to the other status
// whose coefficient is nearest the reference 0.4887, all in one transaction.
//
//   DonnerServiceStatutProfesseur(liste)->Supprimer(statut);   // its teachers change status first
//
// No operation checks a functional right.

#include "services/base/ServiceOV.h"
#include "storage/referentiel/ServicesReferentiel.h"

#include <functional>

namespace orv {

struct TypeStatutProfesseur;

class TServiceStatutProfesseur : public TServiceOV, public virtual IServiceStatutProfesseur
{
public:
    using TServiceOV::TServiceOV;
    ORV_INTERFACES(TServiceOV, IServiceStatutProfesseur)

    // The coefficient, times 10000, that a deleted status's teachers are moved nearest to.
    static constexpr double CoefficientRemplacement = 4887;

    void Creer(const QString& ANom, int32_t AQuotite, int32_t AT1, int32_t AT3, uint32_t& ANumero) override;
    void ModifierNom(uint32_t ANumero, const QString& ANom) override;
    void ModifierQuotite(uint32_t ANumero, int32_t AQuotite) override;
    void ModifierT1(uint32_t ANumero, int32_t AT1) override;
    void ModifierT2Forfait(uint32_t ANumero, int32_t AT2Forfait) override;
    void ModifierT3(uint32_t ANumero, int32_t AT3) override;
    void ModifierDefaut(uint32_t ANumero, bool ADefaut) override;
    void ModifierMaxT1ParSemaine(uint32_t ANumero, int32_t AMaxT1) override;
    void ModifierMaxT1ParCycle(uint32_t ANumero, int32_t AMaxT1) override;
    void ModifierDomaineApplication(uint32_t ANumero, const TypeDomaine& ADomaine) override;
    IPtr<IResultat> ModifierDomaineApplicationTableau(const std::vector<uint32_t>& ATableauStatutsProf,
                                                      const TypeDomaine& ADomAAjouter,
                                                      const TypeDomaine& ADomAEnlever,
                                                      TypeOptionOperationTableau AOption) override;
    void ModifierQuotiteHebdo(uint32_t ANumero, int32_t AQuotite) override;
    void Supprimer(uint32_t ANumero) override;
    IPtr<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauStatuts,
                                     TypeOptionOperationTableau AOption) override;

    // The status other than AHormis whose coefficient (x 10000) is nearest the reference, the
    // lowest number on a tie; 0 when there is no other status.
    uint32_t Remplacant(uint32_t AHormis) const;

protected:
    void DefinirProxies() override;

private:
    void ModifierChamp(uint32_t ANumero, const std::function<void(TypeStatutProfesseur&)>& AChanger);
};

} // namespace orv
