#pragma once
// TMondeDetailModuleProgramme: the module detail's world over the open base: what both details
// answer (TMondeDetailCursusModulesProgramme: the connected user's settings, used course types and
// choice of columns, rights and session access, the subject-in-cursus service, the in-place
// inputs, the boxes and the display engine), and the module list's published selection and its
// rows, the removal of subjects after confirmation and the choice of the subjects added to the
// modules. Its family (CreerEcransDetailModule) makes it after the module list's world and frees
// it before the base closes.
//
// Threads: the user-interface thread only.

#include "app/mondes/cursus/MondeDetailCursusModulesProgramme.h"
#include "screens/cursus/detail/MondeDetailModule.h"

namespace orv {

class TMondeDetailModuleProgramme : public TMondeDetailCursusModulesProgramme<IMondeDetailModule>
{
public:
    // Both arguments outlive this object.
    TMondeDetailModuleProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres);
    ~TMondeDetailModuleProgramme() override;

    std::vector<uint32_t> ModulesSelectionnes() override;
    QString TexteNombreModules(int32_t ANombre) override;
    bool SupprimerApportsMatieres(const std::vector<uint32_t>& AMatieresCursus,
                                  const std::vector<uint32_t>& ALibelles) override;
    void MettreAJourLignesModules(const std::vector<uint32_t>& AModules) override;
    void ChoisirMatieresDuModule(const std::vector<uint32_t>& AModules) override;
    void ChoisirMatieresDesLibelles(const std::vector<uint32_t>& AModules, const std::vector<uint32_t>& ALibelles) override;
};

} // namespace orv
