#pragma once
// The initial articles of the course types and the weightings of a timetable base, found by
// name or value and, unless searching only, created through the table's service (an ordinary
// transaction):
//   - course types: the type "Aucun" (also a pre-existing type), then, in a table that was
//     empty, four example types;
//   - weightings: the default weighting 36000 (a coefficient of 1), then, in a table that was
//     empty, the twelve example values 0 ... 72000.
// A creation that fails does not stop the others; the manager then raises one error naming
// every article it could not create, which the base reports with the other initial articles.

#include "platform/rtl/StatutOu.h"
#include "storage/base/GestionnaireArticlesInitiauxOV.h"

#include <QString>

#include <vector>

namespace orv {

class TXiPonderation;
class TXiTypologieCours;

class TGestionnaireArticlesInitiauxTypologieCoursOV : public TGestionnaireArticlesInitiauxOV
{
public:
    using TGestionnaireArticlesInitiauxOV::TGestionnaireArticlesInitiauxOV;

    void GererArticlesPreExistants(bool AChercherSeulement) override;
    void GererArticlesExemples(uint32_t ANombreArticlesInitiaux) override;

    // The names of the example types, in creation order.
    static std::vector<QString> NomsExemples();

private:
    TXiTypologieCours* Table() const;
    // The number of the type of that name (0: none and AChercherSeulement); created when missing
    // unless AChercherSeulement. A creation the service refused is a failure with its message.
    TStatutOu<uint32_t> TrouverOuCreer(const QString& ANom, bool AChercherSeulement);
};

class TGestionnaireArticlesInitiauxPonderationOV : public TGestionnaireArticlesInitiauxOV
{
public:
    using TGestionnaireArticlesInitiauxOV::TGestionnaireArticlesInitiauxOV;

    void GererArticlesPreExistants(bool AChercherSeulement) override;
    void GererArticlesExemples(uint32_t ANombreArticlesInitiaux) override;

    // The example values, in creation order (36000, the default, comes from the pre-existing
    // articles).
    static std::vector<uint32_t> ValeursExemples();

private:
    TXiPonderation* Table() const;
    // As for the course types, by value.
    TStatutOu<uint32_t> TrouverOuCreer(uint32_t AValeur, bool AChercherSeulement);
};

void EnregistrerGestionnaireArticlesInitiauxTypologieCours(TBaseXi* ABaseXi);
void EnregistrerGestionnaireArticlesInitiauxPonderation(TBaseXi* ABaseXi);

} // namespace orv
