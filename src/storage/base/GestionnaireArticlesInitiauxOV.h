#pragma once
// The base of the initial-articles managers of the timetable tables: it keeps the in-memory
// base, through which a manager reaches its table and the base's service list. A manager finds
// its articles and creates the missing ones through the table's service, so that each creation
// is an ordinary transaction; a creation that fails raises, and the base reports it with the
// other failures of its initial articles once the reading or the creation is over.

#include "data/basexi/GestionnaireArticlesInitiaux.h"

namespace orv {

class TBaseXi;

class TGestionnaireArticlesInitiauxOV : public TGestionnaireArticlesInitiaux
{
public:
    explicit TGestionnaireArticlesInitiauxOV(TBaseXi* ABaseXi) : FBaseXi(ABaseXi) {}

    TBaseXi* BaseXi() const { return FBaseXi; }

private:
    TBaseXi* FBaseXi;
};

} // namespace orv
