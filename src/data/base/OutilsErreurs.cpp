/*
 * Makes error results from messages and from caught exceptions. The functions that take an
 * exception_ptr rethrow it to sort it by type, so the pointer must not be null.
 */
#include "data/base/OutilsErreurs.h"

#include "data/base/Messages.h"
#include "platform/rtl/Format.h"

namespace orv::base {

IPtr<IErreur> NouvelleErreur(const QString& AMessage)
{
    return CreerPartage<TErreur>(AMessage);
}

IPtr<IErreur> ErreurDeException(const EResultat& AException)
{
    IPtr<IResultat> r = const_cast<EResultat&>(AException).GetResultat();
    // Returning the carried error itself keeps its type and whatever was added under it; a new
    // error would keep only the message.
    if (IPtr<IErreur> e = Supports<IErreur>(r.get()))
        return e;
    return NouvelleErreur(AException.Message());
}

IPtr<IErreur> ErreurEnregistrementIncomplet(const QString& ANomBase, IErreur* ACause)
{
    IPtr<IErreur> e = NouvelleErreur(Format(MsgEnregistrementIncomplet, {ANomBase}));
    e->Add(ACause);
    return e;
}

QString MessageDeException(std::exception_ptr AException)
{
    try {
        std::rethrow_exception(AException);
    } catch (const Exception& e) {
        return e.Message();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return MsgExceptionInconnue;
    }
}

IPtr<IErreur> ErreurDeException(std::exception_ptr AException)
{
    try {
        std::rethrow_exception(AException);
    } catch (const EResultat& e) {
        // This handler must stay ahead of the catch-all, which reduces the exception to its
        // message.
        return ErreurDeException(e);
    } catch (...) {
        return NouvelleErreur(MessageDeException(std::current_exception()));
    }
}

} // namespace orv::base
