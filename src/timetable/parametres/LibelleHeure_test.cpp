/*
 * Checks the clock-text routines, the hour labels of a time grid and the display text of a place
 * against worked values. The first three tests call the free routines alone. The others use a
 * fixture that starts each test with 20 places over 10 hours, so 30 minutes a place, and labels
 * filled from 08h00. A test that needs another step changes the grid and fills again, because
 * labels are computed at filling. Changes go through a recording persistence, so a test can count
 * the commands, replay them on a second object and roll them back.
 */
#include "timetable/parametres/LibelleHeure.h"

#include "core/serialisation/NetException.h"
#include "domain/testing/ParametresEssai.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "runtime/testing/TraductionsEssai.h"
#include "timetable/parametres/RequetesParametresTemps.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

using P = TypePositionPlage;

// A time grid of APlaces places a day over AHeures hours, set directly (as a stored layout
// would), and the hour labels over it with a recording persistence.
class LibelleHeure : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FLibelles = Creer<TParametresLibelleHeure>(&FGrille);
        FPersistance = LierPersistanceFactice(*FLibelles);
        // The grid must hold usable numbers before Initialiser fills the labels from it. Here 20 /
        // 10 gives 2 places an hour, so place 19 ends at 18h00.
        Grille(20, 10);
        FLibelles->Initialiser();
    }
    // The labels let go of the recording persistence before the fixture's members are destroyed.
    void TearDown() override { FLibelles->SetPersistanceParametresBase(nullptr); }

    // Changes the grid alone: labels already filled keep their texts and flags until
    // RemplirLibelleHeures runs again.
    void Grille(uint32_t APlaces, uint32_t AHeures)
    {
        FGrille.FPlacesParJour = APlaces;
        FGrille.FHeuresParJour = AHeures;
    }

    // Declared before FLibelles and so destroyed after it, since the labels hold a plain pointer
    // to this grid.
    TParametresTemps FGrille;
    Possede<TParametresLibelleHeure> FLibelles;
    TPersistanceParametresFactice* FPersistance = nullptr;
};

} // namespace

TEST(TexteHeure, MinutesDUnTexte)
{
    // Minutes that cannot be used are dropped and the hours count alone: "8h75", "8h305" and
    // "8hh3" all give 480. A single minute digit stands for tens, so "08h5" is 8 * 60 + 50 = 530.
    // The hours are not held to 23, as seven digits still pass, but a text of eight characters is
    // refused.
    const struct
    {
        const char* Texte;
        int32_t Minutes;
    } cas[] = {{"8", 480},       {"8h", 480},      {"8h30", 510},     {"08h5", 530},      {"8h75", 480},
               {"23h59", 1439},  {"8h305", 480},   {"h8", 9999999},   {"8:30", 9999999},  {"", 9999999},
               {"12345678", 9999999}, {"1234567", 1234567 * 60}, {" 8h00", 9999999}, {"8hh3", 480}};
    for (const auto& c : cas)
        EXPECT_EQ(TexteHeureEnMinutes(QString::fromUtf8(c.Texte)), c.Minutes) << c.Texte;
}

TEST(TexteHeure, TexteDUneHeure)
{
    // 23:60 carries one hour and becomes 24:00, which only the modulo turns into "00h00". For
    // 0:-15 the carry goes the other way: 45 minutes and hour -1, which takes 24 more and gives
    // 23.
    const struct
    {
        int32_t Heures, Minutes;
        QChar Remplissage;
        bool Modulo;
        const char* Texte;
    } cas[] = {{8, 5, u'0', false, "08h05"},  {8, 5, u' ', false, "8h05"},   {23, 60, u'0', true, "00h00"},
               {23, 60, u'0', false, "24h00"}, {0, -15, u'0', true, "23h45"}, {14, 0, u'0', true, "14h00"},
               {26, 10, u'0', true, "02h10"}};
    for (const auto& c : cas)
        EXPECT_EQ(HeureMinutesEnTexteAvecRemplissage(c.Heures, c.Minutes, c.Remplissage, c.Modulo),
                  QString::fromUtf8(c.Texte))
            << c.Texte;
    EXPECT_EQ(HeureMinutesEnTexte(7, 45, true), QStringLiteral("07h45"));
}

TEST(TexteHeure, FormeDesLibelles)
{
    // The form is stricter on length than the parser but accepts a leading blank: " 8h30" passes
    // here, while "8h30", which TexteHeureEnMinutes reads, has only four characters and fails.
    const struct
    {
        const char* Texte;
        bool Valide;
    } cas[] = {{"08h30", true}, {" 8h30", true}, {"8h30", false}, {"08:30", false}, {"08h3a", false}, {"x8h30", false}};
    for (const auto& c : cas)
        EXPECT_EQ(EstLibelleHeureValide(QString::fromUtf8(c.Texte)), c.Valide) << c.Texte;
}

// Visibility follows the place number, not the clock: at 4 places an hour from 7h45 only the
// starts of places 0, 4, 8... and the ends of places 3, 7... are shown.
TEST_F(LibelleHeure, RemplissageAQuatrePlacesParHeure)
{
    // 40 places over 10 hours make steps of 15 minutes. Place 40, the slot after the last place,
    // therefore starts at 7h45 + 40 * 15 minutes = 17h45.
    Grille(40, 10);
    FLibelles->RemplirLibelleHeures(0, QStringLiteral("7h45"));
    const struct
    {
        uint32_t Place;
        const char* Debut;
        const char* Fin;
        bool DebutVisible, FinVisible;
    } cas[] = {{0, "07h45", "08h00", true, false},
               {1, "08h00", "08h15", false, false},
               {3, "08h30", "08h45", false, true},
               {4, "08h45", "09h00", true, false},
               {40, "17h45", "18h00", true, false}};
    for (const auto& c : cas) {
        EXPECT_EQ(FLibelles->GetLibelleHeure(P::H_Debut, c.Place), QString::fromUtf8(c.Debut)) << c.Place;
        EXPECT_EQ(FLibelles->GetLibelleHeure(P::H_Fin, c.Place), QString::fromUtf8(c.Fin)) << c.Place;
        EXPECT_EQ(FLibelles->GetVisibleEcran(P::H_Debut, c.Place), c.DebutVisible) << c.Place;
        EXPECT_EQ(FLibelles->GetVisibleImpression(P::H_Debut, c.Place), c.DebutVisible) << c.Place;
        EXPECT_EQ(FLibelles->GetVisibleEcran(P::H_Fin, c.Place), c.FinVisible) << c.Place;
    }
    // Filling sends nothing.
    EXPECT_TRUE(FPersistance->Commandes.isEmpty());
}

TEST_F(LibelleHeure, UneNouvelleBaseCommenceAHuitHeures)
{
    EXPECT_EQ(FLibelles->GetLibelleHeure(P::H_Debut, 0), QStringLiteral("08h00"));
    EXPECT_EQ(FLibelles->GetLibelleHeure(P::H_Fin, 1), QStringLiteral("09h00"));
    EXPECT_FALSE(FLibelles->GetVisibleEcran(P::H_Fin, 0));
    // Place 0 ends at 08h30, inside an hour, and place 1 ends at 09h00, on a whole one, so only
    // the second end is shown.
    EXPECT_TRUE(FLibelles->GetVisibleEcran(P::H_Fin, 1));
    // Filling from a later place keeps the earlier labels.
    FLibelles->RemplirLibelleHeures(10, QStringLiteral("14h"));
    EXPECT_EQ(FLibelles->GetLibelleHeure(P::H_Debut, 9), QStringLiteral("12h30"));
    EXPECT_EQ(FLibelles->GetLibelleHeure(P::H_Debut, 10), QStringLiteral("14h00"));
    // The slot after the last place is filled too.
    EXPECT_EQ(FLibelles->GetLibelleHeure(P::H_Debut, 20), QStringLiteral("19h00"));
}

// The labels hold 145 places: a grid of more, or one without whole places an hour, is refused
// before anything is written.
TEST_F(LibelleHeure, GrilleInutilisableRefuseeAvantToutEcrit)
{
    // Each grid breaks a limit: 145 places exceed the day's 144 though 29 an hour would do, 20
    // places over 30 hours leave 0 whole places an hour, and zero hours would mean a division by
    // zero.
    const struct
    {
        uint32_t Places, Heures;
    } grilles[] = {{145, 5}, {1000, 10}, {20, 30}, {0, 10}, {20, 0}, {610, 10}};
    for (const auto& g : grilles) {
        Grille(g.Places, g.Heures);
        EXPECT_THROW(FLibelles->RemplirLibelleHeures(0, QStringLiteral("7h")), EExceptionParametresTemps)
            << g.Places << "/" << g.Heures;
        // Still the text written by SetUp, which shows that the refusal came before the first
        // label was touched.
        EXPECT_EQ(FLibelles->GetLibelleHeure(P::H_Debut, 0), QStringLiteral("08h00"));
    }
    EXPECT_THROW(FLibelles->GetLibelleHeure(P::H_Debut, 145), ERangeError);
}

TEST_F(LibelleHeure, ModificationEnvoyeeEtRejouee)
{
    // The transaction must be open before the first change, so that the rollback at the end has a
    // state to return to.
    FPersistance->EnTransaction = true;
    FLibelles->SetLibelleHeure(P::H_Fin, 3, QStringLiteral("10h05 et plus"));
    ASSERT_EQ(FPersistance->Commandes.size(), 1);
    const auto d = TPersistanceParametresFactice::Dictionnaire(FPersistance->Commandes[0]);
    EXPECT_EQ(FPersistance->Commandes[0].Identifiant, TParametresLibelleHeure::cModifLibelle);
    EXPECT_EQ(d.GetCardinal(QStringLiteral("POS")), 1u);
    EXPECT_EQ(d.GetCardinal(QStringLiteral("PLA")), 3u);
    // Cut to six characters.
    EXPECT_EQ(d.GetChaine(QStringLiteral("H")), QStringLiteral("10h05 "));

    // The held value: neither command nor backup.
    const int appels = FPersistance->NombreAppelsCheckInit;
    FLibelles->SetLibelleHeure(P::H_Fin, 3, QStringLiteral("10h05 "));
    FLibelles->SetVisibleEcran(P::H_Debut, 0, true);
    EXPECT_EQ(FPersistance->Commandes.size(), 1);
    EXPECT_EQ(FPersistance->NombreAppelsCheckInit, appels);

    FLibelles->SetVisibleImpression(P::H_Debut, 2, true);
    auto autre = Creer<TParametresLibelleHeure>(&FGrille);
    autre->Initialiser();
    for (const auto& c : FPersistance->Commandes)
        EXPECT_TRUE(autre->TraiterCommandeModification(c.Identifiant, TPersistanceParametresFactice::Dictionnaire(c)));
    EXPECT_EQ(autre->GetLibelleHeure(P::H_Fin, 3), QStringLiteral("10h05 "));
    EXPECT_TRUE(autre->GetVisibleImpression(P::H_Debut, 2));

    // A rollback gives the labels back.
    FPersistance->AnnulerTransaction();
    // The filled text again: place 3 starts at 08h00 + 3 * 30 minutes = 09h30 and ends at 10h00.
    EXPECT_EQ(FLibelles->GetLibelleHeure(P::H_Fin, 3), QStringLiteral("10h00"));
}

TEST_F(LibelleHeure, CommandeHorsDesLibellesEstUnFichierEndommage)
{
    // 145 is the first place outside the slots, which run from 0 to 144. Read from a command, it
    // is reported as a damaged file and not as the ERangeError of the getters.
    TDictionnaireParametres d;
    d.AjouterParametres({TParametresBase::MakeCardinal(0, QStringLiteral("POS")),
                         TParametresBase::MakeCardinal(145, QStringLiteral("PLA")),
                         TParametresBase::MakeBoolean(true, QStringLiteral("VE"))});
    EXPECT_THROW((void)FLibelles->TraiterCommandeModification(TParametresLibelleHeure::cModifVisibleEcran, d),
                 EExceptionLectureFichier);
    // An unknown command number is answered with false, even though the same dictionary holds a
    // bad place.
    EXPECT_FALSE(FLibelles->TraiterCommandeModification(7, d));
}

TEST_F(LibelleHeure, CoherenceDesVisibilites)
{
    // The first two changes hide the outer edges of the day, which the check must show again. The
    // next two alter starts inside the day, whose flags must pass to the end of the place before:
    // 5 to 4, and 6 to 5.
    FLibelles->SetVisibleEcran(P::H_Debut, 0, false);
    FLibelles->SetVisibleEcran(P::H_Fin, 19, false);
    FLibelles->SetVisibleEcran(P::H_Debut, 5, true);
    FLibelles->SetVisibleImpression(P::H_Debut, 6, false);
    FLibelles->VerifierCoherenceLibellesHeures();
    EXPECT_TRUE(FLibelles->GetVisibleEcran(P::H_Debut, 0));
    EXPECT_TRUE(FLibelles->GetVisibleEcran(P::H_Fin, 19));
    EXPECT_TRUE(FLibelles->GetVisibleEcran(P::H_Fin, 4));
    EXPECT_FALSE(FLibelles->GetVisibleImpression(P::H_Fin, 5));
    // Place 7 starts at 11h30 and is hidden, so the end of place 6 is hidden too.
    EXPECT_FALSE(FLibelles->GetVisibleEcran(P::H_Fin, 6));
}

TEST_F(LibelleHeure, DescriptionSQLParPlace)
{
    TStructureTable table(TypeFormatSpecifiqueSQL::FSSQL_Aucun);
    TAssociationStringObject structures(false, false);
    ASSERT_TRUE(FLibelles->GetInfosStructure(structures, &table));
    EXPECT_EQ(table.NomTable(), QStringLiteral("ORV_PARAM_BASES_LIBELHEURE"));
    ASSERT_EQ(table.NombreChamps(), 7);
    EXPECT_EQ(table.GetChamp(4)->Nom(), QStringLiteral("H_FIN"));
    EXPECT_EQ(FLibelles->NombreEnregistrements(), 20);
    TDictionnaireStructureChamp champs;
    for (int32_t i = 0; i < table.NombreChamps(); ++i)
        champs.Add(table.GetChamp(i));
    // Records count from 1 and places from 0: record 3 is place 2, which starts at 08h00 + 2 * 30
    // minutes = 09h00. The text comes back already quoted for SQL.
    FLibelles->GetValeursStructure(champs, 3);
    EXPECT_EQ(champs.GetChamp(QStringLiteral("H_PLACE"))->GetValeur(), QStringLiteral("2"));
    EXPECT_EQ(champs.GetChamp(QStringLiteral("H_DEBUT"))->GetValeur(), QStringLiteral("'09h00'"));
}

TEST_F(LibelleHeure, TexteDUnePlace)
{
    TTraductionsEssai traductions;
    ASSERT_TRUE(traductions.Charger({{QStringLiteral("SupConstLun.4"), QStringLiteral("Lun.")},
                                     {QStringLiteral("SupConstMar.4"), QStringLiteral("Mar.")}}));
    TRequetesParametresTemps requetes(&FGrille);
    TRequetesVisuLibelleHeure visu(FLibelles.get(), &requetes, &FGrille);
    // The place counts through the week, 20 to a day: 21 is place 1 of the second day, and 39 its
    // last. The end shown is that of the last place covered, so 4 places from 0 end with place 3,
    // at 10h00. A duration of 0 gives the start alone.
    EXPECT_EQ(visu.StrPlace(0, 4), QStringLiteral("Lun. 08h00-10h00"));
    EXPECT_EQ(visu.StrPlace(21, 0), QStringLiteral("Mar. 08h30"));
    EXPECT_EQ(visu.StrPlace(39, 1), QStringLiteral("Mar. 17h30-18h00"));
}
