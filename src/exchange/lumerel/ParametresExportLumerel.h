#pragma once
// What one export of the timetable to Lumerel works with, handed in by whoever asked for it (the
// export dialog, an automatic run): the period and its weeks, what becomes of the groups the
// export makes, the program's version written into OZM_CONSTANTE, the waiting box and the
// question asked when the user decides about the groups. Nothing of it is kept between runs.

#include "core/objet/TypeVersion.h"
#include "platform/rtl/DateTime.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <set>
#include <vector>

namespace orv {

struct IProgression;

// What becomes of the groups the preparation made for the courses of several classes or parts.
enum class TypeGestionGroupesLumerel : uint8_t {
    // The user is asked (when groups were made).
    Demander = 0,
    Supprimer = 1,
    Conserver = 2,
};

// A group made for the export: its name and its components (classes and partition parts), so
// that the caller can make the same group in the real base after the export when it is kept.
struct TGroupeEtComposition
{
    QString FNomGroupe;
    std::set<uint32_t> FTableComposants;
};
using TListeGroupesEtCompositions = std::vector<TGroupeEtComposition>;

// Asked when the user decides and groups were made: true keeps them.
using TQuestionConservationGroupes = std::function<bool(const TListeGroupesEtCompositions& AGroupes)>;

struct TParametresExportLumerel
{
    // The period: truncated to whole days; a start outside the year becomes its first date, an
    // end after the year or before the start its last date.
    TDateTime Debut;
    TDateTime Fin;
    // The weeks of the export.
    TypeDomaine Semaines = DomainePlein;
    TypeGestionGroupesLumerel GestionGroupes = TypeGestionGroupesLumerel::Demander;
    // VERPROD and VERVERS … VERSSRE of OZM_CONSTANTE.
    TypeVersion Version;
    // Shown during the preparation and the writing; none: no box.
    IProgression* Patience = nullptr;
    // Needed with GestionGroupes Demander; without it the groups are kept.
    TQuestionConservationGroupes DemanderConservation;
};

} // namespace orv
