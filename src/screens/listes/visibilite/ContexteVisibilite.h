#pragma once
// What the visibility routines of the lists read and write, handed in by the caller rather than
// taken from process-wide state: the open base, the user's visibility tables (resources through
// TVisibilites, students, subjects and cursus through TVisibiliteElements, modules through
// TVisibiliteModules; a table left null is
// treated as "everything visible"), whether data filtering is on, the user's week set and the
// redraw of the current display with its primary list.
//
//   TContexteVisibilite c{base, visibilites};
//   c.Matieres = TableVisibiliteElements(net, TypeElementVisible::Matiere);
//   RecalculerVisibilites(c);
//
// Threads: the user-interface thread only.

#include "values/temps/Domaine.h"

#include <functional>

namespace orv {

class TBaseXiOV;
class TVisibilites;
class TVisibiliteElements;
class TVisibiliteModules;

struct TContexteVisibilite
{
    TBaseXiOV* Base = nullptr;
    TVisibilites* Ressources = nullptr;
    TVisibiliteElements* Eleves = nullptr;
    TVisibiliteElements* Matieres = nullptr;
    TVisibiliteElements* Cursus = nullptr;
    TVisibiliteModules* Modules = nullptr;
    // Off when not given: every element is then visible.
    std::function<bool()> FiltrageActif;
    // The weeks the user works on; a course's resource counts only when its weeks meet them.
    std::function<TypeDomaine()> SemainesUtilisateur;
    // Redraws the current display with its primary list; nothing when not given.
    std::function<void()> RedessinerAffichage;

    bool Filtrage() const { return FiltrageActif && FiltrageActif(); }
    TypeDomaine Semaines() const { return SemainesUtilisateur ? SemainesUtilisateur() : DomainePlein; }
};

} // namespace orv
