#pragma once
// TPreferencesGrilleCoursUtilisateur: what the course grids read of the connected user's
// settings, read again at each call so that a setting changed while a grid shows takes effect at
// its next computation: placing on public holidays, the course states in which locking applies
// (those of a single selection, as a grid places one course at a time), and which linked
// resources a resource's grid also shows.
//
//   IPtr<IPreferencesGrilleCours> p = CreerPartage<TPreferencesGrilleCoursUtilisateur>(parametres);
//
// Threads: the user-interface thread only.

#include "core/objet/ObjetInterfacable.h"
#include "grid/cours/PreferencesGrilleCours.h"

namespace orv {

class TParametresUtilisateur;

class TPreferencesGrilleCoursUtilisateur : public TObjetInterfacable, public virtual IPreferencesGrilleCours
{
public:
    ORV_INTERFACES(TObjetInterfacable, IPreferencesGrilleCours)

    // AParametres outlives this object.
    explicit TPreferencesGrilleCoursUtilisateur(const TParametresUtilisateur& AParametres) : FParametres(AParametres) {}

    TypePreferencesGrilleCours PreferencesGrilleCours() const override;

private:
    const TParametresUtilisateur& FParametres;
};

} // namespace orv
