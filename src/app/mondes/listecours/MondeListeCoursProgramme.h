#pragma once
// TMondeListeCoursProgramme: the course list's world over the open base: the connected user's
// settings and rights, the course operations' collaborators of the program, the skinned boxes
// and waiting forms, the display engine and the column catalogue of the user's settings file.
// Its family of screens (CreerEcransListeCours) makes it when a base has opened and frees it
// before the base closes.
//
// Threads: the user-interface thread only.

#include "app/mondes/hote/HoteEcranProgramme.h"
#include "app/mondes/listecours/ActionsListeCoursProgramme.h"
#include "platform/rtl/Possede.h"
#include "screens/cours/liste/MondeListeCours.h"

#include <memory>

class QWidget;

namespace orv {

class TContexteOperationsCoursProgramme;
class TParametresUtilisateur;

class TFicheSelection;

class TMondeListeCoursProgramme : public THoteEcranProgramme<IMondeListeCours>
{
public:
    // Every argument outlives this object.
    TMondeListeCoursProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres,
                              TContexteOperationsCoursProgramme& AOperations, TActionsListeCoursProgramme AActions, TFicheSelection& ASelection);
    ~TMondeListeCoursProgramme() override;

    const IParametresUtilisateurClient& ParametresClient() override { return *FClient; }
    TEMPLATE_ENSEMBLE<uint32_t>* RubriquesDeployees() override;
    TypeColonneCours ColonneTri(int32_t ANumero) override;
    void DefinirColonneTri(int32_t ANumero, TypeColonneCours AColonne) override;
    TContexteOperationsCours Operations() override;
    bool DroitModificationCours() override;
    bool DroitSuppressionCours() override;
    bool DroitEnseignantsConsult() override;
    int32_t GenreAffichageCouleurCours() override;
    TPresenceColonnesListeCours PresenceColonnes() override;
    QString GroupeDeTravail() override;
    QString OngletCourant() override;
    void SynchroniserCalendrierFicheCours() override;
    void Alerte(const QString& AMessage) override;
    void ExecuterAvecPatience(const QString& ATexte, const std::function<void()>& AAction) override;
    bool ExecuterAvecPatienceInterruptible(const QString& ATexte, const std::function<void()>& AAction) override;
    void ConstructionInterrompue() override;
    void AppliquerColonnes(TSXSkinListe& AListe, TypeEnumereListe AGenre, bool ATriSeulement) override;
    TypeEnsembleColonnesCours ColonnesVisibles(TypeEnumereListe AGenre) override;
    void PersonnaliserColonnes(TSXSkinListe& AListe, TypeEnumereListe AGenre) override;
    bool SaisirNomGroupement(const std::vector<uint32_t>& ASelection, QString& ANom) override;
    bool SaisirEffectifDansCellule(TOzMCustomAbstractList* AListe, int32_t ACol, int32_t ARow,
                                   int32_t& AValeur) override;
    void ModifierStatusExportLumerel(const std::vector<uint32_t>& ACours) override;
    void ModifierCursus(const std::vector<uint32_t>& ACours) override;
    bool SaisirNombreSeancesDansCellule(TOzMCustomAbstractList* AListe, int32_t ACol, int32_t ARow,
                                        int32_t& AValeur) override;
    bool ChoisirValeurColonne(TypeColonneCours AColonne, const QRect& ARect, uint32_t& AValeur) override;
    bool ChoisirFamillesCours() override;
    void EditerProtectionCours(uint32_t ACours) override;
    void AfficherDetailPlaceCours(uint32_t ACours) override;
    void ChoisirFamilleDansPopUp(const QPoint& APoint) override;
    TypeCompteursCours CompteursCours() override;
    TCatalogueColonnes* Catalogue() override;
    // The main window's screen-size class, the one the list's layouts and rebuilds read.
    uint8_t ClasseResolution() override;
    TypeInfosComplementairesLumerel InfosExportLumerel(uint32_t ACours) override;
    bool AfficherBoiteInfosExport(uint32_t ACours, const TBoiteInfosExportLumerel& ABoite,
                                  const QPoint& APosition) override;
    void MasquerBoiteInfosExport() override;

private:
    TBaseXiOV& FBase;
    TFicheSelection& FFicheSelection;
    TParametresUtilisateur& FParametres;
    TContexteOperationsCoursProgramme& FOperations;
    Possede<IParametresUtilisateurClient> FClient;
    TActionsListeCoursProgramme FActions;
    // The export info box while it shows.
    Possede<QWidget> FBoiteInfosExport;
};

} // namespace orv
