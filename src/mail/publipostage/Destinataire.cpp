/*
 * Holds the rules the recipient kinds share: whether an address or mobile number can be used and
 * how a number is written. The validity methods combine a subclass's virtual answers with checks
 * on the text. The medium and category are asked of the run at each call, so FInfosPublipostage
 * must outlive the recipient.
 */
#include "mail/publipostage/Destinataire.h"

#include "core/outils/Chaines.h"
#include "mail/publipostage/ContextePublipostage.h"
#include "mail/publipostage/InfosPublipostage.h"

namespace orv {

bool TDestinataire::EmailValide() const
{
    return AccepteEmail() && !RognerBlancsEtControles(EMail()).isEmpty();
}

bool TDestinataire::SMSValide() const
{
    return AccepteSMS() && EstNumeroDeTelephoneValide(TelSMSIndicatif(), TelSMSNumero());
}

TypeMediaMessage TDestinataire::GetMediaMessage() const
{
    return FInfosPublipostage->MediaMessage();
}

uint32_t TDestinataire::CategorieMessageConverti() const
{
    return FInfosPublipostage->CategorieMessageChoisie(GenreDestinataireMessageConverti());
}

TContextePublipostage* TDestinataire::Contexte(int AIndex) const
{
    return AIndex >= 0 && AIndex < NombreContextes() ? FListContexte[static_cast<size_t>(AIndex)] : nullptr;
}

void TDestinataire::CopierDans(TDestinataire& ACopie) const
{
    ACopie.FNumeroSupportType = FNumeroSupportType;
    ACopie.FNumeroRessource = FNumeroRessource;
}

bool TDestinataire::EstNumeroDeTelephoneValide(const QString& AIndicatif, const QString& ANumero)
{
    // "612345678" has 9 characters: it passes with "+212" and fails with "+33".
    const bool longueur = ANumero.size() == 10 || (ANumero.size() == 9 && AIndicatif == QLatin1String("+212"));
    if (!longueur) {
        return false;
    }
    bool lu = false;
    // toLongLong fails on inner blanks and dashes, so separators must be removed beforehand;
    // "0000000000" reads as 0 and is refused.
    const qlonglong valeur = ANumero.toLongLong(&lu);
    return lu && valeur != 0;
}

QString TDestinataire::NumeroTelephonePortableFormate(const QString& AIndicatif, const QString& ANumero)
{
    if (AIndicatif.isEmpty() || !EstNumeroDeTelephoneValide(AIndicatif, ANumero)) {
        return ANumero;
    }
    if (ANumero.startsWith(QLatin1Char('0'))) {
        return AIndicatif + ANumero.mid(1);
    }
    // toLongLong accepts outer blanks, so " 612345678" counts as 10 valid characters; trimmed, it
    // gives "+33612345678" with the prefix "+33".
    return AIndicatif + ANumero.trimmed();
}

void TDestinataire::SupprimerSeparateursNumero(QString& ATexte)
{
    ATexte.remove(QLatin1Char(' '));
    ATexte.remove(QLatin1Char('-'));
}

} // namespace orv
