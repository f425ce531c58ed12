// The weekly apprenticeship follow-up's model over a world held in memory: the rows of the
// display period, several teachers, the red marks, the totals rows and their week sets, the
// widths, and the contribution changes with their refusals.

#include "runtime/testing/TraductionsEssai.h"
#include "screens/cfa/SuiviHebdomadaireCFA.h"
#include "screens/cfa/testing/MondeSuiviHebdomadaireCFAEssai.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using C = TypeColonneSuiviCFA;

constexpr int32_t HeuresSuiviModele(int32_t h) { return h * 60; }

TypeDomaine SemainesSuiviModele(uint32_t ADebut, uint32_t AFin)
{
    return TypeDomaine(TypeDomaine::BitsIntervalle(ADebut, AFin));
}

class SuiviHebdomadaireCFAModele : public ::testing::Test
{
protected:
    SuiviHebdomadaireCFAModele()
    {
        EXPECT_TRUE(Traductions.Charger({{QStringLiteral("SupConstTotal1"), QStringLiteral("Total")},
                                         {QStringLiteral("SupConstEnseignants"), QStringLiteral("enseignants")}}));
        Dupont = M.Ajouter(QStringLiteral("Dupont"));
        Martin = M.Ajouter(QStringLiteral("Martin"));
        M.Profs[Dupont].ApportParDefaut = 2900;
        M.Profs[Martin].ApportParDefaut = 3100;
        M.Selection = {Dupont};
    }

    // The display built as a refresh builds it, those rows selected.
    void Construire(const std::vector<uint32_t>& ARangs = {})
    {
        S.InitialiserListes();
        S.PreparerAffichageSuivi(false);
        S.InitialiserLignesTotauxSuivi(ARangs);
        S.CalculerTotauxPremierEnseignant();
    }

    test::TTraductionsEssai Traductions;
    test::TMondeSuiviHebdomadaireCFAEssai M;
    TSuiviHebdomadaireCFA S{M};
    uint32_t Dupont = 0, Martin = 0;
};

TEST_F(SuiviHebdomadaireCFAModele, LaPeriodeSeuleDonneSesSemainesEtLApportLesChange)
{
    M.Options = BitSet{255 | (1u << options_suivi_cfa::PeriodeSeule)};
    M.Domaine = SemainesSuiviModele(10, 20);
    Construire();
    EXPECT_EQ(S.NombreLignes(), 11u);
    EXPECT_EQ(S.SemaineDeLigne(1), 10u);
    EXPECT_EQ(S.SemaineDeLigne(11), 20u);
    EXPECT_EQ(S.SemaineDeLigne(12), 0u);

    M.ValeurDialogue = 3000;
    EXPECT_TRUE(S.AffecterApportSemainesSelectionnees({1, 2}));
    ASSERT_EQ(M.Appels.size(), 1u);
    EXPECT_EQ(M.Appels[0].Semaines, SemainesSuiviModele(10, 11));
    // Two rows: the dialog starts on the status default.
    EXPECT_EQ(M.DepartsDialogue, std::vector<int32_t>{2900});
    EXPECT_EQ(M.Profs[Dupont].Quotites[9], 3000);
    EXPECT_EQ(M.Profs[Dupont].Quotites[10], 3000);
    EXPECT_EQ(M.Profs[Dupont].Quotites[11], 3500);
    // The record is read again from the base.
    EXPECT_EQ(S.Affichage().Quotites.GetValeur(10), 3000);

    // One row starts on its own week's value.
    EXPECT_TRUE(S.AffecterApportSemainesSelectionnees({1}));
    EXPECT_EQ(M.DepartsDialogue.back(), 3000);
}

TEST_F(SuiviHebdomadaireCFAModele, PlusieursEnseignantsMontrentLesApportsDifferentsSansChiffres)
{
    M.Profs[Martin].Quotites[4] = 3000;
    M.Entrees[Dupont].HebdoT1.SetValeur(4, HeuresSuiviModele(10));
    M.Selection = {Dupont, Martin};
    Construire({1, 2, 3});
    EXPECT_EQ(S.Affichage().NomRessource, QStringLiteral("2 enseignants"));
    EXPECT_EQ(S.TexteApportSemaine(5), QStringLiteral("xx"));
    EXPECT_EQ(S.TexteApportSemaine(4), QStringLiteral("35h00"));
    EXPECT_EQ(S.CelluleSemaine(C::Quotite, 5).Texte, QStringLiteral("xx"));
    for (C c : {C::T1, C::T2Realise, C::Total1, C::Total2})
        EXPECT_TRUE(S.CelluleSemaine(c, 4).Texte.isEmpty()) << int(c);
    for (int32_t rang = 1; rang <= S.NbInfosCumul(); ++rang)
        for (C c : {C::Quotite, C::T1, C::Total2})
            EXPECT_TRUE(S.CelluleTotal(c, rang).Texte.isEmpty()) << rang << ' ' << int(c);
    // No HCM column for several teachers.
    EXPECT_FALSE(S.AvecHCM());

    // The edit of week 5 starts on the first teacher's status default and reaches both.
    EXPECT_EQ(S.ApportInitialSemaine(5), 2900);
    EXPECT_EQ(S.ApportInitialSemaine(4), 3500);
    EXPECT_TRUE(S.ModifierApportSemaine(5, 3200));
    ASSERT_EQ(M.Appels.size(), 2u);
    EXPECT_EQ(M.Appels[0].Professeur, Dupont);
    EXPECT_EQ(M.Appels[1].Professeur, Martin);
    EXPECT_EQ(M.Profs[Martin].Quotites[4], 3200);
    EXPECT_EQ(S.TexteApportSemaine(5), QStringLiteral("32h00"));
}

TEST_F(SuiviHebdomadaireCFAModele, MarquesRougesDesSemaines)
{
    struct Cas
    {
        const char* nom;
        int32_t maxHebdo;     // centi-hours
        int32_t t1;           // minutes in week 6
        bool t1Rouge, total2Rouge;
    };
    // The contribution is 35h00 a week; beyond 35 h of teaching nothing is left for T2, so
    // Total 2 is the teaching alone.
    const Cas cas[] = {
        {"sans limite", 0, HeuresSuiviModele(21), false, false},
        {"au-dessus de la limite", 2000, HeuresSuiviModele(21), true, false},
        {"à la limite", 2000, HeuresSuiviModele(20), false, false},
        {"Total 2 égal à l'apport", 0, HeuresSuiviModele(35), false, false},
        {"Total 2 d'une minute de plus", 0, HeuresSuiviModele(35) + 1, false, true},
    };
    for (const Cas& c : cas) {
        M.Profs[Dupont].QuotiteT1MaxHebdo = c.maxHebdo;
        M.Entrees[Dupont].HebdoT1.SetValeur(6, c.t1);
        Construire();
        EXPECT_EQ(S.CelluleSemaine(C::T1, 6).Rouge, c.t1Rouge) << c.nom;
        EXPECT_EQ(S.CelluleSemaine(C::Total2, 6).Rouge, c.total2Rouge) << c.nom;
        // A week without anything but its contribution is not red either.
        EXPECT_FALSE(S.CelluleSemaine(C::Total2, 7).Rouge) << c.nom;
    }
}

TEST_F(SuiviHebdomadaireCFAModele, LignesDeTotauxEtLeursSemaines)
{
    // Elements 1..3 cleared: no totals row.
    M.Options = BitSet{255u & ~0b1110u};
    Construire();
    EXPECT_EQ(S.NbInfosCumul(), 0);
    EXPECT_TRUE(S.DomaineLigneCumul(1).EstVide());

    // Only element 3: one row, the whole year, titled "Total".
    M.Options = BitSet{255u & ~0b0110u};
    Construire();
    ASSERT_EQ(S.NbInfosCumul(), 1);
    EXPECT_EQ(S.InfoCumul(1), TypeCumulSuiviCFA::Annee);
    EXPECT_EQ(S.DomaineLigneCumul(1), DomainePlein);
    EXPECT_EQ(S.CelluleTotal(C::Semaine, 1).Texte, QStringLiteral("Total"));
    EXPECT_EQ(S.CelluleTotal(C::Quotite, 1).Texte, QStringLiteral("1820h00"));
    EXPECT_TRUE(S.DomaineLigneCumul(2).EstVide());
    EXPECT_TRUE(S.DomaineLigneCumul(0).EstVide());

    // The realised weeks from today's week.
    struct Cas
    {
        TypeAffichageRealiseSemaineConcernee mode;
        uint32_t semaineDuJour;
        TypeDomaine attendu;
    };
    using R = TypeAffichageRealiseSemaineConcernee;
    const Cas cas[] = {
        {R::SemainePrecedente, 1, DomaineVide},
        {R::SemainePrecedente, 53, DomainePlein},
        {R::SemaineCourante, 0, DomaineVide},
        {R::SemaineCourante, 10, SemainesSuiviModele(1, 10)},
        {R::SemainePrecedente, 10, SemainesSuiviModele(1, 9)},
    };
    M.Options = BitSet{255};
    for (const Cas& c : cas) {
        M.Realise = c.mode;
        M.SemaineJour = c.semaineDuJour;
        Construire();
        EXPECT_EQ(S.DomaineCumul(TypeCumulSuiviCFA::Realise), c.attendu) << c.semaineDuJour;
        EXPECT_EQ(S.Realisee(1), !c.attendu.EstVide()) << c.semaineDuJour;
        // The realised row shows nothing on an empty set.
        EXPECT_EQ(S.CelluleTotal(C::Quotite, 1).Texte.isEmpty(), c.attendu.EstVide()) << c.semaineDuJour;
    }
}

TEST_F(SuiviHebdomadaireCFAModele, UnMoisEnPartieSelectionneNAjouteRienAuxHCM)
{
    // 100 h a month; month 1 (weeks 1..4) 10 h above, month 2 (weeks 5..8) 20 h above.
    M.Profs[Dupont].QuotiteMensuelle = 10000;
    M.Entrees[Dupont].MoisT1.SetValeur(1, HeuresSuiviModele(110));
    M.Entrees[Dupont].MoisT1.SetValeur(2, HeuresSuiviModele(120));
    Construire({1, 2, 3, 4, 5, 6});
    ASSERT_TRUE(S.AvecHCM());
    ASSERT_EQ(S.InfoCumul(2), TypeCumulSuiviCFA::Selection);
    EXPECT_EQ(S.CelluleTotal(C::HCM, 2).Texte, QStringLiteral("10h00"));
    EXPECT_EQ(S.TexteHCMDomaine(SemainesSuiviModele(1, 8)), QStringLiteral("30h00"));
    EXPECT_EQ(S.TexteHCMDomaine(SemainesSuiviModele(2, 8)), QStringLiteral("20h00"));
    EXPECT_EQ(S.TexteHCMMois(2), QStringLiteral("20h00"));
    EXPECT_TRUE(S.TexteHCMMois(3).isEmpty());
}

TEST_F(SuiviHebdomadaireCFAModele, LaPlaceDesColonnesCacheesVaAuxAutres)
{
    struct Cas
    {
        const char* nom;
        int32_t quotiteMensuelle;
        uint32_t options;
        int32_t niveau;
        int32_t semaine, autre, hcm; // hcm 0: no HCM column
    };
    // W = 55 at level 4, 45 at level 1; the HCM column is W + 10 × level.
    const Cas cas[] = {
        {"toutes les colonnes", 10000, 255, 4, 70, 55, 95},
        {"sans HCM", 0, 255, 4, 70 + 7, 55 + 7, 0},          // round(95 / 13)
        {"sans HCM, niveau 1", 0, 255, 1, 50 + 4, 45 + 4, 0}, // round(55 / 13)
        {"sans HCM ni T2 théorique", 0, 255u & ~(1u << 4), 4, 70 + 13, 55 + 13, 0}, // round(55 / 12) + round(95 / 12)
    };
    TDimensionsSuiviCFA dimensions;
    for (const Cas& c : cas) {
        M.Profs[Dupont].QuotiteMensuelle = c.quotiteMensuelle;
        M.Options = BitSet{c.options};
        Construire();
        const std::vector<int32_t> largeurs = S.Largeurs(c.niveau, dimensions);
        ASSERT_EQ(largeurs.size(), S.Colonnes().size()) << c.nom;
        EXPECT_EQ(S.AvecHCM(), c.hcm != 0) << c.nom;
        for (size_t i = 0; i < largeurs.size(); ++i) {
            const C genre = S.Colonnes()[i];
            const int32_t attendu = genre == C::Semaine ? c.semaine : genre == C::HCM ? c.hcm : c.autre;
            EXPECT_EQ(largeurs[i], attendu) << c.nom << ' ' << int(genre);
        }
    }
}

TEST_F(SuiviHebdomadaireCFAModele, DialogueAnnuleNAppelleRien)
{
    Construire({3});
    M.DialogueValide = false;
    EXPECT_TRUE(S.AffecterApportSemainesSelectionnees({3}));
    EXPECT_TRUE(M.Appels.empty());
    EXPECT_TRUE(M.Alertes.isEmpty());
    EXPECT_EQ(S.Affichage().Quotites.GetValeur(3), 3500);

    // Without a teacher: the dialog starts on 0 and nothing is called.
    M.Selection.clear();
    M.DialogueValide = true;
    Construire({3});
    EXPECT_TRUE(S.AffecterApportSemainesSelectionnees({3}));
    EXPECT_EQ(M.DepartsDialogue.back(), 0);
    EXPECT_TRUE(M.Appels.empty());
}

TEST_F(SuiviHebdomadaireCFAModele, UnRefusEstDitEtLesAutresEnseignantsSontModifies)
{
    M.Refus[Dupont] = QStringLiteral("Apport verrouillé");
    M.Selection = {Dupont, Martin};
    Construire();
    M.ValeurDialogue = 3000;
    EXPECT_TRUE(S.AffecterApportSemainesSelectionnees({3}));
    ASSERT_EQ(M.Appels.size(), 2u);
    EXPECT_EQ(M.Profs[Martin].Quotites[2], 3000);
    EXPECT_EQ(M.Profs[Dupont].Quotites[2], 3500);
    ASSERT_EQ(M.Alertes.size(), 1);
    EXPECT_TRUE(M.Alertes[0].contains(QStringLiteral("Dupont : Apport verrouillé"))) << M.Alertes[0].toStdString();
    EXPECT_FALSE(M.Alertes[0].contains(QStringLiteral("Martin")));
    // The display shows what the base holds: the teachers differ now.
    EXPECT_EQ(S.TexteApportSemaine(3), QStringLiteral("xx"));
}

TEST_F(SuiviHebdomadaireCFAModele, LesChiffresSontCeuxDuPremierEnseignantSeul)
{
    M.Entrees[Dupont].HebdoT1.SetValeur(2, HeuresSuiviModele(12));
    M.Entrees[Martin].HebdoT1.SetValeur(2, HeuresSuiviModele(30));
    M.Selection = {Dupont};
    Construire();
    EXPECT_EQ(S.CelluleSemaine(C::T1, 2).Texte, QStringLiteral("12h00"));
    // Another teacher computed elsewhere meanwhile changes nothing here.
    (void)M.FiguresProfesseur(Martin);
    EXPECT_EQ(S.CelluleSemaine(C::T1, 2).Texte, QStringLiteral("12h00"));
    M.Selection = {Martin};
    Construire();
    EXPECT_EQ(S.CelluleSemaine(C::T1, 2).Texte, QStringLiteral("30h00"));
    EXPECT_EQ(S.Affichage().NomRessource, QStringLiteral("Martin"));
}

} // namespace
} // namespace orv
