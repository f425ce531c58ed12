#pragma once
// For the tests and benches of the list print dialogs: the services every list print asks of
// its world (IMondeImpressionListe), answered in code: a column catalogue built for a user who
// may modify and sort columns, over the report's services (TServicesImpressionRapportEssai). A
// test's world adds its list's data to it.
//
//   class TMondeImpressionSallesEssai : public test::TServicesImpressionListeEssai<IMondeImpressionSalles> {...};

#include "business/relations/AccesUtilisateur.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "printing/listes/TrisImpression.h"
#include "screens/impression/ficheliste/testing/ServicesImpressionRapportEssai.h"

namespace orv::test {

template <class TInterface>
class TServicesImpressionListeEssai : public TServicesImpressionRapportEssai<TInterface>
{
public:
    TServicesImpressionListeEssai() { Catalogue.ConstruireCatalogueColonnes(TypeAcces::Modification, false); }

    TCatalogueColonnes& Colonnes() override { return Catalogue; }
    TTrisImpression& Tris() override { return TrisImp; }

    TCatalogueColonnes Catalogue;
    TTrisImpression TrisImp;
};

} // namespace orv::test
