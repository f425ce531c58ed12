#pragma once
// What the free-room search and the placing at a found place ask outside the open base, beside
// the course operations' context (the course sheet, the user's settings, the boxes and the
// displays): the screen's choices, the connected user's protections, the room lists, the
// booking requests' selection, the extraction marks and the week editor of each room row.
// The free-room screen answers it in the program; tests hand in a fake.
//
// Threads: the user-interface thread only.

#include "business/evaluation/PonderationsCalculateur.h"
#include "domain/enums/Enumerations.h"
#include "platform/rtl/Possede.h"
#include "platform/rtl/StatutOu.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace orv {


// The week editor of a room row, in which the user adjusts the weeks taken in the room.
class IEditeurSemainesSalle
{
public:
    virtual ~IEditeurSemainesSalle() = default;
    virtual TypeDomaine DomaineSaisi() const = 0;
    virtual void DefinirDomaineSaisi(const TypeDomaine& ADomaine) = 0;
};

struct IMondeSallesLibres
{
    virtual ~IMondeSallesLibres() = default;

    // ---- the user's settings beyond those of the course operations
    virtual TypeDomaine PeriodeActive() const = 0;
    virtual TypePonderationsCalculateur Ponderations() const = 0;
    virtual TypeEtatCours EtatPourCoursPoseManuellement() const = 0;
    // The built-in random tests run: no message is shown.
    virtual bool TestsAleatoiresEnCours() const = 0;

    // ---- the connected user
    virtual bool CoursProtege(uint32_t ACours) const = 0;
    virtual bool RessourceProtegee(uint32_t ARessource) const = 0;
    // The room is visible under the user's data filter.
    virtual bool SalleVisible(uint32_t ASalle) const = 0;

    // ---- the rooms and their families
    virtual uint32_t SiteDeSalle(uint32_t ASalle) const = 0;
    // The family headings (genre 4) the room belongs to.
    virtual std::vector<uint32_t> RubriquesDeSalle(uint32_t ASalle) const = 0;
    // Whether the screen's family tree is enabled (the family filter applies).
    virtual bool FiltreFamillesActif() const = 0;
    // The room list's selection: resource-relation numbers, in set order.
    virtual std::vector<uint32_t> SelectionListeSalles() const = 0;
    virtual void MarquerSalleExtraite(uint32_t ASalle) = 0;

    // ---- the screen
    // A new hidden week editor for a room row.
    virtual Possede<IEditeurSemainesSalle> CreerEditeur() = 0;
    // The indeterminate waiting box of the search.
    virtual void MontrerPatience(const QString& ACaption) = 0;
    virtual void MasquerPatience() = 0;
    // The first booking request of the booking-request list's selection; 0 when none.
    virtual uint32_t PremiereDemandeSelectionnee() const = 0;

    // ---- booking mode and after a move
    // The booking subject (made current when found, created when missing); 0 when there is none.
    virtual uint32_t MatiereReservation() = 0;
    // The booking course created from the sheet with the template (0 none): its number, 0 when
    // the sheet holds no resource to make it with, else why the service refused the creation.
    virtual TStatutOu<uint32_t> CreerCoursSelonFiche(uint32_t AModele) = 0;
    // The room-link check of the moved course, with corrections allowed.
    virtual void VerifierLiensSalles(uint32_t ACours) = 0;
};

} // namespace orv
