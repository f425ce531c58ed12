/*
 * Prepares and runs a private slapd in a folder of the test. Demarrer writes the schema and the
 * configuration, makes a certificate when TLS is asked for, loads the entries with slapadd, then
 * hands slapd to FServeur. The order counts, since each step reads files left by the ones before.
 * LancerOutil runs the tools that end by themselves (openssl, slapadd, ldapsearch), while slapd
 * stays up as long as FServeur keeps it. The ports and the folder kept by Demarrer serve the URLs,
 * the certificate path and Chercher.
 */
#include "exchange/testing/ServeurLDAPEssai.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace orv::test {

namespace {

// Five minutes for one run of a tool, a large slapadd load included.
constexpr int KDelaiOutilLDAPMs = 300000;

// Runs a tool to its end with AEntree on its standard input; only a normal exit with code 0 counts
// as success. ASortie is filled on failure too, with what was printed until then.
bool LancerOutil(const QString& AProgramme, const QStringList& AArguments, const QByteArray& AEntree,
                 QByteArray* ASortie, QString* AErreur)
{
    QProcess p;
    p.start(AProgramme, AArguments);
    if (!p.waitForStarted(10000)) {
        if (AErreur)
            *AErreur = AProgramme + QStringLiteral(" ne démarre pas");
        return false;
    }
    p.write(AEntree);
    // Gives the tool its end of input: slapadd reads its LDIF there and would otherwise wait until
    // the delay runs out.
    p.closeWriteChannel();
    const bool fini = p.waitForFinished(KDelaiOutilLDAPMs);
    if (ASortie)
        *ASortie = p.readAllStandardOutput();
    if (fini && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0)
        return true;
    if (AErreur)
        *AErreur = AProgramme + QStringLiteral(" : ") + QString::fromUtf8(p.readAllStandardError());
    return false;
}

// The class is AUXILIARY, so an entry adds it to a structural class such as inetOrgPerson. All its
// attributes are optional, and orvEmpreinte, without SINGLE-VALUE, may hold several values.
const char* KSchemaEssai = R"(attributetype ( 1.3.6.1.4.1.4203.666.11.1 NAME 'orvActif'
  EQUALITY booleanMatch SYNTAX 1.3.6.1.4.1.1466.115.121.1.7 SINGLE-VALUE )
attributetype ( 1.3.6.1.4.1.4203.666.11.2 NAME 'orvEmpreinte'
  EQUALITY octetStringMatch SYNTAX 1.3.6.1.4.1.1466.115.121.1.40 )
attributetype ( 1.3.6.1.4.1.4203.666.11.3 NAME 'orvCompteur'
  EQUALITY integerMatch SYNTAX 1.3.6.1.4.1.1466.115.121.1.27 SINGLE-VALUE )
objectclass ( 1.3.6.1.4.1.4203.666.11.100 NAME 'orvEssai' SUP top AUXILIARY
  MAY ( orvActif $ orvEmpreinte $ orvCompteur ) )
)";

} // namespace

TServeurLDAPEssai::TServeurLDAPEssai() = default;

TServeurLDAPEssai::~TServeurLDAPEssai() = default;

QString TServeurLDAPEssai::URL() const { return QStringLiteral("LDAP://127.0.0.1:%1/").arg(FPort); }

QString TServeurLDAPEssai::URLTLS() const { return QStringLiteral("LDAPS://127.0.0.1:%1/").arg(FPortTLS); }

QString TServeurLDAPEssai::FichierCertificat() const { return QDir(FDossier).filePath(QStringLiteral("serveur.crt")); }

bool TServeurLDAPEssai::Demarrer(const QString& ADossier, const QByteArray& ALdif,
                                 const TConfigurationServeurLDAPEssai& AConfig, QString* AErreur)
{
    const auto echec = [AErreur](const QString& ARaison) {
        if (AErreur)
            *AErreur = ARaison;
        return false;
    };
    const QString slapd = TServeurBoucleEssai::Programme(QStringLiteral("slapd"));
    const QString slapadd = TServeurBoucleEssai::Programme(QStringLiteral("slapadd"));
    if (slapd.isEmpty() || slapadd.isEmpty())
        return echec(QStringLiteral("slapd introuvable (paquet slapd, que scripts/setup installe)"));
    // Only Chercher needs ldapsearch, but looking for it here makes a missing package fail the
    // start and not a later search.
    if (TServeurBoucleEssai::Programme(QStringLiteral("ldapsearch")).isEmpty())
        return echec(QStringLiteral("ldapsearch introuvable (paquet ldap-utils, que scripts/setup installe)"));
    // Set before the certificate is made, since FichierCertificat builds its path from it.
    FDossier = ADossier;
    const QDir d(ADossier);
    const QString donnees = d.filePath(QStringLiteral("donnees"));
    if (!QDir().mkpath(donnees))
        return echec(QStringLiteral("dossier %1 impossible à créer").arg(donnees));
    const QString schema = d.filePath(QStringLiteral("essai.schema"));
    {
        // The block closes the file, and so flushes it, before slapadd and slapd read it.
        QFile f(schema);
        if (!f.open(QIODevice::WriteOnly) || f.write(KSchemaEssai) < 0)
            return echec(QStringLiteral("%1 impossible à écrire").arg(schema));
    }
    QString tls;
    if (AConfig.AvecTLS) {
        const QString openssl = TServeurBoucleEssai::Programme(QStringLiteral("openssl"));
        if (openssl.isEmpty())
            return echec(QStringLiteral("openssl introuvable (scripts/setup l'installe)"));
        QString erreur;
        // A self-signed certificate, valid two days. -nodes leaves the key without a passphrase,
        // which slapd could not ask for here, and the subjectAltName carries the loopback address
        // because clients compare it with the host of the URL.
        if (!LancerOutil(openssl,
                         {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                          QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-days"),
                          QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                          QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1"),
                          QStringLiteral("-keyout"), d.filePath(QStringLiteral("serveur.key")), QStringLiteral("-out"),
                          FichierCertificat()},
                         {}, nullptr, &erreur))
            return echec(erreur);
        tls = QStringLiteral("TLSCertificateFile \"%1\"\nTLSCertificateKeyFile \"%2\"\n")
                  .arg(FichierCertificat(), d.filePath(QStringLiteral("serveur.key")));
    }
    QString limite;
    // The soft and hard limits are equal, so a client cannot ask for more. With LimiteTaille 100
    // and pages allowed, the line is "sizelimit size.soft=100 size.hard=100
    // size.prtotal=unlimited": a plain search stops at 100 entries, a paged one goes on to the
    // end. SansPages has no effect when LimiteTaille is 0.
    if (AConfig.LimiteTaille > 0)
        limite = QStringLiteral("sizelimit size.soft=%1 size.hard=%1 size.prtotal=%2\n")
                     .arg(AConfig.LimiteTaille)
                     .arg(AConfig.SansPages ? QStringLiteral("disabled") : QStringLiteral("unlimited"));
    // slapd applies the first access rule whose target matches, so this one has to stand before
    // "access to * by * read". Like the TLS and limit lines, it is a global directive and goes
    // above the "database" line.
    const QString acces = AConfig.SchemaReserveAuxComptes
                              ? QStringLiteral("access to dn.base=\"cn=Subschema\" by users read by * none\n")
                              : QString();
    // Every path quoted: a test's folder may hold spaces.
    const QString configuration =
        QStringLiteral("include /etc/ldap/schema/core.schema\n"
                       "include /etc/ldap/schema/cosine.schema\n"
                       "include /etc/ldap/schema/inetorgperson.schema\n"
                       "include \"%1\"\n"
                       "modulepath /usr/lib/ldap\n"
                       "moduleload back_mdb\n"
                       "pidfile \"%2\"\n"
                       "argsfile \"%3\"\n")
            .arg(schema, d.filePath(QStringLiteral("slapd.pid")), d.filePath(QStringLiteral("slapd.args"))) +
        tls + limite + QStringLiteral("access to dn.base=\"\" by * read\n") + acces +
        QStringLiteral("access to * by * read\n"
                       "database mdb\n"
                       "maxsize 268435456\n"
                       "suffix \"%1\"\n"
                       "rootdn \"%2\"\n"
                       "rootpw %3\n"
                       "directory \"%4\"\n")
            .arg(Suffixe(), Administrateur(), MotDePasse(), donnees);
    // slapadd and slapd are both given this file, so the entries are loaded into the very database
    // that is served.
    const QString fichierConfiguration = d.filePath(QStringLiteral("slapd.conf"));
    {
        QFile f(fichierConfiguration);
        if (!f.open(QIODevice::WriteOnly) || f.write(configuration.toUtf8()) < 0)
            return echec(QStringLiteral("%1 impossible à écrire").arg(fichierConfiguration));
    }
    // The suffix entry goes first as the parent of what ALdif holds, so ALdif must not define it
    // again. The empty line at its end separates it from the first entry of ALdif.
    const QByteArray racine = "dn: dc=essai,dc=org\nobjectClass: dcObject\nobjectClass: organization\n"
                              "o: Essai\ndc: essai\n\n";
    QString erreur;
    // slapadd writes straight into the database files, so it has to finish before slapd opens
    // them.
    if (!LancerOutil(slapadd, {QStringLiteral("-q"), QStringLiteral("-f"), fichierConfiguration}, racine + ALdif,
                     nullptr, &erreur))
        return echec(erreur);
    // Chosen after the load, so that little time passes between finding a port free and slapd
    // taking it.
    FPort = TServeurBoucleEssai::PortLibre();
    FPortTLS = AConfig.AvecTLS ? TServeurBoucleEssai::PortLibre() : 0;
    // The two ports are looked for separately and could be the same, which slapd could not listen
    // on twice.
    if (FPort == 0 || (AConfig.AvecTLS && (FPortTLS == 0 || FPortTLS == FPort)))
        return echec(QStringLiteral("aucun port libre sur la boucle locale"));
    // slapd takes its listeners as one argument of -h, the URLs separated by a space.
    QString ecoute = QStringLiteral("ldap://127.0.0.1:%1/").arg(FPort);
    if (AConfig.AvecTLS)
        ecoute += QStringLiteral(" ldaps://127.0.0.1:%1/").arg(FPortTLS);
    TLancementServeurEssai l;
    l.Nom = slapd;
    l.Paquet = QStringLiteral("slapd");
    // In the foreground (-d 0) so that the object's end stops it.
    l.Arguments = {QStringLiteral("-d"), QStringLiteral("0"), QStringLiteral("-f"), fichierConfiguration,
                   QStringLiteral("-h"), ecoute};
    l.Ports = {FPort};
    if (AConfig.AvecTLS)
        l.Ports << FPortTLS;
    // Its data are thrown away with the folder: no clean shutdown is waited for.
    l.Arret = TypeArretServeurEssai::Tuer;
    return FServeur.Demarrer(l, AErreur);
}

// Uses the plain port even when TLS is on. Bound as the rootdn, it is held back neither by the
// access rules nor by the size limit, so it sees what the database really holds. -LLL leaves bare
// LDIF, without comments or version line. A search that matches nothing succeeds with an empty
// output, while a base that does not exist is a failure.
bool TServeurLDAPEssai::Chercher(const QStringList& AArguments, QByteArray* ASortie, QString* AErreur) const
{
    return LancerOutil(TServeurBoucleEssai::Programme(QStringLiteral("ldapsearch")),
                       QStringList{QStringLiteral("-x"), QStringLiteral("-LLL"), QStringLiteral("-H"),
                                   QStringLiteral("ldap://127.0.0.1:%1").arg(FPort), QStringLiteral("-D"),
                                   Administrateur(), QStringLiteral("-w"), MotDePasse()} +
                           AArguments,
                       {}, ASortie, AErreur);
}

// Made to be passed to Demarrer as ALdif: the suffix entry is left out because Demarrer adds it.
// Numbers start at 1, so 2 gives "personne1" and "personne2" after their parent; 0 gives the
// parent alone.
QByteArray TServeurLDAPEssai::LdifPersonnes(int32_t ANombre)
{
    QByteArray ldif = "dn: ou=personnes,dc=essai,dc=org\nobjectClass: organizationalUnit\nou: personnes\n\n";
    for (int32_t i = 1; i <= ANombre; ++i) {
        const QByteArray n = QByteArray::number(i);
        ldif += "dn: uid=personne" + n + ",ou=personnes,dc=essai,dc=org\nobjectClass: inetOrgPerson\nuid: personne" + n +
                "\ncn: Personne " + n + "\nsn: Nom" + n + "\nmail: personne" + n + "@essai.org\n\n";
    }
    return ldif;
}

} // namespace orv::test
