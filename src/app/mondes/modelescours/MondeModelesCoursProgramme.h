#pragma once
// TMondeModelesCoursProgramme: the course templates page's world over the open base: the user's
// access mode, his access to a template and his visibility of templates (his settings file), the
// course sites, the owner dialog, another settings window over an engine of its own, the help
// sheets and the program's boxes and in-place input.
//
// Threads: the user-interface thread only.

#include "screens/parametres/modeles/MondeModelesCours.h"

namespace orv {

class TParametresUtilisateur;
class TVisibilites;

class TMondeModelesCoursProgramme : public IMondeModelesCours
{
public:
    // The base and the settings outlive the world; AVisibilites may be null (every template
    // visible, nothing recorded).
    TMondeModelesCoursProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres, TVisibilites* AVisibilites);

    TBaseXiOV& Base() override { return FBase; }
    bool Consultation() override;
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
    bool Confirmer(const QString& AQuestion) override;
    void Bip() override;
    void Message(const QString& AMessage) override;
    void RafraichirAffichageCourant() override;
    bool SaisirTexte(TOzMCustomAbstractList* AListe, int32_t ACol, int32_t ARow, int32_t ALongueurMax,
                     TypeToucheDeValidation& AToucheFinale, QString& ATexte) override;

private:
    TBaseXiOV& FBase;
    TParametresUtilisateur& FParametres;
    TVisibilites* FVisibilites;
};

} // namespace orv
