#pragma once
// TMondeListesProfesseursCFAProgramme: the apprenticeship-centre teacher lists' world over the open
// base: the teacher row table's context from the user's settings, each teacher's figures loaded
// and computed afresh for him, the connected user's rights and access mode, the current display
// and its list, the teacher service called directly so that its refusal text reaches the user,
// the protections, the column catalogue of the user's settings file, the in-place inputs over
// the list and the skinned modal dialogs. Its family (CreerEcransListesProfesseursCFA) makes it when a base has
// opened and frees it before the base closes.
//
// Threads: the user-interface thread only.

#include "app/mondes/hote/HoteEcranProgramme.h"
#include "platform/rtl/Possede.h"
#include "screens/cfa/MondeListesProfesseursCFA.h"
#include "screens/listes/ressources/RubriquesDeployeesParametres.h"

#include <functional>
#include <memory>

namespace orv {

class TBaseXiOV;
class TModeleOccupation;
class TParametresUtilisateur;
struct IParametresUtilisateurClient;

class TFicheSelection;

class TMondeListesProfesseursCFAProgramme : public THoteEcranProgramme<IMondeListesProfesseursCFA>
{
public:
    // Both outlive this object. AModeleOccupation answers the base's occupancy model, whose
    // displayed totals the sorts on the occupancy column read (empty or null: none).
    TMondeListesProfesseursCFAProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres,
                                        std::function<TModeleOccupation*()> AModeleOccupation, TFicheSelection& ASelection);
    ~TMondeListesProfesseursCFAProgramme() override;

    // The user's settings the lists read (the prints read them too).
    TParametresUtilisateur& Parametres() const { return FParametres; }

    TContexteListesRessources ContexteTable() override;
    TFiguresControleCFA FiguresProfesseur(uint32_t AProfesseur) override;
    QString NomStatut(uint32_t ANumeroStatut) override;
    QString NomCivilite(uint32_t ANumeroCivilite) override;
    TSeuilsStatutCFA SeuilsStatut() override;

    QString IdentifiantAffichage() override;
    IAffichageListeOV* ListeCourante() override;
    bool DroitQuotites() override;
    bool AdministrateurProfil() override;

    TypeColonneProf ColonneTri() override;
    void DefinirColonneTri(TypeColonneProf AColonne) override;
    BitSet RecapitulatifAnnuel() override;
    void DefinirRecapitulatifAnnuel(BitSet AValeur) override;
    bool ValeursActualisees() override;
    void DefinirValeursActualisees(bool AValeur) override;
    TypeAffichageRealiseSemaineConcernee RealiseSemaine() override;
    void DefinirRealiseSemaine(TypeAffichageRealiseSemaineConcernee AValeur) override;
    TypeGenreAffichageVolumeRestant VolumeRestant() override;
    void DefinirVolumeRestant(TypeGenreAffichageVolumeRestant AValeur) override;
    TypeDomaine DomaineAffichage() override;
    QString TexteDernierJourOuvre(uint32_t ASemaine) override;

    TStatut ModifierProfesseur(uint32_t AProfesseur, TypeColonneProf AColonne, int32_t AValeur,
                               const QString& AValeurTexte) override;
    bool ChoisirCivilite(uint32_t& ACivilite) override;
    bool ChoisirStatut(uint32_t& AStatut) override;
    bool ConfirmerStatut(bool& ARepercuter) override;
    TStatut ModifierStatut(uint32_t AProfesseur, uint32_t AStatut, bool ARepercuter) override;
    TStatutOu<uint32_t> CreerProfesseur(const QString& ANom, const QString& APrenom) override;
    void DetailCours(uint32_t AProfesseur, const QString& ASousFamille) override;
    TStatut ProtegePourConnecte(uint32_t AProfesseur) override;
    void SupprimerProfesseurs(const std::vector<uint32_t>& ARelations) override;
    void Trier() override;

    TCatalogueColonnes* Catalogue() override;
    // The main window's screen-size class, which its layouts read widths from.
    int32_t ClasseResolution() override;

    Possede<ISaisieCelluleListe> Saisie(TOzMCustomAbstractList* AListe, int32_t ACol, int32_t ARow) override;
    Possede<TBoutonOeil> CreerBoutonOeil(TSXSkinListe& AListe) override;
    void MontrerMenu(QMenu& AMenu, const QPoint& APoint) override;
    void Executer(TSXSkinFormArrondie& ADialogue) override;

private:
    TBaseXiOV& FBase;
    TFicheSelection& FFicheSelection;
    TParametresUtilisateur& FParametres;
    std::function<TModeleOccupation*()> FModeleOccupation;
    TRubriquesDeployeesParametres FRubriques;
    Possede<IParametresUtilisateurClient> FClient;
};

} // namespace orv
