#pragma once
// For tests: a small import kind over the text fields of ChampsTexteEssai.h, whose tree has
// every shape the mandatory rules know:
//
//   CODE          mandatory leaf
//   IDOUNOM       mandatory group of alternatives: ID, NOM
//   ADRESSE       optional top-level composite: VOIE (a mandatory group: RUE, LIEUDIT), VILLE
//   RESP          mandatory composite: RESP_NOM (mandatory), CONTACT (optional, nested, with
//                 TEL mandatory and MAIL)
//
// Its steps go to Journal when one is given; ValiderTuple keeps the code of every accepted tuple
// and refuses those Refuser answers true for.

#include "exchange/moteur/Import.h"
#include "exchange/testing/ChampsTexteEssai.h"

#include <QStringList>

#include <cstdint>
#include <functional>

namespace orv::test {

class TImportEssai : public TImport
{
public:
    TChampImportTexteEssai* Champ(const QString& ANom) const;

    void InitialiserImport(TCorrespondanceImport& ACorrespondance) override;
    void ValiderEtTransfererImport(TCorrespondanceImport& ACorrespondance,
                                   const TypeHandlerImportExport& AHandlerErreur) override;
    bool ValiderTuple(int32_t ANumeroLigne, TCorrespondanceImport& ACorrespondance,
                      const TypeHandlerImportExport& AHandlerErreur) override;
    void FinaliserImport() override;

    QStringList* Journal = nullptr;
    std::function<bool(int32_t ANumeroLigne)> Refuser;
    // The code of each accepted tuple, with its number.
    QStringList Acceptes;

protected:
    void DeclarerChamps() override;

private:
    void Noter(const QString& AEtape);
};

} // namespace orv::test
