/*
 * Describes which operations the absence and course services offer and works out which of them no
 * test covers. Each descriptor is a static built at its first call and shared by reference
 * afterwards. The report builds both test suites without running them, gathers the names of their
 * methods through MethodesDe, and gives each set with its service's descriptor to TestsManquants.
 * An operation absent from a descriptor is therefore never reported, whether tested or not.
 */
#include "selftest/cours/DescripteursServicesCours.h"

#include "business/services/ServiceCours.h"
#include "data/acces/ServicesAbsences.h"
#include "selftest/cours/TestServiceOV_AbsenceEleve.h"
#include "selftest/cours/TestServiceOv_Cours.h"

#include <initializer_list>
#include <set>

namespace orv {

namespace {

// Every published method of ATest and of the suites under it.
void MethodesDe(const TTest& ATest, std::set<QString>& AMethodes)
{
    // Only leaves give a name: a suite's own name stays out, so an empty suite adds nothing. The
    // set keeps one copy of a name that several classes publish.
    if (!ATest.EstSuite()) {
        AMethodes.insert(ATest.GetName());
        return;
    }
    for (const TTest* t : ATest.Tests())
        MethodesDe(*t, AMethodes);
}

} // namespace

const TDescripteurServiceTeste& DescripteurServiceAbsenceEleve()
{
    // The names are matched against those of the test methods, so their spelling counts.
    // SupprimerPeriode, for one, stays in the report because its tests bear longer names such as
    // TesterSupprimerPeriodeComplete.
    static const TDescripteurServiceTeste d{
        IServiceAbsenceEleve::IID,
        QStringLiteral("IServiceAbsenceEleve"),
        {QStringLiteral("AjouterPeriode"), QStringLiteral("SupprimerPeriode"), QStringLiteral("ModifierReglement"),
         QStringLiteral("ModifierReglementTableau"), QStringLiteral("ModifierLettreTypeEleve"),
         QStringLiteral("ModifierLettreTypeEleveTableau"), QStringLiteral("ModifierLettreTypeResponsable"),
         QStringLiteral("ModifierLettreTypeResponsableTableau"), QStringLiteral("ModifierSMSTypeEleve"),
         QStringLiteral("ModifierSMSTypeEleveTableau"), QStringLiteral("ModifierSMSTypeResponsable"),
         QStringLiteral("ModifierSMSTypeResponsableTableau"), QStringLiteral("ModifierCompteurLettresEnvoyees"),
         QStringLiteral("ModifierCompteurSMSEnvoyes"), QStringLiteral("Supprimer"), QStringLiteral("SupprimerTableau")}};
    return d;
}

const TDescripteurServiceTeste& DescripteurServiceCours()
{
    // The lambda runs once, at the first call; it starts from an empty operation list and fills it
    // in the order written below.
    static const TDescripteurServiceTeste d = [] {
        TDescripteurServiceTeste r{IServiceCours::IID, QStringLiteral("IServiceCours"), {}};
        for (const char* operation : std::initializer_list<const char*>{
                 "Creer", "DupliquerTableau", "AffecterCursus", "AppliquerModeleCours", "ModifierCursus",
                 "ModifierCursusTableau", "ModifierPonderationTableau", "ModifierPonderationT2Tableau",
                 "ModifierTypologieTableau", "ModifierSiteTableau", "CreerProtection", "SupprimerProtection",
                 "SupprimerLesProtections", "ModifierProtection", "MAJRelationsCoursPourPere", "ModifierMemoTableau",
                 "ModifierMatiereTableauPere", "ModifierMatiere", "ModifierDureeTableau", "ModifierPlaceSurDomaine",
                 "DepositionnerTableau", "RendreNonPlacableTableau", "RendrePlacableTableau", "VerrouillerTableau",
                 "DeverrouillerTableau", "RemplacerRessourcesPourTableau", "AjouterRessource", "SoustraireRessource",
                 "ModifierEffectifTableau", "ModifierStatusExportLumerelTableau", "ModifierRegroupementTableau",
                 "ModifierRespecterPausesTableau", "AjouterUneDisponibilite", "AjouterUneDisponibiliteTableau",
                 "AjouterDisponibilite", "EnleverUneDisponibilite", "EnleverUneDisponibiliteTableau", "EnleverDisponibilite",
                 "SupprimerDisponibilitesDuGenre", "SupprimerTableau", "CompacterTableau", "Fractionner",
                 "AjouterGroupeDeSalles", "ModifierProprietesPlacementTableau", "ModifierMobiliteTableau",
                 "ModifierDomainesTableau", "ModifierDomaineRessourceTableau", "CreerRelationCours", "ModifierRelationCours",
                 "SupprimerRelationCours", "SupprimerRelationCoursPourRessource", "RegrouperCoursSimpleDansCoursPere",
                 "RegrouperSimpleOuFilsDansPere", "ModifierAppelOblig", "ModifierAppelObligTableau", "Permuter"}) {
            // The names are plain ASCII, which Latin-1 decodes unchanged.
            r.Operations << QString::fromLatin1(operation);
        }
        return r;
    }();
    return d;
}

QStringList TestsManquantsCours()
{
    // One set per service: both descriptors list SupprimerTableau, and in a shared set a test of
    // it for one service would count for the other as well.
    std::set<QString> absences;
    // The suite is a temporary destroyed at the end of this statement; what the report needs from
    // it outlives it as strings in the set.
    MethodesDe(*TTestServiceAbsenceEleve::Suite(), absences);
    std::set<QString> cours;
    MethodesDe(*TTestServiceCours::Suite(), cours);
    return TestsManquants(DescripteurServiceAbsenceEleve(), absences) + TestsManquants(DescripteurServiceCours(), cours);
}

} // namespace orv
