// The rows of the apprenticeship-centre teacher prints over two teachers of a small base:
// Dupont (1000 h of service, T1 600 h, T3 100 h, ten months, 610 h of T1 placed in week 2) and
// Martin (1000 h, T1 500 h, T3 200 h, 60 h of A1 in week 3 and 40 h of A2 in week 4, no T1).

#include "screens/impression/cfa/BaseAnnuStatCFA.h"
#include "screens/impression/cfa/RecapitulatifAnnuelCFA.h"
#include "screens/impression/cfa/TempsNonUtiliseCFA.h"
#include "screens/impression/cfa/testing/MondeImpressionCFAEssai.h"

#include "printing/listes/DecompteImp.h"
#include "rules/ressources/ControleCFA.h"
#include "runtime/testing/TraductionsEssai.h"
#include "values/temps/CustomTime.h"

#include <gtest/gtest.h>

namespace orv {

namespace {

using TD = TypeChoixDonneesImp;
constexpr int32_t HeuresCFA(int32_t h) { return h * 60; }

class LignesImpressionCFA : public ::testing::Test
{
protected:
    LignesImpressionCFA()
    {
        M.Listes_.DonnerServicesDupontEtMartin(10);
    }
    test::TMondeImpressionCFAEssai M;
};

TEST_F(LignesImpressionCFA, BaseStatutaireDesEnseignantsDuChoix)
{
    M.Selection = {M.Listes_.Martin};
    TTableImpressionBaseAnnuStat table;
    RemplirTableBaseAnnuStat(table, M, TD::impSelection);
    ASSERT_EQ(table.Nombre(), 1);
    const TypeImpressionBaseAnnuStat& l = table.Ligne(1);
    EXPECT_EQ(l.NumeroLigne, 1u);
    EXPECT_EQ(l.Marqueur, TypeMarqueurCFA::LigneRessource);
    EXPECT_TRUE(l.StrCiv.isEmpty());
    EXPECT_EQ(l.StrNom, QStringLiteral("Martin"));
    EXPECT_EQ(l.StrPrenom, QStringLiteral("Paul"));
    EXPECT_EQ(l.StrApportAnnuel, QStringLiteral("1000h00"));
    EXPECT_EQ(l.StrT1, QStringLiteral("500h00"));
    EXPECT_EQ(l.StrT3, QStringLiteral("200h00"));
    // A figure of 0 is an empty cell; the number of months is always written.
    EXPECT_EQ(l.StrNbMois, QStringLiteral("0"));
    EXPECT_TRUE(l.StrQteMensuelle.isEmpty());
    EXPECT_TRUE(l.StrT2Th.isEmpty());
    EXPECT_TRUE(l.StrT1MaxHebdo.isEmpty());
    EXPECT_TRUE(l.StrT1MaxCycle.isEmpty());

    RemplirTableBaseAnnuStat(table, M, TD::impTout);
    ASSERT_EQ(table.Nombre(), 3);
    EXPECT_EQ(table.Ligne(2).StrNom, QStringLiteral("Dupont"));
    EXPECT_EQ(table.Ligne(2).NumeroLigne, 2u);
    EXPECT_EQ(table.Ligne(3).StrNbMois, QStringLiteral("0"));
    EXPECT_EQ(table.Ligne(2).StrNbMois, QStringLiteral("10"));
}

TEST_F(LignesImpressionCFA, BaseStatutaireSansLeDroitNiLesDisparus)
{
    M.Disparus = {M.Listes_.Dupont};
    M.Listes_.Quotites = false;
    const int calculs = M.Listes_.Calculs;
    TTableImpressionBaseAnnuStat table;
    RemplirTableBaseAnnuStat(table, M, TD::impTout);
    ASSERT_EQ(table.Nombre(), 1);
    const TypeImpressionBaseAnnuStat& l = table.Ligne(1);
    EXPECT_EQ(l.NumeroLigne, 1u);
    EXPECT_EQ(QStringList({l.StrCiv, l.StrNom, l.StrPrenom}),
              QStringList({QString(), QStringLiteral("Martin"), QStringLiteral("Paul")}));
    for (const QString& t : {l.StrApportAnnuel, l.StrNbMois, l.StrQteMensuelle, l.StrModeCalcul, l.StrT1, l.StrStatut,
                             l.StrCoeff, l.StrT2Th, l.StrT3, l.StrT1MaxHebdo, l.StrT1MaxCycle})
        EXPECT_TRUE(t.isEmpty()) << t.toStdString();
    // No figure was computed for a teacher whose quotas are not shown.
    EXPECT_EQ(M.Listes_.Calculs, calculs);
}

TEST_F(LignesImpressionCFA, BaseStatutaireActualiseeSelonLeModeDeLaBase)
{
    // Martin's A1 and A2 lower his actualised contribution.
    const TFiguresControleCFA f = M.Listes_.Attendues(M.Listes_.Martin);
    ASSERT_LT(f.QuotiteServiceActualisee, 100000);
    M.Listes_.Actualisees = true;
    M.Selection = {M.Listes_.Martin};
    struct TCas
    {
        bool CFA;
        bool T1Actualise;
    };
    for (const TCas cas : {TCas{true, false}, TCas{false, true}}) {
        M.CFA = cas.CFA;
        TTableImpressionBaseAnnuStat table;
        RemplirTableBaseAnnuStat(table, M, TD::impSelection);
        ASSERT_EQ(table.Nombre(), 1);
        EXPECT_EQ(table.Ligne(1).StrApportAnnuel, TCustomTime::HeureEnChaine(f.QuotiteServiceActualisee, false, true));
        EXPECT_EQ(table.Ligne(1).StrT1, cas.T1Actualise ? TCustomTime::HeureEnChaine(f.QuotiteT1Actualisee, false, true)
                                                         : QStringLiteral("500h00"))
            << cas.CFA;
    }
}

TEST_F(LignesImpressionCFA, RecapitulatifQuelQueSoitLAffichageCourant)
{
    // The figures need no display: the statutory base's display is the current one.
    M.Listes_.Affichage = QStringLiteral("CFABASESTATUTAIRE");
    TTableImpressionRecapitulatif table;
    RemplirTableRecapitulatifAnnuel(table, M, TD::impTout);
    ASSERT_EQ(table.Nombre(), 2);
    const TypeImpressionRecapitulatif& d = table.Ligne(1);
    EXPECT_EQ(d.StrNom, QStringLiteral("Dupont"));
    EXPECT_EQ(d.StrBAS_Total, QStringLiteral("1000h00"));
    EXPECT_EQ(d.StrBAS_T1, QStringLiteral("600h00"));
    EXPECT_EQ(d.StrRFA_T1, QStringLiteral("610h00"));
    // 610 h placed over a T1 of 600 h: red, and 10 h of T1 missing.
    EXPECT_TRUE(d.BRed_RFA_T1);
    EXPECT_EQ(d.StrRFA_T1Dispo, QStringLiteral("-10h00"));
    EXPECT_TRUE(d.BRed_RFA_T1Dispo);
    // Martin has no course of T1: empty T1 beside his A1 and A2.
    const TypeImpressionRecapitulatif& m = table.Ligne(2);
    EXPECT_TRUE(m.StrRFA_T1.isEmpty());
    EXPECT_FALSE(m.BRed_RFA_T1);
    EXPECT_EQ(m.StrRFA_A1, QStringLiteral("60h00"));
    EXPECT_EQ(m.StrRFA_A2, QStringLiteral("40h00"));
    EXPECT_FALSE(m.StrRFA_T1Dispo.isEmpty());
}

TEST_F(LignesImpressionCFA, RecapitulatifSansCoursNiDroit)
{
    // A teacher with no course at all: empty T1, A1 and A2, the available T1 and T3 written
    // whatever they are ("0h00" when nothing is left).
    const uint32_t durand = M.Listes_.Prof(QStringLiteral("Durand"), QStringLiteral("Luc"));
    M.Tous = {durand};
    M.Listes_.Quotites = false;
    TTableImpressionRecapitulatif table;
    RemplirTableRecapitulatifAnnuel(table, M, TD::impTout);
    ASSERT_EQ(table.Nombre(), 1);
    const TypeImpressionRecapitulatif& l = table.Ligne(1);
    EXPECT_TRUE(l.StrRFA_T1.isEmpty());
    EXPECT_TRUE(l.StrRFA_A1.isEmpty());
    EXPECT_TRUE(l.StrRFA_A2.isEmpty());
    EXPECT_EQ(l.StrRFA_T1Dispo, QStringLiteral("0h00"));
    EXPECT_EQ(l.StrRFA_T3Dispo, QStringLiteral("0h00"));
    EXPECT_FALSE(l.BRed_RFA_T1Dispo || l.BRed_RFA_T3Dispo);
    // Without the right the statutory base stays empty, the recap does not.
    EXPECT_TRUE(l.StrBAS_Total.isEmpty() && l.StrBAS_T1.isEmpty() && l.StrBAS_T2.isEmpty() && l.StrBAS_T3.isEmpty());
}

TEST_F(LignesImpressionCFA, ColonnesDuRecapitulatifSelonLeReglage)
{
    struct TCas
    {
        BitSet Recap;
        int32_t Somme;
        size_t Colonnes;
    };
    for (const TCas& cas : {TCas{BitSet{0}, 1900, 13}, TCas{BitSet{7}, 2290, 16}, TCas{BitSet{2}, 2030, 14}}) {
        const auto c = ColonnesRecapitulatifAnnuel(cas.Recap, false);
        ASSERT_EQ(c.size(), cas.Colonnes);
        EXPECT_EQ(SommePoidsCFA(c), cas.Somme);
        // Names over both lines, the base over columns 3 to 6, the recap from 7 to the last.
        EXPECT_TRUE(c[0].Couvrant && c[1].Couvrant);
        EXPECT_EQ(c[2].Etendue, 4);
        EXPECT_EQ(c[6].Etendue, int32_t(cas.Colonnes) - 6);
        EXPECT_EQ(c.back().Valeur, cas.Recap.Contient(2) ? &TypeImpressionRecapitulatif::StrRFA_HC
                                                         : &TypeImpressionRecapitulatif::StrRFA_A2);
    }
    EXPECT_NE(ColonnesRecapitulatifAnnuel(BitSet{0}, true)[2].Groupe, ColonnesRecapitulatifAnnuel(BitSet{0}, false)[2].Groupe);
    // The band shared out by weight: 220 of 1900 over a band of 190 mm is 220 mm tenths.
    EXPECT_DOUBLE_EQ(double(LargeurColonneFixeCFA(220, 1900, 190)), 220.0);
}

TEST_F(LignesImpressionCFA, ColonnesDeLaBaseStatutaire)
{
    const auto c = ColonnesBaseAnnuStat(M.Catalogue);
    ASSERT_EQ(c.size(), 14u);
    EXPECT_EQ(SommePoidsCFA(c), 2030);
    EXPECT_TRUE(c[0].Couvrant && c[1].Couvrant && c[2].Couvrant);
    EXPECT_FALSE(c[3].Couvrant);
    EXPECT_EQ(c[3].Etendue, 11);
    for (const auto& col : c)
        EXPECT_FALSE(col.Titre.isEmpty());
}

TEST_F(LignesImpressionCFA, TempsNonUtiliseSelonLeVolumeRestant)
{
    test::TMondeListesProfesseursCFAEssai& L = M.Listes_;
    // Dupont: 90 min of theoretical T2 short over the realised weeks.
    L.Entrees[L.Dupont].HebdoT2Th.SetValeur(3, 90);
    L.Entrees[L.Dupont].T2Theorique = [](int32_t) { return 0; };
    struct TCas
    {
        TypeGenreAffichageVolumeRestant Genre;
        bool A1A2Vides;
    };
    using V = TypeGenreAffichageVolumeRestant;
    for (const TCas cas : {TCas{V::VolumeRestantProgramme, false}, TCas{V::VolumeRestantTheorique, true},
                           TCas{V::VolumeRestantTheoriqueNonProgramme, true}}) {
        L.Volume = cas.Genre;
        // A programmed A1 and A2 after the realised weeks.
        L.Entrees[L.Martin].HebdoA1.SetValeur(20, HeuresCFA(5));
        L.Entrees[L.Martin].HebdoA2.SetValeur(20, HeuresCFA(3));
        TTableImpressionTempsNonUtilise table;
        RemplirTableTempsNonUtilise(table, M, TD::impTout);
        ASSERT_EQ(table.Nombre(), 2);
        const TypeImpressionTempsNonUtilise& d = table.Ligne(1);
        const TypeImpressionTempsNonUtilise& m = table.Ligne(2);
        EXPECT_EQ(d.StrCum_T1, QStringLiteral("610h00"));
        EXPECT_EQ(m.StrVol_A1.isEmpty(), cas.A1A2Vides) << int(cas.Genre);
        EXPECT_EQ(m.StrVol_A2.isEmpty(), cas.A1A2Vides) << int(cas.Genre);
        if (cas.Genre == V::VolumeRestantTheorique) {
            // 600 h of T1 less 610 h realised: a negative volume, empty and flagged.
            EXPECT_TRUE(d.StrVol_T1.isEmpty());
            EXPECT_TRUE(d.BRedVolT1);
            EXPECT_EQ(m.StrVol_T1, QStringLiteral("500h00"));
            EXPECT_FALSE(m.BRedVolT1);
        }
    }
}

TEST_F(LignesImpressionCFA, TitresDuTempsNonUtilise)
{
    using R = TypeAffichageRealiseSemaineConcernee;
    test::TTraductionsEssai traductions;
    ASSERT_TRUE(traductions.Charger(
        {{QStringLiteral("EcrListeEcartsT3ProfesseurCFARealiseSemaineFiltre"), QStringLiteral("Réalisé au")},
         {QStringLiteral("EcrListeEcartsT3ProfesseurCFAVolumeHoraireProgrammeRestant"), QStringLiteral("Programmé restant")}}));
    const auto dernier = [](uint32_t s) { return QStringLiteral("ven. %1").arg(s); };
    const auto c = ColonnesTempsNonUtilise(R::SemaineFiltre, TypeGenreAffichageVolumeRestant::VolumeRestantProgramme,
                                           TypeDomaine(TypeDomaine::BitsIntervalle(3, 7)), dernier);
    ASSERT_EQ(c.size(), 14u);
    EXPECT_EQ(SommePoidsCFA(c), 2030);
    EXPECT_EQ(c[2].Groupe, QStringLiteral("Réalisé au ven. 7"));
    EXPECT_EQ(c[2].Etendue, 6);
    EXPECT_EQ(c[9].Etendue, 5);
    EXPECT_EQ(c[9].Groupe, QStringLiteral("Programmé restant"));
    // The T2 gap reads as one cell: real T2 open at the bottom over minus conventional T2 open
    // at the top.
    EXPECT_EQ(c[8].Etendue, 1);
    EXPECT_EQ(c[8].CadreGroupe, 13);
    EXPECT_EQ(c[8].CadreTitre, 7);
    EXPECT_TRUE(c[8].Titre.startsWith(QStringLiteral("- ")));
    // No week shown: no realised heading.
    EXPECT_TRUE(ColonnesTempsNonUtilise(R::SemaineFiltre, TypeGenreAffichageVolumeRestant::VolumeRestantProgramme,
                                        TypeDomaine(), dernier)[2]
                    .Groupe.isEmpty());
}

TEST_F(LignesImpressionCFA, EcartT2NegatifEtRealiseSansSemaine)
{
    test::TMondeListesProfesseursCFAEssai& L = M.Listes_;
    // Martin: 90 min of conventional T2 over the realised weeks, none real: a gap of -90 min.
    L.Entrees[L.Martin].HebdoT2Th.SetValeur(3, 90);
    const TFiguresControleCFA f = L.Attendues(L.Martin);
    ASSERT_EQ(f.TempsDisponibleRealise(), -90);
    M.Tous = {L.Martin};
    TTableImpressionTempsNonUtilise table;
    RemplirTableTempsNonUtilise(table, M, TD::impTout);
    ASSERT_EQ(table.Nombre(), 1);
    EXPECT_EQ(table.Ligne(1).StrT2Diff, QStringLiteral("- 1h30"));

    // The realised mode of the weeks shown, none shown: nothing realised, no gap, and the
    // programmed volume of the whole year left.
    L.Entrees[L.Martin].DomaineRealise = TypeDomaine();
    TTableImpressionTempsNonUtilise seconde;
    RemplirTableTempsNonUtilise(seconde, M, TD::impTout);
    const TypeImpressionTempsNonUtilise& l = seconde.Ligne(1);
    for (const QString& t : {l.StrCum_T1, l.StrCum_T2Real, l.StrCum_T3, l.StrCum_A1, l.StrCum_Total1, l.StrCum_A2, l.StrT2Diff})
        EXPECT_TRUE(t.isEmpty()) << t.toStdString();
    EXPECT_EQ(l.StrVol_A1, QStringLiteral("60h00"));
    EXPECT_EQ(l.StrVol_A2, QStringLiteral("40h00"));
}

} // namespace

} // namespace orv
