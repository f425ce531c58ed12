#pragma once
// The blank resource of each kind (empty name and code), found (or created unless searching
// only) when a base is created or read, and recorded in the resources table. The base registers
// it under the table's class (TBaseXi::AjouterGestionnaireArticlesInitiaux).

#include "data/basexi/GestionnaireArticlesInitiaux.h"

namespace orv {

class TXiRessource;

class TGestionnaireArticlesInitiauxRessource : public TGestionnaireArticlesInitiaux
{
public:
    explicit TGestionnaireArticlesInitiauxRessource(TXiRessource* ATable) : FTable(ATable) {}
    void GererArticleVide(bool ARechercheSeule) override;

private:
    TXiRessource* FTable;
};

} // namespace orv
