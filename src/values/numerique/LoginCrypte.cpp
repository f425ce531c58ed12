#include "values/numerique/LoginCrypte.h"

#include "platform/rtl/Locale.h"
#include "values/numerique/DeclarationTypeValeur.h"
#include "values/numerique/internal/Blancs.h"

namespace orv {

void TypeLoginCrypte::Affecter(const QString& ATexte)
{
    Stocker(AnsiUpperCase(numerique::SansBlancsAuxBords(ATexte).toString()));
}

void TypeLoginCrypte::DepuisAncienneForme(QByteArrayView AAncienBloc)
{
    Affecter(TexteAncienneForme(AAncienBloc));
}

const TTypeInfo* TypeInfoLoginCrypte()
{
    static const TTypeInfo ti =
        EnregistrementTypeValeur(QStringLiteral("TypeLoginCrypte"), 68, {DefaultComparer::De<TComparerLoginCrypte>()});
    return &ti;
}

} // namespace orv
