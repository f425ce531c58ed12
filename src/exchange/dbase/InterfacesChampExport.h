#pragma once
// What a writer of a dBase file sees of a field declared for it: one interface a kind, lent by
// the file that owns the field (valid while the file lives). Each write goes into the file's
// current record.
//
//   IChampExportChaine* nom = exp->AjouterChampChaine(u"NOM"_qs, 30);
//   exp->ViderArticleDB();
//   nom->EcrireChaine(u"Dupont"_qs, true);       // through code page 850
//   exp->EcrireArticleDB();

#include "platform/rtl/DateTime.h"

#include <QString>

namespace orv {

struct IChampExportChaine
{
    // The text padded with spaces or cut to the field's length; through code page 850 with
    // AConversion, else through Windows-1252.
    virtual void EcrireChaine(const QString& ATexte, bool AConversion) = 0;

protected:
    ~IChampExportChaine() = default;
};

struct IChampExportNum
{
    // The value right-aligned with the field's decimals and "." as separator. A value too long
    // for the field loses its decimals first (rounded); when its integer part alone does not fit,
    // the field is filled with "*" (dBase's overflow mark) and false is answered.
    virtual bool EcrireNum(double AValeur) = 0;

protected:
    ~IChampExportNum() = default;
};

struct IChampExportDate
{
    // "yyyymmdd"; a date of 0 or less leaves the field blank.
    virtual void EcrireDate(const TDateTime& ADate) = 0;

protected:
    ~IChampExportDate() = default;
};

// The logical and memo fields are declared and left blank: they have no write of their own.
struct IChampExportBool
{
protected:
    ~IChampExportBool() = default;
};

struct IChampExportMemo
{
protected:
    ~IChampExportMemo() = default;
};

} // namespace orv
