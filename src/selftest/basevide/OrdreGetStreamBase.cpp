/*
 * Collects a base's content into a memory stream and carries that stream in the network reply.
 * Traiter fills FStream where the order is processed; SerialiserReponse and DeserialiserReponse
 * move it to the requesting side, both handling the inherited reply first, an order they must
 * share. Processing changes two states that outlive it, the trace option and the base's
 * null-identifier state, and puts each back even when a step raises.
 */
#include "selftest/basevide/OrdreGetStreamBase.h"

#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/Stream.h"
#include "data/base/NetBase.h"
#include "data/basexi/ListeNetBases.h"
#include "runtime/application/OptionsLibrairies.h"

#include <QFile>

namespace orv {

TOrdreGetStreamBase::TOrdreGetStreamBase(TConstructeurVirtuel) : TRequeteReseau(TConstructeurVirtuel{}) {}

TOrdreGetStreamBase::TOrdreGetStreamBase(TInterlocuteur* AInterlocuteur) : TRequeteReseau(AInterlocuteur) {}

TOrdreGetStreamBase::~TOrdreGetStreamBase() = default;

QList<TInfoProprietePubliee> TOrdreGetStreamBase::ProprietesPubliees() const
{
    QList<TInfoProprietePubliee> p = TRequeteReseau::ProprietesPubliees();
    p.append({QStringLiteral("IBase"), QStringLiteral("Integer"), TTypeKind::tkInteger, 1});
    p.append({QStringLiteral("TypeBase"), QStringLiteral("Cardinal"), TTypeKind::tkInteger, 2});
    return p;
}

void TOrdreGetStreamBase::Traiter(IPtr<IResultat>& AResultat)
{
    AResultat = nullptr;
    // A new stream at each processing, so that an order executed twice does not append to its
    // former answer.
    FStream = FairePossede<TMemoryStream>();
    auto* net = dynamic_cast<TNetBase*>(DonnerListeNetBases().GetNetBase(uint32_t(IBase()), nullptr));
    // A reference to the shared option itself: assigning to it changes the setting for the whole
    // program until it is restored below.
    bool& trace = OptionsLibrairies().netbase.affichageTrace;
    const bool traceAvant = trace;
    trace = false;
    try {
        TBinaryFormatterWithSize formatter(TEncodage::UTF8(), true, FStream.get(), false);
        // Written even without a base, as an empty text, so that a reader finds a name first in
        // either case.
        formatter.WriteString(net ? net->GetNomBase() : QString());
        if (net && TypeBase() == 0) {
            net->SerialiserBase(&formatter, false);
        } else if (net && TypeBase() == 1) {
            net->ActiverEtatBase(TypeEtatBase::ebIdentifiantBaseNul);
            try {
                QFile fichier(net->GetNomBase());
                // A file that cannot be opened raises nothing here: the stream then holds the name
                // alone.
                if (fichier.open(QIODevice::ReadOnly)) {
                    TMemoryStream octets(fichier.readAll());
                    formatter.WriteStream(&octets);
                }
            } catch (...) {
                // Clean-up only: the same exception goes on to the caller.
                net->DesactiverEtatBase(TypeEtatBase::ebIdentifiantBaseNul);
                throw;
            }
            net->DesactiverEtatBase(TypeEtatBase::ebIdentifiantBaseNul);
        }
    } catch (...) {
        // What was written so far stays in the stream.
    }
    // Reached after a failure too, since the handler above swallows the exception instead of
    // letting it out.
    trace = traceAvant;
}

void TOrdreGetStreamBase::SerialiserReponse(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat)
{
    TRequeteReseau::SerialiserReponse(AFormatter, AFormat);
    if (auto* binaire = dynamic_cast<IBinaryFormatter*>(AFormatter)) {
        // An order that was never processed sends an empty stream rather than nothing, because the
        // other side reads one from any binary reply.
        TMemoryStream vide;
        binaire->WriteStream(FStream ? static_cast<TStream*>(FStream.get()) : &vide);
    }
}

void TOrdreGetStreamBase::DeserialiserReponse(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat)
{
    TRequeteReseau::DeserialiserReponse(AFormatter, AFormat);
    FStream = FairePossede<TMemoryStream>();
    if (auto* binaire = dynamic_cast<IBinaryFormatter*>(AFormatter))
        binaire->ReadStream(FStream.get());
    // Rewound for the caller, who can read from the name on. After Traiter the position is left at
    // the end of the writing, so a local caller has to rewind it.
    FStream->SetPosition(0);
}

ORV_META_CLASSE_DEFINIE(TOrdreGetStreamBase, TRequeteReseau)

} // namespace orv
