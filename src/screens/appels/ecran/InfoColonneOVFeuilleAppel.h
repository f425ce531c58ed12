#pragma once
// The columns of the call sheet's attendance list: the student column (the name, and the row's
// check box placed at its right edge) and one column per place of the day (the absences
// coloured by kind, the dragged range in the brush's colour or empty, the course framed).
//
// Threads: the user-interface thread only.

#include "presentation/cellules/InfoColonneOVClientGraphique.h"

#include <vector>

class QFont;
class QString;

namespace orv {

class TModeleFeuilleAppel;
class TSXSkinCheckBox;

// What the columns ask the screen: the marking model (its list, brush, drag) and whether the
// connection only consults the data.
class IListeFeuilleAppelInfo
{
public:
    virtual ~IListeFeuilleAppelInfo() = default;
    virtual const TModeleFeuilleAppel& ModeleFeuilleAppel() const = 0;
    virtual bool ConsultationFeuilleAppel() const = 0;
};

// Colours of the place cells (0x00BBGGRR): a justified absence, an unjustified one.
inline constexpr int32_t CouleurAbsenceJustifiee = 0x0099FF99;
inline constexpr int32_t CouleurAbsenceInjustifiee = 0x009999FF;

// The font an hour title of the place columns is drawn in: the regular style of the given font at
// size 8, made smaller (down to 5) while the text is wider than the 30-pixel box it is centred in,
// so that "08h00" is never cut whatever the platform's font; each title's box is filled before it
// is drawn, so a wider box would cover the end of its left neighbour.
QFont PoliceLibelleHeure(const QFont& APolice, const QString& ATexte);

class TICOVListeFeuilleAppel : public TInfoColonneOVClientGraphique
{
public:
    TICOVListeFeuilleAppel(const QString& ANom, IListeFeuilleAppelInfo& AInfo, int32_t ALargeur);

protected:
    IListeFeuilleAppelInfo& FFeuilleAppelInfo;
};

class TICOVListeFeuilleAppelEleve : public TICOVListeFeuilleAppel
{
public:
    // ACases: the row boxes, one per row in rank order; the screen owns them.
    TICOVListeFeuilleAppelEleve(IListeFeuilleAppelInfo& AInfo, const std::vector<TSXSkinCheckBox*>& ACases,
                                int32_t ALargeur);
    void DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;

private:
    const std::vector<TSXSkinCheckBox*>& FCases;
};

class TICOVListeFeuilleAppelPlace : public TICOVListeFeuilleAppel
{
public:
    TICOVListeFeuilleAppelPlace(IListeFeuilleAppelInfo& AInfo, int32_t ALargeur);
    void DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;
    void DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;
};

} // namespace orv
