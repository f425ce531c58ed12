#pragma once
// TServiceMessagesBase: what the letter, mail and SMS services share. They derive from the
// transactional service base (not from the data services' TServiceOV: they check no functional
// right, the tables' own protections stand), reach the tables of the timetable base and take the
// services they call from the base's service list at each call. The array operations keep each
// element's own outcome.

#include "data/services/ServicesBase.h"
#include "values/conteneurs/ResultatOperationTableau.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class TBaseXiOV;
struct IServiceFichierExterne;
class ITableArticlesXi;

class TServiceMessagesBase : public TServicesBaseTransactionnel
{
public:
    TServiceMessagesBase(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABaseXi);

protected:
    // The option of the reference clean-ups: a record that cannot be changed stops nothing.
    static constexpr auto Continuer = TypeOptionOperationTableau::OOT_ContinuerSiErreur;

    // The external-file service of the base's list; raises when the list holds none.
    IServiceFichierExterne& ServiceFichierExterne() const;
    // The change in a transaction of its own, committed when it returns, rolled back when it raises.
    void EnTransaction(const std::function<void()>& AChangement);
    IPtr<IResultat> Tableau(ITableArticlesXi* ATable, const std::vector<uint32_t>& ANumeros, bool ASuppression,
                            TypeOptionOperationTableau AOption, const std::function<void(uint32_t)>& AElement);
    // Raises TResultatBaseContexteIncorrect.
    [[noreturn]] static void RefuserContexte();
    // The name without its last extension ("absence.rtf" → "absence").
    static QString SansExtension(const QString& ANomFichier);

    TBaseXiOV* FBaseXiOV;
};

} // namespace orv
