/*
 * Creates booking requests, each with its own course, then settles and deletes them. Creation
 * draws a teacher, subject, class and room from the identities other creation tests remember, so
 * those tests must come first. The change test validates the request if its course is placed and
 * refuses it otherwise. Both later stages also take care of the course, because one left behind
 * would keep hold of the resources it uses.
 */
#include "selftest/charge/TestsChargeDemandeReservation.h"

#include "business/services/ServiceCours.h"
#include "data/acces/ServicesOV.h"
#include "domain/cours/Cours.h"
#include "domain/enums/Enumerations.h"
#include "domain/matieres/Matiere.h"
#include "domain/reservations/DemandeReservation.h"
#include "domain/reservations/EnumerationsDemandeReservation.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Random.h"
#include "selftest/charge/BaseTestsCharge.h"
#include "selftest/charge/Messages.h"
#include "selftest/charge/OperationTableauCharge.h"
#include "selftest/charge/TestsChargeCours.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/DroitsBaseUtilisateurs.h"
#include "values/temps/Domaine.h"

#include <algorithm>

namespace orv {

namespace {

constexpr int32_t KFacteurDemandes = 10;
constexpr uint32_t KSemaines = 52;
constexpr uint32_t KEffectifs = 1000;

// The number of an article drawn among the identities a creation test remembers; an empty list
// is the iteration's range error.
uint32_t NumeroTireDeListe(const TListeIdentsTraites& AIdents, const TXiClientServeur_& AXi)
{
    // Tested before the draw, since at() has no valid index in an empty list. The course creation
    // test returns quietly in the same case; here the iteration fails.
    if (AIdents.isEmpty())
        throw Exception(QStringLiteral("Indice de liste hors limites (0)"));
    return AXi.IdentEnNumero(AIdents.at(qsizetype(Random(uint32_t(AIdents.size())))));
}

} // namespace

int32_t TTestDeChargeCreationDemandeReservation::GetNbreEntitesACreer()
{
    // A count of 15 gives 150 requests.
    return KFacteurDemandes * TTestDeChargeCreationStd::GetNbreEntitesACreer();
}

QString TTestDeChargeCreationDemandeReservation::RaisonRefusCreation()
{
    // An empty text means no objection. The pointer is tested before use, and having no rights
    // object leads to the refusal message, just as a profile that is not an administrator does.
    const IPtr<IDroitsBaseUtilisateurs> droits = DonnerDroitsBaseUtilisateurs();
    if (droits && droits->EstAdministrateurDuProfil(droits->NumeroProfilServeurCourant()))
        return {};
    return QString::fromUtf8(MessagesCharge::DemandesNonSupprimables);
}

void TTestDeChargeCreationDemandeReservation::RunExecElementaire(uint32_t& AIdent, QString& AResumeContenu)
{
    TBaseXiOV& base = BaseTestsCharge();
    const uint32_t places = base.ParametresTemps()->PlacesParJour();
    const uint32_t professeur =
        NumeroTireDeListe(GetListeDesTraites(QStringLiteral("TTestDeChargeCreationProfesseurs")), *base.XiRessource());
    // With 10 places a day, Random(9) + 1 gives 1 to 9, always shorter than the day. The floor of
    // 2 keeps the unsigned subtraction from reaching 0 or wrapping: with 1 place the length is 1.
    const uint32_t duree = Random(std::max<uint32_t>(places, 2) - 1) + 1;
    TypeDomaine semaine;
    // Random(52) gives 0 to 51, so adding 1 yields weeks 1 to 52.
    semaine.Ajouter(Random(KSemaines) + 1);
    const uint32_t matiere =
        NumeroTireDeListe(GetListeDesTraites(QStringLiteral("TTestDeChargeCreationMatieres")), *base.XiMatiere());
    // From 0 to 999, so a size of zero can occur.
    const uint32_t effectif = Random(KEffectifs);
    // With 10 places and a length of 4, the start is 0 to 5 and the booking ends within the day.
    // If the length fills the day, Random(1) gives 0, and the unsigned subtraction is never made
    // with a larger length.
    const uint32_t place = Random(places > duree ? places - duree : 1);
    const uint32_t classe =
        NumeroTireDeListe(GetListeDesTraites(QStringLiteral("TTestDeChargeCreationClasses")), *base.XiRessource());
    const uint32_t salle =
        NumeroTireDeListe(GetListeDesTraites(QStringLiteral("TTestDeChargeCreationSalles")), *base.XiRessource());
    uint32_t cours = 0;
    uint32_t numero = 0;
    // The teacher is both the requester and the first of the resources. The service fills in cours
    // and numero, but only numero is used here: the later tests find the course through the
    // request's NumeroCours.
    DonnerServiceDemandeReservation(base.ListeProxies())
        ->CreerSansCourExistant(TypeDemandeurDemandeReservation::ddrProfesseur, professeur, duree, semaine, matiere, 0,
                                0, TypeGenreCalendrier::P1, 0, effectif, place, TypeEtatLorsDemande::eld_Libre,
                                {professeur, classe, salle}, {}, {}, QString(), cours, numero);
    AIdent = base.XiDemandeReservation()->NumeroEnIdent(numero);
    // The summary shows the article number, while AIdent carries the identity.
    AResumeContenu = QString::number(numero);
}

void TTestDeChargeModificationDemandeReservationCrees::GetInformations(TXiClientServeur_*& AXi,
                                                                       QStringList& ATabClassNameCreation)
{
    AXi = BaseTestsCharge().XiDemandeReservation();
    ATabClassNameCreation = {QStringLiteral("TTestDeChargeCreationDemandeReservation")};
}

void TTestDeChargeModificationDemandeReservationCrees::RunExecElementaire(uint32_t ANumero, QString& AResumeContenu)
{
    TBaseXiOV& base = BaseTestsCharge();
    const IPtr<IServiceDemandeReservation> service = DonnerServiceDemandeReservation(base.ListeProxies());
    // Read before the state changes, because a refusal detaches the course and its number could no
    // longer be found from the request. Zero means no course.
    const uint32_t cours = base.XiDemandeReservation()->Get(ANumero).NumeroCours;
    TypeCours lu;
    // The order of the tests matters: lu is read only once TryGet has succeeded. A course that is
    // missing or in another state takes the refusal branch.
    const bool place = cours != 0 && base.XiCours()->TryGet(cours, lu) &&
                       (lu.Etat == TypeEtatCours::Impose || lu.Etat == TypeEtatCours::Pose);
    int32_t problemes = 0;
    // The rooms are copied while the course still exists, and the course is unlocked before
    // deletion because SupprimerCoursDeCharge does not force locks. The results of the first three
    // calls are dropped, so only the deletion reports its errors through LeverSiErreur.
    if (place) {
        (void)service->CopierSallesDansCoursAssociePourTableau({ANumero}, KContinuerSiErreur);
        (void)service->ModifierEtatDemandeTableau({ANumero}, TypeEtatDemandeReservation::tdrDemandeValidee, 0, true,
                                                  problemes, false, KContinuerSiErreur);
        (void)DonnerServiceCours(base.ListeProxies())->DeverrouillerTableau({cours}, KContinuerSiErreur);
        SupprimerCoursDeCharge(base, cours);
        AResumeContenu = QStringLiteral("Recreation de cours");
    } else {
        (void)service->ModifierEtatDemandeTableau({ANumero}, TypeEtatDemandeReservation::tdrDemandeRefusee, 0, true,
                                                  problemes, false, KContinuerSiErreur);
        // A refused request lets go of its course, which stays in the base: the course the
        // creation made for the request goes with the refusal, or nothing would delete it and the
        // subject, class, teacher and room it holds could not be deleted either.
        if (cours != 0 && base.XiCours()->Existe(cours) && base.XiDemandeReservation()->Get(ANumero).NumeroCours == 0 &&
            base.XiDemandeReservation()->NumerosArticlesDeCoursNumero(cours).empty())
            SupprimerCoursDeCharge(base, cours);
        AResumeContenu = QStringLiteral("Refus de cours");
    }
}

void TTestDeChargeSuppressionDemandeReservationCrees::GetInformations(TXiClientServeur_*& AXi,
                                                                      QString& AClassNameCreation)
{
    AXi = BaseTestsCharge().XiDemandeReservation();
    AClassNameCreation = QStringLiteral("TTestDeChargeCreationDemandeReservation");
}

void TTestDeChargeSuppressionDemandeReservationCrees::Supprimer(uint32_t ANumero)
{
    // The course number is taken from the request while the request still exists. The existence
    // test covers a course the change test has already deleted.
    TBaseXiOV& base = BaseTestsCharge();
    if (const uint32_t cours = base.XiDemandeReservation()->Get(ANumero).NumeroCours;
        cours != 0 && base.XiCours()->Existe(cours))
        SupprimerCoursDeCharge(base, cours);
    // Comes after the course: if deleting the course throws, the request is left in place and
    // still leads to it.
    LeverSiErreur(DonnerServiceDemandeReservation(base.ListeProxies())->SupprimerTableau({ANumero}, false, KContinuerSiErreur));
}

} // namespace orv
