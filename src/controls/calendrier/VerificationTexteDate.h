#pragma once
// The check of a date being typed into a date field, keystroke after keystroke: the text as
// typed keeps a blank where nothing is typed yet. While blanks remain each part must still be
// able to become correct (a month starting with 0 or 1, a day with 0 to 3); once the text is
// full it must be an existing date that the field does not forbid.

#include "platform/rtl/DateTime.h"

#include <QString>

#include <functional>

namespace orv {

struct TFormatSettings;

// AEstInterdite: whether a complete, existing date is forbidden (none: nothing is).
bool TexteDateAcceptable(const QString& ATexteSaisi, const TFormatSettings& AReglages,
                         const std::function<bool(TDateTime)>& AEstInterdite);

} // namespace orv
