#pragma once
// TSourceImportSQL: the import source that reads its rows from a database through Qt Sql: one
// query, each row of its result one import row, the result's column names the source's fields,
// every value handed on as text. The connection opens at creation, read-only where the driver
// allows it; only a query that reads is run (RequeteLectureSeule).
//
//   TSourceImportSQL source("Pilote=QSQLITE;Database=/x/eleves.db", "SELECT nom, prenom FROM eleves", &options);
//   source.InitialiserListeChamps();   // runs the query: the fields are its columns
//   source.SetNombreLignes(10);        // a preview; -1: every row
//   import.LancerImport(source, correspondance, handler);
//
// A failed connection or query raises EErreurRechercheSQL with our own message (the driver's
// text is not kept: it may repeat parts of the connection string).

#include "exchange/moteur/ExceptionsImportExport.h"
#include "exchange/rapport/SourceImportAvecSelection.h"
#include "platform/rtl/Possede.h"

#include <QString>

#include <cstdint>

class QSqlQuery;

namespace orv {

class TOptionsFormatImportExport;

ORV_DECLARER_EXCEPTION(EErreurRechercheSQL, EExceptionImportExport)

class TSourceImportSQL : public TSourceImportAvecSelection
{
public:
    // AOptionsFormat is lent (the caller's format options; plain text ones when null). Connects
    // at once.
    TSourceImportSQL(const QString& AConnectionString, const QString& ARequeteSQL, TOptionsFormatImportExport* AOptionsFormat);
    ~TSourceImportSQL() override;

    // The most rows read: -1 for all, 0 (at creation) for none.
    void SetNombreLignes(int32_t AValeur) { FNombreLignes = AValeur; }
    int32_t NombreLignes() const { return FNombreLignes; }
    const QString& RequeteSQL() const { return FRequeteSQL; }
    // The string connected with, its password included: handed to the driver only.
    const QString& ChaineConnexion() const { return FConnectionString; }
    // The Qt driver the connection uses ("QODBC", "QSQLITE", "QMYSQL"…).
    QString Pilote() const;

    // Runs the query again (a new one over the same connection); a query that does not only
    // read raises EErreurRechercheSQL without reaching the server.
    void EffectuerRequete();
    void FermerRequete();
    // Runs the query; the fields become its columns, each a selectable pair with no table.
    void InitialiserListeChamps();

    void InitialiserSource() override;
    bool ProchainTupleImport() override;
    void ImporterTuple(TCorrespondanceImport& ACorrespondance) override;
    void FinaliserSource() override;
    TOptionsFormatImportExport* GetOptionsFormat() const override;

    // The rows of the open query: the driver's count, else a counting pass over a re-run.
    int32_t NombreLignesResultat();
    // Whether the last NombreLignesResultat took a counting pass.
    bool ComptageParPassage() const { return FComptageParPassage; }

private:
    void Connexion();

    QString FConnectionString;
    QString FRequeteSQL;
    QString FNomConnexion;
    Possede<QSqlQuery> FQuery;
    bool FDonneesEnCours = false;
    // A row was read since the query last ran: reading again runs it again.
    bool FLignesLues = false;
    bool FComptageParPassage = false;
    int32_t FNombreLignes = 0;
    int32_t FCompteur = 0;
    Possede<TOptionsFormatImportExport> FOptionsPropres;
};

} // namespace orv
