#pragma once
// TMondeListeCursusModulesProgramme<TProgramme>: what the program's worlds of the cursus list and
// of the module list answer alike over the open base: the shared context of the user's settings,
// the rights over cursus (the modules follow them), the user's sort column of the list, the
// kind's families by name, the column catalogue (visible columns, widths, ranks, customisation)
// and the unfolded headings kept in the user's settings. A kind (TProgramme) names its world
// interface and screen traits (TInterface, TGenre), its families' genre, its sort field in the
// user's settings and its visible columns in the catalogue; TMondeListeCursusProgramme and
// TMondeListeModulesProgramme add what is their own. The members are in
// MondeListeCursusModulesProgrammeCorps.h, instantiated by each kind's world source file.
//
// Threads: the user-interface thread only.

#include "app/mondes/hote/HoteEcranProgramme.h"
#include "platform/rtl/Possede.h"
#include "screens/cursus/listes/MondeListeCursusModules.h"

#include <cstdint>
#include <functional>
#include <vector>

class QPoint;

namespace orv {

class TBaseXiOV;
class TParametresUtilisateur;
class TRubriquesDeployeesParametres;
class TSXSkinListe;
struct IParametresUtilisateurClient;

template <class TProgramme>
class TMondeListeCursusModulesProgramme : public THoteEcranProgramme<typename TProgramme::TInterface>
{
public:
    using TCol = typename TProgramme::TGenre::TCol;

    // Both references outlive this object. AFiltre: whether a record passes the user's data
    // filtering in the shared context (empty: every one passes).
    TMondeListeCursusModulesProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres,
                                      std::function<bool(uint32_t)> AFiltre);
    ~TMondeListeCursusModulesProgramme() override;

    const TContexteCursus& Cursus() override { return *FContexte; }
    bool DroitCreationCursus() override;
    bool DroitModificationCursus() override;
    bool DroitSuppressionCursus() override;
    TCol ColonneTri() override;
    void DefinirColonneTri(TCol AColonne) override;
    std::vector<TFamilleListeCursusModules> Familles() override;
    TEnsembleColonnesLignes ColonnesVisibles() override;
    void AppliquerColonnes(TSXSkinListe& AListe) override;
    void PersonnaliserColonnes(TSXSkinListe& AListe) override;
    void ColonnesDeplacees(TSXSkinListe& AListe) override;
    void LargeurColonneChangee(TSXSkinListe& AListe, int32_t ANumero) override;
    // The family chooser of the current list's selection, and the main window's family pop-up of
    // the kind (TProgramme::GenreFamilles).
    bool ChoisirSousFamilles(TSXSkinListe& AListe, int32_t ACol, int32_t ARow) override;
    void ChoisirFamilleDansPopUp(const QPoint& APoint, bool AAvecNouveau) override;
    // The connected user's settings the world reads (the prints of the list read them too).
    TParametresUtilisateur& Parametres() { return FParametres; }

protected:
    // The table's unfolded headings, kept in the user's settings.
    void RenseignerRubriques(typename TProgramme::TGenre::TContexte& AContexte);

    TBaseXiOV& FBase;
    TParametresUtilisateur& FParametres;

private:
    Possede<IParametresUtilisateurClient> FClient;
    Possede<TContexteCursus> FContexte;
    Possede<TRubriquesDeployeesParametres> FRubriques;
};

} // namespace orv
