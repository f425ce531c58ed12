#pragma once
// Week sets by unsigned key (article numbers). An absent key reads as the empty set, and a set
// that becomes empty (within the weeks of the school year) removes its key. Values are equal
// when they hold the same weeks of the school year; they are ordered by their earliest
// differing week.

#include "values/conteneurs/Association.h"
#include "values/temps/Domaine.h"
#include "values/temps/DomaineCompagnons.h"

#include <cstdint>
#include <vector>

namespace orv {

struct OrdreDomaine
{
    static int32_t Comparer(const TypeDomaine& a, const TypeDomaine& b)
    {
        return TComparerDomaine::ComparerDomainesCompat(a, b);
    }
    static bool Egal(const TypeDomaine& a, const TypeDomaine& b) { return TypeDomaine::Egal(a, b); }
};

struct TypeNumeroEtDomaine
{
    uint32_t Numero = 0;
    TypeDomaine Domaine;
    uint32_t NbOccurrences = 0;
};
using TypeNumerosEtDomaines = std::vector<TypeNumeroEtDomaine>;

class TAssociationCardinalDomaine : public TEMPLATE_ASSOC<uint32_t, TypeDomaine, OrdreNaturel<uint32_t>, OrdreDomaine>
{
public:
    TAssociationCardinalDomaine() : TEMPLATE_ASSOC(DomaineVide, true, false, false) {}

    // Adds a week (up to 55, unmasked, as TypeDomaine::Ajouter does) to the key's set.
    TypeDomaine Inclure(uint32_t ACle, TypeIntervalleDomaineHebdomadaire ASemaine);
    // Removes a week (numbers above 55 change nothing).
    TypeDomaine Exclure(uint32_t ACle, TypeIntervalleDomaineHebdomadaire ASemaine);
    TypeDomaine AjouterDomaine(uint32_t ACle, const TypeDomaine& ADomaine);
    TypeDomaine EnleverDomaine(uint32_t ACle, const TypeDomaine& ADomaine);
    // Removes the weeks from every key's set; keys left empty go.
    void EnleverDomainePartout(const TypeDomaine& ADomaine);
    TypeNumerosEtDomaines GetListe() const;
    // The keys whose set meets the filter, with the weeks they share with it.
    TypeNumerosEtDomaines GetListe(const TypeDomaine& ADomaineFiltre) const;
};

#if ORV_INSTANCES_CONTENEURS_UNIQUES
// Instantiated once, in InstancesConteneurs.cpp.
extern template class TEMPLATE_ASSOC<uint32_t, TypeDomaine, OrdreNaturel<uint32_t>, OrdreDomaine>;
#endif

} // namespace orv
