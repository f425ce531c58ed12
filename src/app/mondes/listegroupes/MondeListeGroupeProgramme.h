#pragma once
// TMondeListeGroupeProgramme: the group list's world over the open base: the connected user's
// settings, the common columns' world over the group list shown (the room list's, told the
// group kinds) and the services' client wrappers, the row table's context (the user's settings
// and the students' visibility), the column catalogue of the user's settings file, the group
// services, the occupancy pop-up and the display engine. Its family (CreerEcransListeGroupes) makes it when a
// base has opened and frees it before the base closes.
//
// Threads: the user-interface thread only.

#include "app/mondes/hote/HoteEcranProgramme.h"
#include "app/mondes/listesalles/MondeListeRessourcesProgramme.h"
#include "app/mondes/listegroupes/ContextePersonnesProgramme.h"
#include "app/mondes/listesalles/MondeListeSalleProgramme.h"
#include "screens/listes/groupes/MondeListeGroupe.h"

namespace orv {

class TFicheSelection;

// The common columns' world over the group list shown.
class TMondeColonnesGroupesProgramme : public TMondeColonnesSallesProgramme
{
public:
    using TMondeColonnesSallesProgramme::TMondeColonnesSallesProgramme;

    TypeGenreListe GenreListe() override { return TypeGenreListe::GL_Groupe; }
    TypeGenreRessource GenreRessource() override { return TypeGenreRessource::Groupe; }
    bool EstSalleDeGroupe(uint32_t) override { return false; }
    uint32_t CapaciteGroupeDeSalle(uint32_t) override { return 0; }
    bool AffichageComposante() override;
    uint32_t NombreSelectionnes() override;
};

class TMondeListeGroupeProgramme
    : public TMondeListeRessourcesProgramme<IMondeListeGroupe, TypeGenreOccupation::GOccup_Groupe, TypeEnumereListe::ListeAffichageGroupe>
{
public:
    // Both outlive this object.
    TMondeListeGroupeProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres, TFicheSelection& ASelection);
    ~TMondeListeGroupeProgramme() override;

    // The connected user's settings the lists read.
    TParametresUtilisateur& Parametres() { return FParametres; }
    IMondeColonnesRessource& Colonnes() override { return FColonnes; }
    IEnveloppesColonnesRessource& Enveloppes() override { return FEnveloppes; }
    // The owner dialog over the selected groups, followed by the re-sort of the group list the
    // displays show.
    TDialoguesColonnesRessource Dialogues() override;
    void DefinirListe(TSXSkinListe* AListe) override { FColonnes.DefinirListe(AListe); }
    const TContexteListesPersonnes& ContexteTable() override { return FContexte.Contexte(); }
    TypeColonneGroupe ColonneTri() override;
    void DefinirColonneTri(TypeColonneGroupe AColonne) override;
    bool AvecComposantes() override;
    void BasculerAvecComposantes() override;
    void AppliquerTriGroupes() override;
    bool GestionParEleves() override;
    bool ListeSelectionElevesDeployee() override;
    void AllerAffichage(const QString& AGroupe, const QString& AOnglet, const QString& AAffichage) override;
    QString HintOccupation() override;
    QString NomRessourceSelonLibelles(uint32_t ARessource) override { return FColonnes.NomRessource(ARessource); }
    void ReparerTriImpression(const std::vector<QString>& AColonnesAffichees) override;
    TStatutOu<uint32_t> CreerGroupe(const QString& ACode, const QString& ANom) override;
    void BasculerDeploiementGroupe(uint32_t AGroupe) override;
    bool SupprimerGroupes(const std::vector<uint32_t>& ARelations) override;

private:
    TBaseXiOV& FBase;
    TParametresUtilisateur& FParametres;
    TMondeColonnesGroupesProgramme FColonnes;
    TEnveloppesColonnesRessourceServices FEnveloppes{FBase};
    TContextePersonnesProgramme FContexte;
};

} // namespace orv
