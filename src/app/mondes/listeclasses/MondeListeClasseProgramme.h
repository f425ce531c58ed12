#pragma once
// TMondeListeClasseProgramme: the promotion list's world over the open base: the connected
// user's settings and rights, the common columns' world over the promotion list shown (the room
// list's, told the promotion kinds) and the services' client wrappers, the column catalogue of
// the user's settings file, the folding of promotions and parts, the class, part and resource
// services, the family and occupancy pop-ups and the refresh of the current display.
// Its family (CreerEcransListeClasses) makes it when a base has opened and frees it before the base closes.
//
// Threads: the user-interface thread only.

#include "app/mondes/hote/HoteEcranProgramme.h"
#include "app/mondes/listesalles/MondeListeRessourcesProgramme.h"
#include "app/mondes/listesalles/MondeListeSalleProgramme.h"
#include "presentation/panneaux/ObjetDomainePrincipal.h"
#include "screens/listes/classes/ecran/MondeListeClasse.h"

namespace orv {

class TFicheSelection;

// The common columns' world over the promotion list shown.
class TMondeColonnesClassesProgramme : public TMondeColonnesSallesProgramme
{
public:
    using TMondeColonnesSallesProgramme::TMondeColonnesSallesProgramme;

    TypeGenreListe GenreListe() override { return TypeGenreListe::GL_Classe; }
    TypeGenreRessource GenreRessource() override { return TypeGenreRessource::Classe; }
    bool EstSalleDeGroupe(uint32_t) override { return false; }
    uint32_t CapaciteGroupeDeSalle(uint32_t) override { return 0; }
    uint32_t NombreSelectionnes() override;
};

class TMondeListeClasseProgramme
    : public TMondeListeRessourcesProgramme<IMondeListeClasse, TypeGenreOccupation::GOccup_Classe, TypeEnumereListe::ListeAffichageClasse>
{
public:
    // The three outlive this object; AObjetDomaine answers the main window's week panel object
    // (null: no main window, no calendar followed).
    TMondeListeClasseProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres, TFicheSelection& ASelection,
                               TSourceObjetDomainePrincipal AObjetDomaine);
    ~TMondeListeClasseProgramme() override;

    // ---- IMondeColonnesClasse
    IMondeColonnesRessource& Colonnes() override { return FColonnes; }
    IEnveloppesColonnesRessource& Enveloppes() override { return FEnveloppes; }
    // The owner dialog and the family chooser over the selected promotions and parts, each
    // followed by the re-sort or the remaking of the promotion list the displays show.
    TDialoguesColonnesRessource Dialogues() override;
    TypeColonneClasse ColonneTri() override;
    QString NomFamilleCourante() override { return NomFamilleParmi(FamillesDeClasses()); }
    TypeDomaine DomainePresence(uint32_t ARessource) override;
    TypeDomaine DomaineIndisponibiliteTotale(uint32_t ARessource) override;
    QString TexteSemainePresence(uint32_t ARessource, uint32_t ASemaine) override;
    bool CurseurSurBoutonDeploiement(const TOzMCustomAbstractList& AListe, int32_t ACol, int32_t ARow,
                                     int32_t ALargeur) override;
    bool ChoisirCursusDePromo(uint32_t APromotion, uint32_t ANumeroCalendrier) override;
    TStatut RenommerPartition(uint32_t APartition, const QString& ANom) override;
    TStatutOu<uint32_t> CreerPromotion(const QString& ACode, const QString& ANom) override;
    void MarquerPromotionExtraite(uint32_t APromotion) override;

    // ---- IMondeListeClasse
    void DefinirListe(TSXSkinListe* AListe) override { FColonnes.DefinirListe(AListe); }
    TContexteListesRessources ContexteTable() override;
    void DefinirColonneTri(TypeColonneClasse AColonne) override;
    TypeColonneClasse ColonneTriImpression() override;
    void DefinirColonneTriImpression(TypeColonneClasse AColonne) override;
    bool AfficherPartitionDansListe() override;
    bool AvecComposantes() override;
    void BasculerAvecComposantes() override;
    bool ListeSelectionElevesDeployee() override;
    bool Droit(TypeDroitListeClasse ADroit) override;
    void SuivreCalendrier(uint32_t ACalendrier) override;
    std::vector<std::pair<uint32_t, QString>> FamillesDeClasses() override;
    TConfigurationListeClasse ConfigurationColonnes() override;
    bool GestionParEleves() override;
    QString NomClasseSelonLibelles(uint32_t AClasse) override;
    void BasculerDeploiementPromotion(uint32_t AClasse, bool AAvecPartitions) override;
    void ModifierDeploiementPartition(uint32_t APartition, bool ADeployee) override;
    bool SupprimerRessourcesAvecConfirmation(const std::vector<uint32_t>& ARelations, bool& AConfirme) override;
    bool SupprimerPartiesAvecConfirmation(const std::vector<uint32_t>& AParties, bool ADejaConfirme) override;
    void ChoisirFamille(const QPoint& APoint) override { ChoisirFamilleDuGenre(TypeGenreFamilles::GF_Classes, APoint); }

private:
    TBaseXiOV& FBase;
    TParametresUtilisateur& FParametres;
    TRubriquesDeployeesParametres FRubriques;
    TMondeColonnesClassesProgramme FColonnes;
    TEnveloppesColonnesRessourceServices FEnveloppes{FBase};
    TSourceObjetDomainePrincipal FObjetDomaine;
};

} // namespace orv
