#pragma once
// A resource dragged from a list and dropped on a grid frame: on the first grid of a display
// whose tab does not show that kind of resource (and is neither the courses' nor the requests'),
// the planner lands on the same display of the tab of that kind with the resource selected;
// otherwise the frame takes the resource (a part already shown alone gives its class).
//
// The grid frames, the display engine and the resource lists are not on this floor: the caller
// hands them in (IFrameGrilleDepot, TContexteDepotRessource); tests hand recording fakes.
//
// Threads: the user-interface thread only.

#include "values/conteneurs/RessourceEx.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

// What a drop asks of the grid frame it lands on.
class IFrameGrilleDepot
{
public:
    virtual ~IFrameGrilleDepot() = default;
    virtual bool DragAndDropAutoriser() const = 0;
    // The first frame of its frame set.
    virtual bool EstPremiereFrame() const = 0;
    virtual std::vector<TypeRessourceEx> RessourcesAffichees() const = 0;
    virtual bool OnDragAndDrop(const TypeRessourceEx& ARessource, const TypeDomaine& ASemaines) = 0;
};

struct TContexteDepotRessource
{
    // The identifiers of the current work group, tab and display (levels 0, 1 and 2).
    QString GroupeCourant, OngletCourant, AffichageCourant;
    // The display engine switches to that address.
    std::function<void(const QString& AAdresse)> PermuterSurAdresse;
    // The resource becomes the current and selected row of its resource list.
    std::function<void(const TypeRessourceEx& ARessource)> SelectionnerRessourceCourante;
    // The class of a part; 0 when none.
    std::function<uint32_t(uint32_t APartie)> NumeroClasseDeRessource;
};

bool DeposerRessourceSurGrille(IFrameGrilleDepot& AFrame, TypeRessourceEx ARessource, const TypeDomaine& ASemaines,
                               const TContexteDepotRessource& AContexte);

} // namespace orv
