/*
 * Exercises the cause enumeration with its groups, then the per-place record of weeks and causes,
 * then the course diagnosis that splits those records between the course and its resources. Each
 * test adds causes on a place for some weeks and reads them back through totals, a single resource
 * or a filter on weeks. The first two tests work on plain values. The others use a fixture that
 * opens a base, makes a teacher, a class and a room, and prepares six places. The fixture also
 * clears the process's current diagnosis around each test, since that state is shared.
 */
#include "solver/diagnostic/Diagnostics.h"

#include "business/domaines/TableauDomaine.h"
#include "platform/rtl/Possede.h"
#include "solver/testing/DiagnosticsEssai.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using D = TypeDiagnostic;
using GD = TypeGenreDiagnostic;
using GDom = TypeGenreDomaine;

// Both bounds are included: SemainesDe(20, 20) is the single week 20. In FValeur week n is bit n,
// which is why the tests below can also write expected weeks as raw bits.
TypeDomaine SemainesDe(uint32_t ADebut, uint32_t AFin)
{
    TypeDomaine d;
    d.AjouterIntervalle(ADebut, AFin);
    return d;
}

TEST(Symptomes, UnOctetVingtHuitCausesEtLeursGroupes)
{
    EXPECT_EQ(sizeof(TypeDiagnostic), 1u);
    // The numeric value of a cause is also its index in the name and group tables and its bit in a
    // set, so the last of the 28 causes must be 27.
    EXPECT_EQ(uint32_t(D::DPauses), 27u);
    EXPECT_EQ(NomSymptome(D::DSitesIncoherence), QStringLiteral("DSitesIncoherence"));
    EXPECT_EQ((TypeSymptomes{D::DOccupe, D::DJourFerie}).EnChaine(), QStringLiteral("[DOccupe, DJourFerie]"));
    EXPECT_EQ(TypeSymptomes().EnChaine(), QStringLiteral("[]"));
    struct Cas
    {
        D Cause;
        TypeGroupeDiagnostic Groupe;
    };
    // A sample that touches each of the five groups, not the whole enumeration. Causes with
    // similar names can differ: DIndispoCours is tolerated while DIndispoRessource blocks.
    const Cas cas[] = {
        {D::DAucune, TypeGroupeDiagnostic::Aucun},        {D::DOccupe, TypeGroupeDiagnostic::Bloquant},
        {D::DIndispoCours, TypeGroupeDiagnostic::Tolere}, {D::DIndispoRessource, TypeGroupeDiagnostic::Bloquant},
        {D::DVoeuCours, TypeGroupeDiagnostic::CauseSeule}, {D::DVoeuRessource, TypeGroupeDiagnostic::CauseSeule},
        {D::DDemiPension, TypeGroupeDiagnostic::Bloquant}, {D::DJourFerie, TypeGroupeDiagnostic::Ferie},
        {D::DHorsGrille, TypeGroupeDiagnostic::Bloquant},  {D::DSitesIncoherence, TypeGroupeDiagnostic::Bloquant},
        {D::DMaxJoursAnnuelsRessource, TypeGroupeDiagnostic::Tolere}, {D::DPauses, TypeGroupeDiagnostic::Tolere},
    };
    // The cause's name is added to the failure message because the loop would otherwise not tell
    // which row failed.
    for (const Cas& c : cas)
        EXPECT_EQ(GroupeDiagnostic(c.Cause), c.Groupe) << NomSymptome(c.Cause).toStdString();
}

TEST(Diagnostic, ChaqueCauseNourritSonGroupeEtSesSemaines)
{
    TDiagnostic d(4);
    // The ranges do not overlap, so a week that lands in the wrong group shows up at once.
    const TypeDomaine s1 = SemainesDe(1, 3), s2 = SemainesDe(10, 12), s3 = SemainesDe(20, 20);
    d.Ajouter(1, s1, D::DIndispoCours);
    d.Ajouter(1, s2, D::DJourFerie);
    d.Ajouter(1, s3, D::DOccupe);
    // A wish is a cause only: no grouped set changes, so the grids ignore it.
    d.Ajouter(1, SemainesDe(30, 31), D::DVoeuRessource);
    // DAucune is given real weeks on purpose: they must be recorded nowhere, neither under the
    // cause itself nor in the list of causes read for weeks 40 to 41.
    d.Ajouter(1, SemainesDe(40, 41), D::DAucune);
    EXPECT_EQ(d.DomaineTolere(1), s1);
    EXPECT_EQ(d.DomaineFerie(1), s2);
    EXPECT_EQ(d.DomaineBloquant(1), s3);
    // The problem weeks are the union of the tolerated, holiday and blocking sets. Weeks 30 and 31
    // are absent since only a wish covers them.
    EXPECT_EQ(d.DomaineProbleme(1), TypeDomaine(s1.FValeur | s2.FValeur | s3.FValeur));
    EXPECT_EQ(d.DomaineCause(1, D::DVoeuRessource), SemainesDe(30, 31));
    EXPECT_TRUE(d.DomaineCause(1, D::DAucune).EstVide());
    EXPECT_TRUE(d.DomaineProbleme(0).EstVide());

    EXPECT_EQ(d.DiagnosticsParDomaine(1, DomainePlein),
              (TypeDiagnostics{D::DIndispoCours, D::DJourFerie, D::DOccupe, D::DVoeuRessource}));
    // Weeks 2 to 11 meet 1-3 and 10-12 but neither 20 nor 30-31, so two of the four causes remain.
    // Touching the range is enough; a cause need not be contained in it.
    EXPECT_EQ(d.DiagnosticsParDomaine(1, SemainesDe(2, 11)), (TypeDiagnostics{D::DIndispoCours, D::DJourFerie}));
    EXPECT_TRUE(d.DiagnosticsParDomaine(1, SemainesDe(40, 41)).EstVide()); // never DAucune
    EXPECT_TRUE(d.DiagnosticsParDomaine(1, DomaineVide).EstVide());
    // The two causes cover weeks 1-3 and 20. Cut to weeks 3-52 this leaves 3 and 20, hence bits 3
    // and 20.
    EXPECT_EQ(d.DomaineParDiagnostics(1, {D::DIndispoCours, D::DOccupe}, SemainesDe(3, 52)), TypeDomaine(0b1000 | (1ull << 20)));

    // Weeks outside the year never enter.
    d.Ajouter(2, TypeDomaine(~uint64_t(0)), D::DOccupe);
    EXPECT_EQ(d.DomaineBloquant(2).FValeur, DomainePlein.FValeur);

    // The target has five places against four in the diagnosis, so place 4 has no source and must
    // stay empty. Place 0 starts with week 50 to show that merging adds to the target instead of
    // overwriting it.
    TTableauDomaine t(5);
    t.SetDomaine(0, SemainesDe(50, 50));
    d.Fusionner(t);
    EXPECT_EQ(t.GetDomaine(0), SemainesDe(50, 50));
    EXPECT_EQ(t.GetDomaine(1), d.DomaineProbleme(1));
    EXPECT_EQ(t.GetDomaine(2), DomainePlein);
    EXPECT_TRUE(t.GetDomaine(4).EstVide());
    // No place: nothing merged.
    TDiagnostic vide(0);
    TTableauDomaine t2(2);
    vide.Fusionner(t2);
    EXPECT_TRUE(t2.GetDomaine(0).EstVide());

    // Reinitialising must drop the weeks of the groups and the weeks kept per cause, so both
    // readings are checked.
    d.Initialiser();
    EXPECT_TRUE(d.DomaineProbleme(1).EstVide());
    EXPECT_TRUE(d.DiagnosticsParDomaine(1, DomainePlein).EstVide());
}

class DiagnosticsCours : public test::TBaseDiagnosticsEssai
{
protected:
    // The parent's SetUp comes first because the resources and the diagnosis are built on the base
    // it opens. The ids are asserted non-zero since 0 designates the current resource, which would
    // make a failed creation look like a valid argument.
    void SetUp() override
    {
        test::TBaseDiagnosticsEssai::SetUp();
        DefinirDiagnosticsCoursCourant(nullptr);
        FProf = UneRessource(TypeGenreRessource::Professeur, "Martin");
        FClasse = UneRessource(TypeGenreRessource::Classe, "6A");
        FSalle = UneRessource(TypeGenreRessource::Salle, "B12");
        ASSERT_NE(FProf, 0u);
        ASSERT_NE(FSalle, 0u);
        FDiagnostics = FairePossede<TDiagnostics>(*FBase, 6);
        FDiag().Initialiser(false);
        // The potential weeks contain the course's weeks and go ten further, so weeks 21 to 30
        // tell the two filters apart.
        FDiag().FDomaineCours = SemainesDe(1, 20);
        FDiag().FDomainePotentiel = SemainesDe(1, 30);
    }
    // The current diagnosis is owned outside the fixture, so without this a diagnosis made by one
    // test would still be there when the next one starts.
    void TearDown() override { DefinirDiagnosticsCoursCourant(nullptr); }
    TDiagnostics& FDiag() { return *FDiagnostics; }

    // Made once the base is open.
    Possede<TDiagnostics> FDiagnostics;
    uint32_t FProf = 0, FClasse = 0, FSalle = 0;
};

TEST_F(DiagnosticsCours, LesTotauxSuiventLeGenreDeLaRessource)
{
    const TypeDomaine s = SemainesDe(5, 8);
    FDiag().Ajouter(2, s, D::DOccupe, GD::DiagnoPourRessource, FSalle, 7);
    // A room reaches the total of resources and its own diagnosis, not the total without rooms.
    EXPECT_EQ(FDiag().CumulDiagnosticsRessources().DomaineBloquant(2), s);
    EXPECT_EQ(FDiag().DomaineBloquant(2, FSalle, 7, GDom::DToutDomaine), s);
    EXPECT_TRUE(FDiag().CumulDiagnosticsRessourcesSansSalle().DomaineBloquant(2).EstVide());
    EXPECT_EQ(FDiag().CumulTousDiagnoSurDomaineCours().DomaineBloquant(2), s);
    EXPECT_TRUE(FDiag().DiagnosticCours().DomaineBloquant(2).EstVide());
    // ... so a week blocked by the room alone still has a free place.
    EXPECT_EQ(FDiag().DomaineUnePlaceLibre(s, GDom::DToutDomaine), s);

    // A teacher counts in the total without rooms, unlike the room above. This cause belongs to
    // the tolerated group, so it is read through the tolerated getters; the variant limited to the
    // course alone must not see it.
    FDiag().Ajouter(3, s, D::DMaxHeureJourRessource, GD::DiagnoPourRessource, FProf, 7);
    EXPECT_EQ(FDiag().CumulDiagnosticsRessourcesSansSalle().DomaineTolere(3), s);
    EXPECT_EQ(FDiag().DomaineTolereCours(3, GDom::DToutDomaine), s);
    EXPECT_TRUE(FDiag().DomaineTolereCoursSeul(3, GDom::DToutDomaine).EstVide());
    EXPECT_EQ(FDiag().DiagnosticsRessourceParDomaine(3, DomainePlein, FProf, 7),
              TypeDiagnostics{D::DMaxHeureJourRessource});
    EXPECT_EQ(FDiag().NombreDiagnosticsRessources(), 2);

    // A cause of the course itself passes 0 for resource and relation. It reaches the course's own
    // diagnosis and the overall total, but not the total of resources.
    FDiag().Ajouter(4, s, D::DIndispoCours, GD::DiagnoPourCours, 0, 0);
    EXPECT_EQ(FDiag().DomaineProblemeCours(4, GDom::DToutDomaine), s);
    EXPECT_EQ(FDiag().DiagnosticsCoursParDomaine(4, DomainePlein), TypeDiagnostics{D::DIndispoCours});
    EXPECT_EQ(FDiag().DiagnosticsCumulSurDomainePlaceParDomaine(4, DomainePlein), TypeDiagnostics{D::DIndispoCours});
    EXPECT_TRUE(FDiag().DiagnosticsCumulRessourcesParDomaine(4, DomainePlein).EstVide());
}

TEST_F(DiagnosticsCours, UneRessourceInconnueOuUnDomaineVideNeChangeRien)
{
    // The room is the last resource made, so an id 100 above it stands for one the base does not
    // hold.
    const uint32_t inconnue = FSalle + 100;
    struct Cas
    {
        const char* Nom;
        uint32_t Ressource;
        TypeDomaine Domaine;
    };
    // Resource 0 is the table's current article, none here.
    const Cas cas[] = {{"inconnue", inconnue, SemainesDe(1, 5)}, {"zero", 0, SemainesDe(1, 5)},
                       {"domaine vide", FProf, DomaineVide}};
    // The cases share one diagnosis, so each must leave the totals and the number of resource
    // diagnoses at zero for the next to mean anything.
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        FDiag().Ajouter(1, c.Domaine, D::DOccupe, GD::DiagnoPourRessource, c.Ressource, 3);
        EXPECT_TRUE(FDiag().CumulDiagnosticsRessources().DomaineProbleme(1).EstVide());
        EXPECT_TRUE(FDiag().CumulTousDiagnoSurDomaineCours().DomaineProbleme(1).EstVide());
        EXPECT_EQ(FDiag().NombreDiagnosticsRessources(), 0);
    }
    // A getter for a resource without diagnosis answers empty (filtered) and creates nothing.
    EXPECT_TRUE(FDiag().DomaineProbleme(1, FProf, 3, GDom::DHorsDomaineCours).EstVide());
    EXPECT_TRUE(
        FDiag().DomaineParDiagnosticsRessource(1, TypeDiagnostics{D::DOccupe}, DomainePlein, FProf, 3).EstVide());
    EXPECT_EQ(FDiag().NombreDiagnosticsRessources(), 0);
}

TEST_F(DiagnosticsCours, RessourceZeroEstLaRessourceCourante)
{
    // Moving the resource table to the class makes it the current record. The cause is then added
    // with resource 0 and read back with the class's explicit id, which proves both reach the same
    // diagnosis.
    ASSERT_TRUE(FBase->XiRessource()->_Courant()->Acceder(FClasse));
    FDiag().Ajouter(0, SemainesDe(2, 2), D::DDemiPension, GD::DiagnoPourRessource, 0, 4);
    EXPECT_EQ(FDiag().DomaineBloquant(0, FClasse, 4, GDom::DToutDomaine), SemainesDe(2, 2));
}

TEST_F(DiagnosticsCours, UnPereFusionneLesRelationsDUneRessource)
{
    FDiag().Initialiser(true);
    FDiag().Ajouter(1, SemainesDe(1, 2), D::DOccupe, GD::DiagnoPourRessource, FProf, 11);
    FDiag().Ajouter(1, SemainesDe(5, 6), D::DOccupe, GD::DiagnoPourRessource, FProf, 12);
    EXPECT_EQ(FDiag().NombreDiagnosticsRessources(), 1);
    // Relation 99 was never added. In parent mode the relation is ignored, so the answer is still
    // the union of weeks 1-2 and 5-6.
    EXPECT_EQ(FDiag().DomaineBloquant(1, FProf, 99, GDom::DToutDomaine),
              TypeDomaine(SemainesDe(1, 2).FValeur | SemainesDe(5, 6).FValeur));

    // Not a parent: one diagnosis per relation.
    FDiag().Initialiser(false);
    EXPECT_EQ(FDiag().NombreDiagnosticsRessources(), 0);
    FDiag().Ajouter(1, SemainesDe(1, 2), D::DOccupe, GD::DiagnoPourRessource, FProf, 11);
    FDiag().Ajouter(1, SemainesDe(5, 6), D::DOccupe, GD::DiagnoPourRessource, FProf, 12);
    EXPECT_EQ(FDiag().NombreDiagnosticsRessources(), 2);
    EXPECT_EQ(FDiag().DomaineBloquant(1, FProf, 11, GDom::DToutDomaine), SemainesDe(1, 2));
}

TEST_F(DiagnosticsCours, FiltresDesSemaines)
{
    // Weeks 15 to 25 straddle week 20, the end of the course's weeks: 15-20 fall inside, 21-25
    // outside, and the potential weeks, which reach 30, keep them all.
    FDiag().Ajouter(0, SemainesDe(15, 25), D::DOccupe, GD::DiagnoPourCours, 0, 0);
    struct Cas
    {
        GDom Genre;
        TypeDomaine Attendu;
    };
    const Cas cas[] = {{GDom::DToutDomaine, SemainesDe(15, 25)},
                       {GDom::DDomaineCours, SemainesDe(15, 20)},
                       {GDom::DHorsDomaineCours, SemainesDe(21, 25)},
                       {GDom::DDomainePotentiel, SemainesDe(15, 25)}};
    for (const Cas& c : cas)
        EXPECT_EQ(FDiag().DomaineBloquantCours(0, c.Genre), c.Attendu) << int(c.Genre);
    EXPECT_EQ(FDiag().DomaineBloquantCours(0, SemainesDe(24, 40)), SemainesDe(24, 25));
}

TEST_F(DiagnosticsCours, UneSemaineSansPlaceLibreResteHorsDuResultat)
{
    const TypeDomaine s12 = SemainesDe(12, 12);
    // Even places are occupied and odd ones are on holiday, so week 12 is closed everywhere only
    // if both groups close a place.
    for (uint32_t p = 0; p < FDiag().NombrePlaces(); ++p)
        FDiag().Ajouter(p, s12, p % 2 ? D::DJourFerie : D::DOccupe, GD::DiagnoPourRessource, FProf, 1);
    // Tolerated causes do not close a place.
    FDiag().Ajouter(0, SemainesDe(13, 13), D::DIndispoCours, GD::DiagnoPourCours, 0, 0);
    // Week 12 lies outside the DHorsDomaineCours filter. A search that merely hid the filtered
    // causes would take it for free, so each filter is tried.
    for (GDom g : {GDom::DToutDomaine, GDom::DDomaineCours, GDom::DHorsDomaineCours, GDom::DDomainePotentiel}) {
        const TypeDomaine libres = FDiag().DomaineUnePlaceLibre(DomainePlein, g);
        EXPECT_FALSE(libres.FValeur & s12.FValeur) << int(g);
    }
    EXPECT_EQ(FDiag().DomaineUnePlaceLibre(SemainesDe(11, 13), GDom::DToutDomaine),
              TypeDomaine(SemainesDe(11, 11).FValeur | SemainesDe(13, 13).FValeur));
    EXPECT_TRUE(FDiag().DomaineUnePlaceLibre(DomaineVide, GDom::DToutDomaine).EstVide());
}

TEST_F(DiagnosticsCours, LeDiagnosticDuCoursCourantCommenceVide)
{
    EXPECT_EQ(DiagnosticsCoursCourant(), nullptr);
    // The setter takes ownership. Ten places, against six in the fixture, show that the diagnosis
    // read back is the one just handed over.
    DefinirDiagnosticsCoursCourant(FairePossede<TDiagnostics>(*FBase, 10));
    ASSERT_NE(DiagnosticsCoursCourant(), nullptr);
    EXPECT_EQ(DiagnosticsCoursCourant()->NombrePlaces(), 10u);
}

} // namespace
} // namespace orv
