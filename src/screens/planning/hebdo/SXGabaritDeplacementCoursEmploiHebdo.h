#pragma once
// TSXGabaritDeplacementCoursEmploiHebdo: the move template of a weekly grid. It writes, in a grey
// box at its centre, the rank (from 1) of its week among the marker's recommended weeks, unless
// the marker keeps to one week and this week may not take the course. When the selection follows
// the recommendation and the course is not mobile, every template is drawn as selected: the
// planner does not pick the weeks of such a course.
//
// Threads: the user-interface thread only.

#include "screens/planning/grille/SXGroupeOngletsCours.h"

#include <QFont>
#include <QRect>
#include <QSize>

#include <cstdint>

namespace orv {

class TSXGabaritDeplacementCoursEmploiHebdo : public TSXGabaritDeplacementCours
{
public:
    TSXGabaritDeplacementCoursEmploiHebdo(TSXGrille* AGrille, TypeCouleurGrille ACouleurPassif,
                                          TypeCouleurGrille ACouleurActif, int32_t ATranche);

    // The number written on the template, 0 for none.
    int32_t NumeroRang() const;
    // The colour the template takes when its week is not selected.
    TypeCouleurGrille CouleurPassiveEffective() const { return FCouleurPassiveEffective; }
    // The box of the number within a client rectangle for a text of that size.
    static QRect BoiteNumero(const QRect& AClient, const QSize& ATailleTexte);
    // The font of the number: the largest whose widest number ("88") fits in the zone.
    static QFont PoliceNumero(const QFont& ABase, const QRect& AZone);
    // The box of the widest number in that font.
    static QSize TailleNumero(const QFont& APolice);

protected:
    void PeindreControle(QPainter& APainter) override;

private:
    TypeCouleurGrille FCouleurPassiveEffective;
};

} // namespace orv
