/*
 * Drives the client session against a test server by handing each side's output to the other as
 * byte arrays, so a test decides where a read is cut or joined. The fixture creates the
 * certificates once for the suite; its helpers run the exchange loop that a caller would write and
 * bring a session to the established state. From there a test announces that a message is due,
 * feeds bytes, checks the exchange state and collects the text, in that order. Failures are
 * checked by their message as well as by the state they leave.
 */
#include "mail/tls/InfoConnexionTLS.h"
#include "mail/tls/SessionTLSClient.h"
#include "mail/testing/CertificatsEssai.h"
#include "mail/testing/ServeurTLSMemoireEssai.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

using namespace orv;
using E = TypeEtatEchangeTLS;
using S = TypeEtatSessionTLS;
using test::TServeurTLSMemoireEssai;

namespace {

// The record lengths of a stretch of TLS bytes (each record: type, version, length, body).
QList<int> Enregistrements(const QByteArray& AOctets)
{
    QList<int> r;
    // Five bytes are needed to read a header, so a header cut at the end is not counted. The body
    // is not compared with what remains: a last record whose body is cut still adds its announced
    // length.
    for (qsizetype i = 0; i + 5 <= AOctets.size();) {
        // The length is in the header's last two bytes, high byte first. Without the uchar casts a
        // byte above 0x7F could be extended as a negative number. Bytes 0x40 and 0x11 give 16401.
        const int n = (uchar(AOctets[i + 3]) << 8) | uchar(AOctets[i + 4]);
        r << n;
        i += 5 + n;
    }
    return r;
}

class SessionTLS : public ::testing::Test
{
protected:
    // Optional, so that the directory is created when the suite starts and removed when it ends,
    // not at the program's static initialisation and exit.
    static inline std::optional<QTemporaryDir> FDossier;
    static inline test::TCertificatsEssai FCertificats;
    static inline QString FErreurCertificats;

    static void SetUpTestSuite()
    {
        FDossier.emplace();
        // A failure is kept as text for SetUp to report in each test. The default text is needed
        // because SetUp takes an empty string for success.
        if (!FCertificats.Creer(FDossier->path(), &FErreurCertificats) && FErreurCertificats.isEmpty())
            FErreurCertificats = QStringLiteral("certificats non créés");
    }
    static void TearDownTestSuite() { FDossier.reset(); }

    // A fatal assertion in SetUp keeps the test's body from running without certificates.
    void SetUp() override { ASSERT_TRUE(FErreurCertificats.isEmpty()) << FErreurCertificats.toStdString(); }

    // The server's chain is accepted only through this authority: with default options the
    // handshake fails, as LeServeurEstVerifie checks.
    static TOptionsSessionTLS Options()
    {
        TOptionsSessionTLS o;
        o.FichierAutorites = FCertificats.Autorite;
        return o;
    }
    static TServeurTLSMemoireEssai::TOptions OptionsServeur()
    {
        // The values go by position and must keep the order TOptions declares. A test that needs
        // another setting changes it by name on its copy.
        return {FCertificats.CertificatServeur, FCertificats.CleServeur, false, QString(), QString()};
    }

    // Moves the bytes between the two sides until the client's exchange is over or it fails;
    // what the server answers to the client's last token is left in AReste.
    static TStatut Negocier(TSessionTLSClient& AClient, TServeurTLSMemoireEssai& AServeur, QByteArray* AReste = nullptr)
    {
        // The bound turns an exchange that never settles into an ordinary return, which Etablir
        // then detects by the state, instead of a test that hangs.
        for (int i = 0; i < 20 && AClient.EtatEchange() != E::eetHorsEchange; ++i) {
            QByteArray reponse;
            // Sending hands the token over and takes the server's answer in one step. When the
            // client only waits, the server is called with no bytes, in case it still has
            // something to give. Decrypted bytes stop the loop, since collecting them is left to
            // the test.
            if (AClient.EtatEchange() == E::eetPreteAEnvoyer)
                reponse = AServeur.Recevoir(AClient.DonneesChiffreesAEnvoyer());
            else if (AClient.EtatEchange() == E::eetAttenteDonnees)
                reponse = AServeur.Recevoir({});
            else
                break;
            // Taking the last token ends the exchange inside DonneesChiffreesAEnvoyer, so the
            // state is looked at again before the answer is fed. By then the answer no longer
            // belongs to the handshake, and the caller decides what to do with it.
            if (AClient.EtatEchange() == E::eetHorsEchange) {
                if (AReste)
                    *AReste = reponse;
                break;
            }
            // The client needs bytes and the server gave none: another turn would bring nothing
            // new.
            if (reponse.isEmpty() && AClient.EtatEchange() == E::eetAttenteDonnees)
                break;
            if (!reponse.isEmpty())
                if (TStatut s = AClient.TraiterDonneesChiffreesRecues(reponse); !s)
                    return s;
        }
        // Success means that no call failed, not that the handshake is complete; callers look at
        // Etat for that.
        return TStatut::Succes();
    }

    // A session established with the server; the tickets TLS 1.3 sends afterwards read too.
    static void Etablir(TSessionTLSClient& AClient, TServeurTLSMemoireEssai& AServeur, const QString& ANom = "localhost")
    {
        // The helper returns void because the fatal assertions of GoogleTest need a function
        // without a result.
        ASSERT_TRUE(AServeur.Erreur().isEmpty()) << AServeur.Erreur().toStdString();
        ASSERT_TRUE(AClient.Initialiser(ANom));
        EXPECT_EQ(AClient.Etat(), S::estInitEnCours);
        EXPECT_EQ(AClient.EtatEchange(), E::eetPreteAEnvoyer);
        QByteArray apres;
        const TStatut s = Negocier(AClient, AServeur, &apres);
        ASSERT_TRUE(s) << s.Message().toStdString();
        ASSERT_EQ(AClient.Etat(), S::estInitialisee);
        ASSERT_EQ(AClient.EtatEchange(), E::eetHorsEchange);
        ASSERT_TRUE(AServeur.Etablie());
        // Tickets carry no text, so reading them leaves the session in eetAttenteDonnees, not in
        // eetHorsEchange. In TLS 1.2 the server's message comes last and is consumed inside
        // Negocier, so this stays empty.
        if (!apres.isEmpty()) {
            ASSERT_TRUE(AClient.TraiterDonneesChiffreesRecues(apres));
            EXPECT_EQ(AClient.EtatEchange(), E::eetAttenteDonnees);
        }
    }
};

} // namespace

TEST(InfoConnexionTLS, Noms)
{
    struct Cas
    {
        TInfosConnexionTLS Infos;
        const char* Texte;
    };
    namespace I = InfosTLS;
    // Plain numbers stand beside the constants: 0x6602 and 0x2400 equal CalgRC2 and CalgRSASign,
    // while 0x80000000 has no constant in the header and is known to the name table alone.
    const Cas cas[] = {
        {{I::TLS1_2Client, I::CalgAES128, 128, I::CalgSHA, 160, I::CalgRSAKeyX, 2048},
         "Protocole : SP_PROT_TLS1_2_CLIENT / CALG_AES_128 [128] / CALG_SHA [160] / CALG_RSA_KEYX [2048]"},
        {{I::TLS1Client, 0x6602, 40, I::CalgMD5, 128, 0x2400, 512},
         "Protocole : SP_PROT_TLS1_CLIENT / CALG_RC2 [40] / CALG_MD5 [128] / CALG_RSA_SIGN [512]"},
        {{I::TLS1_1Client, I::CalgRC4, 128, I::CalgSHA, 160, I::CalgDHEphem, 1024},
         "Protocole : SP_PROT_TLS1_1_CLIENT / CALG_RC4 [128] / CALG_SHA [160] / CALG_DH_EPHEM [1024]"},
        {{I::SSL3Client, I::CalgRC4, 128, I::CalgSHA, 160, I::CalgKEAKeyX, 1024},
         "Protocole : SP_PROT_SSL3_CLIENT / CALG_RC4 [128] / CALG_SHA [160] / CALG_KEA_KEYX [1024]"},
        {{0x80000000, I::CalgAES128, 128, I::CalgSHA, 160, I::CalgRSAKeyX, 2048},
         "Protocole : SP_PROT_UNI_CLIENT / CALG_AES_128 [128] / CALG_SHA [160] / CALG_RSA_KEYX [2048]"},
        // TLS 1.3, AES-GCM, SHA-384 and ECDHE have no name of the traces: their values.
        {{I::TLS1_3Client, 0x1302, 256, I::CalgSHA384, 384, 0, 253},
         "Protocole inconnu : $00002000 / Chiffrement : $00001302 [256] / Hachage : $0000800D [384] / Échange des clés : 0 [253]"},
        {{I::TLS1_2Client, I::CalgAES256, 256, I::CalgSHA256, 256, I::CalgECDHEphem, 256},
         "Protocole : SP_PROT_TLS1_2_CLIENT / Chiffrement : $00006610 [256] / Hachage : $0000800C [256] / "
         "Échange des clés : 44550 [256]"},
    };
    // toStdString gives UTF-8, so the accented letters of the expected texts must be compiled as
    // UTF-8 too.
    for (const Cas& c : cas)
        EXPECT_EQ(DescriptionConnexionTLS(c.Infos).toStdString(), c.Texte);
}

TEST_F(SessionTLS, NegociationEtDonneesDansLesDeuxSens)
{
    TServeurTLSMemoireEssai serveur(OptionsServeur());
    TSessionTLSClient client(Options());
    Etablir(client, serveur);
    // With no version imposed the two sides agree on TLS 1.3, whose bit 0x2000 has no name. The
    // check stops before the cipher's number, which depends on the suite chosen.
    EXPECT_TRUE(client.InfoTLS().startsWith(QStringLiteral("Protocole inconnu : $00002000 / Chiffrement : $")))
        << client.InfoTLS().toStdString();

    const TStatutOu<QByteArray> s = client.ChiffrerDonnees("EHLO poste\r\n");
    ASSERT_TRUE(s);
    // Encrypted data comes back directly from ChiffrerDonnees. It does not pass through
    // DonneesChiffreesAEnvoyer and leaves the exchange state as it was.
    const QByteArray enregistrements = s.Valeur();
    (void)serveur.Recevoir(enregistrements);
    EXPECT_EQ(serveur.Clair(), "EHLO poste\r\n");
    // Since encrypting does not change the exchange state, the caller has to say that an answer is
    // due; a loop that stops at eetHorsEchange could otherwise end before reading it.
    client.UnMessageDoitArriver();
    EXPECT_EQ(client.EtatEchange(), E::eetAttenteDonnees);
    ASSERT_TRUE(client.TraiterDonneesChiffreesRecues(serveur.Ecrire("250 OK\r\n")));
    EXPECT_EQ(client.EtatEchange(), E::eetDonneesRecues);
    EXPECT_EQ(client.DonneesRecuesDechiffrees(), "250 OK\r\n");
    EXPECT_EQ(client.EtatEchange(), E::eetHorsEchange);
    // Empty input produces no record. The fallback "x" would appear below if the call had failed,
    // which tells an empty success from a failure.
    const TStatutOu<QByteArray> vide = client.ChiffrerDonnees({});
    EXPECT_TRUE(vide);
    EXPECT_TRUE(vide.ValeurOu("x").isEmpty());

    // The closing: the alert is the last token; once taken the session is closed.
    ASSERT_TRUE(client.Finaliser());
    // Finaliser only queues the alert. The session becomes estFinalisee, and its engine is
    // released, when the token is taken just below.
    EXPECT_EQ(client.Etat(), S::estFinalEnCours);
    EXPECT_EQ(client.EtatEchange(), E::eetPreteAEnvoyer);
    (void)serveur.Recevoir(client.DonneesChiffreesAEnvoyer());
    EXPECT_EQ(client.Etat(), S::estFinalisee);
    EXPECT_EQ(client.EtatEchange(), E::eetHorsEchange);
    // The client's state does not prove that the alert arrived, so the server is asked too.
    EXPECT_TRUE(serveur.FermeeParLeClient());
}

TEST_F(SessionTLS, FinDeNegociationEtUnEnregistrementDansUneLecture)
{
    // In TLS 1.2 the server's last handshake message comes after the client's: the server's
    // greeting can follow it in the same read.
    TServeurTLSMemoireEssai::TOptions o = OptionsServeur();
    // Under TLS 1.3 the client sends the last handshake message, and this order of messages would
    // not occur.
    o.TLS12Seulement = true;
    TServeurTLSMemoireEssai serveur(o);
    ASSERT_TRUE(serveur.Erreur().isEmpty());
    TSessionTLSClient client(Options());
    ASSERT_TRUE(client.Initialiser("localhost"));
    // Read from the inside out: the client's first token goes to the server, and its answer comes
    // back to the client, which then has its second token ready.
    ASSERT_TRUE(client.TraiterDonneesChiffreesRecues(serveur.Recevoir(client.DonneesChiffreesAEnvoyer())));
    ASSERT_EQ(client.EtatEchange(), E::eetPreteAEnvoyer);
    // Taking this token does not end the exchange, because the engine still reported that it needs
    // data: the state becomes eetAttenteDonnees and the session is still being initialised.
    const QByteArray fin = serveur.Recevoir(client.DonneesChiffreesAEnvoyer());
    EXPECT_EQ(client.EtatEchange(), E::eetAttenteDonnees);
    ASSERT_TRUE(serveur.Etablie());
    // One call does two jobs: PoursuivreNegociation completes the handshake, then decrypts the
    // bytes left over from the same read. As text was found, TerminerEchange chooses
    // eetDonneesRecues over eetHorsEchange. Without that second step the greeting would stay in
    // the engine while the client waited for bytes already received.
    ASSERT_TRUE(client.TraiterDonneesChiffreesRecues(fin + serveur.Ecrire("220 smtp.lycee.fr ESMTP\r\n")));
    EXPECT_EQ(client.Etat(), S::estInitialisee);
    EXPECT_EQ(client.EtatEchange(), E::eetDonneesRecues);
    EXPECT_EQ(client.DonneesRecuesDechiffrees(), "220 smtp.lycee.fr ESMTP\r\n");
}

TEST_F(SessionTLS, DeuxEnregistrementsPuisUnEtDemi)
{
    TServeurTLSMemoireEssai serveur(OptionsServeur());
    TSessionTLSClient client(Options());
    Etablir(client, serveur);

    client.UnMessageDoitArriver();
    // Two writes make two records. Fed as one read, they must come out joined, in the order
    // written.
    const QByteArray un = serveur.Ecrire("250-un\r\n");
    const QByteArray deux = serveur.Ecrire("250 deux\r\n");
    ASSERT_TRUE(client.TraiterDonneesChiffreesRecues(un + deux));
    EXPECT_EQ(client.EtatEchange(), E::eetDonneesRecues);
    EXPECT_EQ(client.DonneesRecuesDechiffrees(), "250-un\r\n250 deux\r\n");

    // One record and a half: the first is decrypted, the half waits for its end.
    client.UnMessageDoitArriver();
    const QByteArray premier = serveur.Ecrire("premier");
    // The record is longer than its 300 bytes of text, so a cut at 100 falls inside its body, past
    // the header.
    const QByteArray second = serveur.Ecrire(QByteArray(300, 'b'));
    ASSERT_TRUE(client.TraiterDonneesChiffreesRecues(premier + second.left(100)));
    // "premier" is already decrypted here but is not announced: RecuEnAttente reports the
    // unfinished record, and the session asks for its end first. Both texts are then collected
    // together.
    EXPECT_EQ(client.EtatEchange(), E::eetAttenteDonnees);
    ASSERT_TRUE(client.TraiterDonneesChiffreesRecues(second.mid(100)));
    EXPECT_EQ(client.EtatEchange(), E::eetDonneesRecues);
    EXPECT_EQ(client.DonneesRecuesDechiffrees(), "premier" + QByteArray(300, 'b'));

    // A record cut anywhere, a byte at a time.
    client.UnMessageDoitArriver();
    const QByteArray troisieme = serveur.Ecrire("221 au revoir\r\n");
    // Stops one byte short, so that the last byte is fed apart. The cuts also fall inside the
    // five-byte header, where the record's length is not yet known, and each must leave the
    // session waiting without an error.
    for (qsizetype i = 0; i + 1 < troisieme.size(); ++i) {
        ASSERT_TRUE(client.TraiterDonneesChiffreesRecues(troisieme.mid(i, 1)));
        ASSERT_EQ(client.EtatEchange(), E::eetAttenteDonnees) << i;
    }
    ASSERT_TRUE(client.TraiterDonneesChiffreesRecues(troisieme.right(1)));
    EXPECT_EQ(client.DonneesRecuesDechiffrees(), "221 au revoir\r\n");
}

TEST_F(SessionTLS, QuaranteMilleOctetsEnTroisEnregistrements)
{
    TServeurTLSMemoireEssai serveur(OptionsServeur());
    TSessionTLSClient client(Options());
    Etablir(client, serveur);
    // A TLS record carries at most 16384 bytes of plain text, so 40000 bytes need three: 16384,
    // 16384 and 7232.
    QByteArray donnees(40000, '\0');
    // As 31 is odd, any 256 bytes in a row take every value once, zero included: data treated as
    // text ending at a zero would come back short.
    for (qsizetype i = 0; i < donnees.size(); ++i)
        donnees[i] = char(i * 31);
    const TStatutOu<QByteArray> s = client.ChiffrerDonnees(donnees);
    ASSERT_TRUE(s);
    const QByteArray enregistrements = s.Valeur();
    EXPECT_EQ(Enregistrements(enregistrements).size(), 3);
    (void)serveur.Recevoir(enregistrements);
    EXPECT_EQ(serveur.Clair(), donnees);
}

TEST_F(SessionTLS, LeServeurFermeLaSession)
{
    TServeurTLSMemoireEssai serveur(OptionsServeur());
    TSessionTLSClient client(Options());
    Etablir(client, serveur);
    client.UnMessageDoitArriver();
    // The alert comes with no data. Dechiffrer sees the closing and goes straight to estFinalisee
    // without passing through estFinalEnCours, and with nothing to collect the exchange is over at
    // once.
    ASSERT_TRUE(client.TraiterDonneesChiffreesRecues(serveur.Fermer()));
    EXPECT_EQ(client.Etat(), S::estFinalisee);
    EXPECT_EQ(client.EtatEchange(), E::eetHorsEchange);
    EXPECT_TRUE(client.DonneesRecuesDechiffrees().isEmpty());
}

TEST_F(SessionTLS, DescriptionDUneConnexionTLS12)
{
    TServeurTLSMemoireEssai::TOptions o = OptionsServeur();
    o.TLS12Seulement = true;
    // An RSA key exchange with AES-128 and SHA-1: each part has an entry in the name tables, so
    // the whole line can be compared. The 160 is the length of a SHA-1 digest in bits.
    o.Chiffrements = QStringLiteral("AES128-SHA");
    TServeurTLSMemoireEssai serveur(o);
    TSessionTLSClient client(Options());
    Etablir(client, serveur);
    EXPECT_EQ(client.InfoTLS().toStdString(),
              "Protocole : SP_PROT_TLS1_2_CLIENT / CALG_AES_128 [128] / CALG_SHA [160] / CALG_RSA_KEYX [2048]");
}

TEST_F(SessionTLS, LesEchecsDisentLeurRaison)
{
    // Data before the session is established, and after it is closed, is refused with its reason.
    const QString nonEtablie = QStringLiteral("La session TLS n'est pas établie.");
    {
        TServeurTLSMemoireEssai serveur(OptionsServeur());
        TSessionTLSClient client(Options());
        // Initialiser has not been called yet; the state alone refuses the data, before the engine
        // is used.
        const TStatutOu<QByteArray> avant = client.ChiffrerDonnees("EHLO poste\r\n");
        ASSERT_FALSE(avant);
        EXPECT_EQ(avant.Message(), nonEtablie);
        Etablir(client, serveur);
        ASSERT_TRUE(client.Finaliser());
        (void)serveur.Recevoir(client.DonneesChiffreesAEnvoyer()); // the server's answer is not awaited
        // Taking the closing token released the engine, so the check of the state has to come
        // before any encryption.
        const TStatutOu<QByteArray> apres = client.ChiffrerDonnees("QUIT\r\n");
        ASSERT_FALSE(apres);
        EXPECT_EQ(apres.Message(), nonEtablie);
    }
    // A record altered on the way fails the reading with the library's reason.
    TServeurTLSMemoireEssai serveur(OptionsServeur());
    TSessionTLSClient client(Options());
    Etablir(client, serveur);
    client.UnMessageDoitArriver();
    QByteArray altere = serveur.Ecrire("250 OK\r\n");
    // The end of the record holds its authentication tag. Flipping one bit there keeps the length
    // right, so the record is seen as whole and fails its integrity check instead of waiting for
    // more bytes.
    altere[altere.size() - 1] = char(altere[altere.size() - 1] ^ 0x01);
    const TStatut lu = client.TraiterDonneesChiffreesRecues(altere);
    ASSERT_FALSE(lu);
    EXPECT_TRUE(lu.Message().startsWith(QStringLiteral("Impossible de sécuriser l'échange avec TLS (0x")))
        << lu.Message().toStdString();
    // Dechiffrer returns on the failure before it adds anything to the collected text.
    EXPECT_TRUE(client.DonneesRecuesDechiffrees().isEmpty());
}

TEST_F(SessionTLS, LeServeurEstVerifie)
{
    // Autorites chooses between the test authority and the system's store, and Raison is a part of
    // the library's text that the message must contain.
    struct Cas
    {
        const char* Nom;
        bool Autorites;
        const char* Raison;
    };
    // A name the certificate does not carry, and a chain the system does not trust: the system's
    // defaults check the server, they do not let anything through.
    const Cas cas[] = {
        {"autre.exemple", true, "hostname mismatch"},
        {"127.0.0.2", true, "IP address mismatch"},
        {"localhost", false, "unable to get local issuer certificate"},
    };
    for (const Cas& c : cas) {
        TServeurTLSMemoireEssai serveur(OptionsServeur());
        TSessionTLSClient client(c.Autorites ? Options() : TOptionsSessionTLS());
        // Starting succeeds even with a wrong name: the server's certificate has not arrived yet,
        // so the refusal can only come from the negotiation.
        ASSERT_TRUE(client.Initialiser(QString::fromLatin1(c.Nom)));
        const TStatut s = Negocier(client, serveur);
        ASSERT_FALSE(s) << c.Nom;
        // The code is the same for each case, so only the reason checked next tells a wrong name
        // from an unknown authority.
        EXPECT_TRUE(s.Message().startsWith(QStringLiteral("Impossible de sécuriser l'échange avec TLS (0x0A000086 - ")))
            << s.Message().toStdString();
        EXPECT_TRUE(s.Message().contains(QLatin1String(c.Raison))) << s.Message().toStdString();
        // The failed step leaves the session in estInitEnCours; it is Abandonner that turns this
        // into estErreur and ends the exchange.
        client.Abandonner();
        EXPECT_EQ(client.Etat(), S::estErreur);
        EXPECT_EQ(client.EtatEchange(), E::eetHorsEchange);
    }
    // The address the certificate names is accepted.
    TServeurTLSMemoireEssai serveur(OptionsServeur());
    TSessionTLSClient client(Options());
    Etablir(client, serveur, QStringLiteral("127.0.0.1"));
}

TEST_F(SessionTLS, CertificatClient)
{
    TServeurTLSMemoireEssai::TOptions o = OptionsServeur();
    // With authorities for clients set, the server asks for a certificate and refuses a client
    // that has none.
    o.AutoritesClients = FCertificats.Autorite;
    {
        // Without a certificate the handshake goes on, and the server's refusal names the
        // authority it accepts.
        TServeurTLSMemoireEssai serveur(o);
        TSessionTLSClient client(Options());
        ASSERT_TRUE(client.Initialiser("localhost"));
        QByteArray refus;
        TStatut s = Negocier(client, serveur, &refus);
        // If the refusal came during the handshake, s has already failed and this is skipped.
        // Otherwise the client finished before the server judged it, and the refusal waits in
        // refus until it is read as data.
        if (s && client.Etat() == S::estInitialisee) { // TLS 1.3: the refusal comes after the handshake
            client.UnMessageDoitArriver();
            s = client.TraiterDonneesChiffreesRecues(refus);
        }
        ASSERT_FALSE(s);
        EXPECT_EQ(s.Message(), QStringLiteral("Impossible de trouver un certificat client pour poursuivre l'échange TLS - "
                                              "Autorité de certification : CN=Orvanel Essai AC"));
        EXPECT_TRUE(serveur.SujetCertificatClient().isEmpty());
    }
    // The PKCS#12 file is opened with its passphrase and the PEM file with none; both must present
    // the same subject to the server.
    for (const bool p12 : {true, false}) {
        TServeurTLSMemoireEssai serveur(o);
        TOptionsSessionTLS options = Options();
        options.FichierCertificatClient = p12 ? FCertificats.ClientP12 : FCertificats.ClientPem;
        options.MotDePasseCertificatClient = p12 ? FCertificats.MotDePasseP12 : QString();
        TSessionTLSClient client(options);
        Etablir(client, serveur);
        EXPECT_EQ(serveur.SujetCertificatClient(), "/CN=Professeur Essai") << p12;
        EXPECT_TRUE(serveur.Erreur().isEmpty()) << serveur.Erreur().toStdString();
    }
    // A certificate that cannot be read fails at the start, naming the file.
    TOptionsSessionTLS options = Options();
    options.FichierCertificatClient = FCertificats.ClientP12;
    // The file exists and only its passphrase is wrong, so the message must come from reading it.
    options.MotDePasseCertificatClient = QStringLiteral("faux");
    TSessionTLSClient client(options);
    const TStatut s = client.Initialiser("localhost");
    ASSERT_FALSE(s);
    EXPECT_TRUE(s.Message().startsWith(QStringLiteral("Le certificat client « %1 » ne peut être lu").arg(FCertificats.ClientP12)))
        << s.Message().toStdString();
    // Initialiser returns on the failure before it changes the state, so the session looks as if
    // it had never been started, not as one in error.
    EXPECT_EQ(client.Etat(), S::estNonInitialisee);
}
