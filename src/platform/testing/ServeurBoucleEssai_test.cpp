// The loopback server starter on small servers written here: ready on a printed line (with the
// environment it was given) or once its port accepts, stopped when the object goes; a missing
// program, one that exits and one never ready fail with what they printed and their log, and
// are not left running; one deaf to SIGTERM is killed after the delay.

#include "platform/testing/ServeurBoucleEssai.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace orv::test {
namespace {

// Builds a launch that runs a shell script. Arguments appended afterwards reach the script as $0,
// $1 and so on.
TLancementServeurEssai Coquille(const QString& AScript)
{
    TLancementServeurEssai l;
    l.Nom = QStringLiteral("sh");
    l.Arguments = {QStringLiteral("-c"), AScript};
    l.DelaiDemarrageMs = 10000;
    return l;
}

TEST(ServeurBoucleEssai, PretSurSaLigneAvecSonEnvironnementArreteParSonEntree)
{
    // The first line does not match, so the search has to go past it. exec puts cat in the shell's
    // place: the process started is then the one that reads the standard input and ends when it
    // closes.
    TLancementServeurEssai l = Coquille(QStringLiteral("echo bavard; echo \"PRET $PORT_ESSAI\"; exec cat"));
    l.Environnement = {QStringLiteral("PORT_ESSAI=4242")};
    l.DebutLignePrete = "PRET ";
    l.Arret = TypeArretServeurEssai::FermerEntree;
    // Longer than the 10 s allowed below: if closing the input did not end cat, the kill would
    // come only after 20 s and the test would fail.
    l.DelaiArretMs = 20000;
    TServeurBoucleEssai serveur;
    QString erreur;
    ASSERT_TRUE(serveur.Demarrer(l, &erreur)) << erreur.toStdString();
    EXPECT_EQ(serveur.LignePrete(), QByteArray("4242"));
    // The search for the ready line consumes nothing: the lines before it remain in the output.
    EXPECT_TRUE(serveur.Sortie().startsWith("bavard\n"));
    EXPECT_TRUE(serveur.EnMarche());
    // Its input closed, cat ends at once: no wait for the kill's delay.
    QElapsedTimer t;
    t.start();
    serveur.Arreter();
    EXPECT_FALSE(serveur.EnMarche());
    EXPECT_LT(t.elapsed(), 10000);
}

TEST(ServeurBoucleEssai, PretQuandSonPortAccepteEtArreteQuandIlSEnVa)
{
    const uint16_t port = TServeurBoucleEssai::PortLibre();
    ASSERT_NE(port, 0);
    // Nothing listens yet, so a later connection can only be answered by the script.
    EXPECT_FALSE(TServeurBoucleEssai::Accepte(port));
    TLancementServeurEssai l;
    // It listens only after a while: ready means listening, not started.
    l.Nom = QStringLiteral("/usr/bin/python3");
    // With python's -c, the argument after the script is sys.argv[1], here the port. The
    // half-second sleep makes the first probes fail, so Demarrer has to poll several times.
    l.Arguments = {QStringLiteral("-c"),
                   QStringLiteral("import socket, sys, time\ntime.sleep(0.5)\ns = socket.socket()\n"
                                  "s.bind(('127.0.0.1', int(sys.argv[1])))\ns.listen()\ntime.sleep(600)\n"),
                   QString::number(port)};
    l.Ports = {port};
    l.DelaiDemarrageMs = 20000;
    {
        TServeurBoucleEssai serveur;
        QString erreur;
        ASSERT_TRUE(serveur.Demarrer(l, &erreur)) << erreur.toStdString();
        EXPECT_TRUE(TServeurBoucleEssai::Accepte(port));
    }
    // The destructor has waited for the process to end, and its listening socket went with it.
    EXPECT_FALSE(TServeurBoucleEssai::Accepte(port));
}

TEST(ServeurBoucleEssai, UnServeurQuiNeDemarrePasDitPourquoiEtEstArrete)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString journal = dossier.filePath(QStringLiteral("erreurs.log"));
    struct TCas
    {
        const char* Nom;
        TLancementServeurEssai Lancement;
        QStringList Attendus;
    };
    TLancementServeurEssai absent;
    // No such program is found, so Demarrer fails before starting a process, and the message names
    // the package.
    absent.Nom = QStringLiteral("orv-serveur-absent");
    absent.Paquet = QStringLiteral("orv-paquet-essai");
    TLancementServeurEssai finit =
        Coquille(QStringLiteral("echo 'lu sur la sortie'; echo 'configuration refusée' >&2; echo 'ligne 3' > \"$1\"; exit 3"));
    // After -c and the script, sh takes the next argument as $0 and the one after as $1, the log's
    // path that the script writes to.
    finit.Arguments << QStringLiteral("sh") << journal;
    // The script never prints this line. Without any condition to wait for, the launch would count
    // as ready at the first look.
    finit.DebutLignePrete = "PRET";
    finit.Journaux = {journal};
    TLancementServeurEssai muet = Coquille(QStringLiteral("echo 'en attente'; exec sleep 600"));
    // The port is free and sleep opens none, so each probe is refused until the deadline.
    muet.Ports = {TServeurBoucleEssai::PortLibre()};
    // Shown in seconds in the message: 600 / 1000.0 gives the "0.6 s" expected below.
    muet.DelaiDemarrageMs = 600;
    TLancementServeurEssai jamaisPret = Coquille(QStringLiteral("exec sleep 600"));
    // With neither line nor ports to wait for, this check alone holds the launch back.
    jamaisPret.Pret = [] { return false; };
    jamaisPret.DelaiDemarrageMs = 600;
    const TCas cas[] = {
        {"missing program", absent, {QStringLiteral("orv-serveur-absent introuvable"), QStringLiteral("orv-paquet-essai")}},
        {"exits", finit,
         {QStringLiteral("sh n'a pas démarré"), QStringLiteral("code 3"), QStringLiteral("lu sur la sortie"),
          QStringLiteral("configuration refusée"), QStringLiteral("ligne 3")}},
        {"port never open", muet, {QStringLiteral("n'est pas prêt après 0.6 s"), QStringLiteral("en attente")}},
        {"check never true", jamaisPret, {QStringLiteral("n'est pas prêt")}},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TServeurBoucleEssai serveur;
        QString erreur;
        QElapsedTimer t;
        t.start();
        EXPECT_FALSE(serveur.Demarrer(c.Lancement, &erreur));
        // The script that exits has a 10 s deadline, so staying under 8 s also shows that its end
        // is noticed without waiting for that deadline.
        EXPECT_LT(t.elapsed(), 8000) << "the deadline holds";
        EXPECT_FALSE(serveur.EnMarche());
        for (const QString& attendu : c.Attendus)
            EXPECT_TRUE(erreur.contains(attendu)) << erreur.toStdString();
    }
}

TEST(ServeurBoucleEssai, SourdATermIlEstTueApresLeDelai)
{
    // The trap is set before PRET is printed, so a ready server is already deaf to SIGTERM. The
    // loop of short sleeps keeps the shell itself running.
    TLancementServeurEssai l = Coquille(QStringLiteral("trap '' TERM; echo PRET; while :; do sleep 0.1; done"));
    l.DebutLignePrete = "PRET";
    l.DelaiArretMs = 300;
    TServeurBoucleEssai serveur;
    QString erreur;
    ASSERT_TRUE(serveur.Demarrer(l, &erreur)) << erreur.toStdString();
    QElapsedTimer t;
    t.start();
    serveur.Arreter();
    EXPECT_FALSE(serveur.EnMarche());
    // The lower bound, a little under the 300 ms delay to allow for timer precision, shows that
    // SIGTERM was given its time; the upper one shows that the kill then ended the loop.
    EXPECT_GE(t.elapsed(), 250);
    EXPECT_LT(t.elapsed(), 5000);
}

TEST(ServeurBoucleEssai, SonDossierTemporairePartAvecLui)
{
    QTemporaryDir parent;
    ASSERT_TRUE(parent.isValid());
    QString chemin;
    {
        TServeurBoucleEssai serveur;
        // QTemporaryDir replaces the XXXXXX with characters of its own, so only the start of the
        // path can be checked.
        chemin = serveur.CreerDossier(parent.filePath(QStringLiteral("serveur-XXXXXX")));
        ASSERT_FALSE(chemin.isEmpty());
        EXPECT_EQ(serveur.Dossier(), chemin);
        EXPECT_TRUE(QFileInfo(chemin).isDir());
        EXPECT_TRUE(chemin.startsWith(parent.filePath(QStringLiteral("serveur-"))));
    }
    // The parent folder still exists at this point, so the removal is the work of the server
    // object.
    EXPECT_FALSE(QFileInfo::exists(chemin));
}

} // namespace
} // namespace orv::test
