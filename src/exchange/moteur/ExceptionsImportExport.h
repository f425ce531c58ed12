#pragma once
// The exceptions of the import/export engine. Every error a field, a source or a target raises
// while a tuple is read or written is an EExceptionImportExport: the runs report it through
// their handler and go on with the next tuple. Any other exception raised by one value's
// conversion is wrapped into EWrappeurExceptionChampImportExport, which names the column or the
// field and keeps the first message, so that the run treats it the same way.

#include "platform/rtl/Exception.h"

#include <QString>

namespace orv {

ORV_DECLARER_EXCEPTION(EExceptionImportExport, Exception)

class EWrappeurExceptionChampImportExport : public EExceptionImportExport
{
public:
    // AChampSource: the source column (import) or the field (export) whose value failed;
    // AMessage: the message of the exception it replaces.
    EWrappeurExceptionChampImportExport(const QString& AChampSource, const QString& AMessage);
    const char* NomClasse() const override { return "EWrappeurExceptionChampImportExport"; }

    const QString& ChampSource() const { return FChampSource; }

private:
    QString FChampSource;
};

// A column of an export correspondence that has no export field to give its value.
class EChampExportVide : public EExceptionImportExport
{
public:
    explicit EChampExportVide(const QString& AChampSource);
    const char* NomClasse() const override { return "EChampExportVide"; }

    const QString& ChampSource() const { return FChampSource; }

private:
    QString FChampSource;
};

} // namespace orv
