// The by-day course grids over the test base: the day legends, the unavailability colouring of
// a teacher's and a student's grid, the day-to-day moves, the booking-request variant.
#include "screens/planning/grille/InfoGrilleCoursEmploiJour.h"
#include "screens/planning/grille/VoeuxEtIndispoCouleur.h"

#include "business/testing/BaseEssaiRelations.h"
#include "domain/ressources/DisponibiliteRessource.h"
#include "domain/temps/ParametresTemps.h"
#include "grid/testing/GrilleStdEssai.h"
#include "platform/rtl/Possede.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

#include <memory>
#include <numeric>

namespace orv {
namespace {

using test::TBaseEssaiRelations;
using B = TBaseEssaiRelations;

// Builds a grid ready to be questioned, with Monday to Saturday as slices 1 to 6 at indexes 0 to
// 5. The grid works through a pointer to ACommune, which must outlive it.
template <class TModele>
Possede<TModele> GrilleJour(TInfoCommuneGrilleCours& ACommune, const std::vector<TypeRessourceEx>& ARessources,
                            const TypeDomaine& ASemaines)
{
    auto g = FairePossede<TModele>(&ACommune);
    g->Vider();
    EXPECT_TRUE(g->Dimensionner({0}, {0}, {1, 2, 3, 4, 5, 6}, ACommune.FNbHorairesMaster, 0));
    // Resources and weeks are set before the blocks are recomputed, since the blocks depend on
    // both.
    g->SetRessourceGrille(ARessources, ASemaines);
    g->RecalculerBlocs(false, false);
    return g;
}

// Records an availability entry covering a single place, its start and end being equal. Call it
// before GrilleJour: the colouring is filled while the grid's caches are computed, so a later
// entry would not show in a grid already built.
void Disponibilite(TBaseEssaiRelations& F, uint32_t ARessource, TypeGenreDisponibilite AGenre, uint32_t APlace,
                   const TypeDomaine& ASemaines)
{
    TypeDisponibiliteRessource d;
    // Initialised first, so that the fields set below are not overwritten and the others hold
    // their initial values.
    F.Base->XiDisponibiliteRessource()->InitialiserArticle(d);
    d.NumeroRessource = ARessource;
    d.PlaceDebut = APlace;
    d.PlaceFin = APlace;
    d.DomaineDisponibilite = ASemaines;
    d.Genre = AGenre;
    F.Base->XiDisponibiliteRessource()->CreerCS(d);
}

// The same shared object serves both grids, which shows that the choice between date and name
// comes from each grid's weeks and not from a shared state.
TEST(GrillesCoursJour, LegendesDatesOuNomsDesJours)
{
    TBaseEssaiRelations f;
    TInfoCommuneGrilleCoursEmploiJour commune(f.Base, {}, nullptr);
    auto une = GrilleJour<TInfoGrilleCoursEmploiJourNormal>(commune, {test::Prof(f.Durand)}, B::Semaines(1, 1));
    // Week 1 starts on Monday 31 August 2026.
    const TypeInfoTranche lundi = une->GetInfoTrancheGrille(0);
    EXPECT_TRUE(lundi.TexteLong.contains(QStringLiteral("31 août"))) << lundi.TexteLong.toStdString();
    EXPECT_TRUE(lundi.TexteCourt.endsWith(QStringLiteral("31"))) << lundi.TexteCourt.toStdString();
    // Over two weeks a Tuesday has two dates, so the legend falls back to the name. Index 1 is
    // slice 2, hence JourToStr(2).
    auto deux = GrilleJour<TInfoGrilleCoursEmploiJourNormal>(commune, {test::Prof(f.Durand)}, B::Semaines(1, 2));
    EXPECT_EQ(deux->GetInfoTrancheGrille(1).TexteLong, TJourOV::JourToStr(2, true, false, true));
    EXPECT_EQ(deux->GetInfoTrancheGrille(1).TexteCourt, TJourOV::JourToStr(2, false, false, true));
    // The shared object writes the names (the whole year).
    EXPECT_EQ(commune.GetInfoTranche(3).TexteLong, TJourOV::JourToStr(3, true, false, true));
}

TEST(GrillesCoursJour, LesCoursSontSurLeurJourDeLaSemaine)
{
    TBaseEssaiRelations f;
    TInfoCommuneGrilleCoursEmploiJour commune(f.Base, {}, nullptr);
    auto g = GrilleJour<TInfoGrilleCoursEmploiJourNormal>(commune, {test::Prof(f.Durand)}, B::Semaines(1, 10));
    TypePosition p;
    // Asserted rather than expected, because the checks on p mean nothing if no position was
    // found.
    ASSERT_TRUE(g->DeterminerPosition(f.MathsA, B::Semaines(1, 10), p));
    EXPECT_EQ(p.Tranches.CopierVersTableau(), std::vector<int32_t>{1}); // Monday
    // The slice number comes back unchanged as the day.
    EXPECT_EQ(commune.GetJourOV(0, 5), 5);
    // Any move from one day to another is accepted.
    EXPECT_EQ(g->ValiderChangementTranche(p, 1, nullptr, 2), TypeChangementTranche::cTrancheAutoriser);
    // Slice 4 gets the grid's ten weeks, like any other slice.
    EXPECT_EQ(g->GetDomaineTranche(4), B::Semaines(1, 10));
}

// Checks the four colour codes and their precedence, with entries that cover all or part of the
// four weeks displayed.
TEST(GrillesCoursJour, IndisponibiliteTotaleAvantLesVoeux)
{
    TBaseEssaiRelations f;
    // Tuesday (day 1) place 3 unavailable on every week and wished too; place 4 unavailable on
    // week 2 only; place 5 wished on every week, place 6 on week 1.
    const uint32_t ppj = f.Base->ParametresTemps()->PlacesParJour();
    // Places run day after day, so ppj + 3 skips Monday and lands on Tuesday, hour 3, read below
    // as code(2, 3).
    Disponibilite(f, f.Durand, TypeGenreDisponibilite::GRDisponibilite, ppj + 3, DomainePlein);
    // A second entry on the same place: the unavailability must win over the wish.
    Disponibilite(f, f.Durand, TypeGenreDisponibilite::GRVoeu, ppj + 3, DomainePlein);
    // One week out of the four displayed, which makes the unavailability partial; a grid on week 2
    // alone would be a different case.
    Disponibilite(f, f.Durand, TypeGenreDisponibilite::GRDisponibilite, ppj + 4, B::Semaines(2, 2));
    Disponibilite(f, f.Durand, TypeGenreDisponibilite::GRVoeu, ppj + 5, DomainePlein);
    Disponibilite(f, f.Durand, TypeGenreDisponibilite::GRVoeu, ppj + 6, B::Semaines(1, 1));
    TInfoCommuneGrilleCoursEmploiJour commune(f.Base, {}, nullptr);
    // Total or partial is judged against these weeks 1 to 4, not against the year.
    auto g = GrilleJour<TInfoGrilleCoursEmploiJourNormal>(commune, {test::Prof(f.Durand)}, B::Semaines(1, 4));
    // Queries one cell by slice and hour; the range stays 0, the only one the grid has.
    const auto code = [&](int32_t ATranche, TypeHoraire AHoraire) {
        TypeCelluleMaster c;
        c.Tranche = ATranche;
        c.Plage = 0;
        c.Horaire = AHoraire;
        return g->GetIndispo(c);
    };
    EXPECT_EQ(code(2, 3), cIndispoPeriodeTotale);
    EXPECT_EQ(code(2, 4), cIndispoPeriodePartielle);
    EXPECT_EQ(code(2, 5), cIndispoVoeuxTotale);
    EXPECT_EQ(code(2, 6), cIndispoVoeuxPartielle);
    // An hour of the same day without any entry has no colour.
    EXPECT_EQ(code(2, 7), -1);
    // Same hour as the first entry but on Monday, which proves that the day is taken into account.
    EXPECT_EQ(code(1, 3), -1);
    // Slice 7 is not among the six dimensioned by GrilleJour; the query still answers -1.
    EXPECT_EQ(code(7, 3), -1); // Sunday is not worked
}

TEST(GrillesCoursJour, UnEleveNAPasDeColoration)
{
    TBaseEssaiRelations f;
    const uint32_t eleve = f.Eleve(QStringLiteral("Dupont"));
    f.Inscrire(eleve, f.Classe6A);
    // The student's class is made unavailable at place 2, a Monday, so that there is an entry the
    // grid could have coloured by mistake.
    Disponibilite(f, f.Classe6A, TypeGenreDisponibilite::GRDisponibilite, 2, DomainePlein);
    TInfoCommuneGrilleCoursEmploiJour commune(f.Base, {}, nullptr);
    auto g = GrilleJour<TInfoGrilleCoursEmploiJourNormal>(
        commune, {CreerRessourceEx(TypeGenreRessourceEx::EleveEx, eleve)}, B::Semaines(1, 4));
    // RecalculerCaches returns before creating the colouring when the only resource is a student,
    // so the pointer stays null.
    EXPECT_EQ(g->Indispos(), nullptr);
    // Sweeps the six days and all the master's hours; the assertion stops at the first coloured
    // cell instead of reporting each one.
    for (int32_t t = 1; t <= 6; ++t)
        for (TypeHoraire h = 0; h < commune.FNbHorairesMaster; ++h) {
            TypeCelluleMaster c;
            c.Tranche = t;
            c.Plage = 0;
            c.Horaire = h;
            ASSERT_EQ(g->GetIndispo(c), -1);
        }
}

TEST(GrillesCoursJour, LaGrilleDeReservationMontreLesCoursDesDemandes)
{
    TBaseEssaiRelations f;
    TInfoCommuneGrilleCoursEmploiJour commune(f.Base, {}, nullptr);
    auto g = GrilleJour<TInfoGrilleCoursEmploiJourReservation>(commune, {test::Salle(f.Salle101)}, B::Semaines(1, 4));
    EXPECT_TRUE(g->GetCoursAAfficherRessourceLiee().Contient(TypeCoursAAfficherRessourceLiee::carl_SalleAvecDemande));
    // Same room and same weeks in a normal grid: the flag must be missing there, so its presence
    // above comes from the reservation variant and not from the default choice.
    auto normal = GrilleJour<TInfoGrilleCoursEmploiJourNormal>(commune, {test::Salle(f.Salle101)}, B::Semaines(1, 4));
    EXPECT_FALSE(normal->GetCoursAAfficherRessourceLiee().Contient(TypeCoursAAfficherRessourceLiee::carl_SalleAvecDemande));
}

} // namespace
} // namespace orv
