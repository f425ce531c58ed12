#pragma once
// For tests and benches of the printed grids: a grid of days given in code. Its slots are the
// numbers handed in, its hours run from 8h00 by half hours (place p of a day starts at
// 8h00 + p × 30 minutes and ends 30 minutes later), and its courses are the records handed in;
// a course's text is "Cours n" in bold, its background the plain course colour of the options.
//
//   test::TCoursDansGrilleEssai cours(10, {0, 1, 2, 3, 4}, {{.NumeroCours = 1, .Place = 2, .Duree = 2}});
//   cours.InitialiserCours(options, false);
//   cours.PositionnerCoursDansGrille(options);

#include "platform/rtl/Possede.h"
#include "printing/grille/CoordsUtilesGrille.h"
#include "printing/grille/CoursDansGrille.h"
#include "printing/grille/CoursImp.h"
#include "printing/grille/OptionsImprimableGrille.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace orv::test {

// A course of a grid in the form the layout reads: its number, slot, first place and length, and
// for the lane cases its frequency, link and lane.
inline TypeCoursImp CoursImpEssai(uint32_t ANumero, TypeTrancheImp ATranche, uint32_t APlace, uint32_t ADuree,
                                  int32_t AFrequence = 0, uint32_t AIdLiaison = 0, uint32_t ACouloir = 0)
{
    TypeCoursImp c;
    c.NumeroCours = ANumero;
    c.Tranche = ATranche;
    c.Place = APlace;
    c.Duree = ADuree;
    c.Frequence = AFrequence;
    c.IdLiaison = AIdLiaison;
    c.NumeroCouloir = ACouloir;
    return c;
}

class TCoordsUtilesEssai : public TCoordsUtilesGrille
{
public:
    TCoordsUtilesEssai(uint32_t APlacesParJour, TypeArrayTranchesImp ATranches)
        : TCoordsUtilesGrille(APlacesParJour), FTranches(std::move(ATranches))
    {
    }

    TypeArrayTranchesImp ListerTranches(const TOptionsImprimableGrille&) const override { return FTranches; }
    QString GetLibelleHoraire(bool ALibelleDeFin, uint32_t APlace, bool) const override
    {
        const uint32_t dansJour = PlacesParJour() == 0 ? APlace : APlace % PlacesParJour();
        const uint32_t minutes = 8 * 60 + (dansJour + (ALibelleDeFin ? 1 : 0)) * 30;
        return QStringLiteral("%1h%2").arg(minutes / 60).arg(minutes % 60, 2, 10, QLatin1Char('0'));
    }
    QString TexteJour(int32_t AJour, bool) const override { return QStringLiteral("Jour %1").arg(AJour); }
    QString TexteJourEtDate(int32_t AJour, int32_t) const override
    {
        return QStringLiteral("Jour %1, le 14 septembre 2026").arg(AJour);
    }

private:
    TypeArrayTranchesImp FTranches;
};

class TCoursDansGrilleEssai : public TCoursDansGrille
{
public:
    TCoursDansGrilleEssai(uint32_t APlacesParJour, TypeArrayTranchesImp ATranches, std::vector<TypeCoursImp> ACours)
        : FCours(std::move(ACours))
    {
        SetCoordsUtiles(FairePossede<TCoordsUtilesEssai>(APlacesParJour, std::move(ATranches)));
    }

    void GetCouleursCoursCourant(const TOptionsImprimableGrille& AOptions, TColor& ACouleurFond,
                                 TColor& ACouleurTexte) override
    {
        ACouleurFond = AOptions.RenduGrille.CouleurCoursUni;
        ACouleurTexte = clBlack;
    }
    void InitialiserCours(const TOptionsImprimableGrille&, bool ASeulementPremierCours) override
    {
        RecreerTableCours();
        for (const TypeCoursImp& c : FCours) {
            TableCoursImp().CreerArticle(c);
            if (ASeulementPremierCours)
                break;
        }
    }
    TypeInfosCours GenererContenu(const TOptionsImprimableGrille&) override
    {
        return {{QStringLiteral("Cours %1").arg(NumeroCoursCourant()), fsBold, TypePositionInfoCours::impPosDebutLigne}};
    }
    void EcrireInsertSpecifiqueCoursCourant(TCanevasImp&, const TRect&, const TOptionsImprimableGrille&,
                                            TypeTaillesInsertsImp&) override
    {
    }

private:
    std::vector<TypeCoursImp> FCours;
};

} // namespace orv::test
