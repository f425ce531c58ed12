#pragma once
// The common developer options (OptionsCommunProduits()) bound to the option set "Options
// CommunProduits": every declared field an option under its dotted path ("SMS.ModeTest"), kept
// in "Options CommunProduits.xml" in the options folder. The "demandeexportent" fields are no
// options.
//
//   TOptionsWrapper::ChargerDepuisFichier<TOptionsWrapperCommunProduits>();   // at start-up
//
// Threads: the user-interface thread only.

#include "display/parametres/OptionsCommunProduits.h"
#include "runtime/options/OptionsWrapperRTTI.h"

namespace orv {

// The record's descriptor with its option declarations.
const TTypeInfo* TypeInfoOptionsCommunProduits();

class TOptionsWrapperCommunProduits : public TOptionsWrapperRTTI<TypeOptionsCommunProduits>
{
public:
    // Over the process-wide record, its defaults those of a new record.
    TOptionsWrapperCommunProduits();
    QString ClassName() const override { return QStringLiteral("TOptionsWrapperCommunProduits"); }
};

} // namespace orv
