/*
 * Saves, restores and traces a service proxy through its GUID, and routes calls along two separate
 * paths. Invoquer passes to the virtual InvoquerLocalement, which a derived class supplies, while
 * InvoquerADistance needs an invoker to have been set first.
 */
#include "data/reseau/ProxyServiceInvocable.h"

#include "core/trace/Tracable.h"
#include "data/reseau/Messages.h"
#include "platform/rtl/Format.h"

namespace orv {

TProxyServiceInvocable::TProxyServiceInvocable() = default;

void TProxyServiceInvocable::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat)
{
    TObjetSerialisable::SerialiserTout(AFormatter, AFormat);
    AFormatter->WriteGUID(FService);
}

void TProxyServiceInvocable::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat)
{
    // Must mirror the writing order: base part, then GUID. Implementation, visibility and invoker
    // are not in the stream, so they keep the values this object already has.
    TObjetSerialisable::DeserialiserTout(AFormatter, AFormat);
    AFormatter->ReadGUID(FService);
}

void TProxyServiceInvocable::TracerInfoInvocation(IFormatter* AFormatter, TypeClasseFormatSerialisation)
{
    EcrireBlocTexte(AFormatter, QStringLiteral("Classe"), NomDeClasse(this));
    AFormatter->WriteStartingBlock(QStringLiteral("Service"));
    AFormatter->WriteGUID(FService);
    AFormatter->WriteEndingBlock();
}

void TProxyServiceInvocable::Invoquer(int32_t AIndiceMethode, IContexteSerialisation* AContexte,
                                      const QByteArray& ARequete, QByteArray& AReponse)
{
    InvoquerLocalement(AIndiceMethode, AContexte, ARequete, AReponse);
}

void TProxyServiceInvocable::InvoquerADistance(int32_t AIndiceMethode, const QByteArray& ARequete,
                                               int32_t AAutorisationsSpeciales, QByteArray& AReponse)
{
    if (!FInvocateur)
        throw EInvalidOperation(Format(reseau::MsgAucunInvocateur(), {FService.ToString()}));
    // The reply is collected in a local and assigned last, so the caller's AReponse stays
    // unchanged if the invoker throws.
    QByteArray reponse;
    FInvocateur->Invoquer(FService, AIndiceMethode, ARequete, AAutorisationsSpeciales, reponse);
    AReponse = reponse;
}

void TProxyServiceLocal::InvoquerLocalement(int32_t, IContexteSerialisation*, const QByteArray&, QByteArray&)
{
    // Invoquer ends here too, so any serialised call on such a proxy fails.
    throw Exception(reseau::MsgInvocationADistanceInterdite());
}

// The meta-classes of the classes of ProxyServiceInvocable.h, made here once.
ORV_META_CLASSE_DEFINIE(TProxyServiceInvocable, TObjetSerialisable)
ORV_META_CLASSE_DEFINIE(TProxyServiceLocal, TProxyServiceInvocable)

} // namespace orv
