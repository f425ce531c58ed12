/*
 * Selects how an object is written or read according to the format in use. A format asks the
 * object for the interface specific to that format and hands it the formatter; an object without
 * that interface is treated by the parent format. The chain ends at TFSComplet, so a class
 * implements only the formats in which it differs. The two older command-file formats can be read
 * but not written.
 */
#include "data/reseau/ModesSerialisation.h"

#include "data/reseau/Messages.h"
#include "platform/rtl/Exception.h"

namespace orv {

TypeClasseFormatSerialisation TFSModeRequete::Classe()
{
    // A static local is built at the first call and kept, so every caller receives the same
    // address; the format has no state that could differ between uses.
    static const TFSModeRequete instance;
    return &instance;
}

void TFSModeRequete::SerialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const
{
    if (auto m = Supports<IFSModeRequete>(AInterface))
        m->SerialiserRequete(AFormatter, this);
    else
        TFSComplet::SerialiserInterface(AInterface, AFormatter);
}

void TFSModeRequete::DeserialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const
{
    if (auto m = Supports<IFSModeRequete>(AInterface))
        m->DeserialiserRequete(AFormatter, this);
    else
        TFSComplet::DeserialiserInterface(AInterface, AFormatter);
}

TypeClasseFormatSerialisation TFSModeReponse::Classe()
{
    static const TFSModeReponse instance;
    return &instance;
}

void TFSModeReponse::SerialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const
{
    // Requests and answers are asked for through separate interfaces, so an object may customise
    // one direction and keep the complete form for the other.
    if (auto m = Supports<IFSModeReponse>(AInterface))
        m->SerialiserReponse(AFormatter, this);
    else
        TFSComplet::SerialiserInterface(AInterface, AFormatter);
}

void TFSModeReponse::DeserialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const
{
    if (auto m = Supports<IFSModeReponse>(AInterface))
        m->DeserialiserReponse(AFormatter, this);
    else
        TFSComplet::DeserialiserInterface(AInterface, AFormatter);
}

TypeClasseFormatSerialisation TFSTraceInfoInvocation::Classe()
{
    static const TFSTraceInfoInvocation instance;
    return &instance;
}

void TFSTraceInfoInvocation::SerialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const
{
    // An object without trace information of its own is traced in its complete form.
    if (auto m = Supports<IFSTraceInfoInvocation>(AInterface))
        m->TracerInfoInvocation(AFormatter, this);
    else
        TFSComplet::SerialiserInterface(AInterface, AFormatter);
}

TypeClasseFormatSerialisation TFSFichierCommandes::Classe()
{
    static const TFSFichierCommandes instance;
    return &instance;
}

void TFSFichierCommandes::SerialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const
{
    if (auto m = Supports<IFSFichierCommandes>(AInterface))
        m->SerialiserFichierCommandes(AFormatter, this);
    else
        TFSComplet::SerialiserInterface(AInterface, AFormatter);
}

void TFSFichierCommandes::DeserialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const
{
    // When an older format falls back to this method, this still designates that older format, so
    // the object can tell which one is being read.
    if (auto m = Supports<IFSFichierCommandes>(AInterface))
        m->DeserialiserFichierCommandes(AFormatter, this);
    else
        TFSComplet::DeserialiserInterface(AInterface, AFormatter);
}

TypeClasseFormatSerialisation TFSFichierCommandesPlusFormat::Classe()
{
    static const TFSFichierCommandesPlusFormat instance;
    return &instance;
}

void TFSFichierCommandesPlusFormat::SerialiserInterface(IInterface*, IFormatter*) const
{
    // Raised before the formatter is touched, so nothing is written, whatever the object supports.
    throw Exception(reseau::MsgEcritureAncienFormat());
}

void TFSFichierCommandesPlusFormat::DeserialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const
{
    // Reading tries up to three levels: the interface of this older format, then that of the
    // current command file, then the complete form. An object whose layout did not change between
    // the two needs no extra code.
    if (auto m = Supports<IFSFichierCommandesPlusFormat>(AInterface))
        m->DeserialiserFichierCommandesPlusFormat(AFormatter, this);
    else
        TFSFichierCommandes::DeserialiserInterface(AInterface, AFormatter);
}

TypeClasseFormatSerialisation TFSFichierCommandesAvantArticleNetXiSerialise::Classe()
{
    static const TFSFichierCommandesAvantArticleNetXiSerialise instance;
    return &instance;
}

void TFSFichierCommandesAvantArticleNetXiSerialise::SerialiserInterface(IInterface*, IFormatter*) const
{
    throw Exception(reseau::MsgEcritureAncienFormat());
}

void TFSFichierCommandesAvantArticleNetXiSerialise::DeserialiserInterface(IInterface* AInterface,
                                                                          IFormatter* AFormatter) const
{
    // Falls back to the current command-file format and not to TFSFichierCommandesPlusFormat: the
    // two older formats are siblings, so an object that supports only the other one's interface is
    // not read through it here.
    if (auto m = Supports<IFSFichierCommandesAvantArticleNetXiSerialise>(AInterface))
        m->DeserialiserFichierCommandesAvantArticleNetXiSerialise(AFormatter, this);
    else
        TFSFichierCommandes::DeserialiserInterface(AInterface, AFormatter);
}

// The meta-classes of the classes of ModesSerialisation.h, made here once.
ORV_META_CLASSE_DEFINIE(TFSModeRequete, TFSComplet)
ORV_META_CLASSE_DEFINIE(TFSModeReponse, TFSComplet)
ORV_META_CLASSE_DEFINIE(TFSTraceInfoInvocation, TFSComplet)
ORV_META_CLASSE_DEFINIE(TFSFichierCommandes, TFSComplet)
ORV_META_CLASSE_DEFINIE(TFSFichierCommandesPlusFormat, TFSFichierCommandes)
ORV_META_CLASSE_DEFINIE(TFSFichierCommandesAvantArticleNetXiSerialise, TFSFichierCommandes)

} // namespace orv
