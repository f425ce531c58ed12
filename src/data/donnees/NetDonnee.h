#pragma once
// TCustomNetDonnee: a data item of a base file (a stored table or a parameter block). It has a
// name unique in its base, an owner (the database object), the version in which its layout was
// created, a fixed order of steps by which it is written and read, the hook through which a
// modification command is applied to it, and an event fired when it is destroyed.
//
// Writing (SerialiserDonnee) runs FaireAvantEcritureDonnee, EcrireEnteteDonnee,
// EcrireContenuDonnee, FaireApresEcritureDonnee, all four even when one fails; each answers its
// error (none for success); the errors are gathered under "Erreur de sérialisation NetDonnee
// <name>" and answered. Reading (DeserialiserDonnee) is the same with the Lire steps and
// "Erreur de désérialisation NetDonnee <name>". A base file's formatter calls these two, so a
// step's failure reaches the file as the error it is. The generic object road (SerialiserTout,
// DeserialiserTout), whose callers know only exceptions, raises the gathered errors once, as an
// EExceptionSerializationNetDonnee or EExceptionDeserializationNetDonnee carrying them.
//
//   class TMesParametres : public TCustomNetDonnee
//   {
//       IPtr<IErreur> EcrireEnteteDonnee(IFormatter* F) override { ... }
//       ...
//   };

#include "core/objet/MetaClasseHorsLigne.h"
#include "core/objet/MulticastEvent.h"
#include "core/objet/TypeVersion.h"
#include "core/serialisation/Erreur.h"
#include "core/serialisation/ObjetSerialisable.h"
#include "platform/rtl/Possede.h"

#include <memory>

namespace orv {

class TCommandeModification;
class TCustomNetDonnee;

// The kind of change a modification command carries: creation, modification, deletion.
enum class TypeNetCommande : uint8_t { C, M, S };

// What a database object tells its data items about itself; its operations belong to the
// database object.
struct IInfosNetBase : virtual IInterface
{
    ORV_INTERFACE("{21D37BB4-E6E1-4725-A068-48BD8F5B9CF1}")
};

struct INetEnvoiPartiel : virtual IInterface
{
    ORV_INTERFACE("{79809FF8-A5A9-47E5-A885-26BF29C359D1}")
    virtual void ActiverEnvoiPartiel() = 0;
    virtual void DesactiverEnvoiPartiel() = 0;
    virtual bool GetEnvoiPartiel() = 0;
    virtual void SetEnvoiPartiel(bool AValeur) = 0;
};

ORV_TYPE_EVENEMENT(TOnDeleteCustomNetDonnee, TCustomNetDonnee*)

class TCustomNetDonnee : public TObjetSerialisable, public virtual INetEnvoiPartiel
{
public:
    ORV_META_CLASSE_DECLAREE(TCustomNetDonnee, TObjetSerialisable)
    // Owned by its database object (ANetBase); takes the owner's IInfosNetBase when it has one.
    TCustomNetDonnee(TObject* ANetBase, const QString& ANomDonnee);
    // Fires OnDelete with the data item, whole, before it goes (BeforeDestruction).
    ~TCustomNetDonnee() override;
    void BeforeDestruction() override;
    ORV_INTERFACES(TObjetSerialisable, INetEnvoiPartiel)

    // Raise what SerialiserDonnee / DeserialiserDonnee answer.
    void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    // The whole writing / reading of the data item: the inherited part, then the four steps;
    // the steps' failures gathered (none for success). A stream failure is raised.
    [[nodiscard]] virtual IPtr<IErreur> SerialiserDonnee(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat);
    [[nodiscard]] virtual IPtr<IErreur> DeserialiserDonnee(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat);

    // INetEnvoiPartiel: the two hooks are empty here.
    void ActiverEnvoiPartiel() override {}
    void DesactiverEnvoiPartiel() override {}
    bool GetEnvoiPartiel() override { return FEnvoiPartiel; }
    // Nothing when unchanged; otherwise stores the value and calls the matching hook.
    void SetEnvoiPartiel(bool AValeur) override;

    // The steps of writing and reading.
    [[nodiscard]] virtual IPtr<IErreur> LireEnteteDonnee(IFormatter* AFormatter) = 0;
    [[nodiscard]] virtual IPtr<IErreur> LireContenuDonnee(IFormatter* AFormatter) = 0;
    [[nodiscard]] virtual IPtr<IErreur> FaireAvantLectureDonnee() { return {}; }
    [[nodiscard]] virtual IPtr<IErreur> FaireApresLectureDonnee() { return {}; }
    [[nodiscard]] virtual IPtr<IErreur> EcrireEnteteDonnee(IFormatter* AFormatter) = 0;
    [[nodiscard]] virtual IPtr<IErreur> EcrireContenuDonnee(IFormatter* AFormatter) = 0;
    [[nodiscard]] virtual IPtr<IErreur> FaireAvantEcritureDonnee() { return {}; }
    [[nodiscard]] virtual IPtr<IErreur> FaireApresEcritureDonnee() { return {}; }
    // The name of the in-memory structure class the data item stands for (none here).
    virtual QString NomClasseStructureMemoireAssociee() { return QString(); }
    // Applies a modification command to the data item; no error here.
    [[nodiscard]] virtual IPtr<IErreur> TraiterCommandeModification(TCommandeModification* ACommande);

    void SetVersionCreation(uint32_t AVersion, uint32_t ASousVersion, uint32_t ARelease, uint32_t ASousRelease);
    const TypeVersion& VersionCreation() const { return FVersionCreation; }
    // Whether the data item belongs to that database object.
    bool VerifierBase(TObject* ANetBase) const { return FNetBase == ANetBase; }

    const QString& NomDonnee() const { return FNomDonnee; }
    TObject* NetBase() const { return FNetBase; }
    IInfosNetBase* InfosNetBase() const { return FInfosNetBase.get(); }
    TObject* NetClient() const { return FNetClient; }
    void SetNetClient(TObject* ANetClient) { FNetClient = ANetClient; }
    int32_t IndiceRangement() const { return FIndiceRangement; }
    void SetIndiceRangement(int32_t AIndice) { FIndiceRangement = AIndice; }
    TMulticastEvent<TOnDeleteCustomNetDonnee>& OnDelete() { return *FOnDelete; }

private:
    void SignalerSuppression();

    Possede<TMulticastEvent<TOnDeleteCustomNetDonnee>> FOnDelete;
    bool FSuppressionSignalee = false;
    bool FEnvoiPartiel = false;
    QString FNomDonnee;
    int32_t FIndiceRangement = 0;
    TObject* FNetClient = nullptr;
    TObject* FNetBase = nullptr;
    IPtr<IInfosNetBase> FInfosNetBase;
    TypeVersion FVersionCreation;
};

} // namespace orv
