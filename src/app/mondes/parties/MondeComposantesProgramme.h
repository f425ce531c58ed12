#pragma once
// TMondeComposantesProgramme: the world of the components of groups over the open base: the
// groups list's selection (GL_Groupe of InfosListes), the session access, the connected user's
// labels and displayed weeks (head-counts), the shared selection box in its components mode, the
// program's boxes, the group service through its client wrappers, and the groups list refreshed.
//
// Threads: the user-interface thread only.

#include "app/mondes/hote/HoteEcranProgramme.h"
#include "platform/rtl/Possede.h"
#include "screens/parties/appartenances/MondeComposantes.h"

#include <functional>
#include <memory>

namespace orv {

class TBaseXiOV;
class TFicheSelection;
class TParametresUtilisateur;

class TMondeComposantesProgramme : public THoteEcranProgramme<IMondeComposantes>
{
public:
    // The base and the settings outlive this object.
    // ARelireFicheCours reads the main course sheet again (empty: nothing).
    TMondeComposantesProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres,
                               std::function<void()> ARelireFicheCours, TFicheSelection& ASelection);
    ~TMondeComposantesProgramme() override;

    std::vector<uint32_t> RelationsSelectionnees() override;
    const IParametresUtilisateurClient& ParametresClient() override;
    QString TexteEffectif(uint32_t ARessource) override;
    std::vector<uint32_t> ChoisirComposantes() override;
    void Alerte(const QString& ATitre, const QString& AMessage) override;
    bool Confirmer(const QString& AMessage) override;
    TStatut AjouterComposante(uint32_t AComposante, uint32_t AGroupe) override;
    TStatut SoustraireComposante(uint32_t AComposante, uint32_t AGroupe) override;
    int32_t NombreCoursProtegesDuGroupe(uint32_t AGroupe) override;
    void InformerCoursProteges(int32_t ANombre, const QString& AComplement) override;
    void MettreAJourLignesGroupes(const std::vector<uint32_t>& ARelations) override;
    void RelireFicheCours() override;
    bool GroupeDeploye(uint32_t AGroupe) override;
    void MarquerComposantesExtraites(uint32_t AGroupe, bool AExtraites) override;

private:
    void DessinerLignesSelection(TFicheSelection& AFiche);

    TBaseXiOV& FBase;
    TFicheSelection& FFicheSelection;
    TParametresUtilisateur& FParametres;
    Possede<IParametresUtilisateurClient> FClient;
    std::function<void()> FRelireFicheCours;
};

} // namespace orv
