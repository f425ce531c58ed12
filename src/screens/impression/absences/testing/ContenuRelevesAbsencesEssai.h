#pragma once
// For the tests of the absence statements: what a statement reads of a student, answered in
// code: each student one absence named after him, no subject detail, the first day Monday
// 6 September 2027 and ten places a day from Monday.
//
//   test::TContenuRelevesAbsencesEssai contenu;
//   contenu.Noms[7] = QStringLiteral("Alice");

#include "platform/rtl/DateTime.h"
#include "screens/impression/absences/ContenuRelevesAbsences.h"

#include <QString>

#include <cstdint>
#include <map>
#include <vector>

namespace orv::test {

class TContenuRelevesAbsencesEssai : public IContenuRelevesAbsences
{
public:
    std::map<uint32_t, QString> Noms;

    QString LigneEleve(uint32_t ANumeroEleve) const override { return Noms.at(ANumeroEleve) + QStringLiteral(" - 6A"); }
    QString NomDocumentEleve(uint32_t ANumeroEleve) const override { return Noms.at(ANumeroEleve); }
    std::vector<TLigneReleveAbsence> AbsencesEleve(uint32_t ANumeroEleve, const TypeDomaine&, int32_t, int32_t,
                                                   TypeFiltreJustification) const override
    {
        return {{QStringLiteral("absence de ") + Noms.at(ANumeroEleve), QStringLiteral("2h00"), QStringLiteral("1h00"),
                 QStringLiteral("Non")}};
    }
    std::vector<TLigneDetailMatiere> MatieresEleve(uint32_t, const TypeDomaine&, int32_t, int32_t) const override
    {
        return {};
    }
    TDateTime PremiereDate() const override { return EncodeDate(2027, 9, 6); }
    TypeJourOV JourDeLaPlace(uint32_t APlace) const override { return TypeJourOV(JourLundi + APlace / 10); }
};

} // namespace orv::test
