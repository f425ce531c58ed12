// The tables around the cursus: modules of a cursus, contributions per course type, promotions
// following a cursus and their chosen contributions, courses serving a cursus.

#include "data/xi/ExceptionsXi.h"
#include "domain/testing/CursusEssai.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

using NumerosRelations = std::vector<uint32_t>;

// Google Test builds a new fixture for each test, so tables and numbers are not shared between
// tests. The helpers below create one article each and return its number; they let exceptions
// through, so a refused creation can be wrapped in EXPECT_THROW.
class RelationsCursus : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The creation order matters: the sorted expectations need FLicence below FMaster and
        // FAnalyse below FAlgebre.
        FLicence = T.UnCursus(QStringLiteral("Licence"));
        FMaster = T.UnCursus(QStringLiteral("Master"));
        FAnalyse = T.UnModule(QStringLiteral("Analyse"));
        FAlgebre = T.UnModule(QStringLiteral("Algèbre"));
    }

    // Accepts 0 or a repeated pair as it stands, so that the table itself has to refuse them.
    uint32_t CursusModule(uint32_t ACursus, uint32_t AModule)
    {
        TypeRelationCursusModule r;
        r.NumeroCursus = ACursus;
        r.NumeroModule = AModule;
        return T.CursusModules.CreerCS(r);
    }
    uint32_t TypeCours(const QString& ANom)
    {
        TypeTypologieCours t;
        // Initialised before the name is set, so that default values cannot overwrite it.
        T.C.Types->InitialiserArticle(t);
        t.Nom = ANom;
        return T.C.Types->CreerCS(t);
    }
    // The quotité only has to be plausible: no expectation reads back the value given here.
    uint32_t Apport(uint32_t AMatiereCursus, uint32_t AType, int32_t AQuotite)
    {
        TypeApportCursus a;
        a.NumeroMatiereCursus = AMatiereCursus;
        a.NumeroType = AType;
        a.QuotiteMatiere = AQuotite;
        return T.Apports.CreerCS(a);
    }
    // Left at their defaults, the calendar and the period are 0, which makes a promotion tied to
    // no calendar. The table accepts this, unlike a 0 resource or cursus.
    uint32_t Promotion(uint32_t ARessource, uint32_t ACursus, uint32_t ACalendrier = 0, uint32_t APeriode = 0)
    {
        TypeRessourceCursus r;
        r.NumeroRessource = ARessource;
        r.NumeroCursus = ACursus;
        r.NumeroCalendrier = ACalendrier;
        r.PeriodeCalendrier = APeriode;
        return T.RessourcesCursus.CreerCS(r);
    }
    // Takes the number of a resource-cursus relation, as returned by Promotion, not the number of
    // the resource.
    uint32_t Choix(uint32_t ARessourceCursus, uint32_t AApport)
    {
        TypePersonnalisationCursus p;
        p.NoRessourceCursus = ARessourceCursus;
        p.NoApportCursus = AApport;
        return T.Personnalisations.CreerCS(p);
    }
    uint32_t CoursCursus(uint32_t ACours, uint32_t ACursus)
    {
        TypeRelationCoursCursus r;
        r.NumeroCours = ACours;
        r.NumeroCursus = ACursus;
        return T.CoursCursus.CreerCS(r);
    }
    uint32_t Calendrier(const QString& ALibelle)
    {
        TypeCalendrier c;
        T.C.R.Calendriers->InitialiserArticle(c);
        c.Libelle = ALibelle;
        return T.C.R.Calendriers->CreerCS(c);
    }

    TTablesCursusEssai T;
    uint32_t FLicence = 0, FMaster = 0, FAnalyse = 0, FAlgebre = 0;
};

} // namespace

TEST_F(RelationsCursus, ModulesDesCursus)
{
    // Algèbre is linked before Analyse although its module number is higher. Relation order and
    // module order therefore differ, and the lists below can show which one is used.
    const uint32_t licenceAlgebre = CursusModule(FLicence, FAlgebre);
    const uint32_t licenceAnalyse = CursusModule(FLicence, FAnalyse);
    const uint32_t masterAnalyse = CursusModule(FMaster, FAnalyse);
    // The pair already exists as licenceAnalyse, so the unique index refuses it. The next two
    // lines cover the required references, one side at a time.
    EXPECT_THROW(CursusModule(FLicence, FAnalyse), EExceptionCreationImpossible);
    EXPECT_THROW(CursusModule(0, FAnalyse), EExceptionReferencementInvalide);
    EXPECT_THROW(CursusModule(FLicence, 0), EExceptionReferencementInvalide);

    EXPECT_EQ(T.CursusModules.NumeroArticleDeCursusEtModule(FMaster, FAnalyse), masterAnalyse);
    // Both the cursus and the module exist here; only the pair is missing, and the answer is 0
    // rather than an exception.
    EXPECT_EQ(T.CursusModules.NumeroArticleDeCursusEtModule(FMaster, FAlgebre), 0u);
    EXPECT_EQ(T.CursusModules.NumerosArticlesDeCursusNumero(FLicence), (NumerosRelations{licenceAnalyse, licenceAlgebre}))
        << "by module number";
    EXPECT_EQ(T.CursusModules.NumerosArticlesDeModuleNumero(FAnalyse), (NumerosRelations{licenceAnalyse, masterAnalyse}));
    EXPECT_EQ(T.CursusModules.NumerosModulesDeCursusNumero(FLicence), (NumerosRelations{FAnalyse, FAlgebre}));
    EXPECT_EQ(T.CursusModules.NumerosCursusDeModuleNumero(FAnalyse), (NumerosRelations{FLicence, FMaster}));

    // A cursus without relations must give empty lists, not an error.
    const uint32_t sansModule = T.UnCursus(QStringLiteral("Doctorat"));
    EXPECT_TRUE(T.CursusModules.NumerosArticlesDeCursusNumero(sansModule).empty());
    EXPECT_TRUE(T.CursusModules.NumerosModulesDeCursusNumero(sansModule).empty());
    // The relation licenceAlgebre still names this module, so its deletion is refused.
    EXPECT_THROW(T.Modules.DetruireCS(FAlgebre), EExceptionReferencementArticleSurSuppression);
}

TEST_F(RelationsCursus, ApportsParTypeDeCours)
{
    const uint32_t maths = T.UneMatiere(QStringLiteral("Maths"));
    // The genre goes with the kind of number passed last: a cursus here, a module on the next
    // line.
    const uint32_t mcLicence = T.UneMatiereCursus(maths, TypeGenreApport::ApportCursus, FLicence);
    const uint32_t mcAnalyse = T.UneMatiereCursus(maths, TypeGenreApport::ApportModule, FAnalyse);
    // Created in the order cm, td, tp, which is also their order in the lists sorted by type.
    const uint32_t cm = TypeCours(QStringLiteral("CM"));
    const uint32_t td = TypeCours(QStringLiteral("TD"));
    const uint32_t tp = TypeCours(QStringLiteral("TP"));

    // The TD contribution comes before the CM one, the reverse of the type order, so a list sorted
    // by article number would fail the checks below.
    const uint32_t licenceTd = Apport(mcLicence, td, 150);
    const uint32_t licenceCm = Apport(mcLicence, cm, 2000);
    const uint32_t analyseTd = Apport(mcAnalyse, td, 300);
    // The quotité differs from the 150 stored above, but only the subject-cursus and the type
    // count towards uniqueness.
    EXPECT_THROW(Apport(mcLicence, td, 100), EExceptionCreationImpossible) << "one contribution per course type";
    EXPECT_THROW(Apport(0, td, 100), EExceptionReferencementInvalide);
    EXPECT_THROW(Apport(mcAnalyse, 0, 100), EExceptionReferencementInvalide);

    TypeApportCursus nouveau;
    // Given a value first so that the check proves InitialiserArticle resets it, and does not just
    // leave a field that was already 0.
    nouveau.QuotiteMatiere = 5;
    T.Apports.InitialiserArticle(nouveau);
    EXPECT_EQ(nouveau.QuotiteMatiere, 0);

    EXPECT_EQ(T.Apports.NumeroArticleDeMatiereCursusEtType(mcLicence, td), licenceTd);
    EXPECT_EQ(T.Apports.GetNumeroArticleDeMatiereCursusEtType(mcLicence, cm), licenceCm);
    EXPECT_EQ(T.Apports.NumeroArticleDeMatiereCursusEtType(mcAnalyse, cm), 0u);
    // The CM contribution was created second but comes first, because its type number is lower.
    EXPECT_EQ(T.Apports.NumerosArticlesDeMatiereCursusNumero(mcLicence), (NumerosRelations{licenceCm, licenceTd}));
    EXPECT_EQ(T.Apports.NumerosTypesDeMatiereCursusNumero(mcLicence), (NumerosRelations{cm, td}));
    EXPECT_EQ(T.Apports.NumerosArticlesDeTypeNumero(td), (NumerosRelations{licenceTd, analyseTd}));
    // Both subject-cursus have a TD contribution; the result holds their numbers, not those of the
    // contributions.
    EXPECT_EQ(T.Apports.NumerosMatieresCursusDeTypeNumero(td), (NumerosRelations{mcLicence, mcAnalyse}));
    EXPECT_EQ(T.Apports.NombreArticlesDeTypeNumero(td), 2);
    // No contribution uses tp, so the count is 0.
    EXPECT_EQ(T.Apports.NombreArticlesDeTypeNumero(tp), 0);
    // Still used by analyseTd, so it cannot be deleted.
    EXPECT_THROW(T.MatieresCursus.DetruireCS(mcAnalyse), EExceptionReferencementArticleSurSuppression);
}

TEST_F(RelationsCursus, PromotionsSurLesPeriodes)
{
    const uint32_t l1 = T.C.R.Ressource(TypeGenreRessource::Classe, QStringLiteral("L1"));
    const uint32_t l2 = T.C.R.Ressource(TypeGenreRessource::Classe, QStringLiteral("L2"));
    const uint32_t sansCursus = T.C.R.Ressource(TypeGenreRessource::Classe, QStringLiteral("L3"));
    const uint32_t annee = Calendrier(QStringLiteral("Année"));
    const uint32_t autre = Calendrier(QStringLiteral("Autre"));

    // Period 2 is stored before period 1, so the order by period and the order by article number
    // are opposite.
    const uint32_t l1MasterP2 = Promotion(l1, FMaster, annee, 2);
    const uint32_t l1LicenceP1 = Promotion(l1, FLicence, annee, 1);
    const uint32_t l2Licence = Promotion(l2, FLicence);
    EXPECT_THROW(Promotion(l1, FLicence, autre, 3), EExceptionCreationImpossible)
        << "one cursus once per resource, whatever the period";
    EXPECT_THROW(Promotion(0, FLicence), EExceptionReferencementInvalide);
    EXPECT_THROW(Promotion(l2, 0), EExceptionReferencementInvalide);
    // No calendar 77 is created here. The calendar may be 0, but any other number must exist.
    EXPECT_THROW(Promotion(l2, FMaster, 77), EExceptionReferencementInvalide);

    EXPECT_EQ(T.RessourcesCursus.NumeroArticleDeRessourceEtCursus(l1, FLicence), l1LicenceP1);
    // The resource and the cursus both exist; this pair was refused or never made, so 0 is
    // returned.
    EXPECT_EQ(T.RessourcesCursus.NumeroArticleDeNumeroRessourceEtNumeroCursus(l2, FMaster), 0u);
    EXPECT_EQ(T.RessourcesCursus.NumerosArticlesDeRessourceNumero(l1), (NumerosRelations{l1LicenceP1, l1MasterP2}))
        << "by period";
    EXPECT_EQ(T.RessourcesCursus.NumerosCursusDeRessourceNumero(l1), (NumerosRelations{FLicence, FMaster}));
    EXPECT_EQ(T.RessourcesCursus.NumerosArticlesDeCursusNumero(FLicence), (NumerosRelations{l1LicenceP1, l2Licence}));
    EXPECT_EQ(T.RessourcesCursus.NumerosRessourcesDeCursusNumero(FLicence), (NumerosRelations{l1, l2}));
    // By calendar the relations follow article number, so period 2 comes first, unlike the list by
    // resource above.
    EXPECT_EQ(T.RessourcesCursus.NumerosArticlesDeCalendrierNumero(annee), (NumerosRelations{l1MasterP2, l1LicenceP1}));
    EXPECT_EQ(T.RessourcesCursus.NombreArticlesDeRessourceNumero(l1), 2);
    EXPECT_EQ(T.RessourcesCursus.NombreArticlesDeRessourceNumero(sansCursus), 0);
    EXPECT_EQ(T.RessourcesCursus.NombreArticlesDeCalendrierNumero(annee), 2);
    // Calendar 0 is searched like any other value and finds the one promotion made without a
    // calendar, l2Licence.
    EXPECT_EQ(T.RessourcesCursus.NombreArticlesDeCalendrierNumero(0), 1);
    EXPECT_EQ(T.RessourcesCursus.NombreArticlesDeCursusNumero(FMaster), 1);

    struct Cas { uint32_t Ressource; uint32_t Calendrier; uint32_t Periode; uint32_t Attendu; };
    // The calendar and the period must both match exactly. Period 0 does not stand for all
    // periods: l1 has periods 1 and 2 of the year, yet asking for 0 gives 0. For l2, stored with 0
    // and 0, the same period answers FLicence.
    const Cas cas[] = {
        {l1, annee, 1, FLicence},
        {l1, annee, 2, FMaster},
        {l1, annee, 0, 0},  // period 0 is the whole year only
        {l1, autre, 1, 0},
        {l2, 0, 0, FLicence},
        {sansCursus, 0, 0, 0},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(T.RessourcesCursus.NumeroCursusDeLaRessourceSurLaPeriodeDuCalendrier(c.Ressource, c.Calendrier,
                                                                                      c.Periode),
                  c.Attendu)
            << c.Ressource << " " << c.Calendrier << " " << c.Periode;

    // Two cursus in the same period: the first article of the resource answers.
    const uint32_t doctorat = T.UnCursus(QStringLiteral("Doctorat"));
    // Now l2 has two relations with calendar 0 and period 0. The Licence one has the lower article
    // number and must still win.
    Promotion(l2, doctorat);
    EXPECT_EQ(T.RessourcesCursus.NumeroCursusDeLaRessourceSurLaPeriodeDuCalendrier(l2, 0, 0), FLicence);

    // Resources come out by number. The second cursus of l2 changes nothing, since only the
    // relations of FLicence are looked at.
    EXPECT_EQ(T.RessourcesCursus.NumerosPromotionsDeCursus(FLicence), (NumerosRelations{l1, l2}));
    EXPECT_TRUE(T.RessourcesCursus.NumerosPromotionsDeCursus(T.UnCursus(QStringLiteral("Vide"))).empty());
    // Two promotions of l1 are placed on this calendar, which blocks its deletion.
    EXPECT_THROW(T.C.R.Calendriers->DetruireCS(annee), EExceptionReferencementArticleSurSuppression);
}

TEST_F(RelationsCursus, PersonnalisationDesPromotions)
{
    const uint32_t l1 = T.C.R.Ressource(TypeGenreRessource::Classe, QStringLiteral("L1"));
    const uint32_t l2 = T.C.R.Ressource(TypeGenreRessource::Classe, QStringLiteral("L2"));
    const uint32_t mc = T.UneMatiereCursus(T.UneMatiere(QStringLiteral("Maths")), TypeGenreApport::ApportCursus,
                                           FLicence);
    // TD is created before CM, so td has the lower contribution number.
    const uint32_t td = Apport(mc, TypeCours(QStringLiteral("TD")), 100);
    const uint32_t cm = Apport(mc, TypeCours(QStringLiteral("CM")), 200);
    const uint32_t l1Licence = Promotion(l1, FLicence);
    const uint32_t l2Licence = Promotion(l2, FLicence);

    // The choices are made in the opposite order, CM then TD. Sorted by contribution, l1Td must
    // therefore come before l1Cm.
    const uint32_t l1Cm = Choix(l1Licence, cm);
    const uint32_t l1Td = Choix(l1Licence, td);
    const uint32_t l2Td = Choix(l2Licence, td);
    // The same promotion cannot choose a contribution twice, though l2Licence may choose td as
    // well.
    EXPECT_THROW(Choix(l1Licence, td), EExceptionCreationImpossible);
    EXPECT_THROW(Choix(0, td), EExceptionReferencementInvalide);
    EXPECT_THROW(Choix(l1Licence, 0), EExceptionReferencementInvalide);

    EXPECT_EQ(T.Personnalisations.NumeroArticleDeRessourceCursusEtApportCursus(l1Licence, td), l1Td);
    // The second promotion chose only td, so asking it for cm gives 0.
    EXPECT_EQ(T.Personnalisations.NumeroArticleDeRessourceCursusEtApportCursus(l2Licence, cm), 0u);
    EXPECT_EQ(T.Personnalisations.NumerosArticlesDeRessourceCursusNumero(l1Licence), (NumerosRelations{l1Td, l1Cm}))
        << "by contribution";
    EXPECT_EQ(T.Personnalisations.NumerosApportCursusDeRessourceCursusNumero(l1Licence), (NumerosRelations{td, cm}));
    EXPECT_EQ(T.Personnalisations.NumerosArticlesDApportCursusNumero(td), (NumerosRelations{l1Td, l2Td}));
    EXPECT_EQ(T.Personnalisations.NumerosRessourcesCursusDApportCursusNumero(td),
              (NumerosRelations{l1Licence, l2Licence}));
    // Both deletions are blocked by a choice: l1Cm uses this contribution and l2Td uses the
    // promotion on the next line.
    EXPECT_THROW(T.Apports.DetruireCS(cm), EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(T.RessourcesCursus.DetruireCS(l2Licence), EExceptionReferencementArticleSurSuppression);
}

TEST_F(RelationsCursus, CursusDesCours)
{
    const uint32_t c1 = T.C.UnCours();
    const uint32_t c2 = T.C.UnCours();
    const uint32_t c3 = T.C.UnCours();
    // Master is linked before Licence on purpose: by relation c1 gives Master then Licence, by
    // cursus number the reverse. This is what tells NumerosCursusDuCours from
    // NumerosCursusDeCoursNumero below.
    const uint32_t c1Master = CoursCursus(c1, FMaster);
    const uint32_t c1Licence = CoursCursus(c1, FLicence);
    const uint32_t c2Licence = CoursCursus(c2, FLicence);
    EXPECT_THROW(CoursCursus(c1, FLicence), EExceptionCreationImpossible);
    EXPECT_THROW(CoursCursus(0, FLicence), EExceptionReferencementInvalide);
    // This refused creation leaves c3 without any cursus, as the later checks need.
    EXPECT_THROW(CoursCursus(c3, 0), EExceptionReferencementInvalide);

    EXPECT_EQ(T.CoursCursus.NumeroArticleDeCoursEtCursus(c1, FLicence), c1Licence);
    EXPECT_EQ(T.CoursCursus.NumeroArticleDeCoursEtCursus(c3, FLicence), 0u);
    EXPECT_EQ(T.CoursCursus.NumerosArticlesDeCoursNumero(c1), (NumerosRelations{c1Master, c1Licence}));
    EXPECT_EQ(T.CoursCursus.NumerosArticlesDeCursusNumero(FLicence), (NumerosRelations{c1Licence, c2Licence}));
    EXPECT_EQ(T.CoursCursus.NumerosCursusDeCoursNumero(c1), (NumerosRelations{FLicence, FMaster})) << "increasing";
    EXPECT_EQ(T.CoursCursus.NumerosCursusDuCours(c1), (NumerosRelations{FMaster, FLicence})) << "by relation";
    EXPECT_EQ(T.CoursCursus.NumerosCoursDeCursusNumero(FLicence), (NumerosRelations{c1, c2}));
    EXPECT_TRUE(T.CoursCursus.NumerosCursusDuCours(c3).empty());

    struct Cas { NumerosRelations Cours; bool DansTous; bool DansAuMoinsUn; };
    // The expected values are for FLicence, which c1 and c2 serve and c3 does not. With {c1, c3},
    // c3 makes the first answer false while c1 is enough for the second.
    const Cas cas[] = {
        {{}, true, false},  // nothing to contradict, nothing found
        {{c1, c2}, true, true},
        {{c1, c1}, true, true},  // a course listed twice changes nothing
        {{c2, c2, c2}, true, true},
        {{c1, c3}, false, true},
        {{c3}, false, false},
        {{c3, c3}, false, false},
        {{99}, false, false},  // an unknown course serves nothing
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(T.CoursCursus.LeCursusEstDansTousLesCours(FLicence, c.Cours), c.DansTous) << c.Cours.size();
        EXPECT_EQ(T.CoursCursus.LeCursusEstDansAuMoinsUnCours(FLicence, c.Cours), c.DansAuMoinsUn) << c.Cours.size();
    }
    // Only c1 serves the Master, so one course out of two is not enough.
    EXPECT_FALSE(T.CoursCursus.LeCursusEstDansTousLesCours(FMaster, {c1, c2}));
    // The course that fails is listed first, so the search has to go on to c1 to answer true.
    EXPECT_TRUE(T.CoursCursus.LeCursusEstDansAuMoinsUnCours(FMaster, {c2, c1}));
    // Deletion is refused while c2Licence names the course.
    EXPECT_THROW(T.C.Cours->DetruireCS(c2), EExceptionReferencementArticleSurSuppression);
}
