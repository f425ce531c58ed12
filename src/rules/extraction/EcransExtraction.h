#pragma once
// What the extraction commands need of the screens above them: the course sheet, the waiting
// box, the message boxes, the display engine and the current list. The screens answer it; a
// test hands in a fake that records the calls.
//
// Threads: the user-interface thread only.

#include "domain/enums/Enumerations.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

struct IEcransExtraction
{
    virtual ~IEcransExtraction() = default;

    // The sheet's current courses, a child left out when its parent is there too.
    virtual std::vector<uint32_t> CoursFiche() = 0;
    // The sheet shows these courses again; AReinitialiser rebuilds it first.
    virtual void SelectionnerCoursDansFiche(const std::vector<uint32_t>& ACours, bool AReinitialiser) = 0;
    // The floating course sheet is shown again for the current sheet.
    virtual void AfficherFicheCours() = 0;
    // The resources selected on the floating course sheet.
    virtual std::vector<uint32_t> RessourcesSelectionneesFiche() = 0;
    // The sheet's weeks and availabilities computed again after its courses changed.
    virtual void ActualiserDomainesFiche() = 0;
    // Runs the work behind a skinned waiting box with that text, hidden in every case.
    virtual void ExecuterAvecPatience(const QString& ATexte, const std::function<void()>& ATravail) = 0;
    // An information box, shown whatever the user's settings.
    virtual void Informer(const QString& ATexte) = 0;
    // A yes/cancel question honouring the user's ConfirmerMessages: true for yes.
    virtual bool Confirmer(const QString& ATexte) = 0;
    // The display engine: the course list ("PLANNINGS", "COURS", "LISTE"), the refresh of the
    // current display with its primary list, and that list's SupprimerSelection.
    virtual void AfficherListeCours() = 0;
    virtual void ActualiserAffichageCourant() = 0;
    virtual void SupprimerSelectionListe(bool AEnlever) = 0;
    // The kind of the current list and the members of its selection set (resource lists:
    // resource-relation records).
    virtual TypeGenreListe GenreListeCourant() = 0;
    virtual std::vector<uint32_t> SelectionListeCourante() = 0;
    // Clears the selected rows of the current list.
    virtual void ViderSelectionListe() = 0;
    // Empties the selection sets of those kinds of list.
    virtual void ViderSelectionsDesListes(const std::vector<TypeGenreListe>& AListes) = 0;
    // Whether the current display is the occupation display (level-2 identifier "OCCUPATION"),
    // and adds those resource-relation records to its primary list's selection.
    virtual bool AffichageOccupation() = 0;
    virtual void AjouterASelectionListe(const std::vector<uint32_t>& ARelations) = 0;
    // The courses of the selected rows of the services display: a row's own course, or the
    // courses of the rows of its grouping that follow it. AMemeRessourceSecondaire requires
    // the rows of a subject to share their secondary resources, even on the classes tab.
    virtual std::vector<uint32_t> CoursDesServicesSelectionnes(bool AMemeRessourceSecondaire) = 0;
    // Puts back the user's course extraction that the room-group composition screen altered.
    virtual void RestaurerExtractionGeneration() = 0;
};

// The weeks the display's week editor shows, and the week-editing steps that add one
// (remember the editing state, set the union, apply it to the courses).
struct IEditionSemainesAffichees
{
    virtual ~IEditionSemainesAffichees() = default;
    virtual bool SemaineAffichee(uint32_t ASemaine) = 0;
    virtual void AjouterSemaineAffichee(uint32_t ASemaine) = 0;
};

} // namespace orv
