/*
 * Maps the interface languages to their translated names and locale identifiers, and back by
 * trying each entry of one table against the forward conversion.
 */
#include "users/parametres/ChoixLangue.h"

#include "users/parametres/Messages.h"

#include <array>

namespace orv {

namespace {

// Both reverse lookups walk this table: a language added to the switches but not here would be
// read back as French.
constexpr std::array<TypeChoixLangue, 3> Langues = {TypeChoixLangue::CL_LangueFrancais,
                                                    TypeChoixLangue::CL_LangueItalien,
                                                    TypeChoixLangue::CL_LangueAnglais};

} // namespace

QString TChoixLangue::TypeChoixLangueToStr(TypeChoixLangue ALangue)
{
    switch (ALangue) {
    case TypeChoixLangue::CL_LangueFrancais:
        return LoadResString(ChoixLangue_RS_Francais);
    case TypeChoixLangue::CL_LangueItalien:
        return LoadResString(ChoixLangue_RS_Italien);
    case TypeChoixLangue::CL_LangueAnglais:
        return LoadResString(ChoixLangue_RS_Anglais);
    }
    return QStringLiteral("???");
}

// The comparison is exact and uses names in the current language, so a name kept from another
// interface language may fall back to French.
TypeChoixLangue TChoixLangue::StrToTypeChoixLangue(const QString& ATexte)
{
    for (TypeChoixLangue l : Langues)
        if (ATexte == TypeChoixLangueToStr(l))
            return l;
    return TypeChoixLangue::CL_LangueFrancais;
}

int32_t TChoixLangue::TypeChoixLangueToLCID(TypeChoixLangue ALangue)
{
    switch (ALangue) {
    case TypeChoixLangue::CL_LangueFrancais:
        return 1036;
    case TypeChoixLangue::CL_LangueItalien:
        return 1040;
    case TypeChoixLangue::CL_LangueAnglais:
        return 2057;
    }
    return 0;
}

TypeChoixLangue TChoixLangue::TypeChoixLangueEnCours()
{
    bool ok = false;
    // A resource text of "1040" gives Italian; text that is not a number clears ok and ends in
    // French.
    const int32_t lcid = LoadResString(ChoixLangue_RS_LCIDInterface).trimmed().toInt(&ok);
    for (TypeChoixLangue l : Langues)
        if (ok && TypeChoixLangueToLCID(l) == lcid)
            return l;
    return TypeChoixLangue::CL_LangueFrancais;
}

} // namespace orv
