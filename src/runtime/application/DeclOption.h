#pragma once
// Descriptions attached to the fields of option records: the option screens show them, and the
// option wrappers find an option record's file name through DeclNomOptions.

#include <QString>

namespace orv {

class DeclOption
{
public:
    explicit DeclOption(const QString& ADescription) : FDescr(ADescription) {}
    virtual ~DeclOption() = default;
    const QString& Description() const { return FDescr; }

protected:
    QString FDescr;
};

// Gives an option record its option-file name.
class DeclNomOptions : public DeclOption
{
public:
    using DeclOption::DeclOption;
};

} // namespace orv
