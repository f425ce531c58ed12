// The hour labels' arithmetic: the reset day of 10 and of 18 hours, a typed label passed on to
// the following places or not, a change of filling character passed on without moving the times,
// labels wrapped past midnight, incomplete labels emptied, and which typed texts are clock times.

#include "screens/parametres/temps/LibellesHoraires.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(LibellesHoraires, LaReinitialisationPartDe8hOuDe24hMoinsLaJournee)
{
    const TLibellesHoraires dix = LibellesReinitialises(20, 2);
    ASSERT_EQ(dix.Debuts.size(), 20);
    EXPECT_EQ(dix.Debuts.first(), "08h00");
    EXPECT_EQ(dix.Fins.first(), "08h30");
    EXPECT_EQ(dix.Debuts.last(), "17h30");
    EXPECT_EQ(dix.Fins.last(), "18h00");
    const TLibellesHoraires dixHuit = LibellesReinitialises(36, 2);
    EXPECT_EQ(dixHuit.Debuts.first(), "06h00");
    EXPECT_EQ(dixHuit.Fins.last(), "00h00");
    EXPECT_EQ(LibellesReinitialises(40, 4).Fins[0], "08h15");
    EXPECT_TRUE(LibellesReinitialises(20, 0).Debuts.isEmpty());
}

TEST(LibellesHoraires, UneSaisieEstRepercuteeOuNon)
{
    struct Cas
    {
        const char* Nom;
        int Place;
        bool Fin;
        QString Texte;
        bool Reporter;
        QStringList Debuts;
        QStringList Fins;
    };
    const TLibellesHoraires depart{{"08h00", "09h00", "10h00", "11h00"}, {"09h00", "10h00", "11h00", "12h00"}};
    const std::vector<Cas> cas{
        {"report de 15 minutes", 2, false, "10h15", true, {"08h00", "09h00", "10h15", "11h15"}, depart.Fins},
        {"sans report", 2, false, "10h15", false, {"08h00", "09h00", "10h15", "11h00"}, depart.Fins},
        {"fin reportée", 1, true, "09h45", true, depart.Debuts, {"09h00", "09h45", "10h45", "11h45"}},
        {"changement de remplissage", 0, false, "8h00", true, {" 8h00", " 9h00", "10h00", "11h00"}, depart.Fins},
        {"même texte", 1, false, "09h00", true, depart.Debuts, depart.Fins},
        {"vidé", 1, false, "", true, {"08h00", "", "10h00", "11h00"}, depart.Fins},
        {"recul", 1, false, "08h30", true, {"08h00", "08h30", "09h30", "10h30"}, depart.Fins},
    };
    for (const Cas& c : cas) {
        TLibellesHoraires l = depart;
        AppliquerLibelle(l, c.Place, c.Fin, c.Texte, c.Reporter);
        EXPECT_EQ(l.Debuts, c.Debuts) << c.Nom;
        EXPECT_EQ(l.Fins, c.Fins) << c.Nom;
    }
}

TEST(LibellesHoraires, UnReportPasseMinuitEtVideLesLibellesIncomplets)
{
    TLibellesHoraires l{{"22h00", "23h00", "8h", "23h30"}, {"23h00", "00h00", "01h00", "00h30"}};
    AppliquerLibelle(l, 0, false, "23h30", true);
    // Typed without a leading "0", the following labels take a blank filling.
    EXPECT_EQ(l.Debuts, QStringList({"23h30", " 0h30", "", " 1h00"}));
    AppliquerLibelle(l, 0, true, "00h00", true);
    // The end of a place whose start is incomplete is emptied.
    EXPECT_EQ(l.Fins, QStringList({"00h00", "01h00", "", "01h30"}));
}

TEST(LibellesHoraires, LesHorairesSaisisValides)
{
    for (const auto& [texte, valide] : std::vector<std::pair<QString, bool>>{{"08h30", true},
                                                                         {"8h30", true},
                                                                         {" 8h30", true},
                                                                         {"8h", true},
                                                                         {"", true},
                                                                         {"23h59", true},
                                                                         {"24h00", false},
                                                                         {"12h60", false},
                                                                         {"12:30", false},
                                                                         {"abc", false}})
        EXPECT_EQ(EstSaisieHoraireValide(texte), valide) << texte.toStdString();
    EXPECT_TRUE(EstLibelleHoraireComplet(" 8h30"));
    EXPECT_FALSE(EstLibelleHoraireComplet("8h30"));
}

} // namespace
} // namespace orv
