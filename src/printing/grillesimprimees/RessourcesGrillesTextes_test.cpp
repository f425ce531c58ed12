// The texts and matrices around a timetable grid: holidays, slot headings by layout, the
// duration line, the members of a group, the unavailabilities a grid draws and the courses the
// occupation printout counts.
#include "printing/grillesimprimees/CoursDansGrilleEmploi.h"
#include "printing/grillesimprimees/RessourcesGrilles.h"

#include "domain/referentiel/Calendrier.h"
#include "domain/ressources/DisponibiliteRessource.h"
#include "domain/ressources/Ressource.h"
#include "printing/communs/DisponibilitesImp.h"
#include "printing/communs/OptionsImprimableEmploi.h"
#include "printing/grille/CoordsUtilesGrille.h"
#include "printing/testing/BaseGrillesEssai.h"
#include "runtime/testing/TraductionsEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "values/conteneurs/TableauIndices.h"

#include <gtest/gtest.h>

namespace orv {

namespace {

using TypeGrille = TOptionsImprimableEmploi::TypeGrilleImprimer;
using T = test::TRemplissageBaseEssai;
using G = TypeGenreRessourceGrilleImp;

// The options live as long as one test and Remplir changes only the layout and the active weeks,
// so a flag switched on for one check still holds for the later ones of the same test. Googletest
// builds the fixture anew for each test, so nothing passes from one test to the next.
class TextesGrillesEssai : public ::testing::Test
{
protected:
    TextesGrillesEssai()
    {
        // The expected strings of the tests are built from these entries. The day names are loaded
        // in lower case while the headings are expected as "Lundi" and "Jeu. 3", so the capital
        // comes from the code under test.
        Traductions.Charger({{QStringLiteral("SupGrilleFerie"), QString::fromUtf8("férié")},
                             {QStringLiteral("SupConstImpressionInitialeSemaine"), QStringLiteral("S")},
                             {QStringLiteral("SupConstLundi"), QStringLiteral("lundi")},
                             {QStringLiteral("SupConstJeu.4"), QStringLiteral("jeu.")}});
        // Days count from 0 for Monday, so the grid has six days, up to Saturday.
        Options.RenduGrille.JoursUtiles = {0, 1, 2, 3, 4, 5};
        // Monday 7 September 2026 (week 2) is a holiday.
        F.Ferie(EncodeDate(2026, 9, 7), EncodeDate(2026, 9, 7));
    }

    // Prepares a source for one resource and one layout, and leaves it on its first grid. The
    // reference returned is the source passed in, refilled: what an earlier call put there no
    // longer counts.
    TRessourcesGrilles& Remplir(TRessourcesGrilles& ASources, uint32_t ARessource, TypeGrille AGrille,
                                const TypeDomaine& AActif, uint32_t AConteneur = 0)
    {
        TTableauIndices table(16);
        // The table takes the rank of the resource and not its number. The container matters for a
        // part, which is looked up under its class; the other resources leave it at 0.
        table.AjouterUnIndiceNonTrie(F.Rang(ARessource, AConteneur));
        ASources.SetInfosSources(table);
        Options.GrilleAImprimer = AGrille;
        // Layout and active weeks must both be in the options before the fill, which works out the
        // grids from them.
        Options.SetDomaineActif(AActif);
        ASources.RemplirSourcesGrilles(Options);
        return ASources;
    }

    test::TTraductionsEssai Traductions;
    // Members are initialised in the order of declaration. The context takes the base from this
    // one, the source takes the context and the options read their grid parameters from the base,
    // so this member has to stay ahead of those three.
    test::TBaseGrillesEssai F;
    TContexteGrillesImp Contexte{*F.Base};
    TRessourcesGrilles Sources{Contexte, G::ProfesseurImp};
    TOptionsImprimableEmploi Options{TParametresBaseGrilleImp::DeLaBase(*F.Base)};
    const QString Ferie = QString::fromUtf8("férié");
};

TEST_F(TextesGrillesEssai, JoursFeries)
{
    // In weeks 1 to 3 the Monday is a holiday only in week 2: no text; in week 2's grid it is.
    Remplir(Sources, F.Durand, TypeGrille::impUneGrillePourPeriode, T::Semaines(1, 3));
    // QString compares a null string equal to an empty one, so this check accepts either as "no
    // text".
    EXPECT_EQ(Sources.TexteJourFerie(0, 0, Options), QString());
    Remplir(Sources, F.Durand, TypeGrille::impUneGrilleParSemaine, T::Semaines(2, 3));
    EXPECT_EQ(Sources.TexteJourFerie(0, 0, Options), Ferie);
    // Slot 1 and day 1 are the Tuesday, 8 September: the holiday covers a single day.
    EXPECT_EQ(Sources.TexteJourFerie(1, 1, Options), QString());
    // Weeks 2 and 3 give two grids. The walk moves on to week 3, whose Monday is 14 September, and
    // the same slot loses its text.
    Sources.Avancer();
    EXPECT_EQ(Sources.TexteJourFerie(0, 0, Options), QString());
    // Week per line: slot 2 is week 2, the day the Monday.
    Remplir(Sources, F.Durand, TypeGrille::impUneLigneParSemaine, T::Semaines(1, 3));
    EXPECT_EQ(Sources.TexteJourFerie(2, 0, Options), Ferie);
    EXPECT_EQ(Sources.TexteJourFerie(1, 0, Options), QString());
    // A month table: day 7 of September.
    Options.MoisActifs.Inclure(2);
    Remplir(Sources, F.Durand, TypeGrille::impUneGrilleParMois, T::Semaines(1, 52));
    // In a month table the slot is the day of the month itself and the second argument its
    // weekday: the 7th goes with 0 (Monday), the 8th with 1 (Tuesday).
    EXPECT_EQ(Sources.TexteJourFerie(7, 0, Options), Ferie);
    EXPECT_EQ(Sources.TexteJourFerie(8, 1, Options), QString());
}

TEST_F(TextesGrillesEssai, TitresDesTranches)
{
    Remplir(Sources, F.Durand, TypeGrille::impUneGrillePourPeriode, T::Semaines(1, 3));
    // A grid for three weeks has no single date for its Monday, so the day name stands alone.
    EXPECT_EQ(Sources.TexteTranche(0, true, Options), QStringLiteral("Lundi"));
    Remplir(Sources, F.Durand, TypeGrille::impUneGrilleParSemaine, T::Semaines(2, 2));
    EXPECT_TRUE(Sources.TexteTranche(0, true, Options).startsWith(QStringLiteral("Lundi ")));
    // "Lundi " is 6 characters long, so a greater size proves that something follows the day name,
    // without fixing its format.
    EXPECT_GT(Sources.TexteTranche(0, true, Options).size(), 6);

    // Week per line, by number and calendar weeks: week 1 starts on 31 August 2026, ISO week 36.
    Options.AvecLibelleSemaineEnNumero = true;
    Options.AvecSemainesCalendaires = true;
    Remplir(Sources, F.Durand, TypeGrille::impUneLigneParSemaine, T::Semaines(1, 3));
    // The heading is the loaded prefix "S" and the calendar number: slot 1 gives 36, and slot 3,
    // two weeks later, would give 38.
    EXPECT_EQ(Sources.TexteTranche(1, false, Options), QStringLiteral("S 36"));
    Options.AvecSemainesCalendaires = false;
    // Without calendar weeks the slot number is written as it is, so slot 3 gives "S 3". This
    // method returns the lines as a list, where TexteTranche gives one string.
    EXPECT_EQ(Sources.TextesTranche(3, false, Options, false), (QStringList{QStringLiteral("S 3")}));
    // Dates day by day and no duration: no line at all.
    Options.AvecLibelleSemaineEnNumero = false;
    Options.DatesJourParJour = true;
    EXPECT_TRUE(Sources.TextesTranche(1, false, Options, false).isEmpty());
    // The duration line: "99h99" while the engine measures, the week's placed time otherwise.
    Options.AvecDureeCoursPlaces = true;
    // The last argument says that the engine is measuring. It then gets a fixed text, whatever the
    // courses of the week.
    EXPECT_EQ(Sources.TextesTranche(1, false, Options, true), (QStringList{QStringLiteral("99h99")}));
    const QStringList duree = Sources.TextesTranche(1, false, Options, false);
    // Must stop the test on failure, since front() on an empty list is undefined.
    ASSERT_EQ(duree.size(), 1);
    EXPECT_NE(duree.front(), QStringLiteral("99h99"));
    // Without placed time the line is left out altogether; it is not written as a zero duration.
    EXPECT_TRUE(Sources.TextesTranche(40, false, Options, false).isEmpty()) << "no course in week 40";

    // A month table: day 31 of September does not exist, and is written alone.
    Options.MoisActifs.Inclure(2);
    // The duration and day-by-day options are still on here, and the month headings below show no
    // trace of them.
    Remplir(Sources, F.Durand, TypeGrille::impUneGrilleParMois, T::Semaines(1, 52));
    EXPECT_EQ(Sources.TexteTranche(31, true, Options), QStringLiteral("31"));
    EXPECT_EQ(Sources.TexteTranche(3, false, Options), QStringLiteral("3"));
    // The second argument asks for the weekday. 7 September is a Monday, so the 3rd is a Thursday;
    // the 31st gets none even when it is asked for.
    EXPECT_EQ(Sources.TexteTranche(3, true, Options), QStringLiteral("Jeu. 3"));
}

TEST_F(TextesGrillesEssai, MembresDUnRegroupement)
{
    const uint32_t groupe = F.RessourceListee(TypeGenreRessource::Groupe, QStringLiteral("Langues"));
    F.Relier(groupe, F.TD1);
    F.Relier(groupe, F.TD2);
    // The kind of resource is given at construction, so a group needs its own source beside the
    // fixture's, which is for teachers.
    TRessourcesGrilles groupes(Contexte, G::GroupeImp);
    Remplir(groupes, groupe, TypeGrille::impUneGrillePourPeriode, T::Semaines(1, 3));
    // The members come out in one string, parted by a comma and a space, each part preceded by the
    // name of its class.
    EXPECT_EQ(groupes.GetTextesComposantesRegroupementCourant(), QStringLiteral("6A G1, 6A G2"));
    Remplir(Sources, F.Durand, TypeGrille::impUneGrillePourPeriode, T::Semaines(1, 3));
    EXPECT_EQ(Sources.GetTextesComposantesRegroupementCourant(), QString());
}

TEST_F(TextesGrillesEssai, PeriodesDuCalendrier)
{
    TypeCalendrier calendrier;
    F.Base->XiCalendrier()->InitialiserArticle(calendrier);
    calendrier.Libelle = QStringLiteral("Trimestres");
    // Period 0 takes weeks 1 to 10. The other periods keep what InitialiserArticle gave them.
    calendrier.Calendrier[0] = T::Semaines(1, 10);
    calendrier.LibPeriodes[0] = QStringLiteral("Trimestre 1");
    const uint32_t numero = F.Base->XiCalendrier()->CreerCS(calendrier);
    // This is a local copy of the record: the calendar number reaches the base only through
    // ModifierCS, which must come before the source is filled and read.
    TypeRessource classe = F.Base->XiRessource()->Get(F.Classe6A);
    classe.NumeroCalendrier = numero;
    F.Base->XiRessource()->ModifierCS(F.Classe6A, classe);
    TRessourcesGrilles classes(Contexte, G::ClasseImp);
    Remplir(classes, F.Classe6A, TypeGrille::impUneGrillePourPeriode, T::Semaines(1, 3));
    QStringList periodes;
    classes.GetTextesPeriodesCalendrierCourant(periodes);
    // Five entries are expected although only period 0 was given a name and weeks here. The
    // assertion also protects the access to the first entry.
    ASSERT_EQ(periodes.size(), 5);
    EXPECT_TRUE(periodes[0].startsWith(QStringLiteral("Trimestre 1 : "))) << periodes[0].toStdString();
    // "Trimestre 1 : " has 14 characters, so the text must go on after the colon.
    EXPECT_GT(periodes[0].size(), 14);
    // A teacher has no calendar periods.
    Remplir(Sources, F.Durand, TypeGrille::impUneGrillePourPeriode, T::Semaines(1, 3));
    // A new list is passed so that its emptiness can only come from this call.
    QStringList aucune;
    Sources.GetTextesPeriodesCalendrierCourant(aucune);
    EXPECT_TRUE(aucune.isEmpty());
}

TEST_F(TextesGrillesEssai, UnTDDessineLesIndisponibilitesDeSaClasse)
{
    // Records an unavailability over weeks 1 to 30. Both places are included: 0 to 1 covers two
    // half-hours, and Tuesday starts at place 20 because a day has 20 places.
    auto dispo = [&](uint32_t ARessource, uint32_t ADebut, uint32_t AFin) {
        TypeDisponibiliteRessource d;
        F.Base->XiDisponibiliteRessource()->InitialiserArticle(d);
        d.NumeroRessource = ARessource;
        d.Genre = TypeGenreDisponibilite::GRDisponibilite;
        d.PlaceDebut = ADebut;
        d.PlaceFin = AFin;
        d.DomaineDisponibilite = T::Semaines(1, 30);
        F.Base->XiDisponibiliteRessource()->CreerCS(d);
    };
    dispo(F.Classe6A, 0, 1);   // Monday 8h00–9h00
    dispo(F.TD1, 20, 21);      // Tuesday 8h00–9h00
    TRessourcesGrilles parties(Contexte, G::TDImp);
    Remplir(parties, F.TD1, TypeGrille::impUneGrilleParSemaine, T::Semaines(1, 2), F.Classe6A);
    auto cours = parties.CreerCoursDansGrilleCourante(Options);
    ASSERT_NE(cours, nullptr);
    // The course view is initialised, then positioned, and only then asked for its coordinates,
    // which the matrix and the lookups below depend on. It has to outlive them, as the coordinates
    // are held by reference.
    cours->InitialiserCours(Options, false);
    cours->PositionnerCoursDansGrille(Options);
    const TCoordsUtilesGrille& coords = cours->CoordsUtiles();
    EXPECT_EQ(parties.GetMatriceDisponibilites(Options, coords), nullptr) << "nothing shown";
    // The display option is a set of bits, so the enumerated value is turned into a mask before it
    // is stored.
    Options.RenduGrille.Disponibilites = uint8_t(BitEnsembleImp(impIndisponibilite));
    auto matrice = parties.GetMatriceDisponibilites(Options, coords);
    ASSERT_NE(matrice, nullptr);
    // Turns a day and a place into the slot and time coordinates of the matrix. A cell with no
    // object counts as available.
    auto indispo = [&](TypeTrancheImp AJour, uint32_t APlace) {
        auto* c = static_cast<TDisponibilitesImp*>(
            matrice->GetDispos(coords.IndiceTranche(AJour), coords.HorairePlace(APlace)));
        return c && c->GetPresence(TDisponibilitesImp::Indisponibilite);
    };
    EXPECT_TRUE(indispo(0, 0));
    EXPECT_TRUE(indispo(0, 1));
    // Place 2 is 9h00, the first half-hour after the last included place.
    EXPECT_FALSE(indispo(0, 2));
    EXPECT_FALSE(indispo(1, 0)) << "the part's own record is not drawn";

    // A student of the part draws its class's too (the part expanded to its class).
    const uint32_t alice = F.Eleve(QStringLiteral("Alice"));
    // She is enrolled in the part alone, so the class's unavailability can reach her only by way
    // of the part.
    F.Inscrire(alice, F.TD1);
    TRessourcesGrilles eleves(Contexte, G::EleveImp);
    TTableauIndices table(16);
    // Students enter the table by their number and not by a rank, which is why Remplir does not
    // serve here.
    table.AjouterUnIndiceNonTrie(alice);
    eleves.SetInfosSources(table);
    Options.SetDomaineActif(T::Semaines(1, 2));
    ASSERT_GT(eleves.RemplirSourcesGrilles(Options), 0);
    auto coursEleve = eleves.CreerCoursDansGrilleCourante(Options);
    coursEleve->InitialiserCours(Options, false);
    coursEleve->PositionnerCoursDansGrille(Options);
    const TCoordsUtilesGrille& coordsEleve = coursEleve->CoordsUtiles();
    auto matriceEleve = eleves.GetMatriceDisponibilites(Options, coordsEleve);
    ASSERT_NE(matriceEleve, nullptr);
    auto* c = static_cast<TDisponibilitesImp*>(
        matriceEleve->GetDispos(coordsEleve.IndiceTranche(0), coordsEleve.HorairePlace(0)));
    EXPECT_TRUE(c && c->GetPresence(TDisponibilitesImp::Indisponibilite));
}

TEST_F(TextesGrillesEssai, OccupationDUneSalleMultiple)
{
    TRessourcesGrillesDisponibilites occupation(Contexte, G::SalleImp);
    Options.RenduGrille.Disponibilites = uint8_t(BitEnsembleImp(impOccupation));
    // Reads the cell of Friday (day 4) at its first place as a pair: the number of courses and the
    // complex flag. A count of -2 means that no course view was created, -1 that the cell is
    // absent or of another type, so a failure tells which step gave nothing.
    auto cellule = [&](TRessourcesGrilles& ASources) {
        auto cours = ASources.CreerCoursDansGrilleCourante(Options);
        if (!cours)
            return std::make_pair(-2, false);
        cours->InitialiserCours(Options, false);
        cours->PositionnerCoursDansGrille(Options);
        const TCoordsUtilesGrille& coords = cours->CoordsUtiles();
        auto matrice = ASources.GetMatriceDisponibilites(Options, coords);
        // An ASSERT would not compile here, because it returns without a value and this lambda
        // returns a pair. The null matrix is therefore handled on the next line.
        EXPECT_NE(matrice, nullptr);
        auto* c = matrice ? dynamic_cast<TDisponibilitesOccupationImp*>(
                                matrice->GetDispos(coords.IndiceTranche(4), coords.HorairePlace(0)))
                          : nullptr;
        return c ? std::make_pair(c->FOccupation, c->FOccupationComplexe) : std::make_pair(-1, false);
    };
    // The room standing for three rooms holds two courses on Friday at 8h00.
    Remplir(occupation, F.Labo, TypeGrille::impUneGrilleParSemaine, T::Semaines(1, 1));
    EXPECT_EQ(cellule(occupation), std::make_pair(2, true));
    TRessourcesGrillesDisponibilites enseignant(Contexte, G::ProfesseurImp);
    Remplir(enseignant, F.Durand, TypeGrille::impUneGrilleParSemaine, T::Semaines(1, 1));
    // The same cell for a teacher holds one course, and the complex flag stays off.
    EXPECT_EQ(cellule(enseignant), std::make_pair(1, false));
    // The timetable's own matrix exists but counts nothing.
    Remplir(Sources, F.Labo, TypeGrille::impUneGrilleParSemaine, T::Semaines(1, 1));
    auto cours = Sources.CreerCoursDansGrilleCourante(Options);
    ASSERT_NE(cours, nullptr);
    cours->InitialiserCours(Options, false);
    cours->PositionnerCoursDansGrille(Options);
    auto matrice = Sources.GetMatriceDisponibilites(Options, cours->CoordsUtiles());
    ASSERT_NE(matrice, nullptr);
    // The dynamic_cast gives null both for an empty cell and for one of another type; either way
    // no occupation is held there.
    EXPECT_EQ(dynamic_cast<TDisponibilitesOccupationImp*>(matrice->GetDispos(0, 0)), nullptr);
}

} // namespace

} // namespace orv
