// The calendar printable through a report on a recording target: one page a calendar in the
// detailed layouts, the labels and week strips by period.

#include "printing/calendriers/ImprimableCalendriers.h"

#include "printing/testing/CibleEnregistreuse.h"
#include "printing/testing/PolicesEssai.h"
#include "printing/testing/RapportEssai.h"
#include "runtime/testing/TraductionsEssai.h"

#include <gtest/gtest.h>

namespace orv {

namespace {

class ImprimableCalendriers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::ChargerPolicesImpressionEssai());
        ASSERT_TRUE(FTraductions.Charger({{"SupConstPériode2", "Période"}, {"EcrImpCalendrierNoSemaine", "N° semaine"}}));
        Annee.PremiereDate = EncodeDate(2027, 9, 1);
        Annee.EstOuvre = [](TDateTime d) { return DayOfWeek(d) != 1 && DayOfWeek(d) != 7; };
        for (uint32_t n = 1; n <= 2; ++n) {
            TCalendrierAImprimer c;
            c.Numero = n;
            c.Libelle = QStringLiteral("Calendrier %1").arg(n);
            c.Semaines[0].Inclure(1);
            c.Semaines[0].Inclure(2);
            c.Libelles[0] = QStringLiteral("Trimestre");
            c.Semaines[1].Inclure(10);
            Calendriers.push_back(c);
        }
    }

    test::TTraductionsEssai FTraductions;
    test::TRapportEssai E;
    TAnneeCalendrier Annee;
    std::vector<TCalendrierAImprimer> Calendriers;
};

TEST_F(ImprimableCalendriers, DetailleUnePageParCalendrier)
{
    for (const auto disposition : {TDispositionCalendrier::ParJourAnnuel, TDispositionCalendrier::ParJourMois,
                                   TDispositionCalendrier::ParSemaineAnnuel, TDispositionCalendrier::ParSemaineMois}) {
        SCOPED_TRACE(int(disposition));
        test::TRapportEssai e;
        auto& imp = e.Rapport.CreerImprimable<TImprimableCalendriers>(Annee);
        imp.Disposition = disposition;
        imp.Preparer(Calendriers);
        ASSERT_TRUE(e.Cible.Lancer());
        ASSERT_EQ(e.Cible.Pages.size(), 2u);
        EXPECT_EQ(test::CompterTexte(e.Cible.Pages[0], QStringLiteral("Calendrier 1  2027 - 2028")), 1);
        EXPECT_EQ(test::CompterTexte(e.Cible.Pages[1], QStringLiteral("Calendrier 2  2027 - 2028")), 1);
        // The legend names every chosen period, the labelled one by its label.
        EXPECT_EQ(test::CompterTexte(e.Cible.Pages[0], QStringLiteral("Trimestre : ")), 1);
    }
}

TEST_F(ImprimableCalendriers, ParPeriodeLibellesEtBandes)
{
    auto& imp = E.Rapport.CreerImprimable<TImprimableCalendriers>(Annee);
    imp.Disposition = TDispositionCalendrier::ParPeriode;
    imp.Preparer(Calendriers);
    ASSERT_TRUE(E.Cible.Lancer());
    ASSERT_EQ(E.Cible.Pages.size(), 1u);
    const QStringList textes = test::TextesPage(E.Cible.Pages[0]);
    EXPECT_EQ(textes.count(QStringLiteral("Calendrier 1")), 1);
    EXPECT_EQ(textes.count(QStringLiteral("Trimestre")), 2);
    EXPECT_EQ(textes.count(QStringLiteral("Période 2")), 2);
    EXPECT_TRUE(textes.contains(QStringLiteral("Septembre")) || textes.contains(QStringLiteral("Sept."))) << textes.join(u'|').toStdString();
    EXPECT_TRUE(textes.contains(QStringLiteral("N° semaine")));
    EXPECT_EQ(imp.Lignes().size(), 6u);
}

} // namespace

} // namespace orv
