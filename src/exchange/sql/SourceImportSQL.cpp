/*
 * Opens a Qt SQL connection under a name of its own, runs one checked query over it and hands the
 * rows to the import as text. The constructor connects; InitialiserListeChamps then runs the query
 * to learn its columns. A reading goes through InitialiserSource, then ProchainTupleImport and
 * ImporterTuple for each row until the former answers false. The query only moves forward, so
 * FLignesLues records that rows were consumed and that the next reading must run it again.
 * FNomConnexion stays empty while there is no open connection.
 */
#include "exchange/sql/SourceImportSQL.h"

#include "exchange/moteur/CorrespondanceImport.h"
#include "exchange/moteur/OptionsFormatImportExport.h"
#include "exchange/sql/ChaineConnexionSQL.h"
#include "exchange/sql/Messages.h"
#include "exchange/sql/RequeteLectureSeule.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FloatText.h"
#include "runtime/application/Progression.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <algorithm>
#include <atomic>

namespace orv {

namespace {

// Qt keeps connections in a process-wide table, where adding a name already in use replaces the
// earlier connection. The atomic counter gives each call a different name, even from several
// threads.
QString NouveauNomConnexion()
{
    static std::atomic<uint32_t> compteur{0};
    return QStringLiteral("orv_import_sql_%1").arg(++compteur);
}

// A column's value as the text fields read it: dates, times and reals written with the symbols of
// the format options, as a user types them (a date column read as "2024-01-15" would be refused
// by every date field); a null value is the empty text.
QString TexteValeur(const QVariant& AValeur, const TFormatSettings& AReglages)
{
    // Tested before the type, because a null of a numeric type would otherwise convert to a text
    // such as "0".
    if (AValeur.isNull())
        return QString();
    // Integers and texts take the default branch, and so does a date that the driver delivers as
    // text: it keeps the form the database gave it.
    switch (AValeur.typeId()) {
    case QMetaType::QDate: {
        const QDate date = AValeur.toDate();
        return date.isValid() ? DateToStr(TDateTime::DepuisQDate(date), AReglages) : QString();
    }
    case QMetaType::QDateTime: {
        const QDateTime moment = AValeur.toDateTime();
        return moment.isValid() ? DateTimeToStr(TDateTime::DepuisQDateTime(moment), AReglages) : QString();
    }
    case QMetaType::QTime: {
        const QTime heure = AValeur.toTime();
        return heure.isValid() ? TimeToStr(TDateTime::DepuisQTime(heure), AReglages) : QString();
    }
    case QMetaType::Double:
    case QMetaType::Float: return FloatToStr(AValeur.toDouble(), AReglages);
    default: return AValeur.toString();
    }
}

} // namespace

TSourceImportSQL::TSourceImportSQL(const QString& AConnectionString, const QString& ARequeteSQL,
                                   TOptionsFormatImportExport* AOptionsFormat)
    : FConnectionString(AConnectionString), FRequeteSQL(ARequeteSQL)
{
    if (!AOptionsFormat) {
        // Without the caller's options the values follow plain text ones.
        FOptionsPropres = FairePossede<TOptionsFormatImportExport>();
        FOptionsPropres->SetTypeFormat(TypeFormatImportExport::ieFormatString);
        AOptionsFormat = FOptionsPropres.get();
    }
    FOptionsFormat = AOptionsFormat;
    FNombreLignes = 0;
    // When this throws, the destructor does not run, so Connexion removes its own connection
    // before raising.
    Connexion();
}

TSourceImportSQL::~TSourceImportSQL()
{
    // The query goes before the connection it uses: Qt warns and leaves queries unusable when a
    // connection is removed under them. The inner block likewise ends the local handle before
    // removeDatabase.
    FQuery.reset();
    if (!FNomConnexion.isEmpty()) {
        {
            QSqlDatabase base = QSqlDatabase::database(FNomConnexion, false);
            base.close();
        }
        QSqlDatabase::removeDatabase(FNomConnexion);
    }
}

TOptionsFormatImportExport* TSourceImportSQL::GetOptionsFormat() const { return FOptionsFormat; }

QString TSourceImportSQL::Pilote() const
{
    // The false argument looks the connection up without opening it.
    return FNomConnexion.isEmpty() ? QString() : QSqlDatabase::database(FNomConnexion, false).driverName();
}

// Drops the former connection, then opens a new one under a fresh name. FNomConnexion receives
// that name only at the end, so a failure leaves it empty.
void TSourceImportSQL::Connexion()
{
    FQuery.reset();
    if (!FNomConnexion.isEmpty()) {
        QSqlDatabase::database(FNomConnexion, false).close();
        QSqlDatabase::removeDatabase(FNomConnexion);
        FNomConnexion.clear();
    }
    const TChaineConnexionSQL chaine = AnalyserChaineConnexionSQL(FConnectionString);
    const QString nom = NouveauNomConnexion();
    bool ouverte = false;
    {
        // The handle and the session query live in this block so that both are gone when
        // removeDatabase runs below. An uninstalled driver gives an invalid handle and ends in the
        // same connection error.
        QSqlDatabase base = QSqlDatabase::addDatabase(chaine.Pilote, nom);
        if (base.isValid()) {
            if (chaine.Pilote == QLatin1String("QODBC")) {
                // The driver is never asked to prompt for a login; the connection only reads.
                base.setDatabaseName(chaine.ChaineODBC);
                // Connection options count only when set before open().
                base.setConnectOptions(QStringLiteral("SQL_ATTR_ACCESS_MODE=SQL_MODE_READ_ONLY"));
            } else {
                base.setDatabaseName(chaine.Base);
                base.setHostName(chaine.Serveur);
                base.setPort(chaine.Port);
                base.setUserName(chaine.Utilisateur);
                base.setPassword(chaine.MotDePasse);
                if (chaine.Pilote == QLatin1String("QSQLITE"))
                    base.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            }
            // With QSQLITE_OPEN_READONLY, a file that does not exist makes this fail instead of
            // being created.
            ouverte = base.open();
            if (ouverte) {
                // Servers without a read-only connection option take a read-only session.
                QSqlQuery session(base);
                // A server that refuses the read-only session counts as a failed connection, so no
                // query runs over a session that could write.
                if (chaine.Pilote == QLatin1String("QMYSQL") || chaine.Pilote == QLatin1String("QMARIADB"))
                    ouverte = session.exec(QStringLiteral("SET SESSION TRANSACTION READ ONLY"));
                else if (chaine.Pilote == QLatin1String("QPSQL"))
                    ouverte = session.exec(QStringLiteral("SET SESSION CHARACTERISTICS AS TRANSACTION READ ONLY"));
            }
            if (!ouverte)
                base.close();
        }
    }
    if (!ouverte) {
        QSqlDatabase::removeDatabase(nom);
        throw EErreurRechercheSQL(LoadResString(ImportSQL_RS_ErreurConnexion));
    }
    FNomConnexion = nom;
}

void TSourceImportSQL::FermerRequete()
{
    if (FQuery && FQuery->isActive())
        FQuery->finish();
}

void TSourceImportSQL::EffectuerRequete()
{
    // The old query and both flags are cleared first. A refused or failed query thus leaves FQuery
    // null, and ProchainTupleImport then answers false.
    FQuery.reset();
    FLignesLues = false;
    FDonneesEnCours = false;
    if (!RequeteLectureSeule(FRequeteSQL))
        throw EErreurRechercheSQL(LoadResString(ImportSQL_RS_RequeteRefusee));
    auto requete = FairePossede<QSqlQuery>(QSqlDatabase::database(FNomConnexion, false));
    // Must precede exec. It spares the driver from keeping past rows, at the price that a second
    // reading needs a new run.
    requete->setForwardOnly(true);
    if (!requete->exec(FRequeteSQL))
        throw EErreurRechercheSQL(LoadResString(ImportSQL_RS_ErreurRequete));
    FQuery = std::move(requete);
}

void TSourceImportSQL::InitialiserListeChamps()
{
    ViderChampsSelection();
    EffectuerRequete();
    // The record describes the columns before any row is fetched, so an empty result still gives
    // its fields.
    const QSqlRecord colonnes = FQuery->record();
    for (int i = 0; i < colonnes.count(); ++i) {
        FChampSource.append(colonnes.fieldName(i));
        AjouterChampSelectionnable(QString(), colonnes.fieldName(i));
    }
}

// Counts the whole result, whatever FNombreLignes allows, and leaves the query before its first
// row.
int32_t TSourceImportSQL::NombreLignesResultat()
{
    FComptageParPassage = false;
    if (!FQuery || FLignesLues)
        EffectuerRequete();
    if (FQuery->driver()->hasFeature(QSqlDriver::QuerySize) && FQuery->size() >= 0)
        return FQuery->size();
    // The driver does not know: the rows are counted, then the query runs again.
    FComptageParPassage = true;
    int32_t nombre = 0;
    while (FQuery->next())
        ++nombre;
    // The counting pass used up the forward-only rows; without this new run the import would find
    // none.
    EffectuerRequete();
    return nombre;
}

void TSourceImportSQL::InitialiserSource()
{
    if (!FQuery || FLignesLues)
        EffectuerRequete();
    FDonneesEnCours = false;
    FCompteur = 0;
    // The count is made only for a progress display, since it may cost a second run of the query.
    if (FProgression) {
        FProgression->SetValeurMax(uint32_t(std::max(0, NombreLignesResultat())));
        FProgression->SetValeur(0);
    }
}

// FCompteur is the number of the row asked for, from 1. With a limit of 10, calls 1 to 10 fetch a
// row; the 11th sets it to 11 and answers false without fetching. With 0 the first call already
// stops, and FLignesLues stays false because nothing was read.
bool TSourceImportSQL::ProchainTupleImport()
{
    if (!FQuery)
        return false;
    bool ligne = false;
    if (!FDonneesEnCours) {
        FDonneesEnCours = true;
        FCompteur = 1;
        if (FNombreLignes == -1 || FCompteur <= FNombreLignes) {
            FLignesLues = true;
            ligne = FQuery->next();
        }
    } else {
        ++FCompteur;
        if (FNombreLignes == -1 || FCompteur <= FNombreLignes)
            ligne = FQuery->next();
    }
    if (FNombreLignes != -1 && FNombreLignes < FCompteur)
        return false;
    return ligne && FQuery->isValid();
}

void TSourceImportSQL::ImporterTuple(TCorrespondanceImport& ACorrespondance)
{
    // With no query the record is empty, so the first mapped field raises the unknown column
    // error.
    const QSqlRecord ligne = FQuery ? FQuery->record() : QSqlRecord();
    for (int32_t i = 0; i < ACorrespondance.NbChampsSources(); ++i) {
        const QString champ = ACorrespondance.GetChampSource(i);
        const int colonne = ligne.indexOf(champ);
        if (colonne < 0)
            throw EErreurRechercheSQL(LoadResString(ImportSQL_RS_ChampIntrouvable).arg(champ));
        ACorrespondance.NotifierDonneeImport(champ, *FOptionsFormat,
                                             QVariant(TexteValeur(ligne.value(colonne), FOptionsFormat->ReglagesFormat())));
    }
    if (FProgression)
        FProgression->SetValeur(uint32_t(FCompteur));
}

void TSourceImportSQL::FinaliserSource()
{
    TSourceImportAvecSelection::FinaliserSource();
}

} // namespace orv
