/*
 * Runs a data item's writing or reading as a chain of overridable steps whose errors pile up in
 * one result, and tells listeners when the item goes. SerialiserTout and DeserialiserTout only
 * turn a non-empty result of SerialiserDonnee or DeserialiserDonnee into a throw, so the step
 * order is set in the latter pair. The deletion notice can be reached from two places, and a flag
 * keeps it to one firing.
 */
#include "data/donnees/NetDonnee.h"

#include "core/serialisation/CollecteErreur.h"
#include "core/serialisation/NetException.h"
#include "data/donnees/Messages.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Possede.h"

namespace orv {

TCustomNetDonnee::TCustomNetDonnee(TObject* ANetBase, const QString& ANomDonnee)
    : FOnDelete(FairePossede<TMulticastEvent<TOnDeleteCustomNetDonnee>>()),
      FNomDonnee(ANomDonnee), FNetBase(ANetBase)
{
    // The cast also gives null for a null owner; FInfosNetBase then stays empty.
    if (auto* owner = dynamic_cast<IInterface*>(ANetBase))
        FInfosNetBase = Supports<IInfosNetBase>(owner);
}

TCustomNetDonnee::~TCustomNetDonnee()
{
    // Does nothing when BeforeDestruction has already signalled. Otherwise the derived part is
    // gone by now, and a handler's virtual calls stop at this class.
    SignalerSuppression();
    FOnDelete.reset();
    FInfosNetBase.reset();
}

void TCustomNetDonnee::BeforeDestruction()
{
    SignalerSuppression();
    TObjetSerialisable::BeforeDestruction();
}

void TCustomNetDonnee::SignalerSuppression()
{
    if (FSuppressionSignalee)
        return;
    // Set before the handlers run, so one that leads back here does not fire the event again.
    FSuppressionSignalee = true;
    try {
        FOnDelete->Invoquer(this);
    } catch (...) {
        // A handler that fails must not stop the data item from going.
    }
}

void TCustomNetDonnee::SetEnvoiPartiel(bool AValeur)
{
    if (AValeur == FEnvoiPartiel)
        return;
    // Stored before the hook is called, so a hook that asks GetEnvoiPartiel sees the new value.
    FEnvoiPartiel = AValeur;
    if (AValeur)
        ActiverEnvoiPartiel();
    else
        DesactiverEnvoiPartiel();
}

IPtr<IErreur> TCustomNetDonnee::TraiterCommandeModification(TCommandeModification*)
{
    return {};
}

void TCustomNetDonnee::SetVersionCreation(uint32_t AVersion, uint32_t ASousVersion, uint32_t ARelease,
                                          uint32_t ASousRelease)
{
    FVersionCreation.NoVersion = AVersion;
    FVersionCreation.NoSousVersion = ASousVersion;
    FVersionCreation.NoRelease = ARelease;
    FVersionCreation.NoSousRelease = ASousRelease;
}

IPtr<IErreur> TCustomNetDonnee::SerialiserDonnee(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat)
{
    // Runs outside the gathering: if it throws, none of the four steps is run.
    TObjetSerialisable::SerialiserTout(AFormatter, AFormat);
    const QString entete = Format(donnees::MsgErreurSerialisationNetDonnee(), {FNomDonnee});
    IPtr<IErreur> cumul;
    // The steps must answer their errors: one that throws skips the steps after it and loses what
    // cumul had gathered.
    CollecterErreur(FaireAvantEcritureDonnee(), cumul, entete);
    CollecterErreur(EcrireEnteteDonnee(AFormatter), cumul, entete);
    CollecterErreur(EcrireContenuDonnee(AFormatter), cumul, entete);
    CollecterErreur(FaireApresEcritureDonnee(), cumul, entete);
    return cumul;
}

IPtr<IErreur> TCustomNetDonnee::DeserialiserDonnee(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat)
{
    TObjetSerialisable::DeserialiserTout(AFormatter, AFormat);
    const QString entete = Format(donnees::MsgErreurDeserialisationNetDonnee(), {FNomDonnee});
    IPtr<IErreur> cumul;
    CollecterErreur(FaireAvantLectureDonnee(), cumul, entete);
    CollecterErreur(LireEnteteDonnee(AFormatter), cumul, entete);
    // Runs even when the header could not be read, so an override cannot assume that
    // LireEnteteDonnee succeeded.
    CollecterErreur(LireContenuDonnee(AFormatter), cumul, entete);
    CollecterErreur(FaireApresLectureDonnee(), cumul, entete);
    return cumul;
}

void TCustomNetDonnee::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat)
{
    if (IPtr<IErreur> cumul = SerialiserDonnee(AFormatter, AFormat))
        throw EExceptionSerializationNetDonnee(cumul.get());
}

void TCustomNetDonnee::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat)
{
    if (IPtr<IErreur> cumul = DeserialiserDonnee(AFormatter, AFormat))
        throw EExceptionDeserializationNetDonnee(cumul.get());
}

// The meta-classes of the classes of NetDonnee.h, made here once.
ORV_META_CLASSE_DEFINIE(TCustomNetDonnee, TObjetSerialisable)

} // namespace orv
