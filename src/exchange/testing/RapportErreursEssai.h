#pragma once
// For tests and benches: an error handler that keeps every report of a run.
//
//   test::TRapportErreursEssai rapport;
//   import->LancerImport(source, correspondance, rapport.Handler());
//   EXPECT_EQ(rapport.Codes(), (std::vector<int32_t>{21}));

#include "exchange/moteur/ExceptionsImportExport.h"
#include "exchange/moteur/TypesImportExport.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv::test {

struct TReportImportExportEssai
{
    TypeCodeValidationImportExport Code = 0;
    TObject* Sender = nullptr;
    // The exception's class name and message, empty without exception.
    QString ClasseException;
    QString Message;
    int32_t NumeroTuple = 0;
};

class TRapportErreursEssai
{
public:
    // Lends this object: it must outlive the runs the handler is given to.
    TypeHandlerImportExport Handler()
    {
        return [this](TypeCodeValidationImportExport ACode, TObject* ASender, const EExceptionImportExport* AExcept,
                      int32_t ANumeroTuple) {
            Reports.push_back({ACode, ASender, AExcept != nullptr ? QString::fromUtf8(AExcept->NomClasse()) : QString(),
                               AExcept != nullptr ? AExcept->Message() : QString(), ANumeroTuple});
        };
    }

    std::vector<TypeCodeValidationImportExport> Codes() const
    {
        std::vector<TypeCodeValidationImportExport> codes;
        for (const TReportImportExportEssai& r : Reports)
            codes.push_back(r.Code);
        return codes;
    }

    std::vector<TReportImportExportEssai> Reports;
};

} // namespace orv::test
