/*
 * Turns the outcome of an action on an external file into a result that can be thrown, shown and
 * serialised, and back again. RaiseException wraps an outcome and its extra text in an EResultat,
 * and CompteRenduDeException gets the outcome back out of a caught exception. The message is
 * worked out from the outcome on request, so this class adds just the outcome and the extra text
 * to the stream.
 */
#include "domain/fichierexterne/ResultatFichierExterne.h"

#include "core/fichiers/SXPath.h"
#include "core/serialisation/Formatter.h"
#include "domain/fichierexterne/Messages.h"

namespace orv {

using namespace fichierexterne;

QString MessageCompteRendu(TypeCompteRenduActionFichierExterne ACompteRendu)
{
    using C = TypeCompteRenduActionFichierExterne;
    // There is no default label, so a compiler that checks enum switches can point at an
    // enumerator without a message. Values outside the enumeration fall through to the return
    // after the switch.
    switch (ACompteRendu) {
    case C::CRFEX_OK:
        return MsgCRFEX_OK();
    case C::CRFEX_ErreurIndetermine:
        return MsgCRFEX_ErreurIndetermine();
    case C::CRFEX_FichierInexistant:
        return MsgCRFEX_FichierInexistant();
    case C::CRFEX_FichierVerrouille:
        return MsgCRFEX_FichierVerrouille();
    case C::CRFEX_FichierDesynchroniseBase:
        return MsgCRFEX_FichierDesynchroniseBase();
    case C::CRFEX_ErreurCopieFlux:
        return MsgCRFEX_ErreurCopieFlux();
    case C::CRFEX_ArticleInexistant:
        return MsgCRFEX_ArticleInexistant();
    case C::CRFEX_ErreurCreationRepertoire:
        return MsgCRFEX_ErreurCreationRepertoire();
    case C::CRFEX_ErreurRenommageFichierPhysique:
        return MsgCRFEX_ErreurRenommageFichierPhysique();
    case C::CRFEX_ErreurSuppressionFichierPhysique:
        return MsgCRFEX_ErreurSuppressionFichierPhysique();
    }
    return MsgCRFEX_ErreurIndetermine();
}

QString TInfosGenreFichierExterne::RepertoireRacine() const
{
    // Without a main root the kind has no folder: its sub-folder alone would be a path relative
    // to wherever the process runs.
    if (RepertoireRacinePrincipal.isEmpty() || SousRepertoireGenre.isEmpty())
        return RepertoireRacinePrincipal;
    return TPath::Make(RepertoireRacinePrincipal, SousRepertoireGenre);
}

void TResultatFichierExterne::RaiseException(TypeCompteRenduActionFichierExterne ACompteRendu,
                                             const QString& AInfosComplementaire)
{
    const IPtr<TResultatFichierExterne> r = CreerPartage<TResultatFichierExterne>(ACompteRendu, AInfosComplementaire);
    throw EResultat(static_cast<IResultat*>(r.get()));
}

QString TResultatFichierExterne::GetStrMessage()
{
    const QString message = MessageCompteRendu(FCompteRendu);
    if (FInfosComplementaire.isEmpty())
        return message;
    // The two-argument arg fills both markers in one pass, so a "%1" inside a file name stays as
    // it is.
    return QStringLiteral("%1 (%2)").arg(message, FInfosComplementaire);
}

bool TResultatFichierExterne::GetEstUneErreur()
{
    return FCompteRendu != TypeCompteRenduActionFichierExterne::CRFEX_OK;
}

void TResultatFichierExterne::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat)
{
    TResultat::SerialiserTout(AFormatter, AFormat);
    // DeserialiserTout reads in this same order; change both together.
    AFormatter->WriteCardinal(static_cast<uint32_t>(FCompteRendu));
    AFormatter->WriteString(FInfosComplementaire);
}

void TResultatFichierExterne::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat)
{
    TResultat::DeserialiserTout(AFormatter, AFormat);
    uint32_t valeur = 0;
    AFormatter->ReadCardinal(valeur);
    // The mask keeps the value within the enumeration's uint8_t. A low byte above 9 matches no
    // enumerator and is kept as read; its message is then the indeterminate one.
    FCompteRendu = static_cast<TypeCompteRenduActionFichierExterne>(valeur & 0xFFu);
    AFormatter->ReadString(FInfosComplementaire);
}

bool CompteRenduDeException(const std::exception_ptr& AException, TypeCompteRenduActionFichierExterne& ACompteRendu)
{
    // Rethrowing is how an exception_ptr is inspected, so AException must not be null.
    // ACompteRendu is written only when true is returned.
    try {
        std::rethrow_exception(AException);
    } catch (EResultat& e) {
        if (const IPtr<IResultatFichierExterne> r = Supports<IResultatFichierExterne>(e.GetResultat().get())) {
            ACompteRendu = r->GetCompteRendu();
            return true;
        }
    } catch (...) {
    }
    return false;
}

// The meta-classes of the classes of ResultatFichierExterne.h, made here once.
ORV_META_CLASSE_DEFINIE(TResultatFichierExterne, TResultat)

} // namespace orv
