#pragma once
// The two sort ranks of the subject selection dialog, kept in the user's settings.

#include <cstdint>

namespace orv {

class TParametresUtilisateurSelectionTri
{
public:
    uint32_t RangTri1SelectionMatiere() const { return FRangTri1SelectionMatiere; }
    uint32_t RangTri2SelectionMatiere() const { return FRangTri2SelectionMatiere; }
    // Each marks the settings modified when the rank changes.
    void SetRangTri1SelectionMatiere(uint32_t ARang);
    void SetRangTri2SelectionMatiere(uint32_t ARang);

    bool FSontModifies = false;

private:
    uint32_t FRangTri1SelectionMatiere = 0;
    uint32_t FRangTri2SelectionMatiere = 0;
};

} // namespace orv
