#include "mail/publipostage/absences/ClientAbsences.h"

#include "core/serialisation/Resultat.h"
#include "data/acces/ServicesAbsences.h"
#include "timetable/base/BaseXiOV.h"
#include "values/conteneurs/ResultatOperationTableau.h"

namespace orv {

namespace {

template <class F>
bool Appeler(TBaseXiOV& ABase, F&& AAppel) noexcept
{
    try {
        AAppel(*DonnerServiceAbsenceEleve(ABase.ListeProxies()));
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace

bool AjouterPeriodeAbsence(TBaseXiOV& ABase, uint32_t ANumeroEleve, uint32_t ASemaineDebut, uint32_t APlaceDebut,
                           uint32_t ASemaineFin, uint32_t APlaceFin, bool AReglee)
{
    return Appeler(ABase, [&](IServiceAbsenceEleve& S) {
        S.AjouterPeriode(ANumeroEleve, ASemaineDebut, APlaceDebut, ASemaineFin, APlaceFin, AReglee);
    });
}

bool SupprimerPeriodeAbsence(TBaseXiOV& ABase, uint32_t ANumeroEleve, uint32_t ASemaineDebut, uint32_t APlaceDebut,
                             uint32_t ASemaineFin, uint32_t APlaceFin)
{
    return Appeler(ABase, [&](IServiceAbsenceEleve& S) {
        S.SupprimerPeriode(ANumeroEleve, ASemaineDebut, APlaceDebut, ASemaineFin, APlaceFin);
    });
}

bool ModifierReglementAbsence(TBaseXiOV& ABase, uint32_t AAbsence, bool AReglee)
{
    return Appeler(ABase, [&](IServiceAbsenceEleve& S) { S.ModifierReglement(AAbsence, AReglee); });
}

bool ModifierReglementAbsences(TBaseXiOV& ABase, const std::vector<uint32_t>& AAbsences, bool AReglee)
{
    if (AAbsences.empty())
        return true;
    bool accepte = false;
    const bool appele = Appeler(ABase, [&](IServiceAbsenceEleve& S) {
        const IPtr<IResultat> r = S.ModifierReglementTableau(AAbsences, AReglee, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
        accepte = !r || !r->GetEstUneErreur();
    });
    return appele && accepte;
}

bool ModifierLettreTypeEleveAbsence(TBaseXiOV& ABase, uint32_t AAbsence, uint32_t ALettreType)
{
    return Appeler(ABase, [&](IServiceAbsenceEleve& S) { S.ModifierLettreTypeEleve(AAbsence, ALettreType); });
}

bool ModifierLettreTypeResponsableAbsence(TBaseXiOV& ABase, uint32_t AAbsence, uint32_t ALettreType)
{
    return Appeler(ABase, [&](IServiceAbsenceEleve& S) { S.ModifierLettreTypeResponsable(AAbsence, ALettreType); });
}

bool ModifierSMSTypeEleveAbsence(TBaseXiOV& ABase, uint32_t AAbsence, uint32_t ASMSType)
{
    return Appeler(ABase, [&](IServiceAbsenceEleve& S) { S.ModifierSMSTypeEleve(AAbsence, ASMSType); });
}

bool ModifierSMSTypeResponsableAbsence(TBaseXiOV& ABase, uint32_t AAbsence, uint32_t ASMSType)
{
    return Appeler(ABase, [&](IServiceAbsenceEleve& S) { S.ModifierSMSTypeResponsable(AAbsence, ASMSType); });
}

bool ModifierCompteurLettresEnvoyeesAbsence(TBaseXiOV& ABase, uint32_t AAbsence, int32_t ANombre)
{
    return Appeler(ABase, [&](IServiceAbsenceEleve& S) { S.ModifierCompteurLettresEnvoyees(AAbsence, ANombre); });
}

bool ModifierCompteurSMSEnvoyesAbsence(TBaseXiOV& ABase, uint32_t AAbsence, int32_t ANombre)
{
    return Appeler(ABase, [&](IServiceAbsenceEleve& S) { S.ModifierCompteurSMSEnvoyes(AAbsence, ANombre); });
}

} // namespace orv
