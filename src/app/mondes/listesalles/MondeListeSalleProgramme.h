#pragma once
// TMondeListeSalleProgramme: the room list's world over the open base: the connected user's
// settings and rights, the common columns' world over the room list shown (its access mode,
// in-place inputs over its cells, the selection dialog, the boxes) and the services' client
// wrappers, the column catalogue of the user's settings file, the room services, the family and
// occupancy pop-ups and the refresh of the current display. Its family (CreerEcransListeSalles) makes it when a
// base has opened and frees it before the base closes.
//
// Threads: the user-interface thread only.

#include "app/mondes/hote/HoteEcranProgramme.h"
#include "app/mondes/listesalles/MondeListeRessourcesProgramme.h"
#include "screens/listes/colonnes/EnveloppesColonnesRessourceServices.h"
#include "screens/listes/colonnes/MondeColonnesRessource.h"
#include "screens/listes/ressources/RubriquesDeployeesParametres.h"
#include "screens/listes/salles/ecran/MondeListeSalle.h"

namespace orv {

class TOzMStringList;
class TParametresUtilisateur;

// The common columns' world over the room list shown and the open base; the host's part (access,
// alert, beep) is THoteEcranProgramme's.
class TFicheSelection;

class TMondeColonnesSallesProgramme : public THoteEcranProgramme<IMondeColonnesRessource>
{
public:
    // ADialogue: the selection dialog the column choices open; both outlive the world.
    TMondeColonnesSallesProgramme(TBaseXiOV& ABase, TFicheSelection& ADialogue)
        : THoteEcranProgramme(ABase), FBase(ABase), FDialogue(ADialogue)
    {
    }
    void DefinirListe(TSXSkinListe* AListe) { FListe = AListe; }

    TypeGenreListe GenreListe() override { return TypeGenreListe::GL_Salle; }
    TypeGenreRessource GenreRessource() override { return TypeGenreRessource::Salle; }
    bool AvecCreation() override;
    bool EnEditionDirecte() override { return true; }
    bool Droit(TypeDroitColonne ADroit) override;
    bool RessourceProtegee(uint32_t ARessource) override;
    QString NomRessource(uint32_t ARessource) override;
    QString NomProprietaire(uint32_t ARessource) override;
    bool LireRessource(uint32_t ARessource, TypeRessource& ALu) override;
    bool EstSalleDeGroupe(uint32_t ASalle) override { return GroupeDeSalle(ASalle) != 0; }
    uint32_t CapaciteGroupeDeSalle(uint32_t ASalle) override;
    bool RessourceUtiliseeParCursus(uint32_t) override { return false; }
    QString LibelleLong(uint32_t ARessource) override;
    bool AffichageComposante() override { return false; }
    uint32_t NombreSelectionnes() override;
    uint32_t PlacesParJour() override;
    uint32_t PlacesParHeure() override;
    uint32_t PlacesParSemaine() override;
    uint32_t JoursOuvres() override;
    int32_t LongueurMotDePasseProfesseur() override { return 0; }
    QString TexteDuree(uint32_t APlaces) override { return QString::number(APlaces); }
    std::vector<std::pair<uint32_t, QString>> Calendriers() override { return {}; }
    std::vector<std::pair<uint32_t, QString>> Sites() override;
    std::vector<std::pair<uint32_t, QString>> Civilites() override { return {}; }
    bool BasculerVisibilite(uint32_t ARessource) override;
    void ActualiserApresVisibilite() override;
    void RafraichirFicheCoursUnique() override {}
    TSaisieCellule SaisirTexteCellule(const TypeInfosEdition& AEdition, int32_t ALongueurMax, bool AObligatoire,
                                      bool AMotDePasse, QString& ATexte) override;
    TSaisieCellule SaisirEntier(const TypeInfosEdition& AEdition, int32_t AMin, int32_t AMax, const QString& AMessage,
                                int32_t& AValeur) override;
    TSaisieCellule SaisirDuree(const TypeInfosEdition& AEdition, int32_t AMaxMinutes, int32_t& AMinutes) override;
    TChoixSelection Choisir(const QString& ATitre, const QStringList& ALignes, int32_t ALargeurColonne) override;
    bool ConfirmerAvecTitre(const QString& AMessage, const QString& ATitre) override;

private:
    uint32_t GroupeDeSalle(uint32_t ASalle);
    TOzMStringList* Grille() const;

    TBaseXiOV& FBase;
    TFicheSelection& FDialogue;
    TSXSkinListe* FListe = nullptr;
};


class TMondeListeSalleProgramme
    : public TMondeListeRessourcesProgramme<IMondeListeSalle, TypeGenreOccupation::GOccup_Salle, TypeEnumereListe::ListeAffichageSalle>
{
public:
    // Both outlive this object.
    TMondeListeSalleProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres, TFicheSelection& ASelection);
    ~TMondeListeSalleProgramme() override;

    IMondeColonnesRessource& Colonnes() override { return FColonnes; }
    IEnveloppesColonnesRessource& Enveloppes() override { return FEnveloppes; }
    // The family chooser over the selected rooms and the access-rights dialog of one room, each
    // followed by the refresh of the room list the displays show.
    TDialoguesColonnesRessource Dialogues() override;
    void DefinirListe(TSXSkinListe* AListe) override { FColonnes.DefinirListe(AListe); }
    TContexteListesRessources ContexteTable() override;
    TypeColonneSalle ColonneTri() override;
    void DefinirColonneTri(TypeColonneSalle AColonne) override;
    uint32_t EffectifSallesParDefaut() override;
    bool AvecComposantes() override;
    void BasculerAvecComposantes() override;
    bool Droit(TypeDroitListeSalle ADroit) override;
    std::vector<std::pair<uint32_t, QString>> FamillesDeSalles() override;
    QString NomFamilleCourante() override { return NomFamilleParmi(FamillesDeSalles()); }
    bool SitesAffiches() override;
    QString HintOccupation() override;
    QString NomSalleSelonLibelles(uint32_t ASalle) override;
    void ReparerTriImpression(const std::vector<QString>& AColonnesAffichees) override;
    TStatutOu<uint32_t> CreerSalle(const QString& ACode, const QString& ANom, uint32_t AEffectif) override;
    TStatut ModifierAccessibleALaReservation(uint32_t ASalle, bool AValeur) override;
    void EditerDocumentsJoints(uint32_t ASalle) override;
    bool SupprimerSalles(const std::vector<uint32_t>& ARelations) override;
    void ChoisirFamille(const QPoint& APoint) override { ChoisirFamilleDuGenre(TypeGenreFamilles::GF_Salles, APoint); }

private:
    TBaseXiOV& FBase;
    TParametresUtilisateur& FParametres;
    TRubriquesDeployeesParametres FRubriques;
    TMondeColonnesSallesProgramme FColonnes;
    TEnveloppesColonnesRessourceServices FEnveloppes{FBase};
};

} // namespace orv
