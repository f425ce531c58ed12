/*
 * Makes the counted options object of a run and writes options as text for traces. The text of a
 * set is built by walking the ordinals upwards, folding neighbours into ranges and naming the two
 * ends of each through the single-option function.
 */
#include "data/verification/OptionsVerification.h"

namespace orv {

IPtr<IOptionsVerification> CreerOptionsVerification(TypeOptionsVerification AOptions)
{
    return IPtr<IOptionsVerification>(CreerPartage<TImplOptionsVerification>(AOptions));
}

QString TChaineVerification::StrOptionVerification(TypeOptionVerification AOption)
{
    switch (AOption) {
    case TypeOptionVerification::OV_AvecCorrection:
        return QStringLiteral("OV_AvecCorrection");
    case TypeOptionVerification::OV_ArretSurErreur:
        return QStringLiteral("OV_ArretSurErreur");
    case TypeOptionVerification::OV_AvecMessage:
        return QStringLiteral("OV_AvecMessage");
    // OV_InvocationManuelle has no case of its own and is written "Inconnu" too.
    default:
        return QStringLiteral("Inconnu");
    }
}

QString TChaineVerification::StrOptionsVerification(TypeOptionsVerification AOptions)
{
    // Highest ordinal examined: an option declared after this one would be left out of the text.
    constexpr int KDerniere = int(TypeOptionVerification::OV_InvocationManuelle);
    QString r = QStringLiteral("[");
    bool premier = true;
    int o = 0;
    while (o <= KDerniere) {
        if (!AOptions.Contient(TypeOptionVerification(o))) {
            ++o;
            continue;
        }
        // With options 0, 1 and 3, the first run goes from 0 to 1 and the scan resumes at 2, which
        // is absent; 3 then stands alone, giving "[OV_AvecCorrection..OV_ArretSurErreur,Inconnu]".
        int fin = o;
        while (fin + 1 <= KDerniere && AOptions.Contient(TypeOptionVerification(fin + 1)))
            ++fin;
        if (!premier)
            r += QLatin1Char(',');
        premier = false;
        r += StrOptionVerification(TypeOptionVerification(o));
        if (fin > o)
            r += QStringLiteral("..") + StrOptionVerification(TypeOptionVerification(fin));
        o = fin + 1;
    }
    // An empty set gives "[]".
    return r + QLatin1Char(']');
}

} // namespace orv
