/*
 * Writes the proxies of a service list as an XML trace, either to a stream or, by way of a memory
 * buffer, to a file.
 */
#include "data/reseau/TraceInvocationsServices.h"

#include "core/serialisation/FormateurXml.h"
#include "core/serialisation/Stream.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/reseau/ModesSerialisation.h"
#include "platform/system/FichierEntier.h"

#include <algorithm>

namespace orv {

void EcrireTraceInvocationsXML(const TListeProxiesServicesInvocables& AListe, TStream* AStream, int32_t ATypeDeClient)
{
    QList<IPtr<IProxyServiceInvocable>> proxies = AListe.TableauProxies(ATypeDeClient);
    // The list is a hash: sorted, two traces of the same services compare line by line.
    std::sort(proxies.begin(), proxies.end(), [](const IPtr<IProxyServiceInvocable>& A, const IPtr<IProxyServiceInvocable>& B) {
        return A->GetService() < B->GetService();
    });
    TFormateurXml formateur(true, AStream, false);
    formateur.WriteStartingBlock(QStringLiteral("Services"));
    for (const IPtr<IProxyServiceInvocable>& proxy : proxies) {
        // Each block opened is closed in the same pass, so the proxies stay siblings inside
        // Services; an empty list still writes the outer block.
        formateur.WriteStartingBlock(QStringLiteral("Proxy"));
        TFSTraceInfoInvocation::Classe()->SerialiserInterface(proxy.get(), &formateur);
        formateur.WriteEndingBlock();
    }
    formateur.WriteEndingBlock();
}

bool EcrireFichierTraceInvocationsXML(const TListeProxiesServicesInvocables& AListe, const QString& AFichier)
{
    // The whole trace is built in memory before the file is touched, so the file writer receives
    // finished content in one call.
    TMemoryStream flux;
    EcrireTraceInvocationsXML(AListe, &flux, -1);
    return bool(EnregistrerFichierEntier(AFichier, flux.Donnees()));
}

} // namespace orv
