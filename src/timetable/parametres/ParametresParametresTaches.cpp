/*
 * Holds the settings of the scheduled tasks (exports, imports, backups, archiving) and carries
 * them between setters, commands and the SQL description. Each record sent by command has one
 * Parcourir overload naming its fields: run with TDifferencesTaches it collects the values to
 * send, run with TLecteurTaches it applies the values received. The record setters all end in
 * ChangerTache, and replayed commands go through those same setters. The automatic backup is
 * apart: its four setters store one field each and use no command number. A second walk,
 * ParcourirColonnesTaches, both declares and fills the SQL columns.
 */
#include "timetable/parametres/ParametresParametresTaches.h"

#include "platform/rtl/Possede.h"
#include "runtime/application/Horloge.h"
#include "runtime/options/OptionsWrapperDebug.h"
#include "runtime/traduction/Dictionnaire.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Format.h"
#include "timetable/parametres/Messages.h"

#include <QFileInfo>

namespace orv {

// These names are what the SQL columns hold, so renaming one changes the exported data. A value
// outside the enumeration gives an empty string.
QString FrequenceImportExportEnChaine(TypeFrequenceImportExport AValeur)
{
    switch (AValeur) {
    case TypeFrequenceImportExport::FE_Fermeture: return QStringLiteral("FE_Fermeture");
    case TypeFrequenceImportExport::FE_Enregistrement: return QStringLiteral("FE_Enregistrement");
    case TypeFrequenceImportExport::FE_HeureFixe: return QStringLiteral("FE_HeureFixe");
    case TypeFrequenceImportExport::FE_IntervalleRegulier: return QStringLiteral("FE_IntervalleRegulier");
    }
    return QString();
}

QString GestionGroupeEnChaine(TypeGestionGroupeExportVersLumerel AValeur)
{
    switch (AValeur) {
    case TypeGestionGroupeExportVersLumerel::GGEP_Suppression: return QStringLiteral("GGEP_Suppression");
    case TypeGestionGroupeExportVersLumerel::GGEP_ConservationDansListeGroupe:
        return QStringLiteral("GGEP_ConservationDansListeGroupe");
    }
    return QString();
}

QString FormatSpecifiqueSQLEnChaine(TypeFormatSpecifiqueSQL AValeur)
{
    switch (AValeur) {
    case TypeFormatSpecifiqueSQL::FSSQL_Aucun: return QStringLiteral("FSSQL_Aucun");
    case TypeFormatSpecifiqueSQL::FSSQL_MySQL: return QStringLiteral("FSSQL_MySQL");
    case TypeFormatSpecifiqueSQL::FSSQL_Oracle: return QStringLiteral("FSSQL_Oracle");
    }
    return QString();
}

namespace {

// The index is the slot number, which also ends the value names in commands, so reordering the
// table would attach a genre's name to another genre's settings. The names also form the SQL
// column names, where only their first 10 characters count.
const char* const NomsGenresExportAscii[NombreExportsAscii] = {
    "Matieres", "Enseignant", "Groupes", "Promotions", "Salles", "Etudiants",
    "Cursus",   "Cours",      "Calendrier", "BaseStat", "MatPerso", "Parents"};
const char* const NomsGenresImportAscii[NombreImportsAscii] = {
    "Matieres", "Enseignant", "Groupes", "Promotions", "Salles",     "Etudiants", "Cursus",
    "Cours",    "Calendrier", "BaseStat", "MatPerso",  "LiensTDOpt", "Parents"};

// 18:00 and 08:00 as times of day.
constexpr double HeureDefautTaches = 18.0 / 24.0;
constexpr double HeureArchivageDefaut = 8.0 / 24.0;

// Slots count from 0. With 12 slots, 12 is refused and the message quotes 12 and the highest valid
// slot, 11.
void VerifierSlotTache(int32_t ASlot, int32_t ANombre)
{
    if (ASlot < 0 || ASlot >= ANombre)
        throw ERangeError(Format(parametresov::MsgTacheInexistante(), {int64_t(ASlot), int64_t(ANombre - 1)}));
}

// The named values of the fields that differ between the stored record (A) and the new one (B).
class TDifferencesTaches
{
public:
    // A negative slot stands for a record that exists once: its names get no suffix. Slot 3 turns
    // "AC" into "AC3".
    explicit TDifferencesTaches(int32_t ASlot = -1) : FSuffixe(ASlot < 0 ? QString() : QString::number(ASlot)) {}

    // B is only read here; it is a non-const reference so that the same Parcourir can also drive
    // TLecteurTaches, which writes to it.
    void Booleen(const char* ANom, const bool& A, bool& B)
    {
        if (A != B)
            Valeurs.append(TParametresBase::MakeBoolean(B, Nom(ANom)));
    }
    void Chaine(const char* ANom, const QString& A, QString& B)
    {
        if (A != B)
            Valeurs.append(TParametresBase::MakeChaine(B, Nom(ANom)));
    }
    void Cardinal(const char* ANom, const uint32_t& A, uint32_t& B)
    {
        if (A != B)
            Valeurs.append(TParametresBase::MakeCardinal(B, Nom(ANom)));
    }
    void Entier(const char* ANom, const int32_t& A, int32_t& B)
    {
        if (A != B)
            Valeurs.append(TParametresBase::MakeInteger(B, Nom(ANom)));
    }
    void Date(const char* ANom, const TDateTime& A, TDateTime& B)
    {
        // The comparison is exact on the underlying number, so the smallest shift in time counts
        // as a change.
        if (A.Valeur() != B.Valeur())
            Valeurs.append(TParametresBase::MakeDateTime(B, Nom(ANom)));
    }
    // The last parameter, the highest enumerator, serves only the reader. The value travels as its
    // number, so renumbering an enumeration would change the meaning of commands already stored or
    // sent.
    template <class E>
    void Enum(const char* ANom, const E& A, E& B, E)
    {
        if (A != B)
            Valeurs.append(TParametresBase::MakeCardinal(uint32_t(B), Nom(ANom)));
    }

    // Filled in the order of the Parcourir calls; still empty after the walk means that the
    // records are equal.
    QList<IPtr<ICustomParametre>> Valeurs;

private:
    // None of the base names ends in a digit, so name and slot cannot be confused: "H" with slot
    // 11 gives "H11" and nothing else does.
    QString Nom(const char* ANom) const { return QLatin1String(ANom) + FSuffixe; }
    QString FSuffixe;
};

// Overwrites the fields of B whose named value the command carries.
class TLecteurTaches
{
public:
    // Only a reference to the dictionary is kept, so the reader must not outlive it.
    TLecteurTaches(const TDictionnaireParametres& AParametres, int32_t ASlot = -1)
        : FParametres(AParametres), FSuffixe(ASlot < 0 ? QString() : QString::number(ASlot))
    {
    }

    // The stored value is not needed for reading; the unnamed parameter keeps the signature shared
    // with TDifferencesTaches.
    void Booleen(const char* ANom, const bool&, bool& B) { FParametres.TryGetBoolean(Nom(ANom), B); }
    void Chaine(const char* ANom, const QString&, QString& B) { FParametres.TryGetChaine(Nom(ANom), B); }
    void Cardinal(const char* ANom, const uint32_t&, uint32_t& B) { FParametres.TryGetCardinal(Nom(ANom), B); }
    void Entier(const char* ANom, const int32_t&, int32_t& B) { FParametres.TryGetInteger(Nom(ANom), B); }
    void Date(const char* ANom, const TDateTime&, TDateTime& B) { FParametres.TryGetDateTime(Nom(ANom), B); }
    // A value outside the enumeration comes from a damaged command: the field is kept.
    template <class E>
    void Enum(const char* ANom, const E&, E& B, E AMax)
    {
        // Read into a separate cardinal first, so that B is written only once the number has
        // passed the range check.
        uint32_t c = 0;
        if (FParametres.TryGetCardinal(Nom(ANom), c) && c <= uint32_t(AMax))
            B = E(c);
    }

private:
    QString Nom(const char* ANom) const { return QLatin1String(ANom) + FSuffixe; }
    const TDictionnaireParametres& FParametres;
    QString FSuffixe;
};

// Must stay the enumerator with the highest value: the reader ignores a frequency above it.
constexpr auto FreqMax = TypeFrequenceImportExport::FE_IntervalleRegulier;

// The short names are the command format, shared by sender and reader. A field left out of such a
// walk is neither compared nor sent: a change to it alone would be dropped by ChangerTache.
template <class V>
void Parcourir(V& v, const TParametresExportAutoLumerel& A, TParametresExportAutoLumerel& B)
{
    v.Booleen("AC", A.Actif, B.Actif);
    v.Chaine("REP", A.Repertoire, B.Repertoire);
    v.Enum("FR", A.Frequence, B.Frequence, FreqMax);
    v.Enum("GG", A.GestionGroupe, B.GestionGroupe, TypeGestionGroupeExportVersLumerel::GGEP_ConservationDansListeGroupe);
    v.Date("H", A.Heure, B.Heure);
    v.Entier("INT", A.Intervalle, B.Intervalle);
}

template <class V>
void Parcourir(V& v, const TypeParametresSauvegarde& A, TypeParametresSauvegarde& B)
{
    v.Booleen("AC", A.SauvegardeActive, B.SauvegardeActive);
    // "FREQ" is a plain number with no upper limit checked on reading, unlike the enumerated "FR"
    // of the exports and imports.
    v.Cardinal("FREQ", A.FrequenceSauvegarde, B.FrequenceSauvegarde);
    v.Chaine("REP", A.RepertoireSauvegarde, B.RepertoireSauvegarde);
    v.Date("DATE", A.DateProchaineSauvegarde, B.DateProchaineSauvegarde);
}

template <class V>
void Parcourir(V& v, const TypeParametresArchivage& A, TypeParametresArchivage& B)
{
    v.Booleen("AC", A.ArchivageActif, B.ArchivageActif);
    v.Date("H", A.HeureArchivage, B.HeureArchivage);
    v.Cardinal("NB", A.NombreArchives, B.NombreArchives);
    v.Chaine("REP", A.RepertoireArchivage, B.RepertoireArchivage);
    v.Date("DATE", A.DateProchainArchivage, B.DateProchainArchivage);
    // "Ext" is a Boolean about external files and differs from "EXT", the file extension in the
    // ASCII and iCal walks. The names belong to different commands, so they do not meet.
    v.Booleen("Ext", A.AvecFichierExterne, B.AvecFichierExterne);
}

template <class V>
void Parcourir(V& v, const TParametresExportAutoASCII& A, TParametresExportAutoASCII& B)
{
    v.Booleen("AC", A.Actif, B.Actif);
    v.Chaine("FMT", A.NomFormat, B.NomFormat);
    v.Chaine("REP", A.Repertoire, B.Repertoire);
    v.Chaine("NF", A.NomFichier, B.NomFichier);
    v.Chaine("EXT", A.Extension, B.Extension);
    v.Enum("FR", A.Frequence, B.Frequence, FreqMax);
    v.Date("H", A.Heure, B.Heure);
    v.Entier("INT", A.Intervalle, B.Intervalle);
}

// An import has no file name or extension of its own, only a format and a directory.
template <class V>
void Parcourir(V& v, const TParametresImportAutoASCII& A, TParametresImportAutoASCII& B)
{
    v.Booleen("AC", A.Actif, B.Actif);
    v.Chaine("FMT", A.NomFormat, B.NomFormat);
    v.Chaine("REP", A.Repertoire, B.Repertoire);
    v.Enum("FR", A.Frequence, B.Frequence, FreqMax);
    v.Date("H", A.Heure, B.Heure);
    v.Entier("INT", A.Intervalle, B.Intervalle);
}

template <class V>
void Parcourir(V& v, const TParametresExportAutoSQL& A, TParametresExportAutoSQL& B)
{
    v.Booleen("AC", A.Actif, B.Actif);
    v.Chaine("REP", A.Repertoire, B.Repertoire);
    v.Enum("FR", A.Frequence, B.Frequence, FreqMax);
    v.Date("H", A.Heure, B.Heure);
    v.Entier("INT", A.Intervalle, B.Intervalle);
    // In this record "FO" is the SQL dialect and "FI" the file name, which the ASCII and iCal
    // exports call "NF".
    v.Enum("FO", A.Format, B.Format, TypeFormatSpecifiqueSQL::FSSQL_Oracle);
    v.Chaine("FI", A.NomFichier, B.NomFichier);
}

template <class V>
void Parcourir(V& v, const TParametresExportAutoICAL& A, TParametresExportAutoICAL& B)
{
    v.Booleen("AC", A.Actif, B.Actif);
    v.Chaine("REP", A.Repertoire, B.Repertoire);
    v.Chaine("NF", A.NomFichier, B.NomFichier);
    v.Chaine("EXT", A.Extension, B.Extension);
    v.Enum("FR", A.Frequence, B.Frequence, FreqMax);
    v.Date("H", A.Heure, B.Heure);
    v.Entier("INT", A.Intervalle, B.Intervalle);
    v.Booleen("UID", A.NomFichierAvecUID, B.NomFichierAvecUID);
    v.Booleen("CLE", A.NomFichierAvecCleUnique, B.NomFichierAvecCleUnique);
}

} // namespace

QString NomGenreExportAscii(int32_t ASlot)
{
    VerifierSlotTache(ASlot, NombreExportsAscii);
    return QLatin1String(NomsGenresExportAscii[ASlot]);
}

// The same slot can name different genres in the two tables: 11 is "Parents" for exports but
// "LiensTDOpt" for imports, where "Parents" is 12.
QString NomGenreImportAscii(int32_t ASlot)
{
    VerifierSlotTache(ASlot, NombreImportsAscii);
    return QLatin1String(NomsGenresImportAscii[ASlot]);
}

// A clock set in FHorloge takes precedence over the system one, which makes the computed dates
// reproducible.
TDateTime TParametresParametresTaches::Maintenant() const
{
    return FHorloge ? FHorloge() : THorloge::Maintenant();
}

void TParametresParametresTaches::Initialiser()
{
    // Without a persistence the base name is empty, and the default directories are then built
    // without the base's folder.
    const QString nomBase = PersistanceParametresBase() ? PersistanceParametresBase()->GetNomFichier() : QString();
    InitialiserExportationAutoLumerel();
    InitialiserExportAutoASCII();
    InitialiserImportAutoASCII();
    InitialiserExportAutoICAL();
    InitialiserSauvegardeArchivage(nomBase);
    InitialiserSauvegardeAutomatique(nomBase);
    InitialiserExportAutoSQL();
}

void TParametresParametresTaches::InitialiserExportationAutoLumerel()
{
    // The values follow the order in which the structure declares its fields, not that of
    // Parcourir, so a field added in the middle shifts them. The task starts inactive, set to run
    // at closing, with 18:00 and 12 ready for the other frequencies.
    FExportationAutoLumerel = TParametresExportAutoLumerel{QString(), false, TypeFrequenceImportExport::FE_Fermeture,
                                                           HeureDefautTaches, 12,
                                                           TypeGestionGroupeExportVersLumerel::GGEP_ConservationDansListeGroupe};
}

void TParametresParametresTaches::InitialiserExportAutoSQL()
{
    FExportAutoSQL = TParametresExportAutoSQL{QString(), false, TypeFrequenceImportExport::FE_Fermeture, HeureDefautTaches, 12,
                                              TypeFormatSpecifiqueSQL::FSSQL_Aucun, QStringLiteral("_OV_SQL.sql")};
}

// The slots differ only by file name: slot 0 gets "EXPAUTO_Matieres" with the extension ".txt".
void TParametresParametresTaches::InitialiserExportAutoASCII()
{
    for (int32_t i = 0; i < NombreExportsAscii; ++i)
        FExportAutoASCII[i] = TParametresExportAutoASCII{
            QStringLiteral("ExportAuto.xml"), QString(), Format(QStringLiteral("EXPAUTO_%s"), {NomGenreExportAscii(i)}),
            QStringLiteral(".txt"), false, TypeFrequenceImportExport::FE_Fermeture, HeureDefautTaches, 12};
}

void TParametresParametresTaches::InitialiserImportAutoASCII()
{
    for (auto& import : FImportAutoASCII)
        import = TParametresImportAutoASCII{QStringLiteral("ImportAuto.xml"), QString(), false,
                                            TypeFrequenceImportExport::FE_Fermeture, HeureDefautTaches, 12};
}

void TParametresParametresTaches::InitialiserExportAutoICAL()
{
    for (auto& ical : FExportAutoICAL)
        ical = TParametresExportAutoICAL{QStringLiteral("C:\\ICAL"), QString(), QStringLiteral(".ics"), false,
                                         TypeFrequenceImportExport::FE_Fermeture, HeureDefautTaches, 12, false, true};
}

void TParametresParametresTaches::InitialiserSauvegardeArchivage(const QString& ANomBase)
{
    // completeBaseName removes only the last extension: "lycee.nord.abc" gives "lycee.nord".
    const QFileInfo info(ANomBase);
    const QString nom = info.completeBaseName();
    const QString dossier = ANomBase.isEmpty() ? QString() : info.path();
    // The clock is read once so that both next dates start from the same instant.
    const TDateTime maintenant = Maintenant();

    FSauvegardeServeur.SauvegardeActive = true;
    FSauvegardeServeur.FrequenceSauvegarde = 4;
    // Nothing is inserted between the three parts, so the translated text has to bring its own
    // separators.
    FSauvegardeServeur.RepertoireSauvegarde = dossier + Txt_(u"EcrArchivageEtSauvegardeRepSauvegarde") + nom;
    // The 4 hours repeat FrequenceSauvegarde above, so the two must change together. Initialised
    // at 10:00, the first backup is due at 14:00.
    FSauvegardeServeur.DateProchaineSauvegarde = TDateTime(maintenant.Valeur() + 4.0 / 24.0);

    FArchivageServeur.ArchivageActif = true;
    FArchivageServeur.AvecFichierExterne = false;
    FArchivageServeur.HeureArchivage = HeureArchivageDefaut;
    FArchivageServeur.NombreArchives = 15;
    FArchivageServeur.RepertoireArchivage = dossier + Txt_(u"EcrArchivageEtSauvegardeRepArchive") + nom;
    // The next 08:00 after now: at 07:30 it is today's; at 08:00 exactly or later the test below
    // moves it to tomorrow, so the date is never already due.
    TDateTime prochain(maintenant.PartieDate().Valeur() + HeureArchivageDefaut);
    if (prochain.Valeur() <= maintenant.Valeur())
        prochain = TDateTime(prochain.Valeur() + 1.0);
    FArchivageServeur.DateProchainArchivage = prochain;
}

void TParametresParametresTaches::InitialiserSauvegardeAutomatique(const QString& ANomBase)
{
    FSauvegardeAutomatique.Active = true;
    // Here the directory is the base's own folder with a final slash, without the base name that
    // ends the two server directories.
    FSauvegardeAutomatique.Repertoire = ANomBase.isEmpty() ? QString() : QFileInfo(ANomBase).path() + QLatin1Char('/');
    FSauvegardeAutomatique.Frequence = 0;
    // The argument repeats the frequency stored just above; changing one without the other would
    // give a first date that does not match.
    const double heures = double(ConvertirFrequenceEnNbHeures(0));
    // Dates count in days, hence the division by 24. With the debug option each hour counts as one
    // minute: a result of 6 means 6 minutes instead of 6 hours.
    const double jours = OptionsDebug().SauvegardeEnMinutes ? heures / 1440.0 : heures / 24.0;
    FSauvegardeAutomatique.DateProchaine = TDateTime(Maintenant().Valeur() + jours);
}

// The stored frequency is a code, not a number of hours; TSauvegardeAutomatique holds the
// conversion.
uint32_t TParametresParametresTaches::ConvertirFrequenceEnNbHeures(uint32_t ANombre)
{
    return uint32_t(TSauvegardeAutomatique::FrequenceEnHeures(ANombre));
}

// The reference points at the stored slot and shows later changes; copy the record to keep its
// former values or to prepare a modified one.
const TParametresExportAutoASCII& TParametresParametresTaches::GetExportAutoASCII(int32_t ASlot) const
{
    VerifierSlotTache(ASlot, NombreExportsAscii);
    return FExportAutoASCII[ASlot];
}

const TParametresImportAutoASCII& TParametresParametresTaches::GetImportAutoASCII(int32_t ASlot) const
{
    VerifierSlotTache(ASlot, NombreImportsAscii);
    return FImportAutoASCII[ASlot];
}

const TParametresExportAutoICAL& TParametresParametresTaches::GetExportAutoICAL(int32_t ASlot) const
{
    VerifierSlotTache(ASlot, NombreExportsICAL);
    return FExportAutoICAL[ASlot];
}

// Compares field by field: when one differs, the record is backed up, stored, and the changed
// fields are sent, written to the base file at once (scheduled tasks read it from there).
template <class R>
void TParametresParametresTaches::ChangerTache(R& AChamp, const R& AValeur, int32_t ASlot, int32_t AIdentifiantMethode)
{
    // Parcourir takes its second record by non-const reference, so it needs a copy of the constant
    // argument.
    R nouveau = AValeur;
    TDifferencesTaches differences(ASlot);
    Parcourir(differences, AChamp, nouveau);
    if (differences.Valeurs.isEmpty())
        return;
    // The whole record is stored, but only the differing fields go into the command. Both lambdas
    // capture locals by reference, so they are valid only during this call.
    Modifier(AIdentifiantMethode, [&] { AChamp = nouveau; }, [&] { return differences.Valeurs; }, true);
}

void TParametresParametresTaches::SetExportationAutoLumerel(const TParametresExportAutoLumerel& AValeur)
{
    // The slot -1 gives names without suffix, which is how TraiterCommandeModification reads this
    // command back.
    ChangerTache(FExportationAutoLumerel, AValeur, -1, cModifExportationAutoLumerel);
}

void TParametresParametresTaches::SetSauvegardeServeur(const TypeParametresSauvegarde& AValeur)
{
    ChangerTache(FSauvegardeServeur, AValeur, -1, cModifSauvegardeServeur);
}

void TParametresParametresTaches::SetArchivageServeur(const TypeParametresArchivage& AValeur)
{
    ChangerTache(FArchivageServeur, AValeur, -1, cModifArchivageServeur);
}

void TParametresParametresTaches::SetExportAutoSQL(const TParametresExportAutoSQL& AValeur)
{
    ChangerTache(FExportAutoSQL, AValeur, -1, cModifExportAutoSQL);
}

void TParametresParametresTaches::SetExportAutoASCII(int32_t ASlot, const TParametresExportAutoASCII& AValeur)
{
    // Checked first because the next line already indexes the array to pass the slot by reference.
    VerifierSlotTache(ASlot, NombreExportsAscii);
    ChangerTache(FExportAutoASCII[ASlot], AValeur, ASlot, cModifExportAutoASCII);
}

void TParametresParametresTaches::SetImportAutoASCII(int32_t ASlot, const TParametresImportAutoASCII& AValeur)
{
    VerifierSlotTache(ASlot, NombreImportsAscii);
    ChangerTache(FImportAutoASCII[ASlot], AValeur, ASlot, cModifImportAutoASCII);
}

void TParametresParametresTaches::SetExportAutoICAL(int32_t ASlot, const TParametresExportAutoICAL& AValeur)
{
    VerifierSlotTache(ASlot, NombreExportsICAL);
    ChangerTache(FExportAutoICAL[ASlot], AValeur, ASlot, cModifExportAutoICAL);
}

// This setter and the three after it pass cSansCommande, and TraiterCommandeModification has no
// case for these fields.
void TParametresParametresTaches::SetSauvegardeAutomatiqueActive(bool AValeur)
{
    ModifierChamp(FSauvegardeAutomatique.Active, AValeur, cSansCommande);
}

void TParametresParametresTaches::SetSauvegardeAutomatiqueRepertoire(const QString& AValeur)
{
    ModifierChamp(FSauvegardeAutomatique.Repertoire, AValeur, cSansCommande);
}

// Only the frequency changes here: DateProchaine keeps its value until its own setter is called.
void TParametresParametresTaches::SetSauvegardeAutomatiqueFrequence(uint32_t AValeur)
{
    ModifierChamp(FSauvegardeAutomatique.Frequence, AValeur, cSansCommande);
}

void TParametresParametresTaches::SetSauvegardeAutomatiqueDateProchaine(TDateTime AValeur)
{
    ModifierChamp(FSauvegardeAutomatique.DateProchaine, AValeur, cSansCommande);
}

bool TParametresParametresTaches::TraiterCommandeModification(int32_t AIdentifiantMethode,
                                                              const TDictionnaireParametres& AParametres)
{
    switch (AIdentifiantMethode) {
    case cModifExportationAutoLumerel: {
        // The record starts as a copy of the stored one, so fields absent from the command keep
        // their values. The setter then compares again, and a replay that brings nothing new stops
        // there.
        TParametresExportAutoLumerel r = FExportationAutoLumerel;
        TLecteurTaches l(AParametres);
        Parcourir(l, FExportationAutoLumerel, r);
        SetExportationAutoLumerel(r);
        break;
    }
    case cModifSauvegardeServeur: {
        TypeParametresSauvegarde r = FSauvegardeServeur;
        TLecteurTaches l(AParametres);
        Parcourir(l, FSauvegardeServeur, r);
        SetSauvegardeServeur(r);
        break;
    }
    case cModifArchivageServeur: {
        TypeParametresArchivage r = FArchivageServeur;
        TLecteurTaches l(AParametres);
        Parcourir(l, FArchivageServeur, r);
        SetArchivageServeur(r);
        break;
    }
    case cModifExportAutoSQL: {
        TParametresExportAutoSQL r = FExportAutoSQL;
        TLecteurTaches l(AParametres);
        Parcourir(l, FExportAutoSQL, r);
        SetExportAutoSQL(r);
        break;
    }
    case cModifExportAutoASCII:
        // The command number does not tell the slot, only the suffix of the names does, so each
        // slot is tried. A command holding "AC3" changes slot 3 alone; the others come out equal
        // and send nothing. Values for several slots lead to one command per changed slot.
        for (int32_t i = 0; i < NombreExportsAscii; ++i) {
            TParametresExportAutoASCII r = FExportAutoASCII[i];
            TLecteurTaches l(AParametres, i);
            Parcourir(l, FExportAutoASCII[i], r);
            SetExportAutoASCII(i, r);
        }
        break;
    case cModifImportAutoASCII:
        for (int32_t i = 0; i < NombreImportsAscii; ++i) {
            TParametresImportAutoASCII r = FImportAutoASCII[i];
            TLecteurTaches l(AParametres, i);
            Parcourir(l, FImportAutoASCII[i], r);
            SetImportAutoASCII(i, r);
        }
        break;
    case cModifExportAutoICAL:
        // Same walk over the slots as for the ASCII tasks.
        for (int32_t i = 0; i < NombreExportsICAL; ++i) {
            TParametresExportAutoICAL r = FExportAutoICAL[i];
            TLecteurTaches l(AParametres, i);
            Parcourir(l, FExportAutoICAL[i], r);
            SetExportAutoICAL(i, r);
        }
        break;
    default: return false;
    }
    return true;
}

// Copies the settings directly, without backup or command. FHorloge is not copied, so the target
// keeps its own clock.
void TParametresParametresTaches::Assign(const TParametresBase& ASource)
{
    const auto* s = dynamic_cast<const TParametresParametresTaches*>(&ASource);
    if (!s || s == this)
        return;
    FExportAutoSQL = s->FExportAutoSQL;
    FExportationAutoLumerel = s->FExportationAutoLumerel;
    // Built-in arrays cannot be assigned, hence the element by element copies.
    std::copy(std::begin(s->FExportAutoASCII), std::end(s->FExportAutoASCII), std::begin(FExportAutoASCII));
    std::copy(std::begin(s->FExportAutoICAL), std::end(s->FExportAutoICAL), std::begin(FExportAutoICAL));
    std::copy(std::begin(s->FImportAutoASCII), std::end(s->FImportAutoASCII), std::begin(FImportAutoASCII));
    FSauvegardeServeur = s->FSauvegardeServeur;
    FArchivageServeur = s->FArchivageServeur;
    FSauvegardeAutomatique = s->FSauvegardeAutomatique;
}

namespace {

// The columns of the SQL description and their values, declared and filled by one walk.
class TColonnesTaches
{
public:
    // Exactly one pointer must be given: with AInfos the walk declares columns, otherwise it fills
    // values through AChamps, which is used without a null test.
    TColonnesTaches(TStructureTable* AInfos, TDictionnaireStructureChamp* AChamps) : FInfos(AInfos), FChamps(AChamps) {}

    // The size matters only when declaring and the value only when filling; a column absent from
    // the dictionary is skipped.
    void Chaine(const QString& ANom, int32_t ATaille, const QString& AValeur)
    {
        if (FInfos)
            FInfos->AjouterChamp(FairePossede<TStructureChampChaine>(ANom, ATaille));
        else if (TStructureChamp* c = FChamps->GetChamp(ANom))
            c->SetValeur(AValeur);
    }
    void Booleen(const QString& ANom, bool AValeur)
    {
        if (FInfos)
            FInfos->AjouterChamp(FairePossede<TStructureChampBoolean>(ANom));
        else if (TStructureChamp* c = FChamps->GetChamp(ANom))
            c->SetValeur(AValeur);
    }
    void Cardinal(const QString& ANom, uint32_t AValeur)
    {
        if (FInfos)
            FInfos->AjouterChamp(FairePossede<TStructureChampCardinal>(ANom));
        else if (TStructureChamp* c = FChamps->GetChamp(ANom))
            c->SetValeur(AValeur);
    }
    void Entier(const QString& ANom, int32_t AValeur)
    {
        if (FInfos)
            FInfos->AjouterChamp(FairePossede<TStructureChampInteger>(ANom));
        else if (TStructureChamp* c = FChamps->GetChamp(ANom))
            c->SetValeur(AValeur);
    }
    // The field receives the date as its underlying number, not as a TDateTime.
    void Date(const QString& ANom, TDateTime AValeur)
    {
        if (FInfos)
            FInfos->AjouterChamp(FairePossede<TStructureChampDate>(ANom));
        else if (TStructureChamp* c = FChamps->GetChamp(ANom))
            c->SetValeur(AValeur.Valeur());
    }
    // Declared only, never given a value.
    void ChaineSansValeur(const QString& ANom, int32_t ATaille)
    {
        if (FInfos)
            FInfos->AjouterChamp(FairePossede<TStructureChampChaine>(ANom, ATaille));
    }

private:
    TStructureTable* FInfos;
    TDictionnaireStructureChamp* FChamps;
};

// The "%.10s" in the models cuts the genre at 10 characters: "Matieres" gives
// "EXPORAUTOMatieres_FORMAT". The present names have 10 at most, so none is cut; longer ones
// sharing their first 10 would give the same column twice.
QString NomColonneTache(const char* AModele, const char* AGenre)
{
    return Format(QLatin1String(AModele), {QString::fromLatin1(AGenre)});
}

} // namespace

namespace {

// The order of the calls is the order of the columns. The iCal exports and the automatic backup
// are not walked, so they have no column.
void ParcourirColonnesTaches(TColonnesTaches& c, const TParametresParametresTaches& b)
{
    const auto& l = b.FExportationAutoLumerel;
    c.Chaine(QStringLiteral("EXPORTAUTOLUMEREL_REPERTOIRE"), 255, l.Repertoire);
    c.Booleen(QStringLiteral("EXPORTAUTOLUMEREL_ACTIF"), l.Actif);
    c.Chaine(QStringLiteral("EXPORTAUTOLUMEREL_FREQUENCE"), 50, FrequenceImportExportEnChaine(l.Frequence));
    c.Date(QStringLiteral("EXPORTAUTOLUMEREL_HEURE"), l.Heure);
    c.Entier(QStringLiteral("EXPORTAUTOLUMEREL_INTERVALLE"), l.Intervalle);
    c.Chaine(QStringLiteral("EXPORTAUTOLUMEREL_GESTIONGP"), 50, GestionGroupeEnChaine(l.GestionGroupe));

    const auto& s = b.FSauvegardeServeur;
    c.Booleen(QStringLiteral("SAUVSERVEUR_SAUVEGARDEACTIVE"), s.SauvegardeActive);
    c.Cardinal(QStringLiteral("SAUVSERVEUR_FREQUENCESAUV"), s.FrequenceSauvegarde);
    c.Chaine(QStringLiteral("SAUVSERVEUR_REPERTOIRESAUV"), 255, s.RepertoireSauvegarde);
    c.Date(QStringLiteral("SAUVSERVEUR_DATEPROCHAINESAUV"), s.DateProchaineSauvegarde);

    const auto& a = b.FArchivageServeur;
    c.Booleen(QStringLiteral("ARCHSERVEUR_ARCHIVAGEACTIF"), a.ArchivageActif);
    c.Date(QStringLiteral("ARCHSERVEUR_HEUREARCHIVAGE"), a.HeureArchivage);
    c.Cardinal(QStringLiteral("ARCHSERVEUR_NOMBREARCHIVES"), a.NombreArchives);
    c.Chaine(QStringLiteral("ARCHSERVEUR_REPERTOIREARCH"), 255, a.RepertoireArchivage);
    c.Date(QStringLiteral("ARCHSERVEUR_DATEPROCHAINARCH"), a.DateProchainArchivage);
    c.Booleen(QStringLiteral("ARCHSERVEUR_AVECFICHIEREXTERNE"), a.AvecFichierExterne);

    // 8 columns for each of the 12 genres, 96 in all; the imports below add 6 for each of 13, so
    // 78.
    for (int32_t i = 0; i < NombreExportsAscii; ++i) {
        const auto& e = b.FExportAutoASCII[i];
        const char* g = NomsGenresExportAscii[i];
        c.Chaine(NomColonneTache("EXPORAUTO%.10s_FORMAT", g), 255, e.NomFormat);
        c.Chaine(NomColonneTache("EXPORAUTO%.10s_REPERTOIRE", g), 255, e.Repertoire);
        c.Chaine(NomColonneTache("EXPORAUTO%.10s_NOMFICHIER", g), 255, e.NomFichier);
        c.Chaine(NomColonneTache("EXPORAUTO%.10s_EXTENSION", g), 255, e.Extension);
        c.Booleen(NomColonneTache("EXPORAUTO%.10s_ACTIF", g), e.Actif);
        c.Chaine(NomColonneTache("EXPORAUTO%.10s_FREQUENCE", g), 50, FrequenceImportExportEnChaine(e.Frequence));
        c.Date(NomColonneTache("EXPORAUTO%.10s_HEURE", g), e.Heure);
        c.Entier(NomColonneTache("EXPORAUTO%.10s_INTERVALLE", g), e.Intervalle);
    }
    for (int32_t i = 0; i < NombreImportsAscii; ++i) {
        const auto& e = b.FImportAutoASCII[i];
        const char* g = NomsGenresImportAscii[i];
        c.Chaine(NomColonneTache("IMPORAUTO%.10s_FORMAT", g), 255, e.NomFormat);
        c.Chaine(NomColonneTache("IMPORAUTO%.10s_REPERTOIRE", g), 255, e.Repertoire);
        c.Booleen(NomColonneTache("IMPORAUTO%.10s_ACTIF", g), e.Actif);
        c.Chaine(NomColonneTache("IMPORAUTO%.10s_FREQUENCE", g), 50, FrequenceImportExportEnChaine(e.Frequence));
        c.Date(NomColonneTache("IMPORAUTO%.10s_HEURE", g), e.Heure);
        c.Entier(NomColonneTache("IMPORAUTO%.10s_INTERVALLE", g), e.Intervalle);
    }

    const auto& q = b.FExportAutoSQL;
    c.Chaine(QStringLiteral("EXPORTAUTOSQL_REPERTOIRE"), 255, q.Repertoire);
    c.Booleen(QStringLiteral("EXPORTAUTOSQL_ACTIF"), q.Actif);
    c.Chaine(QStringLiteral("EXPORTAUTOSQL_FREQUENCE"), 50, FrequenceImportExportEnChaine(q.Frequence));
    c.Date(QStringLiteral("EXPORTAUTOSQL_HEURE"), q.Heure);
    c.Entier(QStringLiteral("EXPORTAUTOSQL_INTERVALLE"), q.Intervalle);
    c.Chaine(QStringLiteral("EXPORTAUTOSQL_FORMAT"), 50, FormatSpecifiqueSQLEnChaine(q.Format));
    c.Chaine(QStringLiteral("EXPORTAUTOSQL_NOMFICHIER"), 255, q.NomFichier);
    c.ChaineSansValeur(QStringLiteral("EXPORTAUTOSQL_EXTENTION"), 255);
}

} // namespace

// Declares the columns only; the values passed along the walk are ignored in this mode.
bool TParametresParametresTaches::GetInfosStructure(TAssociationStringObject&, TStructureTable* AInfos)
{
    AInfos->SetNomTable(QStringLiteral("ORV_PARAM_BASES_TACHES"));
    TColonnesTaches colonnes(AInfos, nullptr);
    ParcourirColonnesTaches(colonnes, *this);
    return true;
}

void TParametresParametresTaches::GetValeursStructure(TDictionnaireStructureChamp& AChamps, int32_t)
{
    // The same walk as for the declaration, so the names looked up are those that were declared.
    TColonnesTaches colonnes(nullptr, &AChamps);
    ParcourirColonnesTaches(colonnes, *this);
}

// The meta-classes of the classes of ParametresParametresTaches.h, made here once.
ORV_META_CLASSE_DEFINIE(TParametresParametresTaches, TParametresBaseOV)

} // namespace orv
