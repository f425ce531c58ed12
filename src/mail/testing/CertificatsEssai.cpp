#include "mail/testing/CertificatsEssai.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

namespace orv::test {

namespace {

bool Openssl(const QString& ADossier, const QStringList& AArguments, QString* AErreur)
{
    const QString programme = QStandardPaths::findExecutable(QStringLiteral("openssl"));
    if (programme.isEmpty()) {
        if (AErreur)
            *AErreur = QStringLiteral("openssl introuvable (scripts/setup l'installe)");
        return false;
    }
    QProcess p;
    p.setWorkingDirectory(ADossier);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(programme, AArguments);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        if (AErreur)
            *AErreur = QStringLiteral("openssl %1 : %2").arg(AArguments.join(QLatin1Char(' ')), QString::fromUtf8(p.readAll()));
        return false;
    }
    return true;
}

bool EcrireFichier(const QString& AChemin, const QByteArray& AContenu)
{
    QFile f(AChemin);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(AContenu) == AContenu.size();
}

QByteArray Lire(const QString& AChemin)
{
    QFile f(AChemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

bool TCertificatsEssai::Creer(const QString& ADossier, QString* AErreur)
{
    const QDir d(ADossier);
    if (!EcrireFichier(d.filePath("serveur.ext"), "basicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n"
                                                  "subjectAltName=DNS:localhost,IP:127.0.0.1\n")
        || !EcrireFichier(d.filePath("client.ext"), "basicConstraints=CA:FALSE\nextendedKeyUsage=clientAuth\n")) {
        if (AErreur)
            *AErreur = QStringLiteral("écriture impossible dans %1").arg(ADossier);
        return false;
    }
    const QStringList jours = {QStringLiteral("-days"), QStringLiteral("2")};
    const bool ok =
        Openssl(ADossier,
                QStringList{"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "ac.cle", "-out", "ac.pem", "-subj",
                            "/CN=Orvanel Essai AC", "-addext", "basicConstraints=critical,CA:TRUE", "-addext",
                            "keyUsage=critical,keyCertSign,cRLSign"}
                    + jours,
                AErreur)
        && Openssl(ADossier,
                   {"req", "-newkey", "rsa:2048", "-nodes", "-keyout", "serveur.cle", "-out", "serveur.csr", "-subj",
                    "/CN=localhost"},
                   AErreur)
        && Openssl(ADossier,
                   QStringList{"x509", "-req", "-in", "serveur.csr", "-CA", "ac.pem", "-CAkey", "ac.cle", "-CAcreateserial",
                               "-out", "serveur.pem", "-extfile", "serveur.ext"}
                       + jours,
                   AErreur)
        && Openssl(ADossier,
                   {"req", "-newkey", "rsa:2048", "-nodes", "-keyout", "client.cle", "-out", "client.csr", "-subj",
                    "/CN=Professeur Essai"},
                   AErreur)
        && Openssl(ADossier,
                   QStringList{"x509", "-req", "-in", "client.csr", "-CA", "ac.pem", "-CAkey", "ac.cle", "-CAcreateserial",
                               "-out", "client.crt", "-extfile", "client.ext"}
                       + jours,
                   AErreur)
        && Openssl(ADossier,
                   {"pkcs12", "-export", "-in", "client.crt", "-inkey", "client.cle", "-out", "client.p12", "-passout",
                    "pass:" + MotDePasseP12},
                   AErreur);
    if (!ok)
        return false;
    if (!EcrireFichier(d.filePath("client.pem"), Lire(d.filePath("client.crt")) + Lire(d.filePath("client.cle")))) {
        if (AErreur)
            *AErreur = QStringLiteral("écriture impossible de client.pem");
        return false;
    }
    Autorite = d.filePath("ac.pem");
    CertificatServeur = d.filePath("serveur.pem");
    CleServeur = d.filePath("serveur.cle");
    ClientPem = d.filePath("client.pem");
    ClientP12 = d.filePath("client.p12");
    return true;
}

} // namespace orv::test
