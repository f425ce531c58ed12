/*
 * Moves the connection string and the query of each data kind between the SQL view and the
 * properties of an import format. Each override adds its SQL part to what the base class reads or
 * writes, and does so only while the source type is SQL. Reading a table also narrows the fields
 * of the connected source to those the format pairs.
 */
#include "exchange/sql/ViewImportSimulationSQL.h"

#include "core/proprietes/Proprietes.h"
#include "exchange/sql/ChaineConnexionSQL.h"
#include "exchange/sql/SourceImportSQL.h"
#include "exchange/sql/ViewSourceImportSQL.h"

namespace orv {

namespace {

QString CleConnexion() { return QStringLiteral("CONNEXION"); }
QString CleRequete(const QString& ATable) { return QStringLiteral("REQUETES.REQ_") + ATable; }

} // namespace

TViewImportSimulationSQL::TViewImportSimulationSQL() : TViewImportSimulation(TypeSourceImport::tsiSQL)
{
    SetViewSource(FairePossede<TViewSourceImportSQL>());
}

TViewImportSimulationSQL::~TViewImportSimulationSQL() = default;

TViewSourceImportSQL& TViewImportSimulationSQL::ViewSourceSQL() const
{
    // The unchecked cast relies on the constructor having installed a TViewSourceImportSQL;
    // replacing the view source with another type would break it.
    return static_cast<TViewSourceImportSQL&>(*FViewSource);
}

void TViewImportSimulationSQL::LireOptions(const TProprietes& AProprietes)
{
    TViewImportSimulation::LireOptions(AProprietes);
    if (FTypeSource != TypeSourceImport::tsiSQL)
        return;
    ViewSourceSQL().ConnectionString = AProprietes.Get(CleConnexion(), QString());
}

void TViewImportSimulationSQL::EcrireOptions(TProprietes& AProprietes) const
{
    // Only the saved copy loses its password: the view keeps the full string, so the current
    // connection settings stay usable.
    if (FTypeSource == TypeSourceImport::tsiSQL)
        AProprietes.Affecter(CleConnexion(), TypeValeurProp::DepuisChaine(SansMotDePasse(ViewSourceSQL().ConnectionString)));
    TViewImportSimulation::EcrireOptions(AProprietes);
}

void TViewImportSimulationSQL::LireOptionsTable(const TProprietes& AProprietes, const QString& ANomRefTable)
{
    TViewImportSimulation::LireOptionsTable(AProprietes, ANomRefTable);
    if (FTypeSource != TypeSourceImport::tsiSQL)
        return;
    TViewSourceImportSQL& vue = ViewSourceSQL();
    // Set before the source is looked at, so the query is restored even when nothing is connected.
    // A kind without a saved query gets an empty one, not that of the kind shown before.
    vue.RequeteSQL = AProprietes.Get(CleRequete(ANomRefTable), QString());

    TSourceImportSQL* source = vue.SourceSQL();
    const TProprietes* correspondance = AProprietes.Get(ANomRefTable, static_cast<TProprietes*>(nullptr));
    if (!source || !correspondance)
        return;
    // The fields become the columns the saved correspondence names, in the result's order.
    QStringList champs;
    // Walking the source's columns, not the saved pairs, gives the order: columns nom, prenom,
    // code with pairs code, nom give nom, code. A repeated column name is kept once.
    for (const TypeChampSelection& c : source->TousLesChampsSource())
        if (correspondance->ProprieteExiste(c.Champs) && !champs.contains(c.Champs))
            champs.append(c.Champs);
    // With no pair matching, the first column stands in; the list stays empty only when the source
    // has no column.
    if (champs.isEmpty() && !source->TousLesChampsSource().empty())
        champs.append(source->TousLesChampsSource().front().Champs);
    source->SetListeChamps(champs);
}

void TViewImportSimulationSQL::EcrireOptionsTable(TProprietes& AProprietes, const QString& ANomRefTable) const
{
    if (FTypeSource == TypeSourceImport::tsiSQL)
        AProprietes.Affecter(CleRequete(ANomRefTable), TypeValeurProp::DepuisChaine(ViewSourceSQL().RequeteSQL));
    TViewImportSimulation::EcrireOptionsTable(AProprietes, ANomRefTable);
}

} // namespace orv
