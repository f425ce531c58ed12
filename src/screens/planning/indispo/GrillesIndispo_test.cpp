// The unavailability grids over the test base, with a spy for the session: the companion's start
// test, messages and presence blocks; painting a resource's grid (erase or paint, rectangles by
// day, one call for all resources, locked weeks, a failed call); painting a course's grid.
#include "screens/planning/grille/testing/JeuCouleursGrilleEssai.h"
#include "screens/planning/indispo/MondeGrilleIndispoEssai.h"
#include "screens/planning/indispo/InfoGrilleCoursEmploiIndispoJours.h"
#include "screens/planning/indispo/InfoGrilleIndispoCours.h"

#include "screens/planning/grille/VoeuxEtIndispoCouleur.h"

#include "screens/planning/grille/OptionsGrilleCours.h"
#include "screens/planning/grille/SXGrilleCours.h"

#include "business/testing/BaseEssaiRelations.h"
#include "business/testing/ServicesEssai.h"
#include "controls/grillemodele/RangeurBlocsParCliques.h"
#include "controls/grillevue/MultiGrille.h"
#include "controls/skin/JeuxCouleurs.h"
#include "controls/testing/EnfantEssai.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "controls/grillemodele/InfoCours.h"
#include "domain/ressources/DisponibiliteRessource.h"
#include "domain/temps/ParametresTemps.h"
#include "grid/testing/GrilleStdEssai.h"
#include "platform/rtl/Possede.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/ParametresDemiPension.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include <map>
#include <memory>

namespace orv {
namespace {

using test::TBaseEssaiRelations;
using B = TBaseEssaiRelations;
using TEnv = test::TMondeGrilleIndispoEssai;

// Slices count days from 1 for Monday, whereas the rectangles sent to the session count them from
// 0.
const std::vector<int32_t> JoursOuvres{1, 2, 3, 4, 5, 6};

// Range 0 and lane 0 are fixed because the grids of these tests are dimensioned with a single
// range.
TypeCelluleMaster Cellule(int32_t AJour, TypeHoraire AHoraire)
{
    TypeCelluleMaster c;
    c.Plage = 0;
    c.Tranche = AJour;
    c.Horaire = AHoraire;
    c.Couloir = 0;
    return c;
}

TypeRessourceEx Groupe(uint32_t n) { return CreerRessourceEx(TypeGenreRessourceEx::GroupeEx, n); }
TypeRessourceEx Classe(uint32_t n) { return CreerRessourceEx(TypeGenreRessourceEx::ClasseEx, n); }

// The common data is built from the base and the spy, so both must be declared before it. Grids
// made by the helpers point to it and have to be destroyed before the fixture, which local
// variables of a test are.
struct FixtureIndispo : ::testing::Test
{
    TBaseEssaiRelations f;
    TEnv env;
    TInfoCommuneGrilleCoursIndispoJour commune{f.Base, {}, nullptr, env};

    Possede<TInfoGrilleCoursEmploiIndispoJoursRessource> GrilleRessources(const std::vector<TypeRessourceEx>& R,
                                                                                 const TypeDomaine& S)
    {
        auto g = FairePossede<TInfoGrilleCoursEmploiIndispoJoursRessource>(&commune);
        // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that
        // returns a value. Dimensions come first, then the resources, then the blocks computed
        // from them.
        EXPECT_TRUE(g->Dimensionner({0}, {0}, JoursOuvres, commune.FNbHorairesMaster, 0));
        g->SetRessourceGrille(R, S);
        g->RecalculerBlocs(false, false);
        return g;
    }
    Possede<TInfoGrilleIndispoCours> GrilleCours(const std::vector<uint32_t>& C, const TypeDomaine& S)
    {
        auto g = FairePossede<TInfoGrilleIndispoCours>(&commune);
        EXPECT_TRUE(g->Dimensionner({0}, {0}, JoursOuvres, commune.FNbHorairesMaster, 0));
        g->SetCoursGrille(C, S);
        g->RecalculerBlocs(false, false);
        return g;
    }
    // Writes the record straight into the base, so the spy's list of calls stays empty. The place
    // counts from the start of the week, with 20 places a day: 5 is Monday place 5 and 46 is
    // Wednesday place 6.
    void Indisponible(uint32_t ARessource, uint32_t APlace)
    {
        TypeDisponibiliteRessource d;
        f.Base->XiDisponibiliteRessource()->InitialiserArticle(d);
        d.NumeroRessource = ARessource;
        d.PlaceDebut = d.PlaceFin = APlace;
        d.DomaineDisponibilite = DomainePlein;
        d.Genre = TypeGenreDisponibilite::GRDisponibilite;
        f.Base->XiDisponibiliteRessource()->CreerCS(d);
    }
    // Level of each block, by its first cell (day, hour).
    static std::map<std::pair<int32_t, int32_t>, std::pair<int32_t, int32_t>> Niveaux(const TInfoGrille& G)
    {
        std::map<std::pair<int32_t, int32_t>, std::pair<int32_t, int32_t>> n;
        for (const TInfoBloc* b : G.Blocs()) {
            const TypePosition& p = b->InfoCours->Position;
            // The level is read from the low 16 bits of the block's reference number and is paired
            // with the duration in hours. Two blocks starting in the same cell would leave only
            // the later one in the map.
            n[{b->Tranche, p.HoraireDebut}] = {int32_t(b->InfoCours->NumeroRef % 65536), p.Duree};
        }
        return n;
    }
};

// ---- companion

TEST_F(FixtureIndispo, DeuxCoursQuiSeRecouvrentDonnentLeNiveauDeuxAvecLeComptage)
{
    // A one-hour course of Durand on Monday 8h, weeks 1 to 10, over Maths (Monday 8h-9h, all year).
    const uint32_t c = f.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, 0, 1, B::Semaines(1, 10));
    // The relation covers the same weeks as the course. Hour 0 then holds two courses and hour 1
    // only Maths, hence two blocks of one hour with levels 2 and 1.
    f.RelationCours(c, f.Durand, B::Semaines(1, 10));
    auto g = GrilleRessources({test::Prof(f.Durand)}, B::Semaines(1, 20));
    auto niveaux = Niveaux(*g);
    EXPECT_EQ((niveaux[{1, 0}]), (std::pair<int32_t, int32_t>{2, 1})); // both courses at 8h
    EXPECT_EQ((niveaux[{1, 1}]), (std::pair<int32_t, int32_t>{1, 1})); // Maths alone at 9h
    // Without counting, every occupied cell is level 1, joined over the hours.
    g->Vider();
    // The grid was emptied first, so the map read next holds only the blocks declared here. With
    // both hours at level 1, they form one block of two hours starting at hour 0.
    DeclarerBlocsPresence(*g, {}, g->Compagnon());
    niveaux = Niveaux(*g);
    EXPECT_EQ((niveaux[{1, 0}]), (std::pair<int32_t, int32_t>{1, 2}));
}

TEST_F(FixtureIndispo, DebutDuPinceauSelonDroitsProtectionsEtVerrouillage)
{
    TInfoGrilleImplementIndispo compagnon(f.Base, env);
    TParametresTemps& temps = *f.Base->ParametresTemps();
    // One row for each situation: the resources, a change to the surroundings, then the expected
    // answer and cursor. The changes are functions because they must run after the reset made at
    // the start of each turn.
    struct Cas
    {
        const char* nom;
        std::vector<TypeRessourceEx> ressources;
        std::function<void()> preparer;
        TypeBasculeZone attendu;
        TypeCurseur curseur;
    };
    // Protection refuses the gesture only when it covers all the resources: two rooms out of two
    // are refused, one out of two is accepted. Locked weeks have a cursor of their own, distinct
    // from the one for missing rights.
    const std::vector<Cas> cas{
        {"salle permise", {test::Salle(f.Salle101)}, [] {}, TypeBasculeZone::cBasculeStart, crDefaut},
        {"groupe", {Groupe(f.Langues)}, [] {}, TypeBasculeZone::cBasculeNone, cCurseurSensInterdit},
        {"prof sans droit", {test::Prof(f.Durand)}, [&] { env.DroitsDonnes.ModificationDeProf = false; },
         TypeBasculeZone::cBasculeNone, cCurseurSensInterdit},
        {"toutes protegees", {test::Salle(f.Salle101), test::Salle(f.Salle102)},
         [&] { env.Protegees = {f.Salle101, f.Salle102}; }, TypeBasculeZone::cBasculeNone, cCurseurSensInterdit},
        {"une seule protegee", {test::Salle(f.Salle101), test::Salle(f.Salle102)}, [&] { env.Protegees = {f.Salle101}; },
         TypeBasculeZone::cBasculeStart, crDefaut},
        {"semaines verrouillees", {Classe(f.Classe6A)}, [&] { temps.SetDomaineVerrouillage(B::Semaines(1, 4)); },
         TypeBasculeZone::cBasculeNone, cCurseurPeriodeCloturee},
    };
    for (const Cas& c : cas) {
        // Assigned in place, so the companion built above keeps facing the same object while each
        // case starts from default rights.
        env = TEnv{};
        temps.SetDomaineVerrouillage(DomaineVide);
        c.preparer();
        // Reset at each turn, otherwise the cursor of a refused case would carry over into the
        // next one.
        TypeCurseur curseur = crDefaut;
        EXPECT_EQ(compagnon.GrilleIndispoActive(c.ressources, B::Semaines(1, 4), curseur, temps), c.attendu) << c.nom;
        EXPECT_EQ(curseur, c.curseur) << c.nom;
    }
    temps.SetDomaineVerrouillage(DomaineVide);
}

TEST_F(FixtureIndispo, MessagesDeResultat)
{
    TInfoGrilleImplementIndispo compagnon(f.Base, env);
    // Seven articles fully treated in every answer: the first check shows that this count alone
    // gives no message.
    const auto reponse = [](uint32_t partiels, uint32_t proteges) {
        TypeReponseMultipleModificationDispo r;
        r.NbArticlesTotalementTraites = 7;
        r.NbArticlesTraitesPartiellement = partiels;
        r.NbArticlesProteges = proteges;
        return r;
    };
    EXPECT_EQ(compagnon.GetMessageResultatModification(1, reponse(0, 0), false), QString());
    // With a single resource the text is a sentence of its own, and the last argument chooses
    // between the two sentences.
    EXPECT_EQ(compagnon.GetMessageResultatModification(1, reponse(1, 0), false),
              QStringLiteral("SupConstCette_salle_ne_peut_pas_être_moins_dispo9"));
    EXPECT_EQ(compagnon.GetMessageResultatModification(1, reponse(1, 0), true),
              QStringLiteral("SupConstCe_groupe_ne_peut_pas_être_plus_disponib9"));
    // Several resources get the two general alert lines instead. The protected count is added as a
    // further line, introduced by the "DePlus" key because something precedes it.
    EXPECT_EQ(compagnon.GetMessageResultatModification(3, reponse(1, 2), false),
              QStringLiteral("EcrAffDonneeGrilleOzMAlerteCompatibiliteGroupeSalle\r\n"
                             "EcrAffDonneeGrilleOzMAlerteModifsNomPrisesEnCompte\r\n"
                             "EcrAffDonneeGrilleOzMDePlusSupConstVous_navez_pas_de_droit_daccés_sur8 2 "
                             "EcrAffDonneeGrilleOzMRessourcesProtegeesNonTraitees"));
    // Protected resources alone: no "DePlus" key, and one resource takes the singular wording in
    // place of a figure.
    EXPECT_EQ(compagnon.GetMessageResultatModification(2, reponse(0, 1), false),
              QStringLiteral("EcrAffDonneeGrilleOzMUne EcrAffDonneeGrilleOzMRessourceProtegeeNonTraitee"));
    EXPECT_EQ(compagnon.GetMessageResultatModification(1, reponse(1, 1), false),
              QStringLiteral("SupConstCette_salle_ne_peut_pas_être_moins_dispo9\r\nEcrAffDonneeGrilleOzMDePlusUne "
                             "EcrAffDonneeGrilleOzMRessourceProtegeeNonTraitee"));
}

// ---- resources' grid

TEST_F(FixtureIndispo, UnGesteEffaceDansLaFamillePeintAilleurs)
{
    // The first number is the code under the starting cell, the second the active pen. Pen 0
    // erases over codes 0 and 1 and pen 2 erases over code 3; any other pairing here paints,
    // including -1, the code of a cell with nothing on it.
    auto g = GrilleRessources({test::Prof(f.Durand)}, B::Semaines(1, 4));
    struct Cas { int32_t depart, actif; TypeModeModifZone mode; };
    const Cas cas[] = {{1, 0, TypeModeModifZone::cZoneEffacer},   {-1, 0, TypeModeModifZone::cZoneRemplacer},
                       {0, 0, TypeModeModifZone::cZoneEffacer},   {3, 2, TypeModeModifZone::cZoneEffacer},
                       {2, 0, TypeModeModifZone::cZoneRemplacer}, {1, 2, TypeModeModifZone::cZoneRemplacer}};
    for (const Cas& c : cas)
        EXPECT_EQ(g->ModeZone(c.depart, c.actif), c.mode) << c.depart << " " << c.actif;
}

TEST_F(FixtureIndispo, UnRectangleChangeLesMemesHeuresDeChaqueJour)
{
    auto g = GrilleRessources({test::Prof(f.Durand)}, B::Semaines(1, 4));
    // Monday 4 to Wednesday 6, drawn from the bottom right corner.
    g->ModifierZone(Cellule(3, 6), Cellule(1, 4), false, false, 0);
    for (int32_t jour : {1, 2, 3}) {
        for (TypeHoraire h : {4, 5, 6})
            EXPECT_EQ(g->GetCodeZone(Cellule(jour, h)), cIndispoPeriodeTotale) << jour << " " << h;
        // Hours 3 and 7 touch the rectangle above and below, so a bound that is off by one shows
        // up here.
        EXPECT_EQ(g->GetCodeZone(Cellule(jour, 3)), -1) << jour;
        EXPECT_EQ(g->GetCodeZone(Cellule(jour, 7)), -1) << jour;
    }
    EXPECT_EQ(g->GetCodeZone(Cellule(4, 5)), -1);
    // The next step starts again from the stored table.
    g->ModifierZone(Cellule(1, 4), Cellule(1, 4), false, false, 0);
    // This cell belonged to the first rectangle but not to the second: a step replaces the
    // previous one and does not add to it.
    EXPECT_EQ(g->GetCodeZone(Cellule(2, 5)), -1);
    EXPECT_TRUE(env.Appels.empty());
    // The finished gesture: one call, days 0 to 2, places 4 to 6, the grid's weeks.
    g->ModifierZone(Cellule(1, 4), Cellule(3, 6), true, false, 0);
    ASSERT_EQ(env.Appels.size(), 1u);
    // A reference into the spy's list, to be used before another finished gesture adds a call to
    // it.
    const TypeRectangleDispo& r = env.Appels[0].Rectangle;
    EXPECT_FALSE(env.Appels[0].Cours);
    EXPECT_FALSE(env.Appels[0].Enlever);
    EXPECT_EQ(r.Numeros, std::vector<uint32_t>{f.Durand});
    EXPECT_EQ(r.Genre, TypeGenreDisponibilite::GRDisponibilite);
    EXPECT_EQ(r.Domaine, B::Semaines(1, 4));
    // Slices 1 to 3 have become days 0 to 2, while the hours pass through unchanged.
    EXPECT_EQ(std::make_tuple(r.PremierJour, r.DernierJour, r.PlaceJourDebut, r.PlaceJourFin),
              std::make_tuple(0u, 2u, 4u, 6u));
    EXPECT_TRUE(env.Messages.isEmpty());
}

TEST_F(FixtureIndispo, DeuxRessourcesSansBlocsEtUnSeulAppel)
{
    auto g = GrilleRessources({test::Prof(f.Durand), test::Prof(f.Martin)}, B::Semaines(1, 4));
    EXPECT_TRUE(g->Blocs().empty());
    // The counterpart with one teacher over the same weeks: it has blocks, so their absence above
    // comes from the number of resources.
    auto une = GrilleRessources({test::Prof(f.Durand)}, B::Semaines(1, 4));
    EXPECT_FALSE(une->Blocs().empty());
    // The spy's answer has to be set before the gesture, which reads it to compose the message.
    env.Reponse.NbArticlesTraitesPartiellement = 1;
    // Pen 2 on a finished, erasing gesture: the call is expected to carry the wish kind and the
    // removal flag.
    g->ModifierZone(Cellule(2, 1), Cellule(2, 1), true, true, 2);
    ASSERT_EQ(env.Appels.size(), 1u);
    EXPECT_EQ(env.Appels[0].Rectangle.Numeros, (std::vector<uint32_t>{f.Durand, f.Martin}));
    EXPECT_EQ(env.Appels[0].Rectangle.Genre, TypeGenreDisponibilite::GRVoeu);
    EXPECT_TRUE(env.Appels[0].Enlever);
    // One partial treatment over two resources: the alert lines.
    ASSERT_EQ(env.Messages.size(), 1);
    EXPECT_TRUE(env.Messages[0].startsWith(QStringLiteral("EcrAffDonneeGrilleOzMAlerteCompatibiliteGroupeSalle")));
}

TEST_F(FixtureIndispo, LesSemainesVerrouilleesNeChangentJamais)
{
    // Weeks 1 and 2 are locked out of the grid's 1 to 4, so a gesture may still start and works on
    // what remains, 3 and 4.
    f.Base->ParametresTemps()->SetDomaineVerrouillage(B::Semaines(1, 2));
    auto g = GrilleRessources({test::Prof(f.Durand)}, B::Semaines(1, 4));
    TypeCurseur curseur = crDefaut;
    EXPECT_EQ(g->PeutCommencerZone(Cellule(1, 4), 0, nullptr, curseur), TypeBasculeZone::cBasculeStart);
    g->ModifierZone(Cellule(1, 4), Cellule(1, 4), false, false, 0);
    // Painted on weeks 3 and 4 only: part of the grid's weeks.
    EXPECT_EQ(g->GetCodeZone(Cellule(1, 4)), cIndispoPeriodePartielle);
    g->ModifierZone(Cellule(1, 4), Cellule(1, 4), true, false, 0);
    ASSERT_EQ(env.Appels.size(), 1u);
    EXPECT_EQ(env.Appels[0].Rectangle.Domaine, B::Semaines(3, 4));
    // Here the lock covers all the grid's weeks, nothing remains to paint and the start itself is
    // refused.
    auto verrouillee = GrilleRessources({test::Prof(f.Durand)}, B::Semaines(1, 2));
    EXPECT_EQ(verrouillee->PeutCommencerZone(Cellule(1, 4), 0, nullptr, curseur), TypeBasculeZone::cBasculeNone);
    EXPECT_EQ(curseur, cCurseurPeriodeCloturee);
    f.Base->ParametresTemps()->SetDomaineVerrouillage(DomaineVide);
}

TEST_F(FixtureIndispo, UnAppelEchoueLeDitEtRelitLaBase)
{
    env.Echouer = true;
    auto g = GrilleRessources({test::Prof(f.Durand)}, B::Semaines(1, 4));
    g->ModifierZone(Cellule(1, 4), Cellule(2, 5), false, false, 0);
    // Checked before the failing call, so that the -1 found afterwards proves a fresh reading and
    // not a cell that was never painted.
    EXPECT_EQ(g->GetCodeZone(Cellule(2, 5)), cIndispoPeriodeTotale);
    g->ModifierZone(Cellule(1, 4), Cellule(2, 5), true, false, 0);
    // The base holds nothing: the grid no longer shows what was painted, and says why.
    EXPECT_EQ(g->GetCodeZone(Cellule(2, 5)), -1);
    EXPECT_EQ(g->GetCodeZone(Cellule(1, 4)), -1);
    ASSERT_EQ(env.Messages.size(), 1);
    // The message must hold both the general sentence and the reason given by the failed call.
    EXPECT_TRUE(env.Messages[0].contains(QStringLiteral("n'a pas pu être enregistrée")));
    EXPECT_TRUE(env.Messages[0].contains(QStringLiteral("Service indisponible")));
}

// ---- courses' grid

TEST_F(FixtureIndispo, DeuxCoursNeMontrentNiRessourcesNiBlocs)
{
    Indisponible(f.Durand, 5); // Monday, place 5
    auto un = GrilleCours({f.MathsA}, B::Semaines(1, 4));
    // Nothing was painted on the course itself: code 9 comes from the record stored for its
    // teacher, and the next hour, which has none, gives -1.
    EXPECT_EQ(un->GetCodeZone(Cellule(1, 5)), 9);
    EXPECT_EQ(un->GetCodeZone(Cellule(1, 6)), -1);
    EXPECT_EQ(Niveaux(*un).size(), 1u);
    // The pen paints over a cell where only the teacher is unavailable.
    EXPECT_EQ(un->ModeZone(9, 0), TypeModeModifZone::cZoneRemplacer);
    EXPECT_EQ(un->ModeZone(11, 1), TypeModeModifZone::cZoneEffacer);
    // A second course is enough to hide the teacher's unavailability at the same cell, although
    // the record is still in the base.
    auto deux = GrilleCours({f.MathsA, f.LanguesCours}, B::Semaines(1, 4));
    EXPECT_EQ(deux->GetCodeZone(Cellule(1, 5)), -1);
    EXPECT_TRUE(deux->Blocs().empty());
}

TEST_F(FixtureIndispo, UnCoursEstPeintSurTouteLAnnee)
{
    // The grid shows weeks 3 to 5 on purpose: the call below must carry 1 to 52 and not the weeks
    // displayed.
    auto g = GrilleCours({f.MathsA}, B::Semaines(3, 5));
    g->ModifierZone(Cellule(2, 2), Cellule(2, 3), false, false, 1);
    EXPECT_EQ(g->GetCodeZone(Cellule(2, 2)), cIndispoVoeuxTotale);
    g->ModifierZone(Cellule(2, 2), Cellule(2, 3), true, false, 1);
    ASSERT_EQ(env.Appels.size(), 1u);
    EXPECT_TRUE(env.Appels[0].Cours);
    EXPECT_EQ(env.Appels[0].Rectangle.Domaine, B::Semaines(1, 52));
    EXPECT_EQ(env.Appels[0].Rectangle.Numeros, std::vector<uint32_t>{f.MathsA});
    // Slice 2 is day 1, counted from 0, and the last hour of the gesture is 3.
    EXPECT_EQ(std::make_tuple(env.Appels[0].Rectangle.PremierJour, env.Appels[0].Rectangle.PlaceJourFin),
              std::make_tuple(1u, 3u));
    // A successful change to a course refreshes the lists once; the unfinished step before it
    // caused no refresh of its own.
    EXPECT_EQ(env.ListesActualisees, 1);
    EXPECT_TRUE(env.Messages.isEmpty());
    // Protected courses are told.
    env.Reponse.NbArticlesProteges = 2;
    g->ModifierZone(Cellule(2, 2), Cellule(2, 2), true, true, 1);
    ASSERT_EQ(env.Messages.size(), 1);
    EXPECT_EQ(env.Messages[0], QStringLiteral("SupConstVous_navez_pas_de_droit_daccés_sur8 2 "
                                              "EcrAffDonneeGrilleOzMAlerteDesCoursProteges"));
    // A failed call is told too, and the painted codes are read again.
    env.Echouer = true;
    // The answer still reports two protected courses, yet only one message is added: the failure
    // is told in place of the result.
    g->ModifierZone(Cellule(4, 2), Cellule(4, 2), true, false, 0);
    EXPECT_EQ(g->GetCodeZone(Cellule(4, 2)), -1);
    ASSERT_EQ(env.Messages.size(), 2);
    EXPECT_TRUE(env.Messages[1].contains(QStringLiteral("Service indisponible")));
}

TEST_F(FixtureIndispo, PasDeGesteSansDroitOuSansConnexionModifiante)
{
    auto g = GrilleCours({f.MathsA}, B::Semaines(1, 4));
    TypeCurseur curseur = crDefaut;
    EXPECT_EQ(g->PeutCommencerZone(Cellule(1, 1), 0, nullptr, curseur), TypeBasculeZone::cBasculeStart);
    env.DroitsDonnes.ModificationDeCours = false;
    EXPECT_EQ(g->PeutCommencerZone(Cellule(1, 1), 0, nullptr, curseur), TypeBasculeZone::cBasculeNone);
    EXPECT_EQ(curseur, cCurseurSensInterdit);
    // The right is given back so that the next refusal can only come from the connection.
    env.DroitsDonnes.ModificationDeCours = true;
    env.Modification = false;
    // Without this reset the cursor left by the previous refusal would satisfy the check by
    // itself.
    curseur = crDefaut;
    EXPECT_EQ(g->PeutCommencerZone(Cellule(1, 1), 0, nullptr, curseur), TypeBasculeZone::cBasculeNone);
    EXPECT_EQ(curseur, cCurseurSensInterdit);
    // Right and connection are both in order when this grid is tested, so the refusal is due to
    // its empty list of courses.
    auto vide = GrilleCours({}, B::Semaines(1, 4));
    env.Modification = true;
    EXPECT_EQ(vide->PeutCommencerZone(Cellule(1, 1), 0, nullptr, curseur), TypeBasculeZone::cBasculeNone);
}

TEST_F(FixtureIndispo, LaLigneDeDemiJourneeSansPauseDejeuner)
{
    TParametresDemiPension& dp = *f.Base->DemiPension();
    auto g = GrilleCours({f.MathsA}, B::Semaines(1, 4));
    std::vector<int32_t> tranches;
    std::vector<TypeHoraire> dejeuner, demiJournee;
    // With the half-board setting off, the half-day line is the only one returned and the other
    // two lists stay empty.
    dp.SetActivation(false);
    g->GetLignesDJ(tranches, dejeuner, demiJournee);
    EXPECT_EQ(demiJournee, std::vector<TypeHoraire>{TypeHoraire(dp.PlaceDemiJournee())});
    EXPECT_TRUE(tranches.empty());
    EXPECT_TRUE(dejeuner.empty());
    dp.SetActivation(true);
    g->GetLignesDJ(tranches, dejeuner, demiJournee);
    // The same vectors are passed again; lunch now gives two lines, one at its start and one at
    // its end.
    EXPECT_EQ(tranches, std::vector<int32_t>{-1});
    EXPECT_EQ(dejeuner, (std::vector<TypeHoraire>{TypeHoraire(dp.Debut()), TypeHoraire(dp.Fin())}));
}

// ---- picture

TEST_F(FixtureIndispo, ReferenceZonesPeintes)
{
    // Family and size are fixed because the result is compared with a stored picture, and text
    // drawn with another font would differ. The application font stays changed after this test.
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("DejaVu Sans"));
    QFont police(QStringLiteral("DejaVu Sans"));
    police.setPointSize(9);
    QApplication::setFont(police);
    Indisponible(f.Durand, 2 * 20 + 6); // Wednesday, place 6, stored
    // Built by hand rather than with the fixture's helper, since the model is about to be handed
    // over to the view.
    auto modele = FairePossede<TInfoGrilleCoursEmploiIndispoJoursRessource>(&commune);
    ASSERT_TRUE(modele->Dimensionner({0}, {0}, JoursOuvres, commune.FNbHorairesMaster, 0));
    modele->SetRessourceGrille({test::Prof(f.Durand)}, B::Semaines(1, 4));
    // Taken before the model is moved into the view: the pointer is empty afterwards, while the
    // object lives on in its new owner and can still be painted through this reference.
    TInfoGrilleCoursEmploiIndispoJoursRessource& m = *modele;
    const TJeuxCouleurs jeu = test::JeuCouleursGrilleEssai();
    QWidget parent;
    parent.resize(720, 600);
    // The parent owns the view, so the raw pointer is good for as long as the parent exists.
    auto* grille = test::CreerEnfant<TSXGrilleCours>(&parent, true, FairePossede<TRangeurBlocsParCliques>(),
                                      FairePossede<TOptionsGrilleCours>(jeu), nullptr, std::move(modele));
    grille->resize(720, 600);
    // Unavailable from Monday 10 to Tuesday 12 while the gesture goes on; a wish on Thursday.
    m.ModifierZone(Cellule(1, 10), Cellule(2, 12), false, false, 0);
    grille->Reconstruire();
    QImage image(grille->size(), QImage::Format_RGB32);
    // A new QImage has undefined contents, so it is filled before the view is rendered into it.
    image.fill(Qt::white);
    grille->render(&image);
    // Checks the model apart from the drawing, which tells a wrong code from a wrong picture.
    EXPECT_EQ(m.GetCodeZone(Cellule(2, 11)), cIndispoPeriodeTotale);
    EXPECT_TRUE(test::ComparerAvecReference(image, ::orv::test::DossierReferencesEssai(),
                                            QStringLiteral("grille_indispo_zones_peintes")));
}

} // namespace
} // namespace orv
