#include "screens/planning/traitements/AppelsDemandeReservation.h"

#include "data/acces/Enveloppes.h"
#include "data/acces/ServicesOV.h"
#include "domain/enums/Enumerations.h"
#include "domain/reservations/DemandeReservation.h"
#include "domain/reservations/EnumerationsDemandeReservation.h"
#include "platform/rtl/Exception.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "values/conteneurs/ResultatOperationTableau.h"

namespace orv {

namespace {

// The service, raising when there is none: the caller's guard turns it into a failure.
IPtr<IServiceDemandeReservation> ServiceDemandes(const TAccesDemandesReservation& AAcces)
{
    IPtr<IServiceDemandeReservation> s = AAcces.Service ? AAcces.Service() : IPtr<IServiceDemandeReservation>();
    if (!s)
        throw Exception(QStringLiteral("Service des demandes de réservation absent"));
    return s;
}

bool DemandeCreeeExiste(const TAccesDemandesReservation& AAcces, uint32_t ANumero)
{
    return ANumero != 0 && AAcces.DemandeExiste && AAcces.DemandeExiste(ANumero);
}

// An answer given only on failure: none is a success.
bool ReponseAcceptee(IResultat* AResultat)
{
    return !AResultat || !AResultat->GetEstUneErreur();
}

// The full account of an array: it must be there and not an error; the count of its successes.
bool CompteAccepte(IResultat* AResultat, int32_t& ANombreSucces)
{
    const IPtr<IResultatOperationTableau> t = Supports<IResultatOperationTableau>(AResultat);
    ANombreSucces = t ? t->NombreSucces() : 0;
    return AResultat && !AResultat->GetEstUneErreur();
}

constexpr TypeOptionOperationTableau KContinuerDemandes = TypeOptionOperationTableau::OOT_ContinuerSiErreur;
// The account comes back whatever happened, so that the successes can be counted.
constexpr TypeOptionOperationTableau KCompteDemandes = TypeOptionOperationTableau::OOT_ContinuerSiErreurRetourSucces;

} // namespace

TAccesDemandesReservation AccesDemandesReservationBaseOuverte()
{
    TAccesDemandesReservation a;
    a.Service = [] { return enveloppes::ServiceOuvert<IServiceDemandeReservation>(); };
    a.DemandeExiste = [](uint32_t ANumero) {
        const TBaseXiOV* base = DonnerBaseXiOVCourante();
        return base && base->XiDemandeReservation() && base->XiDemandeReservation()->Existe(ANumero);
    };
    return a;
}

bool CreerDemandeAvecCours(const TAccesDemandesReservation& AAcces, TypeDemandeurDemandeReservation AGenreDemandeur,
                           uint32_t ANumeroDemandeur, uint32_t ANumeroCours, const TypeDomaine& ADomaineDemande,
                           uint32_t ANumeroSite, uint32_t ANumeroCalendrier, TypeGenreCalendrier APeriodeCalendrier,
                           uint32_t AEffectif, TypeEtatLorsDemande AEtatLorsDemande,
                           const std::vector<uint32_t>& ATableauSalle, const std::vector<uint32_t>& ATableauSousFamille,
                           const QString& ACommentaireDemandeur, uint32_t& ANumeroCree)
{
    ANumeroCree = 0;
    try {
        ServiceDemandes(AAcces)->CreerAvecCoursExistant(AGenreDemandeur, ANumeroDemandeur, ANumeroCours, ADomaineDemande,
                                                        ANumeroSite, ANumeroCalendrier, APeriodeCalendrier, AEffectif,
                                                        AEtatLorsDemande, ATableauSalle, ATableauSousFamille,
                                                        ACommentaireDemandeur, ANumeroCree);
        return DemandeCreeeExiste(AAcces, ANumeroCree);
    } catch (...) {
        return false;
    }
}

bool CreerDemandeSansCours(const TAccesDemandesReservation& AAcces, uint32_t ANumeroDemandeur, uint32_t ADureeDemande,
                           const TypeDomaine& ADomaineDemande, uint32_t APlace,
                           const std::vector<uint32_t>& ATableauRessource, uint32_t& ANumeroCoursCree,
                           uint32_t& ANumeroCree)
{
    ANumeroCoursCree = 0;
    ANumeroCree = 0;
    try {
        ServiceDemandes(AAcces)->CreerSansCourExistant(
            TypeDemandeurDemandeReservation::ddrUtilisateur, ANumeroDemandeur, ADureeDemande, ADomaineDemande, 0, 0, 0,
            TypeGenreCalendrier(0), 0, 0, APlace, TypeEtatLorsDemande(0), ATableauRessource, {}, {}, QString(),
            ANumeroCoursCree, ANumeroCree);
        return DemandeCreeeExiste(AAcces, ANumeroCree);
    } catch (...) {
        return false;
    }
}

bool ModifierEtatDemandes(const TAccesDemandesReservation& AAcces, const std::vector<uint32_t>& ATableauDemandeReservation,
                          TypeEtatDemandeReservation AEtatDemande, uint32_t ANumeroDemandeurProfesseur,
                          int32_t& ANombreSucces)
{
    ANombreSucces = 0;
    if (ATableauDemandeReservation.empty())
        return true;
    try {
        int32_t coursProbleme = 0;
        const IPtr<IResultat> r = ServiceDemandes(AAcces)->ModifierEtatDemandeTableau(
            ATableauDemandeReservation, AEtatDemande, ANumeroDemandeurProfesseur, true, coursProbleme, false,
            KCompteDemandes);
        return CompteAccepte(r.get(), ANombreSucces);
    } catch (...) {
        ANombreSucces = 0;
        return false;
    }
}

bool ModifierMotifTransfertDemandes(const TAccesDemandesReservation& AAcces,
                                    const std::vector<uint32_t>& ATableauDemandeReservation,
                                    const QString& AMotifTransfert)
{
    if (ATableauDemandeReservation.empty())
        return true;
    try {
        const IPtr<IResultat> r = ServiceDemandes(AAcces)->ModifierMotifTransfertTableau(
            ATableauDemandeReservation, AMotifTransfert, KContinuerDemandes);
        return ReponseAcceptee(r.get());
    } catch (...) {
        return false;
    }
}

bool AjouterDestinatairesDemandes(const TAccesDemandesReservation& AAcces,
                                  const std::vector<uint32_t>& ATableauDemandeReservation,
                                  const std::vector<uint32_t>& ATableauCopieUtilisateur,
                                  const std::vector<uint32_t>& ATableauCopieGroupeUtilisateur,
                                  uint32_t ANumeroCopieUtilisateurConnecte)
{
    if (ATableauDemandeReservation.empty())
        return true;
    try {
        const IPtr<IResultat> r = ServiceDemandes(AAcces)->AjouterDestinatairesTableau(
            ATableauDemandeReservation, ATableauCopieUtilisateur, ATableauCopieGroupeUtilisateur,
            ANumeroCopieUtilisateurConnecte, KContinuerDemandes);
        return ReponseAcceptee(r.get());
    } catch (...) {
        return false;
    }
}

bool SupprimerDestinatairesDemandes(const TAccesDemandesReservation& AAcces,
                                    const std::vector<uint32_t>& ATableauDemandeReservation,
                                    const std::vector<uint32_t>& ATableauCopieUtilisateur,
                                    const std::vector<uint32_t>& ATableauCopieGroupeUtilisateur,
                                    uint32_t ANumeroCopieUtilisateurConnecte)
{
    if (ATableauDemandeReservation.empty())
        return true;
    try {
        const IPtr<IResultat> r = ServiceDemandes(AAcces)->SupprimerDestinatairesTableau(
            ATableauDemandeReservation, ATableauCopieUtilisateur, ATableauCopieGroupeUtilisateur,
            ANumeroCopieUtilisateurConnecte, KContinuerDemandes);
        return ReponseAcceptee(r.get());
    } catch (...) {
        return false;
    }
}

bool CopierSallesDansCoursAssocies(const TAccesDemandesReservation& AAcces,
                                   const std::vector<uint32_t>& ATableauDemandeReservation, int32_t& ANombreSucces)
{
    ANombreSucces = 0;
    if (ATableauDemandeReservation.empty())
        return true;
    try {
        const IPtr<IResultat> r =
            ServiceDemandes(AAcces)->CopierSallesDansCoursAssociePourTableau(ATableauDemandeReservation, KCompteDemandes);
        return CompteAccepte(r.get(), ANombreSucces);
    } catch (...) {
        ANombreSucces = 0;
        return false;
    }
}

bool SupprimerDemandes(const TAccesDemandesReservation& AAcces, const std::vector<uint32_t>& ATableauDemandeReservation,
                       bool AOnforce)
{
    if (ATableauDemandeReservation.empty())
        return true;
    try {
        const IPtr<IResultat> r =
            ServiceDemandes(AAcces)->SupprimerTableau(ATableauDemandeReservation, AOnforce, KContinuerDemandes);
        return ReponseAcceptee(r.get());
    } catch (...) {
        return false;
    }
}

bool AjouterSalleDansCoursAssocie(const TAccesDemandesReservation& AAcces, uint32_t ANumeroDemandeReservation,
                                  uint32_t ANumeroSalle, const TypeDomaine& ADomaine, bool AAffectationPartielle)
{
    try {
        const IPtr<IResultat> r = ServiceDemandes(AAcces)->AjouterSalleDansCoursAssocie(
            ANumeroDemandeReservation, ANumeroSalle, ADomaine, AAffectationPartielle);
        return ReponseAcceptee(r.get());
    } catch (...) {
        return false;
    }
}

} // namespace orv
