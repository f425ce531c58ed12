#include "app/miseajour/DisqueProgramme.h"
#include "app/miseajour/FicheSkinMAJAuto.h"
#include "app/miseajour/MajAutomatique.h"

#include "app/information/OuvreurURL.h"
#include "app/testing/ServeurSoapEssai.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/socle/MessageOzm.h"
#include "core/fichiers/RegistreApplication.h"
#include "platform/system/MagasinReglages.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "controls/testing/ClicsEssai.h"

#include <QDomDocument>
#include <QLabel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orv {
namespace {

using test::TServeurSoapEssai;

// Builds the update description the server sends back. Both %1 markers take ARacine, so the root
// closes under the name it opened with; the numbers follow in the order of the markers: (9, 0, 3,
// 0) gives Version 9, SousVersion 0, Release 3, SousRelease 0.
QString MiseAJour(int V, int SV, int R, int SR, const QString& ARacine = QStringLiteral("MiseAJour"))
{
    return QStringLiteral("<%1><URLDetailMAJ>https://editeur.exemple/maj</URLDetailMAJ>"
                          "<URL>http://editeur.exemple/Setup.exe</URL><VersionCommerciale>2011</VersionCommerciale>"
                          "<Version>%2</Version><SousVersion>%3</SousVersion><Release>%4</Release>"
                          "<SousRelease>%5</SousRelease><DateMAJ>01/12/2026</DateMAJ></%1>")
        .arg(ARacine)
        .arg(V)
        .arg(SV)
        .arg(R)
        .arg(SR);
}

class MiseAJourAuto : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Checked first, since the settings roots and the program folder set below both depend on
        // this folder.
        ASSERT_TRUE(FDossier.isValid());
        // The roots are set before InitialiserRegistre, so that the registry starts on the
        // temporary folder and not on the settings of the machine running the test.
        TMagasinReglages::DefinirRacines(FDossier.filePath(QStringLiteral("machine")),
                                         FDossier.filePath(QStringLiteral("user")));
        TypeVersion v = TypeVersion::FaireVersion(9, 0, 2, 8);
        // This name comes back as the Produit element that LaDemandeIdentifieLeProgramme expects
        // in the request.
        v.SetNomApplication(QStringLiteral("ORVANEL"));
        InitialiserRegistre(v, 10);
        ASSERT_TRUE(FServeur.Demarrer());
        FContexte.Reglages.Adresse = FServeur.Adresse();
        FContexte.Reglages.CleMagique = QStringLiteral("CLE");
        FContexte.Reglages.DelaiMs = 5000;
        FContexte.DossierProgramme = FDossier.path();
        // The connection test is fixed to true, so results do not depend on the network of the
        // machine.
        FContexte.InternetConnecte = [] { return true; };
        FContexte.AfficherDialogue = [this](TFicheSkinMAJAuto& AFiche) {
            FDialogues << AFiche.LabelVersionDisponible()->text();
            // isHidden tells whether the button itself was hidden; isVisible would be false for
            // every button here, as the dialog has not been shown yet.
            FTelechargementVisible << !AFiche.BtnTelecharger()->isHidden();
            // Shown as the program shows it, for the click to reach the button; a page not opened
            // leaves the dialog up, closed then.
            if (FCliquerTelecharger) {
                // The click is queued before Afficher is called, so that it is ready once the
                // dialog is up.
                test::TPiloteBoites pilote;
                pilote.Puis([&AFiche](QWidget&) {
                    test::CliquerBouton(*AFiche.BtnTelecharger());
                    if (AFiche.isVisible())
                        AFiche.close();
                });
                AFiche.Afficher();
            }
        };
        // Keeps the text alone and answers mrOk for the user, so no box waits for a click.
        HookOzmMessage() = [this](bool, const QString& AMessage, const QString&, TOzMMsgDlgType, TOzMMsgDlgButtons,
                                  QWidget*, const TOzmFinMessage&, int32_t, bool, bool) {
            FMessages << AMessage;
            return mrOk;
        };
        // Answering true reports the page as opened without starting a browser.
        HookOuvreurURL() = [this](const QUrl& AUrl) {
            FOuvertes << AUrl;
            return true;
        };
    }
    void TearDown() override
    {
        // Both hooks are global and capture this fixture, so they are emptied before it is
        // destroyed; a later call would otherwise reach a dead object.
        HookOzmMessage() = {};
        HookOuvreurURL() = {};
        LibererRegistre();
        TMagasinReglages::DefinirRacines(QString(), QString());
    }
    void Repondre(const QString& AXml)
    {
        // The handler holds its own copy of AXml, because it runs during later requests, after the
        // caller's temporary string is gone.
        FServeur.DefinirTraitement([AXml](const auto&) { return TServeurSoapEssai::ReponseInfos(AXml); });
    }
    bool Verifier(bool ALancement)
    {
        // 9, 0, 2, 8 repeats the version registered in SetUp. The tests that check the result
        // expect false even when an update is offered, so the outcome has to be read from the
        // dialogs, messages and requests.
        return TMajLogicielSW::MAJAuto(FContexte, true, ALancement, QStringLiteral("ovm"), 0, 9, 0, 2, 8,
                                       MajOR_VersionSuperieure);
    }

    // Declared first and so destroyed last: the folder is still there while the other members go.
    QTemporaryDir FDossier;
    TServeurSoapEssai FServeur;
    TContexteMaj FContexte;
    QStringList FDialogues;
    // Filled in step with FDialogues: the same index is the same dialog.
    QList<bool> FTelechargementVisible;
    QStringList FMessages;
    QList<QUrl> FOuvertes;
    // While false, the dialog is only read and is not put on screen.
    bool FCliquerTelecharger = false;
};

TEST_F(MiseAJourAuto, TableDesVersionsOffertes)
{
    struct Cas
    {
        int V, SV, R, SR;
        // True is the check made at start-up, false the one the user asked for.
        bool Lancement;
        int DialoguesAttendus;
        bool Offre;
    };
    const Cas cas[] = {
        {9, 0, 2, 8, true, 0, false},  // equal with "higher only": nothing at start-up
        {9, 0, 2, 8, false, 1, false}, // asked: "you have the latest"
        {9, 0, 3, 0, true, 1, true},   // higher: offered
        {10, 0, 0, 0, true, 1, true},
        {9, 0, 1, 0, true, 0, false}, // lower: nothing shown, no message
        {9, 0, 1, 0, false, 0, false},
        {0, 0, 0, 0, true, 0, false}, // nothing offered
    };
    for (const Cas& c : cas) {
        // One fixture serves the whole table, so a row would otherwise count the dialogs of the
        // rows before it.
        FDialogues.clear();
        FTelechargementVisible.clear();
        FMessages.clear();
        Repondre(MiseAJour(c.V, c.SV, c.R, c.SR));
        EXPECT_FALSE(Verifier(c.Lancement)) << c.V << "." << c.SV << "." << c.R << "." << c.SR;
        // An ASSERT, because the lines below read index 0, which must exist.
        ASSERT_EQ(FDialogues.size(), c.DialoguesAttendus) << c.V << "." << c.SV << "." << c.R;
        if (c.DialoguesAttendus) {
            EXPECT_EQ(FTelechargementVisible[0], c.Offre);
            // Checks both ways: a row without an offer fails if its dialog does carry the
            // new-update text.
            EXPECT_EQ(FDialogues[0].startsWith(QStringLiteral("Nouvelle mise à jour disponible")), c.Offre)
                << FDialogues[0].toStdString();
        }
        EXPECT_TRUE(FMessages.isEmpty()) << c.V << "." << c.SV << "." << c.R;
    }
}

TEST_F(MiseAJourAuto, LaDemandeIdentifieLeProgramme)
{
    Repondre(MiseAJour(9, 0, 2, 8));
    FContexte.Options.TestServeurMaj = true;
    Verifier(true);
    // Stops here unless exactly one request came, since first() needs one.
    ASSERT_EQ(FServeur.NombreRequetes(), 1);
    const auto r = FServeur.Requetes().first();
    // The quotes are part of the action's value and are compared too.
    EXPECT_EQ(r.Action, QByteArray("\"urn:InfosDynamiques-InfosDynamiquesPort#DemanderURLMiseAJour\""));
    QDomDocument d;
    ASSERT_TRUE(d.setContent(r.Demande));
    // Each child is kept as name=value in document order, so the comparison also fails on a
    // missing, extra or moved element.
    QStringList noms;
    for (QDomElement e = d.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        noms << e.tagName() + QLatin1Char('=') + e.text();
    EXPECT_EQ(d.documentElement().tagName(), QStringLiteral("DemandeUrlMaj"));
    EXPECT_EQ(noms, (QStringList{"Produit=ORVANEL", "Composant=RIREDIVOD", "Langue=fr", "Version=9", "SousVersion=0",
                                 "Release=2", "SousRelease=8", "MagicKey=CLE", "Test=true"}));
}

TEST_F(MiseAJourAuto, RacineAutreQueMiseAJourNOffreRien)
{
    Repondre(MiseAJour(9, 0, 3, 0, QStringLiteral("Autre")));
    EXPECT_FALSE(Verifier(true));
    EXPECT_TRUE(FDialogues.isEmpty());
    EXPECT_FALSE(Verifier(false));
    ASSERT_EQ(FDialogues.size(), 1);
    EXPECT_TRUE(FDialogues[0].startsWith(QStringLiteral("Vous êtes déjà en possession de la dernière version")));
}

// SetAlerteMajActive(false) stores "0" under "MAJ Automatique", and the start-up check then stops
// before any request leaves: the count stays 0 although a higher version is waiting on the server.
TEST_F(MiseAJourAuto, ChoixMAJAutomatiqueA0NeDemandeRienAuLancement)
{
    Repondre(MiseAJour(9, 0, 3, 0));
    TMajLogicielSW::SetAlerteMajActive(false);
    EXPECT_EQ(LireValeurSession(QStringLiteral("MAJ Automatique")), QStringLiteral("0"));
    EXPECT_FALSE(Verifier(true));
    EXPECT_EQ(FServeur.NombreRequetes(), 0);
    // Asked from the menu, the choice does not matter.
    EXPECT_FALSE(Verifier(false));
    EXPECT_EQ(FServeur.NombreRequetes(), 1);
    TMajLogicielSW::SetAlerteMajActive(true);
    EXPECT_TRUE(TMajLogicielSW::AlerteMajActive());
}

TEST_F(MiseAJourAuto, ProgrammeSurDossierReseauNeDemandeJamais)
{
    struct Cas
    {
        // 64 bits wide, so that values such as 0xFF534D42, above the 32-bit signed maximum, stay
        // positive.
        int64_t Type;
        bool Reseau;
    };
    const Cas cas[] = {{0x6969, true},     {0xFF534D42, true}, {0xFE534D42, true}, {0x517B, true},
                       {0xEF53, false} /* ext4 */, {0x01021994, false} /* tmpfs */, {0x9123683E, false}};
    for (const Cas& c : cas)
        EXPECT_EQ(EstSystemeDeFichiersReseau(c.Type), c.Reseau) << std::hex << c.Type;
    // A folder whose file system cannot be read counts as not fixed: never asks.
    FContexte.DossierProgramme = FDossier.filePath(QStringLiteral("absent/ailleurs"));
    // A higher version is on offer, so the lack of a request can only come from the folder.
    Repondre(MiseAJour(9, 0, 3, 0));
    EXPECT_FALSE(Verifier(false));
    EXPECT_EQ(FServeur.NombreRequetes(), 0);
}

TEST_F(MiseAJourAuto, LeBoutonOuvreLaPageDeLaMiseAJourSansRienTelecharger)
{
    FCliquerTelecharger = true;
    Repondre(MiseAJour(9, 0, 3, 0));
    EXPECT_FALSE(Verifier(true));
    // The page opened is URLDetailMAJ, not the installer address in URL.
    EXPECT_EQ(FOuvertes, QList<QUrl>{QUrl(QStringLiteral("https://editeur.exemple/maj"))});
    // Only one request: the installer named by the answer was never fetched.
    EXPECT_EQ(FServeur.NombreRequetes(), 1);
    // A detail address outside the web is not opened.
    FOuvertes.clear();
    // Same higher version and same click; only the scheme of the detail address changes, so the
    // empty list below is due to it.
    Repondre(MiseAJour(9, 0, 3, 0).replace(QStringLiteral("https://editeur.exemple/maj"), QStringLiteral("file:///bin/sh")));
    Verifier(true);
    EXPECT_TRUE(FOuvertes.isEmpty());
}

TEST_F(MiseAJourAuto, EchecsDeConnexionExpliquesSeulementSurDemande)
{
    // An HTTP 503 is a failure to reach the service: silent at start-up, one message with the
    // details on request.
    FServeur.DefinirTraitement([](const auto&) { return TServeurSoapEssai::Reponse{503, "indisponible"}; });
    EXPECT_FALSE(Verifier(true));
    EXPECT_TRUE(FMessages.isEmpty());
    EXPECT_FALSE(Verifier(false));
    ASSERT_EQ(FMessages.size(), 1);
    EXPECT_TRUE(FMessages[0].contains(QStringLiteral("Détails : "))) << FMessages[0].toStdString();
    // A fault of the service is shown with the server's text.
    FMessages.clear();
    FServeur.DefinirTraitement([](const auto&) { return TServeurSoapEssai::Faute(QStringLiteral("produit inconnu")); });
    // Unlike the 503, a SOAP fault gives a message at start-up too.
    EXPECT_FALSE(Verifier(true));
    ASSERT_EQ(FMessages.size(), 1);
    EXPECT_TRUE(FMessages[0].contains(QStringLiteral("Message du serveur : produit inconnu")));
    // No address: nothing is sent.
    FMessages.clear();
    // Earlier checks in this test have already sent requests, so the total is compared with this
    // one and not with 0.
    const int avant = FServeur.NombreRequetes();
    FContexte.Reglages.Adresse.clear();
    EXPECT_FALSE(Verifier(false));
    EXPECT_EQ(FServeur.NombreRequetes(), avant);
}

} // namespace
} // namespace orv
