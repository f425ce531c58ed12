#pragma once
// TActionneurGrilleStd: the controller of the standard grids, whose models carry resources and a
// week set. A zone drawn on an empty part of the grid makes a temporary course for the zone's
// resources, duration and weeks, shown as a block that can then be placed; what that course is,
// and which subject it gets, is left to the derived controller (the course grids').
//
// Beside it, what dragging list rows onto grids needs: the tab that shows a kind of resource,
// and the colours of the drag ghost.
//
// Threads: the user-interface thread only.

#include "controls/grillemodele/ActionneurGrilleDiagnoPlus.h"
#include "platform/rtl/Possede.h"
#include "values/conteneurs/RessourceEx.h"
#include "values/temps/Domaine.h"

#include <QPoint>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class QWidget;

namespace orv {

struct IContexteGrilleCours;
struct IContexteGrilleDomaineStd;
struct IContexteGrilleRessourceStd;

class TActionneurGrilleStd : public TActionneurGrilleDiagnoPlus
{
public:
    using TActionneurGrilleDiagnoPlus::TActionneurGrilleDiagnoPlus;

    // The block of a drawn zone: its resources, weeks and subject, the temporary course made for
    // them, placed where the zone was drawn; none when the subject or the course is refused.
    Possede<TInfoCours> CreerCoursManuel(const TypePosition& APosition) override;
    // The temporary course; 0 refuses.
    virtual uint32_t CreerCoursManuel(uint32_t ADuree, const std::vector<TypeRessourceEx>& ARessources,
                                      uint32_t AMatiere, const TypeDomaine& ASemaines) = 0;
    // The subject of the temporary course; 0 refuses the creation.
    virtual uint32_t MatiereCoursManuel(const std::vector<TypeRessourceEx>& ARessources) = 0;

    IContexteGrilleDomaineStd* ContexteDomaineStd() const;
    // None when the model does not stand for resources.
    IContexteGrilleRessourceStd* ContexteRessourceStd() const;
    IContexteGrilleCours* ContexteCours() const;
    // The placement is imposed unless the grid follows the recommendation or the block is drawn.
    bool EstPlacementImpose(TypePlacabiliteInfoCours APlacabilite) const;
};

// The key of the tab that shows that kind of resource; false (AKey as it was) for the others.
bool CleOngletRessource(const TypeRessourceEx& ARessource, QString& ACle);

// The drag ghost: kind 2 in consultation mode (changes not allowed), else 1.
int32_t GenreCouleurFantome(bool AConsultation);
// Kind 0 green, 2 navy, the others red; the text white.
void CouleursFantome(int32_t AGenre, uint32_t& AFond, uint32_t& ATexte);
// With the cursor (screen coordinates) inside the control's client area: the navy ghost and
// true; otherwise false and the colours untouched.
bool CouleurFantomeSurControle(const QWidget* AControle, QPoint APositionEcran, uint32_t& AFond, uint32_t& ATexte);

} // namespace orv
