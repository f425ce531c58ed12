#pragma once
// Format: the printf-like formatting the program's texts and messages are written with.
//
//   "%" [index ":"] ["-"] [width] ["." precision] type
//
// types: d (signed decimal), u (unsigned), x (upper-case hexadecimal), e (scientific),
// f (fixed), g (general), n (fixed with thousands separators), m (currency), s (text or
// character), p (pointer); "%%" writes "%". For d/u/x the precision is the minimum number of
// digits ("%.8x" → 8 hexadecimal digits); for e/g it is the number of significant digits (15 by
// default); for f/n/m the number of decimals (2 by default, the currency decimals for m); for s
// the maximum number of characters. A width pads with blanks, on the left unless "-" is given.
// "*" takes a width, precision or index from the argument list. An index ("%1:s") picks the
// argument; the following specifiers continue after it.
//
// A specifier without an argument or with an argument of the wrong kind raises EConvertError.
// Numbers use the settings passed in (French unless told otherwise), never the machine's.

#include "platform/rtl/FloatText.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/IntText.h"
#include "platform/rtl/VarRec.h"

#include <QString>

#include <initializer_list>

namespace orv {

QString Format(const QString& format, std::initializer_list<TVarRec> arguments,
               const TFormatSettings& reglages = FormatSettingsFrancais());
QString Format(const QString& format, const TVarRec* arguments, int nombre,
               const TFormatSettings& reglages = FormatSettingsFrancais());

} // namespace orv
