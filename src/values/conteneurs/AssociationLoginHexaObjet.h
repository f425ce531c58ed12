#pragma once
// Objects by enciphered login written as hexadecimal text. Two keys are the same login when
// their deciphered texts are (case ignored), even though two encipherings of one login differ:
// keys are compared as enciphered logins, never as texts. A key that is not the hexadecimal
// text of a login raises its conversion error.

#include "values/conteneurs/Association.h"
#include "values/numerique/LoginCrypte.h"

#include <QString>

namespace orv {

struct OrdreLoginHexa
{
    static int32_t Comparer(const QString& a, const QString& b)
    {
        TypeLoginCrypte x, y;
        x.DepuisHexa(a);
        y.DepuisHexa(b);
        const int c = TypeLoginCrypte::Comparer(x, y);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    static bool Egal(const QString& a, const QString& b) { return Comparer(a, b) == 0; }
};

class TAssociationLoginHexaObjet
    : public TEMPLATE_ASSOC<QString, TObject*, OrdreLoginHexa, OrdreAdresse<TObject*>>
{
public:
    TAssociationLoginHexaObjet(bool ALibererValeurs, bool AAvecLookupInverse)
        : TEMPLATE_ASSOC(nullptr, true, ALibererValeurs, AAvecLookupInverse)
    {
    }
};

#if ORV_INSTANCES_CONTENEURS_UNIQUES
// Instantiated once, in InstancesConteneurs.cpp.
extern template class TEMPLATE_ASSOC<QString, TObject*, OrdreLoginHexa, OrdreAdresse<TObject*>>;
#endif

} // namespace orv
