#pragma once
// The text the manager shows for the exception being handled: the whole result of a failure that
// carries one (what failed first, then the steps and files it failed in), else the exception's
// message.

#include <QString>

namespace orv {

QString MessageEchecCourant();

} // namespace orv
