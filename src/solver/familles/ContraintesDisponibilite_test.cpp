/*
 * Checks three families of constraints, one at a time, on a small test base: unavailabilities and
 * wishes, public holidays, and breaks. Each test adds its courses and records to F, evaluates an
 * unplaced course with a list holding one family, then compares the outcome with exact
 * expectations. These bear on the symptoms at a given day and place, the values per week, or the
 * number of constraints generated. The base must be filled before Evaluer is called, and is
 * evaluated again after a change.
 */
#include "solver/familles/ContraintesDisponibilite.h"

#include "business/parcours/OperationsDomaine.h"
#include "domain/cours/Cours.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Possede.h"
#include "solver/testing/BaseSolveurEssai.h"
#include "timetable/parametres/ParametresDemiPension.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using S = TypeSymptome;
using GD = TypeGenreDisponibilite;
using test::TBaseEssaiVide;
using test::TypeElementVu;
using Vus = std::vector<TypeElementVu>;

TypeDomaine SemDispo(uint32_t ADebut, uint32_t AFin)
{
    return TBaseEssaiVide::Semaines(ADebut, AFin);
}

class IndispoEssai : public ::testing::Test
{
protected:
    test::TBaseFamillesEssai F;
    // With a single family in the list, a symptom or a constraint count can come from no other
    // one.
    TMetaContrainteClassDynArray Familles{&TMetaContrainteIndispo::Classe()};

    // Weeks are numbered from 1 but stored from 0, so week 4 is read at index 3; ASemaine must be
    // at least 1.
    static int32_t Valeur(TEvaluation& AEval, int32_t AJour, int32_t AHoraire, TypeGenreValPlace AGenre, uint32_t ASemaine)
    {
        TValeurPlaceCours v;
        AEval.GetValeurPlace(TypeCoordGrille::Creer(AJour, AHoraire), v, false);
        return v.Valeurs(AGenre)[ASemaine - 1];
    }
};

TEST_F(IndispoEssai, UnCoursDeTroisPlacesRencontreLIndispoDesDebutsTroisASix)
{
    const uint32_t evalue = F.CoursAPoser(3, DomainePlein, {F.Prof});
    F.IndispoRessource(F.Prof, F.Place(1, 5), F.Place(1, 6), SemDispo(1, 10));
    Possede<TEvaluation> e = F.Evaluer(evalue, Familles);
    // The course takes three places from its start and the teacher is missing at places 5 and 6.
    // Start 3 covers 3 to 5 and meets one of them, start 4 covers 4 to 6 and meets both, start 7
    // begins just after them.
    const struct
    {
        int32_t Horaire;
        bool Rencontre;
        int32_t Recouvrement;
    } cas[] = {{2, false, 0}, {3, true, 1}, {4, true, 2}, {5, true, 2}, {6, true, 1}, {7, false, 0}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Horaire);
        const Vus vus = F.Diagnostic(*e, 1, c.Horaire);
        const Vus attendu = c.Rencontre ? Vus{{S::DIndispoRessource, SemDispo(1, 10), F.Prof, {}}} : Vus{};
        EXPECT_EQ(vus, attendu);
        EXPECT_EQ(Valeur(*e, 1, c.Horaire, TypeGenreValPlace::GVP_IndisposDuresRessource, 4), c.Recouvrement);
        // Week 11 directly follows the record's last week, so the count is zero even where the
        // places overlap.
        EXPECT_EQ(Valeur(*e, 1, c.Horaire, TypeGenreValPlace::GVP_IndisposDuresRessource, 11), 0);
    }
    // Start 4 overlaps by two places on day 1; the same start on day 0 must stay free.
    EXPECT_TRUE(F.Diagnostic(*e, 0, 4).empty());
}

TEST_F(IndispoEssai, VoeuxDuCoursEtDeLaRessourceLaissentLaPlacePossible)
{
    const uint32_t evalue = F.CoursAPoser(2, DomainePlein, {F.Prof});
    F.IndispoRessource(F.Prof, F.Place(2, 0), F.Place(2, 3), DomainePlein, GD::GRVoeu);
    F.IndispoCours(evalue, F.Place(2, 1), F.Place(2, 1), SemDispo(1, 5), GD::GRVoeu);
    F.IndispoCours(evalue, F.Place(3, 0), F.Place(3, 0), SemDispo(1, 5), GD::GRDisponibilite);
    Possede<TEvaluation> e = F.Evaluer(evalue, Familles);
    TDiagnosticPlaceCours d(DomainePlein);
    e->GetDiagnosticPlace(TypeCoordGrille::Creer(2, 1), d, false);
    // Both wishes are reported at the place, yet neither makes it impossible.
    EXPECT_EQ(d.TousSymptomes(DomainePlein), (TypeSymptomes{S::DVoeuCours, S::DVoeuRessource}));
    EXPECT_TRUE(d.PlacePossible());
    // The course covers places 1 and 2. The teacher's wish spans places 0 to 3 and so counts both,
    // while the course's own wish holds place 1 alone and counts one.
    EXPECT_EQ(Valeur(*e, 2, 1, TypeGenreValPlace::GVP_VoeuxRessource, 1), 2);
    EXPECT_EQ(Valeur(*e, 2, 1, TypeGenreValPlace::GVP_VoeuxCours, 1), 1);
    // The symptom comes from the course's own record, so its resource number is 0.
    EXPECT_EQ(F.Diagnostic(*e, 3, 0), (Vus{{S::DIndispoCours, SemDispo(1, 5), 0, {}}}));
}

TEST_F(IndispoEssai, UnePartieEstChargeeDesIndisposDeSaClasse)
{
    const uint32_t evalue = F.CoursAPoser(1, DomainePlein, {F.TD1});
    F.IndispoRessource(F.Classe, F.Place(0, 3), F.Place(0, 3), DomainePlein);
    F.IndispoRessource(F.TD1, F.Place(0, 8), F.Place(0, 8), DomainePlein);
    Possede<TEvaluation> e = F.Evaluer(evalue, Familles);
    // The record belongs to the class, but the symptom names the part, which is the resource the
    // course uses.
    EXPECT_EQ(F.Diagnostic(*e, 0, 3), (Vus{{S::DIndispoRessource, DomainePlein, F.TD1, {}}}));
    // The part's own record at place 8 is expected to give no symptom: only the class's record
    // counts here.
    EXPECT_TRUE(F.Diagnostic(*e, 0, 8).empty());
}

TEST_F(IndispoEssai, SemainesOuLaRessourceNEstPasDuCoursNonChargees)
{
    const uint32_t evalue = F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::APoser, 0, 1, SemDispo(1, 20));
    F.RelationCours(evalue, F.Prof, SemDispo(1, 10));
    F.IndispoRessource(F.Prof, F.Place(0, 3), F.Place(0, 3), SemDispo(5, 15));
    Possede<TEvaluation> e = F.Evaluer(evalue, Familles);
    // The weeks reported are those shared by the course (1 to 20), the teacher's presence in it (1
    // to 10) and the record (5 to 15), hence 5 to 10.
    EXPECT_EQ(F.Diagnostic(*e, 0, 3), (Vus{{S::DIndispoRessource, SemDispo(5, 10), F.Prof, {}}}));
}

TEST_F(IndispoEssai, SansIndispoLaContrainteEstEcartee)
{
    const uint32_t evalue = F.CoursAPoser(1, DomainePlein, {F.Prof});
    // An unavailability beyond the week lies outside the grid.
    F.IndispoRessource(F.Prof, 500, 510, DomainePlein);
    Possede<TEvaluation> e = F.Evaluer(evalue, Familles);
    EXPECT_EQ(e->NombreContraintes(), 0);
}

class JourFerieEssai : public ::testing::Test
{
protected:
    test::TBaseFamillesEssai F;
    TMetaContrainteClassDynArray Familles{&TMetaContrainteJourFerie::Classe()};
    // Day ADay (0 Monday) of week ASemaine of the school year starting Monday 31 August 2026.
    static TDateTime Jour(int32_t ASemaine, int32_t AJour)
    {
        // One unit of a TDateTime is one day. Week 3, day 1 adds 14 + 1 days to 31 August, which
        // gives Tuesday 15 September.
        return TDateTime(EncodeDate(2026, 8, 31).Valeur() + 7.0 * (ASemaine - 1) + AJour);
    }
};

TEST_F(JourFerieEssai, FeriesDesJoursOuvresDesSemainesEvaluees)
{
    const uint32_t evalue = F.CoursAPoser(1, DomainePlein, {F.Prof});
    F.Ferie(Jour(3, 1), Jour(3, 2));  // Tuesday and Wednesday of week 3
    F.Ferie(Jour(5, 6), Jour(5, 6));  // a Sunday: beyond the six working days
    F.Ferie(Jour(40, 0), Jour(40, 0)); // outside the evaluated weeks
    F.Ferie(Jour(7, 3), Jour(7, 1));  // ends before it starts
    Possede<TEvaluation> e = F.Evaluer(evalue, Familles, SemDispo(1, 30));
    // The assertion ends the test on a wrong count, before constraint 0 is read and cast to the
    // holiday type.
    ASSERT_EQ(e->NombreContraintes(), 1);
    const auto& c = static_cast<const TContrainteJourFerie&>(e->Contrainte(0));
    // Going up to day 6 covers the Sunday holiday too, which must leave an empty domain. Days 1 to
    // 3 also show that the reversed period of week 7 adds nothing.
    for (int32_t j = 0; j < 7; ++j)
        EXPECT_EQ(c.DomaineOuFerie(j), (j == 1 || j == 2) ? SemDispo(3, 3) : DomaineVide) << j;
    EXPECT_EQ(F.Diagnostic(*e, 2, 7), (Vus{{S::DJourFerie, SemDispo(3, 3), 0, {}}}));
    // Only holidays outside: no constraint.
    e = F.Evaluer(evalue, Familles, SemDispo(10, 30));
    EXPECT_EQ(e->NombreContraintes(), 0);
}

class RecreationEssai : public ::testing::Test
{
protected:
    test::TBaseFamillesEssai F;
    TMetaContrainteClassDynArray Familles{&TMetaContrainteRecreation::Classe()};
};

TEST_F(RecreationEssai, UnCoursNeChevauchePasUnePause)
{
    TParametresDemiPension* dp = F.Base->DemiPension();
    dp->FPauseActive[1] = true; // break 2, between places 5 and 6
    dp->FPausePlace[1] = 6;
    const uint32_t evalue = F.CoursAPoser(2, DomainePlein, {F.Prof});
    F.ModifierCours(evalue, [](TypeCours& C) { C.RespecterPauses = true; });
    Possede<TEvaluation> e = F.Evaluer(evalue, Familles, SemDispo(1, 10));
    // The course takes two places. From 4 it ends at place 5, just before the break; from 5 it
    // covers 5 and 6 and straddles it; from 6 it starts right after it.
    const struct
    {
        int32_t Horaire;
        bool Chevauche;
    } cas[] = {{3, false}, {4, false}, {5, true}, {6, false}};
    for (const auto& c : cas) {
        // The symptom is expected with the full domain, although the evaluation covers weeks 1 to
        // 10.
        const Vus attendu = c.Chevauche ? Vus{{S::DPauses, DomainePlein, 0, {}}} : Vus{};
        EXPECT_EQ(F.Diagnostic(*e, 0, c.Horaire), attendu) << c.Horaire;
    }

    // A course that does not ask for breaks gets no constraint; no active break, none either.
    F.ModifierCours(evalue, [](TypeCours& C) { C.RespecterPauses = false; });
    EXPECT_EQ(F.Evaluer(evalue, Familles)->NombreContraintes(), 0);
    // The course asks for breaks again, so that only the inactive break can explain the second
    // zero.
    F.ModifierCours(evalue, [](TypeCours& C) { C.RespecterPauses = true; });
    dp->FPauseActive[1] = false;
    EXPECT_EQ(F.Evaluer(evalue, Familles)->NombreContraintes(), 0);
}

} // namespace
} // namespace orv
