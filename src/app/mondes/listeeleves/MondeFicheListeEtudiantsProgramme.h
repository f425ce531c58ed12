#pragma once
// TMondeFicheListeEtudiantsProgramme: the student list's world over the open base: the row
// table's world of the program, the connected user's rights and settings (sort columns,
// families, the choice of students kept for the run), the column catalogue of the user's
// settings file, the students' visibility of that file, the student service, the in-place
// inputs over the list shown and the dialogs of the main window (promotions, owner, families,
// civility, assignment to the shown promotions); the host's part (access, refresh, alert, beep)
// is THoteEcranProgramme's, its world a virtual base as the students of promotions' world
// extends it. Its family (CreerEcransListeEleves) makes it when a base has opened and frees it before the base closes.
//
// Threads: the user-interface thread only.

#include "app/mondes/hote/HoteEcranProgramme.h"
#include "platform/rtl/Possede.h"
#include "screens/listes/eleves/MondeFicheListeEtudiants.h"

#include <memory>

namespace orv {

class TBaseXiOV;
class TParametresUtilisateur;
struct IParametresUtilisateurClient;

class TFicheSelection;

class TMondeFicheListeEtudiantsProgramme : public THoteEcranProgramme<IMondeFicheListeEtudiants, true>
{
public:
    // All three outlive this object.
    TMondeFicheListeEtudiantsProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres,
                                       IMondeListesEtudiants& ALignes, TFicheSelection& ASelection);
    ~TMondeFicheListeEtudiantsProgramme() override;

    IMondeListesEtudiants& Lignes() override { return FLignes; }
    // The connected user's settings the lists are shown with.
    TParametresUtilisateur& Parametres() const { return FParametres; }
    void DefinirListe(TSXSkinListe* AListe) override { FListe = AListe; }
    bool Droit(TypeDroitListeEtudiants ADroit) override;
    TypeColonneEleve ColonneTri(int32_t ANiveau) override;
    void DefinirColonneTri(int32_t ANiveau, TypeColonneEleve AColonne) override;
    // The entry is read again from the user's settings, where the main menu's extraction
    // commands write that it no longer holds.
    TChoixRessourceEleves& Choix() override;
    void MemoriserChoix() override;
    std::vector<std::pair<uint32_t, QString>> RessourcesDuChoix(int32_t AGenre) override;
    std::vector<std::pair<uint32_t, QString>> FamillesDEleves() override;
    uint32_t EleveDeNumeroNational(const QString& ANumero) override;
    int32_t LongueurMotDePasse() override;
    TDateTime Aujourdhui() override;
    bool BasculerVisibilite(uint32_t AEleve) override;
    void MarquerExtrait(uint32_t AEleve) override;
    void AppliquerChoix() override;
    TCatalogueColonnes* Catalogue() override;
    // The main window's screen-size class, which its layouts read widths from.
    int32_t ClasseResolution() override;
    QString IdentifiantAffichage(int32_t ANiveau) override;
    bool DansOngletEtudiants() override;
    void ActualiserApresVisibilite() override;
    // Any grid frame under the pointer takes the rows released there.
    bool CurseurSurGrilleDeLaSelection() override;
    bool DeposerSurGrille(uint32_t ARessource) override;
    IPtr<IServiceEleve> ServiceEleve() override;
    bool SupprimerEleves(const std::vector<uint32_t>& AEleves) override;
    bool SaisirTexteCellule(TypeInfosEdition& AEdition, int32_t ALongueurMax, bool AObligatoire, bool AMotDePasse,
                            QString& ATexte, bool& AAbandon) override;
    bool SaisirDate(TypeInfosEdition& AEdition, TDateTime& ADate, bool& AAbandon) override;
    bool EditerPromotions(const std::vector<uint32_t>& AEleves) override;
    bool ChoisirProprietaire(const std::vector<uint32_t>& AEleves) override;
    bool ChoisirFamilleEleve(uint32_t AEleve, const TypeInfosEdition& AEdition) override;
    bool ChoisirCivilite(uint32_t& ACivilite) override;
    bool ChoisirDateEtAffecter(const std::vector<uint32_t>& ARessources, TDateTime& ADate) override;
    void ChoisirFamille(const QPoint& APoint) override;
    void PersonnaliserColonnes(TSXSkinListe& AListe) override;

private:
    TBaseXiOV& FBase;
    TFicheSelection& FFicheSelection;
    TParametresUtilisateur& FParametres;
    IMondeListesEtudiants& FLignes;
    Possede<IParametresUtilisateurClient> FClient;
    TChoixRessourceEleves FChoix;
    TSXSkinListe* FListe = nullptr;
};

} // namespace orv
