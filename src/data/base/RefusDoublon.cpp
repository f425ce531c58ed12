/*
 * Recognises a duplicate in a result, or in the result taken out of an exception. A null pointer,
 * or an exception that carries no result, counts as no duplicate.
 */
#include "data/base/RefusDoublon.h"

#include "data/base/ResultatsBase.h"
#include "platform/rtl/Exception.h"

namespace orv {

namespace {

bool EstDoublon(IResultat& AResultat)
{
    if (Supports<IResultatDoublon>(&AResultat))
        return true;
    const auto* index = dynamic_cast<const TResultatBaseInfosIndex*>(&AResultat);
    return index && index->ErreurDoublon();
}

} // namespace

bool EstRefusDoublon(IResultat* AResultat)
{
    if (!AResultat)
        return false;
    if (EstDoublon(*AResultat))
        return true;
    // The result of a grouped operation may not be a duplicate itself, so its descendants are
    // searched too; those that are not errors are skipped.
    for (const IPtr<IResultat>& d : AResultat->Descendants())
        if (d && d->GetEstUneErreur() && EstDoublon(*d))
            return true;
    return false;
}

IPtr<IResultat> ResultatDeException(const std::exception_ptr& AException) noexcept
{
    // Rethrowing a null exception_ptr is undefined behaviour, hence this test first.
    if (!AException)
        return nullptr;
    try {
        std::rethrow_exception(AException);
    } catch (Exception& E) {
        auto* avecResultat = dynamic_cast<IExceptionAvecResultat*>(&E);
        return avecResultat ? avecResultat->GetResultat() : nullptr;
    } catch (...) {
        return nullptr;
    }
}

bool EstRefusDoublon(const std::exception_ptr& AException) noexcept
{
    const IPtr<IResultat> r = ResultatDeException(AException);
    return EstRefusDoublon(r.get());
}

} // namespace orv
