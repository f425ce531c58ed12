#pragma once
// TParametresParametresTaches: the settings of the tasks a base runs by itself: the export to
// the school-management application Lumerel, the SQL script export, twelve text exports and
// thirteen text imports (one per kind of data), eight iCalendar exports (one per kind of
// timetable), the server's backup and archiving, and the automatic save on the workstation.
//
// A record setter compares field by field and sends one command holding only the changed
// values (names suffixed by the slot's ordinal for the slot setters: "AC1" for the text export
// of teachers); the automatic-save setters store without any command. Dates of a new base come
// from the block's clock (the current time unless a test gives its own).

#include "core/objet/MetaClasseHorsLigne.h"
#include "runtime/application/SauvegardeAutomatique.h"
#include "data/sql/StructureTable.h"
#include "domain/parametres/ParametresBaseOV.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace orv {

enum class TypeFrequenceImportExport : uint8_t { FE_Fermeture, FE_Enregistrement, FE_HeureFixe, FE_IntervalleRegulier };
enum class TypeGestionGroupeExportVersLumerel : uint8_t { GGEP_Suppression, GGEP_ConservationDansListeGroupe };

// Slots of the text exports (12), text imports (13) and iCalendar exports (8).
enum class TypeExportAsciiAutomatique : uint8_t {
    teaMatiere, teaEnseignant, teaGroupe, teaPromotion, teaSalle, teaEtudiant,
    teaCursus, teaCours, teaCalendrier, teaBaseStatutaire, teaMatieresPerso, teaParents
};
enum class TypeImportAsciiAutomatique : uint8_t {
    tiaMatiere, tiaEnseignant, tiaGroupe, tiaPromotion, tiaSalle, tiaEtudiant, tiaCursus,
    tiaCours, tiaCalendrier, tiaBaseStatutaire, tiaMatieresPerso, tiaLienTDOptions, tiaParents
};
enum class TypeGenreRessourceGrilleImp : uint8_t {
    ProfesseurImp, GroupeImp, ClasseImp, TDImp, OptionImp, SalleImp, EleveImp, ParentImp
};
inline constexpr int32_t NombreExportsAscii = 12;
inline constexpr int32_t NombreImportsAscii = 13;
inline constexpr int32_t NombreExportsICAL = 8;

QString FrequenceImportExportEnChaine(TypeFrequenceImportExport AValeur);
QString GestionGroupeEnChaine(TypeGestionGroupeExportVersLumerel AValeur);
QString FormatSpecifiqueSQLEnChaine(TypeFormatSpecifiqueSQL AValeur);
// "Matieres", "Enseignant", ...: the names used in default file names and columns.
QString NomGenreExportAscii(int32_t ASlot);
QString NomGenreImportAscii(int32_t ASlot);

struct TParametresExportAutoSQL
{
    QString Repertoire;
    bool Actif = false;
    TypeFrequenceImportExport Frequence = TypeFrequenceImportExport::FE_Fermeture;
    TDateTime Heure;
    int32_t Intervalle = 0;
    TypeFormatSpecifiqueSQL Format = TypeFormatSpecifiqueSQL::FSSQL_Aucun;
    QString NomFichier;
};

struct TParametresExportAutoLumerel
{
    QString Repertoire;
    bool Actif = false;
    TypeFrequenceImportExport Frequence = TypeFrequenceImportExport::FE_Fermeture;
    TDateTime Heure;
    int32_t Intervalle = 0;
    TypeGestionGroupeExportVersLumerel GestionGroupe = TypeGestionGroupeExportVersLumerel::GGEP_ConservationDansListeGroupe;
};

struct TParametresExportAutoASCII
{
    QString NomFormat;
    QString Repertoire;
    QString NomFichier;
    QString Extension;
    bool Actif = false;
    TypeFrequenceImportExport Frequence = TypeFrequenceImportExport::FE_Fermeture;
    TDateTime Heure;
    int32_t Intervalle = 0;
};

struct TParametresImportAutoASCII
{
    QString NomFormat;
    QString Repertoire;
    bool Actif = false;
    TypeFrequenceImportExport Frequence = TypeFrequenceImportExport::FE_Fermeture;
    TDateTime Heure;
    int32_t Intervalle = 0;
};

struct TParametresExportAutoICAL
{
    QString Repertoire;
    QString NomFichier;
    QString Extension;
    bool Actif = false;
    TypeFrequenceImportExport Frequence = TypeFrequenceImportExport::FE_Fermeture;
    TDateTime Heure;
    int32_t Intervalle = 0;
    bool NomFichierAvecUID = false;
    bool NomFichierAvecCleUnique = false;
};

struct TypeParametresSauvegarde
{
    bool SauvegardeActive = false;
    uint32_t FrequenceSauvegarde = 0; // hours
    QString RepertoireSauvegarde;
    TDateTime DateProchaineSauvegarde;
};

struct TypeParametresArchivage
{
    bool ArchivageActif = false;
    bool AvecFichierExterne = false;
    TDateTime HeureArchivage;
    uint32_t NombreArchives = 0;
    QString RepertoireArchivage;
    TDateTime DateProchainArchivage;
};

class TParametresParametresTaches : public TParametresBaseOV
{
public:
    ORV_META_CLASSE_DECLAREE(TParametresParametresTaches, TParametresBaseOV)

    enum : int32_t {
        cModifExportationAutoLumerel = 0,
        cModifSauvegardeServeur = 1,
        cModifArchivageServeur = 2,
        cModifExportAutoASCII = 3,
        cModifImportAutoASCII = 4,
        cModifExportAutoSQL = 5,
        cModifExportAutoICAL = 6,
    };
    using TypeHorloge = std::function<TDateTime()>;

    TParametresParametresTaches() = default;

    // Every default (the backup and automatic-save folders from the base file's name). No command.
    void Initialiser() override;
    bool TraiterCommandeModification(int32_t AIdentifiantMethode, const TDictionnaireParametres& AParametres) override;
    void Assign(const TParametresBase& ASource) override;

    // Table "ORV_PARAM_BASES_TACHES", one record (neither the iCalendar exports nor the
    // automatic save).
    bool GetInfosStructure(TAssociationStringObject& AStructuresTable, TStructureTable* AInfos) override;
    void GetValeursStructure(TDictionnaireStructureChamp& AChamps, int32_t ANumeroEnregistrement) override;

    void InitialiserExportationAutoLumerel();
    void InitialiserExportAutoSQL();
    void InitialiserExportAutoASCII();
    void InitialiserImportAutoASCII();
    void InitialiserExportAutoICAL();
    // Backup every 4 hours and archiving at 08:00 keeping 15, both active, in folders beside
    // the base file.
    void InitialiserSauvegardeArchivage(const QString& ANomBase);
    // Active every hour (frequency code 0), in the base file's folder.
    void InitialiserSauvegardeAutomatique(const QString& ANomBase);

    // Frequency code of the automatic save in hours: 1 → 2, 2 → 4, 3 → 6, 4 → 12, 5 → 24, else 1.
    static uint32_t ConvertirFrequenceEnNbHeures(uint32_t ANombre);

    const TParametresExportAutoSQL& ExportAutoSQL() const { return FExportAutoSQL; }
    const TParametresExportAutoLumerel& ExportationAutoLumerel() const { return FExportationAutoLumerel; }
    const TypeParametresSauvegarde& SauvegardeServeur() const { return FSauvegardeServeur; }
    const TypeParametresArchivage& ArchivageServeur() const { return FArchivageServeur; }
    const TypeSauvegardeAutomatique& SauvegardeAutomatique() const { return FSauvegardeAutomatique; }
    // Slots from 0 (ERangeError beyond).
    const TParametresExportAutoASCII& GetExportAutoASCII(int32_t ASlot) const;
    const TParametresImportAutoASCII& GetImportAutoASCII(int32_t ASlot) const;
    const TParametresExportAutoICAL& GetExportAutoICAL(int32_t ASlot) const;

    void SetExportationAutoLumerel(const TParametresExportAutoLumerel& AValeur);
    void SetSauvegardeServeur(const TypeParametresSauvegarde& AValeur);
    void SetArchivageServeur(const TypeParametresArchivage& AValeur);
    void SetExportAutoSQL(const TParametresExportAutoSQL& AValeur);
    void SetExportAutoASCII(int32_t ASlot, const TParametresExportAutoASCII& AValeur);
    void SetImportAutoASCII(int32_t ASlot, const TParametresImportAutoASCII& AValeur);
    void SetExportAutoICAL(int32_t ASlot, const TParametresExportAutoICAL& AValeur);
    // Stored without any command: never replayed.
    void SetSauvegardeAutomatiqueActive(bool AValeur);
    void SetSauvegardeAutomatiqueRepertoire(const QString& AValeur);
    void SetSauvegardeAutomatiqueFrequence(uint32_t AValeur);
    void SetSauvegardeAutomatiqueDateProchaine(TDateTime AValeur);

    void SetHorloge(TypeHorloge AHorloge) { FHorloge = std::move(AHorloge); }

    // Stored fields.
    TParametresExportAutoSQL FExportAutoSQL;
    TParametresExportAutoLumerel FExportationAutoLumerel;
    TParametresExportAutoASCII FExportAutoASCII[NombreExportsAscii];
    TParametresExportAutoICAL FExportAutoICAL[NombreExportsICAL];
    TParametresImportAutoASCII FImportAutoASCII[NombreImportsAscii];
    TypeParametresSauvegarde FSauvegardeServeur;
    TypeParametresArchivage FArchivageServeur;
    TypeSauvegardeAutomatique FSauvegardeAutomatique;

private:
    TDateTime Maintenant() const;
    // Changes one task record and sends its changed fields (defined where the fields are walked).
    template <class R>
    void ChangerTache(R& AChamp, const R& AValeur, int32_t ASlot, int32_t AIdentifiantMethode);

    TypeHorloge FHorloge;
};

} // namespace orv
