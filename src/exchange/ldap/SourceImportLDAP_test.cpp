// The directory source against a real slapd the test starts on the loopback: rows, limits and
// pages, value texts, the classes' columns, the credentials and TLS.

#include "exchange/ldap/SourceImportLDAP.h"

#include "core/objet/ObjetInterfacable.h"
#include "exchange/ldap/Messages.h"
#include "exchange/moteur/CorrespondanceImport.h"
#include "exchange/testing/ChampsTexteEssai.h"
#include "exchange/testing/ServeurLDAPEssai.h"
#include "runtime/application/Progression.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <map>

namespace orv {
namespace {

using test::TServeurLDAPEssai;

// Progress display that keeps only the last value and the last maximum it was given, for the tests
// to compare. It never asks for an interruption, so a reading runs to its end.
class TProgressionLDAPEssai : public TObjetInterfacable, public virtual IProgression
{
public:
    ORV_INTERFACES(TObjetInterfacable, IProgression)

    bool Interruption() override { return false; }
    void SetChangeTitre(const QString&) override {}
    void SetTexteInfo(const QString&) override {}
    void SetValeur(uint32_t AValeur) override { Valeur = AValeur; }
    void SetValeurMin(uint32_t) override {}
    void SetValeurMax(uint32_t AValeur) override { Maximum = AValeur; }
    void Progresser(uint32_t) override {}
    void SetOptions(TSXPatienceOptions) override {}
    TSXPatienceOptions GetOptions() override { return 0; }
    void Afficher() override {}
    void Masquer() override {}

    uint32_t Valeur = 0;
    // Starts at 0, so a test expecting a reported 0 must first put another number here to tell it
    // from no report at all.
    uint32_t Maximum = 0;
};

// The entries are chosen for their differences: dupont has two cn values and a number wider than
// 32 bits, martin has no mail, orvCompteur or orvEmpreinte, and ou=vide has nothing below it. A
// blank line separates two entries, a parent comes before its children, and the double colon marks
// a value written in base64, which is how LDIF carries raw bytes.
const QByteArray KLdifAnnuaire = R"(dn: ou=profs,dc=essai,dc=org
objectClass: organizationalUnit
ou: profs

dn: uid=dupont,ou=profs,dc=essai,dc=org
objectClass: inetOrgPerson
objectClass: orvEssai
uid: dupont
cn: Jean Dupont
cn: J. Dupont
sn: Dupont
mail: jean.dupont@essai.org
orvActif: TRUE
orvCompteur: 1099511627776
orvEmpreinte:: AAECAwQ=

dn: uid=martin,ou=profs,dc=essai,dc=org
objectClass: inetOrgPerson
objectClass: orvEssai
uid: martin
cn: Anne Martin
sn: Martin
orvActif: FALSE

dn: cn=direction,dc=essai,dc=org
objectClass: organizationalRole
cn: direction

dn: ou=vide,dc=essai,dc=org
objectClass: organizationalUnit
ou: vide
)";

// Every row of the source: the values of its columns, by column.
std::vector<std::map<QString, QString>> LireLignes(TSourceImportLDAP& ASource, const QStringList& AColonnes)
{
    // The correspondence receives plain pointers to these fields, so they are declared first and
    // outlive it. The vector may grow while it is filled: its owners move, the fields themselves
    // stay where they are.
    std::vector<Possede<test::TChampImportTexteEssai>> champs;
    TCorrespondanceImport correspondance(true);
    for (const QString& c : AColonnes) {
        champs.push_back(FairePossede<test::TChampImportTexteEssai>(c, false));
        correspondance.Associer(c, champs.back().get());
    }
    std::vector<std::map<QString, QString>> lignes;
    ASource.InitialiserSource();
    while (ASource.ProchainTupleImport()) {
        // The fields serve for all the rows, so they are reset first; otherwise a value left from
        // the previous entry could pass for one of this entry.
        for (auto& c : champs)
            c->InitialiserValeur();
        ASource.ImporterTuple(correspondance);
        std::map<QString, QString> ligne;
        // Both lists were filled in the same order, so field i holds the value of column i.
        for (size_t i = 0; i < champs.size(); ++i)
            ligne[AColonnes.at(static_cast<qsizetype>(i))] = champs[i]->Val;
        lignes.push_back(ligne);
    }
    // Reached only when the reading ends normally. After an exception the search stays in the
    // source until the next InitialiserSource drops it.
    ASource.FinaliserSource();
    return lignes;
}

class SourceImportLDAP : public ::testing::Test
{
protected:
    // Runs once for the suite. The outcome is stored instead of asserted here, so that SetUp can
    // fail each test with the server's own message.
    static void SetUpTestSuite()
    {
        FDossier = FairePossede<QTemporaryDir>();
        FServeur = FairePossede<TServeurLDAPEssai>();
        FErreur = FairePossede<QString>();
        FDemarre = FServeur->Demarrer(FDossier->path(), KLdifAnnuaire, {}, FErreur.get());
    }
    static void TearDownTestSuite()
    {
        // The server goes before the folder it was started in, so its files are not removed under
        // it.
        FServeur.reset();
        FDossier.reset();
        FErreur.reset();
    }
    void SetUp() override { ASSERT_TRUE(FDemarre) << FErreur->toStdString(); }

    // Binds as the server's administrator unless a test passes another password. The object
    // searched is the server's URL followed by ARacine.
    static Possede<TSourceImportLDAP> Source(const QString& ARacine, const QString& AFiltre,
                                             const QString& AMotDePasse = TServeurLDAPEssai::MotDePasse())
    {
        return FairePossede<TSourceImportLDAP>(TServeurLDAPEssai::Administrateur(), AMotDePasse, FServeur->URL(),
                                               ARacine, AFiltre);
    }

    // One server for the suite's reading tests, which change nothing in it.
    static inline Possede<QTemporaryDir> FDossier;
    static inline Possede<TServeurLDAPEssai> FServeur;
    static inline bool FDemarre = false;
    static inline Possede<QString> FErreur;
};

// The filter leaves dupont and martin only. Together they cover the Boolean, integer, binary and
// text syntaxes, as well as absent attributes.
TEST_F(SourceImportLDAP, ValeursEnTexteSelonLeurSyntaxe)
{
    auto source = Source(QStringLiteral("ou=profs,dc=essai,dc=org"), QStringLiteral("(objectclass=inetOrgPerson)"));
    const auto lignes = LireLignes(*source, {"uid", "cn", "orvActif", "orvCompteur", "orvEmpreinte", "mail"});
    ASSERT_EQ(lignes.size(), 2u);
    // A directory promises no order for its entries, so the two rows are told apart by uid and not
    // by position.
    const auto& dupont = lignes[0].at("uid") == "dupont" ? lignes[0] : lignes[1];
    const auto& martin = lignes[0].at("uid") == "dupont" ? lignes[1] : lignes[0];
    // A multi-valued attribute gives its first value.
    EXPECT_EQ(dupont.at("cn"), "Jean Dupont");
    EXPECT_EQ(dupont.at("orvActif"), "VRAI");
    EXPECT_EQ(martin.at("orvActif"), "FAUX");
    // 2^40: the whole number, not its low 32 bits.
    EXPECT_EQ(dupont.at("orvCompteur"), "1099511627776");
    EXPECT_EQ(dupont.at("orvEmpreinte"), "Chaine d'octets.");
    // An attribute the entry does not have is empty.
    EXPECT_EQ(martin.at("mail"), "");
    EXPECT_EQ(martin.at("orvCompteur"), "");
}

// TexteValeur needs only the format options made by the constructor, so this test opens no
// session. In two-digit years 99 falls at or above 50 and gives 1999, while 26 gives 2026.
TEST_F(SourceImportLDAP, TexteDesDates)
{
    auto source = Source(QStringLiteral("dc=essai,dc=org"), QString());
    EXPECT_EQ(source->TexteValeur(TypeSyntaxeLDAP::Date, "20260915083000Z"), "15/09/2026");
    EXPECT_EQ(source->TexteValeur(TypeSyntaxeLDAP::DateUTC, "990102120000Z"), "02/01/1999");
    EXPECT_EQ(source->TexteValeur(TypeSyntaxeLDAP::DateUTC, "260102120000Z"), "02/01/2026");
    // A leap day of the century's years read in two digits.
    EXPECT_EQ(source->TexteValeur(TypeSyntaxeLDAP::DateUTC, "000229120000Z"), "29/02/2000");
    // Year 01 becomes 2001, which has no 29 February: the date is invalid and the text empty.
    EXPECT_EQ(source->TexteValeur(TypeSyntaxeLDAP::DateUTC, "010229120000Z"), "");
    EXPECT_EQ(source->TexteValeur(TypeSyntaxeLDAP::Date, "n'importe quoi"), "");
}

// Without a row limit, a source with a progress display counts the entries first. Neither ou=vide
// nor anything under it has a mail, so the count is 0 and the first ProchainTupleImport already
// returns false.
TEST_F(SourceImportLDAP, RacineSansEntreeNeDonneAucuneLigne)
{
    auto source = Source(QStringLiteral("ou=vide,dc=essai,dc=org"), QStringLiteral("(&(objectclass=*)(mail=*))"));
    auto progression = CreerPartage<TProgressionLDAPEssai>();
    // A number the source cannot produce here: finding 0 afterwards shows that the maximum was
    // really reported.
    progression->Maximum = 99;
    source->SetProgression(IPtr<IProgression>(progression.get()));
    source->InitialiserSource();
    EXPECT_FALSE(source->ProchainTupleImport());
    EXPECT_EQ(progression->Maximum, 0u);
}

TEST_F(SourceImportLDAP, ClassesDesEntreesSousLaRacine)
{
    auto source = Source(QStringLiteral("dc=essai,dc=org"), QString());
    // The list already holds "top" before the call, to check that the classes found are added to
    // the caller's list without repeating what it contains.
    QStringList classes{QStringLiteral("top")};
    source->ListerObjectClasses(classes);
    // dcObject and organization appear in no entry of KLdifAnnuaire, yet the list must hold them
    // too.
    for (const char* c : {"dcObject", "organization", "organizationalUnit", "inetOrgPerson", "orvEssai",
                          "organizationalRole"})
        EXPECT_TRUE(classes.contains(QString::fromLatin1(c))) << c;
    EXPECT_EQ(classes.count(QStringLiteral("top")), 1);
    // Two entries carry inetOrgPerson, so a single occurrence shows that repeats between entries
    // are dropped.
    EXPECT_EQ(classes.count(QStringLiteral("inetOrgPerson")), 1);
}

// person and organizationalRole both declare cn. The first class in the list keeps it, and the
// second still adds the attributes that are its own, such as roleOccupant.
TEST_F(SourceImportLDAP, DeuxClassesDeclarantCnDonnentUnSeulChamp)
{
    auto source = Source(QStringLiteral("dc=essai,dc=org"), QString());
    source->InitialiserListeChamps({QStringLiteral("person"), QStringLiteral("organizationalRole")});
    const QStringList& champs = source->GetListeChamps();
    // The mandatory attributes first, the class's own before its superior's.
    ASSERT_GE(champs.size(), 4);
    // sn and cn are mandatory in person itself, objectClass in its superior top, hence this order.
    EXPECT_EQ(champs.mid(0, 3), (QStringList{"sn", "cn", "objectClass"}));
    EXPECT_EQ(champs.count(QStringLiteral("cn")), 1);
    int32_t paires = 0;
    for (const TypeChampSelection& p : source->TousLesChampsSource())
        if (p.Champs.compare(QLatin1String("cn"), Qt::CaseInsensitive) == 0) {
            ++paires;
            EXPECT_EQ(p.Table, "person");
        }
    EXPECT_EQ(paires, 1);
    // A pair and a column are added together, so the two lists must have the same length.
    EXPECT_EQ(static_cast<qsizetype>(source->TousLesChampsSource().size()), champs.size());
    EXPECT_TRUE(champs.contains(QStringLiteral("roleOccupant")));
    EXPECT_TRUE(champs.contains(QStringLiteral("telephoneNumber")));
}

// The empty password matters as much as the wrong one: LDAP lets a server answer a bind with a
// name and no password as an anonymous success, which must not pass here for a login.
TEST_F(SourceImportLDAP, MauvaisMotDePasse)
{
    for (const QString& mdp : {QStringLiteral("faux"), QString()}) {
        auto source = Source(QStringLiteral("dc=essai,dc=org"), QString(), mdp);
        QStringList classes;
        try {
            // A failed bind drops the connection, so the InitialiserSource further down makes a
            // new attempt instead of reusing this one.
            source->ListerObjectClasses(classes);
            ADD_FAILURE() << "connexion acceptée avec « " << mdp.toStdString() << " »";
        } catch (const EErreurRechercheLDAP& e) {
            EXPECT_EQ(e.Message(), "Connexion impossible, vérifier les informations saisies.");
        }
        // Reading the rows says what the server answered.
        EXPECT_THROW(source->InitialiserSource(), EErreurRechercheLDAP);
    }
}

// The bind succeeds here and only the search fails. The error is not the size limit, so the
// general message replaces the server's.
TEST_F(SourceImportLDAP, RacineInexistante)
{
    auto source = Source(QStringLiteral("ou=absente,dc=essai,dc=org"), QString());
    try {
        source->InitialiserSource();
        ADD_FAILURE() << "recherche acceptée";
    } catch (const EErreurRechercheLDAP& e) {
        EXPECT_EQ(e.Message(), "Execution de la recherche interrompue.");
    }
}

TEST_F(SourceImportLDAP, AdresseInvalide)
{
    TSourceImportLDAP source(QString(), QString(), QStringLiteral("HTTP://127.0.0.1/"), QStringLiteral("dc=essai"), {});
    // An anonymous bind needs no login, so the missing credentials cannot be the cause of the
    // failure: only the address can.
    source.SetConnexionAnonyme(true);
    QStringList classes;
    EXPECT_THROW(source.ListerObjectClasses(classes), EErreurRechercheLDAP);
}

// Only dupont and martin have a uid under this root; ou=profs itself has none and is left out by
// the filter.
TEST_F(SourceImportLDAP, AnonymeLitLesEntrees)
{
    TSourceImportLDAP source(QString(), QString(), FServeur->URL(), QStringLiteral("ou=profs,dc=essai,dc=org"),
                             QStringLiteral("(uid=*)"));
    source.SetConnexionAnonyme(true);
    EXPECT_EQ(LireLignes(source, {"uid"}).size(), 2u);
}

// The scheme is accepted in either case and comes out in lower case, and the root is what follows
// the slash. An address is refused without a scheme, without that slash, or with a port such as
// 99999, above the 65535 that TCP allows.
TEST(AdresseLDAP, Formes)
{
    // An invalid address must also leave the URI and the root empty, which is why the refused
    // cases expect empty texts.
    struct Cas
    {
        const char* Adresse;
        bool Valide;
        const char* URI;
        const char* Racine;
    };
    const Cas cas[] = {
        {"LDAP://annuaire/dc=lycee,dc=fr", true, "ldap://annuaire", "dc=lycee,dc=fr"},
        {"ldap://annuaire:1389/", true, "ldap://annuaire:1389", ""},
        {"LDAPS://10.0.0.1:636/ou=profs", true, "ldaps://10.0.0.1:636", "ou=profs"},
        {"LDAP://annuaire", false, "", ""},
        {"LDAP://annuaire:99999/", false, "", ""},
        {"annuaire:389/", false, "", ""},
    };
    for (const Cas& c : cas) {
        const TAdresseLDAP a = AnalyserAdresseLDAP(QString::fromLatin1(c.Adresse));
        EXPECT_EQ(a.Valide, c.Valide) << c.Adresse;
        EXPECT_EQ(a.URI, QString::fromLatin1(c.URI)) << c.Adresse;
        EXPECT_EQ(a.Racine, QString::fromLatin1(c.Racine)) << c.Adresse;
    }
}

// Servers of their own: limits, pages, a guarded schema, TLS.
class ServeurLDAPDedie : public ::testing::Test
{
protected:
    // Must come before Source or SourceAnonyme, which read the server's URL. It returns void
    // because ASSERT_TRUE can only be used in such a function.
    void Demarrer(const QByteArray& ALdif, const test::TConfigurationServeurLDAPEssai& AConfig)
    {
        QString erreur;
        ASSERT_TRUE(FServeur.Demarrer(FDossier.path(), ALdif, AConfig, &erreur)) << erreur.toStdString();
    }
    // Reads the whole suffix as administrator, an account the server's size limit does not hold
    // back.
    Possede<TSourceImportLDAP> Source(const QString& AFiltre, TParametresConnexionLDAP AParametres = {})
    {
        return FairePossede<TSourceImportLDAP>(TServeurLDAPEssai::Administrateur(), TServeurLDAPEssai::MotDePasse(),
                                               FServeur.URL(), TServeurLDAPEssai::Suffixe(), AFiltre,
                                               std::move(AParametres));
    }
    // The server's limits bind anonymous readers (its administrator has none).
    Possede<TSourceImportLDAP> SourceAnonyme(const QString& AFiltre)
    {
        auto source = FairePossede<TSourceImportLDAP>(QString(), QString(), FServeur.URL(), TServeurLDAPEssai::Suffixe(),
                                                      AFiltre);
        source->SetConnexionAnonyme(true);
        return source;
    }

    // Declared before the server, so it is destroyed after it and outlasts the files the server
    // uses.
    QTemporaryDir FDossier;
    TServeurLDAPEssai FServeur;
};

// Both readings use the same source and session. The first takes its maximum of 10 from the limit,
// the second has no limit and gets its 50 from the counting search.
TEST_F(ServeurLDAPDedie, DixLignesDemandeesSurCinquante)
{
    Demarrer(TServeurLDAPEssai::LdifPersonnes(50), {});
    auto source = Source(QStringLiteral("(mail=*)"));
    auto progression = CreerPartage<TProgressionLDAPEssai>();
    source->SetProgression(IPtr<IProgression>(progression.get()));
    source->SetNombreLignes(10);
    EXPECT_EQ(LireLignes(*source, {"uid"}).size(), 10u);
    EXPECT_EQ(progression->Maximum, 10u);
    source->SetNombreLignes(0);
    EXPECT_EQ(LireLignes(*source, {"uid"}).size(), 50u);
    EXPECT_EQ(progression->Maximum, 50u);
}

// With 2500 entries and a limit of 1000, a single unpaged search could not return them all. The
// progress display adds a counting search, which has to pass the same limit before the rows are
// read.
TEST_F(ServeurLDAPDedie, AuDelaDeLaLimiteDuServeurToutEstLuParPages)
{
    test::TConfigurationServeurLDAPEssai config;
    config.LimiteTaille = 1000;
    Demarrer(TServeurLDAPEssai::LdifPersonnes(2500), config);
    auto source = SourceAnonyme(QStringLiteral("(mail=*)"));
    auto progression = CreerPartage<TProgressionLDAPEssai>();
    source->SetProgression(IPtr<IProgression>(progression.get()));
    const auto lignes = LireLignes(*source, {"uid"});
    ASSERT_EQ(lignes.size(), 2500u);
    EXPECT_EQ(progression->Maximum, 2500u);
    // The row count alone would not notice one page read twice and another missed; 2500 distinct
    // uids would.
    std::set<QString> uids;
    for (const auto& l : lignes)
        uids.insert(l.at("uid"));
    EXPECT_EQ(uids.size(), 2500u);
    EXPECT_TRUE(uids.count(QStringLiteral("personne2500")));
    QStringList classes;
    // The class listing goes through more entries than the limit as well, so it depends on pages
    // just as the rows do.
    source->ListerObjectClasses(classes);
    EXPECT_TRUE(classes.contains(QStringLiteral("inetOrgPerson")));
}

// Without pages the server stops at 100 of the 250 entries. The rows already received must not
// pass for the whole, so the reading has to end in an exception.
TEST_F(ServeurLDAPDedie, ServeurSansPagesQuiSArreteASaLimiteEstSignale)
{
    test::TConfigurationServeurLDAPEssai config;
    config.LimiteTaille = 100;
    config.SansPages = true;
    Demarrer(TServeurLDAPEssai::LdifPersonnes(250), config);
    auto source = SourceAnonyme(QStringLiteral("(mail=*)"));
    try {
        LireLignes(*source, {"uid"});
        ADD_FAILURE() << "un résultat coupé pris pour complet";
    } catch (const EErreurRechercheLDAP& e) {
        // The general message holds no number, so finding 100 shows that the text about the limit
        // was passed on.
        EXPECT_TRUE(e.Message().contains(QStringLiteral("100"))) << e.Message().toStdString();
    }
    // A preview asking fewer rows than the limit is served.
    source->SetNombreLignes(10);
    // The same source is used again after its failure: InitialiserSource drops the stopped search
    // and starts another on the open session.
    EXPECT_EQ(LireLignes(*source, {"uid"}).size(), 10u);
}

// Only the columns are requested, so the empty filter is never sent. The schema is read in the
// session bound with the administrator's credentials.
TEST_F(ServeurLDAPDedie, SchemaReserveAuxComptesLuAvecLesIdentifiants)
{
    test::TConfigurationServeurLDAPEssai config;
    config.SchemaReserveAuxComptes = true;
    Demarrer(KLdifAnnuaire, config);
    auto source = Source(QString());
    source->InitialiserListeChamps({QStringLiteral("inetOrgPerson")});
    EXPECT_TRUE(source->GetListeChamps().contains(QStringLiteral("mail")));
    // Anonymously the same server gives no column: the guard is real.
    TSourceImportLDAP anonyme(QString(), QString(), FServeur.URL(), TServeurLDAPEssai::Suffixe(), QString());
    anonyme.SetConnexionAnonyme(true);
    // This must not raise: the anonymous bind succeeds, and a schema that cannot be read simply
    // leaves the classes without attributes.
    anonyme.InitialiserListeChamps({QStringLiteral("inetOrgPerson")});
    EXPECT_TRUE(anonyme.GetListeChamps().isEmpty());
}

TEST_F(ServeurLDAPDedie, TLSAvecLeCertificatDuServeur)
{
    test::TConfigurationServeurLDAPEssai config;
    config.AvecTLS = true;
    Demarrer(KLdifAnnuaire, config);
    TParametresConnexionLDAP confiance;
    // The server's own certificate serves as the authority, which is enough for its verification
    // to succeed.
    confiance.FichierAutorites = FServeur.FichierCertificat();
    for (const QString& url : {FServeur.URLTLS(), FServeur.URL()}) {
        // The connection is opened directly because the source offers no way to ask whether its
        // session is encrypted.
        TConnexionLDAP cnx(confiance);
        cnx.Ouvrir(AnalyserAdresseLDAP(url + TServeurLDAPEssai::Suffixe()), false, TServeurLDAPEssai::Administrateur(),
                   TServeurLDAPEssai::MotDePasse());
        // LDAPS from the start, StartTLS over LDAP since the server offers it.
        EXPECT_TRUE(cnx.Chiffree()) << url.toStdString();
    }
    TSourceImportLDAP source(TServeurLDAPEssai::Administrateur(), TServeurLDAPEssai::MotDePasse(), FServeur.URLTLS(),
                             QStringLiteral("ou=profs,dc=essai,dc=org"), QStringLiteral("(uid=*)"), confiance);
    EXPECT_EQ(LireLignes(source, {"uid"}).size(), 2u);
    // A certificate no authority vouches for: no connection, not even in the clear.
    for (const QString& url : {FServeur.URLTLS(), FServeur.URL()}) {
        // No parameters are given, so the authority file set above is missing and the certificate
        // cannot be verified. On the plain URL, StartTLS then fails, and going on without it would
        // send the password unencrypted.
        TSourceImportLDAP mefiante(TServeurLDAPEssai::Administrateur(), TServeurLDAPEssai::MotDePasse(), url,
                                   TServeurLDAPEssai::Suffixe(), QString());
        QStringList classes;
        EXPECT_THROW(mefiante.ListerObjectClasses(classes), EErreurRechercheLDAP) << url.toStdString();
    }
}

} // namespace
} // namespace orv
