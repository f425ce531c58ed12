// The courses of printed timetable and planning grids: which courses enter a grid and where,
// trimmed to the printed hours; the week-per-line and month layouts; the merging of a part
// course over adjacent part lines; the texts of a cell; the lesson numbers from the job's index.
#include "printing/grillesimprimees/CoordsUtilesGrilleOV.h"
#include "printing/grillesimprimees/CoursDansGrilleEmploi.h"
#include "printing/grillesimprimees/CoursDansGrillePlanning.h"

#include "business/textes/SeancesCours.h"
#include "domain/cours/Cours.h"
#include "domain/matieres/MemoCours.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/referentiel/Site.h"
#include "domain/ressources/Ressource.h"
#include "printing/aides/RenduCoursOV.h"
#include "printing/communs/OptionsImprimableEmploi.h"
#include "printing/communs/OptionsImprimablePlanning.h"
#include "printing/testing/BaseGrillesEssai.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>
#include <vector>

namespace orv {

namespace {

using TypeGrille = TOptionsImprimableEmploi::TypeGrilleImprimer;
// (course, slot, place, duration)
using TypeEnregistrement = std::tuple<uint32_t, int32_t, uint32_t, uint32_t>;

// Reduces a grid's course table to plain tuples. The result is a set, so the tests compare which
// records exist and not the order in which they were created; two identical records would count
// once.
std::set<TypeEnregistrement> Enregistrements(TCoursDansGrille& ACours)
{
    std::set<TypeEnregistrement> r;
    TXiCoursImp& table = ACours.TableCoursImp();
    // The creation index supplies the record numbers, so the table is read without positioning the
    // courses first.
    for (const uint32_t n : table.IndexCreation()->NumerosArticles()) {
        const TypeCoursImp c = table.Get(n);
        r.insert({c.NumeroCours, c.Tranche, c.Place, c.Duree});
    }
    return r;
}

// Holds one test base, one job context and one set of timetable options, built afresh for each
// test. Changes to Options or to the base therefore last until the end of a test but never reach
// the next one.
class CoursGrillesEssai : public ::testing::Test
{
protected:
    // Days count from 0 for Monday, so 0 to 5 is Monday to Saturday. Tests that need fewer days
    // replace the list.
    CoursGrillesEssai() { Options.RenduGrille.JoursUtiles = {0, 1, 2, 3, 4, 5}; }

    // Builds one grid with the given layout and returns its records. The chosen layout stays in
    // Options afterwards, so a later ListerTranches(Options) in the same test reads it. The
    // line-per-week flag is derived from AGrille, which keeps the constructor argument and the
    // options in agreement.
    std::set<TypeEnregistrement> Remplir(TypeGrille AGrille, const TypeDomaine& ADomaine, uint8_t AMois,
                                         std::vector<uint32_t> ARessources, uint32_t ARessource)
    {
        Options.GrilleAImprimer = AGrille;
        TCoursDansGrilleEmploi cours(Contexte, false, AMois, ADomaine, AGrille == TypeGrille::impUneLigneParSemaine,
                                     std::move(ARessources), ARessource);
        cours.InitialiserCours(Options, false);
        return Enregistrements(cours);
    }

    // F must stay declared before Contexte and Options: members are initialised in declaration
    // order, and both of the others are built from *F.Base.
    test::TBaseGrillesEssai F;
    TContexteGrillesImp Contexte{*F.Base};
    TOptionsImprimableEmploi Options{TParametresBaseGrilleImp::DeLaBase(*F.Base)};
    // Weeks 1 to 30, the week set used wherever a test does not depend on particular weeks.
    const TypeDomaine Annee = test::TRemplissageBaseEssai::Semaines(1, 30);
};

// Runs the same teacher's grid under several printed hours and day lists, and checks the whole set
// of records, so an unexpected course fails the test as surely as a missing one.
TEST_F(CoursGrillesEssai, CoursRetenusEtCoupesAuxHorairesImprimes)
{
    struct Cas
    {
        // Both bounds are slots of the day and both are included: 2 to 5 prints four slots.
        uint32_t Debut, Fin;
        std::vector<uint32_t> Jours;
        std::set<TypeEnregistrement> Attendus;
    };
    // Monday 8h00–12h00 is places 0 to 7; Tuesday's course places 4 and 5; Saturday's 10 and 11.
    const std::vector<Cas> cas{
        {0, 19, {0, 1, 2, 3, 4, 5},
         {{F.CoursLong, 0, 0, 8}, {F.CoursQuinzaine, 1, 4, 2}, {F.CoursSamedi, 5, 10, 2}, {F.CoursLabo2, 4, 0, 2}}},
        // 9h00–11h00: the long course is cut to places 2 to 5; Saturday's is after the hours.
        {2, 5, {0, 1, 2, 3, 4, 5}, {{F.CoursLong, 0, 2, 4}, {F.CoursQuinzaine, 1, 4, 2}}},
        // Saturday not printed.
        {0, 19, {0, 1, 2, 3, 4}, {{F.CoursLong, 0, 0, 8}, {F.CoursQuinzaine, 1, 4, 2}, {F.CoursLabo2, 4, 0, 2}}},
        // Only the end of the long course.
        {6, 9, {0}, {{F.CoursLong, 0, 6, 2}}},
    };
    // Tracing the second case: the long course starts at 0 and lasts 8. Its end is first cut to
    // slot 5, which leaves 6, then its start is moved to slot 2, which leaves 4. Friday's course
    // occupies slots 0 and 1, ends before slot 2, and is refused.
    for (const Cas& c : cas) {
        Options.RenduGrille.HeureDebut = c.Debut;
        Options.RenduGrille.HeureFin = c.Fin;
        Options.RenduGrille.JoursUtiles = c.Jours;
        // Failed, to-place and not-placeable courses, and the subject not printed, never come.
        EXPECT_EQ(Remplir(TypeGrille::impUneGrillePourPeriode, Annee, 0, {F.Durand}, F.Durand), c.Attendus)
            << c.Debut << "-" << c.Fin;
    }
}

// With the second argument true the filling stops at the first accepted course, which is enough to
// tell whether a grid is empty. The teacher has at least four courses over these weeks, so a count
// of 1 proves the early stop.
TEST_F(CoursGrillesEssai, SeulementLePremierCoursPourSavoirSiLaGrilleEstVide)
{
    TCoursDansGrilleEmploi cours(Contexte, false, 0, Annee, false, {F.Durand}, F.Durand);
    cours.InitialiserCours(Options, true);
    EXPECT_EQ(Enregistrements(cours).size(), 1u);
    // No course of the teacher meets weeks 40 to 45, so the same quick pass leaves the table
    // empty.
    TCoursDansGrilleEmploi vide(Contexte, false, 0, test::TRemplissageBaseEssai::Semaines(40, 45), false, {F.Durand},
                                F.Durand);
    vide.InitialiserCours(Options, true);
    EXPECT_TRUE(vide.EstVide());
}

// In this layout the slot is the week and the place runs over the whole week: day times 20 plus
// the slot of the day.
TEST_F(CoursGrillesEssai, UneLigneParSemaineMontreLaQuinzaineSurSesSemaines)
{
    const auto r = Remplir(TypeGrille::impUneLigneParSemaine, test::TRemplissageBaseEssai::Semaines(1, 4), 0,
                           {F.Durand}, F.Durand);
    std::set<int32_t> quinzaine, longues;
    for (const auto& [c, t, p, d] : r) {
        if (c == F.CoursQuinzaine) {
            quinzaine.insert(t);
            EXPECT_EQ(p, 20u + 4u); // Tuesday is the second day of the line
        }
        if (c == F.CoursLong)
            longues.insert(t);
    }
    // The fortnightly course yields records for weeks 1 and 3 only, while the weekly one yields
    // one for all four weeks of the grid.
    EXPECT_EQ(quinzaine, (std::set<int32_t>{1, 3}));
    EXPECT_EQ(longues, (std::set<int32_t>{1, 2, 3, 4}));
    // The slots listed are the weeks of the set themselves, with no filling of the gaps between 2,
    // 5 and 9.
    TCoordsUtilesEmploi coords(*F.Base, test::TRemplissageBaseEssai::SemainesDe({2, 5, 9}), 0,
                               TypeGrille::impUneLigneParSemaine);
    EXPECT_EQ(coords.ListerTranches(Options), (TypeArrayTranchesImp{2, 5, 9}));
}

// The slot is here the day of the month. An empty week set together with a month number selects
// the month table.
TEST_F(CoursGrillesEssai, UnMoisNeMontreQueSesJours)
{
    // Month 1 is the first date alone (Monday 31 August); month 2 is September.
    auto jours = [](const std::set<TypeEnregistrement>& AEnregistrements, uint32_t ACours) {
        // Collects the days on which one course appears, whatever its place and duration.
        std::set<int32_t> r;
        for (const auto& [c, t, p, d] : AEnregistrements)
            if (c == ACours)
                r.insert(t);
        return r;
    };
    // The only day of this month is a Monday, so the weekly Monday course appears once and the
    // Tuesday course not at all.
    const auto aout = Remplir(TypeGrille::impUneGrilleParMois, DomaineVide, 1, {F.Durand}, F.Durand);
    EXPECT_EQ(jours(aout, F.CoursLong), (std::set<int32_t>{31}));
    EXPECT_TRUE(jours(aout, F.CoursQuinzaine).empty());
    const auto septembre = Remplir(TypeGrille::impUneGrilleParMois, DomaineVide, 2, {F.Durand}, F.Durand);
    // The Monday of week 1 is 31 August, so it is missing here although the course takes place
    // that week.
    EXPECT_EQ(jours(septembre, F.CoursLong), (std::set<int32_t>{7, 14, 21, 28}));
    // Weeks 1, 3 and 5: the Tuesday of week 1 is 1 September, that of week 5 the 29th.
    EXPECT_EQ(jours(septembre, F.CoursQuinzaine), (std::set<int32_t>{1, 15, 29}));
    // The day is already carried by the slot, so the place keeps only the slot within the day and
    // must stay below the 20 places of a day.
    for (const auto& [c, t, p, d] : septembre)
        EXPECT_LT(p, 20u) << "a place of the day";
    // The Friday of week 5 is 2 October: outside September, inside October.
    EXPECT_EQ(jours(septembre, F.CoursLabo2), (std::set<int32_t>{4, 11, 18, 25}));
    const auto octobre = Remplir(TypeGrille::impUneGrilleParMois, DomaineVide, 3, {F.Durand}, F.Durand);
    EXPECT_EQ(jours(octobre, F.CoursLabo2), (std::set<int32_t>{2, 9, 16, 23, 30}));

    TCoordsUtilesEmploi coordsAout(*F.Base, DomaineVide, 1, TypeGrille::impUneGrilleParMois);
    EXPECT_EQ(coordsAout.ListerTranches(Options), (TypeArrayTranchesImp{31}));
    // With Monday and Tuesday as the only useful days, September gives Tuesday the 1st, then the
    // pairs 7 and 8 up to 28 and 29. The Monday before the 1st belongs to August and is left out.
    Options.RenduGrille.JoursUtiles = {0, 1};
    TCoordsUtilesEmploi coordsSeptembre(*F.Base, DomaineVide, 2, TypeGrille::impUneGrilleParMois);
    EXPECT_EQ(coordsSeptembre.ListerTranches(Options),
              (TypeArrayTranchesImp{1, 7, 8, 14, 15, 21, 22, 28, 29}));
}

// Checks which names a cell writes depending on whose grid it is: the same course is read in turn
// through its teacher, its class and its room.
TEST_F(CoursGrillesEssai, TextesDeLaCellule)
{
    TRenduCoursOV& rendu = Options.RenduCoursOV();
    rendu.Matiere.SetActif(true);
    rendu.Enseignant.SetActif(true);
    rendu.Diplome.SetActif(true);
    rendu.Salle.SetActif(true);
    rendu.Effectif.SetActif(true);
    // Builds a new grid at each call, so a course modified between two calls is read with its new
    // values. Only the lines of the long course are collected.
    auto textes = [&](uint32_t ARessource) {
        TCoursDansGrilleEmploi cours(Contexte, false, 0, Annee, false, {ARessource}, ARessource);
        cours.InitialiserCours(Options, false);
        // The courses must be positioned before CoursSuivant can walk them.
        cours.PositionnerCoursDansGrille(Options);
        QStringList lignes;
        while (cours.CoursSuivant())
            if (cours.NumeroCoursCourant() == F.CoursLong)
                for (const TypeInfoCours& i : cours.GenererContenu(Options))
                    lignes.append(i.Texte);
        return lignes;
    };
    // The teacher's own name is never written in its grid; the class's is in the class's grid.
    const QStringList durand = textes(F.Durand);
    EXPECT_TRUE(durand.contains(QStringLiteral("Maths"))) << durand.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(durand.contains(QStringLiteral("6A")));
    EXPECT_TRUE(durand.contains(QStringLiteral("101")));
    EXPECT_FALSE(durand.join(QLatin1Char(' ')).contains(QStringLiteral("Durand")));
    // No head-count entered and no student: "-", nothing written.
    EXPECT_FALSE(durand.join(QLatin1Char(' ')).contains(QString::fromUtf8("étudiant")));
    const QStringList classe = textes(F.Classe6A);
    EXPECT_TRUE(classe.join(QLatin1Char(' ')).contains(QStringLiteral("Durand")));
    EXPECT_TRUE(classe.contains(QStringLiteral("6A")));
    // The room's own grid does not name it.
    EXPECT_FALSE(textes(F.Salle101).contains(QStringLiteral("101")));

    // The head-count is changed in the base itself. A count of 1 takes the singular text and 12
    // the plural one, each read back through a freshly built grid.
    TypeCours c = F.Base->XiCours()->Get(F.CoursLong);
    c.EffectifCours = 1;
    F.Base->XiCours()->ModifierCS(F.CoursLong, c);
    EXPECT_TRUE(textes(F.Durand).contains(QString::fromUtf8("1 étudiant")));
    c.EffectifCours = 12;
    F.Base->XiCours()->ModifierCS(F.CoursLong, c);
    EXPECT_TRUE(textes(F.Durand).contains(QString::fromUtf8("12 étudiants")));
}

// Turns off the subject, teacher, class and room, so that the expected lines are the dates, the
// course type and the memo, in that order.
TEST_F(CoursGrillesEssai, DatesTypeEtMemoDuCours)
{
    TRenduCoursOV& rendu = Options.RenduCoursOV();
    rendu.Matiere.SetActif(false);
    rendu.Enseignant.SetActif(false);
    rendu.Diplome.SetActif(false);
    rendu.Salle.SetActif(false);
    rendu.DateSeance.SetActif(true);
    rendu.Typologie.SetActif(true);
    rendu.Memo.SetActif(true);
    TypeTypologieCours tp;
    F.Base->XiTypologieCours()->InitialiserArticle(tp);
    tp.Nom = QStringLiteral("TP");
    TypeMemoCours memo;
    F.Base->XiMemoCOurs()->InitialiserArticle(memo);
    // The line break is a carriage return followed by a line feed. The expected text holds a
    // single space, which proves the pair is replaced as one unit.
    memo.Texte = QStringLiteral("Apporter\r\nla calculatrice");
    TypeCours c = F.Base->XiCours()->Get(F.CoursQuinzaine);
    c.NumeroTypologie = F.Base->XiTypologieCours()->CreerCS(tp);
    c.NumeroMemo = F.Base->XiMemoCOurs()->CreerCS(memo);
    F.Base->XiCours()->ModifierCS(F.CoursQuinzaine, c);
    // Weeks 1 to 4 of a fortnightly course: weeks 1 and 3, two runs, two date lines.
    TCoursDansGrilleEmploi cours(Contexte, false, 0, test::TRemplissageBaseEssai::Semaines(1, 4), false, {F.Durand},
                                 F.Durand);
    cours.InitialiserCours(Options, false);
    cours.PositionnerCoursDansGrille(Options);
    TypeInfosCours infos;
    while (cours.CoursSuivant())
        if (cours.NumeroCoursCourant() == F.CoursQuinzaine)
            infos = cours.GenererContenu(Options);
    QStringList textes;
    for (const TypeInfoCours& i : infos)
        textes.append(i.Texte);
    // An assertion and not an expectation: a shorter list must end the test here, before the
    // indexed reads below go out of range.
    ASSERT_EQ(textes.size(), 4) << textes.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(textes[0].contains(QStringLiteral("01"))) << textes[0].toStdString();   // Tuesday 1 September
    EXPECT_TRUE(textes[1].contains(QStringLiteral("15"))) << textes[1].toStdString();   // Tuesday 15 September
    // The second date line follows a line of the same kind, so it continues that kind instead of
    // opening a new one.
    EXPECT_EQ(infos[1].Position, TypePositionInfoCours::impPosSuivantDuGenre);
    EXPECT_EQ(textes[2], QStringLiteral("TP"));
    EXPECT_EQ(textes[3], QStringLiteral("Apporter la calculatrice"));
}

// Compares the number given by the job's shared index with the one TCours computes for the same
// course and week, over three one-week grids.
TEST_F(CoursGrillesEssai, NumerosDeSeanceDUnSeulIndexPourLeTravail)
{
    // The order must be set before the first number is asked for, because the index is built with
    // the value found at that moment.
    Contexte.OrdreSeances = uint8_t(TypeNumeroOrdreSeance::TNOS_FonctionDuService);
    Options.RenduCoursOV().InsertSessions = true;
    Options.GrilleAImprimer = TypeGrille::impUneGrilleParSemaine;
    for (uint32_t semaine = 1; semaine <= 3; ++semaine) {
        TCoursDansGrilleEmploi cours(Contexte, false, 0, test::TRemplissageBaseEssai::SemainesDe({semaine}), false,
                                     {F.Durand}, F.Durand);
        cours.InitialiserCours(Options, false);
        cours.PositionnerCoursDansGrille(Options);
        bool vu = false;
        while (cours.CoursSuivant()) {
            if (cours.NumeroCoursCourant() != F.CoursLong)
                continue;
            TDateTime debut, fin;
            uint32_t attendu = 0;
            TCours::GetDatesEtNbrSeances(*F.Base, F.CoursLong, semaine, TypeNumeroOrdreSeance::TNOS_FonctionDuService,
                                         DomainePlein, debut, fin, attendu);
            // Excludes the case where both sides would be 0, which would make the comparison below
            // prove nothing.
            EXPECT_NE(attendu, 0u);
            EXPECT_EQ(cours.NumeroSeanceCoursCourant(Options), attendu) << "week " << semaine;
            vu = true;
        }
        // Makes sure the comparison really ran; without it, a grid lacking the long course would
        // pass.
        EXPECT_TRUE(vu);
    }
    // A grid of several weeks writes no number.
    TCoursDansGrilleEmploi periode(Contexte, false, 0, Annee, false, {F.Durand}, F.Durand);
    Options.GrilleAImprimer = TypeGrille::impUneGrillePourPeriode;
    periode.InitialiserCours(Options, false);
    periode.PositionnerCoursDansGrille(Options);
    ASSERT_TRUE(periode.CoursSuivant());
    EXPECT_EQ(periode.NumeroSeanceCoursCourant(Options), 0u);
    // Three grids asked for numbers and the index was built once. The grid of several weeks
    // returns 0 before reaching the index.
    EXPECT_EQ(Contexte.NbIndexConstruits(), 1);
}

// A course shared by three part lines must become one tall cell where those lines touch, and stay
// separate where another line comes between them.
TEST_F(CoursGrillesEssai, FusionDesLignesDePartiesVoisines)
{
    TOptionsImprimablePlanning options(TParametresBaseGrilleImp::DeLaBase(*F.Base),
                                       TypeGenreListeAvecImpressionPlanning::glipDiplome);
    options.GrilleAImprimer = TOptionsImprimablePlanning::TypeGrilleImprimer::impUneGrilleParJour;
    // Day 3 is Thursday, the day of the shared course.
    options.RenduGrille.JoursUtiles = {3};
    options.NbTranchesParGrille = 10;
    // Lines 3, 4 and 6 are the parts that share the Thursday course.
    const std::vector<std::vector<uint32_t>> lignes{{F.Durand}, {F.Martin}, {F.TD1}, {F.TD2}, {F.Salle101}, {F.TD3}};
    // Fills the same lines with merging switched on or off and returns, for each line showing the
    // shared course, the range its cell covers.
    auto cellules = [&](bool AFusion) {
        options.FiltreCours = AFusion ? TypeOptionsFiltreCours(options.FiltreCours | BitEnsembleImp(impFusionCoursPartie))
                                      : TypeOptionsFiltreCours(options.FiltreCours & ~BitEnsembleImp(impFusionCoursPartie));
        TCoursDansGrillePlanning cours(Contexte, lignes, test::TRemplissageBaseEssai::Semaines(1, 10), false);
        cours.InitialiserCours(options, false);
        cours.PositionnerCoursDansGrille(options);
        // line → (first line covered, lines covered)
        std::map<int32_t, std::pair<int32_t, int32_t>> r;
        while (cours.CoursSuivant()) {
            if (cours.NumeroCoursCourant() != F.CoursTD)
                continue;
            // The cell is computed for the course's own line first; FusionnerCours then widens it
            // in place, so the two calls cannot be swapped.
            TypeCelluleCours cellule = cours.CalculerCellulesCoursCourant(options);
            cours.FusionnerCours(options, cellule);
            // IndexTranche is a position in the list of useful slots and not a line number, hence
            // the lookup before comparing with lines counted from 1.
            r[cours.TrancheCoursCourant()] = {cours.CoordsUtiles().TranchesUtiles().at(size_t(cellule.IndexTranche)),
                                              int32_t(cellule.TailleSegmentTranche)};
        }
        return r;
    };
    using P = std::pair<int32_t, int32_t>;
    const auto fusion = cellules(true);
    EXPECT_EQ(fusion.at(2), P(2, 1)); // the teacher's line is not a part
    EXPECT_EQ(fusion.at(3), P(3, 2));
    EXPECT_EQ(fusion.at(4), P(3, 2));
    EXPECT_EQ(fusion.at(6), P(6, 1));
    const auto sans = cellules(false);
    EXPECT_EQ(sans.at(3), P(3, 1));
    EXPECT_EQ(sans.at(4), P(4, 1));
}

// Follows a site from the room to the course: the site is attached to the room only, and the cell
// must find it for both its text and its background colour.
TEST_F(CoursGrillesEssai, SiteDesSallesDuCours)
{
    TypeSite nord;
    F.Base->XiSite()->InitialiserArticle(nord);
    nord.Nom = QStringLiteral("Nord");
    nord.Couleur = 0x00FF00;
    const uint32_t site = F.Base->XiSite()->CreerCS(nord);
    TypeRessource salle = F.Base->XiRessource()->Get(F.Salle101);
    salle.NumeroSite = site;
    F.Base->XiRessource()->ModifierCS(F.Salle101, salle);
    Options.RenduCoursOV().Site.SetActif(true);
    Options.CouleurCours = TypeCouleurCoursImp::impCouleurFondSite;
    // Returns the texts and the background of the long course through its reference arguments;
    // they keep their initial values if the grid does not contain that course.
    auto cellule = [&](uint32_t ARessource, QStringList& ATextes, TColor& AFond) {
        TCoursDansGrilleEmploi cours(Contexte, false, 0, Annee, false, {ARessource}, ARessource);
        cours.InitialiserCours(Options, false);
        cours.PositionnerCoursDansGrille(Options);
        while (cours.CoursSuivant())
            if (cours.NumeroCoursCourant() == F.CoursLong) {
                for (const TypeInfoCours& i : cours.GenererContenu(Options))
                    ATextes.append(i.Texte);
                TColor texte = 0;
                cours.GetCouleursCoursCourant(Options, AFond, texte);
            }
    };
    // The course has no site of its own: its room's, on the teacher's grid but not the room's.
    QStringList durand, salle101;
    TColor fond = 0, fondSalle = 0;
    cellule(F.Durand, durand, fond);
    // The teacher's grid falls back on the room's site. In the room's grid a site is named only
    // when the course has its own and it differs from the room's, so nothing is written.
    EXPECT_TRUE(durand.contains(QStringLiteral("Nord")));
    EXPECT_EQ(fond, TColor(0x00FF00));
    cellule(F.Salle101, salle101, fondSalle);
    EXPECT_FALSE(salle101.contains(QStringLiteral("Nord")));
}

// A week grid reports 20 places a day, while a month table reports 0, its days being slots and not
// ranges of places.
TEST_F(CoursGrillesEssai, LibellesDesHeuresEtDesJours)
{
    TCoordsUtilesEmploi coords(*F.Base, Annee, 0, TypeGrille::impUneGrilleParSemaine);
    EXPECT_EQ(coords.PlacesParJour(), 20u);
    TCoordsUtilesEmploi mois(*F.Base, DomaineVide, 2, TypeGrille::impUneGrilleParMois);
    EXPECT_EQ(mois.PlacesParJour(), 0u);
    // Forced, a start label never begins with "0"; the place is read within its day.
    const QString debut = coords.GetLibelleHoraire(false, 0, true);
    EXPECT_FALSE(debut.startsWith(QLatin1Char('0'))) << debut.toStdString();
    // Place 20 is the first slot of the second day, so its label must equal that of place 0.
    EXPECT_EQ(coords.GetLibelleHoraire(false, 20, true), debut);
    // The date of the Monday of week 2, in the long format.
    EXPECT_TRUE(coords.TexteJourEtDate(0, 2).contains(QStringLiteral("2026"))) << coords.TexteJourEtDate(0, 2).toStdString();
    EXPECT_TRUE(coords.TexteJourEtDate(0, 2).contains(QStringLiteral("7"))) << coords.TexteJourEtDate(0, 2).toStdString();
}

} // namespace

} // namespace orv
