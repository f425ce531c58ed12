// The weekly unavailability grid over a small base and a spy session: the places a drag covers
// (from one day and place to another, not a rectangle) in the preview and in the writes, locked
// weeks, days that are not worked, erasing or painting from the first cell, several resources
// written together without occupation blocks, and a refused write told with its reason while the
// grid shows the base again.
#include "screens/planning/indispoecrans/InfoCommuneGrilleCoursIndispoHebdo.h"
#include "screens/planning/indispoecrans/InfoGrilleCoursEmploiIndispoHebdo.h"

#include "screens/planning/grille/VoeuxEtIndispoCouleur.h"
#include "screens/planning/indispo/MondeGrilleIndispoEssai.h"

#include "business/testing/BaseEssaiRelations.h"
#include "domain/ressources/DisponibiliteRessource.h"
#include "domain/temps/JoursOuvres.h"
#include "domain/temps/ParametresTemps.h"
#include "grid/testing/GrilleStdEssai.h"
#include "grid/zones/ActionneurGrilleIndispo.h"
#include "platform/rtl/Possede.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <tuple>
#include <utility>

namespace orv {
namespace {

using test::TBaseEssaiVide;
using V = TBaseEssaiVide;
using TCellulesPeintes = std::set<std::pair<int32_t, int32_t>>;

// Places within a day run from 0 to 19, so 19 is the last place of a day in the expected values
// below.
constexpr uint32_t PlacesParJour = 20;

// Weeks are the grid's slices and days its ranges, with days counted from 1 and places from 0:
// Cellule(2, 1, 1) is Tuesday's second place in week 1.
TypeCelluleMaster Cellule(int32_t AJour, TypeHoraire APlace, int32_t ASemaine)
{
    TypeCelluleMaster c;
    c.Tranche = ASemaine;
    c.Plage = AJour;
    c.Couloir = 0;
    c.Horaire = APlace;
    return c;
}

// Monday to Friday worked (20 places a day), the grid showing Monday to Saturday.
struct GrilleIndispoHebdoTest : ::testing::Test
{
    GrilleIndispoHebdoTest()
    {
        // Saturday, day 6, is left out here although Grille() shows it, which gives the tests a
        // column that can be dragged over but not written.
        B.Base->ParametresTemps()->JoursOuvres().SetValeur(TypeEnsembleJoursOV{1, 2, 3, 4, 5});
        Prof = B.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Hebdo"));
        Prof2 = B.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Second"));
        Parametres = FairePossede<TParametresUtilisateur>(*B.Base);
        Commune = FairePossede<TInfoCommuneGrilleCoursIndispoHebdo>(B.Base, TypeAbonnes{}, nullptr, Parametres.get(), Session);
    }
    // Builds a grid ready to be dragged on: sized first, then given its resources and weeks, then
    // its blocks computed. The model receives a raw pointer to Commune, so it must not outlive the
    // fixture.
    Possede<TInfoGrilleCoursEmploiIndispoHebdo> Grille(const std::vector<TypeRessourceEx>& ARessources,
                                                       const TypeDomaine& ASemaines)
    {
        auto g = FairePossede<TInfoGrilleCoursEmploiIndispoHebdo>(Commune.get());
        // EXPECT rather than ASSERT, because a fatal assertion can't be used in a function that
        // returns a value.
        EXPECT_TRUE(g->Dimensionner({1, 2, 3, 4, 5, 6}, {0}, {}, Commune->FNbHorairesMaster, 0));
        g->SetRessourceGrille(ARessources, ASemaines);
        g->RecalculerBlocs(false, false);
        return g;
    }
    // Puts a one-place record for weeks 1 to 52 straight into the base. It does not go through the
    // spy session, so it adds nothing to Session.Appels.
    void Dispo(uint32_t ARessource, uint32_t APlace, TypeGenreDisponibilite AGenre)
    {
        TypeDisponibiliteRessource d;
        B.Base->XiDisponibiliteRessource()->InitialiserArticle(d);
        d.NumeroRessource = ARessource;
        d.PlaceDebut = d.PlaceFin = APlace;
        d.DomaineDisponibilite = V::Semaines(1, 52);
        d.Genre = AGenre;
        B.Base->XiDisponibiliteRessource()->CreerCS(d);
    }
    // The (day, place) cells of a week showing that code.
    static TCellulesPeintes Cellules(const TInfoGrilleCoursEmploiIndispoHebdo& AGrille, int32_t ASemaine, int32_t ACode)
    {
        TCellulesPeintes r;
        for (int32_t j = 1; j <= 6; ++j)
            for (TypeHoraire h = 0; h < TypeHoraire(PlacesParJour); ++h)
                if (AGrille.GetIndispo(Cellule(j, h, ASemaine)) == ACode)
                    r.insert({j, h});
        return r;
    }
    // Both ends are included: Plage(1, 3, 19) holds 17 cells. An end below the start gives an
    // empty set.
    static TCellulesPeintes Plage(int32_t AJour, int32_t ADebut, int32_t AFin)
    {
        TCellulesPeintes r;
        for (int32_t h = ADebut; h <= AFin; ++h)
            r.insert({AJour, h});
        return r;
    }

    // Members are destroyed in reverse order, so Commune goes before the settings, the session and
    // the base it was built with; keep it last.
    V B;
    uint32_t Prof = 0, Prof2 = 0;
    test::TMondeGrilleIndispoEssai Session;
    Possede<TParametresUtilisateur> Parametres;
    Possede<TInfoCommuneGrilleCoursIndispoHebdo> Commune;
};

TEST_F(GrilleIndispoHebdoTest, UnGlisserDUnJourALAutreCouvreLesPlacesEntreLesDeuxPasUnRectangle)
{
    // Monday's fourth place to Tuesday's second, dragged either way.
    const TCellulesPeintes attendues = [] {
        // Monday 3 to 19 and Tuesday 0 to 1 make 17 + 2 = 19 cells. A rectangle between the same
        // corners would cover places 1 to 3 on both days, 6 cells.
        TCellulesPeintes r = Plage(1, 3, 19);
        r.merge(Plage(2, 0, 1));
        return r;
    }();
    for (const bool versLArriere : {false, true}) {
        SCOPED_TRACE(versLArriere);
        // The spy keeps its calls from one turn to the next, so they are cleared for the count
        // below to concern one direction.
        Session.Appels.clear();
        auto g = Grille({test::Prof(Prof)}, V::Semaines(1, 4));
        const TypeCelluleMaster lundi = Cellule(1, 3, 1), mardi = Cellule(2, 1, 1);
        const TypeCelluleMaster debut = versLArriere ? mardi : lundi, fin = versLArriere ? lundi : mardi;
        // The first flag chooses between preview (false) and write (true), the second asks for
        // erasing, and the last number is the brush: 0 for unavailability, 2 for a wish.
        g->ModifierZone(debut, fin, false, false, 0);
        EXPECT_EQ(Cellules(*g, 1, cIndispoPeriodeTotale), attendues);
        EXPECT_TRUE(Cellules(*g, 2, cIndispoPeriodeTotale).empty()) << "the weeks out of the drag";

        g->ModifierZone(debut, fin, true, false, 0);
        ASSERT_EQ(Session.Appels.size(), 2u) << "one write a day";
        // Written days count from 0 while the grid's columns count from 1, so Monday is 0 here and
        // 1 in Cellule(). The order is Monday first even when the drag went backwards.
        const std::vector<std::tuple<uint32_t, uint32_t, uint32_t>> jours{{0, 3, 19}, {1, 0, 1}};
        for (size_t i = 0; i < jours.size(); ++i) {
            const TypeRectangleDispo& r = Session.Appels[i].Rectangle;
            EXPECT_EQ(std::make_tuple(r.PremierJour, r.PlaceJourDebut, r.PlaceJourFin), jours[i]);
            EXPECT_EQ(r.DernierJour, r.PremierJour);
            EXPECT_EQ(r.Domaine, V::Semaines(1, 1));
            EXPECT_EQ(r.Genre, TypeGenreDisponibilite::GRDisponibilite);
            EXPECT_FALSE(Session.Appels[i].Enlever);
        }
    }
}

TEST_F(GrilleIndispoHebdoTest, LesSemainesVerrouilleesNeSontNiMontreesNiEcrites)
{
    B.Base->ParametresTemps()->SetDomaineVerrouillage(V::Semaines(2, 2));
    auto g = Grille({test::Prof(Prof)}, V::Semaines(1, 4));
    // One day, places 5 to 6, dragged from week 1 to week 3: the locked week 2 lies in the middle,
    // and week 4 is shown but outside the drag.
    const TypeCelluleMaster debut = Cellule(3, 5, 1), fin = Cellule(3, 6, 3);
    g->ModifierZone(debut, fin, false, false, 2);
    EXPECT_EQ(Cellules(*g, 1, cIndispoVoeuxTotale), Plage(3, 5, 6));
    EXPECT_TRUE(Cellules(*g, 2, cIndispoVoeuxTotale).empty());
    EXPECT_EQ(Cellules(*g, 3, cIndispoVoeuxTotale), Plage(3, 5, 6));
    EXPECT_TRUE(Cellules(*g, 4, cIndispoVoeuxTotale).empty());

    g->ModifierZone(debut, fin, true, false, 2);
    ASSERT_EQ(Session.Appels.size(), 1u);
    // The locked week leaves a hole in the weeks of a single write; it does not split the write in
    // two.
    EXPECT_EQ(Session.Appels[0].Rectangle.Domaine, V::SemainesDe({1, 3}));
    EXPECT_EQ(Session.Appels[0].Rectangle.Genre, TypeGenreDisponibilite::GRVoeu);

    // Nothing is written when every week of the drag is locked; the locked week refuses the brush.
    Session.Appels.clear();
    g->ModifierZone(Cellule(1, 0, 2), Cellule(1, 2, 2), true, false, 0);
    EXPECT_TRUE(Session.Appels.empty());
    // Starts from the default cursor so that the check after the refusal proves the call changed
    // it.
    TypeCurseur curseur = crDefaut;
    EXPECT_EQ(g->PeutCommencerZone(Cellule(1, 0, 2), 0, nullptr, curseur), TypeBasculeZone::cBasculeNone);
    EXPECT_EQ(curseur, cCurseurPeriodeCloturee);
    // The same day and place one week earlier, in an unlocked week, accepts the brush: the refusal
    // came from the week alone.
    EXPECT_EQ(g->PeutCommencerZone(Cellule(1, 0, 1), 0, nullptr, curseur), TypeBasculeZone::cBasculeStart);
}

TEST_F(GrilleIndispoHebdoTest, LesJoursNonOuvresNEcriventRien)
{
    auto g = Grille({test::Prof(Prof)}, V::Semaines(1, 4));
    struct TCas
    {
        TypeCelluleMaster Debut, Fin;
        std::vector<std::tuple<uint32_t, uint32_t, uint32_t>> Ecrits;
    };
    // Written days count from 0, so Friday is 4. In the first case the drag runs to Friday's last
    // place, 19, and its Saturday part is dropped; in the second nothing is left to write.
    const TCas cas[] = {
        {Cellule(5, 18, 1), Cellule(6, 2, 1), {{4, 18, 19}}}, // Friday's end, Saturday not worked
        {Cellule(6, 0, 1), Cellule(6, 5, 2), {}},             // Saturday alone
    };
    for (const TCas& c : cas) {
        Session.Appels.clear();
        // Preview, then write, as in a real drag. The list compared below covers both calls, so a
        // preview that wrote something would show up as an extra entry.
        g->ModifierZone(c.Debut, c.Fin, false, false, 0);
        g->ModifierZone(c.Debut, c.Fin, true, false, 0);
        std::vector<std::tuple<uint32_t, uint32_t, uint32_t>> ecrits;
        for (const auto& a : Session.Appels)
            ecrits.emplace_back(a.Rectangle.PremierJour, a.Rectangle.PlaceJourDebut, a.Rectangle.PlaceJourFin);
        EXPECT_EQ(ecrits, c.Ecrits);
    }
}

TEST_F(GrilleIndispoHebdoTest, LaPremiereCelluleDecideDEffacerOuDePeindre)
{
    Dispo(Prof, 0, TypeGenreDisponibilite::GRDisponibilite); // Monday, first place
    Dispo(Prof, 1, TypeGenreDisponibilite::GRVoeu);          // Monday, second place
    auto g = Grille({test::Prof(Prof)}, V::Semaines(1, 4));
    // The cases below rest on these two cells, so the test stops here if the grid does not show
    // them.
    ASSERT_EQ(g->GetCodeZone(Cellule(1, 0, 1)), cIndispoPeriodeTotale);
    ASSERT_EQ(g->GetCodeZone(Cellule(1, 1, 1)), cIndispoVoeuxTotale);
    struct TCas
    {
        int32_t Code;
        TypeHoraire Place;
        TypeModeModifZone Mode;
    };
    const TCas cas[] = {
        {0, 0, TypeModeModifZone::cZoneEffacer},   // the unavailability brush on an unavailability
        {0, 1, TypeModeModifZone::cZoneRemplacer}, // ... on a wish: paints over it
        {0, 2, TypeModeModifZone::cZoneRemplacer}, // ... on an empty cell
        {2, 1, TypeModeModifZone::cZoneEffacer},   // the wish brush on a wish
        {2, 0, TypeModeModifZone::cZoneRemplacer},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.Code << " " << c.Place);
        // A new controller for each case, so no mode carries over. EnEffacement() is read after
        // the selection request, which is the call that receives the first cell.
        TActionneurGrilleIndispo actionneur(g.get(), c.Code);
        TypeCurseur curseur = crDefaut;
        int32_t seuil = 0;
        QString hint;
        EXPECT_EQ(actionneur.DemandeSelectionZone(TypeEtatShift{}, Cellule(1, c.Place, 1), nullptr, curseur, seuil, hint),
                  TypeModeSelectionZone::cZoneActive);
        EXPECT_EQ(actionneur.EnEffacement(), c.Mode);
    }
    // Erasing previews the cell empty, and writes a removal.
    g->ModifierZone(Cellule(1, 0, 1), Cellule(1, 0, 1), false, true, 0);
    // -1 is the code of a cell with nothing to show. The base still holds the record at this
    // point, since this was a preview.
    EXPECT_EQ(g->GetIndispo(Cellule(1, 0, 1)), -1);
    g->ModifierZone(Cellule(1, 0, 1), Cellule(1, 0, 1), true, true, 0);
    // One call in all: neither the selection requests above nor the preview reached the session.
    ASSERT_EQ(Session.Appels.size(), 1u);
    EXPECT_TRUE(Session.Appels[0].Enlever);
}

TEST_F(GrilleIndispoHebdoTest, DeuxRessourcesSansBlocsEtUneEcritureQuiLesNommeToutesLesDeux)
{
    const uint32_t c = B.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, 2, 2, V::Semaines(1, 52));
    B.RelationCours(c, Prof, V::Semaines(1, 52));
    // Proves that the course does produce a block for Prof alone; without this check, the empty
    // list below could simply mean that the course was never found.
    EXPECT_FALSE(Grille({test::Prof(Prof)}, V::Semaines(1, 4))->Blocs().empty()) << "one resource shows its courses";

    auto g = Grille({test::Prof(Prof), test::Prof(Prof2)}, V::Semaines(1, 4));
    EXPECT_TRUE(g->Blocs().empty());
    // One day over two weeks gives one write, which carries both weeks and both resources instead
    // of one call for each.
    g->ModifierZone(Cellule(2, 4, 1), Cellule(2, 6, 2), true, false, 0);
    ASSERT_EQ(Session.Appels.size(), 1u);
    EXPECT_EQ(Session.Appels[0].Rectangle.Numeros, (std::vector<uint32_t>{Prof, Prof2}));
    EXPECT_EQ(Session.Appels[0].Rectangle.Domaine, V::Semaines(1, 2));
}

TEST_F(GrilleIndispoHebdoTest, UneEcritureRefuseeEstDiteAvecSaRaisonEtLaGrilleMontreLaBase)
{
    Session.Echouer = true;
    auto g = Grille({test::Prof(Prof)}, V::Semaines(1, 4));
    // Monday's first place to Wednesday's first covers three days, 20 + 20 + 1 = 41 cells, and
    // would need three writes.
    g->ModifierZone(Cellule(1, 0, 1), Cellule(3, 0, 1), false, false, 0);
    EXPECT_FALSE(Cellules(*g, 1, cIndispoPeriodeTotale).empty());
    g->ModifierZone(Cellule(1, 0, 1), Cellule(3, 0, 1), true, false, 0);
    // The spy records the refused call too, hence 1 and not 0.
    EXPECT_EQ(Session.Appels.size(), 1u) << "the days after the refused one are not written";
    ASSERT_EQ(Session.Messages.size(), 1);
    EXPECT_TRUE(Session.Messages[0].contains(QStringLiteral("Service indisponible"))) << qPrintable(Session.Messages[0]);
    // The base holds no unavailability in this test, so showing it again means that the whole
    // preview has gone, including the days that were never sent.
    EXPECT_TRUE(Cellules(*g, 1, cIndispoPeriodeTotale).empty());

    // A write that goes through says nothing when nothing was refused.
    Session.Echouer = false;
    // Drops the message of the refusal, so that the last check sees what this write alone reports.
    Session.Messages.clear();
    g->ModifierZone(Cellule(1, 0, 1), Cellule(1, 0, 1), true, false, 0);
    EXPECT_TRUE(Session.Messages.isEmpty());
}

} // namespace
} // namespace orv
