// The export findings of courses built here, the picture of their status, the dates they take
// place on and the counts of the export screen.

#include "screens/cours/lignes/ExportLumerelCours.h"

#include "business/testing/BaseEssaiRelations.h"
#include "domain/cours/Cours.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/DateTime.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

#include <functional>

namespace orv {
namespace {

using I = TypeInfoComplementaireLumerel;
using S = TypeStatusExportationLumerel;
using E = TypeEtatCours;
using P = TypeParenteCours;
using B = test::TBaseEssaiVide;

// Fixture that builds a small base with one teacher and one class, then creates courses whose
// status, state, weeks and links vary by test. GoogleTest makes a new instance for each test, so
// courses made in one test are not counted in another. The tests go from the findings of one
// course to its picture, its dates and finally the counts, which rest on the dates and the
// blocking findings.
class ExportLumerelCours : public ::testing::Test
{
protected:
    // A course on the weeks given, with its status; a teacher and a class on the weeks given
    // (none when empty).
    uint32_t Cours(S AStatus, E AEtat, const TypeDomaine& AProf, const TypeDomaine& AClasse,
                   P AParente = P::CoursSimple, const TypeDomaine& ASemaines = B::Semaines(1, 10))
    {
        const uint32_t c = F.Cours(AParente, AEtat, 0, 2, ASemaines);
        // This is a copy of the record, so the status reaches the base only through the
        // ModifierArticle call that follows.
        TypeCours cours = F.Base->XiCours()->Get(c);
        cours.StatusExportationLumerel = AStatus;
        (void)F.Base->XiCours()->ModifierArticle(c, cours);
        // An empty domain creates no link at all. That gives the "without teacher" cases, whereas
        // a link on some of the weeks gives the partial ones.
        if (!AProf.EstVide())
            F.RelationCours(c, Prof, AProf);
        if (!AClasse.EstVide())
            F.RelationCours(c, Classe, AClasse);
        return c;
    }
    TypeInfosComplementairesLumerel Infos(uint32_t ACours)
    {
        return CalculerInfosComplementairesExportLumerel(*F.Base, ACours);
    }
    QString Image(uint32_t ACours)
    {
        // Start value that none of the pictures uses: finding it again afterwards proves that the
        // function left the name alone.
        QString nom = QStringLiteral("inchangé");
        // The function takes no course number and reads the course under the cursor, so the cursor
        // has to be set first. It stays on ACours afterwards.
        F.Base->XiCours()->_Courant()->Acceder(ACours);
        NomImageStatusExportLumerel(*F.Base, nom);
        return nom;
    }
    TDateTime Jour(uint32_t ASemaine, int32_t AJour) const
    {
        // Weeks count from 1 and days from 0, the first day of the week. Jour(5, 2) is the first
        // date + 7 × 4 + 2 = 30 days. Week 0 must not be passed, as the unsigned subtraction would
        // wrap.
        return TDateTime(F.Base->ParametresTemps()->PremiereDate().Valeur() + 7.0 * (ASemaine - 1) + AJour);
    }

    // Declared before Prof and Classe, whose initialisers call it: members are initialised in the
    // order of their declaration.
    B F;
    uint32_t Prof = F.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Durand"));
    uint32_t Classe = F.Ressource(TypeGenreRessource::Classe, QStringLiteral("6A"));
    const TypeDomaine Annee = B::Semaines(1, 10);
};

TEST_F(ExportLumerelCours, ConstatsSelonLeCours)
{
    struct Cas
    {
        // Shown by SCOPED_TRACE, so that a failure names its case.
        const char* Nom;
        // A function and not a number, so that each course is created in the loop, just before it
        // is checked.
        std::function<uint32_t()> Creer;
        TypeInfosComplementairesLumerel Attendu;
    };
    // The courses run over weeks 1 to 10, so a link on weeks 1 to 9 leaves week 10 without that
    // resource: a partial finding, not a full one.
    const TypeDomaine saufUne = B::Semaines(1, 9);
    // The expected sets show how findings combine. A parent without links gets no finding about
    // teacher or pupils. A need for detail goes together with TICL_Exportable, while a partial
    // finding excludes it. The OZM status reports the missing teacher but not the missing pupils.
    // The two unplaced cases carry no need for detail. A course without weeks counts as without
    // teacher, even though one is linked.
    const Cas cas[] = {
        {"père", [&] { return Cours(S::SLM_ExporterNotation, E::Pose, DomaineVide, DomaineVide, P::CoursPere); },
         {I::TICL_ADetailler_AfficherFils, I::TICL_Exportable}},
        {"complet", [&] { return Cours(S::SLM_ExporterNotation, E::Pose, Annee, Annee); },
         {I::TICL_ADetailler_Periodes, I::TICL_Exportable}},
        {"OZM sans élèves ni professeur", [&] { return Cours(S::SLM_ExporterOZM, E::Impose, DomaineVide, DomaineVide); },
         {I::TICL_NonExportable_SansProfesseur, I::TICL_ADetailler_Periodes}},
        {"service sans élèves", [&] { return Cours(S::SLM_ExporterNotation, E::Pose, Annee, DomaineVide); },
         {I::TICL_NonExportable_SansEleves, I::TICL_ADetailler_Periodes}},
        {"professeur absent une semaine", [&] { return Cours(S::SLM_ExporterNotation, E::Pose, saufUne, Annee); },
         {I::TICL_PartiellementNonExportable_SansProfesseur, I::TICL_ADetailler_Periodes}},
        {"élèves absents une semaine", [&] { return Cours(S::SLM_ExporterNotation, E::Pose, Annee, saufUne); },
         {I::TICL_PartiellementNonExportable_SansEleves, I::TICL_ADetailler_Periodes}},
        {"à placer, service", [&] { return Cours(S::SLM_ExporterNotation, E::APoser, Annee, Annee); },
         {I::TICL_NonExportable_NonPlaceExportService}},
        {"en échec, non exporté", [&] { return Cours(S::SLM_NonExporte, E::EnEchec, Annee, Annee); },
         {I::TICL_NonExportable_NonPlaceNonExporte}},
        {"sans semaine", [&] { return Cours(S::SLM_ExporterOZM, E::Pose, Annee, Annee, P::CoursFils, DomaineVide); },
         {I::TICL_NonExportable_SansProfesseur, I::TICL_ADetailler_Periodes}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const uint32_t cours = c.Creer();
        EXPECT_EQ(Infos(cours), c.Attendu);
        // The expected answer is derived from the intersection with the blocking set. "à placer,
        // service" gives false, because TICL_NonExportable_NonPlaceExportService is not in that
        // set; "en échec, non exporté" gives true.
        EXPECT_EQ(EstNonExportableLumerel(*F.Base, cours), !(c.Attendu & KInfosLumerelBloquantes).EstVide());
    }
}

TEST_F(ExportLumerelCours, LeCurseurRevientEtLImageSuitLeStatut)
{
    const uint32_t complet = Cours(S::SLM_ExporterNotation, E::Pose, Annee, Annee);
    // The teacher misses week 1, which makes a partial finding, and that is enough for the red
    // picture.
    const uint32_t partiel = Cours(S::SLM_ExporterOZM, E::Pose, B::Semaines(2, 10), Annee);
    const uint32_t nonPlace = Cours(S::SLM_ExporterNotation, E::APoser, Annee, Annee);
    // No class is linked, yet the picture expected below is the plain one: the OZM export does not
    // ask for pupils.
    const uint32_t ozm = Cours(S::SLM_ExporterOZM, E::Pose, Annee, DomaineVide);
    const uint32_t non = Cours(S::SLM_NonExporte, E::Pose, Annee, Annee);
    const uint32_t notation = Cours(S::SLM_ExporterSeulementNotation, E::Pose, Annee, Annee);
    // The cursor is put on another course than the one computed next; on the same one, a cursor
    // left behind would go unnoticed.
    F.Base->XiCours()->_Courant()->Acceder(ozm);
    (void)Infos(complet);
    // Checked before the calls to Image, which move the cursor themselves.
    EXPECT_EQ(F.Base->XiCours()->_Courant()->Numero(), ozm);

    EXPECT_EQ(Image(complet), QStringLiteral("CoursExportLMCours&Service"));
    EXPECT_EQ(Image(nonPlace), QStringLiteral("CoursExportLMCours&ServiceRouge"));
    EXPECT_EQ(Image(ozm), QStringLiteral("CoursExportLMCours"));
    EXPECT_EQ(Image(partiel), QStringLiteral("CoursExportLMCoursRouge"));
    EXPECT_EQ(Image(non), QStringLiteral("CocheCroixRouge"));
    EXPECT_EQ(Image(notation), QStringLiteral("inchangé"));
}

TEST_F(ExportLumerelCours, CoursActifEntreDeuxDates)
{
    // Placed on Wednesday (place 2 × 20) of weeks 3 to 5; to place over weeks 3 to 5.
    const uint32_t place = F.Cours(P::CoursSimple, E::Pose, 2 * F.Base->ParametresTemps()->PlacesParJour(), 2,
                                   B::Semaines(3, 5));
    // The expected dates of this course cover its whole weeks and not just the day of place 0: the
    // state decides, not the place.
    const uint32_t aPlacer = F.Cours(P::CoursSimple, E::APoser, 0, 2, B::Semaines(3, 5));
    const uint32_t pere = F.Cours(P::CoursPere, E::Pose, 0, 2, B::Semaines(3, 5));
    struct Cas
    {
        uint32_t Cours;
        TypeDomaine Domaine;
        TDateTime Debut, Fin;
        bool Attendu;
    };
    // Both bounds are inclusive. Counted in days from the first date, the placed course falls on
    // 16, 23 and 30. The window 31 to 35 misses it, 0 to 15 stops a day short, and 0 to 16 just
    // reaches it. With the domain cut to week 4 only day 23 is left, so day 30 no longer matches.
    // The course to place spans days 14 to 33, so a window opening on day 34 fails.
    const Cas cas[] = {
        {place, DomainePlein, Jour(5, 2), Jour(5, 2), true},
        {place, DomainePlein, Jour(5, 3), Jour(6, 0), false},
        {place, DomainePlein, Jour(1, 0), Jour(3, 1), false},
        {place, DomainePlein, Jour(1, 0), Jour(3, 2), true},
        {place, B::Semaines(4, 4), Jour(5, 2), Jour(5, 2), false},
        {place, B::Semaines(6, 9), Jour(1, 0), Jour(9, 0), false},
        // To place: from Monday of its first week to Saturday of its last.
        {aPlacer, DomainePlein, Jour(3, 0), Jour(3, 0), true},
        {aPlacer, DomainePlein, Jour(5, 5), Jour(5, 6), true},
        {aPlacer, DomainePlein, Jour(5, 6), Jour(6, 0), false},
        {pere, DomainePlein, Jour(1, 0), Jour(9, 0), false},
        {9999, DomainePlein, Jour(1, 0), Jour(9, 0), false},
    };
    // The index is printed on failure, as the cases have no name.
    for (size_t i = 0; i < std::size(cas); ++i)
        EXPECT_EQ(CoursActifEntreDates(*F.Base, cas[i].Cours, cas[i].Domaine, cas[i].Debut, cas[i].Fin), cas[i].Attendu)
            << i;
}

TEST_F(ExportLumerelCours, ComptesParStatutSansLesPeres)
{
    (void)Cours(S::SLM_ExporterNotation, E::Pose, Annee, Annee);
    // A partial finding still counts for the export.
    (void)Cours(S::SLM_ExporterNotation, E::Pose, B::Semaines(1, 9), Annee);
    (void)Cours(S::SLM_ExporterOZM, E::Pose, Annee, DomaineVide);
    (void)Cours(S::SLM_NonExporte, E::Pose, Annee, Annee);
    (void)Cours(S::SLM_ExporterSeulementNotation, E::Pose, Annee, Annee);
    // Blocked (no teacher) or not active: not exported.
    (void)Cours(S::SLM_ExporterOZM, E::Pose, DomaineVide, Annee);
    (void)Cours(S::SLM_ExporterNotation, E::Pose, Annee, Annee, P::CoursSimple, B::Semaines(20, 22));
    (void)Cours(S::SLM_ExporterNotation, E::Pose, DomaineVide, DomaineVide, P::CoursPere);

    TComptesExportLumerel comptes;
    // The window runs from day 0 to day 69, while weeks 20 to 22 begin at day 133, so the course
    // on those weeks is outside it.
    CompterCoursPourExportLumerel(*F.Base, DomainePlein, Jour(1, 0), Jour(10, 6), comptes);
    // Eight courses were created and the parent is left out. The three other counts add up to 6
    // and not 7, because the course with SLM_ExporterSeulementNotation is in the total alone.
    EXPECT_EQ(comptes.Total, 7u);
    EXPECT_EQ(comptes.Notation, 2u);
    EXPECT_EQ(comptes.Ozm, 1u);
    // The course with the status SLM_NonExporte, the one without teacher and the one outside the
    // dates.
    EXPECT_EQ(comptes.NonExporte, 3u);
}

} // namespace
} // namespace orv
