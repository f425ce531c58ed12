/*
 * Sends each event to two journals, an HTML file and the system log, which TJournaux holds in two
 * slots indexed by genre. For the file, an event passes its category's level test, then the file
 * is created with its header if missing, opened, backed up when too large, and given one more
 * script line. For the system log, the texts are joined into one message whose priority text
 * selects the syslog level. Initialiser or InitialiserDans must run first: until then the slots
 * are empty and events go nowhere. Two process-wide hooks can replace the document opener and the
 * syslog output.
 */
#include "runtime/application/JournauxEvenements.h"

#include "platform/rtl/Possede.h"
#include "runtime/application/ApplicationSarvex.h"
#include "runtime/application/Horloge.h"
#include "runtime/application/Messages.h"
#include "core/fichiers/SXPath.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/system/FichierEntier.h"
#include "platform/system/FichiersPrives.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

#include <syslog.h>

#include <algorithm>
#include <utility>

namespace orv {

namespace {

// Empty means the desktop's default application; setting an empty function brings that default
// back. There is no lock around it.
std::function<void(const QString&)> GOuvrirDocument;
// When set, it takes the place of syslog and receives the message before its line breaks are
// folded.
TEventLogger::TSortie GSortieJournalSysteme;


void OuvrirDocument(const QString& AChemin)
{
    if (GOuvrirDocument)
        GOuvrirDocument(AChemin);
    else
        QDesktopServices::openUrl(QUrl::fromLocalFile(AChemin));
}

QString HexaUnicode(char16_t ACaractere)
{
    return QStringLiteral("\\u") + QStringLiteral("%1").arg(static_cast<uint>(ACaractere), 4, 16, QLatin1Char('0')).toUpper();
}

// Without an application object, the user's own folders stand in for its: never the shared
// temporary folder, where another user could plant a link in the journal's place.
QString RepertoireDonneesUtilisateur()
{
    if (TApplicationSarvex* a = ApplicationSarvexEnregistree())
        return a->RepertoireUserApplicationData();
    const QString donnees = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // The generic data folder is shared by all the user's programs, hence the subfolder. When the
    // system names no such folder, the user's runtime folder takes its place.
    return QDir(donnees.isEmpty() ? DossierExecutionUtilisateur() : donnees).filePath(QStringLiteral("Sarvex"))
           + QLatin1Char('/');
}

QString RepertoireTemporaireUtilisateur()
{
    if (TApplicationSarvex* a = ApplicationSarvexEnregistree())
        return a->RepertoireUserTemp();
    return DossierExecutionUtilisateur() + QLatin1Char('/');
}

// The moment a file appeared: its creation time when the file system keeps one, never later
// than its last modification.
QDateTime DateCreation(const QFileInfo& AFichier)
{
    const QDateTime modif = AFichier.lastModified();
    const QDateTime creation = AFichier.birthTime();
    // A file restored today with last week's modification time counts as last week's; one created
    // at 10:00 and changed at 10:05 counts as 10:00.
    return creation.isValid() && creation < modif ? creation : modif;
}

} // namespace

QString ProtegerTexte(const QString& ATexte)
{
    QString r;
    r.reserve(ATexte.size() + 8);
    // The loop works on UTF-16 units; both halves of a surrogate pair fall to the default case and
    // are copied unchanged.
    for (qsizetype i = 0; i < ATexte.size(); ++i) {
        const char16_t c = ATexte[i].unicode();
        switch (c) {
        case u'\\': r += QLatin1String("\\\\"); break;
        case u'"': r += QLatin1String("\\\""); break;
        case u'\'': r += QLatin1String("\\'"); break;
        case u'\n': r += QLatin1String("\\n"); break;
        case u'\r':
            // A carriage return and line feed pair is one line break.
            r += QLatin1String("\\n");
            // The bound is tested first because a carriage return may be the last character.
            // Skipping the line feed keeps "a\r\nb" to a single \n, while "\r\r\n" gives two.
            if (i + 1 < ATexte.size() && ATexte[i + 1] == QLatin1Char('\n'))
                ++i;
            break;
        case u'\t': r += QLatin1String("\\t"); break;
        case u'<':
        case u'>':
        case u'&':
        // These two are the Unicode line and paragraph separators, which older script engines
        // treat as line ends: left as they are, they would break the string literal.
        case 0x2028:
        case 0x2029:
            r += HexaUnicode(c);
            break;
        default:
            if (c < 0x20 || c == 0x7F)
                r += HexaUnicode(c);
            else
                r += QChar(c);
            break;
        }
    }
    return r;
}

void DefinirOuvertureDocument(std::function<void(const QString&)> AProc)
{
    GOuvrirDocument = std::move(AProc);
}

// ---------------------------------------------------------------------------------------------

struct TJournalEvenementsHTML::TDonnees
{
    QString FRepertoireSource;
    QString FNomJournal;
    QString FExtension = QStringLiteral(".log");
    // It also serves to recognise backups: any file of the folder whose name starts with it is
    // counted by Sauvegarder and may be deleted.
    QString FPrefixeBackUp = QStringLiteral("Backup");
    QString FRepertoireTemp;
    QHash<QString, TCategorie> FCategories;
    // Null before the first write and after a failed opening; otherwise it stays open from one
    // event to the next. GetStream lends this pointer without giving it away, and
    // InitialiserFichier may destroy the file behind it.
    Possede<QFile> FFichier;
};

TJournalEvenementsHTML::TJournalEvenementsHTML(const QString& ARepertoireSource, const QString& ARepertoiresJournal,
                                               const QString& ANomJournal)
    : FDonnees(FairePossede<TDonnees>())
{
    const QString source = ARepertoireSource.isEmpty() ? RepertoireDonneesUtilisateur() : ARepertoireSource;
    FDonnees->FRepertoireSource = TPath::Make(source, ARepertoiresJournal, true);
    FDonnees->FNomJournal = ANomJournal.isEmpty() ? QStringLiteral("Journal") : ANomJournal;
    FDonnees->FRepertoireTemp = RepertoireTemporaireUtilisateur();
    // Sauvegarder takes the name of this category for the event that records a backup.
    AjouterCategorie(QStringLiteral("Interne"), QStringLiteral("Interne"), QStringLiteral("Interne"), true, 1, 1);
}

TJournalEvenementsHTML::~TJournalEvenementsHTML() = default;

QIODevice* TJournalEvenementsHTML::GetStream()
{
    return FDonnees->FFichier.get();
}

QString TJournalEvenementsHTML::Repertoire() const
{
    return FDonnees->FRepertoireSource;
}

QString TJournalEvenementsHTML::GetNomFichier()
{
    return QDir(FDonnees->FRepertoireSource).filePath(FDonnees->FNomJournal + FDonnees->FExtension);
}

void TJournalEvenementsHTML::AjouterCategorie(const QString& AIdent, const QString& ANom, const QString& ADescription,
                                              bool AObligatoire, uint32_t ANiveauActivationMax,
                                              uint32_t ANiveauActivation)
{
    TCategorie c;
    c.FIdent = AIdent;
    c.FNom = ANom;
    c.FDescription = ADescription;
    c.FObligatoire = AObligatoire;
    c.FNiveauActivationMax = ANiveauActivationMax;
    c.FNiveauActivation = ANiveauActivation;
    // An existing entry of the same identifier is replaced, so registering a category again
    // discards a level set by ModifierNiveauActivation.
    FDonnees->FCategories.insert(AIdent, c);
}

void TJournalEvenementsHTML::ModifierNiveauActivation(const QString& ACategorie, uint32_t ANiveau)
{
    // An unknown category is ignored; using find avoids creating an entry for it.
    auto it = FDonnees->FCategories.find(ACategorie);
    if (it != FDonnees->FCategories.end())
        it->FNiveauActivation = ANiveau;
}

bool TJournalEvenementsHTML::EstActive(const QString& ACategorie, uint32_t ANiveau) const
{
    auto it = FDonnees->FCategories.constFind(ACategorie);
    // A category at level 1 lets events of levels 0 and 1 through and stops level 2. An
    // unregistered category lets nothing through.
    return it != FDonnees->FCategories.constEnd() && it->FNiveauActivation >= ANiveau;
}

// Runs before OuvrirJournal for each event, because OuvrirJournal writes no header and the event
// lines would then call an undefined function. The header goes through a separate handle that is
// closed on return.
void TJournalEvenementsHTML::InitialiserFichier()
{
    (void)CreerDossierPrive(FDonnees->FRepertoireSource);
    const QString nom = GetNomFichier();
    // A link standing in the journal's place counts as there: it is refused when opened, never
    // followed (QFileInfo::exists would follow it).
    if (QFileInfo(nom).exists() || QFileInfo(nom).isSymLink())
        return;
    // Removed behind our back: the handle still open points to the old file.
    FDonnees->FFichier.reset();
    // The journal has nowhere to tell its own failure: without its file it writes nothing.
    if (const TStatutOu<Possede<QFile>> f = OuvrirFichierPrive(nom, QIODevice::WriteOnly); f)
        f.Valeur()->write(EnteteHTML().toUtf8());
}

void TJournalEvenementsHTML::OuvrirJournal()
{
    // The handle is kept between events; InitialiserFichier clears it when the file has
    // disappeared, which leads to a new opening here.
    if (FDonnees->FFichier)
        return;
    // Created 0600, and a link at the journal's place is not followed. The journal has nowhere to
    // tell its own failure: without its file it writes nothing.
    if (TStatutOu<Possede<QFile>> f = OuvrirFichierPrive(GetNomFichier(), QIODevice::ReadWrite); f)
        FDonnees->FFichier = std::move(f).Valeur();
}

void TJournalEvenementsHTML::Ecrire(const QString& ATexte)
{
    if (!FDonnees->FFichier)
        return;
    // A file opened for reading and writing starts at offset 0, so without this seek the first
    // event would overwrite the header. It also brings the position back after Sauvegarder has
    // shortened the file.
    FDonnees->FFichier->seek(FDonnees->FFichier->size());
    FDonnees->FFichier->write(ATexte.toUtf8());
    // Backups and displayed copies read the file by its name, so the event must have left this
    // handle's buffer.
    FDonnees->FFichier->flush();
}

void TJournalEvenementsHTML::EcrireEvenement(const QString& AProcessus, const QString& ACategorie,
                                             const QString& APriorite, const QString& AInfos, const QString& ADetail,
                                             const QString& ADate, const QString& AHeure)
{
    QString ligne = QStringLiteral("<SCRIPT>AjouterEvenement (");
    // The order must match the parameters of AjouterEvenement in the page. All seven are written
    // as strings, even the process number: "4242", "Sauvegarde", "Informations" and so on.
    const QString arguments[] = {AProcessus, ACategorie, APriorite, AInfos, ADetail, ADate, AHeure};
    bool premier = true;
    for (const QString& a : arguments) {
        if (!premier)
            ligne += QStringLiteral(", ");
        premier = false;
        ligne += QLatin1Char('"') + ProtegerTexte(a) + QLatin1Char('"');
    }
    ligne += QStringLiteral(");</SCRIPT>\r\n");
    Ecrire(ligne);
}

// The caller must have opened the file: FFichier is used here without a test.
void TJournalEvenementsHTML::Sauvegarder(const QString& AProcessus, const QString& ADate, const QString& AHeure)
{
    // The milliseconds keep two backups made within one second apart, as in
    // Backup_03_02_24__14_05_09_007.log.
    const QString horodatage = FormatDateTime(QStringLiteral("dd_mm_yy__hh_mm_ss_zzz"), THorloge::Maintenant(),
                                              FormatSettingsFrancais());
    const QString nomBackup = QDir(FDonnees->FRepertoireSource)
                                  .filePath(FDonnees->FPrefixeBackUp + QLatin1Char('_') + horodatage + FDonnees->FExtension);
    FDonnees->FFichier->flush();
    // Without a whole copy, emptying the journal would lose its events: it then goes on growing
    // and the next event tries the backup again.
    if (!CopierFichierEntier(GetNomFichier(), nomBackup, 0600))
        return;
    // The file is emptied through the open handle, which stays valid for the writes that follow.
    FDonnees->FFichier->resize(0);
    Ecrire(EnteteHTML());
    const TCategorie interne = FDonnees->FCategories.value(QStringLiteral("Interne"));
    // Written directly, not through TracerEvenement, so that the record of the backup depends on
    // no activation level and does not start the size test again.
    EcrireEvenement(AProcessus, interne.FNom.isEmpty() ? QStringLiteral("Interne") : interne.FNom,
                    QStringLiteral("Informations"), QString::fromUtf8(KMsgTailleMaximaleAtteinte),
                    QString::fromUtf8(KMsgSauvegardeDansFichier) + nomBackup, ADate, AHeure);

    // One backup at most is deleted per restart: the oldest, once there are too many.
    QDir dossier(FDonnees->FRepertoireSource);
    QFileInfoList backups;
    for (const QFileInfo& f : dossier.entryInfoList(QDir::Files))
        if (f.fileName().startsWith(FDonnees->FPrefixeBackUp, Qt::CaseSensitive))
            backups.append(f);
    // The backup just made is in the list. With a limit of 10, the eleventh causes one deletion; a
    // folder that already held 15 goes to 16 and back to 15.
    if (backups.size() > FMaxSauvegardes) {
        // The names begin with the day of the month, so their order is not that of time; the file
        // dates decide instead.
        const auto plusAncien = std::min_element(backups.begin(), backups.end(), [](const QFileInfo& a, const QFileInfo& b) {
            return DateCreation(a) < DateCreation(b);
        });
        QFile::remove(plusAncien->absoluteFilePath());
    }
}

void TJournalEvenementsHTML::TracerEvenement(const QString& ACategorie, const QString& APriorite,
                                             const QString& AInfos, const QString& ADetail, uint32_t ANiveau)
{
    try {
        // Tested before the disk is touched: an event that is filtered out creates neither folder
        // nor file.
        if (!EstActive(ACategorie, ANiveau))
            return;
        InitialiserFichier();
        OuvrirJournal();
        if (!FDonnees->FFichier)
            return;
        const QString processus = QString::number(QCoreApplication::applicationPid());
        // One reading of the clock serves both texts, so date and time cannot fall on either side
        // of midnight.
        const TDateTime maintenant = THorloge::Maintenant();
        const QString heure = FormatDateTime(QStringLiteral("hh:mm:ss:z"), maintenant, FormatSettingsFrancais());
        const QString date = DateToStr(maintenant, FormatSettingsFrancais());
        // The size is tested before writing, so the event that crosses the limit stays in the old
        // file. A 200-byte line added at 999,900 bytes gives 1,000,100; the next event then
        // triggers the backup and follows the header and the backup record.
        if (FDonnees->FFichier->size() > FTailleMax)
            Sauvegarder(processus, date, heure);
        EcrireEvenement(processus, FDonnees->FCategories.value(ACategorie).FNom, APriorite, AInfos, ADetail, date,
                        heure);
    } catch (...) {
        // A journal never raises.
    }
}

void TJournalEvenementsHTML::Afficher()
{
    try {
        // Creates the journal when there is none, so that a page without events can still be
        // shown.
        InitialiserFichier();
        (void)CreerDossierPrive(FDonnees->FRepertoireTemp);
        // The extension lets the desktop choose a browser, which ".log" would not. The copy is a
        // snapshot: later events appear only after another call.
        const QString copie = QDir(FDonnees->FRepertoireTemp).filePath(FDonnees->FNomJournal + QStringLiteral(".html"));
        if (FDonnees->FFichier)
            FDonnees->FFichier->flush();
        if (CopierFichierEntier(GetNomFichier(), copie, 0600))
            OuvrirDocument(copie);
    } catch (...) {
    }
}

// ---------------------------------------------------------------------------------------------

void TEventLogger::DefinirSortie(TSortie ASortie)
{
    GSortieJournalSysteme = std::move(ASortie);
}

void TEventLogger::LogMessage(const QString& AMessage, TypeEvenementWindows AEventType, uint32_t AMessageID, uint32_t)
{
    if (GSortieJournalSysteme) {
        GSortieJournalSysteme(AEventType, AMessageID, FNomSource, AMessage);
        return;
    }
    // The security types add the LOG_AUTH facility to the level; the others name none and take the
    // process's default.
    int priorite = LOG_ERR;
    switch (AEventType) {
    case TypeEvenementWindows::Erreur: priorite = LOG_ERR; break;
    case TypeEvenementWindows::Avertissement: priorite = LOG_WARNING; break;
    case TypeEvenementWindows::Information: priorite = LOG_INFO; break;
    case TypeEvenementWindows::SuccesSecurite: priorite = LOG_NOTICE | LOG_AUTH; break;
    case TypeEvenementWindows::EchecSecurite: priorite = LOG_WARNING | LOG_AUTH; break;
    }
    // One entry per line of the log: line breaks and other control characters are shown.
    QString message;
    // Carriage returns and line feeds are tested before the general control case, which would turn
    // them into question marks. "Base\r\nVide" becomes "Base | Vide".
    for (QChar c : AMessage)
        message += c == QLatin1Char('\r') ? QString() : c == QLatin1Char('\n') ? QStringLiteral(" | ")
                   : c.unicode() < 0x20 ? QStringLiteral("?") : QString(c);
    const QByteArray texte = (FNomSource.trimmed() + QStringLiteral("[") + QString::number(AMessageID)
                              + QStringLiteral("]: ") + message).toUtf8();
    // The fixed format keeps a percent sign in the message from being read as a conversion.
    syslog(priorite, "%s", texte.constData());
}

void TEventLogger::EcrireMessageErreur(const QString& AMessage, uint32_t AMessageID, uint32_t ACategorie)
{
    LogMessage(AMessage, TypeEvenementWindows::Erreur, AMessageID, ACategorie);
}
void TEventLogger::EcrireMessageAvertissement(const QString& AMessage, uint32_t AMessageID, uint32_t ACategorie)
{
    LogMessage(AMessage, TypeEvenementWindows::Avertissement, AMessageID, ACategorie);
}
void TEventLogger::EcrireMessageInformation(const QString& AMessage, uint32_t AMessageID, uint32_t ACategorie)
{
    LogMessage(AMessage, TypeEvenementWindows::Information, AMessageID, ACategorie);
}
void TEventLogger::EcrireMessageSuccesSecurite(const QString& AMessage, uint32_t AMessageID, uint32_t ACategorie)
{
    LogMessage(AMessage, TypeEvenementWindows::SuccesSecurite, AMessageID, ACategorie);
}
void TEventLogger::EcrireMessageEchecSecurite(const QString& AMessage, uint32_t AMessageID, uint32_t ACategorie)
{
    LogMessage(AMessage, TypeEvenementWindows::EchecSecurite, AMessageID, ACategorie);
}

// ---------------------------------------------------------------------------------------------

TJournalEvenementsWindows::TJournalEvenementsWindows(const QString&, const QString&, const QString&)
{
    // Numbers follow the order of this list, from Divers at 1 to Export at 8, and appear in the
    // log as message identifiers: inserting a name shifts those after it.
    for (const char* c : {"Divers", "Base", "Archivage", "Sauvegarde", "Analyse", "TacheDeFond", "AntiVirus", "Export"})
        AjouterCategorie(QString::fromUtf8(c), QString::fromUtf8(c), QString(), false, 0, 0);
    QString source;
    // The path is known only once the application object exists; without it the source is empty.
    // LogMessage trims the final space.
    if (QCoreApplication::instance())
        source = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() + QLatin1Char(' ');
    FEventLogger = FairePossede<TEventLogger>(source);
}

TypeEvenementWindows TJournalEvenementsWindows::TypeDePriorite(const QString& APriorite)
{
    // The comparison is exact and case-sensitive: "informations" falls through to Erreur.
    if (APriorite == QLatin1String("Informations"))
        return TypeEvenementWindows::Information;
    if (APriorite == QLatin1String("Avertissement"))
        return TypeEvenementWindows::Avertissement;
    if (APriorite == QLatin1String("SuccesSecurite"))
        return TypeEvenementWindows::SuccesSecurite;
    if (APriorite == QLatin1String("EchecSecurite"))
        return TypeEvenementWindows::EchecSecurite;
    return TypeEvenementWindows::Erreur;
}

void TJournalEvenementsWindows::TracerEvenement(const QString& ACategorie, const QString& APriorite,
                                                const QString& AInfos, const QString& ADetail, uint32_t)
{
    try {
        FEventLogger->AjouterClesDeRegistre(QString());
        const QString crlf = QStringLiteral("\r\n");
        // With a source "orvanel ", a "Sauvegarde" event with the texts "Base" and "/a" is logged
        // as "orvanel[4]: Sauvegarde | Base | /a | ". An unregistered category has the number 0.
        FEventLogger->LogMessage(ACategorie + crlf + AInfos + crlf + ADetail + crlf, TypeDePriorite(APriorite),
                                 NumeroCategorie(ACategorie), 0);
    } catch (...) {
    }
}

void TJournalEvenementsWindows::AjouterCategorie(const QString& AIdent, const QString& ANom, const QString&, bool,
                                                 uint32_t, uint32_t)
{
    // A known identifier keeps its first number, unlike in the HTML journal, where a new
    // registration replaces the old one.
    if (ANom.isEmpty() || F_Categories_IDJEW.contains(AIdent))
        return;
    // Incremented before use, so numbers start at 1 and 0 remains for unknown categories.
    F_Categories_IDJEW.insert(AIdent, ++FNombreCat);
}

void TJournalEvenementsWindows::Afficher()
{
    // The system log has no viewer of its own to open here.
}

// ---------------------------------------------------------------------------------------------

TJournaux::TJournaux() = default;

void TJournaux::Initialiser()
{
    InitialiserDans(QString());
}

void TJournaux::InitialiserDans(const QString& ARepertoireSource)
{
    // The indexes must match TypeGenreJournalEvenement, which is cast to reach these slots.
    // Calling this again makes new journals and loses the categories added to the previous ones;
    // FActivation is kept.
    FListeJournalEvenement[0] = IPtr<IJournalEvenements>(CreerPartage<TJournalEvenementsHTML>(ARepertoireSource));
    FListeJournalEvenement[1] = IPtr<IJournalEvenements>(CreerPartage<TJournalEvenementsWindows>());
}

void TJournaux::TracerEvenement(const QString& ACategorie, const QString& APriorite, const QString& AInfos,
                                const QString& ADetail, uint32_t ANiveau)
{
    // Each journal catches its own exceptions, so a failure in the file does not keep the event
    // from the system log.
    for (size_t i = 0; i < FListeJournalEvenement.size(); ++i)
        if (FListeJournalEvenement[i] && FActivation[i])
            FListeJournalEvenement[i]->TracerEvenement(ACategorie, APriorite, AInfos, ADetail, ANiveau);
}

void TJournaux::AjouterCategorie(const QString& AIdent, const QString& ANom, const QString& ADescription,
                                 bool AObligatoire, uint32_t ANiveauActivationMax, uint32_t ANiveauActivation)
{
    // Inactive journals receive the categories too, and so know them if they are activated later.
    for (const IPtr<IJournalEvenements>& j : FListeJournalEvenement)
        if (j)
            j->AjouterCategorie(AIdent, ANom, ADescription, AObligatoire, ANiveauActivationMax, ANiveauActivation);
}

void TJournaux::ModifierNiveauActivation(const QString& ACategorie, uint32_t ANiveau)
{
    for (const IPtr<IJournalEvenements>& j : FListeJournalEvenement)
        if (j)
            j->ModifierNiveauActivation(ACategorie, ANiveau);
}

void TJournaux::ModifierActivation(TypeGenreJournalEvenement AGenre, bool AActif)
{
    // Only TracerEvenement consults this flag; a journal switched off can still be displayed or
    // asked for its file name.
    FActivation[static_cast<size_t>(AGenre)] = AActif;
}

IPtr<IJournalEvenements> TJournaux::GetJournal(TypeGenreJournalEvenement AGenre)
{
    return FListeJournalEvenement[static_cast<size_t>(AGenre)];
}

QString TJournaux::GetNomFichier(TypeGenreJournalEvenement AGenre)
{
    // The system log does not offer the file interface, so its name is empty, as it is for either
    // genre before Initialiser.
    IPtr<IJournalEvenementsFichier> f = Supports<IJournalEvenementsFichier>(GetJournal(AGenre));
    return f ? f->GetNomFichier() : QString();
}

QIODevice* TJournaux::GetStream(TypeGenreJournalEvenement AGenre)
{
    IPtr<IJournalEvenementsFichier> f = Supports<IJournalEvenementsFichier>(GetJournal(AGenre));
    // The journal keeps ownership, and a later event may replace the file: callers should ask
    // again and not store the pointer.
    return f ? f->GetStream() : nullptr;
}

void TJournaux::Afficher(TypeGenreJournalEvenement AGenre)
{
    if (IPtr<IJournalEvenements> j = GetJournal(AGenre))
        j->Afficher();
}

} // namespace orv
