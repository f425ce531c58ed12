#pragma once
// TMondeModelesCoursProgramme: the course templates page's world over the open base: the user's
// access to a template and his visibility of templates (his settings file), the course sites, the
// owner dialog, another settings window over an engine of its own and the help sheets; the host's
// part (base, access, boxes, in-place input) is THoteEcranProgramme's, handed no settings so that
// the page's questions are always asked.
//
// Threads: the user-interface thread only.

#include "app/mondes/hote/HoteEcranProgramme.h"
#include "screens/parametres/modeles/MondeModelesCours.h"

namespace orv {

class TParametresUtilisateur;
class TVisibilites;

class TMondeModelesCoursProgramme : public THoteEcranProgramme<IMondeModelesCours>
{
public:
    // The base and the settings outlive the world; AVisibilites may be null (every template
    // visible, nothing recorded).
    TMondeModelesCoursProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres, TVisibilites* AVisibilites);

    bool ModeleAccessible(uint32_t AModele) override;
    bool SitesDeCoursActives() override;
    std::vector<uint32_t> SitesPourChoix() override;
    bool EstSuperviseur(uint32_t ACopieUtilisateur) override;
    bool ModeleVisible(uint32_t AModele) override;
    bool ModeleVisibleSelonFiltrage(uint32_t AModele) override;
    bool ModifierVisibiliteModele(uint32_t AModele, bool AVisible) override;
    bool ExisteModeleMasque() override;
    void RendreTousModelesVisibles() override;
    bool ModifierProprietaires(const std::vector<uint32_t>& AModeles) override;
    bool ModifierAccesPersonnalise(uint32_t AModele) override;
    void OuvrirParametres(const QString& ABranche, const QString& APage) override;
    void AfficherAide(const QString& AIdentifiant) override;
    QString TitreAide(const QString& AIdentifiant) override;

private:
    TBaseXiOV& FBase;
    TParametresUtilisateur& FParametres;
    TVisibilites* FVisibilites;
};

} // namespace orv
