#pragma once
// The small values the menu commands hand to their collaborators: a resource named by its kind
// and number, the targets of the extraction module, and the operations whose dialog, checks and
// messages belong to the operation itself (the handler only picks which one).

#include "domain/enums/Enumerations.h"

#include <QList>

#include <cstdint>

namespace orv {

struct TRessourceMenus
{
    TypeGenreRessource Genre = TypeGenreRessource::Professeur;
    int32_t Numero = 0;
    friend bool operator==(const TRessourceMenus&, const TRessourceMenus&) = default;
};
using TListeRessourcesMenus = QList<TRessourceMenus>;
using TListeNumeros = QList<int32_t>;

// What an extraction works on, in the order the context is tried.
enum class TypeCibleExtraction : uint8_t {
    RessourcesPlannings,
    Services,
    Cours,
    Matieres,
    Modules,
    Cursus,
    Eleves,
    DemandesReservation,
    SuiviDemandes,
    Parents,
    Ressources,
};

// The extraction dialogs, one per kind of list.
enum class TypeDialogueExtraction : uint8_t { Ressources, Services, Cours, Matieres, DemandesReservation };

// Whose courses are extracted.
enum class TypeSourceCoursExtraits : uint8_t { LignesServices, Matieres, Demandes, Ressources };

// Course changes that take one value.
enum class TypeProprieteCours : uint8_t {
    Ponderation,
    PonderationT2,
    Typologie,
    Site,
    Effectif,
    NombreSeances,
    Matiere,
    RespectPauses,
    AppelObligatoire,
};

// Operations on the course sheet that ask, check and report by themselves.
enum class TypeOperationCours : uint8_t {
    CreerAvecRessourcesSelectionnees,
    Supprimer,
    SupprimerSeancesPeriodeActive,
    SupprimerSelectionAffichage,
    Dupliquer,
    ModifierDuree,
    AffecterMemo,
    ProtectionCours,
    ProtectionRessources,
    Grouper,
    NommerRegroupement,
    RenommerRegroupement,
    StatutExportLumerel,
    ReactiverFiche,
    DetailsCours,
    RendrePresentesRessources,
    ChoisirCursus,
};

// Boolean changes on the selected resources.
enum class TypeProprieteRessource : uint8_t { Publication, ReceptionSMS, Sexe, ComptabiliserHeures, Visibilite };

// The resource-list operations that carry their own dialog, checks and messages.
enum class TypeOperationListe : uint8_t {
    CiviliteProfesseurs,
    CiviliteElevesEtParents,
    MaxHeuresJourMatieres,
    MaxHeuresHebdoMatieres,
    MaxHeuresJourRessources,
    MaxHeuresHebdoRessources,
    JoursParAnMax,
    JoursParSemaineMax,
    DemiJoursParSemaineMax,
    Calendrier,
    Famille,
    MotDePasse,
    GenererMotsDePasse,
    NombreSalles,
    SiteSalles,
    Effectif,
    PromotionsEleves,
    ChoisirMatieres,
    MatieresEnseignees,
    LiensAvecEleves,
    LiensSansEleves,
    Proprietaire,
    DupliquerModules,
    DupliquerCursus,
    SalleSelonCriteres,
    DestinatairesDemandes,
    SallesDesDemandes,
    DiplomePreferentiel,
};

// The kinds of the contribution dialog the menu may set.
enum class TypeSaisieApport : uint8_t {
    Creation,
    QuotiteProfesseur,
    QuotiteT1Professeur,
    QuotiteT3Professeur,
    T1MaxHebdoProfesseur,
    T1MaxCycleProfesseur,
    NbMoisProfesseur,
    QuotiteMensuelProfesseur,
};

} // namespace orv
