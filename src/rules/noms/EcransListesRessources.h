#pragma once
// What the resource lists need from the screens around them, handed in by the caller so that
// the list operations run without those screens: the components screen of a group, the
// refresh of the current display, the timetable grid under the mouse, and the boxes that tell
// the user what an operation left alone and ask before it deletes (the operations open none).
//
// Threads: the user-interface thread only.

#include "values/temps/Domaine.h"

#include <cstdint>

class QPoint;
class QString;

namespace orv {

// A timetable grid at the mouse position.
struct IGrilleSousSouris
{
    virtual ~IGrilleSousSouris() = default;
    // Whether the grid takes the resource dropped on it for those weeks.
    virtual bool AccepteRessource(uint32_t ARessource, const TypeDomaine& ASemaines) const = 0;
    virtual void AfficherMenuContextuel(const QPoint& APosition) = 0;
};

struct IEcransListesRessources
{
    virtual ~IEcransListesRessources() = default;
    // The components screen takes over the removal of one component from its group.
    virtual void RetirerComposanteParEcran(uint32_t AGroupe, uint32_t AComposante) = 0;
    virtual void RafraichirAffichageCourant() = 0;
    // The grid under the mouse, none when the mouse is over no grid.
    virtual IGrilleSousSouris* GrilleSousSouris() = 0;
    // Tells the user ATexte (what was left alone or refused, with the reason).
    virtual void Informer(const QString& ATexte) = 0;
    // Asks AQuestion; true when the user answers yes.
    virtual bool Confirmer(const QString& AQuestion) = 0;
};

} // namespace orv
