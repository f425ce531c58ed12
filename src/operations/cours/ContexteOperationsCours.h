#pragma once
// What the course operations behind the menus ask outside the open base, handed in as one record
// (TContexteOperationsCours) so that every operation can be run by a test over fakes:
//
//   IParametresOperationsCours  the connected user's settings and rights, the processing weeks
//   IDialoguesOperationsCours   message boxes, confirmations and the small input boxes
//   IEcransOperationsCours      the displays, the course sheet window, the lists and the dialogs
//                               of the screens built above this floor
//   ITriListeCours              the course list's sort and the user's two sort columns
//   IEditionSemainesCours       the week-set editor and the end of a week edit
//   ICacheSeancesPlacables      the placeable-lessons cells of the course list
//
//   TContexteOperationsCours ctx{parametres, dialogues, ecrans, tri, &fiche};
//   ModifierPonderationCours(ctx, {12, 14}, 3);
//
// The operations work on the base of the sheet (Base()). The sheet may be null (no base open):
// the sheet operations then do nothing, and Base() raises as when no base is open.
// Threads: the user-interface thread only.

#include "business/services/ActionsEtatCours.h"
#include "business/services/MobiliteCours.h"
#include "domain/enums/Enumerations.h"
#include "operations/fiche/CacheSeancesPlacables.h"
#include "presentation/colonnes/ColonnesCours.h"
#include "timetable/requetes/RequetesCours.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <set>
#include <vector>

class QWidget;

namespace orv {

class TBaseXiOV;
class TypeFicheCours;

using TListeCours = std::vector<uint32_t>;

// ---- settings and rights
struct IParametresOperationsCours
{
    virtual ~IParametresOperationsCours() = default;
    // The weeks every course operation works on.
    virtual TypeDomaine DomaineTraitement() const = 0;
    // The user's active (display) weeks.
    virtual TypeDomaine DomaineAffichage() const = 0;
    virtual TypeEnsembleEtatCours EtatsVerrouillage(bool AMonoSelection) const = 0;
    virtual bool PlacementSurJourFerie() const = 0;
    virtual bool ConfirmerMessages() const = 0;
    virtual bool DroitModificationCours() const = 0;
    virtual bool DroitCreationCours() const = 0;
    // Display names as the user's settings show them: one resource, several joined.
    virtual QString NomRessource(uint32_t ARessource) const = 0;
    virtual QString NomsRessources(const TListeCours& ARessources) const = 0;
    // A subject's name as the user's settings show it in the lists.
    virtual QString NomMatiereSelonParametres(uint32_t AMatiere) const = 0;
    // The current course of the open base is protected against the connected user.
    virtual bool CoursCourantProtege() const = 0;
    // The placement properties of a course: which of them the user may change, and whether the
    // change asked would change the course.
    virtual bool CoursEstFractionnable(uint32_t ACours) const = 0;
    virtual TypeMobiliteCours DonnerMobiliteCours(uint32_t ACours) const = 0;
    virtual bool FractionnementModifiable(uint32_t ACours) const = 0;
    virtual bool MobiliteModifiable(uint32_t ACours) const = 0;
    virtual bool ProprietesPlacementModifiables(uint32_t ACours, bool AFractionnable,
                                                TypeMobiliteCours AMobilite) const = 0;
};

// ---- boxes (answers: 6 yes, 7 no, 2 cancel, 1 OK)
struct IDialoguesOperationsCours
{
    virtual ~IDialoguesOperationsCours() = default;
    virtual void Information(const QString& AMessage, const QString& ATitre = {}) = 0;
    // Yes and Cancel, always shown.
    virtual int32_t Confirmation(const QString& AMessage, const QString& ATitre = {}) = 0;
    // Yes and No.
    virtual int32_t QuestionOuiNon(const QString& AMessage, const QString& ATitre = {}) = 0;
    // Yes and Cancel with the user's "do not ask again" box; not shown when the user's settings
    // skip confirmations.
    virtual int32_t ConfirmationAvecCase(const QString& AMessage) = 0;
    // Yes and Cancel with one check box starting as AEtatCase; AEtatCase takes its final state.
    virtual int32_t ConfirmationAvecCaseCochee(const QString& AMessage, const QString& ATexteCase,
                                               bool& AEtatCase) = 0;
    // Yes and Cancel with two radio buttons, the first checked at first; APremier: the first.
    virtual int32_t ConfirmationAvecChoix(const QString& AMessage, const QString& AChoix1, const QString& AChoix2,
                                          bool& APremier) = 0;
};

// ---- the screens above this floor
struct IEcransOperationsCours
{
    virtual ~IEcransOperationsCours() = default;
    // The refresh of the current display (four levels of what to redraw).
    virtual void RafraichirAffichageCourant(int32_t A1, int32_t A2, int32_t A3, int32_t A4) = 0;
    virtual void ActualiserAffichageCourant(bool AListe, bool AForcer) = 0;
    // The course sheet window shown again (AForcer: even when hidden).
    virtual void AfficherFicheCours(bool AForcer) = 0;
    virtual void MasquerFicheCours() = 0;
    // The course sheet window redraws its rubric lists.
    virtual void RedessinerFicheCours() = 0;
    // The primary list of the current display shows its selection again.
    virtual void ReafficherSelectionListe() = 0;
    // The primary list of the current display selects these courses.
    virtual void SelectionnerDansListePrimaire(const std::set<uint32_t>& ACours) = 0;
    // What is shown: the identifiers of the current display at levels 1 and 2, whether it is a
    // grid display and has a primary list, whether the current list is the course list, whether
    // the courses-by-resource screen is open and the teaching-services screen active.
    virtual QString IdentifiantNiveau1() const = 0;
    virtual QString IdentifiantNiveau2() const = 0;
    virtual bool EstAffichageCourantGrille() const = 0;
    virtual bool AvecListePrimaire() const = 0;
    virtual bool ListeCouranteEstListeCours() const = 0;
    virtual bool EcranCoursParRessourceOuvert() const = 0;
    virtual bool EcranServicesActif() const = 0;
    virtual void ActualiserEcranServices() = 0;
    // Makes the display of these three identifiers current.
    virtual void RendreAffichageCourant(const QString& A1, const QString& A2, const QString& A3) = 0;
    // The selection of the course list, and the family filter of the lists.
    virtual std::set<uint32_t> SelectionListeCours() const = 0;
    virtual void DefinirSelectionListeCours(const std::set<uint32_t>& ACours) = 0;
    virtual void ViderFiltreFamille() = 0;
    // After a deletion: the extraction refresh, run behind the waiting box of that caption.
    virtual void ActualiserExtractionApresSuppression(const QString& ATitrePatience) = 0;
    // The two multicast answers after a change: a display refreshed itself for those courses; a
    // display asks for the course sheet to be shown again.
    virtual bool ReactualiserSurTraitementCours(const TListeCours& ACours) = 0;
    virtual bool DemanderAffichageFicheCours() = 0;
    // The grouping dialog: false when cancelled; ANom the name typed (empty: ungroup).
    virtual bool SaisirNomRegroupement(QString& ANom) = 0;
    // The number of the grouping of that name, created when none has it (0: failure).
    virtual uint32_t RegroupementDeNom(const QString& ANom) = 0;
    // The duration picked in the shared selection dialog near the control (false: none).
    virtual bool ChoisirDuree(QWidget* AControle, uint32_t& ADuree) = 0;
    // The memo input box: false when cancelled.
    virtual bool SaisirMemo(const QString& ALibelle, bool AEditable, QString& AMemo) = 0;
    // The numeric input of the number of lessons (0..999, empty when AValeur < 0).
    virtual bool SaisirNombre(const QString& ATitre, int32_t& AValeur) = 0;
    // The placement properties dialog and the course state dialog; false on Cancel.
    virtual bool ChoisirProprietesPlacement(bool AFractionnementModifiable, bool AMobiliteModifiable,
                                            bool& AFractionnable, TypeMobiliteCours& AMobilite) = 0;
    virtual bool ChoisirActionEtat(const TypeSetModificationsEtatCours& AActions, TypeModificationEtatCours& AAction) = 0;
    // The subject a course created for one resource gets.
    virtual uint32_t MatierePourRessource(uint32_t ARessource) = 0;
    // The waiting box with a progress count; shown only when AMaximum > 1.
    virtual void DebuterPatience(const QString& ACaption, int32_t AMaximum) = 0;
    virtual void AvancerPatience() = 0;
    virtual void TerminerPatience() = 0;
};

// ---- the sort of the course list
struct ITriListeCours
{
    virtual ~ITriListeCours() = default;
    // The user's first and second sort column.
    virtual TypeColonneCours PremiereColonneTri() const = 0;
    virtual TypeColonneCours SecondeColonneTri() const = 0;
    // Sorts again on the criteria of AIndicateur (2 the first, 4 the second), keeping the sheet
    // and the list's selection when AConserverFiche.
    virtual void TrierLesCours(uint8_t AIndicateur, bool AConserverFiche) = 0;
    // Keeps the courses that still exist and lie in the display weeks, ascending, once each, and
    // brings their in-period flags and sort values up to date.
    virtual TListeCours GarderCoursDansDomaine(const TListeCours& ACours) = 0;
};

// ---- the week-set editor of the current display and the end of a week edit
struct IEditionSemainesCours
{
    virtual ~IEditionSemainesCours() = default;
    virtual void MettreEnEdition() = 0;
    // The editor's number of lessons, its bounds (negative: none).
    virtual int32_t Valeur() const = 0;
    virtual int32_t Minimum() const = 0;
    virtual int32_t Maximum() const = 0;
    // Sets the number of lessons of the current course in the editor.
    virtual void Definir(uint32_t ACours, int32_t AValeur) = 0;
    // Applies the edition as the end of a user's week edit does.
    virtual void TerminerEdition() = 0;
};

// The placeable-lessons cell of the course list (TypeResultNbSeancesPlacables) is the record the
// program-wide cache keeps.
struct ICacheSeancesPlacables
{
    virtual ~ICacheSeancesPlacables() = default;
    // False when the course has no cell.
    virtual bool Lire(TBaseXiOV& ABase, uint32_t ACours, TypeResultNbSeancesPlacables& AResultat) const = 0;
    virtual void Ecrire(TBaseXiOV& ABase, uint32_t ACours, const TypeResultNbSeancesPlacables& AResultat) = 0;
};

struct TContexteOperationsCours
{
    IParametresOperationsCours& Parametres;
    IDialoguesOperationsCours& Dialogues;
    IEcransOperationsCours& Ecrans;
    ITriListeCours& Tri;
    TypeFicheCours* Fiche = nullptr;
    IEditionSemainesCours* EditionSemaines = nullptr;
    ICacheSeancesPlacables* CacheSeancesPlacables = nullptr;

    // The base the operations work on: the sheet's. Raises EExceptionAucuneBaseOuverte without
    // a sheet.
    TBaseXiOV& Base() const;
};

} // namespace orv
