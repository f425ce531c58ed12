#pragma once
// What the course and resource rules need of the connected user's settings, as an interface the
// users layer registers in the process registry of extensions (TSingletonDictionnaireExtensions)
// under its GUID. Without a registration every week is displayed and no child is shown for its
// parent. The users file and the rights are asked of IDroitsBaseUtilisateurs
// (timetable/requetes/DroitsBaseUtilisateurs.h).
//
//   TSingletonDictionnaireExtensions::AjouterExtension(IParametresUtilisateurCours::IID, parametres);

#include "core/objet/DictionnaireExtensions.h"
#include "core/objet/IPtr.h"
#include "core/objet/Interface.h"
#include "values/temps/Domaine.h"

#include <cstdint>

namespace orv {

// The connected user's display settings of courses.
struct IParametresUtilisateurCours : virtual IInterface
{
    ORV_INTERFACE("{FA6BA752-A6E3-42EB-BE65-846832727056}")
    // The displayed period.
    virtual TypeDomaine DomaineAffichage() = 0;
    // Every child of a shown parent is shown.
    virtual bool AfficherTousLesFils() = 0;
};

inline IPtr<IParametresUtilisateurCours> DonnerParametresUtilisateurCours()
{
    return DonnerExtension<IParametresUtilisateurCours>();
}

} // namespace orv
