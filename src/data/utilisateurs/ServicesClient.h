#pragma once
// What the graphical client's application needs of the screens, which register their
// implementations in the extension registry (each accessor answers nothing while none is
// registered); the program's message boxes and waiting box are the application layer's
// (runtime/application/Dialogues.h):
//
//   - IFabriqueMoteursAffichage: the three display engines of the main window, the settings and
//     the preferences, and the process-wide contextual menu;
//   - IFabriqueGestionObjetGraphiqueBaseCharge: the manager of the graphical objects tied to the
//     loaded base;
//   - IRubriquesCourrier: the mail headings, released when the application ends.

#include "core/objet/IPtr.h"
#include "core/objet/Interface.h"

#include <QString>


namespace orv {

// The GUIDs under which the display engines are registered.
struct IMoteurAffichage : virtual IInterface
{
    ORV_INTERFACE("{4E1C8B2A-6D3F-4A9E-8B7C-1F2E3D4C5B6A}")
};
struct IMoteurAffichageParametre : virtual IInterface
{
    ORV_INTERFACE("{7A2B9C3D-4E5F-4061-9273-8495A6B7C8D9}")
};
struct IMoteurAffichageParametresPref : virtual IInterface
{
    ORV_INTERFACE("{9C8B7A6D-5E4F-4321-8A9B-0C1D2E3F4A5B}")
};

struct IFabriqueMoteursAffichage : virtual IInterface
{
    ORV_INTERFACE("{2F3E4D5C-6B7A-4988-A7B6-C5D4E3F2A1B0}")
    // Each engine over its work groups, the application's event manager and a new composition.
    virtual IPtr<IMoteurAffichage> CreerMoteurAffichage() = 0;
    virtual IPtr<IMoteurAffichageParametre> CreerMoteurAffichageParametre() = 0;
    virtual IPtr<IMoteurAffichageParametresPref> CreerMoteurAffichageParametresPref() = 0;
    // The process-wide contextual-menu singleton, made and freed with the application.
    virtual void CreerMenuContextuel() = 0;
    virtual void LibererMenuContextuel() = 0;
};

struct IFabriqueGestionObjetGraphiqueBaseCharge : virtual IInterface
{
    ORV_INTERFACE("{5A6B7C8D-9E0F-4A1B-8C2D-3E4F5A6B7C8D}")
    // Listens to the list of open bases until it is released.
    virtual IPtr<IInterface> CreerGestionObjetGraphiqueBaseCharge() = 0;
};

struct IRubriquesCourrier : virtual IInterface
{
    ORV_INTERFACE("{8D9E0F1A-2B3C-4D5E-9F6A-7B8C9D0E1F2A}")
    virtual void Finaliser() = 0;
};

} // namespace orv
