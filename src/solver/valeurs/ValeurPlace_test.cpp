/*
 * Checks the weighting and comparison of place values, then the place diagnoses (symptoms,
 * blockers, weeks) and the per-place tables of references and identifiers. The value tests share
 * the program's coefficient table and so run in a fixture that resets it; the others build what
 * they need locally. Weeks are numbered from 1 in the sets but from 0 in the weekly rows, so week
 * 3 is read at index 2. Several tests reuse one object from step to step, which makes the order of
 * their statements matter.
 */
#include "solver/valeurs/DiagnosticPlace.h"
#include "solver/valeurs/InfosParPlace.h"
#include "solver/valeurs/ValeurPlace.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using G = TypeGenreValPlace;
using S = TypeSymptome;

// Both bounds are included: SemainesEntre(3, 4) holds weeks 3 and 4, and equal bounds give a
// single week.
TypeDomaine SemainesEntre(uint32_t ADebut, uint32_t AFin)
{
    TypeDomaine d;
    d.AjouterIntervalle(ADebut, AFin);
    return d;
}

// The coefficient table outlives a test, so it is reset on both sides: before, to start from known
// values, and after, so that a test that changes it leaves nothing to the next.
class ValeurPlaceCours : public ::testing::Test
{
protected:
    void SetUp() override { ReinitialiserCoefsValeurPlace(); }
    void TearDown() override { ReinitialiserCoefsValeurPlace(); }
};

TEST_F(ValeurPlaceCours, LesCoefficientsDeDepart)
{
    const TypeCoefsValeurPlace& c = CoefsValeurPlace();
    EXPECT_EQ(c[size_t(G::GVP_VoeuxCours)], 50);
    EXPECT_EQ(c[size_t(G::GVP_VoeuxRessource)], 15);
    EXPECT_EQ(c[size_t(G::GVP_NbTDMemeDuree)], 500);
    EXPECT_EQ(c[size_t(G::GVP_RepulsionMatiere)], -10);
    EXPECT_EQ(c[size_t(G::GVP_AncienneValeurEvalRess)], 1);
    EXPECT_EQ(c[size_t(G::GVP_IndisposDuresCours)], 0);
    EXPECT_EQ(c[size_t(G::GVP_EstimationAncienneValeur)], 0);
    // Replaces the four coefficients in the shared table; GVP_AncienneValeurEvalRess is not among
    // the arguments and must come back as 1.
    TValeurPlaceCours::DeclarerCoefs(1, 2, 3, 4);
    EXPECT_EQ(CoefsValeurPlace()[size_t(G::GVP_RepulsionMatiere)], 4);
    EXPECT_EQ(CoefsValeurPlace()[size_t(G::GVP_AncienneValeurEvalRess)], 1);
}

TEST_F(ValeurPlaceCours, LEstimationSuitLeSigneDuCoefficient)
{
    const TypeDomaine semaines = SemainesEntre(3, 4);
    struct Cas
    {
        const char* Nom;
        G Genre;
        bool Valeurs; // AjouterValeurs rather than AjouterValeur
        int32_t Valeur;
        int32_t EstimationAttendue;
    };
    // The expected estimates follow from the start table: 5 × 50 = 250, -5 × 50 = -250, 3 × -10 =
    // -30 and -3 × -10 = 30.
    const Cas cas[] = {
        // A wish against the coefficient's sign changes the row, not the estimate...
        {"voeu negatif, une valeur", G::GVP_VoeuxCours, false, -5, 0},
        {"voeu positif, une valeur", G::GVP_VoeuxCours, false, 5, 250},
        // ... but weekly values count whatever their sign.
        {"voeu negatif, des valeurs", G::GVP_VoeuxCours, true, -5, -250},
        // Subject repulsion (a negative coefficient) acts on weekly values too.
        {"repulsion, des valeurs", G::GVP_RepulsionMatiere, true, 3, -30},
        {"repulsion, une valeur negative", G::GVP_RepulsionMatiere, false, -3, 30},
        {"repulsion, une valeur positive", G::GVP_RepulsionMatiere, false, 3, 0},
        {"coefficient nul", G::GVP_IndisposDuresCours, true, 7, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TValeurPlaceCours v;
        if (c.Valeurs) {
            TypeIntegerParSemaine valeurs{};
            // Every week is filled, so a zero found at week 5 shows that the set of weeks limits
            // what is added.
            valeurs.fill(c.Valeur);
            v.AjouterValeurs(valeurs, c.Genre, semaines);
        } else {
            v.AjouterValeur(c.Valeur, c.Genre, semaines);
        }
        // The kind's row takes the raw value in every case, even where the estimate stays at 0.
        EXPECT_EQ(v.Valeurs(c.Genre)[2], c.Valeur);
        EXPECT_EQ(v.Valeurs(c.Genre)[3], c.Valeur);
        EXPECT_EQ(v.Valeurs(c.Genre)[4], 0); // week 5 is not in the set
        EXPECT_EQ(v.EstimerAncienneValeur()[2], c.EstimationAttendue);
        EXPECT_EQ(v.EstimerAncienneValeur()[4], 0);
    }
}

TEST_F(ValeurPlaceCours, ComparerEtCoefficientsPropres)
{
    TypeCoefsValeurPlace coefs{};
    // With 2 for course wishes, a is worth 2 on weeks 1 to 4 and b is worth 6 on weeks 1 and 2.
    // Comparing a to b gives (6 - 2) × 2 + (0 - 2) × 2 = 4, the reverse order gives -4, and an
    // empty set of weeks gives 0.
    DeclarerCoefs(coefs, 2, 0, 0, 0);
    TValeurPlaceCours a(&coefs), b(&coefs);
    a.AjouterValeur(1, G::GVP_VoeuxCours, SemainesEntre(1, 4));
    b.AjouterValeur(3, G::GVP_VoeuxCours, SemainesEntre(1, 2));
    EXPECT_EQ(TValeurPlaceCours::Comparer(a, b, SemainesEntre(1, 4)), (6 + 6) - (2 * 4));
    EXPECT_EQ(TValeurPlaceCours::Comparer(b, a, SemainesEntre(1, 4)), -4);
    EXPECT_EQ(TValeurPlaceCours::Comparer(a, b, DomaineVide), 0);
    // The program's table is not touched by a value over a table of its own.
    EXPECT_EQ(CoefsValeurPlace()[size_t(G::GVP_VoeuxCours)], 50);
    a.Clear();
    EXPECT_EQ(a.EstimerAncienneValeur(), TypeIntegerParSemaine{});
    EXPECT_EQ(a.Dump(DomainePlein), QStringLiteral("todo"));

    // A weighting's table: its wishes and subject grouping, 500 for the TD parts.
    TypePonderationsCalculateur p;
    p[TypeGenrePonderationCalculateur::VoeuCours] = 7;
    p[TypeGenrePonderationCalculateur::VoeuRessource] = 8;
    p[TypeGenrePonderationCalculateur::RegroupementMatiere] = -9;
    // This weight has no place in the coefficient table; comparing whole tables below shows that
    // 99 does not slip into any of them.
    p[TypeGenrePonderationCalculateur::Esthetique] = 99;
    TypeCoefsValeurPlace attendus{};
    DeclarerCoefs(attendus, 7, 8, 500, -9);
    EXPECT_EQ(CoefsDePonderations(p), attendus);
    EXPECT_EQ(CoefsValeurPlace()[size_t(G::GVP_VoeuxCours)], 50);
}

TEST(DiagnosticPlaceCours, CategoriesDesSymptomes)
{
    struct Cas
    {
        const char* Nom;
        std::vector<S> Symptomes;
        // The four flags expected for a week touched by the symptoms. One symptom may raise two of
        // them, as DOccupeVerrouille and DGroupeSature do with the second and fourth, while wishes
        // raise none.
        std::array<bool, 4> Attendu;
    };
    const Cas cas[] = {
        {"verrouille seul", {S::DOccupeVerrouille}, {false, true, false, true}},
        {"ferie seul", {S::DJourFerie}, {false, false, true, false}},
        {"aucun", {}, {false, false, false, false}},
        {"voeux", {S::DVoeuCours, S::DVoeuRessource, S::DAucune}, {false, false, false, false}},
        {"occupe", {S::DOccupe}, {false, true, false, false}},
        {"pauses", {S::DPauses}, {true, false, false, false}},
        {"groupe sature", {S::DGroupeSature}, {false, true, false, true}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TDiagnosticPlaceCours d(DomainePlein);
        for (S s : c.Symptomes) {
            TypeElementDiagnostic e;
            e.Symptome = s;
            // Weeks 10 to 12 leave room to ask about one week inside (11) and one outside (20).
            e.Domaine = SemainesEntre(10, 12);
            d.Ajouter(e);
        }
        EXPECT_EQ(d.CategoriserSymptomes(11), c.Attendu);
        // Another week: no symptom applies.
        EXPECT_EQ(d.CategoriserSymptomes(20), (std::array<bool, 4>{}));
    }
}

// Follows one diagnosis through its life: wishes, then an occupation that makes the place
// impossible, its blockers, a reading by weeks, and lastly clearing and reuse.
TEST(DiagnosticPlaceCours, LesVoeuxNeRendentPasLaPlaceImpossible)
{
    TDiagnosticPlaceCours d(SemainesEntre(1, 10));
    EXPECT_FALSE(d.Complet());
    TypeElementDiagnostic e;
    e.Domaine = SemainesEntre(1, 2);
    e.Symptome = S::DVoeuCours;
    d.Ajouter(e);
    e.Symptome = S::DVoeuRessource;
    d.Ajouter(e);
    EXPECT_TRUE(d.PlacePossible());
    e.Symptome = S::DOccupe;
    // The position answered by Ajouter is kept, since blockers are attached to an element through
    // it.
    const int32_t occupe = d.Ajouter(e);
    EXPECT_FALSE(d.PlacePossible());
    // DOccupe comes first although it was added last, so the text does not follow the order of
    // adding.
    EXPECT_EQ(d.Dump(QString()), QStringLiteral("[DOccupe, DVoeuCours, DVoeuRessource]"));

    // Blockers, most recent first; a negative position adds nothing.
    d.AjouterGenant(occupe, 41, SemainesEntre(1, 1), 1);
    d.AjouterGenant(occupe, 42, SemainesEntre(2, 2), 3);
    d.AjouterGenant(-1, 43, SemainesEntre(2, 2), 1);
    const TypeNumerosEtDomaines genants = d.GetGenants(d.Element(occupe));
    ASSERT_EQ(genants.size(), 2u);
    EXPECT_EQ(genants[0].Numero, 42u);
    EXPECT_EQ(genants[0].NbOccurrences, 3u);
    EXPECT_EQ(genants[1].Numero, 41u);
    // The call at position -1 is not counted here either.
    EXPECT_EQ(d.Element(occupe).NombreGenants, 2);
    EXPECT_TRUE(d.GetGenants(d.Element(0)).empty());

    // Elements and symptoms of some weeks, reduced to them.
    e.Symptome = S::DJourFerie;
    e.Domaine = SemainesEntre(8, 9);
    d.Ajouter(e);
    // The holiday on weeks 8 and 9 meets weeks 9 to 12 in week 9 alone and is cut down to it; the
    // three elements on weeks 1 and 2 drop out.
    const TypeListeDiagnostics deSemaine9 = d.TousElements(SemainesEntre(9, 12));
    ASSERT_EQ(deSemaine9.size(), 1u);
    EXPECT_EQ(deSemaine9[0].Domaine, SemainesEntre(9, 9));
    EXPECT_EQ(d.TousSymptomes(SemainesEntre(2, 2)), (TypeSymptomes{S::DVoeuCours, S::DVoeuRessource, S::DOccupe}));
    EXPECT_EQ(d.TousElements().size(), 4u);

    // Clear releases the blockers and starts again; the released blockers serve again.
    d.Clear();
    EXPECT_EQ(d.NbElements(), 0);
    EXPECT_TRUE(d.PlacePossible());
    // The local e still describes the holiday on weeks 8 and 9, as clearing the diagnosis does not
    // touch it.
    const int32_t encore = d.Ajouter(e);
    d.AjouterGenant(encore, 50, SemainesEntre(8, 8), 1);
    EXPECT_EQ(d.GetGenants(d.Element(encore)).size(), 1u);

    // A diagnosis over no weeks counts as complete, unlike the one over weeks 1 to 10 at the
    // start, which had no element yet.
    d.ClearPourDomaine(DomaineVide);
    EXPECT_TRUE(d.Complet());
    d.Recreer(DomaineVide);
    EXPECT_TRUE(d.Complet());
    // The out-of-grid element covers all weeks although the diagnosis was just recreated over
    // none, and it has no resource.
    d.SetSymptomeHorsGrille();
    EXPECT_EQ(d.Element(0).Symptome, S::DHorsGrille);
    EXPECT_EQ(d.Element(0).Domaine, DomainePlein);
    EXPECT_EQ(d.Element(0).Ressource, nullptr);
}

TEST(DiagnosticPlaceCours, LaListeGranditParDixSansPerdreLesGenants)
{
    TDiagnosticPlaceCours d(DomainePlein);
    TypeElementDiagnostic e;
    e.Symptome = S::DOccupe;
    e.Domaine = SemainesEntre(1, 1);
    // The same element is added 25 times and must get positions 0 to 24, so equal elements are not
    // merged. Blockers are read back only after the last addition, which would reveal any lost
    // while the list grew.
    for (int32_t i = 0; i < 25; ++i) {
        const int32_t p = d.Ajouter(e);
        EXPECT_EQ(p, i);
        d.AjouterGenant(p, uint32_t(100 + i), e.Domaine, 1);
    }
    for (int32_t i = 0; i < 25; ++i)
        EXPECT_EQ(d.GetGenants(d.Element(i)).at(0).Numero, uint32_t(100 + i));
}

TEST(InfosParPlace, ReferencesEtNumerosTries)
{
    TypeGrille g;
    // With sizes 2 and 4, the first coordinate goes from 0 to 1 and the second from 0 to 3, hence
    // {2, 2} is outside and {0, 3} inside.
    g.InitTaille(2, 4);
    TInfosParPlace infos(g);
    infos.AjouterReferenceSurDomaine(TypeCoordGrille{1, 2}, 5, SemainesEntre(1, 2));
    infos.AjouterReferenceSurDomaine(TypeCoordGrille{1, 2}, 6, SemainesEntre(3, 3));
    infos.AjouterReferenceSurDomaine(TypeCoordGrille{2, 2}, 7, SemainesEntre(3, 3)); // outside
    ASSERT_NE(infos.GetInfo(TypeCoordGrille{1, 2}), nullptr);
    // Both references are kept at the place, but GetInfo answers the latest, 6, with its own week
    // 3; weeks 4 to 9 therefore do not concern it.
    EXPECT_EQ(infos.GetInfo(TypeCoordGrille{1, 2})->Reference, 6);
    EXPECT_TRUE(infos.GetInfo(TypeCoordGrille{1, 2})->Concerne(SemainesEntre(3, 9)));
    EXPECT_FALSE(infos.GetInfo(TypeCoordGrille{1, 2})->Concerne(SemainesEntre(4, 9)));
    EXPECT_EQ(infos.NombreInfos(TypeCoordGrille{1, 2}), 2);
    // A place of the grid with nothing stored and a place outside it both answer null.
    EXPECT_EQ(infos.GetInfo(TypeCoordGrille{0, 0}), nullptr);
    EXPECT_EQ(infos.GetInfo(TypeCoordGrille{2, 2}), nullptr);

    TDomaineParIdParPlace parId(g);
    const TypeCoordGrille c{0, 3};
    parId.AjouterDomaine(c, 7, SemainesEntre(1, 1));
    parId.AjouterDomaine(c, 3, SemainesEntre(2, 2));
    parId.AjouterDomaine(c, 9, SemainesEntre(3, 3));
    // A known identifier gets the union of its weeks, here 2 and 5, instead of a second entry: the
    // place still holds three entries, and the occurrence count stays at 1.
    EXPECT_EQ(parId.AjouterDomaine(c, 3, SemainesEntre(5, 5)), TypeDomaine(SemainesEntre(2, 2).FValeur | SemainesEntre(5, 5).FValeur));
    const TypeNumerosEtDomaines liste = parId.GetNumerosEtDomaines(c);
    ASSERT_EQ(liste.size(), 3u);
    EXPECT_EQ(liste[0].Numero, 3u);
    EXPECT_EQ(liste[1].Numero, 7u);
    EXPECT_EQ(liste[2].Numero, 9u);
    EXPECT_EQ(liste[0].NbOccurrences, 1u);
    EXPECT_EQ(parId.GetDomaine(c, 3), liste[0].Domaine);
    EXPECT_TRUE(parId.GetDomaine(c, 8).EstVide());
    // Identifier 3 is found through week 5 and 9 through week 3; 7 has only week 1 and is left
    // out.
    EXPECT_EQ(parId.GetNumerosSurDomaine(c, SemainesEntre(3, 5)).CopierVersTableau(), (std::vector<uint32_t>{3, 9}));
    EXPECT_EQ(parId.NombreInfos(c), 3);
    // Outside the grid: nothing stored, the weeks given answered.
    EXPECT_EQ(parId.AjouterDomaine(TypeCoordGrille{5, 0}, 1, SemainesEntre(4, 4)), SemainesEntre(4, 4));
    EXPECT_TRUE(parId.GetNumerosEtDomaines(TypeCoordGrille{5, 0}).empty());
}

} // namespace
} // namespace orv
