/*
 * Common ground of the letter, mail and SMS services: a call either runs its change through
 * EnTransaction or spreads it over several records through Tableau. Failures of context end in
 * RefuserContexte, which leaves by an exception, so callers need no return check after it.
 */
#include "services/messages/ServiceMessagesBase.h"

#include "core/objet/IPtr.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "domain/fichierexterne/ServiceFichierExterne.h"
#include "services/base/OperationsService.h"
#include "timetable/base/BaseXiOV.h"

#include <algorithm>
#include <exception>

namespace orv {

TServiceMessagesBase::TServiceMessagesBase(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABaseXi)
    : TServicesBaseTransactionnel(AListeProxies, ABaseXi), FBaseXiOV(dynamic_cast<TBaseXiOV*>(ABaseXi))
{
}

// The service is looked up at the time of the call, so it may be registered after this object is
// built.
IServiceFichierExterne& TServiceMessagesBase::ServiceFichierExterne() const
{
    // The local pointer drops its reference on return, so the caller must not keep the result
    // beyond the life of the list.
    IPtr<IServiceFichierExterne> s = FListeProxies->DonnerInterface<IServiceFichierExterne>();
    if (!s)
        RefuserContexte();
    return *s; // the list keeps it alive
}

void TServiceMessagesBase::EnTransaction(const std::function<void()>& AChangement)
{
    ExecuterDansTransaction(*this, true, AChangement);
}

// ASuppression chooses the kind of operation given to the runner; AElement does the work for one
// number, and AOption decides what follows a failure.
IPtr<IResultat> TServiceMessagesBase::Tableau(ITableArticlesXi* ATable, const std::vector<uint32_t>& ANumeros,
                                              bool ASuppression, TypeOptionOperationTableau AOption,
                                              const std::function<void(uint32_t)>& AElement)
{
    return ExecuterOperationTableau(*this, ATable, ANumeros,
                                    ASuppression ? TypeGenreOperationTableau::Suppression
                                                 : TypeGenreOperationTableau::Modification,
                                    AOption, AElement);
}

void TServiceMessagesBase::RefuserContexte()
{
    IPtr<IResultat> r(CreerPartage<TResultatBaseContexteIncorrect>());
    r->DeclencherException();
    // Needed for [[noreturn]]: control must not run off the end of this function.
    std::terminate(); // not reached: the result raises itself
}

QString TServiceMessagesBase::SansExtension(const QString& ANomFichier)
{
    const qsizetype point = ANomFichier.lastIndexOf(QLatin1Char('.'));
    // The last separator of either style counts, so a point in a folder name is not taken for an
    // extension.
    const qsizetype separateur =
        std::max(ANomFichier.lastIndexOf(QLatin1Char('/')), ANomFichier.lastIndexOf(QLatin1Char('\\')));
    // "relance.v2.rtf" gives "relance.v2"; "a.b/c" has its point at 1 and its separator at 3 and
    // stays whole; "absence" has -1 for both and stays whole too. ".rtf" gives an empty name.
    return point > separateur ? ANomFichier.left(point) : ANomFichier;
}

} // namespace orv
