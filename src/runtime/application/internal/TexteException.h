#pragma once
// The message of any exception caught with catch (...), for boxes, journals and errors.

#include <QString>

#include <exception>

namespace orv {

// The program's exceptions give their message, the standard ones their what(); anything else
// gives "Erreur inconnue".
QString TexteException(std::exception_ptr AException);

} // namespace orv
