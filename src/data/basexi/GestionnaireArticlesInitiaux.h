#pragma once
// Initial articles: some tables must always hold certain articles (an empty article that others
// point to when they have no real value, articles every base must have, samples of a new base).
// Each such table has a manager registered with its in-memory base under the table's class; the
// base runs them when a base is created or loaded (TBaseXi::GererArticlesInitiaux).

#include "core/objet/ObjetInterfacable.h"

#include <cstdint>

namespace orv {

struct IGestionnaireArticlesInitiaux : virtual IInterface
{
    ORV_INTERFACE("{4626701E-E52D-4FEC-9556-B227524D0A9F}")
    // Finds the table's empty article and remembers its number; creates it first when missing,
    // unless ARechercheSeule.
    virtual void GererArticleVide(bool ARechercheSeule) = 0;
    // The same for the articles every base must have.
    virtual void GererArticlesPreExistants(bool ARechercheSeule) = 0;
    // Adds samples; ANombreArticlesAvant is the table's count before the two operations above.
    virtual void GererArticlesExemples(uint32_t ANombreArticlesAvant) = 0;
};

// The default manager: does nothing. Table-specific managers derive from it.
class TGestionnaireArticlesInitiaux : public TObjetInterfacable, public virtual IGestionnaireArticlesInitiaux
{
public:
    TGestionnaireArticlesInitiaux() = default;
    ORV_INTERFACES(TObjetInterfacable, IGestionnaireArticlesInitiaux)

    void GererArticleVide(bool ARechercheSeule) override {}
    void GererArticlesPreExistants(bool ARechercheSeule) override {}
    void GererArticlesExemples(uint32_t ANombreArticlesAvant) override {}
};

} // namespace orv
