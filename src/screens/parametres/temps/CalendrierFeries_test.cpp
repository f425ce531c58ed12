// The arithmetic of the holidays page: the month tabs from the first Monday's month, the first
// day a tab shows, the periods of a painted rectangle (one a week row, clamped to a year whose
// last day is 363 days after the first Monday), the holiday flag of a day among sorted periods,
// and what a new first Monday cuts off.

#include "screens/parametres/temps/CalendrierFeries.h"

#include "domain/matieres/JourFerie.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

int64_t J(int AAnnee, int AMois, int AJour)
{
    return QDateEnJour(QDate(AAnnee, AMois, AJour));
}

TypeJourFerie Ferie(int64_t ADebut, int64_t AFin)
{
    TypeJourFerie f;
    f.DateDebut = DateDeJour(ADebut);
    f.DateFin = DateDeJour(AFin);
    return f;
}

TEST(CalendrierFeries, LesOngletsVontDuMoisDuPremierLundiAuMemeMoisUnAnPlusTard)
{
    const QStringList noms{"janvier", "février", "mars",      "avril",   "mai",      "juin",
                           "juillet", "août",    "septembre", "octobre", "novembre", "décembre"};
    struct Cas
    {
        int64_t Lundi;
        int Nombre;
        QString Premier;
        QString Dernier;
    };
    for (const Cas& c : {Cas{J(2027, 1, 4), 12, "janvier", "décembre"}, Cas{J(2026, 8, 31), 13, "août", "août"},
                         Cas{J(2026, 12, 28), 13, "décembre", "décembre"}}) {
        const TCalendrierFeries annee(c.Lundi);
        const QStringList titres = annee.TitresOnglets(noms);
        EXPECT_EQ(annee.NombreOnglets(), c.Nombre);
        ASSERT_EQ(titres.size(), c.Nombre);
        EXPECT_EQ(titres.first(), c.Premier);
        EXPECT_EQ(titres.last(), c.Dernier);
    }
    const TCalendrierFeries annee(J(2026, 8, 31));
    EXPECT_EQ(annee.MoisOnglet(5), QDate(2027, 1, 1));
    // A day before the year shows the first tab, one after it the last.
    EXPECT_EQ(annee.OngletDuJour(J(2026, 3, 2)), 0);
    EXPECT_EQ(annee.OngletDuJour(J(2027, 1, 15)), 5);
    EXPECT_EQ(annee.OngletDuJour(J(2028, 3, 1)), 12);
}

TEST(CalendrierFeries, UnOngletMontreSixSemainesDepuisLeLundiAvantLePremierDuMois)
{
    const TCalendrierFeries annee(J(2026, 8, 31));
    // 1 September 2026 is a Tuesday; 1 February 2027 a Monday.
    EXPECT_EQ(annee.PremierJourAffiche(1), J(2026, 8, 31));
    EXPECT_EQ(annee.PremierJourAffiche(6), J(2027, 2, 1));
    EXPECT_EQ(annee.JourCellule(1, 6, 5), J(2026, 8, 31) + 41);
}

TEST(CalendrierFeries, UnRectangleDonneUnePeriodeParSemaineBorneeALAnnee)
{
    const TCalendrierFeries annee(J(2026, 8, 31));
    struct Cas
    {
        const char* Nom;
        int Onglet;
        QPoint A;
        QPoint B;
        std::vector<TPeriodeJours> Attendu;
    };
    const int64_t l = J(2026, 8, 31);
    const std::vector<Cas> cas{
        {"3 × 2 en septembre", 1, {1, 1}, {3, 2}, {{l + 8, l + 10}, {l + 15, l + 17}}},
        {"tiré vers la gauche et le haut", 1, {3, 2}, {1, 1}, {{l + 8, l + 10}, {l + 15, l + 17}}},
        // August's tab starts on 27 July: the days before the first Monday are cut off.
        {"avant le premier lundi", 0, {0, 5}, {6, 5}, {{l, l + 6}}},
        {"ligne hors de l'année", 0, {0, 0}, {6, 0}, {}},
        // The last tab (August 2027): the year ends on Sunday 29 August 2027, the day 364 days
        // after the first Monday is outside.
        {"fin de l'année", 12, {0, 4}, {6, 5}, {{l + 357, l + 363}}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(annee.PeriodesRectangle(c.Onglet, c.A, c.B), c.Attendu) << c.Nom;
    EXPECT_TRUE(annee.DansAnnee(l + 363));
    EXPECT_FALSE(annee.DansAnnee(l + 364));
    EXPECT_FALSE(annee.DansAnnee(l - 1));
}

TEST(CalendrierFeries, UnJourEstFerieDansUnePeriodeTriee)
{
    const std::vector<TypeJourFerie> feries{Ferie(100, 100), Ferie(110, 115), Ferie(200, 201)};
    for (const auto& [jour, ferie] : std::vector<std::pair<int64_t, bool>>{
             {99, false}, {100, true}, {101, false}, {110, true}, {113, true}, {115, true}, {116, false}, {201, true}, {202, false}})
        EXPECT_EQ(EstJourFerieParmi(feries, jour), ferie) << jour;
    EXPECT_FALSE(EstJourFerieParmi({}, 100));
}

TEST(CalendrierFeries, UnNouveauPremierLundiPerdLesFeriesHorsDeSonAnnee)
{
    const int64_t l = J(2026, 8, 31);
    const std::vector<TypeJourFerie> feries{Ferie(l + 2, l + 2), Ferie(l + 100, l + 101)};
    EXPECT_FALSE(TCalendrierFeries::FeriesHorsAnnee(feries, l));
    EXPECT_TRUE(TCalendrierFeries::FeriesHorsAnnee(feries, l + 7));
    // A holiday straddling the new end of the year is lost too.
    EXPECT_TRUE(TCalendrierFeries::FeriesHorsAnnee({Ferie(l + 355, l + 358)}, l - 7));
    EXPECT_FALSE(TCalendrierFeries::FeriesHorsAnnee({Ferie(l + 355, l + 356)}, l - 7));
}

} // namespace
} // namespace orv
