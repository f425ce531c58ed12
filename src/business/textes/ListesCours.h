#pragma once
// Parent courses, course lists and course counts (operations of TCours). A parent course shows
// as one line in the course list, which must know whether a property is the same for all its
// children; the course sheet turns selections of children into selections of parents and keeps
// its selection when the course service replaced courses; list screens count courses by their
// display flags; subject screens count the courses of a subject that a resource attends.
//
//   TypeCompteursCours n;
//   TCours::CompterCoursParCategorie(base, n);   // n.NbVisibles, n.NbTotal…
//
// Lists of courses are TypeTableauIndices (ascending sets, unless an operation says it keeps an
// order). Reads the base handed in and changes nothing; every cursor moved is put back unless said.
// Threads: the user-interface thread only.

#include "business/parcours/DelegueParcours.h"
#include "domain/enums/Enumerations.h"
#include "values/conteneurs/TypeTableauIndices.h"
#include "values/temps/Domaine.h"

#include <cstdint>

namespace orv {

class TBaseXiOV;

// The courses by display flags (parents left out), from the narrowest to the widest.
struct TypeCompteursCours
{
    uint32_t NbVisiblesDansDomaineExtraits = 0;
    uint32_t NbVisiblesDansDomaine = 0;
    uint32_t NbVisibles = 0;
    uint32_t NbTotal = 0;
};

namespace TCours {

// ---- uniformity of the children of the current course's parent (its own children for a parent)
// True at once unless the current course's compactability holds NonEvaluable.
bool FilsOntMemeDuree(TBaseXiOV& ABase);
// These four: true at once unless it holds NonCompactable. The memo compares the texts with their
// line breaks made blanks.
bool FilsOntMemeMemo(TBaseXiOV& ABase);
bool FilsOntMemeTypologie(TBaseXiOV& ABase);
bool FilsOntMemePonderation(TBaseXiOV& ABase);
bool FilsOntMemePonderationT2(TBaseXiOV& ABase);
// The entered head-count, without gate.
bool FilsOntMemeEffectif(TBaseXiOV& ABase);
// The computed head-count on the weeks.
bool FilsOntMemeEffectifCalcule(TBaseXiOV& ABase, const TypeDomaine& ADomaine);
bool FilsDuCoursOntMemeEffectifCalcule(TBaseXiOV& ABase, uint32_t ANumeroCours, const TypeDomaine& ADomaine);
// A child differs by its own site, or, both without one, by the sites of its rooms on the weeks.
bool FilsOntMemesSites(TBaseXiOV& ABase, const TypeDomaine& ADomaine);
bool FilsDuCoursOntMemesSites(TBaseXiOV& ABase, uint32_t ANumeroCours, const TypeDomaine& ADomaine);

// ---- lists
// Each child replaced by its parent; in the list's order with repeats, or ascending once with
// ASansDoublon.
TypeTableauIndices CoursPeresDeListeCours(TBaseXiOV& ABase, const TypeTableauIndices& AListe, bool ASansDoublon);
// The list and the parents all of whose children are in it, ascending once.
TypeTableauIndices CompleterListeCoursAvecPeres(TBaseXiOV& ABase, const TypeTableauIndices& AListe);
// Each course of the first list (position i) that no longer exists is taken out, and the course at
// position i of the second list put in when there is one and it exists.
void CombinerListesCours(TBaseXiOV& ABase, TypeTableauIndices& APremiere, const TypeTableauIndices& ASeconde);

// ---- counts by display flags
// The courses (parents included) visible, in the weeks displayed and extracted.
uint32_t CompterCoursVisiblesDansDomaineExtraits(TBaseXiOV& ABase);
// The non-parent courses carrying exactly those values.
uint32_t CompterCoursNonPeresSelonDrapeaux(TBaseXiOV& ABase, bool AEstVisualisable, bool ADansDomaine,
                                           bool AEstExtrait, TypeEtatCours AEtat);
// The four counters, from 0.
void CompterCoursParCategorie(TBaseXiOV& ABase, TypeCompteursCours& ACompteurs);
bool ExisteCoursNonPereSelonDrapeaux(TBaseXiOV& ABase, bool AEstVisualisable, bool ADansDomaine, bool AEstExtrait,
                                     TypeEtatCours AEtat);
// A non-parent course in the weeks displayed, whatever its other flags and state.
bool ExisteCoursNonPereDansDomaine(TBaseXiOV& ABase);

// For a current child: calls the predicate, the course cursor on it, for each other non-parent
// course whose places overlap the current one's (weeks are the predicate's business), until it
// answers true; false at once for any other current course. The cursor is put back.
bool ParcourirCoursChevauchantCoursCourant(TBaseXiOV& ABase, const TMethodeParcours& APredicat, void* ADonnees);

// ---- subject and resource
// The current course is of the current subject (for an evaluated parent, every child too).
bool CoursCourantDeMatiereCourante(TBaseXiOV& ABase);
// The course is not a parent, or a parent whose children share its subject; it has the subject;
// and the resource takes part in it on some week.
bool CoursDeMatiereAvecRessource(TBaseXiOV& ABase, uint32_t ANumeroCours, uint32_t ANumeroMatiere,
                                 uint32_t ANumeroRessource);
uint32_t CompterCoursDeMatiereEtRessource(TBaseXiOV& ABase, uint32_t ANumeroMatiere, uint32_t ANumeroRessource);
// A course of the current subject that one of the resources attends.
bool MatiereCouranteAvecUneRessource(TBaseXiOV& ABase, const TypeTableauIndices& ARessources);

} // namespace TCours

} // namespace orv
