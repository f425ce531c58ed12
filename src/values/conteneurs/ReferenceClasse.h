#pragma once
// TypeReferenceClasse: a reference to a class, as the associations of classes hold them: the
// run-time identity of the class. The root class of all objects is TObject's.

#include "core/objet/Interface.h"

#include <typeinfo>

namespace orv {

using TypeReferenceClasse = const std::type_info*;

inline TypeReferenceClasse ClasseRacine() { return &typeid(TObject); }

// The class of an object (its most derived class).
inline TypeReferenceClasse ClasseDe(const TObject* AObjet) { return AObjet ? &typeid(*AObjet) : nullptr; }

} // namespace orv
