#pragma once
// TMondeGenerationSallesProgramme: the room-group screen's world over the open base: the room
// list's selection and names (through the room list's world), the connected user's access and
// rights, the editing of the group by the room-group logic of rules/extraction
// (TCompositionGroupeSalles: slots, missing rooms, free rooms, the writing of the composition),
// the room service that spreads the group's courses, the program's boxes and the refresh of the
// current display. Its family (CreerEcransGenerationSalles) makes it when a base has opened and frees it before
// the base closes.
//
// Threads: the user-interface thread only.

#include "app/mondes/hote/HoteEcranProgramme.h"
#include "platform/rtl/Possede.h"
#include "rules/extraction/ModeExtraction.h"
#include "screens/listes/salles/generation/MondeGenerationGroupeSalles.h"

#include <functional>
#include <memory>

namespace orv {

class TArticlesCourantsGlobaux;
class TBaseXiOV;
class TCompositionGroupeSalles;
class TMondeListeSalleProgramme;
class TParametresTraitement;
class TParametresUtilisateur;
struct IEcransExtraction;
struct IEditionSemainesAffichees;
struct IParametresUtilisateurClient;

// What the world reads outside the base: the room list's world (names, list context), the
// processing weeks' settings, and what follows a spreading (the course sheet reloaded).
struct TSourcesGenerationSalles
{
    std::function<TMondeListeSalleProgramme*()> Liste;
    std::function<TParametresTraitement*()> Traitement;
    std::function<void()> ApresRepartition;
};

class TMondeGenerationSallesProgramme : public THoteEcranProgramme<IMondeGenerationGroupeSalles>
{
public:
    // ABase and AParametres outlive this object.
    TMondeGenerationSallesProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres, TSourcesGenerationSalles ASources);
    ~TMondeGenerationSallesProgramme() override;

    // The editing in progress (null when none): the course extraction commands put the user's
    // extraction back through it.
    TCompositionGroupeSalles* Composition() { return FComposition.get(); }
    // Puts the user's course extraction back while a group is being edited (a course extraction
    // command is starting); nothing otherwise.
    void RestaurerExtractionGeneration();

    std::vector<uint32_t> SallesSelectionnees() override;
    TSalleGeneration Salle(uint32_t ASalle) override;
    bool Consultation() override;
    bool DroitModificationSalle() override;
    bool DroitRepartirSalles() override;
    void EntrerGestion(uint32_t AGroupe) override;
    void SortirGestion() override;
    TEtatGroupeSalles Etat() override;
    void SallesDisponibles(bool AExtraites, std::vector<uint32_t>& ATotales, std::vector<uint32_t>& APartielles) override;
    uint32_t NombreSallesVisibles(bool AExtraites) override;
    bool AjouterSalle(uint32_t ASalle) override;
    bool RetirerSalle(int32_t AEmplacement) override;
    TStatut Enregistrer() override;
    QString PeriodeTraitement() override;
    TStatut Repartir() override;
    void TrierSalles() override;
    void ReactualiserFicheCours() override;
    void SauverArticlesCourants() override;
    void RestaurerArticlesCourants() override;
    void Alerte(const QString& AMessage) override;
    void ExecuterAvecPatience(const QString& ATexte, const std::function<void()>& ATravail) override;

private:
    TBaseXiOV& FBase;
    TParametresUtilisateur& FParametres;
    TSourcesGenerationSalles FSources;
    Possede<IParametresUtilisateurClient> FClient;
    Possede<IEcransExtraction> FEcrans;
    Possede<IEditionSemainesAffichees> FSemaines;
    TEtatExtraction FEtat;
    Possede<TCompositionGroupeSalles> FComposition;
    Possede<TArticlesCourantsGlobaux> FArticlesCourants;
};

} // namespace orv
