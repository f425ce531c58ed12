#pragma once
// TCadreLargeurParClasse: the base of the display frames that ask their zone for the width of its
// width class (1 to 7; a class out of range reads as the nearest one), fixed or not, and lay their
// controls out again at every size they get, from the composition or from Qt. The rows of the
// lists a frame names take the height of the composition's lines.
//
//   TFicheAffLstParties::TFicheAffLstParties(QWidget* AProprietaire, IMondeAffLstParties& AMonde)
//       : TCadreLargeurParClasse(AProprietaire, KLargeursLstParties, true), ...
//   { ...; SuivreHauteurLigne({ListePartie}); }
//
// Threads: the user-interface thread only.

#include "display/cadres/ImplFrameAffichageClientGraphique.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <vector>

class QResizeEvent;

namespace orv {

class TSXSkinListe;

// The width a frame asks for in each width class of its zone, from 1 to 7.
using TLargeursParClasse = std::array<int32_t, 7>;
// The widths most displays ask for, class by class.
inline constexpr TLargeursParClasse KLargeursStandard = {400, 540, 700, 850, 950, 1050, 1300};

class TCadreLargeurParClasse : public TImplFrameAffichageClientGraphique
{
public:
    void GetTailleNecessaire(const TypeInfoRetaillage& AInfo, QPoint& ATaille, bool& AAffichageFixe) override;
    void RedimensionnerCadre(const TypeInfoRetaillage& AInfo, QPoint ATailleNecessaire, TRectangle ARect) override;

protected:
    // A fixed frame makes its display fixed, without separator.
    TCadreLargeurParClasse(QWidget* AProprietaire, const TLargeursParClasse& ALargeurs, bool AFixe);

    // Most frames have nothing to do when their display is entered or left.
    void Entrer() override {}
    void Sortir() override {}
    // These lists (children of the frame, living as long as it) take the composition's line height.
    void SuivreHauteurLigne(std::initializer_list<TSXSkinListe*> AListes);
    void resizeEvent(QResizeEvent* AEvenement) override;
    // The controls laid out at the frame's size.
    virtual void Disposer() = 0;

private:
    TLargeursParClasse FLargeurs;
    bool FFixe;
    std::vector<TSXSkinListe*> FListes;
};

} // namespace orv
