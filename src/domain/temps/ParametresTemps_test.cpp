/*
 * Checks the time grid block against a clock the tests control. The fixture gives each test a
 * block initialised in October 2023 whose first date is then moved to Monday 4 September 2023.
 * Several tests attach a fake persistence that records the commands sent, and replay those
 * commands on a second block to show that it ends up with the same values. Others write the public
 * fields directly to reach grids that the setters refuse.
 */
#include "domain/temps/ParametresTemps.h"

#include "domain/testing/ParametresEssai.h"
#include "platform/rtl/Possede.h"
#include "runtime/testing/TraductionsEssai.h"
#include "values/testing/TexteQtEssai.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

// Monday 4 September 2023.
const TDateTime KLundiGrille = EncodeDate(2023, 9, 4);

// The clock lambda captures the fixture and reads FMaintenant at each call, so a test moves time
// by assigning that member.
class ParametresTemps : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FBloc = Creer<TParametresTemps>();
        // The clock must be set before Initialiser, which reads it for the first date and the SMS
        // date.
        FBloc->SetHorloge([this] { return FMaintenant; });
        FBloc->Initialiser();
        // Written directly rather than through the setter, so that the tests start from a fixed
        // Monday that does not depend on FMaintenant.
        FBloc->FPremiereDate = KLundiGrille;
    }
    // Detaches the fake persistence that a test may have linked, before the block itself is
    // destroyed.
    void TearDown() override { FBloc->SetPersistanceParametresBase(nullptr); }

    // A time with a fraction of a day, so that a first date that kept its time would be noticed.
    TDateTime FMaintenant = EncodeDate(2023, 10, 11) + EncodeTime(9, 30, 0, 0);
    Possede<TParametresTemps> FBloc;
};

} // namespace

TEST_F(ParametresTemps, ValeursDUneNouvelleGrille)
{
    // Initialised on Wednesday 11 October 2023 at 9:30: the Monday of that week.
    Possede<TParametresTemps> b(Creer<TParametresTemps>());
    b->SetHorloge([this] { return FMaintenant; });
    b->Initialiser();
    EXPECT_DOUBLE_EQ(b->PremiereDate(), EncodeDate(2023, 10, 9));
    // Unlike the first date, the SMS date keeps the time of day.
    EXPECT_DOUBLE_EQ(b->DateMajSMS(), FMaintenant);
    EXPECT_TRUE(b->DomaineVerrouillage().EstVide());
    EXPECT_FALSE(b->ClotureAutomatique());
    // Initialiser does not touch the working days: Monday to Saturday is what a newly built block
    // holds.
    EXPECT_EQ(b->JoursOuvres().Valeur(), JoursLundiASamedi);

    // On a Sunday, the Monday six days before; on a Monday, that day, without its time.
    FMaintenant = EncodeDate(2023, 10, 15) + EncodeTime(23, 0, 0, 0);
    b->Initialiser();
    EXPECT_DOUBLE_EQ(b->PremiereDate(), EncodeDate(2023, 10, 9));
    // One minute into a Monday: no day is taken off, only the time is dropped.
    FMaintenant = EncodeDate(2023, 10, 16) + EncodeTime(0, 1, 0, 0);
    b->Initialiser();
    EXPECT_DOUBLE_EQ(b->PremiereDate(), EncodeDate(2023, 10, 16));

    // 6 days of 20 places over 10 hours.
    EXPECT_EQ(b->PlacesParJour(), 20u);
    EXPECT_EQ(b->HeuresParJour(), 10u);
    EXPECT_EQ(b->PlacesParHeure(), 2u);
    EXPECT_TRUE(b->PlacesParHeureValides());
    EXPECT_EQ(b->PlacesParSemaine(), 120u);
    EXPECT_EQ(b->NONPLACE(), 120u);
    EXPECT_EQ(b->PlacesParSemaineMoins1(), 119);
    EXPECT_EQ(b->PlacesParJourMoins1(), 19);
    // 120 / 32 is 3 in whole numbers, and the 4 words counted below hold 128 bits, enough for 120
    // places.
    EXPECT_EQ(b->BitsetsParSemaineMoins1(), 3);
    EXPECT_EQ(b->BitsetsParSemaine(), 4);
}

// Checks the rounding of the word count: the week's places divided by 32, rounded down, plus one.
TEST_F(ParametresTemps, MotsDeBitsParSemaine)
{
    struct Cas
    {
        TypeEnsembleJoursOV Jours;
        uint32_t PlacesParJour;
        uint32_t PlacesParSemaine;
        int32_t Bitsets;
    };
    // The empty week must stay last, because the check after the loop reads the block as that row
    // left it. It still counts one word, as 0 / 32 + 1 is 1.
    const Cas cas[] = {
        {JoursLundiASamedi, 20, 120, 4},
        {TypeEnsembleJoursOV{1, 2, 3, 4}, 32, 128, 5}, // a multiple of 32 takes one word more
        {JoursLundiAVendredi, 6, 30, 1},
        {TypeEnsembleJoursOV{1}, 32, 32, 2},
        {TypeEnsembleJoursOV(), 20, 0, 1},
    };
    for (const Cas& c : cas) {
        FBloc->JoursOuvres().SetValeur(c.Jours);
        FBloc->SetPlacesParJour(c.PlacesParJour);
        // The places per day are printed on failure to tell which row is at fault.
        EXPECT_EQ(FBloc->PlacesParSemaine(), c.PlacesParSemaine) << c.PlacesParJour;
        EXPECT_EQ(FBloc->BitsetsParSemaine(), c.Bitsets) << c.PlacesParJour;
        EXPECT_EQ(FBloc->BitsetsParSemaineMoins1(), c.Bitsets - 1) << c.PlacesParJour;
    }
    // An empty week has no last place.
    EXPECT_EQ(FBloc->PlacesParSemaineMoins1(), -1);
}

TEST_F(ParametresTemps, DernieresDatesDeLAnnee)
{
    EXPECT_DOUBLE_EQ(FBloc->DerniereDate(), KLundiGrille + 364);
    // Saturday of week 52, then Friday when Saturday is not worked.
    EXPECT_DOUBLE_EQ(FBloc->DerniereDateCorrecte(), KLundiGrille + 51 * 7 + 5);
    FBloc->JoursOuvres().SetValeur(JoursLundiAVendredi);
    EXPECT_DOUBLE_EQ(FBloc->DerniereDateCorrecte(), KLundiGrille + 51 * 7 + 4);
    EXPECT_DOUBLE_EQ(FBloc->DerniereDate(), KLundiGrille + 364);
}

// Runs the clamp just outside, on and inside both ends of the year.
TEST_F(ParametresTemps, MaintenantRameneDansLAnnee)
{
    // Day 357 + 4, the last working day once Saturday is taken out of the week below.
    const TDateTime vendrediSemaine52(KLundiGrille + 51 * 7 + 4);
    FBloc->JoursOuvres().SetValeur(JoursLundiAVendredi);
    struct Cas
    {
        TDateTime Maintenant;
        TDateTime Attendu;
    };
    // Both bounds themselves come back unchanged, and a time inside the year keeps its fraction:
    // day 10.25 stays at 6:00.
    const Cas cas[] = {
        {KLundiGrille - 0.5, KLundiGrille},
        {KLundiGrille, KLundiGrille},
        {KLundiGrille + 10.25, KLundiGrille + 10.25},
        {vendrediSemaine52, vendrediSemaine52},
        // On the last working day any time after midnight is already past it.
        {vendrediSemaine52 + 0.5, vendrediSemaine52},
        {KLundiGrille + 400, vendrediSemaine52},
    };
    for (const Cas& c : cas) {
        // No call on the block is needed, since its clock reads this member the next time it is
        // asked.
        FMaintenant = c.Maintenant;
        EXPECT_DOUBLE_EQ(FBloc->NowEntrePremiereEtDerniereDate(), c.Attendu) << c.Maintenant.Valeur();
    }
}

// Follows one change from the setter to the recorded command and on to a second block.
TEST_F(ParametresTemps, PlacesParJourEnvoyeesEtRejouees)
{
    auto* persistance = LierPersistanceFactice(*FBloc);
    FBloc->SetPlacesParJour(24);
    ASSERT_EQ(persistance->Commandes.size(), 1);
    const auto& commande = persistance->Commandes.at(0);
    EXPECT_EQ(commande.Identifiant, TParametresTemps::cModifPlacesParJour);
    ASSERT_EQ(commande.Parametres.size(), 1);
    EXPECT_EQ(TPersistanceParametresFactice::Dictionnaire(commande).GetCardinal(QString()), 24u);

    // Never initialised, so it starts from the member default of 20 places; reading 24 afterwards
    // proves that the replay stored the value.
    Possede<TParametresTemps> autre(Creer<TParametresTemps>());
    EXPECT_TRUE(autre->TraiterCommandeModification(commande.Identifiant,
                                                   TPersistanceParametresFactice::Dictionnaire(commande)));
    EXPECT_EQ(autre->PlacesParJour(), 24u);

    // The held value sends nothing.
    FBloc->SetPlacesParJour(24);
    EXPECT_EQ(persistance->Commandes.size(), 1);
}

// Sends one change of each kind, replays them all, then sets held values again to show that
// nothing more goes out.
TEST_F(ParametresTemps, ChaqueModificationEnvoyeeEtRejouee)
{
    auto* persistance = LierPersistanceFactice(*FBloc);
    TPublisherParametresBase publisher;
    TAbonneParametresBase abonne;
    publisher.AbonnerATout(abonne.Callback());
    FBloc->SetPublisher(&publisher);

    TypeDomaine verrou;
    verrou.AjouterIntervalle(3, 5);
    // The six setters are called in the order of their identifiers, 0 to 5, because the replay
    // loop expects command i to carry identifier i.
    FBloc->SetPremiereDate(TDateTime(KLundiGrille + 7));
    FBloc->SetDomaineVerrouillage(verrou);
    FBloc->SetClotureAutomatique(true);
    FBloc->SetDateMajSMS(TDateTime(KLundiGrille + 1.5));
    FBloc->SetPlacesParJour(12);
    FBloc->SetHeuresParJour(12);
    ASSERT_EQ(persistance->Commandes.size(), 6);
    // Six changes were made but only the first date is published; the other setters send their
    // command and stop there.
    EXPECT_EQ(abonne.Cles, QStringList{QStringLiteral("PREMDATE")});

    Possede<TParametresTemps> autre(Creer<TParametresTemps>());
    for (int32_t i = 0; i < 6; ++i) {
        const auto& c = persistance->Commandes.at(i);
        EXPECT_EQ(c.Identifiant, i);
        EXPECT_TRUE(autre->TraiterCommandeModification(c.Identifiant, TPersistanceParametresFactice::Dictionnaire(c)));
    }
    EXPECT_DOUBLE_EQ(autre->PremiereDate(), KLundiGrille + 7);
    EXPECT_EQ(autre->DomaineVerrouillage(), verrou);
    EXPECT_TRUE(autre->ClotureAutomatique());
    EXPECT_DOUBLE_EQ(autre->DateMajSMS(), KLundiGrille + 1.5);
    EXPECT_EQ(autre->PlacesParJour(), 12u);
    EXPECT_EQ(autre->HeuresParJour(), 12u);

    // Held values: nothing sent, the first date not published again. A week set compares on
    // the weeks of the year only.
    persistance->Commandes.clear();
    abonne.Cles.clear();
    FBloc->SetPremiereDate(TDateTime(KLundiGrille + 7));
    // Setting the lowest bit adds no week of the year, so this set equals the held one although
    // its raw value is not the same.
    FBloc->SetDomaineVerrouillage(TypeDomaine(verrou.FValeur | 1u));
    FBloc->SetClotureAutomatique(true);
    FBloc->SetDateMajSMS(TDateTime(KLundiGrille + 1.5));
    FBloc->SetHeuresParJour(12);
    EXPECT_TRUE(persistance->Commandes.isEmpty());
    EXPECT_TRUE(abonne.Cles.isEmpty());
    // The publisher is local to the test while the block lives on until after TearDown, so the
    // link must be cut before it goes out of scope.
    FBloc->SetPublisher(nullptr);
}

// Covers refusal by the setters, then by replayed commands, and in both cases checks that the held
// values stay.
TEST_F(ParametresTemps, GrilleInvalideRefusee)
{
    auto* persistance = LierPersistanceFactice(*FBloc);
    persistance->EnTransaction = true;
    EXPECT_THROW(FBloc->SetHeuresParJour(0), EExceptionParametresTemps);
    EXPECT_THROW(FBloc->SetPlacesParJour(0), EExceptionParametresTemps);
    // The first value past the maximum; 144 itself is accepted further down.
    EXPECT_THROW(FBloc->SetPlacesParJour(145), EExceptionParametresTemps);
    EXPECT_EQ(FBloc->HeuresParJour(), 10u);
    EXPECT_EQ(FBloc->PlacesParJour(), 20u);
    // Zero calls show that the range check comes before any preparation of a change, not merely
    // before the store.
    EXPECT_EQ(persistance->NombreAppelsCheckInit, 0);
    EXPECT_TRUE(persistance->Commandes.isEmpty());
    FBloc->SetPlacesParJour(144);
    EXPECT_EQ(FBloc->PlacesParJour(), 144u);

    // Written out instead of EXPECT_THROW because the text of the message is checked too; FAIL is
    // reached only if nothing is thrown.
    try {
        FBloc->SetHeuresParJour(0);
        FAIL();
    } catch (EExceptionParametresTemps& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("heures par jour"))) << e.Message().toStdString();
    }

    // A replayed command carrying a refused grid fails the reading, the block unchanged.
    Possede<TParametresTemps> autre(Creer<TParametresTemps>());
    // The same refusals as above, but they come out as a reading error because
    // TraiterCommandeModification converts them.
    for (const auto& [id, valeur] : {std::pair{TParametresTemps::cModifHeuresParJour, 0u},
                                     std::pair{TParametresTemps::cModifPlacesParJour, 0u},
                                     std::pair{TParametresTemps::cModifPlacesParJour, 1000u}}) {
        TDictionnaireParametres d;
        d.AjouterParametres({TParametresBase::MakeCardinal(valeur, QString())});
        EXPECT_THROW((void)autre->TraiterCommandeModification(id, d), EExceptionLectureFichier) << id << " " << valeur;
    }
    // This block was never initialised, so 10 and 20 are the member defaults, still in place after
    // three refused commands.
    EXPECT_EQ(autre->HeuresParJour(), 10u);
    EXPECT_EQ(autre->PlacesParJour(), 20u);
    // A parameter of another kind is refused as well; unknown identifiers are ignored.
    TDictionnaireParametres entier;
    entier.AjouterParametres({TParametresBase::MakeInteger(5, QString())});
    // The handler asks for a cardinal and finds an integer, so it fails while reading the
    // parameter, before the setter runs. That exception is not converted.
    EXPECT_THROW((void)autre->TraiterCommandeModification(TParametresTemps::cModifHeuresParJour, entier), EInvalidCast);
    // 6 is one past the last identifier. The default branch returns before reading any parameter,
    // so the unsuitable dictionary does not matter here.
    EXPECT_FALSE(autre->TraiterCommandeModification(6, entier));
    EXPECT_EQ(autre->HeuresParJour(), 10u);
}

// Each count is accepted by its setter; it is their quotient that leaves the range 1 to 60.
TEST_F(ParametresTemps, PlacesParHeureHorsDeUnASoixante)
{
    // Fewer places than hours: no whole place per hour.
    FBloc->SetPlacesParJour(5);
    // 5 / 10 is 0 in whole numbers.
    EXPECT_EQ(FBloc->PlacesParHeure(), 0u);
    EXPECT_FALSE(FBloc->PlacesParHeureValides());
    FBloc->SetPlacesParJour(120);
    // The hours were still 10 after the line above, giving 12 places an hour; with 2 hours the
    // quotient reaches the upper bound.
    FBloc->SetHeuresParJour(2);
    EXPECT_EQ(FBloc->PlacesParHeure(), 60u);
    EXPECT_TRUE(FBloc->PlacesParHeureValides());
    // 122 / 2 is 61. With 121 the division would round down to 60 and still pass.
    FBloc->SetPlacesParJour(122);
    EXPECT_FALSE(FBloc->PlacesParHeureValides());
}

TEST_F(ParametresTemps, GrilleLueEndommagee)
{
    // Fields written directly, as a stored layout reading a damaged file would.
    EXPECT_NO_THROW(FBloc->VerifierGrille());
    FBloc->FHeuresParJour = 0;
    // PlacesParHeure tests for zero hours itself, so it does not divide by zero even on a damaged
    // grid.
    EXPECT_EQ(FBloc->PlacesParHeure(), 0u);
    EXPECT_FALSE(FBloc->PlacesParHeureValides());
    EXPECT_THROW(FBloc->VerifierGrille(), EExceptionParametresTemps);
    // Put back to a valid value, because VerifierGrille checks the hours first and would otherwise
    // throw for them instead of for the places.
    FBloc->FHeuresParJour = 10;
    for (uint32_t places : {0u, 145u, 100000u}) {
        FBloc->FPlacesParJour = places;
        EXPECT_THROW(FBloc->VerifierGrille(), EExceptionParametresTemps) << places;
    }
}

// Shows which state a cancelled transaction returns to when the working days and the block's own
// fields change in turn.
TEST_F(ParametresTemps, RetourArriereDeLaTransaction)
{
    auto* persistance = LierPersistanceFactice(*FBloc);
    persistance->EnTransaction = true;
    // Precedes the first change of the block's own fields, so the copy taken at that change
    // already holds Monday to Friday.
    FBloc->JoursOuvres().SetValeur(JoursLundiAVendredi);
    FBloc->SetPlacesParJour(24);
    FBloc->SetHeuresParJour(12);
    // Made after the copy, so cancelling undoes it.
    FBloc->JoursOuvres().SetValeur(JoursLundiASamedi);
    persistance->AnnulerTransaction();
    // The copy was taken at the first change of the block.
    EXPECT_EQ(FBloc->PlacesParJour(), 20u);
    EXPECT_EQ(FBloc->HeuresParJour(), 10u);
    EXPECT_EQ(FBloc->JoursOuvres().Valeur(), JoursLundiAVendredi);
}

// Checks the table name, the columns and the values written for the single record.
TEST_F(ParametresTemps, StructureSQL)
{
    TTraductionsEssai traductions;
    // The working days are written as words, so their translations must be loaded before the block
    // is described.
    ASSERT_TRUE(traductions.Charger(TraductionsJours()));
    FBloc->JoursOuvres().SetValeur(JoursLundiAVendredi);
    TypeDomaine verrou;
    verrou.Ajouter(2);
    verrou.Ajouter(10);
    FBloc->SetDomaineVerrouillage(verrou);
    // Half a day after midnight, to be found again below as 12:00:00.
    FBloc->SetDateMajSMS(TDateTime(KLundiGrille + 0.5));
    const TDescriptionSQL d = DecrireEnSQL(*FBloc);
    EXPECT_EQ(d.Table, QStringLiteral("ORV_PARAM_BASES_TEMPS"));
    // The columns come in the order in which GetInfosStructure adds its fields.
    EXPECT_EQ(d.Colonnes, (QStringList{QStringLiteral("PREMIEREDATE DATETIME"),
                                       QStringLiteral("DOMAINEVERROUILLAGE VARCHAR (160)"),
                                       QStringLiteral("CLOTUREAUTOMATIQUE VARCHAR (3)"),
                                       QStringLiteral("JOURSOUVRES VARCHAR (84)"), QStringLiteral("DATEMAJSMS DATETIME"),
                                       QStringLiteral("PLACESPARJOUR INTEGER"), QStringLiteral("HEURESPARJOUR INTEGER")}));
    // Weeks are written with two digits, so 2 becomes 02, and a false boolean is written as non.
    EXPECT_EQ(d.Valeurs, (QStringList{QStringLiteral("PREMIEREDATE='2023-09-04 00:00:00'"),
                                      QStringLiteral("DOMAINEVERROUILLAGE='02,10'"),
                                      QStringLiteral("CLOTUREAUTOMATIQUE='non'"),
                                      QStringLiteral("JOURSOUVRES='lundi, mardi, mercredi, jeudi, vendredi'"),
                                      QStringLiteral("DATEMAJSMS='2023-09-04 12:00:00'"),
                                      QStringLiteral("PLACESPARJOUR=20"), QStringLiteral("HEURESPARJOUR=10")}));
}
