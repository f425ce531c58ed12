/*
 * Writes a whole base as one SQL script: header comments, the structure statements action by
 * action, then the rows of the tables and of the parameter blocks. Executer sends the bytes to a
 * file, while Ecrire accepts another output and turns exceptions into a status. The table
 * structures are collected first, and the same objects serve to widen the text columns, to declare
 * the tables and to hold the current row's values. Text gathers in FSql and goes out in batches
 * through EcrireTampon, which throws when the output refuses them, so no step in between has to
 * test for failure.
 */
#include "exchange/scriptsql/ExportSQL.h"

#include "data/base/NetBase.h"
#include "data/base/NetXi.h"
#include "data/basexi/BaseXi.h"
#include "exchange/scriptsql/Messages.h"
#include "exchange/scriptsql/StructureTableSQL.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Possede.h"
#include "platform/system/FichierEntier.h"
#include "values/types/ParametreServiceInvocable.h"
#include "values/types/ParametresBase.h"

#include <QByteArray>

#include <algorithm>
#include <exception>

namespace orv {

namespace {

const QString KFinLigne = QStringLiteral("\r\n");
// The separator line between the parts and after each table's rows: one space.
const QString KSeparateur = QStringLiteral(" ");
const QString KTrait = QStringLiteral("------------------------------------------");

// A script holds the whole base: its owner alone reads it.
constexpr unsigned KModeScript = 0600;

QString NomDialecte(TypeFormatSpecifiqueSQL AFormat)
{
    switch (AFormat) {
    case TypeFormatSpecifiqueSQL::FSSQL_MySQL:
        return QStringLiteral(" Script  : MySQL ");
    case TypeFormatSpecifiqueSQL::FSSQL_Oracle:
        return QStringLiteral(" Script  : ORACLE ");
    case TypeFormatSpecifiqueSQL::FSSQL_Aucun:
        break;
    }
    // FSSQL_Aucun leaves the switch and is named as the generic script.
    return QStringLiteral(" Script  : Générique ");
}

// A table may be listed with a null structure, or with one that has no table name; both are left
// out of declarations and rows alike, so that no row is inserted into an undeclared table.
bool AUneStructure(const TStructureTableSQL* AStructure)
{
    return AStructure && !AStructure->NomTable().isEmpty();
}

// A run stopped by the output: its reason goes up as it is.
class EEcritureScriptSQL : public Exception
{
public:
    using Exception::Exception;
};

} // namespace

TExportSQL::TExportSQL(TNetBase& ANetBase, const QString& AFichierExport, TypeFormatSpecifiqueSQL AFormatSQL,
                       const QString& AVersion)
    : FNetBase(ANetBase), FBaseXi(ANetBase.BaseXi()), FFichierExport(AFichierExport), FFormatSQL(AFormatSQL),
      FVersion(AVersion)
{
}

TExportSQL::~TExportSQL() = default;

TStatut TExportSQL::Executer()
{
    // The file is only made final by Valider, after the last batch has been accepted; an early
    // return skips it.
    TFichierEntier fichier(FFichierExport, KModeScript);
    if (TStatut s = Ecrire([&fichier](QByteArrayView AOctets) { return fichier.Ecrire(AOctets); }); !s)
        return s; // the writer not validated leaves no file and the earlier one whole
    return fichier.Valider();
}

TStatut TExportSQL::Ecrire(const TSortieScriptSQL& ASortie)
{
    // ASortie belongs to the caller and is only borrowed for this call. The mark, the counter and
    // the buffer start afresh, so a second call on the same object writes a complete script again.
    FSortie = &ASortie;
    FMarqueEcrite = false;
    FNbRequetes = 0;
    FSql.clear();
    bool reussi = false;
    QString echec;
    try {
        EcrireScript();
        reussi = true;
    } catch (const Exception& e) {
        // A refusal by the output arrives here too, as EEcritureScriptSQL, and its message becomes
        // the status returned.
        echec = e.Message();
    } catch (const std::exception& e) {
        echec = QString::fromUtf8(e.what());
    } catch (...) {
        // No text of its own: the failure reads "Erreur inconnue" below.
    }
    FSortie = nullptr;
    FSql.clear();
    // These lists hold plain pointers to structures owned by the dictionary local to EcrireScript,
    // which is already destroyed here. Clearing them on success and failure alike leaves no
    // dangling pointer in the object.
    FTables.clear();
    FBlocs.clear();
    if (reussi)
        return TStatut::Succes();
    return TStatut::Echec(echec.isEmpty() ? LoadResString(ScriptSQL_RS_ErreurInconnue) : echec);
}

void TExportSQL::EcrireScript()
{
    // Owns the structures; the foreign keys of the later tables point into the earlier ones.
    TAssociationStringObject structures(true, false);
    CollecterStructures(structures);
    // Must come between the two neighbouring steps: it needs the collected structures, and the
    // declarations written next must already carry the final widths.
    ElargirColonnesTextes();
    EcrireStructure();
    EcrireContenu();
}

void TExportSQL::CollecterStructures(TAssociationStringObject& AStructures)
{
    FTables.clear();
    FBlocs.clear();
    for (int32_t i = 0; i < FNetBase.GetNbNetTables(); ++i) {
        TTableScript table;
        table.NetXi = FNetBase.GetNetTable(i);
        IPtr<IGestionStructure> gestion =
            Supports<IGestionStructure>(static_cast<IInterface*>(static_cast<IPersistanceXi*>(table.NetXi)));
        // The TableXi test also protects the row pass, which uses TableXi() without testing it: a
        // table without one gets no structure and is skipped there.
        if (gestion && table.NetXi->TableXi()) {
            auto structure = FairePossede<TStructureTableSQL>(FFormatSQL);
            // AStructures holds the structures gathered so far, so a table can only refer to those
            // collected before it. The order of this loop thus decides which foreign keys can be
            // resolved.
            if (gestion->GetInfosStructure(AStructures, structure.get())) {
                // The plain pointer is taken before release() hands ownership to the dictionary;
                // afterwards the local owner is empty and get() would give null.
                table.Structure = structure.get();
                AStructures.SetValeur(table.NetXi->TableXi()->ClassType().Nom(), structure.release());
            }
        }
        // Added even without a structure; AUneStructure filters such entries at each later use.
        FTables.push_back(table);
    }
    if (!FBaseXi)
        return;
    for (int32_t i = 0; i < FBaseXi->NombreParametresBase(); ++i) {
        TParametresBase* bloc = FBaseXi->ParametresBase(i);
        IPtr<IGestionStructureParam> gestion = Supports<IGestionStructureParam>(static_cast<IInterface*>(bloc));
        if (!gestion)
            continue;
        auto structure = FairePossede<TStructureTableSQL>(FFormatSQL);
        if (!gestion->GetInfosStructure(AStructures, structure.get()))
            continue;
        // Blocks without a structure are not listed at all, unlike tables. The entry is filled
        // before release() for the same reason as above.
        FBlocs.push_back({nullptr, gestion.get(), structure.get()});
        AStructures.SetValeur(bloc->ClassType().Nom(), structure.release());
    }
}

void TExportSQL::EcrireStructure()
{
    AjouterCommentaire(QStringLiteral(" Version : ") + FVersion + QLatin1Char(' '));
    AjouterCommentaire(NomDialecte(FFormatSQL));
    AjouterLigne(KSeparateur);
    // Oracle's client stops at the first error by default: a table to drop that is not there
    // yet must not stop the script.
    if (FFormatSQL == TypeFormatSpecifiqueSQL::FSSQL_Oracle) {
        AjouterLigne(QStringLiteral("WHENEVER SQLERROR CONTINUE;"));
        AjouterLigne(KSeparateur);
    }
    AjouterCommentaire(KTrait);
    AjouterCommentaire(QStringLiteral("--- Structure des tables ORVANEL ---"));
    AjouterCommentaire(KTrait);
    AjouterLigne(KSeparateur);
    // Each action is completed for the tables and then the blocks before the next one starts, so
    // the statements are grouped by action and not by table.
    for (TypeActionSQL action : ActionsSQL) {
        // Tables are dropped from the last one, so that none is dropped before those naming it.
        const bool inverse = action == TypeActionSQL::AS_Drop;
        const int32_t n = int32_t(FTables.size());
        for (int32_t k = 0; k < n; ++k) {
            // With n = 3, the drop visits indexes 2, 1, 0 and the other actions 0, 1, 2.
            const TTableScript& table = FTables[size_t(inverse ? n - 1 - k : k)];
            if (!AUneStructure(table.Structure))
                continue;
            const QString sql = table.Structure->GetSQLStructure(action);
            if (!sql.isEmpty())
                AjouterRequete(sql);
        }
        AjouterLigne(KSeparateur);
        for (const TTableScript& bloc : FBlocs) {
            if (!AUneStructure(bloc.Structure))
                continue;
            const QString sql = bloc.Structure->GetSQLStructure(action);
            if (!sql.isEmpty())
                AjouterRequete(sql);
        }
        AjouterLigne(KSeparateur);
    }
}

void TExportSQL::EcrireContenu()
{
    AjouterCommentaire(KTrait);
    AjouterCommentaire(QStringLiteral("---  Contenu des tables ORVANEL  ---"));
    AjouterCommentaire(KTrait);
    AjouterLigne(KSeparateur);
    for (const TTableScript& table : FTables)
        if (AUneStructure(table.Structure))
            EcrireDonneesTable(*table.NetXi, *table.Structure);
    for (const TTableScript& bloc : FBlocs)
        if (AUneStructure(bloc.Structure))
            EcrireDonneesParametres(*bloc.Parametres, *bloc.Structure);
    AjouterLigne(KSeparateur);
    // Sends the last batch, which is usually below the LignesParEcriture threshold; without it the
    // end of the script would be lost.
    EcrireTampon();
}

// Costs a full reading of the rows before anything is written, since the widths must be known when
// the tables are declared.
void TExportSQL::ElargirColonnesTextes()
{
    // A text column declared narrower than a value it holds would be refused by a server in
    // strict mode (MySQL, MariaDB, PostgreSQL) or cut by another: the stored tables keep texts
    // of any length, so each text column is declared at least as wide as its widest value.
    const auto elargir = [](TStructureTableSQL& AStructure) {
        // Fields that are not texts fail the cast and are passed over. A width only grows:
        // declared 20 with values of 12 and 35 characters, it ends at 35. Lengths count UTF-16
        // units, as QString::size() does.
        for (int32_t i = 0; i < AStructure.NombreChamps(); ++i)
            if (auto* texte = dynamic_cast<TStructureChampChaine*>(AStructure.GetChamp(i)))
                texte->FTaille = std::max<int32_t>(texte->FTaille, int32_t(texte->FValeurChaine.size()));
    };
    for (const TTableScript& table : FTables)
        if (AUneStructure(table.Structure))
            ParcourirLignesTable(*table.NetXi, *table.Structure, elargir);
    for (const TTableScript& bloc : FBlocs)
        if (AUneStructure(bloc.Structure))
            ParcourirLignesParametres(*bloc.Parametres, *bloc.Structure, elargir);
}

void TExportSQL::EcrireDonneesTable(TNetXi& ANetXi, TStructureTableSQL& AStructure)
{
    ParcourirLignesTable(ANetXi, AStructure,
                         [this](TStructureTableSQL& AValeurs) { AjouterRequete(AValeurs.GetSQLDonnees()); });
    AjouterLigne(KSeparateur);
}

void TExportSQL::EcrireDonneesParametres(IGestionStructureParam& ABloc, TStructureTableSQL& AStructure)
{
    ParcourirLignesParametres(ABloc, AStructure, [this](TStructureTableSQL& AValeurs) {
        const QString sql = AValeurs.GetSQLDonnees();
        if (!sql.isEmpty())
            AjouterRequete(sql);
    });
}

// Loads each stored article in turn into the fields of AStructure and calls ALigne after each one.
// The callback sees one row at a time and must use the values at once, as the next row overwrites
// them.
void TExportSQL::ParcourirLignesTable(TNetXi& ANetXi, TStructureTableSQL& AStructure, const TLigneScript& ALigne)
{
    // Used below without a null test: a table only has a structure if this same query succeeded in
    // CollecterStructures.
    IPtr<IGestionStructure> gestion =
        Supports<IGestionStructure>(static_cast<IInterface*>(static_cast<IPersistanceXi*>(&ANetXi)));
    TDictionnaireStructureChamp champs;
    // The dictionary refers to the structure's own fields, so filling champs is what changes the
    // values ALigne reads from AStructure.
    for (int32_t i = 0; i < AStructure.NombreChamps(); ++i)
        champs.Add(AStructure.GetChamp(i));
    // One stored article reused for every row of the table.
    TGestionnaireConteneurs gestionnaire;
    TConteneurParametre* conteneur = ANetXi.CreerConteneurNetArticle(gestionnaire, ANetXi.ClassType().Nom());
    try {
        for (uint32_t numero : ANetXi.TableXi()->NumerosArticles()) {
            uint32_t ident = 0;
            ANetXi.SerialisationXiArticle(numero, ident, conteneur);
            gestion->GetValeursStructure(champs, conteneur->FAdresseValeur);
            ALigne(AStructure);
        }
    } catch (...) {
        // Clean-up only: the same exception goes on to the caller.
        ANetXi.ViderConteneurNetArticle(conteneur);
        throw;
    }
    // The container is emptied on the normal way out as well as in the handler above, because
    // ALigne may throw from a batch the output refused.
    ANetXi.ViderConteneurNetArticle(conteneur);
}

void TExportSQL::ParcourirLignesParametres(IGestionStructureParam& ABloc, TStructureTableSQL& AStructure,
                                           const TLigneScript& ALigne)
{
    TDictionnaireStructureChamp champs;
    for (int32_t i = 0; i < AStructure.NombreChamps(); ++i)
        champs.Add(AStructure.GetChamp(i));
    const int32_t n = ABloc.NombreEnregistrements();
    // Records are numbered from 1 to n inclusive; a block with none makes no call.
    for (int32_t ligne = 1; ligne <= n; ++ligne) {
        ABloc.GetValeursStructure(champs, ligne);
        ALigne(AStructure);
    }
}

void TExportSQL::AjouterRequete(const QString& ARequete)
{
    AjouterAuTampon(ARequete + QLatin1Char(';') + KFinLigne);
}

void TExportSQL::AjouterCommentaire(const QString& ATexte)
{
    AjouterAuTampon(QStringLiteral("/*") + ATexte + QStringLiteral("*/") + KFinLigne);
}

void TExportSQL::AjouterLigne(const QString& ATexte)
{
    AjouterAuTampon(ATexte + KFinLigne);
}

void TExportSQL::AjouterAuTampon(const QString& ATexte)
{
    FSql += ATexte;
    // The counter takes in comments and separator lines as well as statements, so a batch is a
    // number of added pieces and not of queries. Each piece is added whole, so a statement is
    // never split between two batches.
    if (++FNbRequetes >= LignesParEcriture)
        EcrireTampon();
}

void TExportSQL::EcrireTampon()
{
    FNbRequetes = 0;
    // An empty buffer is still sent while the mark is unwritten, so the output receives at least
    // the mark.
    if (FSql.isEmpty() && FMarqueEcrite)
        return;
    QByteArray octets;
    if (!FMarqueEcrite)
        octets = QByteArrayLiteral("\xEF\xBB\xBF");
    // The conversion covers whole QStrings, so no character is cut at a batch boundary.
    octets += FSql.toUtf8();
    FSql.clear();
    FMarqueEcrite = true;
    // The buffer is already cleared and the mark noted when the output is called; a refusal is
    // therefore final for this run, and the exception carries its reason up to Ecrire.
    if (TStatut s = (*FSortie)(octets); !s)
        throw EEcritureScriptSQL(s.Message());
}

} // namespace orv
