#pragma once
// An option wrapper over a declared options record: the record's descriptor carries the
// option-file name (DeclNomOptions) and, for each field that is an option, a DeclOption with its
// description. Fields of nested records are options under "field.subfield".
//
//   struct TypeMesOptions { bool Trace = false; uint32_t Taille = 64; };
//   TypeMesOptions GMesOptions;
//   const TTypeInfo* TypeInfoMesOptions() {
//       static const TTypeInfo ti = AvecDeclarationsOptions(
//           ORV_RECORD(TypeMesOptions, 5, ORV_CHAMP(TypeMesOptions, Trace, TypeInfoBoolean()),
//                                         ORV_CHAMP(TypeMesOptions, Taille, TypeInfoCardinal())),
//           {{QStringLiteral("Trace"), DeclOption(QStringLiteral("active la trace"))},
//            {QStringLiteral("Taille"), DeclOption(QStringLiteral("taille des paquets"))}},
//           DeclNomOptions(QStringLiteral("Options Miennes")));
//       return &ti;
//   }
//   TOptionsWrapperRTTI<TypeMesOptions> w(GMesOptions, TypeMesOptions(), TypeInfoMesOptions());
//
// (ORV_RECORD and ORV_CHAMP: values/types/DescripteurType.h.)
//
// Boolean, Cardinal, Integer and string fields, one-byte enumerations and sets are bound;
// fields of other types are skipped.

#include "runtime/application/DeclOption.h"
#include "runtime/options/OptionsWrapper.h"
#include "core/serialisation/TypeInfo.h"

#include <initializer_list>
#include <optional>
#include <vector>

namespace orv {

// The option declarations of a record type, carried in its descriptor's Attributs (field
// descriptors have no attributes of their own): for each field name, the DeclOption it carries,
// and for the top record its DeclNomOptions.
class TAttributDeclarationsOptions : public TCustomAttribute
{
public:
    struct TDeclarationChamp
    {
        QString Champ;
        DeclOption Option;
    };

    TAttributDeclarationsOptions(std::vector<TDeclarationChamp> AChamps, std::optional<DeclNomOptions> ANomOptions)
        : Champs(std::move(AChamps)), NomOptions(std::move(ANomOptions))
    {
    }

    std::vector<TDeclarationChamp> Champs;
    std::optional<DeclNomOptions> NomOptions;
};

// The record descriptor with its option declarations attached.
TTypeInfo AvecDeclarationsOptions(TTypeInfo ARecord,
                                  std::initializer_list<TAttributDeclarationsOptions::TDeclarationChamp> AChamps,
                                  std::optional<DeclNomOptions> ANomOptions = std::nullopt);

// What the wrapper keeps of each declared option.
struct TypeDescriptionOptionRTTI
{
    QString Name;  // dotted path
    QString Descr;
    int32_t Offset = 0; // from the start of the top record
    int32_t Taille = 0; // size of the field's type in bytes
    const TTypeInfo* TypeInf = nullptr;
};

// The part that does not depend on the record type.
class TOptionsWrapperRTTIBase : public TOptionsWrapper
{
public:
    const std::vector<TypeDescriptionOptionRTTI>& Opts() const { return FOpts; }

protected:
    // Reads the declarations of ATypeInfo (a record descriptor) for the record at AAddrGlobale.
    TOptionsWrapperRTTIBase(void* AAddrGlobale, const TTypeInfo* ATypeInfo);
    void DefinirDefauts(const void* AAddrDefauts) { FAddrDefauts = AAddrDefauts; }
    void BindOptions(TypeModeLiaison AMode) override;

private:
    void Parcourir(const TTypeInfo* AType, const QString& APrefixe, int32_t AOffset, int AProfondeur);

    void* FAddrGlobale = nullptr;
    const void* FAddrDefauts = nullptr;
    std::vector<TypeDescriptionOptionRTTI> FOpts;
};

template <class T>
class TOptionsWrapperRTTI : public TOptionsWrapperRTTIBase
{
public:
    // AGlobale is the process-wide record the wrapper edits; ADefauts is copied.
    TOptionsWrapperRTTI(T& AGlobale, const T& ADefauts, const TTypeInfo* ATypeInfo)
        : TOptionsWrapperRTTIBase(&AGlobale, ATypeInfo), FOptionsDef(ADefauts)
    {
        DefinirDefauts(&FOptionsDef);
    }

private:
    T FOptionsDef;
};

} // namespace orv
