#pragma once
// TTableAffichageAppelsNonFaits: the print's rows over a display table of calls not made that it
// owns, with the texts of the period's two dates as the display's day boxes write them. A
// collapsed group's rows have no rank and are not printed under it.
//
//   auto table = FairePossede<TAffichageAppelsNonFaits>(contexte);
//   table->SetColonCumul(fiche.GetColonneCumul());
//   table->Initialiser(domaine, debut.Place, fin.Place);
//   TTableAffichageAppelsNonFaits lignes(std::move(table), texteDebut, texteFin);

#include "platform/rtl/Possede.h"
#include "screens/impression/absences/TableAppelsNonFaits.h"

namespace orv {

class TAffichageAppelsNonFaits;

class TTableAffichageAppelsNonFaits : public ITableAppelsNonFaits
{
public:
    TTableAffichageAppelsNonFaits(Possede<TAffichageAppelsNonFaits> ATable, QString ADateDebut, QString ADateFin);
    ~TTableAffichageAppelsNonFaits() override;

    TypeColonCumulAppelsNonFaits ColonCumul() const override;
    int32_t NombreArticlesVisibles() const override;
    bool GetElementDeRang(int32_t ARang, TypeAffichageAppelsNonFaits& AResultat) override;
    std::vector<int32_t> RangsArticlesDuCumul(int32_t ARang) const override;
    QString TexteDateDebut() const override { return FDateDebut; }
    QString TexteDateFin() const override { return FDateFin; }

private:
    Possede<TAffichageAppelsNonFaits> FTable;
    QString FDateDebut;
    QString FDateFin;
};

} // namespace orv
