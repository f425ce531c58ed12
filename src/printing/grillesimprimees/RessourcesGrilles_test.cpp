// The grids of a timetable printout: how many and which for each layout, the filters on
// resources, the walk orders, the periods of identical timetable, the modified timetables,
// students, and the page questions.
#include "printing/grillesimprimees/CoursDansGrilleOV.h"
#include "printing/grillesimprimees/RessourcesGrilles.h"

#include "domain/ressources/Ressource.h"
#include "printing/communs/OptionsImprimableEmploi.h"
#include "printing/testing/BaseGrillesEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "values/conteneurs/TableauIndices.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace orv {

namespace {

using TypeGrille = TOptionsImprimableEmploi::TypeGrilleImprimer;
using T = test::TRemplissageBaseEssai;
using G = TypeGenreRessourceGrilleImp;
// (main resource, weeks, month)
using TypeGrilleVue = std::tuple<uint32_t, QString, int>;

// Each test fills the table of resources, sets the options, then calls RemplirSourcesGrilles and
// compares the grids. One source serves for several fills within a test, so each fill has to
// replace the grids and restart the walk.
class RessourcesGrillesEssai : public ::testing::Test
{
protected:
    RessourcesGrillesEssai() { Options.RenduGrille.JoursUtiles = {0, 1, 2, 3, 4, 5}; }

    // Only hands over the table, with numbers turned into ranks. No grid exists until the test
    // calls RemplirSourcesGrilles.
    void Imprimer(std::vector<uint32_t> ARessources)
    {
        TTableauIndices table(16);
        for (const uint32_t r : ARessources)
            table.AjouterUnIndiceNonTrie(G_ == G::EleveImp ? r : F.Rang(r));
        Sources.SetInfosSources(table);
    }
    // The grids in walk order.
    std::vector<TypeGrilleVue> Grilles()
    {
        std::vector<TypeGrilleVue> r;
        // The walk order is a list of grid numbers counted from 1, hence the n - 1 below. It is
        // kept apart from the stored grids, and reading it does not move the current grid.
        for (const int32_t n : Sources.OrdreParcours()) {
            const TypeRessourceGrilleImp& g = Sources.Grilles().at(size_t(n - 1));
            // The weeks are compared as text, such as "[1..4]". The month is 0 except in the month
            // layout.
            r.emplace_back(g.NumeroRessourceGrille, g.DomaineRessourceGrille.EnChaine(), g.MoisRessourceGrille);
        }
        return r;
    }

    test::TBaseGrillesEssai F;
    // Depends on the base declared above it, as the source and the options below do: the order of
    // these members has to be kept.
    TContexteGrillesImp Contexte{*F.Base};
    G G_ = G::ProfesseurImp;
    TRessourcesGrilles Sources{Contexte, G::ProfesseurImp};
    TOptionsImprimableEmploi Options{TParametresBaseGrilleImp::DeLaBase(*F.Base)};
};

TEST_F(RessourcesGrillesEssai, SansTableDeRessourcesAucuneGrille)
{
    Options.SetDomaineActif(T::Semaines(1, 4));
    // SetInfosSources was never called, which must give zero grids and no failure. The current
    // number is then 0, a value no grid has since they count from 1.
    EXPECT_EQ(Sources.RemplirSourcesGrilles(Options), 0);
    EXPECT_TRUE(Sources.EstEpuise());
    EXPECT_EQ(Sources.NumeroCourant(), 0);
}

TEST_F(RessourcesGrillesEssai, GrillesParDisposition)
{
    struct Cas
    {
        // Shown when a check fails, to tell which row of the table is at fault.
        const char* Nom;
        TypeGrille Grille;
        TypeDomaine Actif;
        bool TranchesUtiles;
        // Counts only for the layout with one line per week. The period and week rows carry 10
        // without any effect on their grids.
        int32_t TranchesParGrille;
        std::vector<TypeGrilleVue> Attendues;
    };
    const uint32_t d = F.Durand;
    // With two lines per grid, weeks 28 to 33 give 28-29, 30-31 and 32-33. When only useful weeks
    // are kept, 28, 29 and 30 remain, so the last grid has a single week. Zero lines per grid must
    // give no grid at all, and so must an empty period.
    const std::vector<Cas> cas{
        {"période", TypeGrille::impUneGrillePourPeriode, T::Semaines(1, 4), false, 10, {{d, "[1..4]", 0}}},
        {"période vide", TypeGrille::impUneGrillePourPeriode, DomaineVide, false, 10, {}},
        // One grid a week, even the weeks without a course.
        {"semaines", TypeGrille::impUneGrilleParSemaine, T::Semaines(29, 32), false, 10,
         {{d, "[29]", 0}, {d, "[30]", 0}, {d, "[31]", 0}, {d, "[32]", 0}}},
        {"lignes", TypeGrille::impUneLigneParSemaine, T::Semaines(28, 33), false, 2,
         {{d, "[28..29]", 0}, {d, "[30..31]", 0}, {d, "[32..33]", 0}}},
        // The empty weeks 31 to 33 are skipped, the grids still filled up to two weeks.
        {"lignes utiles", TypeGrille::impUneLigneParSemaine, T::SemainesDe({28, 31, 29, 32, 30, 33}), true, 2,
         {{d, "[28..29]", 0}, {d, "[30]", 0}}},
        {"aucune ligne", TypeGrille::impUneLigneParSemaine, T::Semaines(1, 4), false, 0, {}},
    };
    // Set once for all the cases: a new fill works again from the same table.
    Imprimer({F.Durand});
    for (const Cas& c : cas) {
        // Every option a case depends on is set again on each turn, since the options object is
        // shared and would keep the values of the row before.
        Options.GrilleAImprimer = c.Grille;
        Options.SetDomaineActif(c.Actif);
        Options.RenduGrille.SeulementTranchesUtiles = c.TranchesUtiles;
        Options.NbTranchesParGrille = c.TranchesParGrille;
        EXPECT_EQ(Sources.RemplirSourcesGrilles(Options), int32_t(c.Attendues.size())) << c.Nom;
        EXPECT_EQ(Grilles(), c.Attendues) << c.Nom;
        // Straight after a fill the walk stands on the first grid, so it is exhausted only when
        // there is none.
        EXPECT_EQ(Sources.EstEpuise(), c.Attendues.empty()) << c.Nom;
    }
}

TEST_F(RessourcesGrillesEssai, UneGrilleParMois)
{
    Imprimer({F.Martin});
    Options.GrilleAImprimer = TypeGrille::impUneGrilleParMois;
    for (const uint32_t m : {1u, 2u, 5u})
        Options.MoisActifs.Inclure(m);
    Options.SetDomaineActif(T::Semaines(1, 52));
    // Options alone produce nothing: the grids appear with the fill on the next line.
    EXPECT_EQ(Grilles().size(), 0u);
    Sources.RemplirSourcesGrilles(Options);
    // A month grid has an empty set of weeks, and only its month number tells it from the others.
    // Without the filter every active month gets a grid, with or without courses.
    EXPECT_EQ(Grilles(), (std::vector<TypeGrilleVue>{{F.Martin, "[]", 1}, {F.Martin, "[]", 2}, {F.Martin, "[]", 5}}));
    // Martin teaches in weeks 1 to 10: nothing on 31 August, nothing in January.
    Options.RenduGrille.SeulementTranchesUtiles = true;
    // The active months are unchanged; the filter drops the months without a course during the
    // fill, leaving month 2.
    Sources.RemplirSourcesGrilles(Options);
    EXPECT_EQ(Grilles(), (std::vector<TypeGrilleVue>{{F.Martin, "[]", 2}}));
}

TEST_F(RessourcesGrillesEssai, FiltreDesClasses)
{
    Imprimer({F.Classe6A});
    Options.SetDomaineActif(T::Semaines(1, 4));
    EXPECT_EQ(Sources.RemplirSourcesGrilles(Options), 1);
    // With the default filter the class is its own useful resource: its courses are looked up
    // under the class itself.
    EXPECT_EQ(Sources.Grilles().front().RessourcesUtiles, (std::vector<uint32_t>{F.Classe6A}));
    Options.FiltreCours = 0;
    // An empty filter leaves no useful resource, and a resource without any gets no grid.
    EXPECT_EQ(Sources.RemplirSourcesGrilles(Options), 0);
    Options.FiltreCours = TypeOptionsFiltreCours(BitEnsembleImp(impAvecPartiePourClasse));
    ASSERT_EQ(Sources.RemplirSourcesGrilles(Options), 1);
    // With the parts flag alone, the three parts replace the class, which is no longer in the
    // list. The grid is still a single one.
    EXPECT_EQ(Sources.Grilles().front().RessourcesUtiles, (std::vector<uint32_t>{F.TD1, F.TD2, F.TD3}));
}

TEST_F(RessourcesGrillesEssai, OrdreParRessourceOuParSemaine)
{
    Imprimer({F.Durand, F.Martin});
    Options.GrilleAImprimer = TypeGrille::impUneGrilleParSemaine;
    Options.SetDomaineActif(T::Semaines(1, 2));
    // Walks to the end and notes, for each grid, its resource and whether it asks for an early
    // page break. It uses up the walk, so a new fill is needed before it can be called again.
    auto parcours = [&]() {
        std::vector<std::pair<uint32_t, bool>> r;
        for (; !Sources.EstEpuise(); Sources.Avancer())
            r.emplace_back(Sources.GrilleCourante()->NumeroRessourceGrille, Sources.CourantDemandeSautPageAnticipe());
        return r;
    };
    using P = std::pair<uint32_t, bool>;
    Sources.RemplirSourcesGrilles(Options);
    // The break is asked for when the resource differs from that of the grid before. Only Martin's
    // first grid does so here, and the first grid of all never does.
    EXPECT_EQ(parcours(), (std::vector<P>{{F.Durand, false}, {F.Durand, false}, {F.Martin, true}, {F.Martin, false}}));
    Options.OrdonnerParDomaine = true;
    Sources.RemplirSourcesGrilles(Options);
    EXPECT_EQ(Grilles(), (std::vector<TypeGrilleVue>{
                             {F.Durand, "[1]", 0}, {F.Martin, "[1]", 0}, {F.Durand, "[2]", 0}, {F.Martin, "[2]", 0}}));
    // Ordered by week, the two teachers alternate, so every grid after the first asks for a break.
    EXPECT_EQ(parcours(), (std::vector<P>{{F.Durand, false}, {F.Martin, true}, {F.Durand, true}, {F.Martin, true}}));
}

TEST_F(RessourcesGrillesEssai, UneGrilleParEmploiDuTempsDifferent)
{
    const uint32_t petit = F.RessourceListee(TypeGenreRessource::Professeur, QStringLiteral("Petit"));
    // Petit has two courses in weeks 1 to 10 and only the second in weeks 11 to 20, then none up
    // to week 30. The timetable changes at weeks 11 and 21, which gives three periods.
    F.CoursDe(F.Maths, TypeEtatCours::Pose, 0, 2, T::Semaines(1, 10), {petit});
    F.CoursDe(F.Maths, TypeEtatCours::Pose, 20, 2, T::Semaines(1, 20), {petit});
    Imprimer({petit});
    Options.GrilleAImprimer = TypeGrille::impUneGrilleParOZMDifferent;
    Options.SetDomaineActif(T::Semaines(1, 30));
    EXPECT_EQ(Sources.RemplirSourcesGrilles(Options), 3);
    // The last period has no course and still gets its grid, because the periods together cover
    // all the active weeks.
    EXPECT_EQ(Grilles(), (std::vector<TypeGrilleVue>{{petit, "[1..10]", 0}, {petit, "[11..20]", 0}, {petit, "[21..30]", 0}}));
    // A course's other resources cut the periods too: a room only in weeks 5 and 6.
    const uint32_t salle = F.Salle(QStringLiteral("102"));
    const uint32_t cours = F.CoursDe(F.Anglais, TypeEtatCours::Pose, 40, 2, T::Semaines(1, 10), {petit});
    // The new course ends in week 10 like the first one and adds no cut by itself. The room joins
    // in week 5 and leaves after week 6, so weeks 1 to 10 split into 1-4, 5-6 and 7-10.
    F.RelationCours(cours, salle, T::Semaines(5, 6));
    Sources.RemplirSourcesGrilles(Options);
    EXPECT_EQ(Grilles(), (std::vector<TypeGrilleVue>{{petit, "[1..4]", 0},
                                                     {petit, "[5..6]", 0},
                                                     {petit, "[7..10]", 0},
                                                     {petit, "[11..20]", 0},
                                                     {petit, "[21..30]", 0}}));
}

TEST_F(RessourcesGrillesEssai, EmploisModifiesSeulement)
{
    Imprimer({F.Durand, F.Martin});
    Options.SetDomaineActif(T::Semaines(1, 4));
    Options.GenererEmploisModifies = true;
    TypeRessource martin = F.Base->XiRessource()->Get(F.Martin);
    // The change is made on a copy of the record and counts only once ModifierCS has written it
    // back.
    martin.DomaineModifie = T::Semaines(3, 3);
    F.Base->XiRessource()->ModifierCS(F.Martin, martin);
    TypeRessource durand = F.Base->XiRessource()->Get(F.Durand);
    // These weeks lie outside the active weeks 1 to 4, so Durand is left out although his
    // timetable was modified.
    durand.DomaineModifie = T::Semaines(40, 45);
    F.Base->XiRessource()->ModifierCS(F.Durand, durand);
    EXPECT_EQ(Sources.RemplirSourcesGrilles(Options), 1);
    // The modified weeks only select the resource. The grid covers the whole active period, not
    // just week 3.
    EXPECT_EQ(Grilles(), (std::vector<TypeGrilleVue>{{F.Martin, "[1..4]", 0}}));
}

TEST_F(RessourcesGrillesEssai, GrillesDEtudiants)
{
    const uint32_t alice = F.Eleve(QStringLiteral("Alice"));
    F.Inscrire(alice, F.Classe6A);
    TRessourcesGrilles eleves(Contexte, G::EleveImp);
    TTableauIndices table(16);
    table.AjouterUnIndiceNonTrie(alice);
    // No student was created with this number. The entry must be skipped without spoiling the grid
    // of the other one.
    table.AjouterUnIndiceNonTrie(999);
    eleves.SetInfosSources(table);
    Options.SetDomaineActif(T::Semaines(1, 4));
    ASSERT_EQ(eleves.RemplirSourcesGrilles(Options), 1);
    const TypeRessourceGrilleImp& g = eleves.Grilles().front();
    EXPECT_EQ(g.NumeroRessourceGrille, alice);
    EXPECT_EQ(g.GenreRessourceGrille, G::EleveImp);
    // The grid belongs to the student, but its courses are looked up under the class she is
    // enrolled in.
    EXPECT_EQ(g.RessourcesUtiles, (std::vector<uint32_t>{F.Classe6A}));
    auto cours = eleves.CreerCoursDansGrilleCourante(Options);
    // The static_cast is not checked at run time: it relies on the source creating this class of
    // course view.
    EXPECT_TRUE(static_cast<TCoursDansGrilleOV&>(*cours).EstEleve());
}

TEST_F(RessourcesGrillesEssai, PagesDesGrilles)
{
    Imprimer({F.Durand, F.Martin});
    Options.GrilleAImprimer = TypeGrille::impUneGrilleParSemaine;
    Options.SetDomaineActif(T::Semaines(1, 2));
    ASSERT_EQ(Sources.RemplirSourcesGrilles(Options), 4);
    // Grids 1 and 2 (Durand) end on page 2, grid 3 (Martin) on page 4, grid 4 on page 5.
    for (const int32_t page : {2, 2, 4, 5}) {
        // The page is stored on the current grid, so it has to be given before moving on to the
        // next.
        Sources.AffecterNumeroPageDansGrilleCourante(page);
        Sources.Avancer();
    }
    EXPECT_TRUE(Sources.EstEpuise());
    // The answer is the resource of the last grid whose page is not after the one asked for. Page
    // 1 comes before them all and gives 0, page 3 still gives Durand from page 2, and page 9 gives
    // the last grid's Martin.
    EXPECT_EQ(Sources.GetRessourcesPrincipalPageNumero(1), 0u);
    EXPECT_EQ(Sources.GetRessourcesPrincipalPageNumero(2), F.Durand);
    EXPECT_EQ(Sources.GetRessourcesPrincipalPageNumero(3), F.Durand);
    EXPECT_EQ(Sources.GetRessourcesPrincipalPageNumero(4), F.Martin);
    EXPECT_EQ(Sources.GetRessourcesPrincipalPageNumero(9), F.Martin);
    // The lists, by contrast, keep only the grids recorded on exactly that page: two for page 2,
    // none for page 3.
    EXPECT_EQ(Sources.GetNumerosSourceGrillesSurPageImprimeeNumero(2), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(Sources.GetNumerosRessourcesSurPageImprimeeNumero(4), (std::vector<uint32_t>{F.Martin}));
    EXPECT_EQ(Sources.GetMoisRessourcesSurPageImprimeeNumero(3), (std::vector<uint8_t>{}));
    EXPECT_EQ(Sources.GetSemainesRessourcesSurPageImprimeeNumero(2),
              (std::vector<TypeDomaine>{T::Semaines(1, 1), T::Semaines(2, 2)}));
    EXPECT_EQ(Sources.GetSourceGrillesDeRessourceNumero(F.Martin), (std::vector<int32_t>{3, 4}));

    // A grid that does not exist leaves the walk where it stands.
    Sources.AllerAuNumero(2);
    EXPECT_EQ(Sources.NumeroCourant(), 2);
    EXPECT_FALSE(Sources.CourantDemandeSautPageAnticipe());
    Sources.AllerAuNumero(9);
    EXPECT_EQ(Sources.NumeroCourant(), 2);
    Sources.AllerAuNumero(3);
    // Grid 3 is Martin's first. The answer depends on the grid's place in the order and not on the
    // way it was reached.
    EXPECT_TRUE(Sources.CourantDemandeSautPageAnticipe());
    // Also moves the base's own resource cursor to the resource of the current grid, as the next
    // check reads.
    EXPECT_TRUE(Sources.AccederRessourceDeSourceGrilleCourante());
    EXPECT_EQ(F.Base->XiRessource()->_Courant()->Numero(), F.Martin);
}

} // namespace

} // namespace orv
