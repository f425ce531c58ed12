#pragma once
// The three operations generic code needs for a value whose type it knows only by its
// descriptor (TTypeInfo): compare two values, write or read a value through a formatter, give
// a value's text. A value type declares its own operations where it is defined, by attributes
// put in its descriptor's Attributs:
//
//   t.Attributs.push_back(DefaultComparer::De<TComparerDomaine>());
//   t.Attributs.push_back(std::make_shared<DefaultSerializer>(&SerialiserDomaine));
//   t.Attributs.push_back(std::make_shared<DefaultStringRepr>(TStringReprDomaine::Classe()));
//
// and the registries (BaseComparer.h, BaseSerializer.h, BaseStringRepr.h) answer, for a
// descriptor, first an explicit registration, then the attribute, then a default by kind.

#include "core/serialisation/TypeInfo.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace orv {

struct IFormatterTypesSimples;

// -1 when a comes before b, 0 when equal, 1 when after.
using TComparateur_ = int32_t (*)(const void* a, const void* b);

enum class TypeModeSerialisation : uint8_t { mSerialise, mDeserialise };

// Writes (mSerialise) or reads in place (mDeserialise) the value; answers the formatter
// operation's result.
using TSerialiseur_ = int32_t (*)(TypeModeSerialisation AMode, void* AContenu,
                                  IFormatterTypesSimples* AFormatter);

// A string-representation declaration: a stateless class used through its one instance.
class TStringReprDecl
{
public:
    TStringReprDecl() = default;
    TStringReprDecl(const TStringReprDecl&) = delete;
    TStringReprDecl& operator=(const TStringReprDecl&) = delete;
    virtual ~TStringReprDecl() = default;

    virtual QString ToStringRepr(const void* AContenu) const = 0;
    // Fills the value from its text; false (value untouched) when it cannot.
    virtual bool FromStrinRepr(void* AContenu, const QString& ARepr) const;
};
using TClassStringReprDecl = const TStringReprDecl*;

class DefaultComparer : public TCustomAttribute
{
public:
    explicit DefaultComparer(TComparateur_ AComparateur) : FComparateur_(AComparateur) {}
    // From a declaration class with a static GetComparateur().
    template <class TDecl>
    static std::shared_ptr<const DefaultComparer> De()
    {
        return std::make_shared<const DefaultComparer>(TDecl::GetComparateur());
    }
    TComparateur_ FComparateur_;
};

class DefaultSerializer : public TCustomAttribute
{
public:
    explicit DefaultSerializer(TSerialiseur_ ASerialiseur) : FSerialiseur_(ASerialiseur) {}
    // From a declaration class with a static GetSerialiseur().
    template <class TDecl>
    static std::shared_ptr<const DefaultSerializer> De()
    {
        return std::make_shared<const DefaultSerializer>(TDecl::GetSerialiseur());
    }
    TSerialiseur_ FSerialiseur_;
};

class DefaultStringRepr : public TCustomAttribute
{
public:
    explicit DefaultStringRepr(TClassStringReprDecl ADeclStringRepr) : FStringRepr_(ADeclStringRepr) {}
    TClassStringReprDecl FStringRepr_;
};

} // namespace orv
