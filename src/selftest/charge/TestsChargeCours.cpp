/*
 * Builds courses out of what other load tests created, then deletes them. The subject, class and
 * teacher creation tests must have run first, since their remembered identities are the only
 * source for a course's contents. Identities are turned into article numbers at each draw, because
 * the course service works on numbers. The deletion helper is shared with the booking-request
 * tests.
 */
#include "selftest/charge/TestsChargeCours.h"

#include "business/services/ServiceCours.h"
#include "domain/cours/Cours.h"
#include "domain/enums/Enumerations.h"
#include "domain/matieres/Matiere.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Random.h"
#include "selftest/charge/BaseTestsCharge.h"
#include "selftest/charge/OperationTableauCharge.h"
#include "timetable/base/BaseXiOV.h"
#include "values/temps/Domaine.h"

namespace orv {

namespace {
// Courses last from 2 to 6 places.
constexpr uint32_t KDureesTirees = 5;
constexpr uint32_t KDureeMin = 2;
constexpr int32_t KSemainesAnnee = 52;
constexpr int32_t KFacteurCours = 10;

// The number of an article drawn among the identities a creation test remembers.
uint32_t NumeroTire(const TListeIdentsTraites& AIdents, const TXiClientServeur_& AXi)
{
    // The list must not be empty, as at() needs a valid index; the creation test returns before
    // drawing if one is.
    return AXi.IdentEnNumero(AIdents.at(qsizetype(Random(uint32_t(AIdents.size())))));
}
} // namespace

void SupprimerCoursDeCharge(TBaseXiOV& ABase, uint32_t ANumero)
{
    // The outcome comes back as a result, which LeverSiErreur turns into an exception so that a
    // failed deletion is not dropped.
    LeverSiErreur(DonnerServiceCours(ABase.ListeProxies())
                      ->SupprimerTableau({ANumero}, DomainePlein, false, {TypeEtatCours::Impose}, KContinuerSiErreur));
}

int32_t TTestDeChargeCreationCours::GetNbreEntitesACreer()
{
    // A count of 20 gives 200 courses.
    return KFacteurCours * TTestDeChargeCreationStd::GetNbreEntitesACreer();
}

void TTestDeChargeCreationCours::RunExecElementaire(uint32_t& AIdent, QString& AResumeContenu)
{
    const TListeIdentsTraites matieres = GetListeDesTraites(QStringLiteral("TTestDeChargeCreationMatieres"));
    const TListeIdentsTraites classes = GetListeDesTraites(QStringLiteral("TTestDeChargeCreationClasses"));
    const TListeIdentsTraites professeurs = GetListeDesTraites(QStringLiteral("TTestDeChargeCreationProfesseurs"));
    // On this early return AIdent and AResumeContenu keep the values they came in with.
    if (matieres.isEmpty() || classes.isEmpty() || professeurs.isEmpty())
        return;
    TBaseXiOV& base = BaseTestsCharge();
    // Random(5) gives 0 to 4, hence 2 to 6 places.
    const uint32_t duree = Random(KDureesTirees) + KDureeMin;
    const uint32_t matiere = NumeroTire(matieres, *base.XiMatiere());
    // Class and teacher are both looked up in the resource table, the subject in its own; an
    // identity means nothing in another table.
    const uint32_t classe = NumeroTire(classes, *base.XiRessource());
    const uint32_t professeur = NumeroTire(professeurs, *base.XiRessource());
    uint32_t numero = 0;
    // Two resources go with two full domains, so the two lists keep the same length.
    DonnerServiceCours(base.ListeProxies())
        ->Creer(matiere, duree, {classe, professeur}, {DomainePlein, DomainePlein}, false, DomainePlein, DomainePlein,
                KSemainesAnnee, false, false, {}, numero);
    AIdent = base.XiCours()->NumeroEnIdent(numero);
    AResumeContenu = QStringLiteral("Cours") + QString::number(AIdent);
}

void TTestDeChargeSuppressionCoursCrees::GetInformations(TXiClientServeur_*& AXi, QString& AClassNameCreation)
{
    AXi = BaseTestsCharge().XiCours();
    AClassNameCreation = QStringLiteral("TTestDeChargeCreationCours");
}

void TTestDeChargeSuppressionCoursCrees::Supprimer(uint32_t ANumero)
{
    SupprimerCoursDeCharge(BaseTestsCharge(), ANumero);
}

} // namespace orv
