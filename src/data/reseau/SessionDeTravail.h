#pragma once
// The work session of an open base: whether the base has modifications not yet saved. The
// database object holds the session as a part of itself and answers ISessionDeTravail through
// it. The change event (TSessionDeTravailChangeEvent, in the base's events manager) fires once
// when the session becomes modified and once when it is re-initialised; a session whose
// GererSessionModifiee answers false (this class) never becomes modified.
//
//   session.DeclencherSessionModifiee();    // screens: the base changed in memory
//   if (session.GetSessionModifiee()) ...   // something to save

#include "core/objet/MulticastEvent.h"
#include "core/objet/ObjetInterfacable.h"

namespace orv {

struct ISessionDeTravail : virtual IInterface
{
    ORV_INTERFACE("{ABDCEADC-0EEF-4706-AD17-CE837023DE36}")
    virtual void ReInitialiserSession() = 0;
    virtual void DeclencherSessionModifiee() = 0;
    virtual bool GetSessionModifiee() = 0;
};

// The base's control: whether modifications are saved to the file at once.
struct IControleBase : virtual IInterface
{
    ORV_INTERFACE("{741B0A96-F264-4913-A601-75CE4C56A103}")
    virtual bool GetSauverModifications() = 0;
    virtual void SetSauverModifications(bool AValeur) = 0;
};

ORV_TYPE_EVENEMENT(TSessionDeTravailChangeEvent, ISessionDeTravail*)

class TNetSessionDeTravail : public TObjetInterfacable, public virtual ISessionDeTravail
{
public:
    // A part of AConteneur (its interfaces and counting are the container's); not modified.
    TNetSessionDeTravail(TMulticastEventsManager* AGestionnaireEvenements, IControleBase* AControleBase,
                         IInterface* AConteneur);
    ORV_INTERFACES(TObjetInterfacable, ISessionDeTravail)

    // Whether this session records modifications at all: no.
    virtual bool GererSessionModifiee() { return false; }

    void ReInitialiserSession() override;
    void DeclencherSessionModifiee() override;
    bool GetSessionModifiee() override { return FSessionModifiee; }

    IControleBase* ControleBase() const { return FControleBase; }

private:
    void SignalerChangement();

    TMulticastEventsManager* FGestionnaireEvenements;
    bool FSessionModifiee = false;
    IControleBase* FControleBase; // the container's own interface: not counted
};

} // namespace orv
