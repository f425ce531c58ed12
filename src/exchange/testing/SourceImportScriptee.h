#pragma once
// For tests and benches: an import source that offers the lines it is given, one value per
// column, each handed to the correspondence as a text. Its steps are written to a journal when
// one is given, and SurTuple runs before each tuple is delivered (a test raises there what a
// failing source would).
//
//   test::TSourceImportScriptee source({"NOM", "AGE"}, {{"Dupont", "12"}, {"Durand", ""}});
//   source.Journal = &journal;
//   import->LancerImport(source, correspondance, handler);

#include "exchange/moteur/OptionsFormatImportExport.h"
#include "exchange/moteur/SourceImport.h"

#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv::test {

class TSourceImportScriptee : public TSourceImport
{
public:
    TSourceImportScriptee(const QStringList& AColonnes, std::vector<QStringList> ALignes);
    ~TSourceImportScriptee() override;

    void InitialiserSource() override;
    bool ProchainTupleImport() override;
    void ImporterTuple(TCorrespondanceImport& ACorrespondance) override;
    void FinaliserSource() override;
    // Empties the correspondence (or makes one with auto-correction) and adds the columns unbound.
    void InitialiserCorrespondance(Possede<TCorrespondanceImport>& ACorrespondance) override;

    TOptionsFormatImportExport& Options() { return FOptions; }
    std::vector<QStringList>& Lignes() { return FLignes; }

    // The steps, by name, when given ("InitialiserSource", "ImporterTuple 2", "FinaliserSource").
    QStringList* Journal = nullptr;
    // Before tuple ANumero (from 1) is delivered.
    std::function<void(int32_t ANumero)> SurTuple;

private:
    void Noter(const QString& AEtape);

    TOptionsFormatImportExport FOptions;
    std::vector<QStringList> FLignes;
    int32_t FCourante = -1;
};

} // namespace orv::test
