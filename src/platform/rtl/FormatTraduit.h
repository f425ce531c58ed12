#pragma once
// FormatTraduit: Format for a translated text. Translations come from language modules, that is
// from outside: one whose placeholders do not fit the arguments must not raise where a message
// is shown or a list painted, so the text is given back as it stands instead.
//
//   OzmMessage(true, FormatTraduit(Txt_(u"EcrConfirmerSuppression"), {nom}), …);

#include "platform/rtl/VarRec.h"

#include <QString>

#include <initializer_list>

namespace orv {

QString FormatTraduit(const QString& ATexte, std::initializer_list<TVarRec> AArguments);

} // namespace orv
