// The recipient chooser of booking requests: candidates in their order, initial ticks over
// several requests, what a validation sends to the request service (additions, the removal of
// recipients no longer allowed, removals, the reason), the failures told once, and a run of the
// real selection box with its reason memo.

#include "screens/demandes/destinataires/CandidatsDestinataires.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/saisie/SXSkinMemo.h"
#include "controls/selection/ContenuEssai.h"
#include "controls/selection/SXSelec.h"
#include "controls/testing/ClicsEssai.h"
#include "core/objet/ObjetInterfacable.h"
#include "data/acces/ServicesOV.h"
#include "platform/rtl/Exception.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/demandes/destinataires/FrameDecoSelecDestinataire.h"

#include <gtest/gtest.h>

#include <map>

namespace orv {
namespace {

using G = TypeGenreAdministre;

TypeAdministre Utilisateur(uint32_t N) { return {G::User, N}; }
TypeAdministre Groupe(uint32_t N) { return {G::Grp, N}; }

// Short form such as "U5" or "G10", the same as in the service's journal; Ligne also uses it to
// compare parties.
QString Texte(const TypeAdministre& A) { return (A.Genre == G::User ? QStringLiteral("U") : QStringLiteral("G")) + QString::number(A.NumeroAdministre); }

// Notes every call as a line; refuses the additions of the listed parties.
class TServiceDestinatairesEssai : public TObjetInterfacable, public virtual IServiceDemandeReservation
{
public:
    ORV_INTERFACES(TObjetInterfacable, IServiceDemandeReservation)

    uint32_t CreerHistoriqueCours(uint32_t, uint32_t, uint32_t, uint32_t) override { return 0; }
    // The chooser does not call this; the empty body only completes the interface.
    void CreerRelationReservationHistoriqueCoursRessource(uint32_t, uint32_t, const TypeDomaine&) override {}
    IPtr<IResultat> AjouterDestinatairesTableau(const std::vector<uint32_t>& ADemandes, const std::vector<uint32_t>& AUtilisateurs,
                                                const std::vector<uint32_t>& AGroupes, uint32_t ACopie,
                                                TypeOptionOperationTableau) override
    {
        // Noted before any refusal, so a refused addition still appears in the journal.
        Noter(QStringLiteral("+"), ADemandes, AUtilisateurs, AGroupes, ACopie);
        // Refuses holds group numbers only; a user with the same number is accepted. The
        // exception's text is what the user should finally read.
        for (uint32_t g : AGroupes)
            if (Refuses.count(g))
                throw Exception(QStringLiteral("Groupe %1 refusé").arg(g));
        // The chooser takes a null result without an exception as a success, which is what
        // triggers the removal of the recipients no longer allowed.
        return {};
    }
    IPtr<IResultat> SupprimerDestinatairesTableau(const std::vector<uint32_t>& ADemandes, const std::vector<uint32_t>& AUtilisateurs,
                                                  const std::vector<uint32_t>& AGroupes, uint32_t ACopie,
                                                  TypeOptionOperationTableau) override
    {
        Noter(QStringLiteral("-"), ADemandes, AUtilisateurs, AGroupes, ACopie);
        return {};
    }
    IPtr<IResultat> ModifierMotifTransfertTableau(const std::vector<uint32_t>& ADemandes, const QString& AMotif,
                                                  TypeOptionOperationTableau) override
    {
        QStringList d;
        for (uint32_t n : ADemandes)
            d << QString::number(n);
        // Here the requests are listed by number, while Noter gives only how many there are. Both
        // arguments are replaced in one pass, so a percent sign in the reason is not taken for a
        // place marker.
        Journal << QStringLiteral("motif %1: %2").arg(d.join(','), AMotif);
        return {};
    }

    void Noter(const QString& ASens, const std::vector<uint32_t>& ADemandes, const std::vector<uint32_t>& AUtilisateurs,
               const std::vector<uint32_t>& AGroupes, uint32_t ACopie)
    {
        QStringList l;
        for (uint32_t u : AUtilisateurs)
            l << QStringLiteral("U%1").arg(u);
        for (uint32_t g : AGroupes)
            l << QStringLiteral("G%1").arg(g);
        // "+U2 on 1 by 7" reads: user 2 added to one request by the connected user's copy 7. Users
        // come before groups when a call carries both.
        Journal << QStringLiteral("%1%2 on %3 by %4").arg(ASens, l.join(','), QString::number(ADemandes.size()),
                                                         QString::number(ACopie));
    }

    std::set<uint32_t> Refuses;
    QStringList Journal;
};

// Gives each test a context whose callbacks read the fixture's maps when called. A test may
// therefore fill Destinataires and Motifs after SetUp, but must do so before building the chooser,
// whose constructor reads the recipients.
class ChoixDestinataires : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The placeholder needs a known text here, because the tests type it into reasons and
        // expect Appliquer to find it.
        ASSERT_TRUE(Traductions.Charger({{"EcrChoixDestinataireDemandeTexteOrigine", "<motif d'origine>"},
                                         {"EcrChoixDestinataireDemande", "Destinataires"}}));
        // Groups 1 (copy 10) and 2 (copy 20); Alice in 2, Bob in 1, the supervisor in none.
        C.Candidats = {{Groupe(20), 0, 2, 0, QStringLiteral("Secrétariat")},
                       {Utilisateur(1), 1, 2, 0, QStringLiteral("Alice")},
                       {Groupe(10), 0, 1, 0, QStringLiteral("Direction")},
                       {Utilisateur(2), 2, 1, 0, QStringLiteral("Bob")},
                       {Utilisateur(9), 3, 0, 0, QStringLiteral("Superviseur")}};
        // A request missing from the map gets an empty entry, that is, no recipients.
        C.Destinataires = [this](uint32_t D) { return Destinataires[D]; };
        C.MotifTransfert = [this](uint32_t D) { return Motifs[D]; };
        // Hands out the fixture's own service object, so the test can read the journal of the
        // calls the chooser made.
        C.Service = [this] { return IPtr<IServiceDemandeReservation>(Service.get()); };
        C.CopieUtilisateurConnecte = 7;
        C.Message = [this](const QString& M) { Messages << M; };
    }
    // Finds a row by party, so the tests need not depend on the sort order. The -1 for an unknown
    // party is skipped by Appliquer, and would show as a line missing from the journal.
    int32_t Ligne(const TCandidatsDestinataires& ACandidats, const TypeAdministre& A)
    {
        for (int32_t i = 0; i < ACandidats.NombreLignes(); ++i)
            if (Texte(ACandidats.Candidats()[size_t(i)].Administre) == Texte(A))
                return i;
        return -1;
    }

    test::TTraductionsEssai Traductions;
    TContexteDestinatairesDemandes C;
    std::map<uint32_t, TypeTableauAdministre> Destinataires;
    std::map<uint32_t, QString> Motifs;
    IPtr<TServiceDestinatairesEssai> Service = CreerPartage<TServiceDestinatairesEssai>();
    QStringList Messages;
};

TEST_F(ChoixDestinataires, TheSupervisorComesFirstThenEachGroupWithItsUsers)
{
    // The request has no recipients: the order comes from the candidates alone, which SetUp
    // deliberately lists unsorted.
    TCandidatsDestinataires c(C, {1});
    QStringList lignes;
    for (int32_t i = 0; i < c.NombreLignes(); ++i) {
        bool gras = false;
        const QString texte = c.Texte(i, gras);
        lignes << texte + (gras ? QStringLiteral(" (gras)") : QString());
    }
    EXPECT_EQ(lignes, (QStringList{"  Superviseur", "Direction (gras)", "  Bob", "Secrétariat (gras)", "  Alice"}));
}

// Over two requests, group 10 is counted once (undetermined), user 1 twice (ticked) and group 20
// not at all (unticked).
TEST_F(ChoixDestinataires, AGroupOfOneRequestOnlyStartsUndeterminedAndLeftSoChangesNothing)
{
    Destinataires[1] = {Groupe(10), Utilisateur(1)};
    Destinataires[2] = {Utilisateur(1)};
    TCandidatsDestinataires c(C, {1, 2});
    EXPECT_EQ(c.CocheInitiale(Ligne(c, Groupe(10))), TypeEtatCoche::cEtatMixte);
    EXPECT_EQ(c.CocheInitiale(Ligne(c, Utilisateur(1))), TypeEtatCoche::cEtatCoche);
    EXPECT_EQ(c.CocheInitiale(Ligne(c, Groupe(20))), TypeEtatCoche::cEtatDecoche);
    EXPECT_EQ(c.MotifInitial(), QStringLiteral("<motif d'origine>"));

    // No row has changed, so no addition or removal is expected. The reason is sent all the same,
    // and as the memo holds just the placeholder, the mark replaces it entirely.
    c.Appliquer({}, {}, c.MotifInitial());
    EXPECT_EQ(Service->Journal, QStringList{QStringLiteral("motif 1,2: <<CHAINEAREMPLACER>>")})
        << "nothing but the reason, each request keeping its own";
    EXPECT_TRUE(Messages.isEmpty());
}

TEST_F(ChoixDestinataires, ARecipientNoLongerAllowedGoesWithTheFirstAddition)
{
    // User 5 no longer administers nor modifies: he is not a candidate.
    Destinataires[1] = {Utilisateur(5), Groupe(10)};
    Motifs[1] = QStringLiteral("Salle trop petite");
    TCandidatsDestinataires c(C, {1});
    // Only user 5 is set aside; group 10 is a candidate and is counted on its row instead.
    ASSERT_EQ(c.HorsListe().size(), 1u);
    EXPECT_EQ(c.MotifInitial(), QStringLiteral("Salle trop petite"));
    // The additions are given in reverse: group 20 is on row 3 and user 2 on row 2. Sorting sends
    // user 2 first, user 5 is removed straight after that success and not again after group 20,
    // and the requested removal of group 10 comes next.
    c.Appliquer({Ligne(c, Groupe(20)), Ligne(c, Utilisateur(2))}, {Ligne(c, Groupe(10))}, QStringLiteral("Voir le secrétariat"));
    EXPECT_EQ(Service->Journal, (QStringList{"+U2 on 1 by 7", "-U5 on 1 by 7", "+G20 on 1 by 7", "-G10 on 1 by 7",
                                             "motif 1: Voir le secrétariat"}));
}

// Only the placeholder is replaced; the text before and after it reaches the service untouched, in
// a single call for both requests.
TEST_F(ChoixDestinataires, WordsAroundThePlaceholderWrapEachRequestsReason)
{
    TCandidatsDestinataires c(C, {1, 2});
    c.Appliquer({}, {}, QStringLiteral("Urgent : <motif d'origine> (vu)"));
    EXPECT_EQ(Service->Journal, QStringList{QStringLiteral("motif 1,2: Urgent : <<CHAINEAREMPLACER>> (vu)")});
}

// The refusal leaves the addition unsuccessful, so user 5 is not removed. The reason still goes
// out, empty here, which explains the journal's last entry ending after the colon.
TEST_F(ChoixDestinataires, AFailedAdditionIsToldOnceAndRemovesNothing)
{
    Destinataires[1] = {Utilisateur(5)};
    Service->Refuses = {10};
    TCandidatsDestinataires c(C, {1});
    c.Appliquer({Ligne(c, Groupe(10))}, {}, QString());
    EXPECT_EQ(Service->Journal, (QStringList{"+G10 on 1 by 7", "motif 1: "}))
        << "the recipient no longer allowed stays";
    // The message is the text of the service's exception, not the general wording prepared for a
    // failed addition.
    EXPECT_EQ(Messages, QStringList{QStringLiteral("Groupe 10 refusé")});
}

// Runs the same path through the real box: ticks and memo text made by simulated input must arrive
// as the rows and reason given to the service.
TEST_F(ChoixDestinataires, TheBoxTicksAndTheMemoGoToTheService)
{
    Destinataires[1] = {Groupe(10)};
    Motifs[1] = QStringLiteral("Ancien");
    int actualisations = 0;
    QStringList lignes;
    ChoisirDestinatairesDemandes(
        C, {1}, nullptr, [&] { ++actualisations; },
        [&](TSXSelec* ABoite, TFrameDecoSelecDestinataire* AFrame) {
            test::Pendant(ABoite, [&, AFrame](TSXSelec* B) {
                EXPECT_EQ(B->NbChoix(), 5);
                // Row 1 is group 10, already a recipient of the only request: one out of one gives
                // a full tick.
                EXPECT_EQ(B->EtatCoche(1), TypeEtatCoche::cEtatCoche) << "Direction";
                EXPECT_EQ(AFrame->MotifTransfertEdit()->toPlainText(), QStringLiteral("Ancien"));
                // Row 0 is the supervisor, user 9, unticked at first, so this click is the only
                // change of tick.
                test::CliquerItem(B, 0);
                test::TaperDansLeMemo(*AFrame->MotifTransfertEdit(), QStringLiteral("Nouveau"));
                test::CliquerBouton(*B->BoutonValider());
            });
        });
    // Group 10 stays ticked and is not sent again; only the changed row and the new reason reach
    // the service.
    EXPECT_EQ(Service->Journal, (QStringList{"+U9 on 1 by 7", "motif 1: Nouveau"}));
    // One validation calls the refresh callback once, however many service calls it made.
    EXPECT_EQ(actualisations, 1);
}

} // namespace
} // namespace orv
