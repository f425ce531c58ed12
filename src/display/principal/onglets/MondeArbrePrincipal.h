#pragma once
// What the work groups and tabs of the main window read to decide what the user sees: the
// switches of the open base, the connected user's functional rights and the program's own
// switches. The main window hands one in; tests hand a fake. It must outlive the tree.

#include <cstdint>

namespace orv {

// The functional rights the tree asks about.
enum class TypeDroitArbre : uint8_t {
    EnseignantsConsult,
    EnseignantsOccConsult,
    CoursConsult,
    ServicesProfsConsult,
    ServicesClassesConsult,
    ServicesMatiereConsult,
    ServicesSallesConsult,
    ActivationImpressions,
    ActivationEnvoiMails,
    ActivationEmissionSMS,
    ReservationDeSalle,
    RechercheDeSalle,
    AutoriserAccesAbsences,
};

class IMondeArbrePrincipal
{
public:
    virtual ~IMondeArbrePrincipal() = default;
    // Switches of the open base; false while no base is open.
    virtual bool GestionParEleves() const = 0;
    virtual bool ModulesEtCursusActives() const = 0;
    virtual bool CFAActive() const = 0;
    virtual bool Droit(TypeDroitArbre ADroit) const = 0;
    // Booking-request management (the edition's switch or its debug option).
    virtual bool GestionDemandeReservation() const = 0;
    // The debug option that keeps the old unavailability grid of courses; read once, when the
    // work groups are built.
    virtual bool AncienneGrilleVisible() const = 0;
};

} // namespace orv
