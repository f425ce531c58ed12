#pragma once
// The change of one value of a course on the processed weeks only. When the course also takes
// place on other weeks it is first split by weeks (Fractionner), so that only the part on the
// processed weeks receives the value; a split the course refuses leaves the value on all its
// weeks. A mobile course that is not placed is never split: it has no weeks of its own yet.
//
//   const uint32_t cible = ChangerSurSemainesTraitees(service, cours, semaines,
//       [&](uint32_t n) { ModifierMemoCours(service, n, texte); }, {.PorterAuxPeres = false});
//
// The weightings, type and site carry the value up to the parents; the memo, subject and
// duration do not. Runs inside the caller's transaction.

#include <cstdint>
#include <functional>

namespace orv {

class TServiceCours;
struct TypeDomaine;

struct TypeOptionsSemainesTraitees
{
    // The target's parents receive the value too, up the chain.
    bool PorterAuxPeres = true;
    // Processed weeks that miss the course: "La modification demandée est inefficace sur le
    // domaine" instead of "Modification impossible".
    bool RefusHorsDomaine = false;
};

// ACours: a simple or child course (a parent: "Contexte d'appel incorrect"). AAffecter(n) sets
// the value on course n. Answers the course that received the value.
uint32_t ChangerSurSemainesTraitees(TServiceCours& AService, uint32_t ACours, const TypeDomaine& ASemaines,
                                    const std::function<void(uint32_t)>& AAffecter,
                                    TypeOptionsSemainesTraitees AOptions);

// The change on the processed weeks for each child of a parent that takes place on some of
// them; the children wholly outside keep their value. None meeting them: the change is refused
// as a course outside the weeks is.
void ChangerFilsSurSemainesTraitees(TServiceCours& AService, uint32_t APere, const TypeDomaine& ASemaines,
                                    const std::function<void(uint32_t)>& AAffecter,
                                    TypeOptionsSemainesTraitees AOptions);

// The part of the course on the processed weeks, split off when the course also takes place on
// other weeks; the course itself when it has no week outside them or refuses the split.
uint32_t FractionnerSurSemaines(TServiceCours& AService, uint32_t ACours, const TypeDomaine& ASemaines);

} // namespace orv
