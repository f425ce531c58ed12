#pragma once
// The courses of the grid being printed. A concrete grid fills the course table
// (InitialiserCours) and sets its coordinates; PositionnerCoursDansGrille then groups the
// courses of each slot into overlap blocks, computes the shown slots and hours, lays each
// block's courses in lanes side by side and decides which times are written inside a course's
// box. The printable grid then walks the courses (CoursSuivant), places each in its cell
// (CalculerCellulesCoursCourant) and draws its background, its time inserts and its text.
//
//   cours->InitialiserCours(options, false);
//   cours->PositionnerCoursDansGrille(options);
//   while (cours->CoursSuivant()) {
//       const TypeCelluleCours cellule = cours->CalculerCellulesCoursCourant(options);
//       ...
//   }

#include "platform/rtl/Possede.h"
#include "printing/grille/CoursImp.h"
#include "printing/grille/InfosCours.h"
#include "printing/plateforme/CouleursImpression.h"
#include "printing/plateforme/PoliceCanevas.h"
#include "printing/plateforme/Rect.h"

#include <QSize>
#include <QString>

#include <cstdint>
#include <memory>

namespace orv {

class TCanevasImp;
class TCoordsUtilesGrille;
class TOptionsImprimableGrille;

class TCoursDansGrille
{
public:
    TCoursDansGrille();
    virtual ~TCoursDansGrille();
    TCoursDansGrille(const TCoursDansGrille&) = delete;
    TCoursDansGrille& operator=(const TCoursDansGrille&) = delete;

    // ---- what the concrete grids answer
    virtual void GetCouleursCoursCourant(const TOptionsImprimableGrille& AOptions, TColor& ACouleurFond,
                                         TColor& ACouleurTexte) = 0;
    // Fills the course table for the current grid; only enough to know whether it is empty
    // when ASeulementPremierCours.
    virtual void InitialiserCours(const TOptionsImprimableGrille& AOptions, bool ASeulementPremierCours) = 0;
    // Lets a concrete grid widen a cell over neighbouring slots; nothing here.
    virtual void FusionnerCours(const TOptionsImprimableGrille& AOptions, TypeCelluleCours& ACelluleCours);
    virtual TypeInfosCours GenererContenu(const TOptionsImprimableGrille& AOptions) = 0;
    // Paints the cell with the course's background, framed, and leaves the text colour on the
    // canvas font.
    virtual void PreparerFondCoursCourant(TCanevasImp& ACanvas, const TRect& ARect,
                                          const TOptionsImprimableGrille& AOptionsGrille);
    virtual void EcrireInsertSpecifiqueCoursCourant(TCanevasImp& ACanvas, const TRect& ARect,
                                                    const TOptionsImprimableGrille& AOptionsGrille,
                                                    TypeTaillesInsertsImp& ATaillesInserts) = 0;

    // Blocks, useful coordinates, lanes and time dressing, once the table is filled; the walk
    // is then at its start. The table is made again with the computed records, so its article
    // numbers then follow the walk: keep a course's own fields, never an article number, across
    // this call.
    void PositionnerCoursDansGrille(const TOptionsImprimableGrille& AOptions);

    // ---- the walk, by slot, place and course
    void InitialiserParcours();
    bool CoursSuivant();
    bool EstVide() const;
    // 0 when no course is current.
    uint32_t NumeroCoursCourant() const;
    TypeTrancheImp TrancheCoursCourant() const;
    uint32_t DureeCoursCourant() const;
    // The record of the current course (valid while it is current).
    const TypeCoursImp& CoursCourant() const;

    TypeCelluleCours CalculerCellulesCoursCourant(const TOptionsImprimableGrille& AOptions);
    // The time texts written in the current course's box (empty when not written there).
    void HabillageHorairesCoursCourant(QString& ADebut, QString& AFin, bool& ADeporterFin) const;

    // The size of an insert's text with its margins, the canvas font set to the hour-label font
    // (made smaller when the text does not fit the room an insert may take).
    QSize GetTailleTexte(TCanevasImp& ACanvas, const TRect& ARect, const QString& ATexte, TFontStyles AStyleFont,
                         int32_t ANbHorairesDansRect, const TOptionsImprimableGrille& AOptionsGrille) const;
    // One insert in a corner of a course cell; ATaillesInsert receives its size.
    void EcrireInsert(TCanevasImp& ACanvas, const TRect& ARect, const QString& ATexte, TypePositionInsert APosition,
                      TypeFormeInsert AForme, TColor ACouleurFond, TColor ACouleurFont, TFontStyles AStyleFont,
                      int32_t ANbHorairesDansRect, const TOptionsImprimableGrille& AOptionsGrille,
                      TypeTaillesInsertsImp& ATaillesInsert) const;

    TCoordsUtilesGrille& CoordsUtiles() const { return *FCoordsUtiles; }
    TXiCoursImp& TableCoursImp() const { return *FTableCoursImp; }

protected:
    // An empty course table, for a new fill.
    void RecreerTableCours();
    void SetCoordsUtiles(Possede<TCoordsUtilesGrille> ACoordsUtiles);

private:
    Possede<TXiCoursImp> FTableCoursImp;
    Possede<TCoordsUtilesGrille> FCoordsUtiles;
    bool FCoursCourant = false;
};

} // namespace orv
