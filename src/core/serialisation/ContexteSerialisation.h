#pragma once
// The serialisation context: objects and interfaces known by name to the code that writes or
// reads (the in-memory base whose objects are being read, ...), handed to a formatter with
// SetContexte and fetched by the objects being read with AFormatter->GetContexte().
// Names are compared exactly (case-sensitive). Objects are not owned; interfaces are held with
// a reference. An unknown name raises EListError "Elément introuvable".
//
//   IPtr<IContexteSerialisation> ctx = CreerPartage<TContexteSerialisation>();
//   ctx->SetObjetConnu("BaseXi", base);
//   formatter.SetContexte(ctx.get());
//
// Threads: a context belongs to the thread of the formatter it is handed to.

#include "core/objet/ObjetInterfacable.h"

#include <QHash>
#include <QString>

namespace orv {

struct IContexteSerialisation : virtual IInterface
{
    ORV_INTERFACE("{665A926C-FCCC-4A68-93AB-744271BB08A1}")
    virtual TObject* GetObjetConnu(const QString& ANom) = 0;
    virtual void SetObjetConnu(const QString& ANom, TObject* AObjet) = 0;
    virtual IPtr<IInterface> GetInterfaceConnue(const QString& ANom) = 0;
    virtual void SetInterfaceConnue(const QString& ANom, IInterface* AInterface) = 0;
};

class TContexteSerialisation : public TObjetInterfacable, public virtual IContexteSerialisation
{
public:
    // Freed by its last reference.
    TContexteSerialisation();
    ~TContexteSerialisation() override;

    ORV_INTERFACES(TObjetInterfacable, IContexteSerialisation)

    // Descendants may answer names of their own before the table (a context bound to a base).
    TObject* GetObjetConnu(const QString& ANom) override;
    // Registers or replaces; with no object, removes the name (an absent name: nothing).
    void SetObjetConnu(const QString& ANom, TObject* AObjet) override;
    IPtr<IInterface> GetInterfaceConnue(const QString& ANom) override;
    void SetInterfaceConnue(const QString& ANom, IInterface* AInterface) override;

private:
    QHash<QString, TObject*> FObjetsConnus;
    QHash<QString, IPtr<IInterface>> FInterfacesConnues;
};

} // namespace orv
