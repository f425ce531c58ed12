#pragma once
// TIdentiteSerialiserDeserialiser: checks, on a loaded base, that every article of every stored
// table survives its conversions there and back: in-memory article to stored article and back
// to a stored article equal to the first, and stored article to the base file's article format,
// read back and written again to the same bytes. Every article that does not, every exception
// (the check goes on with the next article) and the tables no check of the process has found an
// article in are listed in a text report in Windows-1252, which is then opened.
//
//   TIdentiteSerialiserDeserialiser::Verifier(net, {QString(), ouvrir});   // the menu command
//
// The tables found empty are remembered for the process (TablesVidesMemorisees): a table once
// seen with articles is never reported empty again, until the developer asks to forget them.
// Threads: the user-interface thread only.
//
// `selftest/identite` is the serialisation identity check (`TIdentiteSerialiserDeserialiser`):
// every article of every stored table of a loaded base is turned into its stored article, back, and
// into a stored article again, and the two stored articles are compared by the bytes the base file
// would hold for them (their memory holds strings, whose pointers say nothing); then the stored
// article is written in the file's article format, read back and written again, and the two byte
// images compared. A difference or an exception is one line of the report and the check goes on
// with the next article; the tables no check of the process has found an article in are remembered
// (`TablesVidesMemorisees`, forgotten when the developer answers Yes to the question of the next
// check) and listed. The report is written in Windows-1252 with CR LF line ends, beside the program
// under its name and ".verificateurDeserialiserSerialiser.txt", replaced only once whole; one that
// cannot be written is said and not opened. An error a conversion answers is written with its
// details on the line ("… TXiRessource - Article inexistant TXiSite - …").

#include "platform/rtl/Possede.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>

namespace orv {

class TCustomFormatter;
class TMemoryStream;
class TNetBase;
class TNetXi;

// Where the report goes and how it is opened.
struct TEnvironnementIdentite
{
    // The report file; empty: FichierRapportIdentite(), beside the program.
    QString FichierRapport;
    // Opens the report once written; empty: it is not opened.
    std::function<void(const QString& AFichier)> OuvrirRapport;
};

// The program's name with the report's extension, in the program's folder.
QString FichierRapportIdentite();

// The process-wide record, by stored table's data name, of the number of articles the table
// held at the last check that found it non-empty, 0 while no check found one; none before the
// first check and after a reset.
std::optional<QMap<QString, uint32_t>>& TablesVidesMemorisees();

class TIdentiteSerialiserDeserialiser
{
public:
    TIdentiteSerialiserDeserialiser() = default;
    virtual ~TIdentiteSerialiserDeserialiser() = default;
    TIdentiteSerialiserDeserialiser(const TIdentiteSerialiserDeserialiser&) = delete;
    TIdentiteSerialiserDeserialiser& operator=(const TIdentiteSerialiserDeserialiser&) = delete;

    // The menu command: when tables are remembered, asks whether to forget them (Yes forgets),
    // then Executer.
    static void Verifier(TNetBase& ANetBase, const TEnvironnementIdentite& AEnvironnement);

    // Checks every stored table of the base in its order, writes the report and opens it. The
    // report's lines; a report that cannot be written is said (and not opened).
    QStringList Executer(TNetBase& ANetBase, const TEnvironnementIdentite& AEnvironnement);
    // Checks one stored table, its lines appended to ARapport.
    void VerifierTable(TNetXi& ATable, QStringList& ARapport);

protected:
    // The formatter over a stream of the check (the binary formatter of the base files).
    virtual Possede<TCustomFormatter> CreerFormateur(TMemoryStream& AFlux);
};

} // namespace orv
