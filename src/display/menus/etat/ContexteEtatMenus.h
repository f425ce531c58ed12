#pragma once
// What one menu-state pass reads, gathered once at the start of the pass: whether a base is
// open, the access mode and login, the current display's address, the current list and the
// selections, the course sheet's counts, the user's rights and the answers of the grid
// callbacks. The pass itself (CalculerEtatMenus) is a pure function of this record, so a
// recorded context gives the same menus in a test or a benchmark as on screen.
//
//   TContexteEtatMenus c = source.Rassembler();
//   CalculerDrapeauxContexte(c);
//   const TEtatMenus etat = CalculerEtatMenus(c);

#include "domain/enums/Enumerations.h"
#include "users/base/DroitsFonctionnels.h"

#include <QString>

#include <array>
#include <cstdint>

namespace orv {

// The course sheet as the menus see it.
struct TEtatFicheCoursMenus
{
    bool Existe = false;
    bool ContientCoursBase = false;
    int32_t NbCours = 0;
    int32_t NbCoursFils = 0;
    int32_t NbCoursPeres = 0;
    int32_t NbCoursVerrouilles = 0;
    int32_t NbCoursPoses = 0;
    int32_t NbCoursNonPlaces = 0;
    int32_t NbCoursEnEchec = 0;
    int32_t NbCoursNonPlacables = 0;
    // Every course of the sheet exists and is placed.
    bool TousPlaces = false;
    // Exactly one course, placed and not a parent.
    bool UnCoursPlaceNonPere = false;
    // A course is mobile with a parent course.
    bool CoursMobileAvecPere = false;
    // The course's weeks, masked by the session week set, differ from the year's weeks.
    bool DomaineCoursRestreint = false;
    bool PresenceNonObligatoire = false;
    bool PresenceObligatoire = false;
    bool PeriodeActiveRessources = false;
    // The user's set of course states in which locking applies holds Impose.
    bool VerrouillageSurImpose = false;
    // Grouping levels of the single course (kinds 2 to 5).
    std::array<int32_t, 6> NiveauxRegroupement{};
};

struct TContexteEtatMenus
{
    // ---- base and session
    bool BaseEnregistree = false; // a base is registered in the list of open bases
    bool BaseChargee = false;
    int32_t ModeAcces = 1; // 1 modification, 2 consultation
    bool LoginEffectue = false;
    bool Administrateur = false; // of the current server profile
    TypeDroitsFonctionnels Droits;
    bool SessionModifiee = false;
    bool MotDePasseModifiable = false;

    // ---- current display: work group (D0), tab (D1), display (D2)
    QString D0;
    QString D1;
    QString D2;
    bool AffichageGrilleCourant = false; // a grid display is current
    bool AffichageServicesActif = false;
    bool LignesServicesSelectionnees = false;
    bool AffichageCoursDeRessourceActif = false;
    bool EcranSuiviHebdoAffiche = false;
    bool LignesSuiviHebdoSelectionnees = false;

    // ---- lists
    TypeGenreListe Genre = TypeGenreListe::GL_Aucune;
    // Whether the selection of each list genre is empty or not, and the size of the current one.
    std::array<bool, NombreGenresListe> Selections{};
    int32_t NombreSelectionCourante = 0;
    // With GL_Classe: one of the selected resources is a class proper (not a part or option).
    bool ClasseSelectionnee = true;
    bool SaisieDynamiqueEnCours = false;
    bool PressePapierTexte = false;

    // ---- course sheet and grid callbacks (their answer for the argument 0)
    TEtatFicheCoursMenus Fiche;
    bool SelectionPartielle = false;        // OnCmdSelectionPartielEnabled
    bool PlacerAmenager = false;            // OnCmdPlacerAmenagerEnabled
    bool PermuterDeuxSeances = false;       // OnCmdPermuterDeuxSeanceEnabled
    bool SelectionnerPremiereGrille = false; // OnCmdSelectionnerLesCoursDeLaPremiereGrilleEnabled

    // ---- base tables and parameters
    bool TableCoursNonVide = false;
    bool TableFamillesNonVide = false;
    bool GestionParEleves = false;
    bool ActivationCFA = false;
    bool CycleCFA = false; // the follow-up's cycle length is above 0
    bool SitesSalles = false;
    bool SitesCours = false;
    bool PausesActives = false; // the base's lunch break is in use

    // ---- answers of other parts
    bool RecentFichierVisible = false; // first recent-base item of the File list
    bool RecentDebutVisible = false;   // first recent-base item of the start list
    bool VolumeLisible = false;
    bool MAJAutomatique = false;
    bool FiltreRendreVisible = false;
    bool FiltreRendreNonVisible = false;
    bool FiltreRendreTousVisibles = false;
    bool GroupeAvecEffectif = false;   // a selected group's resource has its first flag
    bool SalleGroupeOuLibre = false;   // a selected room is a room group or in none
    bool ClassesMemeCalendrier = false;
    bool DemandesModifiables = false;
    bool SalleAffectable = false;
    bool DemandeSelonCriteres = false;
    bool DemandesAnnulables = false;
    bool EnvoiMailEtatDemande = false;
    bool UneDemandeSelectionnee = false;

    // ---- context flags, computed by CalculerDrapeauxContexte
    bool BaseOuverte = false;
    bool ContexteCours = false;
    bool ContexteRessource = false;
    bool ContexteEleve = false;
    bool FicheCoursActive = false;
    bool SelectionCourante = false;
    bool ClasseProprementDite = true;

    bool Selection(TypeGenreListe AGenre) const { return Selections[size_t(AGenre)]; }
};

// The context flags from the rest of the record; every flag false without an open base, but
// ClasseProprementDite, true unless the list is the classes' with no class proper selected.
void CalculerDrapeauxContexte(TContexteEtatMenus& AContexte);

} // namespace orv
