#pragma once
// One file of the export to Lumerel while it is written: its fields declared in order, then one
// record at a time. Texts go through code page 850, numbers as unsigned or plain values, dates as
// "yyyymmdd"; a field a record does not set stays blank.

#include "exchange/dbase/ExportDBase.h"
#include "exchange/dbase/FluxImportExport.h"

#include <QString>

#include <cstdint>

namespace orv::lumerel {

class TTableLumerel
{
public:
    explicit TTableLumerel(const QString& ANom) : FExport(CreerExportDBase(ANom)) {}

    IChampExportNum* N(const char* ANom, int32_t ATaille) { return FExport->AjouterChampNum(QString::fromLatin1(ANom), ATaille); }
    IChampExportChaine* C(const char* ANom, int32_t ATaille)
    {
        return FExport->AjouterChampChaine(QString::fromLatin1(ANom), ATaille);
    }
    IChampExportDate* D(const char* ANom) { return FExport->AjouterChampDate(QString::fromLatin1(ANom)); }

    void Debuter() { FExport->DebuterExport(); }
    void Nouveau() { FExport->ViderArticleDB(); }
    void Ecrire() { FExport->EcrireArticleDB(); }
    IPtr<IFluxImportExport> Finir() { return FExport->FinaliserExport(); }

    static void Texte(IChampExportChaine* AChamp, const QString& AValeur) { AChamp->EcrireChaine(AValeur, true); }
    static void Nombre(IChampExportNum* AChamp, double AValeur) { (void)AChamp->EcrireNum(AValeur); }
    static void Date(IChampExportDate* AChamp, double AValeur) { AChamp->EcrireDate(TDateTime(AValeur)); }

private:
    IPtr<IExportDBase> FExport;
};

} // namespace orv::lumerel
