// What the special-states report reads of a small base (two teachers, a class with three TD
// parts, rooms, subjects, courses in every state): the courses it considers, the teachers of
// those courses, the texts of each kind of a course, and the lines of an absence built over them.

#include "screens/impression/rapports/TextesEtatsParticuliers.h"

#include "domain/cours/Cours.h"
#include "domain/temps/ParametresTemps.h"
#include "printing/testing/BaseGrillesEssai.h"
#include "runtime/testing/TraductionsEssai.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace orv {

namespace {

using G = TypeGenreAImprimer;

TypeDomaine SemainesTextesEssai(uint32_t ADebut, uint32_t AFin)
{
    return TypeDomaine(TypeDomaine::BitsIntervalle(ADebut, AFin));
}

class TextesEtatsParticuliers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Traductions.Charger({{QStringLiteral("SupConstLundi"), QStringLiteral("lundi")},
                                         {QStringLiteral("SupConstJeudi"), QStringLiteral("jeudi")}}));
    }

    test::TTraductionsEssai Traductions;
    test::TBaseGrillesEssai F;
    TypeLibellesAffichage Libelles = LibellesAffichageParDefaut();
};

TEST_F(TextesEtatsParticuliers, CoursRetenusSelonEtatPeriodeEtPlace)
{
    const TypeDomaine annee = SemainesTextesEssai(1, 52);
    // Unplaced courses are left out, the others in number order, each once.
    const std::vector<uint32_t> retenus =
        CoursEtatsParticuliers(*F.Base, {F.CoursTD, F.CoursEchec, F.CoursLong, F.CoursAPoser, F.CoursNonPlacable,
                                         F.CoursSamedi, F.CoursLong, 9999},
                               annee);
    std::vector<uint32_t> attendus{F.CoursLong, F.CoursSamedi, F.CoursTD};
    std::sort(attendus.begin(), attendus.end());
    EXPECT_EQ(retenus, attendus);
    // Weeks 20 to 40: the course of weeks 1 to 10 is out of the period.
    EXPECT_EQ(CoursEtatsParticuliers(*F.Base, {F.CoursTD, F.CoursLong}, SemainesTextesEssai(20, 40)),
              std::vector<uint32_t>{F.CoursLong});
    // A course that ends on the week's last place is left out.
    TypeCours dernier = F.Base->XiCours()->Get(F.CoursSamedi);
    dernier.Place = F.Base->ParametresTemps()->PlacesParSemaine() - dernier.Duree;
    F.Base->XiCours()->ModifierCS(F.CoursSamedi, dernier);
    EXPECT_TRUE(CoursEtatsParticuliers(*F.Base, {F.CoursSamedi}, annee).empty());
}

TEST_F(TextesEtatsParticuliers, EnseignantsDesCoursEtPresenceSurLaPeriode)
{
    const std::vector<TEnseignantDesCours> e =
        EnseignantsDesCours(*F.Base, {F.CoursLong, F.CoursTD, F.CoursQuinzaine}, Libelles);
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].Numero, F.Durand);
    EXPECT_TRUE(e[0].Nom.contains(QStringLiteral("Durand"), Qt::CaseInsensitive)) << e[0].Nom.toStdString();
    std::vector<uint32_t> coursDurand{F.CoursLong, F.CoursQuinzaine};
    std::sort(coursDurand.begin(), coursDurand.end());
    EXPECT_EQ(e[0].Cours, coursDurand);
    EXPECT_EQ(e[1].Numero, F.Martin);
    EXPECT_EQ(e[1].Cours, std::vector<uint32_t>{F.CoursTD});
    // Martin teaches in weeks 1 to 10 only.
    EXPECT_TRUE(EnseignantPresentSurPeriode(*F.Base, e[1], SemainesTextesEssai(5, 15)));
    EXPECT_FALSE(EnseignantPresentSurPeriode(*F.Base, e[1], SemainesTextesEssai(20, 40)));
    EXPECT_TRUE(EnseignantPresentSurPeriode(*F.Base, e[0], SemainesTextesEssai(20, 40)));
}

TEST_F(TextesEtatsParticuliers, TextesDUnCoursParGenre)
{
    TTextesEtatsParticuliersBase textes(*F.Base, Libelles, SemainesTextesEssai(1, 52));
    // The TD course: its teacher, its three parts, its subject, a time on its day.
    const QStringList profs = textes.Textes(G::TousLesProfesseurs, F.CoursTD, false);
    ASSERT_EQ(profs.size(), 1);
    EXPECT_TRUE(profs.front().contains(QStringLiteral("Martin"), Qt::CaseInsensitive));
    EXPECT_EQ(textes.Textes(G::Diplome, F.CoursTD, false).size(), 3);
    const QStringList matiere = textes.Textes(G::Matiere, F.CoursTD, false);
    ASSERT_EQ(matiere.size(), 1);
    EXPECT_TRUE(matiere.front().contains(QStringLiteral("Anglais"))) << matiere.front().toStdString();
    const QStringList horaire = textes.Textes(G::Horaire, F.CoursTD, false);
    ASSERT_EQ(horaire.size(), 1);
    EXPECT_TRUE(horaire.front().startsWith(QStringLiteral("Jeudi  "))) << horaire.front().toStdString();
    EXPECT_TRUE(horaire.front().contains(u'-'));
    // The long course's room, no memo nor type.
    const QStringList salles = textes.Textes(G::Salle, F.CoursLong, false);
    ASSERT_EQ(salles.size(), 1);
    EXPECT_TRUE(salles.front().contains(QStringLiteral("101"))) << salles.front().toStdString();
    EXPECT_TRUE(textes.Textes(G::Memo, F.CoursLong, false).isEmpty());
    EXPECT_TRUE(textes.Textes(G::TypeCours, F.CoursLong, false).isEmpty());
    // Fortnightly weeks give one date text per run of consecutive weeks; a placed course's
    // weeks are its own.
    const TypeDomaine quinzaine = textes.SemainesCours(F.CoursQuinzaine) & SemainesTextesEssai(1, 5);
    EXPECT_EQ(textes.TextesDates(F.CoursQuinzaine, quinzaine, false).size(), 3);
    EXPECT_EQ(textes.TextesDates(F.CoursLong, SemainesTextesEssai(3, 6), false).size(), 1);
    EXPECT_EQ(textes.SemainesCours(F.CoursTD), SemainesTextesEssai(1, 10));
    // One course per page names the day before the dates.
    const QStringList parPage = textes.TextesDates(F.CoursLong, SemainesTextesEssai(3, 6), true);
    ASSERT_EQ(parPage.size(), 1);
    EXPECT_TRUE(parPage.front().startsWith(QStringLiteral("Lundi, "))) << parPage.front().toStdString();
}

// A teacher's absence over the base: Durand absent in weeks 2 to 3 misses the fortnightly course
// in week 2 and meets it in week 3; Martin, absent in week 20, gives nothing.
TEST_F(TextesEtatsParticuliers, AbsenceSurLaBase)
{
    const TypeDomaine periode = SemainesTextesEssai(1, 52);
    const std::vector<uint32_t> cours = CoursEtatsParticuliers(*F.Base, {F.CoursQuinzaine, F.CoursTD}, periode);
    TTextesEtatsParticuliersBase textes(*F.Base, Libelles, periode);
    TReglagesEtatParticulier reglages;
    reglages.Periode = periode;
    std::vector<TEnseignantAbsent> absents;
    for (const TEnseignantDesCours& e : EnseignantsDesCours(*F.Base, cours, Libelles))
        absents.push_back({e.Nom, e.Cours, e.Numero == F.Durand ? SemainesTextesEssai(2, 3) : SemainesTextesEssai(20, 20)});
    TTableEtatsParticuliers table;
    RemplirLignesEtatsParticuliers(table, reglages, cours, absents, textes, 30);
    ASSERT_EQ(table.Nombre(), 30);
    EXPECT_TRUE(table.Ligne(1).NomProf.contains(QStringLiteral("Durand"), Qt::CaseInsensitive));
    EXPECT_TRUE(table.Ligne(1).Matiere.contains(QStringLiteral("Anglais")));
    EXPECT_FALSE(table.Ligne(1).Periode.isEmpty());
    for (const auto& l : table.Lignes())
        EXPECT_FALSE(l.NomProf.contains(QStringLiteral("Martin"), Qt::CaseInsensitive));
}

} // namespace

} // namespace orv
