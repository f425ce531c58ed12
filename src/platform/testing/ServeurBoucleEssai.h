#pragma once
// For tests and benches only: a real server program started on the loopback. The component's
// helper gives what is its own (its configuration file in the folder, its command, its readiness
// sign); this object does the rest: the program looked up, started with its arguments and
// environment, its readiness awaited under a deadline (a line it prints, ports that accept a TCP
// connection, or a check of the component's), its output kept for the message when it does not
// start, and its stop when the object goes (terminate, then kill after a delay).
//
//   test::TLancementServeurEssai l;
//   l.Nom = "slapd"; l.Paquet = "slapd";
//   l.Arguments = {"-d", "0", "-f", conf, "-h", url};
//   l.Ports = {port};
//   if (!FServeur.Demarrer(l, AErreur)) return false;   // the test then fails, it never skips
//
// Threads: one, the test's.

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdint>
#include <functional>
#include <memory>

namespace orv::test {

enum class TypeArretServeurEssai : uint8_t {
    // SIGTERM, then SIGKILL after the delay.
    Terminer,
    // Its standard input closed (the server's sign to end), then SIGKILL after the delay.
    FermerEntree,
    // SIGKILL at once: its data go with the test's folder, no clean end is waited for.
    Tuer,
};

struct TLancementServeurEssai
{
    // The program: a name looked up on the path, then in /usr/sbin and /usr/bin, or a path.
    QString Nom;
    // The package that holds it, for the message when it is missing ("slapd", "cups").
    QString Paquet;
    QStringList Arguments;
    // Variables added to the environment the server inherits, as "NOM=valeur".
    QStringList Environnement;
    // Ready once it printed a line starting with this on its standard output (the rest of the
    // line is then in TServeurBoucleEssai::LignePrete).
    QByteArray DebutLignePrete;
    // Ready once every one of these loopback ports accepts a TCP connection.
    QList<uint16_t> Ports;
    // Ready once this answers true (asked every 100 ms, after the line and the ports).
    std::function<bool()> Pret;
    int DelaiDemarrageMs = 30000;
    TypeArretServeurEssai Arret = TypeArretServeurEssai::Terminer;
    int DelaiArretMs = 5000;
    // Files the server writes its messages into (its error log), shown when it does not start.
    QStringList Journaux;
};

class TServeurBoucleEssai
{
public:
    TServeurBoucleEssai();
    // Stops the server as its launch says.
    ~TServeurBoucleEssai();
    TServeurBoucleEssai(const TServeurBoucleEssai&) = delete;
    TServeurBoucleEssai& operator=(const TServeurBoucleEssai&) = delete;

    // A loopback port no socket held when asked: the kernel's choice for a socket bound to port 0.
    // 0 when none can be had.
    static uint16_t PortLibre();
    // A connection to 127.0.0.1:APort is accepted.
    static bool Accepte(uint16_t APort);
    // The program's path (see TLancementServeurEssai::Nom), empty when it is not installed.
    static QString Programme(const QString& ANom);

    // A temporary folder the object owns (removed when it goes), made from AModele (a
    // QTemporaryDir template; the system's temporary folder when empty). Empty when it cannot.
    QString CreerDossier(const QString& AModele = {});
    QString Dossier() const;

    // Starts the server and waits until it is ready; false, with AErreur naming the program and
    // holding what it printed and its logs, when it is missing, exits or is not ready in time (it
    // is then stopped).
    bool Demarrer(const TLancementServeurEssai& ALancement, QString* AErreur);
    bool EnMarche() const;
    // The ready line, without its leading DebutLignePrete, trimmed.
    const QByteArray& LignePrete() const { return FLignePrete; }
    // What it printed so far, its standard output then its error output.
    QByteArray Sortie();
    // Stops it as its launch says; nothing when it does not run.
    void Arreter();

private:
    void LireSortie();

    QProcess FProcessus;
    TLancementServeurEssai FLancement;
    std::unique_ptr<QTemporaryDir> FDossier;
    QByteArray FSortie;
    QByteArray FErreurs;
    QByteArray FLignePrete;
};

} // namespace orv::test
