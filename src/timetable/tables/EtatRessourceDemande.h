#pragma once
// The state of a room named by a booking request (one byte): free or with problems when the
// request was made, or assigned. Its text is the value's name, written where it is stored as
// text.

#include <QString>

#include <cstdint>

namespace orv {

struct TTypeInfo;

enum class TypeEtatRessourceDemande : uint8_t { erd_InitialLibre, erd_InitialProblemes, erd_Affectes };

const TTypeInfo* TypeInfoEtatRessourceDemande();

// "erd_InitialLibre", "erd_InitialProblemes" or "erd_Affectes"; empty outside the enumeration.
QString EtatRessourceDemandeEnChaine(TypeEtatRessourceDemande AValeur);

} // namespace orv
