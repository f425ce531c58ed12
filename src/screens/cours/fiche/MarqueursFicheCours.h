#pragma once
// The markers of the course sheet's lines: small pictures (or a count) in the marker column that
// say, while a course block is dragged on a grid, why the course cannot go under the mouse, line
// by line: for the subject line the course's own unavailability, wish, holidays and breaks; for
// a resource line the resource's unavailability or wish, the locked or protected course that
// holds it, a site, spacing, lunch or maximum-hours rule, an incompatible subject. Outside a drag
// a line only shows how many of the sheet's courses use its resource (several courses or a
// parent), or the room-group picture of a room group.
//
//   TEtatDragFiche drag = abonne.EtatDrag();
//   for (const TMarqueurLigneFiche& m : CalculerMarqueursRubrique(fiche, diagnostics, drag, rubrique)) ...
//
// Threads: the user-interface thread only (reads the open base and the diagnosis).

#include "values/conteneurs/RessourceEx.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TDiagnostics;
class TRubrique;
class TypeFicheCours;

// What the sheet knows of the block being dragged.
struct TEtatDragFiche
{
    static constexpr uint32_t SansPlace = 0xFFFFFFFFu;
    // The place of the week under the block; SansPlace outside a drag.
    uint32_t Place = SansPlace;
    // The weeks of the drop.
    TypeDomaine Domaine;
    // The drop concerns exactly one week.
    bool RemplacementSemaine = false;
    // The resource the drop would bring in; invalid when none.
    TypeRessourceEx RemplacementRessource = CreerRessourceEx(TypeGenreRessourceEx::InvalideEx, 0);
    uint32_t DureeCours = 0;
};

// One marker: a picture of the image cache (or a count when Texte is set) and its hint.
struct TMarqueurLigneFiche
{
    QString Image;
    QString Texte;
    QString Hint;
    friend bool operator==(const TMarqueurLigneFiche&, const TMarqueurLigneFiche&) = default;
};

// A drag counts for the sheet only with exactly one course on it.
bool EstEnDiagDrag(const TypeFicheCours& AFiche, const TEtatDragFiche& ADrag);

// The markers of one line; ADiagnostics may be null (no drag markers then).
std::vector<TMarqueurLigneFiche> CalculerMarqueursRubrique(const TypeFicheCours& AFiche, TDiagnostics* ADiagnostics,
                                                           const TEtatDragFiche& ADrag, const TRubrique& ARubrique);

// How a resource line's label is drawn during a drag: normal, silver (the line has no week to
// drop on), red (the resource is taken on the drop weeks).
enum class TypeCouleurLigneDrag : uint8_t { Normale, Argent, Rouge };
TypeCouleurLigneDrag CouleurLigneDrag(const TypeFicheCours& AFiche, TDiagnostics& ADiagnostics,
                                      const TEtatDragFiche& ADrag, const TRubrique& ARubrique,
                                      const TypeDomaine& ADomaineAffichage, const TypeDomaine& ADomaineSeance);

// The hint of a line's label. During a drag, for a resource line (not a requested room), on the
// line's weeks: the resource taken by a course on the drop weeks, or, in its place, by a locked
// and protected course, a protected course or a locked course (class, TD and option lines in
// their own words). For a room line whose room has a site while a course of the sheet has no
// fixed site, the site's name on a line of its own. Empty when there is nothing to say;
// ADiagnostics may be null (no drag part then).
QString HintLigneFiche(const TypeFicheCours& AFiche, TDiagnostics* ADiagnostics, const TEtatDragFiche& ADrag,
                       const TRubrique& ARubrique);

} // namespace orv
