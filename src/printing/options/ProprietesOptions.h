#pragma once
// How the option objects (here and in the printables that derive their own) read and write their
// keys: a key is read only when the tree holds it (a value of another type raises the tree's
// type-mismatch error and stops the reading), every
// key is written, replacing what the tree held, and a sub-tree is made before the keys inside it.

#include "core/proprietes/Proprietes.h"
#include "platform/rtl/Possede.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace orv {

inline void LireOptionImp(const TProprietes& AProps, const QString& ACle, bool& AValeur)
{
    AValeur = AProps.Get(ACle, AValeur);
}
inline void LireOptionImp(const TProprietes& AProps, const QString& ACle, int32_t& AValeur)
{
    AValeur = AProps.Get(ACle, AValeur);
}
inline void LireOptionImp(const TProprietes& AProps, const QString& ACle, long double& AValeur)
{
    AValeur = AProps.Get(ACle, AValeur);
}
inline void LireOptionImp(const TProprietes& AProps, const QString& ACle, QString& AValeur)
{
    AValeur = AProps.Get(ACle, AValeur);
}
// An ordinal stored as an integer; one outside 0 to ADernier leaves the value as it was.
template <class TEnum>
void LireOrdinalImp(const TProprietes& AProps, const QString& ACle, TEnum& AValeur, TEnum ADernier)
{
    const int32_t ordinal = AProps.Get(ACle, static_cast<int32_t>(AValeur));
    if (ordinal >= 0 && ordinal <= static_cast<int32_t>(ADernier))
        AValeur = static_cast<TEnum>(ordinal);
}

inline void EcrireOptionImp(TProprietes& AProps, const QString& ACle, bool AValeur)
{
    AProps.Affecter(ACle, TypeValeurProp::DepuisBoolean(AValeur));
}
inline void EcrireOptionImp(TProprietes& AProps, const QString& ACle, int32_t AValeur)
{
    AProps.Affecter(ACle, TypeValeurProp::DepuisInteger(AValeur));
}
inline void EcrireOptionImp(TProprietes& AProps, const QString& ACle, long double AValeur)
{
    AProps.Affecter(ACle, TypeValeurProp::DepuisExtended(AValeur));
}
inline void EcrireOptionImp(TProprietes& AProps, const QString& ACle, const QString& AValeur)
{
    AProps.Affecter(ACle, TypeValeurProp::DepuisChaine(AValeur));
}
template <class TEnum>
void EcrireOrdinalImp(TProprietes& AProps, const QString& ACle, TEnum AValeur)
{
    EcrireOptionImp(AProps, ACle, static_cast<int32_t>(AValeur));
}
// Made empty when absent; an existing sub-tree keeps its keys.
inline void CreerSousArbreImp(TProprietes& AProps, const QString& ACle)
{
    if (!AProps.ProprieteExiste(ACle))
        AProps.Ajouter(ACle, TypeValeurProp::DepuisProprietes(FairePossede<TProprietes>()));
}

// The key under a sub-tree's path ("" for the top of the tree).
inline QString CleOptionImp(const QString& APrefixe, const char* ACle)
{
    return APrefixe.isEmpty() ? QString::fromLatin1(ACle) : APrefixe + QLatin1Char('.') + QLatin1String(ACle);
}

} // namespace orv
