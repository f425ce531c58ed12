// The named container instances of the program, instantiated once here: their headers declare
// them extern, so the libraries that use them compile none of their members again.

#include "values/conteneurs/AssociationCardinalCardinal.h"
#include "values/conteneurs/AssociationCardinalDomaine.h"
#include "values/conteneurs/AssociationCardinalObjet.h"
#include "values/conteneurs/AssociationClasseClasse.h"
#include "values/conteneurs/AssociationLoginHexaObjet.h"
#include "values/conteneurs/AssociationObjetClasse.h"
#include "values/conteneurs/AssociationStringCardinal.h"
#include "values/conteneurs/AssociationStringDouble.h"
#include "values/conteneurs/AssociationStringObject.h"
#include "values/conteneurs/EnsembleCardinal.h"
#include "values/conteneurs/EnsembleDateTime.h"
#include "values/conteneurs/EnsembleInteger.h"
#include "values/conteneurs/EnsembleString.h"
#include "values/conteneurs/ListeCardinal.h"
#include "values/conteneurs/ListeInteger.h"
#include "values/conteneurs/ListeObjet.h"
#include "values/conteneurs/ListeString.h"
#include "values/conteneurs/MappingCardinalCardinal.h"
#include "values/conteneurs/MappingCardinalDomaine.h"
#include "values/conteneurs/MappingCardinalListeCardinal.h"
#include "values/conteneurs/MappingInt64ListeInteger.h"
#include "values/conteneurs/MappingIntegerEnsembleInteger.h"
#include "values/conteneurs/MappingIntegerInteger.h"

#if ORV_INSTANCES_CONTENEURS_UNIQUES
namespace orv {

// The arguments must name exactly the type its header declares extern. The order classes are part
// of that type, so changing one on one side only leaves users of the other type without a
// definition when linking. Without the macro, this block is empty.
template class TEMPLATE_ASSOC<uint32_t, uint32_t, OrdreNaturel<uint32_t>, OrdreNaturel<uint32_t>>;
template class TEMPLATE_ASSOC<uint32_t, TypeDomaine, OrdreNaturel<uint32_t>, OrdreDomaine>;
template class TEMPLATE_ASSOC<uint32_t, TObject*, OrdreNaturel<uint32_t>, OrdreAdresse<TObject*>>;
template class TEMPLATE_ASSOC<TClasse, TClasse, OrdreAdresse<TClasse>, OrdreAdresse<TClasse>>;
// Same key and value types as the QString to TObject* association below, but another key order, so
// the two are separate types and each needs its own instance.
template class TEMPLATE_ASSOC<QString, TObject*, OrdreLoginHexa, OrdreAdresse<TObject*>>;
template class TEMPLATE_ASSOC<TObject*, TClasse, OrdreAdresse<TObject*>, OrdreAdresse<TClasse>>;
template class TEMPLATE_ASSOC<QString, uint32_t, OrdreChaine, OrdreNaturel<uint32_t>>;
template class TEMPLATE_ASSOC<QString, double, OrdreChaine, OrdreNaturel<double>>;
template class TEMPLATE_ASSOC<QString, TObject*, OrdreChaine, OrdreAdresse<TObject*>>;
// The order is left to its default, OrdreNaturel<uint32_t>, which makes this the same type as
// EnsembleCardinal.
template class TEMPLATE_ENSEMBLE<uint32_t>;
template class TEMPLATE_ENSEMBLE<double>;
template class TEMPLATE_ENSEMBLE<int32_t>;
// OrdreChaine must be written out: without it the default order would name a different type from
// EnsembleString.
template class TEMPLATE_ENSEMBLE<QString, OrdreChaine>;
template class TEMPLATE_LISTE<uint32_t>;
template class TEMPLATE_LISTE<int32_t>;
template class TEMPLATE_LISTE<TObject*>;
// Joindre and EnChaine require QString elements, so of the four list instances only this one
// receives them; the others are instantiated without these members.
template class TEMPLATE_LISTE<QString, OrdreChaine>;
template class TEMPLATE_MAPPING<uint32_t, uint32_t>;
template class TEMPLATE_MAPPING<uint32_t, TypeDomaine, OrdreNaturel<uint32_t>, OrdreSansValeur<TypeDomaine>>;
// The mapped value is itself a container, so its order is given explicitly through OrdreConteneur,
// as in the next two instances.
template class TEMPLATE_MAPPING<uint32_t, ListeCardinal, OrdreNaturel<uint32_t>, OrdreConteneur<ListeCardinal>>;
template class TEMPLATE_MAPPING<int64_t, ListeInteger, OrdreNaturel<int64_t>, OrdreConteneur<ListeInteger>>;
template class TEMPLATE_MAPPING<int32_t, EnsembleInteger, OrdreNaturel<int32_t>, OrdreConteneur<EnsembleInteger>>;
template class TEMPLATE_MAPPING<int32_t, int32_t>;

} // namespace orv
#endif
