#pragma once
// TExportSQL: the SQL script of a whole stored base, which rebuilds it in another database: a
// header (the program's version, the dialect), the structure part (every table and parameter
// block dropped, in reverse order, then created with its keys, then its indexes) and the data
// part (one INSERT per article of each table, per row of each parameter block), in UTF-8 with
// its byte-order mark and CR LF line ends.
//
//   TExportSQL e(*netBase, "/partage/_OV_SQL.sql", TypeFormatSpecifiqueSQL::FSSQL_MySQL, version);
//   if (TStatut s = e.Executer(); !s)
//       ... s.Message() ...              // the previous script is still there, whole
//
// The script is gathered in memory by batches of 101 lines (a line being one comment, one
// statement or one separator, whatever its length), each batch written out as it fills: the
// memory it takes is bounded by a batch, not by the base. The file is written to a temporary
// beside it and put in place only once complete and on the disk, readable by its owner alone
// (it holds the whole base): a failure half-way leaves the earlier script as it was.
//
// Every text column is declared at least as wide as its widest value, found by a first walk of
// the rows before the structure is written: the stored tables keep texts of any length (a room
// group named after its rooms runs past the 30 characters of a name column), and a server in
// strict mode refuses a longer value than its column declares.
//
// The tables are walked in the base's order and their structures kept under the class name of
// their in-memory table (parameter blocks: of the block), where the tables declared after them
// find the structures their foreign keys name.
//
// Threads: the thread that owns the base, while nothing changes it.
//
// `exchange/scriptsql` writes the SQL script that rebuilds the whole base elsewhere (generic SQL,
// MySQL, Oracle; layout in docs/formats.md, "SQL script of a base"): each stored table and
// parameter block describes itself (`IGestionStructure`, `IGestionStructureParam` of `data/sql`)
// into a `TStructureTableSQL`, which makes its statements; `TExportSQL` walks the tables in the
// base's order, gathers the lines in batches of 101 and hands each batch to its output, the file
// being a `TFichierEntier` of mode 0600 put in place once whole, so a failure half-way leaves the
// earlier script. `ExecuterExportAutoSQL` runs it at a save or a closing as the open base's tasks
// block says, behind a waiting box the caller makes, and tells the event journal ("Export
// automatique SQL"); `TFicheExportAutoSQL` is its settings dialog (the one widget library of the
// floor), opened by `app/mondes/echanges` for the menu command. Its tests load the generic script
// into SQLite and the MySQL one into a MariaDB server they start on the loopback
// (`exchange/testing/ServeurMariaDBEssai.h`: about 0.15 s to accept connections, no system
// service). The weeks of each course were a fifth of the time while each was formatted by
// `QString::arg`; they are two digits each now.
//
// The kinds of data of the timetable (courses, teachers, students, rooms...) stand on
// `exchange/ov/base` and `exchange/ov/recherche`. `TExportOV` and `TImportOV` are the engine's
// export and import with report over a timetable base that the view making the kind hands in
// (`SetXiBase`), never the process's open base: a kind is made by its meta-class, its fields
// declared before any base is known, so fields read the base from their kind. An exporter knows
// whether it runs unattended (every article) or for the user (his extraction) and answers which of
// its fields show a list column's data; an importer loads the 38 rows of report sentences, one per
// key of `ClesRapportOV.h` ("Salle", "ProfHomonyme", "RespIgnore"...), counts what a look-up
// created as other data, and refuses a line with its own code (100 and above,
// `CodesErreurImportOV.h`) and reason through the handler before the engine's 32. The options of
// every format (`TOptionsFormatExportOV`, `TOptionsFormatImportOV`) read and write their keys at
// the top of the target's settings; a key absent or an enumeration out of its range reads as the
// key's default, and the export period is never saved. The look-ups (`exchange/ov/recherche`) find
// what a line names by the base's sorted keys, or create it through its service over the base of
// their context (`TContexteRechercheImport`: the base, the user's extraction that receives what is
// created, the user's defaults), and answer the article, whether they created it, its report key,
// and the reason of a service that refused (`TypeReponseRecherche`). A text is looked for as its
// table keeps it (a civility's five characters), so that the line after the one that created it
// finds it. The resource service refuses a second resource of the same genre, name, first name and
// code in one partition, and a part without partition: such a homonym, or an option whose line
// names a partition its promotion lacks, answers none with that reason.

#include "data/sql/StructureTable.h"
#include "platform/rtl/Statut.h"

#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class TBaseXi;
class TNetBase;
class TNetXi;
class TStructureTableSQL;
struct IGestionStructureParam;

class TExportSQL
{
public:
    // Where the batches go, each as one call; a failure ends the script.
    using TSortieScriptSQL = std::function<TStatut(QByteArrayView AOctets)>;
    // A batch is written out once it holds this many lines.
    static constexpr int32_t LignesParEcriture = 101;

    // AVersion: the program's full version text, written in the header.
    TExportSQL(TNetBase& ANetBase, const QString& AFichierExport, TypeFormatSpecifiqueSQL AFormatSQL,
               const QString& AVersion);
    ~TExportSQL();
    TExportSQL(const TExportSQL&) = delete;
    TExportSQL& operator=(const TExportSQL&) = delete;

    // The script into the file; why not when it failed (nothing is shown).
    TStatut Executer();
    // The script into ASortie, the byte-order mark at the head of the first batch.
    TStatut Ecrire(const TSortieScriptSQL& ASortie);

    const QString& FichierExport() const { return FFichierExport; }

private:
    // A table or block of the base and the structure it declared (none: not in the script).
    struct TTableScript
    {
        TNetXi* NetXi = nullptr;
        IGestionStructureParam* Parametres = nullptr;
        TStructureTableSQL* Structure = nullptr;
    };

    void EcrireScript();
    void CollecterStructures(TAssociationStringObject& AStructures);
    void EcrireStructure();
    void EcrireContenu();
    // Every text column as wide as its widest value (a first walk of the rows).
    void ElargirColonnesTextes();
    void EcrireDonneesTable(TNetXi& ANetXi, TStructureTableSQL& AStructure);
    void EcrireDonneesParametres(IGestionStructureParam& ABloc, TStructureTableSQL& AStructure);
    // Each row of a table or block, its values set in the structure's columns.
    using TLigneScript = std::function<void(TStructureTableSQL& AValeurs)>;
    static void ParcourirLignesTable(TNetXi& ANetXi, TStructureTableSQL& AStructure, const TLigneScript& ALigne);
    static void ParcourirLignesParametres(IGestionStructureParam& ABloc, TStructureTableSQL& AStructure,
                                          const TLigneScript& ALigne);

    // The three kinds of lines; each counts as one whatever it holds.
    void AjouterRequete(const QString& ARequete);
    void AjouterCommentaire(const QString& ATexte);
    void AjouterLigne(const QString& ATexte);
    void AjouterAuTampon(const QString& ATexte);
    void EcrireTampon();

    TNetBase& FNetBase;
    TBaseXi* FBaseXi;
    QString FFichierExport;
    TypeFormatSpecifiqueSQL FFormatSQL;
    QString FVersion;
    int32_t FNbRequetes = 0;
    QString FSql;

    // While a script is written.
    const TSortieScriptSQL* FSortie = nullptr;
    bool FMarqueEcrite = false;
    std::vector<TTableScript> FTables;
    std::vector<TTableScript> FBlocs;
};

} // namespace orv
