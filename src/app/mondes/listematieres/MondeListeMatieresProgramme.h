#pragma once
// TMondeListeMatieresProgramme: the subject list's world over the open base: the connected
// user's settings, rights and session access, the subject visibility of his settings file,
// the column catalogue, the skinned boxes and in-place inputs, the colour dialog and pickers,
// the family chooser, the owner dialog, the family pop-up of the global data module, the
// subject services and the confirmed deletion of subjects, and the display engine.
// Its family (CreerEcransListeMatieres) makes it when a base has opened and frees it before the base closes.
//
// Threads: the user-interface thread only.

#include "app/mondes/hote/HoteEcranProgramme.h"
#include "platform/rtl/Possede.h"
#include "screens/listes/matieres/AffichageMatieres.h"
#include "screens/listes/matieres/ecran/MondeListeMatieres.h"

#include <memory>

namespace orv {

class TCatalogueColonnes;
class TParametresUtilisateur;
class TRubriquesDeployeesParametres;

class TFicheSelection;

class TMondeListeMatieresProgramme : public THoteEcranProgramme<IMondeListeMatieres>
{
public:
    // Both arguments outlive this object.
    TMondeListeMatieresProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres, TFicheSelection& ASelection);
    ~TMondeListeMatieresProgramme() override;

    const TContexteMatieres& Matieres() override { return *FMatieres; }
    void RenseignerContexteTable(TContexteAffichageListeMatiere& AContexte) override;
    bool Droit(TypeDroitListeMatiere ADroit) override;
    TypeColonneMatiere ColonneTri() override;
    void DefinirColonneTri(TypeColonneMatiere AColonne) override;
    void ReparerTriImpression(const std::vector<QString>& AColonnesAffichees) override;
    bool CodeMatiereFacultatif() override;
    bool AvecCoefficients() override;
    std::vector<TFamilleMatiereListe> FamillesMatieres() override;
    TEnsembleColonnesLignes ColonnesVisibles() override;
    void AppliquerColonnes(TSXSkinListe& AListe) override;
    void PersonnaliserColonnes(TSXSkinListe& AListe) override;
    void ColonnesDeplacees(TSXSkinListe& AListe) override;
    void LargeurColonneChangee(TSXSkinListe& AListe, int32_t ANumero) override;
    bool SaisirReel(TOzMCustomAbstractList* AListe, int32_t ACol, int32_t ARow, const QString& AInvite, double AMin,
                    double AMax, TypeToucheDeValidation& AToucheFinale, double& AValeur) override;
    bool ChoisirCouleur(TColor& ACouleur) override;
    std::optional<int32_t> ChoisirLigne(const QString& ACaption, const QStringList& ALignes, const QRect& ARect) override;
    bool ChoisirSousFamilles(TSXSkinListe& AListe, int32_t ACol, int32_t ARow) override;
    bool ChoisirProprietaire(TSXSkinListe& AListe) override;
    void ChoisirFamilleDansPopUp(const QPoint& APoint, bool AAvecNouveau) override;
    void BasculerVisibilite(uint32_t AMatiere) override;
    uint32_t CreerMatiere(const QString& ACode, const QString& ALibelle) override;
    bool ModifierTexte(uint32_t AMatiere, TypeChampMatiere AChamp, const QString& AValeur) override;
    bool ModifierValeur(uint32_t AMatiere, TypeValeurMatiere AChamp, int32_t AValeur) override;
    void MettreAJourTauxOccupation() override;
    bool SupprimerMatieres(const std::vector<uint32_t>& AMatieres) override;

    // The user's column catalogue of the open base (null before it is read).
    TCatalogueColonnes* Catalogue();
    // The name of the subject family of the user's current rank (the family column's); empty
    // when the base has no family of that rank.
    QString NomFamilleCourante();

private:
    TBaseXiOV& FBase;
    TFicheSelection& FFicheSelection;
    TParametresUtilisateur& FParametres;
    Possede<IParametresUtilisateurClient> FClient;
    Possede<TContexteMatieres> FMatieres;
    Possede<TRubriquesDeployeesParametres> FRubriques;
};

} // namespace orv
