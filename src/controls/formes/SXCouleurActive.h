#pragma once
// A pair of colours for the two states of a control (enabled, disabled); the control is
// repainted when one changes.

#include <cstdint>

class QWidget;

namespace orv {

class TSXCouleurActive
{
public:
    // The inactive colour starts as the mid grey of the default colour set.
    explicit TSXCouleurActive(QWidget* AParent);

    int32_t GetCouleur(bool AActive) const { return AActive ? FCouleurActive : FCouleurInactive; }
    void SetCouleur(bool AActive, int32_t ACouleur);
    int32_t CouleurActive() const { return FCouleurActive; }
    void SetCouleurActive(int32_t ACouleur) { SetCouleur(true, ACouleur); }
    int32_t CouleurInactive() const { return FCouleurInactive; }
    void SetCouleurInactive(int32_t ACouleur) { SetCouleur(false, ACouleur); }

private:
    QWidget* FParent;
    int32_t FCouleurActive = 0;
    int32_t FCouleurInactive;
};

} // namespace orv
