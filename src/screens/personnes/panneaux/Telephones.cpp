/*
 * Stores the numbers, prefixes and SMS consent, trimming text on the way in, and reports changes
 * to a single handler. The setters by kind stay silent, which lets a panel store what its row
 * already shows. Consent is independent here: emptying the mobile number leaves it as it was.
 */
#include "screens/personnes/panneaux/Telephones.h"

#include "screens/personnes/panneaux/TexteRogne.h"

#include <utility>

namespace orv {

void TTelephones::Changer(QString& AChamp, const QString& AValeur)
{
    // Trimmed before the comparison: with "0102" stored, setting " 0102 " notifies nobody. A
    // handler that writes the same value back therefore does not loop.
    const QString v = RognerTextePersonne(AValeur);
    if (v == AChamp)
        return;
    AChamp = v;
    Notifier();
}

void TTelephones::SetAccepteSMS(bool AValeur)
{
    if (AValeur == FSMS)
        return;
    FSMS = AValeur;
    Notifier();
}

void TTelephones::Notifier()
{
    // A copy: the handler may replace itself.
    if (const auto surModification = SurModification)
        surModification(*this);
}

bool TTelephones::AucunTelephone() const
{
    return RognerTextePersonne(FFixe.numero).isEmpty() && RognerTextePersonne(FMobile.numero).isEmpty() &&
           RognerTextePersonne(FBureau.numero).isEmpty();
}

bool TTelephones::AucunIndicatif() const
{
    // The fixed and office prefixes can be filled only through SetIndicatifDuGenre.
    return RognerTextePersonne(FFixe.indicatif).isEmpty() && RognerTextePersonne(FMobile.indicatif).isEmpty() &&
           RognerTextePersonne(FBureau.indicatif).isEmpty();
}

const TypeNumeroTelephonePanneau& TTelephones::Telephone(TypeGenreTelephone AGenre) const
{
    switch (AGenre) {
    case TypeGenreTelephone::TGTPortable: return FMobile;
    case TypeGenreTelephone::TGTBureau: return FBureau;
    default: return FFixe;
    }
}

TypeNumeroTelephonePanneau& TTelephones::Telephone(TypeGenreTelephone AGenre)
{
    // as_const selects the const overload; without it this method would call itself endlessly.
    // Casting const away is valid because the object is not const here.
    return const_cast<TypeNumeroTelephonePanneau&>(std::as_const(*this).Telephone(AGenre));
}

void TTelephones::SetNumeroDuGenre(TypeGenreTelephone AGenre, const QString& AValeur)
{
    Telephone(AGenre).numero = RognerTextePersonne(AValeur);
}

void TTelephones::SetIndicatifDuGenre(TypeGenreTelephone AGenre, const QString& AValeur)
{
    Telephone(AGenre).indicatif = RognerTextePersonne(AValeur);
}

} // namespace orv
