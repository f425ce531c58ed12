#pragma once
// The services of students' absences and of the calls of courses, in slot order. The operations
// without result apply their change or raise; those on arrays answer the collector of the array
// (none when everything went through, as the option asks). A service that offers only part of
// an interface (a test's) leaves the others raising EServiceOperationAbsente.
//
//   DonnerServiceAbsenceEleve(base->ListeProxies())->AjouterPeriode(eleve, 10, 0, 11, 19, false);

#include "core/serialisation/Resultat.h"
#include "data/acces/ServicesOV.h"
#include "values/conteneurs/ResultatOperationTableau.h"

#include <cstdint>
#include <vector>

namespace orv {

struct TypeAppel;

// Periods of absence are closed intervals of positions (week of the school year, place in the
// week). A period change joins or cuts the student's absences it touches and never changes
// locked weeks; each runs as one whole (a refusal leaves the absences as they were).
struct IServiceAbsenceEleve : virtual IInterface
{
    ORV_INTERFACE("{DA117C39-30F5-414F-BDFC-3EE0CA495D6E}")
    using TNumeros = std::vector<uint32_t>;
    using TOption = TypeOptionOperationTableau;

    virtual void AjouterPeriode(uint32_t ANumeroEleve, uint32_t ASemaineDebut, uint32_t APlaceDebut,
                                uint32_t ASemaineFin, uint32_t APlaceFin, bool AReglee) = 0;
    virtual void SupprimerPeriode(uint32_t ANumeroEleve, uint32_t ASemaineDebut, uint32_t APlaceDebut,
                                  uint32_t ASemaineFin, uint32_t APlaceFin) = 0;
    virtual void ModifierReglement(uint32_t /*ANumeroAbsenceEleve*/, bool /*AReglee*/)
    {
        OperationServiceAbsente("IServiceAbsenceEleve", "ModifierReglement");
    }
    virtual IPtr<IResultat> ModifierReglementTableau(const TNumeros& /*ATableauAbsences*/, bool /*AReglee*/,
                                                     TOption /*AOption*/)
    {
        OperationServiceAbsente("IServiceAbsenceEleve", "ModifierReglementTableau");
    }
    virtual void ModifierLettreTypeEleve(uint32_t /*ANumeroAbsenceEleve*/, uint32_t /*ANumeroLettreTypeEleve*/)
    {
        OperationServiceAbsente("IServiceAbsenceEleve", "ModifierLettreTypeEleve");
    }
    virtual IPtr<IResultat> ModifierLettreTypeEleveTableau(const TNumeros& /*ATableauAbsences*/,
                                                           uint32_t /*ANumeroLettreTypeEleve*/, TOption /*AOption*/)
    {
        OperationServiceAbsente("IServiceAbsenceEleve", "ModifierLettreTypeEleveTableau");
    }
    virtual void ModifierLettreTypeResponsable(uint32_t /*ANumeroAbsenceEleve*/,
                                               uint32_t /*ANumeroLettreTypeResponsable*/)
    {
        OperationServiceAbsente("IServiceAbsenceEleve", "ModifierLettreTypeResponsable");
    }
    virtual IPtr<IResultat> ModifierLettreTypeResponsableTableau(const TNumeros& /*ATableauAbsences*/,
                                                                 uint32_t /*ANumeroLettreTypeResponsable*/,
                                                                 TOption /*AOption*/)
    {
        OperationServiceAbsente("IServiceAbsenceEleve", "ModifierLettreTypeResponsableTableau");
    }
    virtual void ModifierSMSTypeEleve(uint32_t /*ANumeroAbsenceEleve*/, uint32_t /*ANumeroSMSTypeEleve*/)
    {
        OperationServiceAbsente("IServiceAbsenceEleve", "ModifierSMSTypeEleve");
    }
    virtual IPtr<IResultat> ModifierSMSTypeEleveTableau(const TNumeros& /*ATableauAbsences*/,
                                                        uint32_t /*ANumeroSMSTypeEleve*/, TOption /*AOption*/)
    {
        OperationServiceAbsente("IServiceAbsenceEleve", "ModifierSMSTypeEleveTableau");
    }
    virtual void ModifierSMSTypeResponsable(uint32_t /*ANumeroAbsenceEleve*/, uint32_t /*ANumeroSMSTypeResponsable*/)
    {
        OperationServiceAbsente("IServiceAbsenceEleve", "ModifierSMSTypeResponsable");
    }
    virtual IPtr<IResultat> ModifierSMSTypeResponsableTableau(const TNumeros& /*ATableauAbsences*/,
                                                              uint32_t /*ANumeroSMSTypeResponsable*/,
                                                              TOption /*AOption*/)
    {
        OperationServiceAbsente("IServiceAbsenceEleve", "ModifierSMSTypeResponsableTableau");
    }
    // The counters are set, not added to.
    virtual void ModifierCompteurLettresEnvoyees(uint32_t /*ANumeroAbsenceEleve*/, int32_t /*ANombreLettresEnvoyees*/)
    {
        OperationServiceAbsente("IServiceAbsenceEleve", "ModifierCompteurLettresEnvoyees");
    }
    virtual void ModifierCompteurSMSEnvoyes(uint32_t /*ANumeroAbsenceEleve*/, int32_t /*ANombreSMSEnvoyes*/)
    {
        OperationServiceAbsente("IServiceAbsenceEleve", "ModifierCompteurSMSEnvoyes");
    }
    virtual void Supprimer(uint32_t /*ANumeroAbsenceEleve*/)
    {
        OperationServiceAbsente("IServiceAbsenceEleve", "Supprimer");
    }
    virtual IPtr<IResultat> SupprimerTableau(const TNumeros& /*ATableauAbsences*/, TOption /*AOption*/)
    {
        OperationServiceAbsente("IServiceAbsenceEleve", "SupprimerTableau");
    }
};

// The roll calls of courses, one record per course and week. No right is checked.
struct IServiceAppel : virtual IInterface
{
    ORV_INTERFACE("{D6BCE6A2-716C-4943-A2BA-90752AF622E5}")
    // A call made from the given record (its Ident is ignored); ANumeroCree its number.
    virtual void CreerSurModele(TypeAppel& AAppel, uint32_t& ANumeroCree) = 0;
    virtual void Creer(uint32_t ANumeroCours, uint32_t ASemaine, uint32_t& ANumeroCree) = 0;
    virtual void Supprimer(uint32_t ANumeroAppel) = 0;
    virtual IPtr<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauAppels,
                                             TypeOptionOperationTableau AOption) = 0;
};

inline IPtr<IServiceAbsenceEleve> DonnerServiceAbsenceEleve(const TListeProxiesServicesInvocables* AListe)
{
    return DonnerServiceOV<IServiceAbsenceEleve>(AListe);
}
inline IPtr<IServiceAppel> DonnerServiceAppel(const TListeProxiesServicesInvocables* AListe)
{
    return DonnerServiceOV<IServiceAppel>(AListe);
}

} // namespace orv
