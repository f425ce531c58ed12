#include "solver/valeurs/ValPlaces.h"

#include "business/evaluation/EvalRess.h"
#include "core/outils/MethodesMathematique.h"
#include "solver/testing/DiagnosticsEssai.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using D = TypeDiagnostic;
using GD = TypeGenreDiagnostic;

TypeDomaine Sem(uint32_t ADebut, uint32_t AFin)
{
    TypeDomaine d;
    d.AjouterIntervalle(ADebut, AFin);
    return d;
}

TypeDomaine Ou(const TypeDomaine& A, const TypeDomaine& B)
{
    return TypeDomaine(A.FValeur | B.FValeur);
}

TEST(ValPlaces, ApresInitRienNEstImpossibleNiPossible)
{
    TValPlaces v(4);
    for (uint32_t p = 0; p < 4; ++p) {
        EXPECT_TRUE(v.DomaineImpossible(p).EstVide());
        EXPECT_TRUE(v.DiagnosticsALaPlace(p, DomainePlein).EstVide());
        EXPECT_FALSE(v.PlacePossible(p));
    }
    EXPECT_FALSE(v.PlacePossible(4));
    EXPECT_FALSE(v.PlacePossible(1000));
    v.SetMeilleurDomaine(1, 0, Sem(1, 2), DomaineVide);
    v.Interdire(2, Sem(3, 3), D::DOccupe, GD::DiagnoPourCours, nullptr, 0, 0);
    v.FDomaineEvaluation = Sem(1, 10);
    v.Init();
    EXPECT_FALSE(v.PlacePossible(1));
    EXPECT_TRUE(v.DomaineImpossible(2).EstVide());
    EXPECT_EQ(v.FDomaineEvaluation, DomainePlein);
}

TEST(ValPlaces, MeilleursDomaines)
{
    struct Cas
    {
        const char* Nom;
        int32_t Requises;
        TypeDomaine Meilleur, Impossible;
        bool Possible;
        TypeDomaine MeilleurStocke;
    };
    const Cas cas[] = {
        {"assez de semaines", 3, Sem(1, 3), Sem(10, 12), true, Sem(1, 3)},
        {"pas assez", 4, Sem(1, 3), DomaineVide, false, Sem(1, 3)},
        {"meilleures et impossibles se croisent", 1, Sem(1, 3), Sem(3, 4), false, Sem(1, 3)},
        {"hors des semaines evaluees", 0, Sem(30, 31), DomaineVide, false, DomaineVide},
        {"aucune requise", 0, Sem(5, 5), Sem(6, 6), true, Sem(5, 5)},
        {"rien de meilleur", 0, DomaineVide, DomaineVide, false, DomaineVide},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TValPlaces v(2);
        v.FDomaineEvaluation = Sem(1, 20);
        v.Interdire(1, Sem(15, 16), D::DOccupe, GD::DiagnoPourCours, nullptr, 0, 0);
        v.SetMeilleurDomaine(1, c.Requises, c.Meilleur, c.Impossible);
        EXPECT_EQ(v.PlacePossible(1), c.Possible);
        EXPECT_EQ(v.MeilleurDomaine(1), c.MeilleurStocke);
        // The impossible weeks are replaced, within the evaluated weeks.
        EXPECT_EQ(v.DomaineImpossible(1), c.Impossible & Sem(1, 20));
    }
}

TEST(ValPlaces, InterdireEnregistreLesCausesEtLesSemainesImpossibles)
{
    TValPlaces v(3);
    v.Interdire(0, Sem(1, 2), D::DVoeuCours, GD::DiagnoPourCours, nullptr, 0, 0);
    v.Interdire(0, Sem(2, 3), D::DVoeuRessource, GD::DiagnoPourCours, nullptr, 0, 0);
    v.Interdire(0, Sem(4, 4), D::DAucune, GD::DiagnoPourCours, nullptr, 0, 0);
    EXPECT_TRUE(v.DomaineImpossible(0).EstVide());
    EXPECT_EQ(v.DiagnosticsALaPlace(0, Sem(2, 2)), (TypeDiagnostics{D::DVoeuCours, D::DVoeuRessource}));
    EXPECT_EQ(v.DiagnosticsALaPlace(0, Sem(4, 4)), TypeDiagnostics{D::DAucune});
    v.Interdire(0, Sem(7, 8), D::DJourFerie, GD::DiagnoPourCours, nullptr, 0, 0);
    EXPECT_EQ(v.DomaineImpossible(0), Sem(7, 8));
    EXPECT_TRUE(v.DiagnosticsALaPlace(0, Sem(20, 52)).EstVide());
    EXPECT_TRUE(v.DiagnosticsALaPlace(0, DomaineVide).EstVide());
}

TEST(ValPlaces, LesMarquesInfiniesAbsorbentLesAjouts)
{
    TValPlaces v(1);
    TypeIntegerParSemaine valeurs{};
    valeurs[0] = TMethodesMathematique::MoinsInfini;
    valeurs[1] = TMethodesMathematique::PlusInfini;
    valeurs[2] = 10;
    v.IntegrerNouvelleValeur(0, valeurs, Sem(1, 3));
    TypeIntegerParSemaine encore{};
    encore.fill(1000);
    v.IntegrerNouvelleValeur(0, encore, Sem(1, 3));
    encore.fill(TMethodesMathematique::MoinsInfini);
    v.IntegrerNouvelleValeur(0, encore, Sem(2, 2));
    EXPECT_EQ(v.Place(0).ValInt[0], TMethodesMathematique::MoinsInfini);
    EXPECT_EQ(v.Place(0).ValInt[1], TMethodesMathematique::PlusInfini);
    EXPECT_EQ(v.Place(0).ValInt[2], 1010);
    EXPECT_EQ(v.Place(0).ValInt[3], 0); // week 4 not in the set
    // No week becomes impossible through values.
    EXPECT_TRUE(v.DomaineImpossible(0).EstVide());

    // Ponderer: the weeks that reach the forbidden mark become impossible, the others not.
    v.Ponderer(0, Sem(3, 4), TMethodesMathematique::MoinsInfini, D::DMaxHeureHebdoRessource, GD::DiagnoPourCours,
               nullptr, 0, 0);
    EXPECT_EQ(v.DomaineImpossible(0), Sem(3, 4));
    v.Ponderer(0, Sem(5, 5), -5, D::DPauses, GD::DiagnoPourCours, nullptr, 0, 0);
    EXPECT_EQ(v.DomaineImpossible(0), Sem(3, 4));
    EXPECT_EQ(v.Place(0).ValInt[4], -5);
    // The causes per week are not touched by Ponderer.
    EXPECT_TRUE(v.DiagnosticsALaPlace(0, DomainePlein).EstVide());
}

TEST(CumulsPlaces, DecrementerMarqueLesSemainesEpuisees)
{
    TCumulsPlaces c(3);
    c.Remplir(3);
    c.Place(0).ValByte[1] = 2;
    c.Place(0).ValByte[2] = 1;
    c.Place(0).Impossible = Sem(4, 4);
    // Week 1: 3 - 2; week 2: 2 reaches 0 exactly; week 3: 1 below 2; week 4 already impossible.
    const TypeDomaine epuisees = c.Decrementer(0, Sem(1, 4), 2, D::DGroupeSature);
    EXPECT_EQ(epuisees, Sem(2, 3));
    EXPECT_EQ(c.Place(0).ValByte[0], 1);
    EXPECT_EQ(c.Place(0).ValByte[1], 0);
    EXPECT_EQ(c.Place(0).ValByte[2], 0);
    EXPECT_EQ(c.Place(0).ValByte[3], 3);
    EXPECT_EQ(c.Place(0).Impossible, Sem(2, 4));
    EXPECT_TRUE(c.Place(0).Diagnostics[1].Contient(D::DGroupeSature));
    EXPECT_FALSE(c.Place(0).Diagnostics[0].Contient(D::DGroupeSature));
    EXPECT_TRUE(c.Decrementer(0, Sem(2, 4), 1, D::DGroupeSature).EstVide());

    c.RecopierValeurIndice0();
    EXPECT_EQ(c.Place(2).ValByte[0], 1);
    EXPECT_EQ(c.Place(2).Impossible, Sem(2, 4));

    // A table of values absorbs the impossible weeks and the causes.
    TValPlaces v(3);
    v.Interdire(1, Sem(40, 40), D::DOccupe, GD::DiagnoPourCours, nullptr, 0, 0);
    v.FusionnerValP(c);
    EXPECT_EQ(v.DomaineImpossible(1), Ou(Sem(2, 4), Sem(40, 40)));
    EXPECT_EQ(v.DiagnosticsALaPlace(1, Sem(2, 2)), TypeDiagnostics{D::DGroupeSature});

    c.Remplir(0);
    EXPECT_TRUE(c.Place(2).Impossible.EstVide());
    EXPECT_EQ(c.Place(2).ValByte[0], 0);
}

class ValPlacesDiagnostics : public test::TBaseDiagnosticsEssai
{
};

TEST_F(ValPlacesDiagnostics, InterdireEtPondererPassentAuDiagnosticDuCours)
{
    const uint32_t prof = UneRessource(TypeGenreRessource::Professeur, "Durand");
    TDiagnostics diag(*FBase, 4);
    diag.Initialiser(false);
    TValPlaces v(4);
    v.Interdire(2, Sem(1, 3), D::DOccupe, GD::DiagnoPourRessource, &diag, prof, 5);
    v.Interdire(2, Sem(9, 9), D::DVoeuRessource, GD::DiagnoPourRessource, &diag, prof, 5);
    EXPECT_EQ(diag.DomaineBloquant(2, prof, 5, TypeGenreDomaine::DToutDomaine), Sem(1, 3));
    EXPECT_EQ(diag.DiagnosticsRessourceParDomaine(2, Sem(9, 9), prof, 5), TypeDiagnostics{D::DVoeuRessource});
    v.Ponderer(3, Sem(4, 6), TMethodesMathematique::MoinsInfini, D::DMaxHeureJourRessource, GD::DiagnoPourCours,
               &diag, 0, 0);
    EXPECT_EQ(diag.DomaineTolereCoursSeul(3, TypeGenreDomaine::DToutDomaine), Sem(4, 6));
}

TEST(ValPlaces, FusionnerEvalAjouteLaValeurDesJournees)
{
    TypeGrilleEvalRess g;
    g.PlacesParJour = 4;
    g.NombreJours = 1;
    g.PlaceDemiJournee = 4;
    TEvalRess eval(g);
    eval.Initialiser(TypeGenreRessource::Professeur);
    TypePonderationsCalculateur pd;
    pd[TypeGenrePonderationCalculateur::Regroupement] = 1;
    TValPlaces v(4);
    v.Interdire(1, DomainePlein, D::DOccupe, GD::DiagnoPourCours, nullptr, 0, 0);
    v.Interdire(0, Sem(2, 2), D::DOccupe, GD::DiagnoPourCours, nullptr, 0, 0);
    v.FusionnerEval(eval, Sem(1, 2), 2, pd);
    // Place 0 week 1: trou 4, apres 2: (0 + 4 - 16 - 100); week 2 is impossible there.
    EXPECT_EQ(v.Place(0).ValInt[0], -112);
    EXPECT_EQ(v.Place(0).ValInt[1], 0);
    EXPECT_EQ(v.Place(1).ValInt[0], 0);  // every week impossible: skipped
    EXPECT_NE(v.Place(2).ValInt[0], 0);
    EXPECT_EQ(v.Place(3).ValInt[0], 0);  // a course of 2 places cannot start at the last place
}

class TrouverMeilleursEssai : public ::testing::Test
{
protected:
    TypeParametresMeilleurePlace FParametres{4, false, 2};
    EnsembleCardinal FActuelles;
};

TEST_F(TrouverMeilleursEssai, LaPlaceAuxSemainesLesPlusUtilesGagne)
{
    TValPlaces v(4);
    // Place 0 worth 1 per week, place 2 worth 5 per week, place 3 impossible in weeks 1..50.
    TypeIntegerParSemaine un{}, cinq{};
    un.fill(1);
    cinq.fill(5);
    v.IntegrerNouvelleValeur(0, un, DomainePlein);
    v.IntegrerNouvelleValeur(2, cinq, DomainePlein);
    v.Interdire(3, Sem(1, 50), D::DOccupe, GD::DiagnoPourCours, nullptr, 0, 0);
    uint32_t place = 0;
    TypeDomaine semaines;
    v.TrouverMeilleurs(Sem(1, 10), 3, FActuelles, 1, false, place, semaines, DomaineVide, FParametres);
    EXPECT_EQ(place, 2u);
    EXPECT_EQ(semaines.NombreSemaines(), 3u);
    EXPECT_EQ(semaines, Sem(1, 3)); // all equal: lowest weeks, next to each other
    EXPECT_EQ(v.ValeurPlace(2), 15);
    EXPECT_EQ(v.ValeurPlace(0), 3);
    EXPECT_TRUE(v.PlacePossible(2));
    EXPECT_FALSE(v.PlacePossible(3)); // skipped: no week left there
    EXPECT_EQ(v.MeilleurDomaine(2), Sem(1, 3));

    // Among equals the current place wins, else the nearer to the start of the day.
    TValPlaces egales(4);
    v.TrouverMeilleurs(Sem(1, 10), 3, FActuelles, 1, false, place, semaines, DomaineVide, FParametres);
    egales.TrouverMeilleurs(Sem(1, 2), 2, FActuelles, 1, false, place, semaines, DomaineVide, FParametres);
    EXPECT_EQ(place, 0u);
    EnsembleCardinal actuelles{3};
    egales.TrouverMeilleurs(Sem(1, 2), 2, actuelles, 1, false, place, semaines, DomaineVide, FParametres);
    EXPECT_EQ(place, 3u);
    // Grouped around the half-day (place 2): the distance to it counts.
    const TypeParametresMeilleurePlace autourDP{4, true, 2};
    egales.TrouverMeilleurs(Sem(1, 2), 2, FActuelles, 1, false, place, semaines, DomaineVide, autourDP);
    EXPECT_EQ(place, 1u); // |2 - 1 - 1| = 0
}

TEST_F(TrouverMeilleursEssai, ChoixDesSemaines)
{
    TValPlaces v(1);
    TypeIntegerParSemaine valeurs{};
    // Weeks 1..7: 9, 9, 9, 2, -40000, 2, -50000.
    const int32_t vals[] = {9, 9, 9, 2, -40000, 2, -50000};
    for (size_t i = 0; i < 7; ++i)
        valeurs[i] = vals[i];
    v.IntegrerNouvelleValeur(0, valeurs, DomainePlein);
    uint32_t place = 9;
    TypeDomaine semaines;
    struct Cas
    {
        const char* Nom;
        uint32_t Nombre;
        TypeDomaine Prioritaire;
        TypeDomaine Attendu;
    };
    const Cas cas[] = {
        {"le groupe le plus haut tient", 3, DomaineVide, Sem(1, 3)},
        // Two of weeks 1..3 (too many at 9): both neighbours taken first, then one taken
        // neighbour, then the lowest.
        {"groupe trop grand", 2, DomaineVide, Sem(1, 2)},
        {"puis le groupe suivant", 5, DomaineVide, Ou(Sem(1, 4), Sem(6, 6))},
        // Weeks 4 and 6 (value 2) do not both fit: week 4 touches week 3.
        {"voisins", 4, DomaineVide, Sem(1, 4)},
        // Prioritised weeks are taken first when they do not exceed the count.
        {"prioritaires", 4, Sem(6, 6), Ou(Sem(1, 3), Sem(6, 6))},
        // Too many prioritised weeks: the choice is made among them alone.
        {"trop de prioritaires", 2, Sem(3, 6), Ou(Sem(3, 3), Sem(4, 4))},
        // Weeks below -32767 are never chosen: the pool runs out, the weeks taken answer.
        {"reserve epuisee", 6, DomaineVide, Ou(Sem(1, 4), Sem(6, 6))},
        {"rien a prendre", 0, DomaineVide, DomaineVide},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        v.TrouverMeilleurs(Sem(1, 7), c.Nombre, FActuelles, 1, false, place, semaines, c.Prioritaire, FParametres);
        EXPECT_EQ(place, 0u);
        EXPECT_EQ(semaines, c.Attendu);
    }
}

TEST_F(TrouverMeilleursEssai, UneSemaineAuMilieuDeSesVoisinesPasseDAbord)
{
    TValPlaces v(1);
    TypeIntegerParSemaine valeurs{};
    // Weeks 1, 3, 5 worth 10; weeks 2 and 4 worth 5 (taken next, two of them fit... one slot).
    valeurs[0] = valeurs[2] = valeurs[4] = 10;
    valeurs[1] = valeurs[3] = 5;
    valeurs[5] = 5;
    v.IntegrerNouvelleValeur(0, valeurs, DomainePlein);
    uint32_t place = 0;
    TypeDomaine semaines;
    // 4 weeks: 1, 3, 5 then one of 2, 4, 6: week 2 has both neighbours taken.
    v.TrouverMeilleurs(Sem(1, 6), 4, FActuelles, 1, false, place, semaines, DomaineVide, FParametres);
    EXPECT_EQ(semaines, Ou(Sem(1, 3), Sem(5, 5)));
    // Week 52 counts as having a neighbour beyond the year in the first pass.
    TValPlaces fin(1);
    TypeIntegerParSemaine v2{};
    v2[50] = 10;
    v2[49] = 5;
    v2[51] = 5;
    fin.IntegrerNouvelleValeur(0, v2, DomainePlein);
    fin.TrouverMeilleurs(Sem(50, 52), 2, FActuelles, 1, false, place, semaines, DomaineVide, FParametres);
    EXPECT_EQ(semaines, Sem(51, 52));
}

TEST_F(TrouverMeilleursEssai, SansAssezDeSemainesLaPlaceLaMieuxFournieGagne)
{
    TValPlaces v(3);
    v.Interdire(0, Sem(1, 8), D::DOccupe, GD::DiagnoPourCours, nullptr, 0, 0); // 2 weeks left
    v.Interdire(1, Sem(1, 7), D::DOccupe, GD::DiagnoPourCours, nullptr, 0, 0); // 3 weeks left
    v.Interdire(2, Sem(1, 10), D::DOccupe, GD::DiagnoPourCours, nullptr, 0, 0); // none
    uint32_t place = 0;
    TypeDomaine semaines;
    v.TrouverMeilleurs(Sem(1, 10), 5, FActuelles, 1, true, place, semaines, DomaineVide, FParametres);
    EXPECT_EQ(place, 1u);
    EXPECT_EQ(semaines, Sem(8, 10));
    EXPECT_FALSE(v.PlacePossible(1));
    // Nothing required, nothing left anywhere: no place.
    TValPlaces vide(2);
    vide.TrouverMeilleurs(DomaineVide, 1, FActuelles, 1, false, place, semaines, DomaineVide, FParametres);
    EXPECT_EQ(place, 2u);
    EXPECT_TRUE(semaines.EstVide());
}

} // namespace
} // namespace orv
