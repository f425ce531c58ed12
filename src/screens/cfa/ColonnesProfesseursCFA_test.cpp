// The column models, cells, titles and in-place edits of the apprenticeship teacher lists, on
// figures computed from hand-filled inputs.

#include "domain/referentiel/Civilite.h"
#include "domain/referentiel/StatutProfesseur.h"
#include "domain/ressources/Ressource.h"
#include "rules/ressources/ControleCFA.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/cfa/ColonnesEcartsT3CFA.h"
#include "screens/cfa/ColonnesProfesseursCFA.h"
#include "screens/cfa/SaisieCelluleCFA.h"
#include "screens/cfa/testing/MondeListesProfesseursCFAEssai.h"
#include "values/temps/CustomTime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace orv {
namespace {

using CP = TypeColonneProf;
using A = TypeAffichageProfesseursCFA;
using V = TypeGenreAffichageVolumeRestant;

// Weekly hours are entered in minutes, unlike the quotas of the same inputs, which are in
// centi-hours.
constexpr int32_t HeuresColonnesCFA(int32_t h) { return h * 60; }

// Reduces the columns to their kinds in order, so that a whole list can be compared at once.
std::vector<CP> GenresColonnesCFA(const TOptionsColonnesCFA& AOptions)
{
    std::vector<CP> r;
    for (const TColonneProfesseurCFA& c : ColonnesProfesseursCFA(AOptions))
        r.push_back(c.Genre);
    return r;
}

// Looks for presence alone; the order is checked where complete lists are compared.
bool AColonneCFA(const std::vector<CP>& AColonnes, CP AGenre)
{
    return std::find(AColonnes.begin(), AColonnes.end(), AGenre) != AColonnes.end();
}

// A teacher with 1000 h of service, quotas T1 600 h, T2 300 h, T3 100 h.
TEntreesControleCFA EntreesColonnesCFA()
{
    TEntreesControleCFA e;
    // Centi-hours, hence 100000 for 1000 h; the three quotas below add up to this service.
    e.QuotiteService = 100000;
    e.QuotiteT1 = 60000;
    e.QuotiteT2 = 30000;
    e.QuotiteT3 = 10000;
    e.NombreMoisDeTravail = 12;
    e.ModeCalculHS = TypeModeCalculHS::CalculReel;
    // Half of T1, in keeping with the quotas: 600 h of T1 for 300 h of T2.
    e.T2Theorique = [](int32_t AT1) { return AT1 / 2; };
    // Weeks 1 to 10 count as realised, so the hours that the tests place in weeks 2, 3 and 4 fall
    // inside.
    e.DomaineRealise = TypeDomaine(TypeDomaine::BitsIntervalle(1, 10));
    return e;
}

// Repeats the quotas of the inputs in the record, because a cell is built from both the record and
// the computed figures and they must describe the same teacher.
TypeRessource ProfesseurColonnesCFA(const TEntreesControleCFA& E)
{
    TypeRessource p;
    p.Nom = QStringLiteral("Dupont");
    p.Prenom = QStringLiteral("Anne");
    p.QuotiteService = E.QuotiteService;
    p.QuotiteT1 = E.QuotiteT1;
    p.QuotiteT2 = E.QuotiteT2;
    p.QuotiteT3 = E.QuotiteT3;
    p.NombreMoisDeTravail = E.NombreMoisDeTravail;
    return p;
}

TEST(ColonnesProfesseursCFA, ColonnesSelonAffichageEtReglages)
{
    // Presence and absence are listed separately; a column named in neither list is not checked by
    // that case.
    struct Cas
    {
        const char* nom;
        TOptionsColonnesCFA options;
        std::vector<CP> presentes, absentes;
    };
    TOptionsColonnesCFA suivi{.Affichage = A::SuiviHebdo};
    TOptionsColonnesCFA base{.Affichage = A::BaseStatutaire};
    TOptionsColonnesCFA recap{.Affichage = A::RecapAnnuel};
    // An empty set hides the three optional columns, but A2 and the available T3 do not depend on
    // it.
    TOptionsColonnesCFA recapVide{.Affichage = A::RecapAnnuel, .Recapitulatif = BitSet{0}};
    // 5 is binary 101: elements 0 and 2 are shown, and element 1, HSA, is hidden.
    TOptionsColonnesCFA recapSansHSA{.Affichage = A::RecapAnnuel, .Recapitulatif = BitSet{5}};
    // Of the statutory base the names remain, since its other columns require the right.
    TOptionsColonnesCFA baseSansDroit{.Affichage = A::BaseStatutaire, .DroitQuotites = false};
    const Cas cas[] = {
        {"suivi", suivi, {CP::ColProfNom, CP::ColProfPrenom}, {CP::ColProfT1, CP::ColProfNbMois, CP::ColProfCivilite}},
        {"base", base, {CP::ColProfApportAnnuel, CP::ColProfNbMois, CP::ColProfStatut, CP::ColProfT1MaxCycle},
         {CP::ColProfHSS, CP::ColProfT1Annuel, CP::ColProfCivilite}},
        {"recap", recap, {CP::ColProfCivilite, CP::ColProfHSS, CP::ColProfHSA, CP::ColProfHC, CP::ColProfA2},
         {CP::ColProfNbMois, CP::ColProfStatut}},
        {"recap à 0", recapVide, {CP::ColProfA2, CP::ColProfT3Disponible}, {CP::ColProfHSS, CP::ColProfHSA, CP::ColProfHC}},
        {"recap sans HSA", recapSansHSA, {CP::ColProfHSS, CP::ColProfHC}, {CP::ColProfHSA}},
        {"base sans droit", baseSansDroit, {CP::ColProfNom, CP::ColProfPrenom}, {CP::ColProfApportAnnuel, CP::ColProfT1}},
    };
    for (const Cas& c : cas) {
        const std::vector<CP> colonnes = GenresColonnesCFA(c.options);
        for (CP p : c.presentes)
            EXPECT_TRUE(AColonneCFA(colonnes, p)) << c.nom << " " << int(p);
        for (CP p : c.absentes)
            EXPECT_FALSE(AColonneCFA(colonnes, p)) << c.nom << " " << int(p);
    }
    // Full equality also catches an extra column and a wrong order, which the lists of cases above
    // would let through.
    EXPECT_EQ(GenresColonnesCFA(suivi), (std::vector<CP>{CP::ColProfNom, CP::ColProfPrenom}));
}

TEST(ColonnesProfesseursCFA, EditionsSelonModeEtConsultation)
{
    // Returns Aucune for a missing column too, so Aucune alone does not prove that the column
    // exists.
    const auto edition = [](const TOptionsColonnesCFA& O, CP AGenre) {
        for (const TColonneProfesseurCFA& c : ColonnesProfesseursCFA(O))
            if (c.Genre == AGenre)
                return c.Edition;
        return TypeEditionCFA::Aucune;
    };
    const TOptionsColonnesCFA recap{.Affichage = A::RecapAnnuel};
    const TOptionsColonnesCFA ajuste{.Affichage = A::RecapAnnuel, .Actualise = true};
    const TOptionsColonnesCFA consultation{.Affichage = A::BaseStatutaire, .Consultation = true};
    for (CP c : {CP::ColProfApportAnnuel, CP::ColProfT1, CP::ColProfT3}) {
        // Expecting Duree here also proves that the three columns are in the recap, which gives
        // its meaning to the Aucune expected in adjusted mode.
        EXPECT_EQ(edition(recap, c), TypeEditionCFA::Duree) << int(c);
        EXPECT_EQ(edition(ajuste, c), TypeEditionCFA::Aucune) << int(c);
    }
    for (const TColonneProfesseurCFA& c : ColonnesProfesseursCFA(consultation))
        EXPECT_EQ(c.Edition, TypeEditionCFA::Aucune) << int(c.Genre);
    // Default options mean the statutory base with the right to quotas, so both columns checked
    // here are defined.
    EXPECT_EQ(edition(TOptionsColonnesCFA{}, CP::ColProfNbMois), TypeEditionCFA::Entier);
    EXPECT_EQ(edition(TOptionsColonnesCFA{}, CP::ColProfModeCalcul), TypeEditionCFA::Bascule);
}

// A1 and A2 a tenth of the service: the adjusted mode shows the reduced contribution, T1 and T3
// on the non-editable colour; without A1 or A2 both modes show the stored quotas.
TEST(ColonnesProfesseursCFA, RecapStatutaireOuAjuste)
{
    TEntreesControleCFA avecA = EntreesColonnesCFA();
    // 60 h of A1 and 40 h of A2 make 100 h out of 1000 h, so the adjusted values are nine tenths
    // of the stored ones: 600 h becomes 540 h and 100 h becomes 90 h.
    avecA.HebdoA1.SetValeur(3, HeuresColonnesCFA(60));
    avecA.HebdoA2.SetValeur(4, HeuresColonnesCFA(40));
    const TEntreesControleCFA sansA = EntreesColonnesCFA();
    const TOptionsColonnesCFA recap{.Affichage = A::RecapAnnuel};
    TFormatTextesCFA statutaire, ajuste;
    // Just the format carries the mode; the options passed to the cells leave Actualise false, and
    // the colour still follows.
    ajuste.Actualise = true;
    struct Cas
    {
        CP colonne;
        const char* statutaireAvecA;
        const char* ajusteAvecA;
    };
    const Cas cas[] = {
        {CP::ColProfApportAnnuel, "1000h00", "900h00"},
        {CP::ColProfT1, "600h00", "540h00"},
        {CP::ColProfT3, "100h00", "90h00"},
    };
    for (const Cas& c : cas) {
        const TFiguresControleCFA f = CalculerControleCFA(avecA);
        const TypeRessource p = ProfesseurColonnesCFA(avecA);
        const TCelluleProfesseurCFA s = CelluleProfesseurCFA(c.colonne, p, f, statutaire, recap);
        const TCelluleProfesseurCFA a = CelluleProfesseurCFA(c.colonne, p, f, ajuste, recap);
        // The statutory text ignores A1 and A2, although the figures were computed with them.
        EXPECT_EQ(s.Texte, QString::fromUtf8(c.statutaireAvecA)) << int(c.colonne);
        EXPECT_EQ(a.Texte, QString::fromUtf8(c.ajusteAvecA)) << int(c.colonne);
        EXPECT_FALSE(s.NonEditable) << int(c.colonne);
        EXPECT_TRUE(a.NonEditable) << int(c.colonne);
        EXPECT_TRUE(a.ADroite);

        // With no A1 or A2 nothing is deducted. Only the texts are compared, as the colour still
        // differs between the two modes.
        const TFiguresControleCFA g = CalculerControleCFA(sansA);
        const TypeRessource q = ProfesseurColonnesCFA(sansA);
        EXPECT_EQ(CelluleProfesseurCFA(c.colonne, q, g, statutaire, recap).Texte,
                  CelluleProfesseurCFA(c.colonne, q, g, ajuste, recap).Texte)
            << int(c.colonne);
    }
    // In consultation nothing takes the non-editable colour.
    const TOptionsColonnesCFA consultation{.Affichage = A::RecapAnnuel, .Consultation = true};
    // Uses the adjusted T1, the case that took the colour above, so that consultation alone
    // explains its absence.
    EXPECT_FALSE(CelluleProfesseurCFA(CP::ColProfT1, ProfesseurColonnesCFA(avecA), CalculerControleCFA(avecA), ajuste,
                                      consultation)
                     .NonEditable);
}

TEST(ColonnesProfesseursCFA, DisponiblesNegatifsEnRougeEtZeroEcrit)
{
    TEntreesControleCFA e = EntreesColonnesCFA();
    // T1: 610 h done for 600 h owed; T3: exactly the 100 h owed.
    e.HebdoT1.SetValeur(2, HeuresColonnesCFA(610));
    e.HebdoT3.SetValeur(2, HeuresColonnesCFA(100));
    const TFiguresControleCFA f = CalculerControleCFA(e);
    const TypeRessource p = ProfesseurColonnesCFA(e);
    const TOptionsColonnesCFA recap{.Affichage = A::RecapAnnuel};
    const TCelluleProfesseurCFA t1 = CelluleProfesseurCFA(CP::ColProfT1Disponible, p, f, {}, recap);
    // 600 h owed less 610 h done leaves -10 h, with the minus sign in the text as well as the red
    // mark.
    EXPECT_EQ(t1.Texte, QStringLiteral("-10h00"));
    EXPECT_TRUE(t1.Rouge);
    const TCelluleProfesseurCFA t3 = CelluleProfesseurCFA(CP::ColProfT3Disponible, p, f, {}, recap);
    // An available volume of zero is written out, whereas CelluleVolumeRestantCFA leaves a
    // remaining volume of zero empty.
    EXPECT_EQ(t3.Texte, TCustomTime::MinuteToString(0));
    EXPECT_FALSE(t3.Texte.isEmpty());
    EXPECT_FALSE(t3.Rouge);
    // The year's T1 above its quota is red too.
    EXPECT_TRUE(CelluleProfesseurCFA(CP::ColProfT1Annuel, p, f, {}, recap).Rouge);
}

// ---- supervision

TEST(ColonnesEcartsT3CFA, ProfesseurSansCours)
{
    const TEntreesControleCFA e = EntreesColonnesCFA();
    const TFiguresControleCFA f = CalculerControleCFA(e);
    const TypeRessource p = ProfesseurColonnesCFA(e);
    // The realised figures and the T2 gap do not depend on the sense, so they must be empty in the
    // three senses.
    for (CP c : {CP::ColProfT1Realise, CP::ColProfT2ThRealise, CP::ColProfT3Realise, CP::ColProfA1Realise,
                 CP::ColProfTotal1Realise, CP::ColProfA2Realise, CP::ColProfTempDisponible})
        for (V v : {V::VolumeRestantProgramme, V::VolumeRestantTheorique, V::VolumeRestantTheoriqueNonProgramme})
            EXPECT_TRUE(CelluleEcartT3CFA(c, p, f, v, false).Texte.isEmpty()) << int(c);
    struct Cas
    {
        V sens;
        const char *t1, *t2, *t3, *a1, *a2;
    };
    // With no course placed, the programme sense has nothing left to show. Both theoretical senses
    // give the full quotas, and A1 and A2 stay empty because this teacher has none.
    const Cas cas[] = {
        {V::VolumeRestantProgramme, "", "", "", "", ""},
        {V::VolumeRestantTheorique, "600h00", "300h00", "100h00", "", ""},
        {V::VolumeRestantTheoriqueNonProgramme, "600h00", "300h00", "100h00", "", ""},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(CelluleEcartT3CFA(CP::ColProfT1Restant, p, f, c.sens, false).Texte, QString::fromUtf8(c.t1));
        EXPECT_EQ(CelluleEcartT3CFA(CP::ColProfT2ThRestant, p, f, c.sens, false).Texte, QString::fromUtf8(c.t2));
        EXPECT_EQ(CelluleEcartT3CFA(CP::ColProfT3Restant, p, f, c.sens, false).Texte, QString::fromUtf8(c.t3));
        EXPECT_EQ(CelluleEcartT3CFA(CP::ColProfA1Restant, p, f, c.sens, false).Texte, QString::fromUtf8(c.a1));
        EXPECT_EQ(CelluleEcartT3CFA(CP::ColProfA2Restant, p, f, c.sens, false).Texte, QString::fromUtf8(c.a2));
    }
}

TEST(ColonnesEcartsT3CFA, EcartT2EtRestantNegatif)
{
    TEntreesControleCFA e = EntreesColonnesCFA();
    // Week 3: a 30 h quota, 28 h of T1, so 2 h of T2 realised against 3 h 30 conventional.
    e.QuotitesHebdomadaires[2] = 3000;
    e.HebdoT1.SetValeur(3, HeuresColonnesCFA(28));
    // In minutes: 210 is 3 h 30.
    e.HebdoT2Th.SetValeur(3, 210);
    // T3: 120 h done within the realised weeks for 100 h owed.
    e.HebdoT3.SetValeur(4, HeuresColonnesCFA(120));
    const TFiguresControleCFA f = CalculerControleCFA(e);
    const TypeRessource p = ProfesseurColonnesCFA(e);
    // The gap is 120 - 210 = -90 minutes. Its sign is followed by a space, unlike that of a
    // remaining volume, which is why the two texts are checked separately.
    EXPECT_EQ(CelluleEcartT3CFA(CP::ColProfTempDisponible, p, f, V::VolumeRestantProgramme, false).Texte,
              QStringLiteral("- ") + TCustomTime::MinuteToString(90));
    const TCelluleProfesseurCFA t3 = CelluleEcartT3CFA(CP::ColProfT3Restant, p, f, V::VolumeRestantTheorique, false);
    // 100 h owed less 120 h done, read in the theoretical sense, which starts from the quota.
    EXPECT_EQ(t3.Texte, QStringLiteral("-20h00"));
    EXPECT_TRUE(t3.Rouge);
    EXPECT_TRUE(t3.NonEditable);
    // The same cell in consultation: CelluleEcartT3CFA must overrule the colour that
    // CelluleVolumeRestantCFA sets.
    EXPECT_FALSE(CelluleEcartT3CFA(CP::ColProfT3Restant, p, f, V::VolumeRestantTheorique, true).NonEditable);
}

// Loads the few translations the titles need, so that the tests compare readable texts instead of
// keys.
class TitresEcartsT3CFA : public ::testing::Test
{
protected:
    TitresEcartsT3CFA()
    {
        // The two T2 keys get different texts; otherwise the test could not tell which title was
        // chosen.
        EXPECT_TRUE(Traductions.Charger({{QStringLiteral("SupConstT22"), QStringLiteral("T2")},
                                         {QStringLiteral("SupConstT2_conv.5"), QStringLiteral("T2 conv.")},
                                         {QStringLiteral("EcrListeEcartsT3ProfesseurCFARealiseSemaineFiltre"),
                                          QStringLiteral("Réalisé au")}}));
    }
    // A member, so that the translations live as long as the test body that reads them.
    test::TTraductionsEssai Traductions;
};

TEST_F(TitresEcartsT3CFA, TitreRealiseEtTitreDuT2Restant)
{
    // Writes the week it receives into its answer, which shows which week the title asked for.
    const auto jour = [](uint32_t ASemaine) { return QStringLiteral("02/10/2026 s%1").arg(ASemaine); };
    EXPECT_TRUE(TitreRealiseCFA(TypeAffichageRealiseSemaineConcernee::SemaineFiltre, TypeDomaine(), jour).isEmpty());
    // The domain has a bit set, but bit 0 is not a week, so the result is the same as for an empty
    // domain.
    EXPECT_TRUE(TitreRealiseCFA(TypeAffichageRealiseSemaineConcernee::SemaineFiltre, TypeDomaine(0x1), jour).isEmpty());
    // Weeks 2 to 5 are displayed; the "s5" proves that the last week was passed, not the first or
    // a count.
    EXPECT_TRUE(TitreRealiseCFA(TypeAffichageRealiseSemaineConcernee::SemaineFiltre,
                                TypeDomaine(TypeDomaine::BitsIntervalle(2, 5)), jour)
              == QStringLiteral("Réalisé au 02/10/2026 s5"));
    // The two senses other than the theoretical one take the short title; the table's own title is
    // expected in the third.
    EXPECT_EQ(TitreColonneEcartT3CFA(CP::ColProfT2ThRestant, V::VolumeRestantProgramme), QStringLiteral("T2"));
    EXPECT_EQ(TitreColonneEcartT3CFA(CP::ColProfT2ThRestant, V::VolumeRestantTheoriqueNonProgramme), QStringLiteral("T2"));
    EXPECT_EQ(TitreColonneEcartT3CFA(CP::ColProfT2ThRestant, V::VolumeRestantTheorique), QStringLiteral("T2 conv."));
}

TEST(EntetesCFA, GroupesDesColonnes)
{
    // Takes the columns from the real list, so the positions below also check the order of its
    // table.
    std::vector<CP> colonnes;
    for (const TColonneProfesseurCFA& c : ColonnesEcartsT3CFA(false))
        colonnes.push_back(c.Genre);
    const std::vector<TEnteteColonneCFA> e = EntetesEcartsT3CFA(colonnes, QStringLiteral("R"), QStringLiteral("S"));
    ASSERT_EQ(e.size(), 14u);
    // The two names and, at position 8, the T2 gap that separates the two groups.
    for (int p : {0, 1, 8})
        EXPECT_TRUE(e[size_t(p)].Couvrant) << p;
    for (int p = 2; p <= 7; ++p) {
        EXPECT_EQ(e[size_t(p)].Groupe, QStringLiteral("R"));
        // Each column of the group carries the bounds of the whole run, not just the first one.
        EXPECT_EQ(e[size_t(p)].Premiere, 2);
        EXPECT_EQ(e[size_t(p)].Derniere, 7);
    }
    for (int p = 9; p <= 13; ++p) {
        EXPECT_EQ(e[size_t(p)].Premiere, 9);
        EXPECT_EQ(e[size_t(p)].Derniere, 13);
    }
    // The weekly follow-up: both names span; the recap: names span, base 2..5, year 6..
    const std::vector<TEnteteColonneCFA> s = EntetesProfesseursCFA({CP::ColProfNom, CP::ColProfPrenom}, A::SuiviHebdo, false);
    EXPECT_TRUE(s[0].Couvrant && s[1].Couvrant);
    std::vector<CP> recap;
    // Civility is left out, as if hidden, so the names take positions 0 and 1 and the groups are
    // numbered from the columns really shown.
    for (const TColonneProfesseurCFA& c : ColonnesProfesseursCFA({.Affichage = A::RecapAnnuel}))
        if (c.Genre != CP::ColProfCivilite)
            recap.push_back(c.Genre);
    const std::vector<TEnteteColonneCFA> r = EntetesProfesseursCFA(recap, A::RecapAnnuel, false);
    EXPECT_TRUE(r[0].Couvrant && r[1].Couvrant);
    // Contribution, T1, T2 and T3 are the four base columns of the recap.
    EXPECT_EQ(r[2].Premiere, 2);
    EXPECT_EQ(r[2].Derniere, 5);
    EXPECT_EQ(r[6].Premiere, 6);
    // The year's figures run to the end of the list, whatever its length.
    EXPECT_EQ(r[6].Derniere, int32_t(recap.size()) - 1);
}

TEST(LargeursCFA, SupplementDuNomEtDuPrenom)
{
    struct Cas
    {
        int32_t titre, liste, retrait, attendu;
    };
    // Traced: 1010 gives 10 / 2 - 4 = 1; 1009 gives 9 / 2 = 4, then 0; 900 gives -50, brought to
    // 0. A title of 3000 is capped at 350 before the deduction, hence 346.
    const Cas cas[] = {
        {1010, 1000, 4, 1}, {1009, 1000, 4, 0}, {1008, 1000, 4, 0}, {900, 1000, 4, 0},
        {1010, 1000, 0, 5}, {3000, 1000, 4, 346}, {3000, 1000, 0, 350},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(SupplementNomPrenomCFA(c.titre, c.liste, c.retrait), c.attendu) << c.titre << " " << c.retrait;
    // The recap takes 32 from the name and the statutory base 15, so both displays are tried.
    EXPECT_EQ(LargeurColonneProfesseurCFA(CP::ColProfNom, A::RecapAnnuel, 4), 135 - 32);
    EXPECT_EQ(LargeurColonneProfesseurCFA(CP::ColProfNom, A::BaseStatutaire, 1), 95 - 15);
    EXPECT_EQ(LargeurColonneProfesseurCFA(CP::ColProfT1MaxHebdo, A::BaseStatutaire, 7), 59 - 10);
    // Level 0 lies below the range and must give the width of level 1.
    EXPECT_EQ(LargeurColonneProfesseurCFA(CP::ColProfHC, A::RecapAnnuel, 0), 45);
}

// ---- in-place edits

class SaisieCelluleCFAEssai : public ::testing::Test
{
protected:
    // Reads the record again at each call, so an edit starts from what the preceding one left.
    TResultatSaisieCFA Saisir(CP AColonne, TypeEditionCFA AEdition, uint32_t AProf)
    {
        return SaisirCelluleCFA(M, AColonne, AEdition, AProf, M.Lire(AProf), S);
    }
    test::TMondeListesProfesseursCFAEssai M;
    test::TSaisieCelluleCFAEssai S;
};

TEST_F(SaisieCelluleCFAEssai, MoisDeTravailDeUnADouze)
{
    struct Cas
    {
        int32_t saisi;
        bool envoye;
    };
    // Both bounds and their outer neighbours, plus a negative number.
    const Cas cas[] = {{0, false}, {1, true}, {12, true}, {13, false}, {-1, false}};
    for (const Cas& c : cas) {
        // Emptied at each turn, so that the size checked below counts the changes of this case
        // alone.
        M.Changements.clear();
        S.Entier = c.saisi;
        const TResultatSaisieCFA r = Saisir(CP::ColProfNbMois, TypeEditionCFA::Entier, M.Dupont);
        // The bounds are handed to the entry, yet the simulated entry can still return 0 or 13, so
        // the edit must check the value again itself.
        EXPECT_EQ(S.Min, 1);
        EXPECT_EQ(S.Max, 12);
        EXPECT_EQ(r.Modifie, c.envoye) << c.saisi;
        EXPECT_EQ(M.Changements.size(), c.envoye ? 1 : 0) << c.saisi;
    }
    // 12 was the last accepted value; the later 13 and -1 did not alter the record.
    EXPECT_EQ(M.Lire(M.Dupont).NombreMoisDeTravail, 12);
}

TEST_F(SaisieCelluleCFAEssai, ProtegeRefuseOuServiceRefuseAvecSonMessage)
{
    M.Proteges.insert(M.Dupont);
    S.Minutes = 600;
    EXPECT_FALSE(Saisir(CP::ColProfApportAnnuel, TypeEditionCFA::Duree, M.Dupont).Modifie);
    EXPECT_EQ(M.Messages, QStringList{QStringLiteral("protégé Dupont")});
    // The protection is tested before the entry opens, so the user does not type a value in vain.
    EXPECT_EQ(S.Saisies, 0);
    EXPECT_TRUE(M.Changements.isEmpty());
    // The protection guards the contribution only: T1 goes to the service, which refuses.
    M.Messages.clear();
    // From here the service answers with this text instead of accepting.
    M.Refus = QStringLiteral("Refusé par le serveur");
    const TResultatSaisieCFA r = Saisir(CP::ColProfT1, TypeEditionCFA::Duree, M.Dupont);
    EXPECT_FALSE(r.Modifie);
    EXPECT_FALSE(r.Continuer);
    EXPECT_EQ(M.Messages, QStringList{QStringLiteral("Refusé par le serveur")});
    // The attempt is recorded although it was refused, which shows that the refusal came from the
    // service and not from an earlier test.
    EXPECT_EQ(M.Changements.size(), 1);
    EXPECT_EQ(M.Lire(M.Dupont).QuotiteT1, 0);
}

TEST_F(SaisieCelluleCFAEssai, QuotiteEnMinutesVersCentiemesEtConsultation)
{
    S.Minutes = 90;
    EXPECT_TRUE(Saisir(CP::ColProfT1, TypeEditionCFA::Duree, M.Martin).Modifie);
    // 90 minutes are an hour and a half, stored as 150 centi-hours.
    EXPECT_EQ(M.Lire(M.Martin).QuotiteT1, 150);
    // The entry still holds 90 minutes, but a cancelled ending must discard them.
    S.Fin = TypeFinSaisie::Annulee;
    EXPECT_FALSE(Saisir(CP::ColProfT1, TypeEditionCFA::Duree, M.Martin).Modifie);
    // Restored, so that the next refusal cannot come from the cancelled ending.
    S.Fin = TypeFinSaisie::Validee;
    M.Consult = true;
    M.Changements.clear();
    EXPECT_FALSE(Saisir(CP::ColProfT1, TypeEditionCFA::Duree, M.Martin).Modifie);
    EXPECT_TRUE(M.Changements.isEmpty());
}

TEST_F(SaisieCelluleCFAEssai, CiviliteChoisieOuProtegee)
{
    // Left without a choice: nothing sent.
    EXPECT_FALSE(Saisir(CP::ColProfCivilite, TypeEditionCFA::Civilite, M.Dupont).Modifie);
    EXPECT_TRUE(M.Changements.isEmpty());
    TypeCivilite madame;
    madame.Nom = QStringLiteral("Mme");
    // Created in the base first, so that the number chosen below refers to an existing civility.
    const uint32_t mme = M.B.Base->XiCivilite()->CreerCS(madame);
    M.CiviliteChoisie = mme;
    EXPECT_TRUE(Saisir(CP::ColProfCivilite, TypeEditionCFA::Civilite, M.Dupont).Modifie);
    EXPECT_EQ(M.Lire(M.Dupont).NumeroCivilite, mme);
    // One refresh for one accepted change; leaving the dialog without a choice caused none.
    EXPECT_EQ(M.Rafraichissements, 1);
    // A protected teacher: the message, and no dialog.
    M.Proteges.insert(M.Martin);
    EXPECT_FALSE(Saisir(CP::ColProfCivilite, TypeEditionCFA::Civilite, M.Martin).Modifie);
    // Dupont's two attempts each opened the dialog; the protected Martin added no third one.
    EXPECT_EQ(M.ChoixCivilite, 2);
    EXPECT_EQ(M.Messages, QStringList{QStringLiteral("protégé Martin")});
}

// A status is chosen, then confirmed with the box that carries the weekly contributions along;
// left at either step nothing is sent; a refusal shows the service's text.
TEST_F(SaisieCelluleCFAEssai, StatutChoisiPuisConfirme)
{
    // Holds the numbers the base gave to the created statuses; the cases refer to them by rank.
    uint32_t statuts[3] = {};
    for (int i = 0; i < 3; ++i) {
        TypeStatutProfesseur st;
        st.Nom = QStringLiteral("Statut %1").arg(i);
        statuts[i] = M.B.Base->XiStatutProfesseur()->CreerCS(st);
    }
    // choisi: the rank of the status chosen (-1: none).
    struct Cas
    {
        int choisi;
        bool confirme, repercuter;
        std::optional<QString> refus;
        bool envoye, repercute, modifie;
    };
    // Together the cases cover no choice, a choice not confirmed, acceptance with and without
    // carrying over, and a refusal. In the last one the change is sent but the record is not
    // modified.
    const Cas cas[] = {
        {-1, true, false, std::nullopt, false, false, false},
        {0, false, true, std::nullopt, false, false, false},
        {0, true, true, std::nullopt, true, true, true},
        {1, true, false, std::nullopt, true, false, true},
        {2, true, false, QStringLiteral("Statut refusé"), true, false, false},
    };
    for (const Cas& c : cas) {
        M.Changements.clear();
        M.Messages.clear();
        // The sign is tested before indexing, since rank -1 stands for no choice.
        M.StatutChoisi = c.choisi >= 0 ? std::optional<uint32_t>(statuts[c.choisi]) : std::nullopt;
        M.StatutConfirme = c.confirme;
        M.Repercuter = c.repercuter;
        M.Refus = c.refus;
        // Read before the edit because the status carries over between cases: after the fourth
        // case Dupont has status 1, and the refused change to status 2 must leave it there.
        const uint32_t avant = M.Lire(M.Dupont).NumeroStatut;
        const TResultatSaisieCFA r = Saisir(CP::ColProfStatut, TypeEditionCFA::Statut, M.Dupont);
        EXPECT_EQ(r.Modifie, c.modifie) << c.choisi;
        EXPECT_FALSE(r.Continuer);
        // The recorded change has the form number:statut=number, with a final "+" when the
        // contributions are carried along. The rank is used just for a change that is sent, so -1
        // does not index the array.
        const QString attendu = c.envoye ? QStringLiteral("%1:statut=%2%3")
                                               .arg(M.Dupont)
                                               .arg(statuts[c.choisi])
                                               .arg(c.repercute ? QStringLiteral("+") : QString())
                                         : QString();
        EXPECT_EQ(M.Changements.isEmpty() ? QString() : M.Changements.front(), attendu) << c.choisi;
        EXPECT_EQ(M.Lire(M.Dupont).NumeroStatut, c.modifie ? statuts[c.choisi] : avant);
        // A message is expected for a refusal alone; leaving the choice or the confirmation stays
        // silent.
        EXPECT_EQ(M.Messages, c.refus ? QStringList{*c.refus} : QStringList{});
    }
}

// The name goes trimmed to the service; an emptied name is not sent.
TEST_F(SaisieCelluleCFAEssai, NomTaperOuVide)
{
    S.Texte = QStringLiteral("  Durand ");
    EXPECT_TRUE(Saisir(CP::ColProfNom, TypeEditionCFA::Nom, M.Martin).Modifie);
    EXPECT_EQ(M.Lire(M.Martin).Nom, QStringLiteral("Durand"));
    // Blanks only: the name becomes empty after trimming, so the edit must test it once trimmed,
    // not as typed.
    S.Texte = QStringLiteral("   ");
    M.Changements.clear();
    EXPECT_FALSE(Saisir(CP::ColProfNom, TypeEditionCFA::Nom, M.Martin).Modifie);
    EXPECT_TRUE(M.Changements.isEmpty());
    // The name from the first edit is still in place.
    EXPECT_EQ(M.Lire(M.Martin).Nom, QStringLiteral("Durand"));
}

// The first argument is the edited column, the second the sort column. The number of months asks
// for a new sort even under the name; the contribution does so under the annual gap but not under
// the name. The name and the first name matter just when the list is sorted by that same column.
TEST(ChangeLeTriCFA, SelonColonneEditeeEtColonneDeTri)
{
    EXPECT_TRUE(ChangeLeTriCFA(CP::ColProfNbMois, CP::ColProfNom));
    EXPECT_TRUE(ChangeLeTriCFA(CP::ColProfApportAnnuel, CP::ColProfEcartAnnuel));
    EXPECT_FALSE(ChangeLeTriCFA(CP::ColProfApportAnnuel, CP::ColProfNom));
    EXPECT_TRUE(ChangeLeTriCFA(CP::ColProfPrenom, CP::ColProfPrenom));
    EXPECT_FALSE(ChangeLeTriCFA(CP::ColProfPrenom, CP::ColProfNom));
    EXPECT_TRUE(ChangeLeTriCFA(CP::ColProfNom, CP::ColProfNom));
    EXPECT_FALSE(ChangeLeTriCFA(CP::ColProfNom, CP::ColProfPrenom));
}

} // namespace
} // namespace orv
