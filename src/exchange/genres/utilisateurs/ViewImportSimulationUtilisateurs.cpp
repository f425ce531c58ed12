/*
 * Sets a preview up for delimited text and gives it an options object of the program's own type,
 * through which the options are then read and written.
 */
#include "exchange/genres/utilisateurs/ViewImportSimulationUtilisateurs.h"

#include "exchange/ov/base/OptionsFormatImportOV.h"

namespace orv {

TViewImportSimulationUtilisateurs::TViewImportSimulationUtilisateurs()
    : TViewImportSimulation(TypeSourceImport::tsiTexteAvecSeparateur)
{
    // The static_cast in OptionsFormatOV() rests on this object: options of an unrelated type set
    // here would make it undefined behaviour.
    SetOptionsFormat(FairePossede<TOptionsFormatImportOV>());
}

TViewImportSimulationUtilisateurs::~TViewImportSimulationUtilisateurs() = default;

TOptionsFormatImportOV& TViewImportSimulationUtilisateurs::OptionsFormatOV() const
{
    return static_cast<TOptionsFormatImportOV&>(OptionsFormat());
}

void TViewImportSimulationUtilisateurs::LireOptions(const TProprietes& AProprietes)
{
    TViewImportSimulation::LireOptions(AProprietes);
    OptionsFormatOV().LireOptions(AProprietes);
}

void TViewImportSimulationUtilisateurs::EcrireOptions(TProprietes& AProprietes) const
{
    // Both parts share one property set, written in the order LireOptions reads them.
    TViewImportSimulation::EcrireOptions(AProprietes);
    OptionsFormatOV().EcrireOptions(AProprietes);
}

} // namespace orv
