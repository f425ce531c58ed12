#pragma once
// ITableArticlesXi: what the results over arrays need from an in-memory table of the
// client-server layer (a later layer implements it): the data name of its stored table, and the
// conversion between article numbers (valid in one copy of a base) and idents (stable between
// copies). Both conversions raise the table's missing-article exception for an unknown number
// or ident.
//
// A reader finds the table through the serialisation context: the object the context knows
// under the data name must implement this interface.

#include <QString>

#include <cstdint>

namespace orv {

class ITableArticlesXi
{
public:
    virtual ~ITableArticlesXi() = default;
    virtual QString NomDonnees() const = 0;
    virtual uint32_t NumeroEnIdentEx(uint32_t ANumero) const = 0;
    virtual uint32_t IdentEnNumeroEx(uint32_t AIdent) const = 0;
};

} // namespace orv
