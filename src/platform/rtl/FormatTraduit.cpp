#include "platform/rtl/FormatTraduit.h"

#include "platform/rtl/Exception.h"
#include "platform/rtl/Format.h"

namespace orv {

QString FormatTraduit(const QString& ATexte, std::initializer_list<TVarRec> AArguments)
{
    try {
        return Format(ATexte, AArguments);
    } catch (const EConvertError&) {
        return ATexte;
    }
}

} // namespace orv
