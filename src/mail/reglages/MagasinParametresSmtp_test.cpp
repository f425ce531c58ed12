/*
 * Exercises the settings against a store placed in a temporary directory: defaults, round trip,
 * rights of the file, fallback to the older key, and refusal of malformed values. Most tests save
 * a full set, damage or remove one value through the store, then read again. Confirmes serves as
 * the witness: it is true when a source was read to its end and false when the defaults came back.
 */
#include "mail/reglages/MagasinParametresSmtp.h"

#include "core/outils/CryptageBuffer.h"
#include "core/outils/Hexa.h"
#include "platform/system/MagasinReglages.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orv;

namespace {

constexpr TypeRacineReglages U = TypeRacineReglages::Utilisateur;

// The smallest set that ParametresSmtpIncomplets accepts: the port comes from the defaults, and
// copies and authentication stay off. Tests start from it and change what they need.
TypeParametresSmtp Complets()
{
    TypeParametresSmtp p;
    p.Confirmes = true;
    p.NomServeur = QStringLiteral("smtp.lycee.fr");
    p.NomExpediteur = QStringLiteral("Vie scolaire");
    p.AdresseExpediteur = QStringLiteral("vie.scolaire@lycee.fr");
    return p;
}

class ParametresSmtpReglages : public ::testing::Test
{
protected:
    // GoogleTest builds a new fixture for each test, so each one starts with an empty directory,
    // removed along with the fixture.
    QTemporaryDir FDir;

    // Must come before any access to the store, so that the tests read and write under FDir and
    // not in the settings of the user who runs them.
    void SetUp() override { TMagasinReglages::DefinirRacines(FDir.filePath("machine"), FDir.filePath("user")); }
    void TearDown() override { TMagasinReglages::DefinirRacines(QString(), QString()); }

    // An ASSERT in a helper leaves the helper and not the test, which goes on after the failure is
    // recorded.
    static void Ecrire(const QString& ACle, const QString& ANom, const QVariant& AValeur)
    {
        ASSERT_TRUE(TMagasinReglages::Ecrire(U, ACle, ANom, AValeur));
    }
    // The store has no value deletion: the key is written again without that value.
    static void Effacer(const QString& ANom)
    {
        // This list must name each value that EcrireParametresSmtp writes: one left out would
        // vanish along with the value to remove, and a test could then fail or pass for the wrong
        // reason. The proxy values are not in it and do not survive a call.
        const QString noms[] = {"NomServeur", "PortIpServeur", "NomExpediteur", "AdresseExpediteur", "AdresseReponse",
                                "ConserverUneCopie", "AdresseDesCopies", "TousEnCopieCachee", "AvecAuthentification",
                                "Identifiant", "MotDePasseCrypte", "MotDePasse", "TLSImplicite", "IgnorerStartTls",
                                "TimeOut"};
        QList<QPair<QString, QVariant>> valeurs;
        bool trouve = false;
        for (const QString& nom : noms) {
            QVariant v;
            if (!TMagasinReglages::Lire(U, CleParametresSmtp(), nom, v))
                continue;
            if (nom == ANom)
                trouve = true;
            else
                valeurs.append({nom, v});
        }
        // Stops on a misspelt or unwritten name, where the key would otherwise be rewritten
        // unchanged.
        ASSERT_TRUE(trouve) << ANom.toStdString();
        // The values were gathered beforehand because nothing can be read from the key after this.
        ASSERT_TRUE(TMagasinReglages::DetruireCle(U, QStringLiteral("Software\\Sarvex"), QStringLiteral("Parametres SMTP")));
        ASSERT_TRUE(TMagasinReglages::EcrireValeurs(U, CleParametresSmtp(), valeurs));
    }
};

} // namespace

TEST(ParametresSmtp, Completude)
{
    struct Cas
    {
        const char* Nom;
        void (*Changer)(TypeParametresSmtp&);
        bool Incomplets;
    };
    // Two groups depend on a switch: copies need their address, authentication needs both an
    // identifier and a password. The cases with the value but not the switch show that the value
    // alone asks for nothing more.
    const Cas cas[] = {
        {"complets", [](TypeParametresSmtp&) {}, false},
        {"non confirmés", [](TypeParametresSmtp& p) { p.Confirmes = false; }, true},
        {"sans serveur", [](TypeParametresSmtp& p) { p.NomServeur.clear(); }, true},
        {"port 0", [](TypeParametresSmtp& p) { p.PortIpServeur = 0; }, true},
        {"sans nom d'expéditeur", [](TypeParametresSmtp& p) { p.NomExpediteur.clear(); }, true},
        {"sans adresse d'expéditeur", [](TypeParametresSmtp& p) { p.AdresseExpediteur.clear(); }, true},
        {"copies sans adresse", [](TypeParametresSmtp& p) { p.ConserverUneCopie = true; }, true},
        {"copies avec adresse", [](TypeParametresSmtp& p) { p.ConserverUneCopie = true; p.AdresseDesCopies = "c@l.fr"; }, false},
        {"adresse des copies seule", [](TypeParametresSmtp& p) { p.AdresseDesCopies = "c@l.fr"; }, false},
        {"authentification sans rien", [](TypeParametresSmtp& p) { p.AvecAuthentification = true; }, true},
        {"authentification sans mot de passe",
         [](TypeParametresSmtp& p) { p.AvecAuthentification = true; p.Identifiant = "vs"; }, true},
        {"authentification sans identifiant",
         [](TypeParametresSmtp& p) { p.AvecAuthentification = true; p.MotDePasse = "x"; }, true},
        {"authentification complète",
         [](TypeParametresSmtp& p) { p.AvecAuthentification = true; p.Identifiant = "vs"; p.MotDePasse = "x"; }, false},
        {"mot de passe sans authentification", [](TypeParametresSmtp& p) { p.MotDePasse = "x"; }, false},
    };
    for (const Cas& c : cas) {
        // A new copy for each case, so that changes do not add up from one row to the next.
        TypeParametresSmtp p = Complets();
        c.Changer(p);
        EXPECT_EQ(ParametresSmtpIncomplets(p), c.Incomplets) << c.Nom;
    }
    EXPECT_TRUE(ParametresSmtpIncomplets(TypeParametresSmtp()));
}

// These defaults are also what reading gives for a missing optional value, so changing one changes
// how existing settings are read.
TEST(ParametresSmtp, ValeursParDefaut)
{
    const TypeParametresSmtp p;
    EXPECT_FALSE(p.Confirmes);
    EXPECT_EQ(p.PortIpServeur, 25);
    EXPECT_TRUE(p.TousEnCopieCachee);
    EXPECT_FALSE(p.TLSImplicite);
    EXPECT_FALSE(p.IgnorerStartTls);
    EXPECT_EQ(p.TimeOut, 10000u);
    const TypeParametresProxy x;
    EXPECT_FALSE(x.UtiliserProxy);
    EXPECT_EQ(x.PortIpProxy, 8080);
}

// Neither key exists, so both sources fail and the result is a default structure, which the dialog
// has to complete.
TEST_F(ParametresSmtpReglages, SansRienLesValeursParDefaut)
{
    const TypeParametresSmtp p = LireParametresSmtp();
    EXPECT_FALSE(p.Confirmes);
    EXPECT_TRUE(p.NomServeur.isEmpty());
    EXPECT_EQ(p.PortIpServeur, 25);
    EXPECT_TRUE(ParametresSmtpIncomplets(p));
}

TEST_F(ParametresSmtpReglages, AllerRetour)
{
    // Both sizes of the enciphered block: up to 6 characters, and beyond.
    for (const QString& motDePasse : {QStringLiteral("élève"), QStringLiteral("Un mot de passe de 26 car.")}) {
        // The values differ from the defaults, such as 587 against 25 or TousEnCopieCachee off, so
        // a field forgotten in writing or reading would show. The 5-character password takes a
        // 16-byte block, the 26-character one 26 * 2 + 4 = 56 bytes.
        TypeParametresSmtp p = Complets();
        p.PortIpServeur = 587;
        p.AdresseReponse = QStringLiteral("secretariat@lycee.fr");
        p.ConserverUneCopie = true;
        p.AdresseDesCopies = QStringLiteral("archives@lycee.fr");
        p.TousEnCopieCachee = false;
        p.AvecAuthentification = true;
        p.Identifiant = QStringLiteral("vie.scolaire");
        p.MotDePasse = motDePasse;
        p.TLSImplicite = true;
        p.IgnorerStartTls = true;
        // A stored 0 must come back as 0 and not as the default of 10000, which is for a missing
        // value.
        p.TimeOut = 0;
        ASSERT_TRUE(EcrireParametresSmtp(p));
        const TypeParametresSmtp lu = LireParametresSmtp();
        EXPECT_TRUE(lu.Confirmes);
        EXPECT_EQ(lu.NomServeur, p.NomServeur);
        EXPECT_EQ(lu.PortIpServeur, 587);
        EXPECT_EQ(lu.NomExpediteur, p.NomExpediteur);
        EXPECT_EQ(lu.AdresseExpediteur, p.AdresseExpediteur);
        EXPECT_EQ(lu.AdresseReponse, p.AdresseReponse);
        EXPECT_TRUE(lu.ConserverUneCopie);
        EXPECT_EQ(lu.AdresseDesCopies, p.AdresseDesCopies);
        EXPECT_FALSE(lu.TousEnCopieCachee);
        EXPECT_TRUE(lu.AvecAuthentification);
        EXPECT_EQ(lu.Identifiant, p.Identifiant);
        EXPECT_EQ(lu.MotDePasse, motDePasse);
        EXPECT_TRUE(lu.TLSImplicite);
        EXPECT_TRUE(lu.IgnorerStartTls);
        EXPECT_EQ(lu.TimeOut, 0u);

        // The password never lies in the file in clear, and its block has the stored form's size.
        QVariant bloc;
        ASSERT_TRUE(TMagasinReglages::Lire(U, CleParametresSmtp(), "MotDePasseCrypte", bloc));
        EXPECT_EQ(uint32_t(bloc.toByteArray().size()), TailleMotDePasseCrypte(motDePasse));
        QFile f(TMagasinReglages::Fichier(U));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray texte = f.readAll();
        // Both encodings are searched because "é" is two bytes in UTF-8 and one in Latin-1; a
        // single search could miss the clear text of "élève".
        EXPECT_FALSE(texte.contains(motDePasse.toUtf8()));
        EXPECT_FALSE(texte.contains(motDePasse.toLatin1()));
    }
    // The limit between the two sizes: 6 characters still fit in 16 bytes, and 7 give 7 * 2 + 4 =
    // 18.
    EXPECT_EQ(TailleMotDePasseCrypte(QStringLiteral("123456")), 16u);
    EXPECT_EQ(TailleMotDePasseCrypte(QStringLiteral("1234567")), 18u);
}

TEST_F(ParametresSmtpReglages, LeFichierEstReserveALUtilisateur)
{
    // A file made before by another program, open to every user.
    ASSERT_TRUE(TMagasinReglages::Ecrire(U, QStringLiteral("Software\\Autre"), "v", 1));
    // The rights can be set once the first write has made the file. Saving must then narrow them,
    // although the file is not new.
    ASSERT_TRUE(QFile::setPermissions(TMagasinReglages::Fichier(U), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                                                                        | QFile::ReadOther));
    ASSERT_TRUE(EcrireParametresSmtp(Complets()));
    const QFile::Permissions droits = QFileInfo(TMagasinReglages::Fichier(U)).permissions();
    EXPECT_TRUE(droits.testFlags(QFile::ReadOwner | QFile::WriteOwner));
    // Any one of these bits left set makes the expression true, whereas testFlags above asks for
    // both of the owner's bits.
    EXPECT_FALSE(droits & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                           | QFile::WriteOther | QFile::ExeOther));
}

TEST_F(ParametresSmtpReglages, SansTimeOutLeDelaiParDefaut)
{
    TypeParametresSmtp p = Complets();
    // Neither the default nor 0, so the 10000 read below can come from the default alone.
    p.TimeOut = 500;
    ASSERT_TRUE(EcrireParametresSmtp(p));
    Effacer(QStringLiteral("TimeOut"));
    const TypeParametresSmtp lu = LireParametresSmtp();
    EXPECT_TRUE(lu.Confirmes);
    EXPECT_EQ(lu.NomServeur, p.NomServeur);
    EXPECT_EQ(lu.TimeOut, 10000u);
}

TEST_F(ParametresSmtpReglages, SansMotDePasseLesReglagesPropresSontIgnores)
{
    ASSERT_TRUE(EcrireParametresSmtp(Complets()));
    Effacer(QStringLiteral("MotDePasseCrypte"));
    // The older key does not exist yet, so refusing the program's own key leaves the defaults.
    EXPECT_FALSE(LireParametresSmtp().Confirmes);

    // The older version's settings are read then.
    const QString ancienne = CleParametresInternet();
    Ecrire(ancienne, "SMTP", "smtp.ancien.fr");
    Ecrire(ancienne, "PortSMTP", "2525");
    Ecrire(ancienne, "Name", "Ancien nom");
    Ecrire(ancienne, "Email", "ancien@lycee.fr");
    // The older version's flag goes through the same reader as the program's own, which takes an
    // integer as well as text.
    Ecrire(ancienne, "UtiliserAuthentificationSMTP", 1);
    Ecrire(ancienne, "StockageParametresInternet", "ancien");
    QByteArray bloc(16, '\0');
    // The older form enciphers the 6 single-byte characters into a 16-byte block, which is then
    // stored as hexadecimal text.
    CrypterDonnees("secret", 6, bloc.data(), true, 16);
    Ecrire(ancienne, "MotDePasseSMTP", BufferEnHexa(bloc));
    const TypeParametresSmtp lu = LireParametresSmtp();
    EXPECT_TRUE(lu.Confirmes);
    EXPECT_EQ(lu.NomServeur, "smtp.ancien.fr");
    EXPECT_EQ(lu.PortIpServeur, 2525);
    EXPECT_EQ(lu.NomExpediteur, "Ancien nom");
    EXPECT_EQ(lu.AdresseExpediteur, "ancien@lycee.fr");
    EXPECT_TRUE(lu.AvecAuthentification);
    EXPECT_EQ(lu.Identifiant, "ancien");
    EXPECT_EQ(lu.MotDePasse, "secret");

    // A malformed port or password text makes that source fail too.
    Ecrire(ancienne, "PortSMTP", "25x");
    EXPECT_FALSE(LireParametresSmtp().Confirmes);
    // The port is made valid again first, so that the next refusal comes from the password text
    // alone: "ABC" has an odd number of digits.
    Ecrire(ancienne, "PortSMTP", "25");
    Ecrire(ancienne, "MotDePasseSMTP", "ABC");
    EXPECT_FALSE(LireParametresSmtp().Confirmes);
}

TEST_F(ParametresSmtpReglages, LAncienneFormeDuMotDePasse)
{
    ASSERT_TRUE(EcrireParametresSmtp(Complets()));
    // The older form is read only when the current one is missing; left in place, the empty
    // password saved above would win.
    Effacer(QStringLiteral("MotDePasseCrypte"));
    QByteArray bloc(16, '\0');
    CrypterDonnees("\xE9t\xE9", 3, bloc.data(), true, 16); // "été" in the single-byte code page
    Ecrire(CleParametresSmtp(), "MotDePasse", bloc);
    const TypeParametresSmtp lu = LireParametresSmtp();
    EXPECT_TRUE(lu.Confirmes);
    EXPECT_EQ(lu.MotDePasse, QStringLiteral("été"));
}

TEST_F(ParametresSmtpReglages, UneValeurObligatoireManquanteOuMalFormee)
{
    struct Cas
    {
        const char* Nom;
        QVariant Valeur; // invalid: the value is removed
    };
    // Covers a required value that is missing, malformed or out of range (70000 is above 65535),
    // then optional values that are there but unreadable, which fail the source too. The last row
    // gives the password as text where a byte block is expected.
    const Cas cas[] = {
        {"PortIpServeur", QVariant()},
        {"PortIpServeur", QStringLiteral("vingt-cinq")},
        {"PortIpServeur", 70000},
        {"AvecAuthentification", QVariant()},
        {"AvecAuthentification", QStringLiteral("peut-être")},
        {"TimeOut", QStringLiteral("-1")},
        {"TLSImplicite", QStringLiteral("oui")},
        {"NomServeur", QByteArray("\x01\x02", 2)},
        {"MotDePasseCrypte", QStringLiteral("en clair")},
    };
    for (const Cas& c : cas) {
        // Saved again for each case, which repairs the damage of the previous one and gives
        // Effacer a value to remove. No older key is written in this test, so a refusal shows as
        // Confirmes being false.
        ASSERT_TRUE(EcrireParametresSmtp(Complets()));
        if (c.Valeur.isValid())
            Ecrire(CleParametresSmtp(), c.Nom, c.Valeur);
        else
            Effacer(c.Nom);
        EXPECT_FALSE(LireParametresSmtp().Confirmes) << c.Nom << " " << c.Valeur.toString().toStdString();
    }
}

TEST_F(ParametresSmtpReglages, Proxy)
{
    // With no key at all the proxy is off and its port is the default.
    EXPECT_FALSE(LireParametresProxy().UtiliserProxy);
    EXPECT_EQ(LireParametresProxy().PortIpProxy, 8080);

    const QString ancienne = CleParametresInternet();
    Ecrire(ancienne, "UtiliserProxy", 1);
    Ecrire(ancienne, "ServeurProxy", "proxy.ancien");
    // Text here, since the older key's port is read as a string; an integer still held in the
    // store's memory would be refused. The program's own port below may be an integer.
    Ecrire(ancienne, "PortProxy", "3128");
    TypeParametresProxy p = LireParametresProxy();
    EXPECT_TRUE(p.UtiliserProxy);
    EXPECT_EQ(p.NomProxy, "proxy.ancien");
    EXPECT_EQ(p.PortIpProxy, 3128);

    // The program's own key holding "UtiliserProxy" wins.
    Ecrire(CleParametresSmtp(), "UtiliserProxy", 1);
    Ecrire(CleParametresSmtp(), "NomProxy", "proxy.lycee");
    Ecrire(CleParametresSmtp(), "PortIpProxy", 8888);
    p = LireParametresProxy();
    EXPECT_EQ(p.NomProxy, "proxy.lycee");
    EXPECT_EQ(p.PortIpProxy, 8888);

    // Any failure gives the defaults.
    Ecrire(CleParametresSmtp(), "PortIpProxy", "port");
    // The older key still holds a valid proxy and the program's own name is still readable, yet
    // neither is used: the empty name shows that there is no fallback and no partial result.
    p = LireParametresProxy();
    EXPECT_FALSE(p.UtiliserProxy);
    EXPECT_TRUE(p.NomProxy.isEmpty());
}
