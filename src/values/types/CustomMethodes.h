#pragma once
// Type-methods classes: never instantiated, their class operations empty a value, tell whether
// it is null, compare two values, trace one, write and read it through a formatter and give the
// type's entry in the meta-information registry. Typed parameters and typed arrays are written
// once over a type-methods class M and reach the values only through M's static members:
//   M::Vider, M::EstValeurNulle, M::Comparer, M::Tracer, M::Serialiser, M::Deserialiser,
//   M::DeclarerMetaInfo, and M::TypeValeur, M::ValeurVide().
//
// TMethodes<T> gives the defaults that a named descendant keeps or hides (emptying to zero,
// never null); comparison mode 1 reverses the order, every other mode keeps it.

#include "core/objet/MetaInfo.h"
#include "core/serialisation/Formatter.h"
#include "core/trace/Trace.h"

#include <cstring>
#include <type_traits>

namespace orv {

class TCustomMethodes
{
public:
    TCustomMethodes() = delete;

    // The paragraph "Donnee" of the type's label holding the attribute "Valeur".
    static QString TracerDonnee(const QString& ALibelle, const QString& AValeur, TCustomTraceur* ATraceur);
    // -1, 0, 1 from a three-way comparison; the sign reversed for mode 1.
    static int32_t AppliquerMode(int32_t AResultat, int32_t AMode)
    {
        const int32_t r = AResultat < 0 ? -1 : (AResultat > 0 ? 1 : 0);
        return AMode == 1 ? -r : r;
    }
    static TCustomTraceur* TraceurOuDefaut(TCustomTraceur* ATraceur);
};

template <class T>
class TMethodes : public TCustomMethodes
{
public:
    using TypeValeur = T;

    static T ValeurVide() { return T{}; }
    static void Vider(T& AValeur, bool /*ALiberer*/)
    {
        if constexpr (std::is_trivially_copyable_v<T>)
            std::memset(static_cast<void*>(&AValeur), 0, sizeof(T));
        else
            AValeur = T{};
    }
    static bool EstValeurNulle(const T&) { return false; }
};

} // namespace orv
