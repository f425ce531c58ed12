#include "runtime/application/ApplicationQt.h"

#include "runtime/application/ApplicationSarvex.h"

namespace orv {

bool TApplicationQt::notify(QObject* AReceveur, QEvent* AEvenement)
{
    return LivrerProtege([&] { return QApplication::notify(AReceveur, AEvenement); });
}

bool TApplicationQt::LivrerProtege(const std::function<bool()>& ALivraison)
{
    try {
        return ALivraison();
    } catch (...) {
        if (TApplicationSarvex* a = ApplicationSarvexEnregistree())
            a->TraiterException(std::current_exception());
        return false;
    }
}

} // namespace orv
