#pragma once
// The initial articles of the subjects, weightings and course types, found (or created unless
// searching only) when a base is created or read, and recorded in their tables: the blank
// subject (empty label and code), the default weighting (a coefficient of 1) and the no-type
// course type ("Aucun", also a pre-existing type). The base registers them under the tables'
// classes (TBaseXi::AjouterGestionnaireArticlesInitiaux).

#include "data/basexi/GestionnaireArticlesInitiaux.h"

namespace orv {

class TXiMatiere;
class TXiPonderation;
class TXiTypologieCours;

class TGestionnaireArticlesInitiauxMatiere : public TGestionnaireArticlesInitiaux
{
public:
    explicit TGestionnaireArticlesInitiauxMatiere(TXiMatiere* ATable) : FTable(ATable) {}
    void GererArticleVide(bool ARechercheSeule) override;

private:
    TXiMatiere* FTable;
};

class TGestionnaireArticlesInitiauxPonderation : public TGestionnaireArticlesInitiaux
{
public:
    explicit TGestionnaireArticlesInitiauxPonderation(TXiPonderation* ATable) : FTable(ATable) {}
    void GererArticlesPreExistants(bool ARechercheSeule) override;

private:
    TXiPonderation* FTable;
};

class TGestionnaireArticlesInitiauxTypologieCours : public TGestionnaireArticlesInitiaux
{
public:
    explicit TGestionnaireArticlesInitiauxTypologieCours(TXiTypologieCours* ATable) : FTable(ATable) {}
    void GererArticlesPreExistants(bool ARechercheSeule) override;

private:
    TXiTypologieCours* FTable;
};

} // namespace orv
