#pragma once
// IMondeAffichageIndispo: what the unavailability displays reach outside their grids: the open
// base and the user's settings, the frames' world, the session the painted changes are stored
// through, the grids' marker subscribers, the kind of the current list, the articles selected in
// the current display's list, the courses selected in the course list, and the waiting box of a
// refresh. The program answers it (app/mondes/indispo); tests a small fake.
//
// Threads: the user-interface thread only.

#include "controls/grillemodele/FournisseurMarqueursGrille.h"
#include "domain/enums/GenreElementGrille.h"
#include "screens/hote/HoteEcran.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class IMondeCadresGrille;
class IMondeGrilleIndispo;
class TBaseXiOV;
class TParametresUtilisateur;
struct IPreferencesGrilleCours;

class IMondeAffichageIndispo : public IHoteEcran
{
public:
    virtual TParametresUtilisateur& Parametres() = 0;
    virtual IMondeCadresGrille& Cadres() = 0;
    virtual IMondeGrilleIndispo& GrilleIndispo() = 0;
    virtual TypeAbonnes AbonnesMarqueurs() { return {}; }
    virtual IPreferencesGrilleCours* PreferencesGrille() { return nullptr; }
    // The grid kind of the current list (a teacher's, a class's, a room's…).
    virtual TypeGenreElementGrille GenreElementGrille() = 0;
    // The articles selected in the current display's list, in the order of the selection.
    virtual std::vector<uint32_t> SelectionListe() = 0;
    // The courses selected in the course list.
    virtual std::vector<uint32_t> CoursSelectionnes() = 0;
    // The endless waiting box of a refresh.
    virtual void CommencerAttente(const QString& ATexte) { (void)ATexte; }
    virtual void FinirAttente() {}
};

} // namespace orv
