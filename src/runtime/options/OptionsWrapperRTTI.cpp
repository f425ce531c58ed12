/*
 * Flattens a record descriptor into a list of options, then binds each one to its place in memory.
 * The constructor reads the set's name and calls Parcourir, which stores dotted paths with offsets
 * counted from the start of the top record. BindOptions adds each offset to the address of the
 * live record and to that of the defaults, so both must have the described layout, and
 * DefinirDefauts must have been called before the first bind.
 */
#include "runtime/options/OptionsWrapperRTTI.h"

#include <QLoggingCategory>

namespace orv {

namespace {

Q_LOGGING_CATEGORY(LogOptionsRTTI, "orv.options")

// Records nest a few levels at most; a descriptor that refers to itself must not loop.
constexpr int KProfondeurMax = 32;

// The name is compared as well as the address, so a separate enumeration descriptor called
// "Boolean", in any letter case, is also bound as a bool.
bool EstBooleen(const TTypeInfo* AType)
{
    return AType == TypeInfoBoolean()
           || (AType->Kind == TTypeKind::tkEnumeration && AType->Nom.compare(QLatin1String("Boolean"), Qt::CaseInsensitive) == 0);
}

} // namespace

TTypeInfo AvecDeclarationsOptions(TTypeInfo ARecord,
                                  std::initializer_list<TAttributDeclarationsOptions::TDeclarationChamp> AChamps,
                                  std::optional<DeclNomOptions> ANomOptions)
{
    ARecord.Attributs.push_back(std::make_shared<const TAttributDeclarationsOptions>(
        std::vector<TAttributDeclarationsOptions::TDeclarationChamp>(AChamps), std::move(ANomOptions)));
    return ARecord;
}

TOptionsWrapperRTTIBase::TOptionsWrapperRTTIBase(void* AAddrGlobale, const TTypeInfo* ATypeInfo)
    : FAddrGlobale(AAddrGlobale)
{
    // Without a descriptor the list stays empty and BindOptions has nothing to bind.
    if (!ATypeInfo)
        return;
    if (const auto* declarations = ATypeInfo->Attribut<TAttributDeclarationsOptions>())
        if (declarations->NomOptions)
            FNomOptions = declarations->NomOptions->Description();
    Parcourir(ATypeInfo, QString(), 0, 0);
}

// Goes depth first, in field order. A field Profondeur at offset 4 in a section "reseau" at offset
// 8 becomes "reseau.Profondeur" at offset 12.
void TOptionsWrapperRTTIBase::Parcourir(const TTypeInfo* AType, const QString& APrefixe, int32_t AOffset,
                                        int AProfondeur)
{
    if (AType->Kind != TTypeKind::tkRecord || AProfondeur > KProfondeurMax)
        return;
    const auto* declarations = AType->Attribut<TAttributDeclarationsOptions>();
    for (const TChampTypeInfo& champ : AType->Champs) {
        if (!champ.Type)
            continue;
        // Only declared fields are listed, matched by exact name. The size comes from the field
        // descriptor, or from the type when the field gives none above zero.
        if (declarations)
            for (const auto& d : declarations->Champs)
                if (d.Champ == champ.Nom)
                    FOpts.push_back({APrefixe + champ.Nom, d.Option.Description(), AOffset + champ.Offset,
                                     champ.Taille > 0 ? champ.Taille : champ.Type->Taille, champ.Type});
        // Nested records are entered whether or not they are declared themselves, since their own
        // descriptor declares their options.
        if (champ.Type->Kind == TTypeKind::tkRecord)
            Parcourir(champ.Type, APrefixe + champ.Nom + QLatin1Char('.'), AOffset + champ.Offset, AProfondeur + 1);
    }
}

void TOptionsWrapperRTTIBase::BindOptions(TypeModeLiaison AMode)
{
    auto* base = static_cast<uint8_t*>(FAddrGlobale);
    const auto* defauts = static_cast<const uint8_t*>(FAddrDefauts);
    for (const TypeDescriptionOptionRTTI& o : FOpts) {
        void* v = base + o.Offset;
        const void* d = defauts + o.Offset;
        const TTypeInfo* t = o.TypeInf;
        switch (t->Kind) {
        case TTypeKind::tkEnumeration:
            // This test must come before the one on size: a one-byte Boolean enumeration would
            // otherwise be bound as a plain enumeration.
            if (EstBooleen(t))
                Bind(o.Name, *static_cast<bool*>(v), *static_cast<const bool*>(d), o.Descr, AMode);
            else if (t->Taille == 1)
                BindEnum(o.Name, *static_cast<uint8_t*>(v), *static_cast<const uint8_t*>(d), o.Descr, t, AMode);
            else
                qCDebug(LogOptionsRTTI) << "option non liée (énumération de plus d'un octet) :" << o.Name;
            break;
        case TTypeKind::tkInteger:
            // Only these two 32-bit forms are bound; an integer of another width stays in Opts()
            // but does not become an editable option.
            if (t->OrdType == TOrdType::otSLong)
                Bind(o.Name, *static_cast<int32_t*>(v), *static_cast<const int32_t*>(d), o.Descr, AMode);
            else if (t->OrdType == TOrdType::otULong)
                Bind(o.Name, *static_cast<uint32_t*>(v), *static_cast<const uint32_t*>(d), o.Descr, AMode);
            break;
        case TTypeKind::tkUString:
            Bind(o.Name, *static_cast<QString*>(v), *static_cast<const QString*>(d), o.Descr, AMode);
            break;
        case TTypeKind::tkSet:
            // A set has no single C++ type, so it is passed by address with its size in bytes.
            BindSet(o.Name, v, d, o.Descr, o.Taille, t, AMode);
            break;
        default:
            break;
        }
    }
}

} // namespace orv
