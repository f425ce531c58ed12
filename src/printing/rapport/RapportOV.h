#pragma once
// The report of every print dialog of the program: the engine's report stamped with the
// program's identity. Its page header names the main establishment on the left and the open
// base by its file name cut before its first dot ("Lycee.2012.orv" gives "Lycee"); every print
// block is outlined when the developer option "TraceCadre" was on when the report was made.
//
//   TRapportOV rapport(TIdentiteRapportOV{etablissement, cheminBase, OptionsImpressionOV().TraceCadre});
//
// Threads: the user-interface thread only.
//
// The program's report and targets:
// `printing/rapport` stands above the printed grids and the engine's targets: every print dialog of
// the program builds its report and targets from it.
//
// - **Report.** `TRapportOV` is the engine's report stamped with what it is handed
//   (`TIdentiteRapportOV`: the main establishment's name, the open base's file, the developer option
//   "TraceCadre"): the header names the establishment on the left and the base by its file name cut
//   before its first dot ("Lycee.2012.orv" gives "Lycee"); with "TraceCadre" every block is
//   outlined. The option is read when the report is made, so a change applies from the next one.
//
// - **Targets.** `TCibleRapportImprimanteOV`, `TCibleRapportPDFOV` and `TCibleRapportICALOV` take
//   the common print options of the catalogue (`TOptionsImpressionCommunOV`, handed in): the
//   page-count alert is copied into the printer options; the PDF and iCalendar folders are the
//   targets' defaults and are written back when the targets are freed, so the folder typed in one
//   dialog is proposed by the next. The iCalendar target exports the resources of the report's
//   resource grids with the timetable options' weeks, course filter and course rendering; whether
//   empty calendars are skipped is `IgnorerCalendrierVide` when the iCalendar target is current,
//   else what the grids skip (`SeulementTranchesUtiles` for the week-per-line layout,
//   `IgnorerGrillesVides` otherwise); `GenererUnDocumentICAL` gives calendars in memory (e-mail
//   attachments). The ranks the grids were given refer to the printing order of the resource
//   relations (`RangsRelationsImp.h`), while the export reads ranks in the relations' current order:
//   the target walks the printing order for the time of its export and puts the cursor back after,
//   so the calendars are those of the printed resources whatever the relations were last walked in.
//
// - **Accessors** (`AccesRapport.h`): dialogs and frames hold only the report and reach its first
//   printable's options and grid sources by type (`DonnerOptionsEmploi`, `DonnerOptionsGrilleOV`,
//   `DonnerRenduGrille`, `DonnerRessourcesGrilles`, `DonnerJoursGrilles`, `DonnerGenreImp`...); a
//   report of another printable raises `EInvalidCast` (a programming error).
//
// - **Developer options.** `TOptionsWrapperImpressionOV` binds "TraceCadre" and
//   "ReinitialisationParametres" of one process-wide record to "Options OV Impression.xml". Start-up
//   (`ChargerOptionsDeveloppeur`) sets both off and reads the file, except when the program runs
//   with `-TestsAutomatiques`: automatic tests always print with both off, so that a developer's
//   file left beside the program cannot change what they read back. The program's catalogue reads
//   "ReinitialisationParametres" through its context (`apps/orvanel/main.cpp`).
//
// - **Tests.** `printing/testing/RapportGrillesEssai.h` builds a program report over a base with its
//   timetable (`TRapportEmploiEssai`) or planning (`TRapportPlanningEssai`) printable over the ranks
//   a dialog hands, the common print options and a recording target, for the tests of the dialogs,
//   frames and targets; `CiblesGrillesOV_test.cpp` writes two teachers of the fixture base to PDF
//   through `TCibleRapportPDFOV`, one file each, read back with `pdfinfo` and `pdftotext`;
//   `IcalGrillesOV_test.cpp` writes their calendars and reads them back with libical;
//   `ImprimanteCups_test.cpp` prints them through the machine's default printer, a cups-pdf queue of
//   a real cupsd the test starts (`test::TServeurCupsEssai`: its own configuration, spool and logs
//   in a folder under /tmp that the filters' "lp" user can reach, one loopback port for the process
//   since the client library keeps the server it first reached, `CUPS_SERVER` pointed at it; the
//   queue renders with Poppler, `pdftops-renderer-default=pdftocairo`, since Ghostscript loses the
//   texts' character codes); cups-pdf writes into the folder its system-wide configuration names
//   ($HOME/PDF), from which the helper reads and removes its jobs' files.
//
// - **Apprenticeship recap.** Under a teacher's single grid, with `AvecRecapitulatifCCCAPourProf` in
//   apprenticeship-centre mode, `TImprimableEmploi` prints the recap table (the printed weeks when
//   several and not numbered by the title ruler, the headings, the totals over the printed weeks,
//   from week 1 when asked) over the figures the print dialog hands in through
//   `TContexteGrillesImp::FiguresCFA` (`FiguresRecapitulatifCFA`: the apprenticeship-centre
//   follow-up of `rules/ressources`, which depends on the user's settings and today's date); a
//   context without figures prints no recap.

#include "printing/moteur/Rapport.h"

#include <QString>

namespace orv {

// What the report takes of the open base and of the developer options, handed in.
struct TIdentiteRapportOV
{
    // The name of the main establishment.
    QString NomEtablissementPrincipal;
    // The open base's file (with or without its folder and extension).
    QString FichierBase;
    // The developer option "TraceCadre".
    bool TraceCadre = false;
};

class TRapportOV : public TRapport
{
public:
    explicit TRapportOV(const TIdentiteRapportOV& AIdentite);

    // The file name without its folder, cut before its first dot.
    static QString NomBaseRapport(const QString& AFichierBase);
};

} // namespace orv
