#pragma once
// Whether a service's refusal is a duplicate: another article holds the key, login or identifier
// asked for. The wrappers answer it beside their TStatut, so that a screen tells its own
// "already in the list" from the refusal itself rather than by looking the value up again.
//
//   catch (...) { doublon = EstRefusDoublon(std::current_exception()); ... }
//
// A duplicate is a result that answers IResultatDoublon, or a unique index's refusal of a stored
// table (TResultatBaseInfosIndex::ErreurDoublon); in an array's account, any refused article's.
// ResultatDeException reads the result a raised service refusal carries (an exception that answers
// IExceptionAvecResultat), for the readers of a refusal's kind (a duplicate, a lack of rights).
// Threads: any; the result is only read.

#include "core/objet/IPtr.h"

#include <exception>

namespace orv {

struct IResultat;

// The result what was raised carries; null for none (or for no exception).
IPtr<IResultat> ResultatDeException(const std::exception_ptr& AException) noexcept;

bool EstRefusDoublon(IResultat* AResultat);
// What was raised carries such a refusal.
bool EstRefusDoublon(const std::exception_ptr& AException) noexcept;

} // namespace orv
