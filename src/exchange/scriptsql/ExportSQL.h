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
// The tables are walked in the base's order and their structures kept under the class name of
// their in-memory table (parameter blocks: of the block), where the tables declared after them
// find the structures their foreign keys name.
//
// Threads: the thread that owns the base, while nothing changes it.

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
    void EcrireDonneesTable(TNetXi& ANetXi, TStructureTableSQL& AStructure);
    void EcrireDonneesParametres(IGestionStructureParam& ABloc, TStructureTableSQL& AStructure);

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
