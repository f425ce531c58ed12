/*
 * Finds a table's section in a settings tree, or adds an empty one.
 */
#include "exchange/vues/internal/SectionsOptions.h"

#include "core/proprietes/Proprietes.h"

namespace orv {

const TProprietes* SectionTable(const TProprietes& AProprietes, const QString& ANomRef)
{
    // An empty name never reaches the lookup.
    if (ANomRef.isEmpty() || !AProprietes.ProprieteExiste(ANomRef))
        return nullptr;
    return AProprietes.Get(ANomRef, static_cast<TProprietes*>(nullptr));
}

TProprietes& CreerSectionTable(TProprietes& AProprietes, const QString& ANomRef)
{
    // An existing section is kept, so its other keys survive a new writing.
    if (!AProprietes.ProprieteExiste(ANomRef))
        AProprietes.Ajouter(ANomRef, TypeValeurProp::DepuisProprietes(FairePossede<TProprietes>()));
    return *AProprietes.Get(ANomRef, static_cast<TProprietes*>(nullptr));
}

} // namespace orv
