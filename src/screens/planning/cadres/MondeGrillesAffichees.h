#pragma once
// IMondeGrillesAffichees: what every display of a grid set reaches alike outside its grids: the
// user's settings, the frames' world, the grids' preferences, the subscribers to the grids'
// markers (the course sheet window, the week panel), the grid kind of the current list and the
// endless waiting box of a refresh. The plannings' world (IMondePlanningGrilles) and the
// unavailability displays' world (IMondeAffichageIndispo) add what their displays alone ask.
//
// Threads: the user-interface thread only.

#include "controls/grillemodele/FournisseurMarqueursGrille.h"
#include "domain/enums/GenreElementGrille.h"
#include "screens/hote/HoteEcran.h"

#include <QString>

namespace orv {

class IMondeCadresGrille;
class TParametresUtilisateur;
struct IPreferencesGrilleCours;

class IMondeGrillesAffichees : public IHoteEcran
{
public:
    virtual TParametresUtilisateur& Parametres() = 0;
    virtual IMondeCadresGrille& Cadres() = 0;
    // The user's preferences the grids read (none: their defaults).
    virtual IPreferencesGrilleCours* PreferencesGrille() { return nullptr; }
    // The course sheet window and the week panel, those that exist.
    virtual TypeAbonnes AbonnesMarqueurs() { return {}; }
    // The grid kind of the current list (a teacher's, a class's, a room's…).
    virtual TypeGenreElementGrille GenreElementGrille() = 0;
    // The endless waiting box of a refresh.
    virtual void CommencerAttente(const QString& ATexte) { (void)ATexte; }
    virtual void FinirAttente() {}
};

} // namespace orv
