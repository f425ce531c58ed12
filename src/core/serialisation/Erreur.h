#pragma once
// Errors: results that are failures. TErreur carries a message; TErreurAnnulation is a
// cancellation, which is also an error and carries a message. Counted, like every result.

#include "core/objet/MetaClasseHorsLigne.h"
#include "core/serialisation/Resultat.h"

namespace orv {

struct IErreur : virtual IResultat
{
    ORV_INTERFACE("{7EDE7C0D-59E9-48A2-9F86-DB5750D81117}")
    // When AErreur is empty a new TErreur with AMessage is made into it; then this error is
    // added as its child. Gathers the errors of several steps under one parent.
    virtual void AjouterDansErreur(IPtr<IErreur>& AErreur, const QString& AMessage) = 0;
};

class TErreur_ : public TResultat, public virtual IErreur
{
public:
    ORV_META_CLASSE_DECLAREE(TErreur_, TResultat)
    TErreur_() = default;
    ORV_INTERFACES(TResultat, IErreur)

    bool GetEstUneErreur() override { return true; }
    void AjouterDansErreur(IPtr<IErreur>& AErreur, const QString& AMessage) override;
};

class TErreur : public TErreur_
{
public:
    ORV_META_CLASSE_DECLAREE(TErreur, TErreur_)
    explicit TErreur(const QString& AMessage = QString()) : FMessage(AMessage) {}

    QString GetStrMessage() override { return FMessage; }

    // The inherited part, then the message.
    void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

protected:
    QString FMessage;
};

class TErreurAnnulation : public TErreur
{
public:
    ORV_META_CLASSE_DECLAREE(TErreurAnnulation, TErreur)
    using TErreur::TErreur;
    bool GetEstAnnulation() override { return true; }
};

// The error's message, then, for each descendant in order, the separator and its message.
QString MessageErreurComplet(IErreur* AErreur, const QString& ASeparateur);

} // namespace orv
