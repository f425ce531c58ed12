#pragma once
// TParametresUtilisateur: the connected user's preferences for the open base, that screens,
// printouts and calculations read: weeks and planning days shown, how courses are coloured and
// which linked resources a grid shows, labels and sort fields, head-counts, teaching-service
// and occupancy displays, the solver's weightings and lock states, confirmations, language,
// extracted items, the letter archive's displays and the display states of screens.
//
//   TParametresUtilisateur p(base);          // a new user's values, read from the base
//   p.SetNombreJoursPlanning(7);             // 5 on a five-day base; SontModifies()
//   p.SetSontModifies(false);                // after a save
//   p.Publisher = base.Publisher();          // from now on changes are published
//
// Writers: unless a setter's comment says otherwise, a setter marks the settings modified when
// the value differs from the stored one, then stores it ("standard writer"). Reading
// SontModifies also asks the owned records, settings objects and property trees.
// Notifications: the writers of DomaineAffichage, PlacementSurJourFerie,
// EtatsOuLeVerrouillageEstActifEnMono, FiltrageDonneesActif and ChoixLangue publish, once
// Publisher is set, on Evenement(ApresModification, <name>) with a pointer to the new value.
//
// One object per open base (RegistreParametresUtilisateur.h), made when the base's user
// information is initialised and freed at the base's close; the base and its tables outlive it.
// Threads: the user-interface thread only.
//
// The connected user's settings:
// `users/parametres` holds the connected user's preferences for the open base
// (`TParametresUtilisateur`), the sort-field record with its rules and the stored form of the label
// and sort-field records, and the state of each kind of list (`InfosListes`). Decisions:
//
// - **One settings object per open base, kept by the registry of the layer**
//   (`RegistreParametresUtilisateur.h`): storing it registers it behind the lower layers' interfaces
//   (`IParametresUtilisateurCours`, `IParametresUtilisateurVoeux`, `ITextesCoursUtilisateur`,
//   `IModulesExtraitsUtilisateur`), attaches to its base the resources' default head-counts
//   (`IParametresUtilisateurRessources`) and copies the values that `business/calendriers` keeps
//   and the base's occupancy settings of `business/cumuls` (`ParametresOccupation(base)`), again at
//   each change of those values; releasing it at the close withdraws the registrations and puts
//   those layers, and that base's occupancy settings, back to a new user's values. An interface
//   already registered by someone else is left alone. The
//   solver's environment reads `ParametresSolveurUtilisateur`, empty without settings.
//
// - **Layers above read the settings directly**: `presentation/confirmations` and
//   `presentation/cellules` answer from the settings of the base they are handed
//   (`ParametresUtilisateurDeLaBase`) and from their own "no settings" defaults otherwise; the family kind of the current list follows the
//   current list genre of `InfosListes`.
//
// - **The label rules sit with the display queries** (`timetable/visu/LibellesAffichage.h`), low
//   enough for the settings to validate sort fields against them; the names and colours drawn from
//   them stay in `presentation/affichage` (`NomsEtCouleursRessources.h`).
//
// - **What the settings need of the skin manager and the display engine** (colour-set names and
//   work-group identifiers, when they are initialised) comes through `ISourcesChoixCouleurSkin`,
//   handed in; the list display of a kind of list (`IAffichageListeOV`) is declared here until the
//   display engine lands.
//
// - **Property trees tell their changes** (`TProprietes::DefinirNotificationChangement`): the
//   display states of screens (`TProprietesAvecEtats`) know whether they were changed without being
//   compared, so reading `SontModifies` costs the same whatever the trees hold.
//
// - **The sites' activation is handed in** to the sort-field rules (`ASitesActifs`); the rooms' site
//   field is refused while the base's sites are off.

#include "business/evaluation/PonderationsCalculateur.h"
#include "business/textes/SeancesCours.h"
#include "business/voeux/ParametreVoeuxEtIndispo.h"
#include "domain/enums/Enumerations.h"
#include "domain/temps/JourOV.h"
#include "platform/rtl/DateTime.h"
#include "timetable/requetes/RequetesCours.h"
#include "timetable/requetes/RequetesDemandeReservation.h"
#include "users/parametres/ChampsTri.h"
#include "users/parametres/EnumerationsParametresUtilisateur.h"
#include "users/parametres/ParametresUtilisateurAffichageTri.h"
#include "users/parametres/ParametresUtilisateurCreationCours.h"
#include "users/parametres/ParametresUtilisateurSelectionTri.h"
#include "users/parametres/ProprietesAvecEtats.h"
#include "users/parametres/TriImpressionListes.h"
#include "values/conteneurs/Ensemble.h"
#include "values/numerique/BitSet.h"
#include "values/temps/Domaine.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class TBaseXiOV;
class TPublisher;

enum class TypeGenreAffichageCouleurCours : uint8_t;

// What the settings read of the skin manager and the display engine when they are initialised.
struct ISourcesChoixCouleurSkin
{
    virtual ~ISourcesChoixCouleurSkin() = default;
    // The name of colour set ARang (from 1) of the application's colour-set provider.
    virtual QString NomJeuCouleurs(int32_t ARang) = 0;
    // The identifiers of the display engine's work groups.
    virtual QStringList GroupesDeTravail() = 0;
};

struct TypeDatesPeriode
{
    TDateTime DateDebut;
    TDateTime DateFin;
    bool operator==(const TypeDatesPeriode&) const = default;
};
using TypeTableDateService = std::array<TypeDatesPeriode, 4>;
using TypeTableDatesArchivageCourriers = std::array<TypeDatesPeriode, NombreGenresArchivageCourriers>;
using TypeTableDeploiementsArchivageCourriers = std::array<uint32_t, NombreGenresArchivageCourriers>;
struct TypeTrisArchivageCourriers
{
    QString NomColTri1;
    QString NomColTri2;
    bool operator==(const TypeTrisArchivageCourriers&) const = default;
};
using TypeTableTrisArchivageCourriers = std::array<TypeTrisArchivageCourriers, NombreGenresArchivageCourriers>;
using TypeTableAffSurPeriodeArchivageCourriers = std::array<bool, NombreGenresArchivageCourriers>;
using TypeParametreTableGenreAffichageOccup = std::array<TypeAffichageOccupation, NombreGenresOccupation>;
using TEnsembleNumeros = TEMPLATE_ENSEMBLE<uint32_t>;
inline constexpr size_t NombreGenresFamilles = 8;

// The columns of the missed-courses list the user totals by, as their ordinals in the
// catalogue's list of missed-course columns (student, subject, type, teacher by default).
using TArrayColonnesCumulCoursManques = std::vector<uint8_t>;
inline constexpr uint8_t ColCoursManquesEtudiant = 1;
inline constexpr uint8_t ColCoursManquesMatiere = 2;
inline constexpr uint8_t ColCoursManquesType = 3;
inline constexpr uint8_t ColCoursManquesEnseignant = 4;

// A property with the standard writer.
#define ORV_PARAMETRE(Type, Nom, Defaut)                                                                         \
public:                                                                                                          \
    const Type& Nom() const { return F##Nom; }                                                                   \
    void Set##Nom(const Type& AValeur) { EcrireStandard(F##Nom, AValeur); }                                      \
                                                                                                                 \
private:                                                                                                         \
    Type F##Nom = Defaut;

class TParametresUtilisateur
{
    // First, for the members made from the base.
    TBaseXiOV& FBase;

public:
    explicit TParametresUtilisateur(TBaseXiOV& ABase);
    ~TParametresUtilisateur();
    TParametresUtilisateur(const TParametresUtilisateur&) = delete;
    TParametresUtilisateur& operator=(const TParametresUtilisateur&) = delete;

    TBaseXiOV& Base() const { return FBase; }

    // ---- modification state
    bool SontModifies() const;
    // True sets only the settings' own flag; false clears every member's and resets the trees.
    void SetSontModifies(bool AValeur);

    // The publisher's path of a notification: "PARAMBASE", "UTILISATEUR", the operation's name
    // (0 "NotifGenerique" … 6 "ApresSuppression", 7 "NotifAvantOuverture"), the parameter.
    static QStringList Evenement(uint32_t AOperation, const QString& ANomParametre);
    // Set after the user's settings were loaded; nothing is published before.
    TPublisher* Publisher = nullptr;

    // ---- weeks, days and plannings
    const TypeDomaine& DomaineAffichage() const { return FDomaineAffichage; }
    // Keeps weeks 1 to 52, moves the service and archive dates onto the new weeks (all 0 for
    // an empty set) and publishes "DomaineAffichage".
    void SetDomaineAffichage(const TypeDomaine& AValeur);
    // The weeks shown less the base's locked weeks.
    TypeDomaine DomaineAffichageNonVerrouille() const;
    bool PlacementSurJourFerie() const { return FPlacementSurJourFerie; }
    void SetPlacementSurJourFerie(bool AValeur); // publishes "PlacementSurJourFerie"
    int32_t NombreJoursPlanning() const { return FNombreJoursPlanning; }
    // At most the base's number of working days.
    void SetNombreJoursPlanning(int32_t AValeur);
    TypeJourOV PremierJourPlanning() const { return FPremierJourPlanning; }
    TypeJourOV DernierJourPlanning() const { return FDernierJourPlanning; }
    // A day above 7 or not worked becomes the base's first (last) working day.
    void SetPremierJourPlanning(TypeJourOV AJour);
    void SetDernierJourPlanning(TypeJourOV AJour);
    // The working days from the first to the last planning day; empty when the last is before.
    TypeEnsembleJoursOV EnsJoursAAfficherPlanning() const;
    bool AfficherSemainesCalendaires() const { return FAfficherSemainesCalendaires; }
    void SetAfficherSemainesCalendaires(bool AValeur);
    ORV_PARAMETRE(int32_t, NombreSemainePlanning, 12)
    ORV_PARAMETRE(int32_t, NombreRessourcePlanning, 12)
    ORV_PARAMETRE(bool, AfficherLesJoursVerticalementPlanning, false)
    ORV_PARAMETRE(bool, AfficherLesJoursVerticalementOZM, true)
    ORV_PARAMETRE(int32_t, AfficherPlanningEnJourEnSemaine, 0)
    ORV_PARAMETRE(bool, AffichageHintDatePlanningHebdommadaire, false)
    ORV_PARAMETRE(bool, AffichageDureePlanningHebdommadaire, false)
    ORV_PARAMETRE(int32_t, NumeroCalendrierCourant, 0)
    ORV_PARAMETRE(TypeChoixSaisieVoeuxIndispo, ChoixSaisieVoeuxIndispo, TypeChoixSaisieVoeuxIndispo::svi_EnGrille)

public:
    int32_t NombreGrilleOZM = 1;
    std::vector<uint32_t> ListeRessourceGrilleOZM;
    TEnsembleNumeros ListeRessourcesPlanningGeneral;

    // ---- grids and course display
    // ACP_Site reads as ACP_Matiere while the base's sites are inactive.
    TypeGenreAffichageCouleurCours GenreAffichageCouleurCours() const;
    void SetGenreAffichageCouleurCours(TypeGenreAffichageCouleurCours AValeur);
    ORV_PARAMETRE(TypeParametresCoursAAfficherRessourceLiee, CoursAAfficherRessourceLiee, {})
    ORV_PARAMETRE(TypeNumeroOrdreSeance, AfficherNumeroOrdreSessionCours, TypeNumeroOrdreSeance::TNOS_Sans)

public:
    // Views over CoursAAfficherRessourceLiee; their writers change only their member and leave
    // the modification state alone.
    bool AfficherPartieSeuleSurGrille() const;
    void SetAfficherPartieSeuleSurGrille(bool AValeur);
    bool AfficherClasseSeuleSurGrille() const;
    void SetAfficherClasseSeuleSurGrille(bool AValeur);
    bool AfficherGroupeSeuleSurGrille() const;
    void SetAfficherGroupeSeuleSurGrille(bool AValeur);

    // The display states of screens, and the colours and splitter positions by name.
    TProprietesAvecEtats ChoixCouleurSkin;
    TProprietesAvecEtats ListeSplits;
    TProprietesAvecEtats AffichageDetailsDesSeances;
    TProprietesAvecEtats AffichageCoursManques;
    TProprietesAvecEtats AffichageAppelsNonFaits;
    TProprietesAvecEtats AffichageReleveAbsences;
    TProprietesAvecEtats AffichageGrilleAbsence;
    TProprietesAvecEtats AffichageFeuillleAppel;
    TProprietesAvecEtats AffichageTypesModules;
    TProprietesAvecEtats AffichageTypesCursus;
    TProprietesAvecEtats AffichageTypesCursusDePromo;
    // "Boite" and "FicheCours" (colour sets 1 and 3), "Domaine" ($F0F0F0) and one entry per
    // work group, named after it.
    void InitialiserChoixCouleurSkin(ISourcesChoixCouleurSkin& ASources);

    // ---- display engine position
    ORV_PARAMETRE(QString, GroupeDeTravailCourant, QStringLiteral("PLANNINGS"))
    ORV_PARAMETRE(QString, ListeCourante, QStringLiteral("MATIERES"))
    ORV_PARAMETRE(QString, AffichageCourant, QStringLiteral("LISTE"))

    // ---- lists, subjects, cursus, modules
    ORV_PARAMETRE(bool, SaisieCodeMatiereFacultative, false)
    ORV_PARAMETRE(bool, AfficherOccupAnnuelSelectionProf, true)
    ORV_PARAMETRE(bool, AfficherVolHoraireAnnuelSelectionDiplome, true)
    ORV_PARAMETRE(bool, UniquementMatieresDesDiplomes, false)
    ORV_PARAMETRE(bool, UniquementMatieresCompatibles, false)
    ORV_PARAMETRE(uint32_t, NiveauDeploiementAffModule, 2)
    ORV_PARAMETRE(uint32_t, NiveauDeploiementAffCursusAvecModule, 3)
    ORV_PARAMETRE(uint32_t, NiveauDeploiementAffCursusHorsModule, 2)
    ORV_PARAMETRE(uint32_t, NiveauDeploiementLstSelectionCursus, 1)
    ORV_PARAMETRE(uint32_t, ChoixAffichageApportsMatiereDiplome, 1)
    ORV_PARAMETRE(bool, AffichageApportsMatiereAfficherModule, true)
    ORV_PARAMETRE(uint32_t, NiveauDeploiementApportMatiere, 3)
    ORV_PARAMETRE(bool, RattacherCoursTDOptionAvecDiplome, false)
    ORV_PARAMETRE(bool, CalculEcartCursusAvecTotal, false)
    ORV_PARAMETRE(bool, AfficherTousLesFils, false)
    ORV_PARAMETRE(bool, AfficherUniquementTypesUtilises, false)
    ORV_PARAMETRE(bool, AfficherPartitionDansListe, false)
    ORV_PARAMETRE(uint32_t, SplitterAffichageProgramme, 0)
    ORV_PARAMETRE(bool, ListeSelectionElevesDeployee, false)

public:
    bool SelectionPromoUniquementExtraits = false;
    int32_t LargeurFenetreCursusDePromo = 0;
    std::array<TEnsembleNumeros, NombreGenresFamilles> RubriquesDeployeesDeFamilleCourante;
    TParametresUtilisateurSelectionTri TriSelection;
    TParametresUtilisateurAffichageTri TriAffichage;
    // Not written to the settings file: the print settings name no key for it.
    TTriImpressionListes TriImpression;
    TypeLibellesAffichage LibellesAffichage;
    TypeChampsTri ParamsChampsTri;
    // Whether the open base's sites are active (the rooms' site sort field needs them).
    bool SitesActifs() const;
    // Both records at their defaults (the sort fields from the labels), marked modified.
    void InitialiserParametresPourLibelleAffichage();
    void InitialiserParamsChampsTri();

    // ---- per-kind arrays
    bool GetAvecComposantes(TypeGenreRessource AGenre) const;
    void SetAvecComposantes(TypeGenreRessource AGenre, bool AValeur);
    int32_t GetPositionListeModelesCourrier(uint32_t AListe) const;
    void SetPositionListeModelesCourrier(uint32_t AListe, int32_t AValeur);
    bool GetAffichageParCumulFamilleCourante(TypeGenreFamilles AGenre) const;
    void SetAffichageParCumulFamilleCourante(TypeGenreFamilles AGenre, bool AValeur);
    uint32_t GetRangFamilleCourante(TypeGenreFamilles AGenre) const;
    void SetRangFamilleCourante(TypeGenreFamilles AGenre, uint32_t AValeur);
    uint32_t GetIdentFamillePourCumul(TypeGenreFamilles AGenre) const;
    void SetIdentFamillePourCumul(TypeGenreFamilles AGenre, uint32_t AValeur);

    // ---- head-counts, teaching services, weightings
    ORV_PARAMETRE(uint32_t, EffectifClasseParDefaut, 0)
    ORV_PARAMETRE(int32_t, EffectifSallesParDefaut, 0)
    ORV_PARAMETRE(TypeAffichageRealiseSemaineConcernee, AffichageRealiseSemaineConcernee,
                  TypeAffichageRealiseSemaineConcernee::SemaineCourante)
    ORV_PARAMETRE(TypeGenreAffichageVolumeRestant, GenreAffichageVolumeRestant,
                  TypeGenreAffichageVolumeRestant::VolumeRestantProgramme)
    ORV_PARAMETRE(bool, AfficherValeursActualisees, false)
    ORV_PARAMETRE(TypeDeploiementCoursDeRessource, DeploiementCoursDeRessource,
                  TypeDeploiementCoursDeRessource::TypologieDeCours)
    ORV_PARAMETRE(TypeGenreAffichageCoursDeRessource, GenreAffichageCoursDeRessource,
                  TypeGenreAffichageCoursDeRessource::CumulRessource)
    ORV_PARAMETRE(TypeParametresChoixColonneAffCoursDeRessource, ChoixColonneAffCoursDeRessource,
                  (TypeParametresChoixColonneAffCoursDeRessource{
                      TypeParametreChoixColonneAffCoursDeRessource::CACR_ColSalle,
                      TypeParametreChoixColonneAffCoursDeRessource::CACR_ColPond,
                      TypeParametreChoixColonneAffCoursDeRessource::CACR_ColTotal,
                      TypeParametreChoixColonneAffCoursDeRessource::CACR_ColCursus}))
    ORV_PARAMETRE(bool, CoursDeRessColRessSecondAvantMatiere, false)
    ORV_PARAMETRE(bool, ComptabiliserJoursFeries, false)
    ORV_PARAMETRE(bool, ComptabiliserCoursNonPlaces, true)
    ORV_PARAMETRE(bool, ComptabiliserCoursExtrait, false)
    ORV_PARAMETRE(bool, AfficherServicesSansRubrique, true)
    ORV_PARAMETRE(bool, CalculerServicesDesCoursExtraits, false)
    ORV_PARAMETRE(bool, AfficherMatierePourServices, true)
    ORV_PARAMETRE(bool, AfficherMatiereDansListeIntervenant, false)
    ORV_PARAMETRE(TypeFamilleServiceProf, FamilleServiceProf, TypeFamilleServiceProf::SansFamille)
    ORV_PARAMETRE(int32_t, ApportParDefautProfesseur, 0)

public:
    const TypeTableDateService& DatesServices() const { return FDatesServices; }
    void SetDatesServices(const TypeTableDateService& AValeur); // always marks
    // The ordinal of a weighting display format; writing the default format stores the
    // simplified fraction.
    uint8_t FormatParDefautDAffichagePonderations() const { return FFormatParDefautDAffichagePonderations; }
    void SetFormatParDefautDAffichagePonderations(uint8_t AFormat);

    // ---- apprenticeship follow-up and occupancy
    ORV_PARAMETRE(BitSet, SuiviHebdomadaireCFA, BitSet{255})
    ORV_PARAMETRE(BitSet, RecapitulatifAnnuelCFA, BitSet{7})
    ORV_PARAMETRE(bool, OccupationCompterCoursExtrait, false)
    ORV_PARAMETRE(bool, OccupationDureeBrute, false)
    ORV_PARAMETRE(bool, OccupationAffichageEnTaux, true)
    ORV_PARAMETRE(bool, OccupationMatiereCompterCoursExtrait, false)
    ORV_PARAMETRE(bool, OccupationMatiereCompterJoursFeries, false)
    ORV_PARAMETRE(bool, OccupationMatiereCompterCoursNonPlaces, true)

public:
    const TypeParametreTableGenreAffichageOccup& TabGenreAffichageOccup() const { return FTabGenreAffichageOccup; }
    void SetTabGenreAffichageOccup(const TypeParametreTableGenreAffichageOccup& AValeur); // always marks
    TypeAffichageOccupation GetGenreAffichageOccup(TypeGenreOccupation AGenre) const;
    void SetGenreAffichageOccup(TypeGenreOccupation AGenre, TypeAffichageOccupation AValeur); // always marks
    void InitialiserGenreAffichageOccupation(); // back to the default, without marking
    TypeOccupation DisponibiliteTauxOccupationSalle;
    bool OccupationCompterJoursFeries() const { return FOccupationCompterJoursFeries; }
    void SetOccupationCompterJoursFeries(bool AValeur);
    bool OccupationCompterCoursNonPlaces() const { return FOccupationCompterCoursNonPlaces; }
    void SetOccupationCompterCoursNonPlaces(bool AValeur);
    bool OccupationTotale() const { return FOccupationTotale; }
    void SetOccupationTotale(bool AValeur);

    // Called after a change of a value that lower layers keep a copy of (the weeks shown, the
    // calendar week numbers, the occupancy figures' settings); set by the registration.
    std::function<void(const TParametresUtilisateur&)> SurChangementCopies;

    // ---- placement, locks, solver
    // The lock's course states for one selected course (AMonoSelection) or several.
    TypeEnsembleEtatCours EtatsOuLeVerrouillageEstActif(bool AMonoSelection) const;
    void SetEtatsOuLeVerrouillageEstActifEnMono(const TypeEnsembleEtatCours& AValeur); // publishes
    void SetEtatsOuLeVerrouillageEstActifEnMutli(const TypeEnsembleEtatCours& AValeur);
    TypeEtatCours EtatPourCoursPoseManuellement() const { return FEtatPourCoursPoseManuellement; }
    // Only Impose and Pose are taken; any other state changes nothing.
    void SetEtatPourCoursPoseManuellement(TypeEtatCours AValeur);
    ORV_PARAMETRE(bool, PlacementAutoAvecResoluteur, false)
    ORV_PARAMETRE(bool, FractionnerCoursFixes, false)
    ORV_PARAMETRE(bool, ArretSur1erEchec, false)
    ORV_PARAMETRE(uint32_t, IdentModeleCoursCourant, 0)
    ORV_PARAMETRE(TypeParametresCreationAutoTDOpt, ParametresCreationAutoTDs, {})

public:
    const TypePonderationsCalculateur& PonderationsCalculateur() const { return FPonderationsCalculateur; }
    void SetPonderationsCalculateur(const TypePonderationsCalculateur& AValeur);
    void SetPonderationCalculateur(TypeGenrePonderationCalculateur AGenre, int32_t AValeur);
    bool ChoixCreationCoursAvecResidus = true;
    TParametresUtilisateurCreationCours CreationCours;
    TParametreVoeuxEtIndispo ParametreAffectationDispo;
    const TypeParametresCreationAutoTDOpt& ParametresCreationAutoOptions() const
    {
        return FParametresCreationAutoOptions;
    }
    // Options are never prefixed by partition nor outside the hour counts: either of the two
    // takes both away.
    void SetParametresCreationAutoOptions(const TypeParametresCreationAutoTDOpt& AValeur);

    // ---- messages, printing, mail, filtering, requests, students, rooms
    ORV_PARAMETRE(bool, ConfirmerMessages, true)
    ORV_PARAMETRE(bool, ImprimerDates, true)
    ORV_PARAMETRE(uint32_t, OptionEnvoiOzMParEMail, 1)
    ORV_PARAMETRE(bool, FermerFenetreEnvoiAlerteParEMail, false)
    ORV_PARAMETRE(bool, AfficherTestMailObjetVide, true)
    ORV_PARAMETRE(TypeAffichageDestinataireDemandeReservation, AffichageDestinataireDemandeReservation,
                  TypeAffichageDestinataireDemandeReservation::add_Toutes)
    ORV_PARAMETRE(TypeParametreGenreAffichageRessourceEleve, GenreAffichageRessourceEleve,
                  TypeParametreGenreAffichageRessourceEleve::ElevesDeClasse)
    ORV_PARAMETRE(bool, RechercheSalleLibreAuMoinsUneSemaine, false)
    // The request states the booking-request list shows, as the set's byte.
    ORV_PARAMETRE(uint8_t, AffichageEtatListeDemandeReservation, 0)
    ORV_PARAMETRE(bool, AfficherPageHtmlModifiees, true)
    ORV_PARAMETRE(bool, AfficherPageHtmlAJour, true)
    ORV_PARAMETRE(bool, FermerFenetreApresImportExport, false)
    ORV_PARAMETRE(QString, RepertoireExportAutoLumerel, {})

public:
    bool FiltrageDonneesActif() const { return FFiltrageDonneesActif; }
    void SetFiltrageDonneesActif(bool AValeur); // publishes "FiltrageDonnees"
    int32_t RangRessourceEleve() const { return FRangRessourceEleve; }
    void SetRangRessourceEleve(int32_t AValeur); // always marks
    TypeChoixLangue ChoixLangue() const { return FChoixLangue; }
    void SetChoixLangue(TypeChoixLangue AValeur); // publishes "ChangementLangue"

    // ---- extracted items, missed courses, letter archive
    TEnsembleNumeros MatieresExtraites;
    TEnsembleNumeros CursusExtraits;
    TEnsembleNumeros ModulesExtraits;
    TEnsembleNumeros MesDemandesExtraites;
    TEnsembleNumeros ParentsExtraits;
    // An empty list is first filled with student, subject, type and teacher.
    const TArrayColonnesCumulCoursManques& CumulsListeCoursManques();
    void SetCumulsListeCoursManques(const TArrayColonnesCumulCoursManques& AValeur); // never marks
    const TypeTableDatesArchivageCourriers& DatesArchivageCourriers() const { return FDatesArchivageCourriers; }
    void SetDatesArchivageCourriers(const TypeTableDatesArchivageCourriers& AValeur); // always marks
    const TypeTableTrisArchivageCourriers& TrisArchivageCourriers() const { return FTrisArchivageCourriers; }
    void SetTrisArchivageCourriers(const TypeTableTrisArchivageCourriers& AValeur); // always marks
    const TypeTableDeploiementsArchivageCourriers& DeploiementsArchivageCourriers() const
    {
        return FDeploiementsArchivageCourriers;
    }
    void SetDeploiementsArchivageCourriers(const TypeTableDeploiementsArchivageCourriers& AValeur); // always marks
    const TypeTableAffSurPeriodeArchivageCourriers& AffSurPeriodeArchivageCourriers() const
    {
        return FAffSurPeriodeArchivageCourriers;
    }
    void SetAffSurPeriodeArchivageCourriers(const TypeTableAffSurPeriodeArchivageCourriers& AValeur); // always marks
    static TypeTableTrisArchivageCourriers TrisArchivageCourriersParDefaut();

private:
    bool FSontModifies = false;

    TypeDomaine FDomaineAffichage = DomainePlein;
    bool FPlacementSurJourFerie = false;
    bool FAfficherSemainesCalendaires = true;
    bool FOccupationCompterJoursFeries = false;
    bool FOccupationCompterCoursNonPlaces = true;
    bool FOccupationTotale = true;
    int32_t FNombreJoursPlanning = 3;
    TypeJourOV FPremierJourPlanning = 0;
    TypeJourOV FDernierJourPlanning = 0;
    TypeGenreAffichageCouleurCours FGenreAffichageCouleurCours{};
    std::array<bool, 6> FAvecComposantes{false, false, false, false, false, true};
    std::array<int32_t, 2> FPositionListeModelesCourrier{0, 0};
    std::array<bool, NombreGenresFamilles> FAffichageParCumulFamilleCourante{};
    std::array<uint32_t, NombreGenresFamilles> FRangFamilleCourante{1, 1, 1, 1, 1, 1, 1, 1};
    std::array<uint32_t, NombreGenresFamilles> FIdentFamillePourCumul{};
    TypeTableDateService FDatesServices{};
    uint8_t FFormatParDefautDAffichagePonderations = FormatPonderationFractionSimplifiee;
    TypeParametreTableGenreAffichageOccup FTabGenreAffichageOccup{};
    TypeEnsembleEtatCours FEtatsOuLeVerrouillageEstActifEnMono;
    TypeEnsembleEtatCours FEtatsOuLeVerrouillageEstActifEnMutli{TypeEtatCours::Impose};
    TypeEtatCours FEtatPourCoursPoseManuellement = TypeEtatCours::Pose;
    TypePonderationsCalculateur FPonderationsCalculateur;
    TypeParametresCreationAutoTDOpt FParametresCreationAutoOptions;
    bool FFiltrageDonneesActif = false;
    int32_t FRangRessourceEleve = 0;
    TypeChoixLangue FChoixLangue = TypeChoixLangue::CL_LangueFrancais;
    TArrayColonnesCumulCoursManques FCumulsListeCoursManques;
    TypeTableDatesArchivageCourriers FDatesArchivageCourriers{};
    TypeTableTrisArchivageCourriers FTrisArchivageCourriers;
    TypeTableDeploiementsArchivageCourriers FDeploiementsArchivageCourriers{};
    TypeTableAffSurPeriodeArchivageCourriers FAffSurPeriodeArchivageCourriers{true, true, true, true, true, true};

    template <class T>
    void EcrireStandard(T& AChamp, const T& AValeur)
    {
        FSontModifies = FSontModifies || !(AChamp == AValeur);
        AChamp = AValeur;
    }
    template <class T>
    void EcrireEnMarquant(T& AChamp, const T& AValeur)
    {
        FSontModifies = true;
        AChamp = AValeur;
    }
    void Notifier(const char* ANomParametre, void* AValeur);
    void SignalerCopies() const;
    void EcrireCopie(bool& AChamp, bool AValeur);
    TypeJourOV PremierJourOuvre() const;
    TypeJourOV DernierJourOuvre() const;
    void RecalculerDates(TypeDatesPeriode& ADates) const;
    std::array<TProprietesAvecEtats*, 11> Arbres();
    std::array<const TProprietesAvecEtats*, 11> Arbres() const;
};

#undef ORV_PARAMETRE

} // namespace orv
