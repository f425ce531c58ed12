#pragma once
// IMondeListeCours: what the course list screen and its columns ask outside themselves, handed
// to the screen's constructor: the open base, the user's settings that the list reads and
// writes (sort columns, totals by family, unfolded rubrics), the course operations' record,
// the user's rights, the current work group, the boxes, the waiting form, the refresh of the
// current display and the column catalogue. The program answers it over the open base
// (app/mondes/cours); tests over a small base and recording fakes (MondeListeCoursEssai.h).
//
// Threads: the user-interface thread only.

#include "business/textes/ListesCours.h"
#include "domain/enums/Enumerations.h"
#include "editing/placement/ColonnesListeCours.h"
#include "operations/cours/ContexteOperationsCours.h"
#include "screens/hote/HoteEcran.h"
#include "values/conteneurs/Ensemble.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class QPoint;
class QRect;

namespace orv {

class TBaseXiOV;
class TCatalogueColonnes;
class TOzMCustomAbstractList;
class TSXSkinListe;
struct IParametresUtilisateurClient;
struct TBoiteInfosExportLumerel;

// The columns of the course list that depend on how the base and the program are set up.
struct TPresenceColonnesListeCours
{
    bool Site = true;
    bool PonderationT2 = true;
    bool DemandeReservation = true;
    bool Pause = true;
    bool Cursus = true;
    // The computed head-count comes from the students (its hint says so).
    bool GestionParEleves = true;
};

struct IMondeListeCours : IHoteEcran, TParametresListeHote<IMondeListeCours, TypeGenreFamilles::GF_Cours>
{
    // The user's settings as the row table reads them, and his unfolded rubrics of course
    // families (null: nothing recorded).
    virtual const IParametresUtilisateurClient& ParametresClient() = 0;
    virtual TEMPLATE_ENSEMBLE<uint32_t>* RubriquesDeployees() = 0;
    // Whether the connected user may not change a course; empty: the base's protections.
    virtual std::function<bool(uint32_t)> CoursProtege() { return {}; }
    // The user's sort columns of the course list (1 or 2).
    virtual TypeColonneCours ColonneTri(int32_t ANumero) = 0;
    virtual void DefinirColonneTri(int32_t ANumero, TypeColonneCours AColonne) = 0;
    // Totals by family of course families, the family used for them (an ident) and its rank:
    // the host's settings of the course list (TParametresListeHote).

    // The course operations over the open base's sheet.
    virtual TContexteOperationsCours Operations() = 0;

    virtual bool DroitModificationCours() = 0;
    virtual bool DroitSuppressionCours() = 0;
    virtual bool DroitEnseignantsConsult() = 0;
    virtual TPresenceColonnesListeCours PresenceColonnes() { return {}; }
    // How the user colours courses: 0 by subject, 1 by course type, 2 by site.
    virtual int32_t GenreAffichageCouleurCours() { return 0; }
    // The identifier of the current work group (level 0 of the current display).
    virtual QString GroupeDeTravail() = 0;
    // The identifier of the current tab (level 1 of the current display).
    virtual QString OngletCourant() = 0;
    // The week panel's calendar follows the course sheet (a calendar of its classes and parts).
    virtual void SynchroniserCalendrierFicheCours() = 0;

    // The alert box (one OK button).
    virtual void Alerte(const QString& AMessage) = 0;
    // Runs the action behind the simple waiting form showing ATexte.
    virtual void ExecuterAvecPatience(const QString& ATexte, const std::function<void()>& AAction) = 0;
    // The same, the user being able to interrupt it; true when he did.
    virtual bool ExecuterAvecPatienceInterruptible(const QString& ATexte, const std::function<void()>& AAction) = 0;
    // The user interrupted the list's construction: the composition shows its panel for it.
    virtual void ConstructionInterrompue() = 0;

    // The catalogue's widths, ranks and visibility applied to the list's columns, the user's
    // sort columns repaired (unless ATriSeulement, only the repair).
    virtual void AppliquerColonnes(TSXSkinListe& AListe, TypeEnumereListe AGenre, bool ATriSeulement) = 0;
    virtual TypeEnsembleColonnesCours ColonnesVisibles(TypeEnumereListe AGenre) = 0;
    // The list customisation dialog for that list kind.
    virtual void PersonnaliserColonnes(TSXSkinListe& AListe, TypeEnumereListe AGenre) = 0;

    // The in-place inputs and dialogs of the columns (so that tests script them).
    virtual bool SaisirNomGroupement(const std::vector<uint32_t>& ASelection, QString& ANom) = 0;
    virtual bool SaisirEffectifDansCellule(TOzMCustomAbstractList* AListe, int32_t ACol, int32_t ARow,
                                           int32_t& AValeur) = 0;
    // The status change for Lumerel of these courses (the status dialog opens over the list).
    virtual void ModifierStatusExportLumerel(const std::vector<uint32_t>& ACours) = 0;
    // The cursus choice for the courses of the current selection.
    virtual void ModifierCursus(const std::vector<uint32_t>& ACours) = 0;
    // The in-place number of lessons over that cell (0 to 999).
    virtual bool SaisirNombreSeancesDansCellule(TOzMCustomAbstractList* AListe, int32_t ACol, int32_t ARow,
                                                int32_t& AValeur) = 0;
    // The choice a column opens for its value; false when cancelled. AColonne is
    // ColCoursTypologie (a course type), ColCoursSite (a site, 0 for "none"), ColCoursPond or
    // ColCoursPondT2 (a weighting) or ColCoursMatiere (a subject, the box at ARect on the screen).
    virtual bool ChoisirValeurColonne(TypeColonneCours AColonne, const QRect& ARect, uint32_t& AValeur) = 0;
    // The family chooser over the list's selected courses, which applies the choice; true when
    // validated.
    virtual bool ChoisirFamillesCours() = 0;
    // The access-rights window of the course beside the list.
    virtual void EditerProtectionCours(uint32_t ACours) = 0;
    // The detail of the course's occurrences over the year's weeks.
    virtual void AfficherDetailPlaceCours(uint32_t ACours) = 0;

    // The menu of the course families at APoint (screen coordinates), its item for a new family
    // first; the choice becomes the family shown in the family column.
    virtual void ChoisirFamilleDansPopUp(const QPoint& APoint) = 0;
    // The course counts by display flags (parents left out) of the open base.
    virtual TypeCompteursCours CompteursCours() = 0;
    // The column catalogue of the user's settings (null: nothing is kept) and the current
    // screen-size class, where column widths and ranks are written back.
    virtual TCatalogueColonnes* Catalogue() { return nullptr; }
    virtual uint8_t ClasseResolution() { return 0; }

    // The export findings of a course for Lumerel.
    virtual TypeInfosComplementairesLumerel InfosExportLumerel(uint32_t ACours) = 0;
    // The info box of a long click on the export-status icon, its top right corner at APosition
    // on the screen (its left edge never left of the list), on top and not modal until hidden;
    // false when nothing shows (the course's export detail without the export screens' frame).
    virtual bool AfficherBoiteInfosExport(uint32_t ACours, const TBoiteInfosExportLumerel& ABoite,
                                          const QPoint& APosition) = 0;
    virtual void MasquerBoiteInfosExport() = 0;
};

} // namespace orv
