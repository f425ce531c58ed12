#include "domain/temps/SemaineEtPlace.h"

#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "runtime/testing/TraductionsEssai.h"
#include "values/testing/TexteQtEssai.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

// A grid of Monday 4 September 2023, Monday to Saturday, 20 places of 30 minutes from 8h00;
// the context is bound to it as the base binds it (labels and week-days given here).
class SemaineEtPlace : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FGrille = Creer<TParametresTemps>();
        FGrille->FPremiereDate = EncodeDate(2023, 9, 4);
        TParametresTemps* g = FGrille.get();
        FContexte.PlacesParSemaine = [g] { return g->PlacesParSemaine(); };
        FContexte.PremiereDate = [g] { return g->PremiereDate(); };
        FContexte.PlacesParJour = [g] { return g->PlacesParJour(); };
        FContexte.FJoursOuvres = &g->JoursOuvres();
        FContexte.FuncPlaceDansLaGrilleEnJourOV = [g](uint32_t APlace) {
            return g->JoursOuvres().IJourDansLaGrilleEnIJourOV(int32_t(APlace / g->PlacesParJour()));
        };
        FContexte.LibelleHeures = [this](TypePositionPlage APosition, uint32_t APlace) {
            auto it = FLibellesParticuliers.constFind(APlace);
            if (it != FLibellesParticuliers.constEnd())
                return it.value();
            const uint32_t minutes = 8 * 60 + 30 * (APlace + (APosition == TypePositionPlage::H_Fin ? 1 : 0));
            return QStringLiteral("%1h%2").arg(minutes / 60).arg(minutes % 60, 2, 10, QLatin1Char('0'));
        };
    }

    TypeSemaineEtPlace Position(uint8_t ASemaine, uint32_t APlace)
    {
        TypeSemaineEtPlace p;
        p.Initialiser(ASemaine, APlace, &FContexte);
        return p;
    }
    TypeIntervalSemaineEtPlace Intervalle(uint8_t ASemaineDu, uint32_t APlaceDu, uint8_t ASemaineAu, uint32_t APlaceAu)
    {
        TypeIntervalSemaineEtPlace i;
        i.Initialiser(ASemaineDu, APlaceDu, ASemaineAu, APlaceAu, &FContexte);
        return i;
    }
    TDateTime Premiere() const { return FGrille->PremiereDate(); }

    Possede<TParametresTemps> FGrille;
    TParametresSemaineEtPlace FContexte;
    QHash<uint32_t, QString> FLibellesParticuliers;
};

} // namespace

TEST_F(SemaineEtPlace, DeplacementsDePlaceEnPlace)
{
    struct Cas
    {
        uint8_t Semaine;
        uint32_t Place;
        int64_t Delta;
        uint8_t SemaineAttendue;
        uint32_t PlaceAttendue;
    };
    const Cas cas[] = {
        {3, 119, 1, 4, 0},   {4, 0, -1, 3, 119},  {3, 50, 0, 3, 50},
        {3, 100, 500, 8, 0}, {8, 0, -500, 3, 100}, {52, 119, 1, 53, 0}, // the week is not bounded here
        {1, 0, -1, 0, 119},  {0, 0, -1, 255, 119}, {1, 5, 119, 2, 4},
    };
    for (const Cas& c : cas) {
        TypeSemaineEtPlace p = Position(c.Semaine, c.Place);
        if (c.Delta >= 0)
            p.Avancer(uint32_t(c.Delta));
        else
            p.Reculer(uint32_t(-c.Delta));
        EXPECT_EQ(int(p.Semaine), int(c.SemaineAttendue)) << int(c.Semaine) << "/" << c.Place << " " << c.Delta;
        EXPECT_EQ(p.Place, c.PlaceAttendue) << int(c.Semaine) << "/" << c.Place << " " << c.Delta;
        EXPECT_EQ(p.Parametres, &FContexte);
    }

    // The week's length is read from the grid at each move.
    FGrille->JoursOuvres().SetValeur(JoursLundiAVendredi);
    TypeSemaineEtPlace p = Position(3, 99);
    p.Avancer(1);
    EXPECT_EQ(p, Position(4, 0));
    // A place past the week's end (read from a damaged article) climbs freely forward and comes
    // down to the last place first going back.
    p = Position(3, 110);
    p.Reculer(12);
    EXPECT_EQ(p, Position(3, 98));
    p = Position(3, 110);
    p.Avancer(3);
    EXPECT_EQ(p, Position(3, 113));
}

TEST_F(SemaineEtPlace, PlaceAbsolueEtDernierePlace)
{
    EXPECT_EQ(Position(1, 0).EnPlaceAbsolue(), 0u);
    EXPECT_EQ(Position(2, 5).EnPlaceAbsolue(), 125u);
    EXPECT_EQ(Position(52, 119).EnPlaceAbsolue(), 51u * 120 + 119);
    EXPECT_TRUE(Position(52, 119).EstDernierePlaceDeLAnnee());
    EXPECT_FALSE(Position(52, 118).EstDernierePlaceDeLAnnee());
    EXPECT_FALSE(Position(51, 119).EstDernierePlaceDeLAnnee());

    EXPECT_LT(Position(2, 119), Position(3, 0));
    EXPECT_LT(Position(3, 0), Position(3, 1));
    EXPECT_GE(Position(3, 1), Position(3, 1));
    // The context is not compared.
    TypeSemaineEtPlace sansContexte;
    sansContexte.Semaine = 3;
    sansContexte.Place = 1;
    EXPECT_EQ(sansContexte, Position(3, 1));
    EXPECT_THROW(sansContexte.EnPlaceAbsolue(), EInvalidOperation);
}

TEST_F(SemaineEtPlace, PositionDUneDate)
{
    const TDateTime p = Premiere();
    struct Cas
    {
        double Date;
        uint8_t Semaine;
        uint32_t Place;
    };
    const Cas cas[] = {
        {p + 0, 1, 0},
        {p + 2, 1, 40},            // a Wednesday
        {p + 2 + 0.75, 1, 40},     // the time of day does not count
        {p + 6, 1, 120},           // a Sunday: no working day follows
        {p + 6 + 0.99, 1, 120},
        {p + 7 + 5, 2, 100},       // a Saturday of week 2
        {p + 51 * 7 + 6, 52, 120}, // the last day of the year
        // Outside the year: clamped, never a later week for an earlier date nor a wrapped week.
        {p - 0.01, 1, 0},
        {p - 3, 1, 0},
        {p - 400, 1, 0},
        {p + 364, 52, 120},
        {p + 370, 52, 120},
        {p + 7 * 256 + 2, 52, 120},
        {p + 3650, 52, 120},
    };
    for (const Cas& c : cas) {
        TypeSemaineEtPlace pos;
        pos.DepuisDate(&FContexte, TDateTime(c.Date));
        EXPECT_EQ(int(pos.Semaine), int(c.Semaine)) << c.Date - p;
        EXPECT_EQ(pos.Place, c.Place) << c.Date - p;
        EXPECT_EQ(pos.Parametres, &FContexte);
    }

    // A day off between working days: the first place of the next working day.
    FGrille->JoursOuvres().SetValeur(TypeEnsembleJoursOV{1, 2, 4, 5});
    TypeSemaineEtPlace pos;
    pos.DepuisDate(&FContexte, TDateTime(p + 2));
    EXPECT_EQ(pos.Place, 40u);
    pos.DepuisDate(&FContexte, TDateTime(p + 3));
    EXPECT_EQ(pos.Place, 40u);
    pos.DepuisDate(&FContexte, TDateTime(p + 5));
    EXPECT_EQ(pos.Place, 80u);
}

TEST_F(SemaineEtPlace, DateEtHeureDUnePlace)
{
    TTraductionsEssai traductions;
    ASSERT_TRUE(traductions.Charger(TraductionsJours()));
    const TDateTime p = Premiere();
    // Tuesday of week 2, the place whose end label is 12h00 (the 8th place of the day).
    EXPECT_DOUBLE_EQ(Position(2, 27).EnDateHeure(TypePositionPlage::H_Fin), p + 8 + 0.5);
    EXPECT_DOUBLE_EQ(Position(2, 27).EnDateHeure(TypePositionPlage::H_Debut), p + 8 + 11.5 / 24);
    EXPECT_DOUBLE_EQ(Position(1, 0).EnDateHeure(TypePositionPlage::H_Debut), p + 8.0 / 24);
    // The grid writes an hour of one digit after a blank: " 8h00" is eight o'clock.
    FLibellesParticuliers.insert(6, QStringLiteral(" 8h00"));
    EXPECT_DOUBLE_EQ(Position(1, 6).EnDateHeure(TypePositionPlage::H_Debut), p + 8.0 / 24);
    // Labels that cannot be read give midnight of the place's day.
    FLibellesParticuliers.insert(3, QString());
    FLibellesParticuliers.insert(4, QStringLiteral("midi"));
    FLibellesParticuliers.insert(5, QStringLiteral("9h"));
    EXPECT_DOUBLE_EQ(Position(1, 3).EnDateHeure(TypePositionPlage::H_Debut), p);
    EXPECT_DOUBLE_EQ(Position(1, 24).EnDateHeure(TypePositionPlage::H_Fin), p + 1);
    EXPECT_DOUBLE_EQ(Position(1, 25).EnDateHeure(TypePositionPlage::H_Fin), p + 1);

    EXPECT_EQ(Position(1, 1).EnTexte(true), QStringLiteral("le 04/09 à 8h30"));
    EXPECT_EQ(Position(2, 27).EnTexte(false), QStringLiteral("12/09 11h30"));
}

TEST_F(SemaineEtPlace, DateEtHeureSansSeparateurTraduit)
{
    // Without the language's separator a label such as 8h30 cannot be read.
    EXPECT_DOUBLE_EQ(Position(1, 1).EnDateHeure(TypePositionPlage::H_Debut), Premiere());
}

TEST_F(SemaineEtPlace, IntervallesChevauchementEtContiguite)
{
    const auto a = Intervalle(3, 0, 3, 9);
    const auto b = Intervalle(3, 10, 3, 30);
    const auto touche = Intervalle(3, 9, 3, 12);
    EXPECT_EQ(a.NombrePlaces(), 9);
    EXPECT_EQ(Intervalle(2, 110, 3, 5).NombrePlaces(), 15);
    EXPECT_EQ(Intervalle(3, 5, 2, 110).NombrePlaces(), -15);

    EXPECT_TRUE(TypeIntervalSemaineEtPlace::Chevauche(a, touche));
    EXPECT_TRUE(TypeIntervalSemaineEtPlace::Chevauche(touche, a));
    EXPECT_FALSE(TypeIntervalSemaineEtPlace::Chevauche(a, b));
    EXPECT_TRUE(TypeIntervalSemaineEtPlace::SontContigus(a, b));
    EXPECT_TRUE(TypeIntervalSemaineEtPlace::SontContigus(b, a));
    EXPECT_FALSE(TypeIntervalSemaineEtPlace::SontContigus(a, touche));
    // Across a week's end.
    EXPECT_TRUE(TypeIntervalSemaineEtPlace::SontContigus(Intervalle(2, 100, 2, 119), Intervalle(3, 0, 3, 4)));
    // Ending at the last place of the year: contiguous with nothing after it.
    const auto fin = Intervalle(52, 100, 52, 119);
    EXPECT_FALSE(TypeIntervalSemaineEtPlace::SontContigus(fin, Intervalle(53, 0, 53, 5)));
    EXPECT_TRUE(TypeIntervalSemaineEtPlace::SontContigus(Intervalle(52, 90, 52, 99), fin));
    EXPECT_FALSE(TypeIntervalSemaineEtPlace::SontContigus(fin, fin));

    EXPECT_TRUE(TypeIntervalSemaineEtPlace::Contient(Intervalle(3, 0, 3, 30), b));
    EXPECT_TRUE(TypeIntervalSemaineEtPlace::Contient(b, b));
    EXPECT_FALSE(TypeIntervalSemaineEtPlace::Contient(b, Intervalle(3, 0, 3, 30)));
    EXPECT_EQ(b, Intervalle(3, 10, 3, 30));
    EXPECT_FALSE(b == a);
}

TEST_F(SemaineEtPlace, Intersection)
{
    TParametresSemaineEtPlace autreContexte = FContexte;
    TypeIntervalSemaineEtPlace a = Intervalle(3, 0, 3, 20);
    TypeIntervalSemaineEtPlace b;
    b.Initialiser(3, 10, 4, 5, &autreContexte);
    TypeIntervalSemaineEtPlace r;
    TypeIntervalSemaineEtPlace::Intersection(a, b, r);
    EXPECT_EQ(r, Intervalle(3, 10, 3, 20));
    // The interval that starts later gives its context.
    EXPECT_EQ(r.FParametres, &autreContexte);
    TypeIntervalSemaineEtPlace::Intersection(b, a, r);
    EXPECT_EQ(r, Intervalle(3, 10, 3, 20));

    // Disjoint intervals: Du after Au.
    TypeIntervalSemaineEtPlace::Intersection(Intervalle(3, 0, 3, 9), Intervalle(3, 15, 3, 30), r);
    EXPECT_GT(r.Du, r.Au);
    EXPECT_EQ(r, Intervalle(3, 15, 3, 9));
}

TEST_F(SemaineEtPlace, TexteDUnIntervalle)
{
    TTraductionsEssai traductions;
    ASSERT_TRUE(traductions.Charger(TraductionsJours()));
    // Monday 8h00 to 10h00 of week 1; Monday 8h00 of week 1 to Tuesday 12h00 of week 2.
    const auto jour = Intervalle(1, 0, 1, 3);
    const auto semaines = Intervalle(1, 0, 2, 27);
    struct Cas
    {
        const TypeIntervalSemaineEtPlace* Intervalle;
        bool MemeJour, Minuscules, NomsJours;
        const char* Attendu;
    };
    const Cas cas[] = {
        {&jour, true, false, true, "Lun. 04/09 de 8h00 à 10h00"},
        {&jour, true, false, false, "Le 04/09 de 8h00 à 10h00"},
        {&jour, false, false, false, "Du 04/09 à 8h00 au 04/09 à 10h00"},
        {&jour, false, false, true, "Du Lun. 04/09 à 8h00 au Lun.  04/09 à 10h00"},
        {&semaines, true, false, true, "Du Lun. 04/09 à 8h00 au Mar.  12/09 à 12h00"},
        {&semaines, true, false, false, "Du 04/09 à 8h00 au 12/09 à 12h00"},
        {&semaines, true, true, false, "du 04/09 à 8h00 au 12/09 à 12h00"},
        {&jour, true, true, true, "lun. 04/09 de 8h00 à 10h00"},
    };
    for (const Cas& c : cas) {
        QString texte = QStringLiteral("ancien");
        TypeIntervalSemaineEtPlace::EnTexte(*c.Intervalle, c.MemeJour, c.Minuscules, texte, c.NomsJours);
        EXPECT_EQ(texte, QString::fromUtf8(c.Attendu));
    }
}
