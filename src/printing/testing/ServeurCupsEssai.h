#pragma once
// For tests: a real print server. It starts cupsd on a free loopback port with its own
// configuration, spool, cache and logs in a temporary folder (no system service is touched),
// adds one cups-pdf queue "OrvanelPDF" as its default printer, and points this process's print
// system at it (CUPS_SERVER), so that the program's printer prints there. cups-pdf writes each
// job as a PDF file into the output folder its system-wide configuration names for the job's
// user ($HOME/PDF under Debian's); the server reads back the files its jobs made there and
// removes them when it stops. scripts/setup installs cups and printer-driver-cups-pdf.
//
//   test::TServeurCupsEssai cups;
//   ASSERT_TRUE(cups.Demarrer()) << cups.Erreur().toStdString();
//   ... print on ImprimanteCouranteSysteme() ...
//   const QStringList fichiers = cups.AttendreFichiers(2);
//
// Threads: one thread, the test's.

#include "platform/testing/ServeurBoucleEssai.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>

namespace orv::test {

class TServeurCupsEssai
{
public:
    TServeurCupsEssai();
    // Stops cupsd and removes the files its jobs made.
    ~TServeurCupsEssai();
    TServeurCupsEssai(const TServeurCupsEssai&) = delete;
    TServeurCupsEssai& operator=(const TServeurCupsEssai&) = delete;

    // False, with the reason in Erreur, when cupsd or its queue could not be set up.
    bool Demarrer();
    const QString& Erreur() const { return FErreur; }
    // "127.0.0.1:port".
    QString Serveur() const;
    static QString NomFile() { return QStringLiteral("OrvanelPDF"); }
    // Where cups-pdf writes the jobs of this process's user.
    static QString DossierSortie();
    // Waits (up to ADelaiMs) until every job ended and at least ANombre new PDF files are
    // there, and answers their paths, sorted; what it found when the time ran out.
    QStringList AttendreFichiers(int ANombre, int ADelaiMs = 60000);
    // The server's error log.
    QString Journal() const;

private:
    // Runs a CUPS client tool against this server; false, noting its output, when it failed.
    bool Outil(const QString& AProgramme, const QStringList& AArguments, QString* ASortie = nullptr);
    QStringList NouveauxFichiers() const;

    // cups-pdf writes every server's jobs into the user's one folder: the processes of a parallel
    // test run take turns on it (an exclusive lock on a file of the temporary folder, held from
    // Demarrer to the destructor and let go by the system if the process dies).
    int FVerrou = -1;
    TServeurBoucleEssai FServeur;
    int FPort = 0;
    QString FErreur;
    // The folder's files before the start, with their last change: cups-pdf names a file after
    // the job's title and number, so a later server's job 1 of the same title writes over the file
    // an earlier run left, and only its new time tells it apart.
    QHash<QString, QDateTime> FFichiersAvant;
    QByteArray FAncienServeur;
    bool FAvaitServeur = false;
};

} // namespace orv::test
