// The rows of a course's export detail: one a week of a placed course by date, a parent's
// sub-courses, the red explanations, nothing for the courses the export leaves out, and the base
// as it was after the simulation, also when it raises.

#include "exchange/lumerel/DetailExportLumerel.h"

#include "data/basexi/BaseXi.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "exchange/lumerel/AffichageDetailExportLumerel.h"
#include "platform/rtl/Exception.h"
#include "rules/testing/ParametresUtilisateurEssai.h"
#include "runtime/testing/TraductionsEssai.h"
#include "runtime/traduction/Dictionnaire.h"
#include "services/ressources/ServicesRessourcesOV.h"
#include "services/testing/EnvironnementServiceCoursEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessources.h"

#include <gtest/gtest.h>

#include <functional>

namespace orv {
namespace {

using TGD = TypeGenreRessource;
using SD = TypeStatusExportationLumerel;
using ED = TypeEtatCours;
using BD = test::TBaseEssaiVide;

// Display settings whose labels can be made to raise, to fail the detail once courses are split.
class TParametresQuiLevent : public test::TParametresUtilisateurEssai
{
public:
    // The flag is read at each call, so a test can switch the failure on and off between two
    // fillings of the same fixture.
    const TypeLibellesAffichage& LibellesAffichage() const override
    {
        if (Lever)
            throw Exception(QStringLiteral("libellés illisibles"));
        return test::TParametresUtilisateurEssai::LibellesAffichage();
    }
    bool Lever = false;
};

// The texts the explanations are made of, so that a missing or swapped part shows.
QHash<QString, QString> TraductionsDetail()
{
    // The colon belongs to the first text, while the space after it is added by the code that
    // joins the parts: "Non exporté :" and "non placé" give "Non exporté : non placé". The last
    // entry is the word between the two ends of a period.
    return {{QStringLiteral("EcrAffCoursDetailExportLUMERELNonExporteLUMEREL"), QStringLiteral("Non exporté :")},
            {QStringLiteral("EcrListeCoursCoursSeulementService"), QStringLiteral("Service seulement")},
            {QStringLiteral("EcrListeCoursCoursNonPlacePasOZM"), QStringLiteral("non placé")},
            {QStringLiteral("EcrListeCoursIlNeContientAucunEleve"), QStringLiteral("sans élève")},
            {QStringLiteral("EcrListeCoursIlNeContientAucunProfesseur"), QStringLiteral("sans professeur")},
            {QStringLiteral("SupConstà1"), QStringLiteral("à")}};
}

// Each test gets a fresh empty base with one teacher and one class, the dictionary and the
// resource services. Tests make courses with Cours or Simple, take Etat, call Remplir, then
// compare Etat again: the equality is what proves the rollback.
class DetailExportLumerel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here makes GoogleTest skip the test body, so no test compares texts
        // against an unloaded dictionary.
        ASSERT_TRUE(Traductions.Charger(TraductionsDetail()));
        CreerServicesRessources(&E.Liste, nullptr, E.F.Base, IPtr<ISourceDroitsUtilisateur>(E.Droits.get()));
        // The base is handed a pointer to a member of this fixture, which is why TearDown has to
        // take it back.
        TSetupBaseXi::SetListeProxies(E.F.Base, &E.Liste);
        Professeur = E.F.Ressource(TGD::Professeur, QStringLiteral("Durand"));
        Classe = E.F.Ressource(TGD::Classe, QStringLiteral("6A"));
        E.F.Relier(Classe, Classe);
    }
    // Runs before the members are destroyed, so the base no longer points to the list when the
    // environment goes.
    void TearDown() override { TSetupBaseXi::SetListeProxies(E.F.Base, nullptr); }

    // A course of the teacher (unless AAvecProfesseur is false) and the class on its weeks.
    uint32_t Cours(TypeParenteCours AParente, ED AEtat, uint32_t APlace, const TypeDomaine& ASemaines,
                   SD AStatut = SD::SLM_ExporterNotation, bool AAvecProfesseur = true)
    {
        // The course and its relations get the same weeks, so every week of the course has its
        // class, and its teacher unless the caller asked for none.
        const uint32_t c = E.F.Cours(AParente, AEtat, APlace, 2, ASemaines);
        if (AAvecProfesseur)
            E.F.RelationCours(c, Professeur, ASemaines);
        E.F.RelationCours(c, Classe, ASemaines);
        // The status decides how an unplaced sub-course comes out: with SLM_ExporterNotation, the
        // default, it is a service-only row; with SLM_ExporterOZM it is a row that cannot be
        // exported.
        E.Modifier(c, [&](TypeCours& ACours) { ACours.StatusExportationLumerel = AStatut; });
        return c;
    }
    uint32_t Simple(ED AEtat, uint32_t APlace, const TypeDomaine& ASemaines, SD AStatut = SD::SLM_ExporterNotation,
                    bool AAvecProfesseur = true)
    {
        return Cours(TypeParenteCours::CoursSimple, AEtat, APlace, ASemaines, AStatut, AAvecProfesseur);
    }

    // Fills the shared table through a new context. The outer function counts what is kept and the
    // one it returns counts what is put back, so equal counters mean that no kept course sheet was
    // forgotten.
    TResultatDetailExportLumerel Remplir(uint32_t ACours)
    {
        const TContexteDetailExportLumerel contexte{E.B, Parametres, [this] {
                                                        ++FichesGardees;
                                                        return std::function<void()>([this] { ++FichesRendues; });
                                                    }};
        return RemplirDetailExportLumerel(contexte, ACours, Table);
    }

    // What the simulation must leave as it was.
    struct TEtat
    {
        // Semaines runs parallel to Cours: the entry at an index is the week mask of the course
        // number at the same index.
        std::vector<uint32_t> Cours, Relations;
        std::vector<uint64_t> Semaines;
        uint32_t Curseur = 0;
        bool operator==(const TEtat&) const = default;
    };
    // A course left by a split would lengthen the list of numbers, and a source course left
    // shortened would change its mask. Numbers alone would miss the second case.
    TEtat Etat()
    {
        TEtat e;
        e.Cours = E.B.XiCours()->NumerosArticles();
        for (const uint32_t c : e.Cours)
            e.Semaines.push_back(E.B.XiCours()->Get(c).DomaineCours.Masquee());
        e.Relations = E.B.XiRelationCours()->NumerosArticles();
        e.Curseur = E.B.XiCours()->_Courant()->Numero();
        return e;
    }

    test::TTraductionsEssai Traductions;
    test::TEnvironnementServiceCoursEssai E;
    TParametresQuiLevent Parametres;
    TAffichageDetailExportLumerel Table;
    int FichesGardees = 0, FichesRendues = 0;
    uint32_t Professeur = 0, Classe = 0;
};

// One row a week: weeks 4 to 6 must give rows 0, 1 and 2 with the week numbers 4, 5 and 6.
TEST_F(DetailExportLumerel, ACourseOnThreeWeeksGivesThreeRowsByDate)
{
    const uint32_t cours = Simple(ED::Pose, 3, BD::Semaines(4, 6));
    // Puts the cursor on the very course that gets split, so that a cursor left elsewhere by the
    // simulation shows in the comparison.
    E.B.XiCours()->_Courant()->Acceder(cours);
    const TEtat avant = Etat();
    const TResultatDetailExportLumerel r = Remplir(cours);
    EXPECT_TRUE(r.AAfficher);
    EXPECT_FALSE(r.AvecInformation);
    ASSERT_EQ(Table.NombreLignes(), 3u);
    for (uint32_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Table.Ligne(i).NumeroSemaine, 4 + i);
        EXPECT_FALSE(Table.EstExportImpossible(i));
        // The course is placed and has both teacher and class, so no finding applies: neither flag
        // is set and the information text stays empty.
        EXPECT_FALSE(Table.EstExportNotation(i));
        EXPECT_TRUE(Table.StrInformation(i).isEmpty());
        EXPECT_TRUE(Table.StrPeriode(i).contains(QStringLiteral(" à "))) << Table.StrPeriode(i).toStdString();
        EXPECT_FALSE(Table.StrDureeCours(i).isEmpty());
        EXPECT_TRUE(Table.StrProfesseurDuCours(i).contains(QStringLiteral("Durand")));
        EXPECT_TRUE(Table.StrClasseDuCours(i).contains(QStringLiteral("6A")));
        if (i > 0) {
            // A week after the row before.
            EXPECT_DOUBLE_EQ(Table.Ligne(i).Date.Valeur() - Table.Ligne(i - 1).Date.Valeur(), 7.0);
        }
    }
    // The splits are rolled back, the cursor and the course sheet put back.
    EXPECT_EQ(Etat(), avant);
    // Exactly one of each: the sheet is kept once for the whole detail, not once for each of the
    // three weeks.
    EXPECT_EQ(FichesGardees, 1);
    EXPECT_EQ(FichesRendues, 1);
}

TEST_F(DetailExportLumerel, TheCoursesTheExportLeavesOutShowNothing)
{
    // Creer is a function rather than a number so that each course is made in its own turn of the
    // loop, inside its trace.
    struct Cas
    {
        const char* Nom;
        std::function<uint32_t()> Creer;
    };
    // The first three cases differ from an exportable course by one thing each: no teacher, the
    // status, or being unplaced without being a sub-course. The last number matches no course made
    // here.
    const Cas cas[] = {
        {"placé sans professeur", [&] { return Simple(ED::Pose, 3, BD::Semaines(1, 3), SD::SLM_ExporterNotation, false); }},
        {"non exporté", [&] { return Simple(ED::Pose, 3, BD::Semaines(1, 3), SD::SLM_NonExporte); }},
        {"non placé, pas un fils", [&] { return Simple(ED::APoser, 0, BD::Semaines(1, 3)); }},
        {"inexistant", [] { return 9999u; }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const uint32_t cours = c.Creer();
        // A row left from before: the count of 0 below then proves that the table is emptied even
        // when there is nothing to show.
        Table.Ajouter(TypeAffichageDetailExportLumerel{});
        // Taken after the creation, which itself adds a course and its relations to the base.
        const TEtat avant = Etat();
        const TResultatDetailExportLumerel r = Remplir(cours);
        EXPECT_FALSE(r.AAfficher);
        EXPECT_EQ(Table.NombreLignes(), 0u);
        EXPECT_EQ(Etat(), avant);
    }
    // Only the pairing is required here: a course may be turned down before the sheet is kept at
    // all, which leaves both counters unchanged.
    EXPECT_EQ(FichesRendues, FichesGardees);
}

// Covers the mix of sub-courses under one parent: 2 rows from the placed one, 1 from each of the
// two unplaced ones and 0 from the one without a teacher, 4 in all.
TEST_F(DetailExportLumerel, AParentListsItsSubCourses)
{
    // Its weeks 1 to 10 cover those of all the sub-courses, which do not overlap each other, so a
    // week number is enough to tell which sub-course a row comes from.
    const uint32_t pere = Cours(TypeParenteCours::CoursPere, ED::Pose, 0, BD::Semaines(1, 10));
    const uint32_t place = Cours(TypeParenteCours::CoursFils, ED::Pose, 3, BD::Semaines(2, 3));
    const uint32_t service = Cours(TypeParenteCours::CoursFils, ED::APoser, 0, BD::Semaines(5, 6));
    const uint32_t nonExporte = Cours(TypeParenteCours::CoursFils, ED::APoser, 0, BD::Semaines(7, 8), SD::SLM_ExporterOZM);
    // A placed sub-course the export cannot take is left out.
    const uint32_t sansProfesseur =
        Cours(TypeParenteCours::CoursFils, ED::Pose, 5, BD::Semaines(9, 10), SD::SLM_ExporterNotation, false);
    // The links are made before the state is taken, so they belong to what must be found again
    // afterwards.
    for (const uint32_t f : {place, service, nonExporte, sansProfesseur})
        E.F.Parente(pere, f);
    const TEtat avant = Etat();

    const TResultatDetailExportLumerel r = Remplir(pere);
    EXPECT_TRUE(r.AAfficher);
    EXPECT_TRUE(r.AvecInformation);
    // The placed one once a week, each unplaced one once, by date: weeks 2, 3, then the last
    // working day of weeks 5 and 7.
    ASSERT_EQ(Table.NombreLignes(), 4u);
    const uint32_t semaines[] = {2, 3, 5, 7};
    for (uint32_t i = 0; i < 4; ++i)
        EXPECT_EQ(Table.Ligne(i).NumeroSemaine, semaines[i]) << i;
    // An unplaced sub-course is not split, so its row carries the sub-course's own number, and its
    // weeks 5 and 6 give a single row.
    EXPECT_EQ(Table.Ligne(2).NumeroCours, service);
    EXPECT_EQ(Table.Ligne(3).NumeroCours, nonExporte);

    // The service-only sub-course: exported, its explanation the service text.
    EXPECT_FALSE(Table.EstExportImpossible(2));
    // Both flags matter: the row counts as exported, but as a service only, which is what
    // separates it from the next one although both are unplaced.
    EXPECT_TRUE(Table.EstExportNotation(2));
    EXPECT_EQ(Table.StrInformation(2), QStringLiteral("Service seulement non placé"));
    // The other unplaced one cannot be exported and says why.
    EXPECT_TRUE(Table.EstExportImpossible(3));
    EXPECT_EQ(Table.StrInformation(3), QStringLiteral("Non exporté : non placé"));
    EXPECT_EQ(Etat(), avant);
}

// The labels raise while the rows are being filled. The exception must reach the caller, and still
// leave no split course, moved cursor or unreturned course sheet behind.
TEST_F(DetailExportLumerel, TheBaseIsAsItWasWhenTheDetailRaises)
{
    const uint32_t cours = Simple(ED::Pose, 3, BD::Semaines(1, 4));
    E.B.XiCours()->_Courant()->Acceder(cours);
    const TEtat avant = Etat();
    Parametres.Lever = true;
    EXPECT_THROW((void)Remplir(cours), Exception);
    EXPECT_EQ(Etat(), avant);
    // The sheet is put back on the exception path too, exactly once.
    EXPECT_EQ(FichesRendues, 1);
    // The lock is released: the next detail splits again.
    Parametres.Lever = false;
    // The same course and table serve again. Four rows for weeks 1 to 4 show that the failed run
    // left neither rows in the table nor a shortened course in the base.
    EXPECT_EQ(Remplir(cours).AAfficher, true);
    EXPECT_EQ(Table.NombreLignes(), 4u);
}

// Needs no base, hence no fixture: the table and the explanation text are tested on rows and
// findings made by hand.
TEST(AffichageDetailExportLumerel, RowsByDateThenWeekAndTheirExplanations)
{
    using I = TypeInfoComplementaireLumerel;
    test::TTraductionsEssai traductions;
    ASSERT_TRUE(traductions.Charger(TraductionsDetail()));
    TAffichageDetailExportLumerel t;
    const auto ligne = [](double ADate, uint32_t ASemaine, uint32_t ACours) {
        TypeAffichageDetailExportLumerel l;
        l.Date = TDateTime(ADate);
        l.NumeroSemaine = ASemaine;
        l.NumeroCours = ACours;
        return l;
    };
    // Added out of order on purpose. Date comes first, so both rows dated 10 precede those dated
    // 20 although their week is higher; among the latter, week 2 (course 3) precedes week 3
    // (course 1).
    t.Ajouter(ligne(20, 3, 1));
    t.Ajouter(ligne(10, 5, 2));
    t.Ajouter(ligne(20, 2, 3));
    t.Ajouter(ligne(10, 5, 4));
    std::vector<uint32_t> ordre;
    for (uint32_t i = 0; i < t.NombreLignes(); ++i)
        ordre.push_back(t.Ligne(i).NumeroCours);
    // Courses 2 and 4 tie on date and week and stay in the order they were added.
    EXPECT_EQ(ordre, (std::vector<uint32_t>{2, 4, 3, 1}));
    // An index beyond the last row answers an empty text or false instead of failing.
    EXPECT_TRUE(t.StrPeriode(99).isEmpty());
    EXPECT_FALSE(t.EstExportImpossible(99));

    // The space is part of the prefix, so the last case, which has no reason to add, expects the
    // text with its trailing space.
    const QString non = Txt_(u"EcrAffCoursDetailExportLUMERELNonExporteLUMEREL") + u' ';
    // Findings that do not block give no text. The service text appears when its finding stands
    // alone; next to another blocking finding the prefix takes over. Several reasons are joined by
    // a comma and a space.
    const struct
    {
        TypeInfosComplementairesLumerel Infos;
        QString Attendu;
    } cas[] = {
        {{I::TICL_ADetailler_Periodes, I::TICL_Exportable}, {}},
        {{I::TICL_PartiellementNonExportable_SansEleves}, {}},
        {{I::TICL_NonExportable_NonPlaceExportService},
         Txt_(u"EcrListeCoursCoursSeulementService") + u' ' + Txt_(u"EcrListeCoursCoursNonPlacePasOZM")},
        {{I::TICL_NonExportable_SansEleves, I::TICL_NonExportable_SansProfesseur},
         non + Txt_(u"EcrListeCoursIlNeContientAucunEleve") + QStringLiteral(", ")
             + Txt_(u"EcrListeCoursIlNeContientAucunProfesseur")},
        // A blocking finding without a reason of its own still says it is not exported.
        {{I::TICL_NonExportable_ModeRepartition, I::TICL_NonExportable_NonPlaceExportService}, non},
    };
    for (size_t i = 0; i < std::size(cas); ++i)
        EXPECT_EQ(TexteInformationLumerel(cas[i].Infos), cas[i].Attendu) << i;
}

} // namespace
} // namespace orv
