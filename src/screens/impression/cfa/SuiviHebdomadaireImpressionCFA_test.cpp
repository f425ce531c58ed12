// The rows of the printed weekly follow-up over the weekly follow-up's model of two teachers
// (Dupont, Martin with a monthly quota), months of four weeks: the week lines with the texts and
// marks the display gives them, week 1's date, the cumul lines of the settings, the
// selection-only flag, blank lines up to the page's end, each page's layout that of its teacher,
// and the display's own selection prepared again afterwards.

#include "screens/impression/cfa/SuiviHebdomadaireImpressionCFA.h"

#include "runtime/testing/TraductionsEssai.h"
#include "screens/cfa/SuiviHebdomadaireCFA.h"
#include "screens/cfa/testing/MondeSuiviHebdomadaireCFAEssai.h"

#include <gtest/gtest.h>

namespace orv {

namespace {

using LS = TypeImpressionSuiviHebdo;
using MS = TypeMarqueurSuiviCFA;
namespace O = options_suivi_cfa;

class SuiviHebdomadaireImpressionCFA : public ::testing::Test
{
protected:
    SuiviHebdomadaireImpressionCFA()
    {
        EXPECT_TRUE(Traductions.Charger({{QStringLiteral("SupConstTotal1"), QStringLiteral("Total")},
                                         {QStringLiteral("SupConstSélection2"), QStringLiteral("Sélection")},
                                         {QStringLiteral("EcrQuotiteCFATitreLigneTotauxRealise"), QStringLiteral("Réalisé")}}));
        Dupont = M.Ajouter(QStringLiteral("Dupont"), 3000);
        Martin = M.Ajouter(QStringLiteral("Martin"), 2000);
        M.Profs[Martin].QuotiteMensuelle = 5000;
        // Dupont: 40 h of T1 in week 2, over his weekly limit of 35 h.
        M.Entrees[Dupont].HebdoT1.SetValeur(2, 40 * 60);
        M.Profs[Dupont].QuotiteT1MaxHebdo = 3500;
        M.Selection = {Martin};
    }
    // The display as a refresh builds it, those rows selected.
    void Construire(const std::vector<uint32_t>& ARangs = {})
    {
        S.InitialiserListes();
        S.PreparerAffichageSuivi(false);
        S.InitialiserLignesTotauxSuivi(ARangs);
        S.CalculerTotauxPremierEnseignant();
    }
    void Remplir(TDemandeSuiviHebdoCFA ADemande)
    {
        ADemande.Professeurs = {Dupont, Martin};
        ADemande.NomCourtMois = [](uint32_t AMois) { return QStringLiteral("m%1").arg(AMois); };
        Table = TTableImpressionSuiviHebdo{};
        RemplirTableSuiviHebdomadaire(Table, Pages, S, ADemande);
    }
    std::vector<LS> Lignes(uint32_t AProf, MS AMarqueur) const
    {
        std::vector<LS> r;
        for (int32_t i = 1; i <= Table.Nombre(); ++i)
            if (Table.Ligne(i).NumeroRessource == AProf && Table.Ligne(i).Marqueur == AMarqueur)
                r.push_back(Table.Ligne(i));
        return r;
    }

    test::TTraductionsEssai Traductions;
    test::TMondeSuiviHebdomadaireCFAEssai M;
    TSuiviHebdomadaireCFA S{M};
    uint32_t Dupont = 0, Martin = 0;
    TTableImpressionSuiviHebdo Table;
    TPagesSuiviHebdoCFA Pages;
};

TEST_F(SuiviHebdomadaireImpressionCFA, LignesDesSemainesEtCumulsCommeLAffichage)
{
    Construire({3, 4});
    Remplir({.RangsSelectionnes = {3, 4}, .LignesParPage = 60, .TextePremiereSemaine = QStringLiteral("01/09/2025")});
    const std::vector<LS> d = Lignes(Dupont, MS::LigneRessource);
    ASSERT_EQ(d.size(), 52u);
    EXPECT_EQ(d[0].StrSemaine, QStringLiteral("01/09/2025"));
    EXPECT_EQ(d[4].StrSemaine, QStringLiteral("5"));
    EXPECT_EQ(d[1].StrT1, QStringLiteral("40h00"));
    EXPECT_TRUE(d[1].BRedT1);
    EXPECT_FALSE(d[2].BRedT1);
    EXPECT_EQ(d[0].StrNomPrenom, QStringLiteral("Dupont"));
    // The cumul lines of the three kinds, in the display's order.
    const std::vector<LS> cumuls = Lignes(Dupont, MS::LigneTotal);
    ASSERT_EQ(cumuls.size(), 3u);
    EXPECT_EQ(cumuls[0].StrSemaine, QStringLiteral("Réalisé"));
    EXPECT_EQ(cumuls[1].StrSemaine, QStringLiteral("Sélection"));
    EXPECT_EQ(cumuls[2].StrSemaine, QStringLiteral("Total"));
    EXPECT_EQ(cumuls[2].StrT1, QStringLiteral("40h00"));
    // The selected weeks 3 and 4 hold no T1: the selection's cumul has none.
    EXPECT_TRUE(cumuls[1].StrT1.isEmpty());
    // Blank lines to the page's end: Martin starts page 2, with his complementary-hours columns.
    ASSERT_EQ(Table.Nombre(), 120);
    EXPECT_EQ(Table.Ligne(61).NumeroRessource, Martin);
    EXPECT_EQ(Table.Ligne(60).Marqueur, MS::Vide);
    ASSERT_EQ(Pages.size(), 2u);
    EXPECT_EQ(Pages[0].Professeur, Dupont);
    EXPECT_FALSE(Pages[0].AvecHCM);
    EXPECT_EQ(Pages[0].NombreColonnes, 13);
    EXPECT_TRUE(Pages[1].AvecHCM);
    EXPECT_EQ(Pages[1].NombreColonnes, 15);
    // Martin's weeks know their month: week 6 is the second of weeks 5 to 8.
    const std::vector<LS> m = Lignes(Martin, MS::LigneRessource);
    EXPECT_EQ(m[5].NbSemAvant, 1);
    EXPECT_EQ(m[5].NbSemApres, 2);
    EXPECT_EQ(m[5].StrHCM_lib, QStringLiteral("m2"));
    // The display shows its own selection again.
    EXPECT_EQ(S.Professeurs(), std::vector<uint32_t>{Martin});
}

TEST_F(SuiviHebdomadaireImpressionCFA, SelectionSeuleEtFinDePageExacte)
{
    Construire({3, 4});
    // 2 week lines and the selection's cumul line: three rows, a page of three.
    Remplir({.RangsSelectionnes = {3, 4}, .SelectionSeule = true, .LignesParPage = 3});
    ASSERT_EQ(Table.Nombre(), 6);
    for (const uint32_t p : {Dupont, Martin}) {
        const std::vector<LS> semaines = Lignes(p, MS::LigneRessource);
        ASSERT_EQ(semaines.size(), 2u);
        EXPECT_EQ(semaines[0].StrSemaine, QStringLiteral("3"));
        const std::vector<LS> cumuls = Lignes(p, MS::LigneTotal);
        ASSERT_EQ(cumuls.size(), 1u);
        EXPECT_EQ(cumuls[0].StrSemaine, QStringLiteral("Sélection"));
        EXPECT_TRUE(Lignes(p, MS::Vide).empty()) << "no blank line after a page filled exactly";
    }
    // The next teacher on a fresh page whose layout is his, without complementary hours.
    ASSERT_EQ(Pages.size(), 2u);
    EXPECT_EQ(Pages[1].Professeur, Martin);
    EXPECT_FALSE(Pages[1].AvecHCM);
    EXPECT_EQ(Table.Ligne(4).NumeroRessource, Martin);

    // Without its bit the selection's cumul goes too.
    M.Options = BitSet{255u & ~(1u << O::LigneSelection)};
    Construire({3, 4});
    Remplir({.RangsSelectionnes = {3, 4}, .SelectionSeule = true, .LignesParPage = 3});
    EXPECT_TRUE(Lignes(Dupont, MS::LigneTotal).empty());
}

TEST_F(SuiviHebdomadaireImpressionCFA, CumulSurDomaineVideNeDonneQueSonTitre)
{
    // No line selected: the selection's cumul covers no week.
    Construire({});
    Remplir({.LignesParPage = 60});
    const std::vector<LS> cumuls = Lignes(Dupont, MS::LigneTotal);
    ASSERT_EQ(cumuls.size(), 3u);
    const LS& selection = cumuls[1];
    EXPECT_EQ(selection.StrSemaine, QStringLiteral("Sélection"));
    for (const QString& t : {selection.StrApport, selection.StrT1, selection.StrT3, selection.StrA1, selection.StrTotal1,
                             selection.StrHSS, selection.StrA2, selection.StrTotal2})
        EXPECT_TRUE(t.isEmpty()) << t.toStdString();
}

} // namespace

} // namespace orv
