#pragma once
// The serialisation context of a base: objects being read or written (commands, data items,
// results) find the base ("NetBase"), its in-memory base ("BaseXi") and its data items by name.
// Data items come first: a data item named "NetBase" would hide the base. While a file is read
// the base translates the names of data items written by older versions.
//
//   IPtr<IContexteSerialisation> c(Creer<TContexteSerialisationNetBase>(netBase));
//   c->GetObjetConnu("COURS");   // the stored table of the courses

#include "core/serialisation/ContexteSerialisation.h"

namespace orv {

class TNetBase;

class TContexteSerialisationNetBase : public TContexteSerialisation
{
public:
    // Freed by its last reference; the base is not owned.
    explicit TContexteSerialisationNetBase(TNetBase* ANetBase);

    TObject* GetObjetConnu(const QString& ANom) override;
    TNetBase* NetBase() const { return FNetBase; }

private:
    TNetBase* FNetBase;
};

} // namespace orv
