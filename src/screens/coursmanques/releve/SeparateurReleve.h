#pragma once
// TSeparateurReleve: the bar between the absence report's two panels. Dragged with the mouse it
// tells how far the pointer moved since the press, so that the report widens or narrows its
// absence panel.
//
//   separateur->SurDeplacement = [this](int32_t ADecalage) { DeplacerSeparateur(ADecalage); };
//
// Threads: the user-interface thread only.

#include <QWidget>

#include <cstdint>
#include <functional>

namespace orv {

class TSeparateurReleve : public QWidget
{
public:
    explicit TSeparateurReleve(QWidget* AParent);

    // The pointer's move along the bar's axis since the button went down (each move of a drag).
    std::function<void(int32_t ADecalage)> SurDeplacement;
    // The drag ended.
    std::function<void()> SurFin;

protected:
    void mousePressEvent(QMouseEvent* AEvenement) override;
    void mouseMoveEvent(QMouseEvent* AEvenement) override;
    void mouseReleaseEvent(QMouseEvent* AEvenement) override;

private:
    bool FGlisse = false;
    int32_t FDepart = 0;
};

} // namespace orv
