#include "data/base/OutilsErreurs.h"

#include "data/base/Messages.h"

namespace orv::base {

IPtr<IErreur> NouvelleErreur(const QString& AMessage)
{
    return CreerPartage<TErreur>(AMessage);
}

IPtr<IErreur> ErreurDeException(const EResultat& AException)
{
    IPtr<IResultat> r = const_cast<EResultat&>(AException).GetResultat();
    if (IPtr<IErreur> e = Supports<IErreur>(r.get()))
        return e;
    return NouvelleErreur(AException.Message());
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
        return ErreurDeException(e);
    } catch (...) {
        return NouvelleErreur(MessageDeException(std::current_exception()));
    }
}

} // namespace orv::base
