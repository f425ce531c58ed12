#pragma once
// TMondeListeProfesseurProgramme: the teacher list's world over the open base: the connected
// user's settings and rights, the common columns' world over the teacher list shown (the room
// list's, told the teacher kinds, the civilities of the base and the teachers' password length)
// and the services' client wrappers, the column catalogue of the user's settings file, the
// apprenticeship-centre period texts, the teacher services, the family and occupancy pop-ups
// and the refresh of the current display. Its family (CreerEcransListeProfesseurs) makes it when a base has
// opened and frees it before the base closes.
//
// Threads: the user-interface thread only.

#include "app/mondes/hote/HoteEcranProgramme.h"
#include "app/mondes/listesalles/MondeListeRessourcesProgramme.h"
#include "app/mondes/listesalles/MondeListeSalleProgramme.h"
#include "platform/rtl/Possede.h"
#include "screens/listes/professeurs/MondeListeProfesseur.h"

#include <map>
#include <memory>

namespace orv {

class TControleCFA;
struct IParametresUtilisateurClient;

class TFicheSelection;

// The common columns' world over the teacher list shown.
class TMondeColonnesProfesseursProgramme : public TMondeColonnesSallesProgramme
{
public:
    TMondeColonnesProfesseursProgramme(TBaseXiOV& ABase, TFicheSelection& ADialogue)
        : TMondeColonnesSallesProgramme(ABase, ADialogue), FBaseProfs(ABase)
    {
    }

    TypeGenreListe GenreListe() override { return TypeGenreListe::GL_Professeur; }
    TypeGenreRessource GenreRessource() override { return TypeGenreRessource::Professeur; }
    bool EstSalleDeGroupe(uint32_t) override { return false; }
    uint32_t CapaciteGroupeDeSalle(uint32_t) override { return 0; }
    uint32_t NombreSelectionnes() override;
    int32_t LongueurMotDePasseProfesseur() override;
    std::vector<std::pair<uint32_t, QString>> Civilites() override;

private:
    TBaseXiOV& FBaseProfs;
};

class TMondeListeProfesseurProgramme
    : public TMondeListeRessourcesProgramme<IMondeListeProfesseur, TypeGenreOccupation::GOccup_Professeur, TypeEnumereListe::ListeAffichageProf>
{
public:
    // Both outlive this object.
    TMondeListeProfesseurProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres, TFicheSelection& ASelection);
    ~TMondeListeProfesseurProgramme() override;

    IMondeColonnesRessource& Colonnes() override { return FColonnes; }
    IEnveloppesColonnesRessource& Enveloppes() override { return FEnveloppes; }
    // The owner dialog, the family chooser and the preferred-diploma dialog over the selected
    // teachers, the subject tick dialog, the course detail of an apprenticeship column, and the
    // refresh after an SMS change, each over the teacher list the displays show.
    TDialoguesColonnesRessource Dialogues() override;
    void DefinirListe(TSXSkinListe* AListe) override;
    TContexteListesRessources ContexteTable() override;
    TypeColonneProf ColonneTri() override;
    void DefinirColonneTri(TypeColonneProf AColonne) override;
    int32_t ApportParDefaut() override;
    bool Droit(TypeDroitListeProfesseur ADroit) override;
    bool ActivationCFA() override;
    // The main window keeps no week-set object of its own: its week bar reads the base.
    void SignalerSemainesARafraichir() override {}
    std::vector<std::pair<uint32_t, QString>> FamillesDeProfesseurs() override;
    QString TexteCalculOccupation() override;
    TTextesPeriodeCFA TextesPeriodeCFA(uint32_t AProfesseur) override;
    void OublierTextesPeriodeCFA() override { FTextesCFA.clear(); }
    QString NomFamilleCourante() override { return NomFamilleParmi(FamillesDeProfesseurs()); }
    TypeDomaine DomainePresence(uint32_t AProfesseur) override;
    TypeDomaine DomaineIndisponibiliteTotale(uint32_t AProfesseur) override;
    QString TexteSemainePresence(uint32_t AProfesseur, uint32_t ASemaine) override;
    QString NomProfesseurSelonLibelles(uint32_t AProfesseur) override;
    TStatutOu<uint32_t> CreerProfesseur(const QString& ACode, const QString& ANom, const QString& APrenom,
                                        int32_t AApport) override;
    bool SupprimerProfesseurs(const std::vector<uint32_t>& ARelations) override;
    void ChoisirFamille(const QPoint& APoint) override { ChoisirFamilleDuGenre(TypeGenreFamilles::GF_Professeurs, APoint); }

private:
    TBaseXiOV& FBase;
    TParametresUtilisateur& FParametres;
    TRubriquesDeployeesParametres FRubriques;
    TMondeColonnesProfesseursProgramme FColonnes;
    TEnveloppesColonnesRessourceServices FEnveloppes{FBase};
    Possede<IParametresUtilisateurClient> FClient;
    Possede<TControleCFA> FControleCFA;
    // The period texts of each teacher, computed once per rebuild of the list (cleared when
    // the list changes): painting asks them for every visible cell.
    std::map<uint32_t, TTextesPeriodeCFA> FTextesCFA;
    // The sort the user chose last in the preferred-diploma dialog of the diplomas cell, kept
    // for the next one (shared with the dialogs the columns hold).
    std::shared_ptr<int32_t> FTriDiplomes = std::make_shared<int32_t>(0);
    // The sort the user chose last in the subject dialog of a teacher, kept for the next one (by
    // name at first: TriSelectionParNom), shared with the dialogs' closures like the one above.
    std::shared_ptr<int32_t> FTriMatieres = std::make_shared<int32_t>(-1);
};

} // namespace orv
