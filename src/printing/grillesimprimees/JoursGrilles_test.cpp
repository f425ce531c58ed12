// The day grids of a planning printout: the grids of the layouts over 25 teacher lines, the
// chunks that keep a class with its parts, the lines without courses left out, the empty
// cases, the line headings, the holiday text and the availabilities of the lines.
#include "printing/grillesimprimees/CoursDansGrilleOV.h"
#include "printing/grillesimprimees/JoursGrilles.h"

#include "domain/ressources/DisponibiliteRessource.h"
#include "printing/communs/DisponibilitesImp.h"
#include "printing/communs/ImpChoixRenduClient.h"
#include "printing/communs/OptionsImprimablePlanning.h"
#include "printing/grille/CoordsUtilesGrille.h"
#include "printing/testing/BaseGrillesEssai.h"
#include "runtime/testing/TraductionsEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "values/conteneurs/TableauIndices.h"

#include <gtest/gtest.h>

#include <vector>

namespace orv {

namespace {

using GP = TOptionsImprimablePlanning::TypeGrilleImprimer;
using T = test::TRemplissageBaseEssai;
// (first line's resource, number of lines, days, new page before)
using TypeVue = std::tuple<uint32_t, size_t, uint8_t, bool>;

// The masks are compared with JoursGrille.Octet, where the bit number is the day number: Monday is
// bit 1, so the value 2, Tuesday bit 2, so 4, and the Thursday written out in a later test is bit
// 4, so 16.
constexpr uint8_t Lundi = uint8_t(1u << 1), Mardi = uint8_t(1u << 2);

// The members are declared in the order they depend on each other: the context refers to the base
// held by F, and the sources to the context. C++ builds them in that order and destroys them in
// reverse, so moving one up or down would leave a reference to an object not yet built or already
// gone.
class JoursGrillesEssai : public ::testing::Test
{
protected:
    JoursGrillesEssai()
    {
        Options.RenduGrille.JoursUtiles = {0, 1, 2, 3, 4, 5};
        Options.SetDomaineActif(T::Semaines(1, 4));
        // A first day and a number of days: Monday and Tuesday, which gives the mask 2 | 4 = 6
        // when both fall in one grid. Tests that need other days replace the whole set.
        Options.JoursPlanning = TypeEnsembleJoursOV{JourLundi, 2};
        Options.NbTranchesParGrille = 10;
    }

    // Rows to print: (resource, container) pairs; container 0 for the resource's own row.
    void Imprimer(const std::vector<std::pair<uint32_t, uint32_t>>& ALignes)
    {
        TTableauIndices table(16);
        for (const auto& [r, c] : ALignes)
            table.AjouterUnIndiceNonTrie(F.Rang(r, c));
        Sources.SetInfosSources(table);
    }
    // Reduces each grid to the four values the tests compare. It reads the first resource of the
    // first line without a check, so it relies on each grid having at least one line and each line
    // at least one resource.
    std::vector<TypeVue> Vues() const
    {
        std::vector<TypeVue> r;
        for (const TypeJoursGrilleImp& g : Sources.Grilles())
            r.emplace_back(g.RessourcesJoursGrille.front().front(), g.RessourcesJoursGrille.size(), g.JoursGrille.Octet,
                           g.AvecSautPageAvant);
        return r;
    }

    test::TTraductionsEssai Traductions;
    test::TBaseGrillesEssai F;
    TContexteGrillesImp Contexte{*F.Base};
    TJoursGrilles Sources{Contexte, TypeGenreListeAvecImpressionPlanning::glipEnseignant};
    TOptionsImprimablePlanning Options{TParametresBaseGrilleImp::DeLaBase(*F.Base),
                                       TypeGenreListeAvecImpressionPlanning::glipEnseignant};
};

TEST_F(JoursGrillesEssai, VingtCinqEnseignantsParDisposition)
{
    std::vector<uint32_t> profs;
    std::vector<std::pair<uint32_t, uint32_t>> lignes;
    for (int i = 0; i < 25; ++i) {
        // The number is padded to two digits, from "Prof 00" to "Prof 24", so the alphabetical
        // order of the names is also the order of creation and the expected first lines hold under
        // either.
        profs.push_back(F.RessourceListee(TypeGenreRessource::Professeur, QStringLiteral("Prof %1").arg(i, 2, 10, QLatin1Char('0'))));
        lignes.emplace_back(profs.back(), 0);
    }
    Imprimer(lignes);
    // The first teacher of each chunk: 25 lines at 10 a grid are cut into 10, 10 and 5, starting
    // at indices 0, 10 and 20.
    const uint32_t p1 = profs[0], p11 = profs[10], p21 = profs[20];
    const uint8_t deux = Lundi | Mardi;
    struct Cas
    {
        const char* Nom;
        GP Grille;
        bool SansEnchainement;
        std::vector<TypeVue> Attendues;
        // The value AutoriserSautPageAnticipe must have once the grids are filled. The loop sets
        // it to false before each case, so true here means the filling itself turned it on,
        // although it receives the options as const.
        bool SautAnticipeApres;
    };
    // The three layouts differ in what is cut first. Chained days give one grid per chunk, holding
    // both days. Without chaining, each chunk is repeated for each day and only its first day
    // starts a page. With one grid per day, all chunks of Monday come before those of Tuesday and
    // each grid starts a page.
    const std::vector<Cas> cas{
        {"jours enchaînés", GP::impUneGrilleDeJours, false,
         {{p1, 10, deux, true}, {p11, 10, deux, true}, {p21, 5, deux, true}}, true},
        {"sans enchaînement", GP::impUneGrilleDeJours, true,
         {{p1, 10, Lundi, true},
          {p1, 10, Mardi, false},
          {p11, 10, Lundi, true},
          {p11, 10, Mardi, false},
          {p21, 5, Lundi, true},
          {p21, 5, Mardi, false}},
         true},
        {"une grille par jour", GP::impUneGrilleParJour, false,
         {{p1, 10, Lundi, true},
          {p11, 10, Lundi, true},
          {p21, 5, Lundi, true},
          {p1, 10, Mardi, true},
          {p11, 10, Mardi, true},
          {p21, 5, Mardi, true}},
         false},
    };
    for (const Cas& c : cas) {
        Options.GrilleAImprimer = c.Grille;
        Options.SansEnchainement = c.SansEnchainement;
        // Set again for each case, because the filling may have left it true; the next layout
        // would then be cut for early page breaks, one teacher a grid, instead of by tens.
        Options.AutoriserSautPageAnticipe = false;
        EXPECT_EQ(Sources.RemplirSourcesGrilles(Options), int32_t(c.Attendues.size())) << c.Nom;
        EXPECT_EQ(Vues(), c.Attendues) << c.Nom;
        EXPECT_EQ(Options.AutoriserSautPageAnticipe, c.SautAnticipeApres) << c.Nom;
        // The walk asks for a new page where the grid says so, the first grid aside.
        std::vector<bool> sauts;
        // There is no Avancer before the first reading, since the filling already leaves the walk
        // on the first grid.
        for (; !Sources.EstEpuise(); Sources.Avancer())
            sauts.push_back(Sources.CourantDemandeSautPageAnticipe());
        ASSERT_EQ(sauts.size(), c.Attendues.size()) << c.Nom;
        // The first grid carries AvecSautPageAvant = true like the others that open a page, yet
        // the walk must not ask for a break before it. This is why the comparison below starts at
        // 1.
        EXPECT_FALSE(sauts.front());
        for (size_t i = 1; i < sauts.size(); ++i)
            EXPECT_EQ(sauts[i], std::get<3>(c.Attendues[i])) << c.Nom << " " << i;
    }
    // Early page breaks allowed: every teacher line is a grid of its own.
    Options.GrilleAImprimer = GP::impUneGrilleDeJours;
    Options.SansEnchainement = false;
    Options.AutoriserSautPageAnticipe = true;
    EXPECT_EQ(Sources.RemplirSourcesGrilles(Options), 25);
    // A stored value below 1 is one line a grid.
    Options.AutoriserSautPageAnticipe = false;
    Options.NbTranchesParGrille = 0;
    EXPECT_EQ(Sources.RemplirSourcesGrilles(Options), 25);
}

TEST_F(JoursGrillesEssai, UneClasseGardeSesParties)
{
    const uint32_t classe6B = F.RessourceListee(TypeGenreRessource::Classe, QStringLiteral("6B"));
    Imprimer({{F.Classe6A, 0}, {F.TD1, F.Classe6A}, {F.TD2, F.Classe6A}, {F.TD3, F.Classe6A}, {classe6B, 0}});
    Options.AutoriserSautPageAnticipe = true;
    Options.NbTranchesParGrille = 2;
    Options.GrilleAImprimer = GP::impUneGrilleParJour;
    Options.JoursPlanning = TypeEnsembleJoursOV{JourLundi};
    ASSERT_EQ(Sources.RemplirSourcesGrilles(Options), 3);
    // With two lines a grid, the four lines of the first class are cut into the class with TD1,
    // then TD2 with TD3. The second class gets a grid of its own.
    EXPECT_EQ(Vues(), (std::vector<TypeVue>{{F.Classe6A, 2, Lundi, true}, {F.TD2, 2, Lundi, true}, {classe6B, 1, Lundi, true}}));
    Options.NbTranchesParGrille = 10;
    ASSERT_EQ(Sources.RemplirSourcesGrilles(Options), 2);
    // All five lines would fit in ten, but the change of class still cuts them into 4 and 1: the
    // limit only splits a class further, it does not join two.
    EXPECT_EQ(Vues(), (std::vector<TypeVue>{{F.Classe6A, 4, Lundi, true}, {classe6B, 1, Lundi, true}}));
}

TEST_F(JoursGrillesEssai, LignesSansCoursOmisesEtCasVides)
{
    // Durand teaches on Monday, Martin on Thursday and Friday only.
    Imprimer({{F.Durand, 0}, {F.Martin, 0}});
    Options.GrilleAImprimer = GP::impUneGrilleParJour;
    Options.RenduGrille.SeulementTranchesUtiles = true;
    // Monday to Thursday, so Martin's Friday course lies outside. Tuesday and Wednesday have no
    // line with a course and give no grid at all, while Monday keeps only Durand and Thursday only
    // Martin: two grids instead of four.
    Options.JoursPlanning = TypeEnsembleJoursOV{JourLundi, 4};
    ASSERT_EQ(Sources.RemplirSourcesGrilles(Options), 2);
    EXPECT_EQ(Vues(), (std::vector<TypeVue>{{F.Durand, 1, Lundi, true}, {F.Martin, 1, uint8_t(1u << 4), true}}));
    // No week, no day, no line: no grid and the walk is over at once.
    Options.RenduGrille.SeulementTranchesUtiles = false;
    // One input is emptied at a time and restored before the next, so each 0 comes from a single
    // cause: the weeks, then the days, then the rows.
    Options.SetDomaineActif(DomaineVide);
    EXPECT_EQ(Sources.RemplirSourcesGrilles(Options), 0);
    EXPECT_TRUE(Sources.EstEpuise());
    Options.SetDomaineActif(T::Semaines(1, 4));
    Options.JoursPlanning = TypeEnsembleJoursOV{};
    EXPECT_EQ(Sources.RemplirSourcesGrilles(Options), 0);
    Options.JoursPlanning = TypeEnsembleJoursOV{JourLundi};
    Imprimer({});
    EXPECT_EQ(Sources.RemplirSourcesGrilles(Options), 0);
    EXPECT_TRUE(Sources.EstEpuise());
    // These sources never receive a table of rows, which is a different state from the empty table
    // above and must give 0 as well.
    TJoursGrilles sansTable(Contexte, TypeGenreListeAvecImpressionPlanning::glipEnseignant);
    EXPECT_EQ(sansTable.RemplirSourcesGrilles(Options), 0);
}

TEST_F(JoursGrillesEssai, TitresDesLignes)
{
    Imprimer({{F.TD1, F.Classe6A}, {F.Durand, 0}});
    Options.GrilleAImprimer = GP::impUneGrilleParJour;
    ASSERT_GT(Sources.RemplirSourcesGrilles(Options), 0);
    EXPECT_EQ(Sources.TexteTranche(1, false, Options), TImpChoixRenduClient::StrRessourceTitre(*F.Base, F.TD1, Options));
    EXPECT_EQ(Sources.StyleTexteTranche(1, Options), fsItalic);
    EXPECT_EQ(Sources.TexteTranche(2, false, Options), TImpChoixRenduClient::StrRessourceTitre(*F.Base, F.Durand, Options));
    EXPECT_EQ(Sources.StyleTexteTranche(2, Options), Options.StylePoliceLegendes);
    // Lines are numbered from 1 and the grid has two, so 3 is past the end and gets an empty text,
    // not an error.
    EXPECT_EQ(Sources.TexteTranche(3, false, Options), QString());
    // Grouped by class, the part's line is headed by its class in bold.
    Options.FiltreCours = TypeOptionsFiltreCours(Options.FiltreCours | BitEnsembleImp(impRegrouperRessourcesMemeClasse));
    // The filter has changed since the last filling, so the grids are built again before the
    // headings are read. The same line, still that of TD1, now gives the title of its class.
    ASSERT_GT(Sources.RemplirSourcesGrilles(Options), 0);
    EXPECT_EQ(Sources.TexteTranche(1, false, Options),
              TImpChoixRenduClient::StrRessourceTitre(*F.Base, F.Classe6A, Options));
    EXPECT_EQ(Sources.StyleTexteTranche(1, Options), fsBold);
}

TEST_F(JoursGrillesEssai, FerieSeulementSurToutesLesSemaines)
{
    Traductions.Charger({{QStringLiteral("SupGrilleFerie"), QString::fromUtf8("férié")}});
    F.Ferie(EncodeDate(2026, 9, 7), EncodeDate(2026, 9, 7)); // the Monday of week 2
    Imprimer({{F.Durand, 0}});
    Options.SansEnchainement = true;
    ASSERT_GT(Sources.RemplirSourcesGrilles(Options), 0);
    // The printed weeks are 1 to 4 and only the Monday of week 2 is a holiday, so three Mondays
    // remain worked and no text is shown. Once the weeks are cut to week 2 alone, the same day is
    // a holiday on all printed weeks.
    EXPECT_EQ(Sources.TexteJourFerie(1, 0, Options), QString());
    Options.SetDomaineActif(T::Semaines(2, 2));
    ASSERT_GT(Sources.RemplirSourcesGrilles(Options), 0);
    EXPECT_EQ(Sources.TexteJourFerie(1, 0, Options), QString::fromUtf8("férié"));
    EXPECT_EQ(Sources.TexteJourFerie(1, 1, Options), QString());
}

TEST_F(JoursGrillesEssai, DisponibilitesDesLignes)
{
    const uint32_t groupe = F.RessourceListee(TypeGenreRessource::Groupe, QStringLiteral("Langues"));
    F.Relier(groupe, F.TD1);
    for (const uint32_t r : {F.Classe6A, groupe, F.TD1}) {
        TypeDisponibiliteRessource d;
        F.Base->XiDisponibiliteRessource()->InitialiserArticle(d);
        d.NumeroRessource = r;
        d.Genre = TypeGenreDisponibilite::GRDisponibilite;
        // The part is unavailable on places 4 to 5, the class and the group on places 0 to 1. The
        // ranges do not overlap, so the place found marked tells whose unavailability was drawn.
        d.PlaceDebut = r == F.TD1 ? 4 : 0;
        d.PlaceFin = r == F.TD1 ? 5 : 1;
        d.DomaineDisponibilite = T::Semaines(1, 30);
        F.Base->XiDisponibiliteRessource()->CreerCS(d);
    }
    Imprimer({{F.TD1, F.Classe6A}, {groupe, 0}});
    Options.GrilleAImprimer = GP::impUneGrilleParJour;
    Options.JoursPlanning = TypeEnsembleJoursOV{JourLundi};
    Options.RenduGrille.Disponibilites = uint8_t(BitEnsembleImp(impIndisponibilite));
    ASSERT_EQ(Sources.RemplirSourcesGrilles(Options), 1);
    auto cours = Sources.CreerCoursDansGrilleCourante(Options);
    ASSERT_NE(cours, nullptr);
    cours->InitialiserCours(Options, false);
    cours->PositionnerCoursDansGrille(Options);
    // The coordinates are a reference into the courses object, read after the courses are
    // initialised and positioned. That object has to live as long as the lambda below uses them.
    const TCoordsUtilesGrille& coords = cours->CoordsUtiles();
    auto matrice = Sources.GetMatriceDisponibilites(Options, coords);
    ASSERT_NE(matrice, nullptr);
    // A cell without an availability object counts as not unavailable, so a null pointer gives
    // false and is not dereferenced.
    auto indispo = [&](TypeTrancheImp ALigne, uint32_t APlace) {
        auto* c = static_cast<TDisponibilitesImp*>(
            matrice->GetDispos(coords.IndiceTranche(ALigne), coords.HorairePlace(APlace)));
        return c && c->GetPresence(TDisponibilitesImp::Indisponibilite);
    };
    EXPECT_TRUE(indispo(1, 0)) << "the part's line draws its class's";
    EXPECT_FALSE(indispo(1, 4)) << "not its own";
    EXPECT_FALSE(indispo(2, 0)) << "a group's line draws none";
}

} // namespace

} // namespace orv
