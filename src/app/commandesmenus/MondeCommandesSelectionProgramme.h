#pragma once
// TMondeCommandesSelectionProgramme: the selection commands' world over the open base and the
// menu commands' context: the current list's selected resources, the records, the rights and
// protections, the room-count check, the time grid, the numeric, text, site, civility and
// password-length windows, the calendars, the family chooser, the subject tick dialog, the check
// of shared students, the course sheet, the information box and the waiting box, the services' client wrappers (each
// resource a wrapper refuses is answered back) and the lists' re-sort and refresh.
//
// Threads: the user-interface thread only.

#include "screens/listes/edition/CommandesSelectionRessources.h"

namespace orv {

class IContexteCommandesMenus;
class TBaseXiOV;
class TContexteOperationsCoursProgramme;
class TFicheSelection;

class TMondeCommandesSelectionProgramme : public IMondeCommandesSelection
{
public:
    // All outlive this object; ADialogue is the selection dialog its choices open;
    // AOperationsCours (the course sheet's) may be null. ATriMatieres
    // keeps the subject dialog's sort between commands (none: by name at each opening).
    TMondeCommandesSelectionProgramme(IContexteCommandesMenus& AContexte, TBaseXiOV& ABase, TFicheSelection& ADialogue,
                                      TContexteOperationsCoursProgramme* AOperationsCours = nullptr,
                                      int32_t* ATriMatieres = nullptr);

    TypeGenreListe GenreListe() override;
    std::vector<uint32_t> RessourcesSelectionnees() override;
    bool LireRessource(uint32_t ARessource, TypeRessource& ALu) override;
    QString NomRessource(uint32_t ARessource) override;
    TypeGenreRessource GenreRessourceCourante() override;
    bool Droit(TypeDroitCommandeSelection ADroit) override;
    bool Protegee(uint32_t ARessource) override;
    uint32_t GroupeDeSalle(uint32_t ASalle) override;
    int32_t VerifierNombreSalles(uint32_t ASalle, uint32_t ANombre) override;
    uint32_t PlacesParJour() override;
    uint32_t PlacesParSemaine() override;
    uint32_t PlacesParHeure() override;
    uint32_t JoursOuvres() override;
    int32_t LongueurMotDePasse() override { return FLongueurMotDePasse; }
    void DefinirLongueurMotDePasse(int32_t ALongueur) override { FLongueurMotDePasse = ALongueur; }
    std::optional<int32_t> Choisir(const QString& ATitre, const QStringList& ALignes) override;
    std::optional<int32_t> SaisirNombre(const QString& ATitre, const QString& ALibelle, int32_t AInitiale, int32_t AMin,
                                        int32_t AMax) override;
    std::optional<QString> SaisirMotDePasse(const QString& ATitre, const QString& ALibelle, int32_t ALongueurMax) override;
    std::optional<int32_t> ChoisirLongueurMotDePasse(int32_t AInitiale) override;
    std::optional<uint32_t> ChoisirSite() override;
    std::optional<uint32_t> ChoisirCivilite() override;
    QString TexteDuree(uint32_t APlaces) override;
    void Informer(const QString& AMessage, const QString& ATitre) override;
    void ExecuterAvecAttente(const QString& ATexte, const std::function<void()>& AAction) override;
    TRefusCommandeSelection Modifier(TypeChampCommandeSelection AChamp, const std::vector<uint32_t>& ARessources,
                                   uint32_t AValeur) override;
    TRefusCommandeSelection ModifierMotDePasse(const std::vector<uint32_t>& ARessources, const QString& AMotDePasse) override;
    uint32_t GenererMotsDePasse(const std::vector<uint32_t>& ARessources, int32_t ALongueur) override;
    std::vector<std::pair<uint32_t, QString>> Calendriers() override;
    bool ChoisirFamilles() override;
    TRefusCommandeSelection ModifierLiensSelonEleves(const std::vector<uint32_t>& AClasses, bool AAvecEleves) override;
    void ModifierMatieres(const std::vector<uint32_t>& AProfesseurs) override;
    TStatut AffecterMatieresEnseignees(const std::vector<uint32_t>& AProfesseurs) override;
    void Retrier(TypeChampCommandeSelection AChamp) override;
    void ActualiserLignes() override;
    bool AffichageAvecListe() override;
    void RafraichirAffichage() override;
    int32_t NombreCoursFicheCours() override;
    void ActualiserRubriquesFicheCours() override;

private:
    IContexteCommandesMenus& FContexte;
    TBaseXiOV& FBase;
    TFicheSelection& FDialogue;
    TContexteOperationsCoursProgramme* FOperationsCours;
    int32_t* FTriMatieres;
    // The generated passwords' length of this run (the web publication's setting is not kept
    // by this version).
    int32_t FLongueurMotDePasse = 0;
    // A command changed the column the current list is sorted on: the next refresh sorts it.
    bool FRetriAttendu = false;
};

} // namespace orv
