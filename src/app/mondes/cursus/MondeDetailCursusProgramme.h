#pragma once
// TMondeDetailCursusProgramme: the cursus detail's world over the open base: what both details
// answer (TMondeDetailCursusModulesProgramme: the connected user's settings, rights and session
// access, the subject-in-cursus service, the in-place inputs, the boxes and the display engine),
// and the cursus list's published selection and its rows, the removal from cursus after
// confirmation and the choice of the modules and subjects added to the cursus. Its family
// (CreerEcransDetailCursus) makes it over the cursus list's world and frees it before the base
// closes.
//
// Threads: the user-interface thread only.

#include "app/mondes/cursus/MondeDetailCursusModulesProgramme.h"
#include "screens/cursus/detail/MondeDetailCursus.h"

#include <functional>

namespace orv {

class TMondeDetailCursusProgramme : public TMondeDetailCursusModulesProgramme<IMondeDetailCursus>
{
public:
    // Both first arguments outlive this object; the filter is the cursus list's.
    TMondeDetailCursusProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres,
                                std::function<bool(uint32_t)> ACursusPasseLeFiltre);
    ~TMondeDetailCursusProgramme() override;

    std::vector<uint32_t> CursusSelectionnes() override;
    QString TexteNombreCursus(int32_t ANombre) override;
    bool EnleverDuCursus(const std::vector<uint32_t>& ACursus, const std::vector<uint32_t>& AModules,
                         const std::vector<uint32_t>& AMatieresCursus, const std::vector<uint32_t>& ALibelles) override;
    void MettreAJourLignesCursus(const std::vector<uint32_t>& ACursus) override;
    void ChoisirElementsDuCursus(const std::vector<uint32_t>& ACursus) override;
    void ChoisirMatieresDesLibelles(const std::vector<uint32_t>& ACursus, const std::vector<uint32_t>& ALibelles) override;
};

} // namespace orv
