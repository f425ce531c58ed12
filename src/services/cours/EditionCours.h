#pragma once
// IEditionCours: what the course service asks of course editing before it gives a resource to a
// course or takes one away: whether the connected user may add or remove that resource, whether the
// course may lose it altogether, and on
// which of some weeks the resource is free to take part in the course; and, after it changed the
// weeks of a group, class, TD or option in a course, the check of the course's group relations. Course editing hands its
// own to the service (TServiceCours::DefinirEditionCours); without one the service uses
// DonnerEditionCoursParDefaut (EditionCoursParDefaut.h).
// Threads: the user-interface thread.

#include "core/objet/IPtr.h"
#include "core/objet/Interface.h"
#include "values/temps/Domaine.h"

#include <cstdint>

namespace orv {

struct IEditionCours : virtual IInterface
{
    ORV_INTERFACE("{A3C0F1D2-6B4E-4E8A-9C27-5D1E0B7F3A64}")
    // True when the connected user may not add the resource to the course (remove it from it).
    virtual bool AjoutRessourceRefuseAuCours(uint32_t ACours, uint32_t ARessource) = 0;
    virtual bool RetraitRessourceRefuseDuCours(uint32_t ACours, uint32_t ARessource) = 0;
    // Among ASemaines, the weeks on which the resource may be given to the course; the relation
    // ARelationIgnoree (0: none) is left out of the resource's occupation, so that a resource
    // being replaced does not block its replacement.
    virtual TypeDomaine DomaineAffectableRessourceAuCours(uint32_t ACours, uint32_t ARessource,
                                                          const TypeDomaine& ASemaines, uint32_t ARelationIgnoree) = 0;
    // Whether the course may lose the resource altogether on ASemaines: it keeps another resource
    // there. A removal outside a replacement that would take the resource's last week away is
    // done only then.
    virtual bool RessourcePeutQuitterCours(uint32_t ACours, uint32_t ARessource, const TypeDomaine& ASemaines) = 0;
    // Brings the course's group relations back in line with its classes, parts and options,
    // repairing through the course service; a refused repair leaves the course as it is.
    virtual void VerifierGroupesCours(uint32_t ACours) = 0;
};

} // namespace orv
