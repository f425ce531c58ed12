#include "values/numerique/MotDePasseCrypte.h"

#include "platform/rtl/Locale.h"
#include "values/numerique/DeclarationTypeValeur.h"

namespace orv {

const QString& TypeMotDePasseCrypte::MarqueurSansMotDePasse()
{
    static const QString marqueur = QStringLiteral("#SANS-MOTDP#");
    return marqueur;
}

void TypeMotDePasseCrypte::Affecter(const QString& ATexte)
{
    Stocker(AnsiUpperCase(ATexte));
}

void TypeMotDePasseCrypte::AffecterSansNormaliser(const QString& ATexte)
{
    Stocker(ATexte);
}

void TypeMotDePasseCrypte::DepuisAncienneForme(QByteArrayView AAncienBloc, bool AGarderCasse)
{
    QString texte = TexteAncienneForme(AAncienBloc);
    if (texte == MarqueurSansMotDePasse())
        texte.clear();
    if (AGarderCasse)
        AffecterSansNormaliser(texte);
    else
        Affecter(texte);
    texte.fill(QChar(0));
}

const TTypeInfo* TypeInfoMotDePasseCrypte()
{
    static const TTypeInfo ti =
        EnregistrementTypeValeur(QStringLiteral("TypeMotDePasseCrypte"), 28, {DefaultComparer::De<TComparerMotDePasseCrypte>()});
    return &ti;
}

} // namespace orv
