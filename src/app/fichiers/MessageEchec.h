#pragma once
// The text the manager shows for the exception being handled: the whole result of a failure that
// carries one (its message, then the detail of its sub-results), else the exception's message.

#include <QString>

namespace orv {

QString MessageEchecCourant();

} // namespace orv
