// The options a timetable run adapts for itself: what the run sees for each layout and target,
// and the user's options back afterwards.

#include "screens/impression/emplois/InstantaneOptionsEmploi.h"

#include "printing/aides/RenduCoursOV.h"
#include "printing/communs/OptionsImprimableEmploi.h"
#include "printing/options/OptionsImprimable.h"
#include "printing/options/OptionsRapport.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using TGrille = TOptionsImprimableEmploi::TypeGrilleImprimer;

// Grid parameters shared by the tests, 20 places a day at 2 an hour, so 10 hours. Each test then
// sets on the options themselves what it depends on.
TParametresBaseGrilleImp Base()
{
    TParametresBaseGrilleImp p;
    p.PlacesParJour = 20;
    p.PlacesParHeure = 2;
    return p;
}

// Runs every row through the whole sequence of snapshot, adaptation and restoring, and checks the
// options twice: as the run sees them, then as the user had set them.
TEST(InstantaneOptionsEmploi, LeLancementVoitSesOptionsSelonLaDisposition)
{
    // The first fields are what the user saved, the later ones what the adaptation must make of
    // them; the saved ones serve again as the expected values after Restaurer.
    struct TCas
    {
        const char* Nom;
        TGrille Grille;
        int32_t NbGrilles;
        bool Repeter;
        bool IgnorerVides;
        // What the run sees.
        int32_t Repetitions;
        int32_t NbGrillesLancement;
        bool RepeterLancement;
        bool IgnorerVidesLancement;
    };
    // In the first row 2 repeated grids become 2 repetitions of a single grid. The last row asks
    // for 6 grids, repetition and skipped empty grids, and the row layout overrides all three.
    const TCas cas[] = {
        {"deux grilles répétées: une grille, la feuille deux fois", TGrille::impUneGrilleParSemaine, 2, true, false, 2, 1, true,
         false},
        {"une grille répétée: pas de répétition", TGrille::impUneGrilleParSemaine, 1, true, false, 1, 1, false, false},
        {"quatre grilles sans répétition", TGrille::impUneGrillePourPeriode, 4, false, true, 1, 4, false, true},
        {"tableau par mois: les grilles vides ne sont pas ignorées", TGrille::impUneGrilleParMois, 2, false, true, 1, 2, false,
         false},
        {"ligne par semaine: une grille, pas de répétition", TGrille::impUneLigneParSemaine, 6, true, true, 1, 1, false, false},
    };
    for (const TCas& c : cas) {
        // Names the row in a failure message, as the expectations are shared by all rows.
        SCOPED_TRACE(c.Nom);
        // New options and a new report for each row, so that nothing adapted for one layout
        // reaches the next.
        TOptionsImprimableEmploi options(Base());
        TOptionsRapport rapport;
        options.GrilleAImprimer = c.Grille;
        options.NbGrillesMaxParPage = c.NbGrilles;
        options.AutoriserRepetitionGrilles = c.Repeter;
        options.IgnorerGrillesVides = c.IgnorerVides;
        TEtatLancementEmploi etat;
        const TInstantaneOptionsEmploi instantane = TInstantaneOptionsEmploi::Prendre(options, etat);
        AdapterOptionsLancement(rapport, options, etat);
        EXPECT_EQ(rapport.NbRepetitionsPourMassicotage, c.Repetitions);
        EXPECT_EQ(options.NbGrillesMaxParPage, c.NbGrillesLancement);
        EXPECT_EQ(options.AutoriserRepetitionGrilles, c.RepeterLancement);
        EXPECT_EQ(options.IgnorerGrillesVides, c.IgnorerVidesLancement);
        instantane.Restaurer(options, etat);
        EXPECT_EQ(options.NbGrillesMaxParPage, c.NbGrilles);
        EXPECT_EQ(options.AutoriserRepetitionGrilles, c.Repeter);
        EXPECT_EQ(options.IgnorerGrillesVides, c.IgnorerVides);
    }
}

// Starts from the two values that this target changes, notes gathered at the end and no early page
// break, so both the change and its undoing can be seen.
TEST(InstantaneOptionsEmploi, UnPdfParRessourceImprimeLesRenvoisApresChaquePagePourLeLancementSeulement)
{
    TOptionsImprimableEmploi options(Base());
    TOptionsRapport rapport;
    options.GestionRenvois = TypeGestionRenvoisImp::impRenvoisCumulesALaFin;
    options.AutoriserSautPageAnticipe = false;
    TEtatLancementEmploi etat;
    etat.UnDocumentParRessource = true;
    const TInstantaneOptionsEmploi instantane = TInstantaneOptionsEmploi::Prendre(options, etat);
    AdapterOptionsLancement(rapport, options, etat);
    EXPECT_EQ(options.GestionRenvois, TypeGestionRenvoisImp::impRenvoisApresPage);
    EXPECT_TRUE(options.AutoriserSautPageAnticipe);
    instantane.Restaurer(options, etat);
    EXPECT_EQ(options.GestionRenvois, TypeGestionRenvoisImp::impRenvoisCumulesALaFin);
    EXPECT_FALSE(options.AutoriserSautPageAnticipe);
}

// Checks three adaptations in one run: the diploma's style for rooms, the session date outside the
// period layout, and the modified timetables without web publication.
TEST(InstantaneOptionsEmploi, LesSallesImprimentLeDiplomeEnItaliqueLeTempsDuLancement)
{
    TOptionsImprimableEmploi options(Base());
    TOptionsRapport rapport;
    // Bold differs from the italic of the run, which shows that the style is replaced and not
    // combined, and that Restaurer brings back the saved one.
    options.RenduCoursOV().Diplome.Style = fsBold;
    options.RenduCoursOV().DateSeance.Actif = true;
    options.GrilleAImprimer = TGrille::impUneGrilleParSemaine;
    options.GenererEmploisModifies = true;
    TEtatLancementEmploi etat;
    etat.Salles = true;
    const TInstantaneOptionsEmploi instantane = TInstantaneOptionsEmploi::Prendre(options, etat);
    AdapterOptionsLancement(rapport, options, etat);
    EXPECT_EQ(options.RenduCoursOV().Diplome.Style, TFontStyles(fsItalic));
    // The session date only in the period layout, the modified timetables only when publishing.
    EXPECT_FALSE(options.RenduCoursOV().DateSeance.Actif);
    EXPECT_FALSE(options.GenererEmploisModifies);
    instantane.Restaurer(options, etat);
    EXPECT_EQ(options.RenduCoursOV().Diplome.Style, TFontStyles(fsBold));
    EXPECT_TRUE(options.RenduCoursOV().DateSeance.Actif);
    EXPECT_TRUE(options.GenererEmploisModifies);
}

// Takes no snapshot, because the course filter is not among the recorded options; only the
// adaptation is checked, with the grouping bit set beforehand in both passes.
TEST(InstantaneOptionsEmploi, LeRegroupementParDiplomeNeVautQuePourDesClassesChoisiesParSelection)
{
    for (const bool selection : {false, true}) {
        SCOPED_TRACE(selection);
        TOptionsImprimableEmploi options(Base());
        TOptionsRapport rapport;
        options.FiltreCours = TypeOptionsFiltreCours(BitEnsembleImp(impAvecClassePourClasse) |
                                                     BitEnsembleImp(impRegrouperRessourcesMemeClasse));
        TEtatLancementEmploi etat;
        etat.ClassesParSelection = selection;
        AdapterOptionsLancement(rapport, options, etat);
        EXPECT_EQ(ContientImp(options.FiltreCours, impRegrouperRessourcesMemeClasse), selection);
    }
}

// The two flags are given opposite values, so the result tells which of them the layout followed.
TEST(InstantaneOptionsEmploi, LesTranchesUtilesSuiventLesCasesDeLeurDisposition)
{
    TOptionsImprimableEmploi options(Base());
    TOptionsRapport rapport;
    options.GrilleAImprimer = TGrille::impUneLigneParSemaine;
    options.NbTranchesParGrille = 8;
    TEtatLancementEmploi etat;
    etat.QueSemainesUtiles = true;
    etat.QueDatesUtiles = false;
    const TInstantaneOptionsEmploi instantane = TInstantaneOptionsEmploi::Prendre(options, etat);
    AdapterOptionsLancement(rapport, options, etat);
    EXPECT_TRUE(options.RenduGrille.SeulementTranchesUtiles);
    // The minimum equals NbTranchesParGrille, 8, because slice optimisation is off in these
    // options.
    EXPECT_EQ(options.NbMinTranchesFantomes, 8);
    EXPECT_TRUE(options.RenduGrille.IgnorerLegendesHorairesSiGrilleVide);
    // The run had left this true; setting it to false proves that Restaurer computes the value and
    // does not merely leave it alone.
    options.RenduGrille.SeulementTranchesUtiles = false;
    instantane.Restaurer(options, etat);
    EXPECT_TRUE(options.RenduGrille.SeulementTranchesUtiles);
    // The same snapshot is applied a second time under the month layout, where QueDatesUtiles
    // decides, and that flag is false.
    options.GrilleAImprimer = TGrille::impUneGrilleParMois;
    instantane.Restaurer(options, etat);
    EXPECT_FALSE(options.RenduGrille.SeulementTranchesUtiles);
}

} // namespace
} // namespace orv
