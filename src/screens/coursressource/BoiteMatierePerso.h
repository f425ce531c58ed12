#pragma once
// TBoiteMatierePerso: the box a course list shows while a cell of a course with personalised
// subjects is held pressed: the course's subject for each of its classes. A press asks for it; it
// is built a moment later (so that a click alone shows nothing), shown at the mouse but never left
// of the list nor below its bottom, and goes when the button is released. A release before it is
// built shows nothing; a course whose classes all take its own subject shows nothing either.
//
//   FBoiteMatiere.Presser(global, cours);   // on the press of the subject's cell
//   FBoiteMatiere.Relacher();               // on the release
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"

#include <QPoint>

#include <cstdint>

class QWidget;

namespace orv {

class TBaseXiOV;
class TSXSkinBoiteDeDialogue;
class TSXSkinListe;

struct TPlacementBoiteMatierePerso
{
    // The box's right edge at the mouse (its left edge otherwise).
    bool BordDroitALaSouris = false;
    // Shown without taking the focus from the list.
    bool SansActivation = false;
};

class TBoiteMatierePerso
{
public:
    // AProprietaire owns the box and the wait; AListe is the list the box stays beside.
    TBoiteMatierePerso(QWidget& AProprietaire, TSXSkinListe& AListe, TBaseXiOV& ABase,
                       TPlacementBoiteMatierePerso APlacement);
    ~TBoiteMatierePerso();

    // Shown or on its way: a new press is ignored.
    bool Occupee() const { return FBoite || FEnPreparation; }
    bool EnPreparation() const { return FEnPreparation; }
    TSXSkinBoiteDeDialogue* Boite() const { return FBoite.get(); }

    // The box of ACours asked for, at AGlobal (screen coordinates).
    void Presser(QPoint AGlobal, uint32_t ACours);
    void Relacher();
    void Fermer();

private:
    void Construire(uint32_t ACours, QPoint AGlobal);

    QWidget& FProprietaire;
    TSXSkinListe& FListe;
    TBaseXiOV& FBase;
    TPlacementBoiteMatierePerso FPlacement;
    Possede<TSXSkinBoiteDeDialogue> FBoite;
    bool FEnPreparation = false;
    bool FFermerApresConstruction = false;
};

} // namespace orv
