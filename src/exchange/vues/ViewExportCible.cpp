/*
 * Converts an export target's settings to and from a property tree, and turns the encoding kind
 * into the encoding text is written with. Reading checks each stored integer before it becomes an
 * enumerator or a character, so a damaged or foreign format still gives a usable target. A missing
 * key sets its default instead of leaving the member as it was. Writing stores all four keys under
 * the names that reading looks up.
 */
#include "exchange/vues/ViewExportCible.h"

#include "core/proprietes/Proprietes.h"
#include "exchange/vues/internal/SectionsOptions.h"

namespace orv {

TEncodage EncodageDe(TypeEncodageExport AEncodage)
{
    switch (AEncodage) {
    case TypeEncodageExport::teeUtf8: return TEncodage::UTF8();
    case TypeEncodageExport::teeUnicode: return TEncodage::Unicode();
    case TypeEncodageExport::teeANSI: return TEncodage::ANSI();
    }
    // A value that matches no case falls back to UTF-16, the same choice LireOptions makes for an
    // unknown ENCODAGE.
    return TEncodage::Unicode();
}

TViewExportCible::TViewExportCible() = default;

TViewExportCible::~TViewExportCible() = default;

QString TViewExportCible::GetExtensionCible() const { return QString(); }

QString TViewExportCible::GetFiltreCible() const { return QString(); }

void TViewExportCible::LireOptions(const TProprietes& AProprietes)
{
    const int32_t typeCible = AProprietes.Get(ClesOptionsVues::TypeCible(), int32_t(1));
    // The ordinal is checked before the cast, so -1 gives separated text. The upper bound is
    // tceSimulation: an enumerator added after it would read back as separated text until this
    // bound moves.
    FTypeCible = typeCible >= 0 && typeCible <= static_cast<int32_t>(TypeCibleExport::tceSimulation)
                     ? static_cast<TypeCibleExport>(typeCible)
                     : TypeCibleExport::tceTexteAvecSeparateur;
    FAvecEntete = AProprietes.Get(ClesOptionsVues::AvecEntete(), true);
    // A code no character has reads as the tab, as an absent one.
    const int32_t separateur = AProprietes.Get(ClesOptionsVues::Separateur(), int32_t(9));
    // 59 gives ";" while 0 gives the tab. Without the upper bound the cast would keep only the low
    // 16 bits, and 65595 would also pass for ";".
    FSeparateur = separateur > 0 && separateur <= 0xFFFF ? QChar(static_cast<char16_t>(separateur)) : QChar(u'\t');
    const int32_t encodage = AProprietes.Get(ClesOptionsVues::Encodage(), int32_t(1));
    // teeANSI is the upper bound here and has to follow the enumeration in the same way.
    FEncodage = encodage >= 0 && encodage <= static_cast<int32_t>(TypeEncodageExport::teeANSI)
                    ? static_cast<TypeEncodageExport>(encodage)
                    : TypeEncodageExport::teeUnicode;
}

void TViewExportCible::EcrireOptions(TProprietes& AProprietes) const
{
    AProprietes.Affecter(ClesOptionsVues::TypeCible(), TypeValeurProp::DepuisInteger(static_cast<int32_t>(FTypeCible)));
    AProprietes.Affecter(ClesOptionsVues::AvecEntete(), TypeValeurProp::DepuisBoolean(FAvecEntete));
    AProprietes.Affecter(ClesOptionsVues::Separateur(), TypeValeurProp::DepuisInteger(FSeparateur.unicode()));
    AProprietes.Affecter(ClesOptionsVues::Encodage(), TypeValeurProp::DepuisInteger(static_cast<int32_t>(FEncodage)));
}

} // namespace orv
