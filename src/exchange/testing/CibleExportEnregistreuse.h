#pragma once
// For tests and benches: an export target that keeps what it is given. It prepares the columns
// (InitialiserArbre) and records their titles, then records each tuple as the texts of its
// columns. Its steps are written to a journal when one is given, and SurTuple runs before each
// tuple is written (a test raises there what a failing target would).
//
//   test::TCibleExportEnregistreuse cible;
//   exp->LancerExport(cible, correspondance, handler, nullptr);
//   EXPECT_EQ(cible.Lignes[0], QStringList({"Dupont", "12"}));

#include "exchange/moteur/CibleExport.h"
#include "exchange/moteur/OptionsFormatImportExport.h"

#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv::test {

class TCibleExportEnregistreuse : public TCibleExport
{
public:
    TCibleExportEnregistreuse();
    ~TCibleExportEnregistreuse() override;

    void InitialiserCible(TCorrespondanceExport& ACorrespondance) override;
    void ExporterTuple(TCorrespondanceExport& ACorrespondance) override;
    void FinaliserCible() override;
    TOptionsFormatImportExport* GetOptionsFormat() const override;

    TOptionsFormatImportExport& Options() { return FOptions; }

    // The column titles, then the texts of every tuple written.
    QStringList Titres;
    std::vector<QStringList> Lignes;
    // When false, tuples are walked but not kept (benches).
    bool Garder = true;
    int64_t NombreValeurs = 0;
    // The steps, by name, when given ("InitialiserCible", "ExporterTuple 1", "FinaliserCible").
    QStringList* Journal = nullptr;
    // Before tuple ANumero (from 1) is written.
    std::function<void(int32_t ANumero)> SurTuple;

private:
    void Noter(const QString& AEtape);

    mutable TOptionsFormatImportExport FOptions;
    int32_t FNumero = 0;
};

} // namespace orv::test
