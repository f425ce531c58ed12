#pragma once
// For tests: a small export kind over the text fields of ChampsTexteEssai.h, "CODE" and the
// composite "ADRESSE" ("RUE", "VILLE"), that writes the rows it is given, one tuple each (a row
// holds the three texts in that order). Its steps go to Journal when one is given.

#include "exchange/moteur/Export.h"
#include "exchange/testing/ChampsTexteEssai.h"

#include <QStringList>

#include <vector>

namespace orv::test {

class TExportEssai : public TExport
{
public:
    TChampExportTexteEssai* Champ(const QString& ANom) const;

    void InitialiserExport(TCibleExport& ACible) override;
    void FinaliserExport() override;
    bool ProchainTupleExport(TCibleExport& ACible, TCorrespondanceExport& ACorrespondance) override;

    std::vector<QStringList> Donnees;
    QStringList* Journal = nullptr;

protected:
    void DeclarerChamps() override;

private:
    void Noter(const QString& AEtape);
    size_t FSuivante = 0;
};

} // namespace orv::test
