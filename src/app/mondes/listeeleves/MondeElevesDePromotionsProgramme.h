#pragma once
// TMondeElevesDePromotionsProgramme: the world of the student selection list and of the
// students of promotions over the open base: the student list's world, and the resources of
// the promotion or group list's relations, their names and count, the school year and the
// user's display weeks, the unfolding of the selection list in the user's settings, the layout
// and refresh of the main window's current display and of its primary list, and the student
// service's removals from promotions (from a date, or as if never in) under a waiting box after
// the confirmation. Each screen's family makes one when a base has opened.
//
// Threads: the user-interface thread only.

#include "app/mondes/listeeleves/MondeFicheListeEtudiantsProgramme.h"
#include "screens/listes/eleves/MondeElevesDePromotions.h"

namespace orv {

class TFicheSelection;

class TMondeElevesDePromotionsProgramme final : public TMondeFicheListeEtudiantsProgramme,
                                                public IMondeElevesDePromotions
{
public:
    // All three outlive this object.
    TMondeElevesDePromotionsProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres,
                                      IMondeListesEtudiants& ALignes, TFicheSelection& ASelection);

    std::vector<uint32_t> RessourcesDesRelations(const std::vector<uint32_t>& ARelations) override;
    QString NomRessource(uint32_t ARessource) override;
    QString TexteNombreElements(TypeGenreListe AGenre, const std::vector<uint32_t>& ARessources) override;
    void MettreAJourListePrimaire(const std::vector<uint32_t>& ARelations) override;
    bool GestionParEleves() override;
    TypeDomaine DomaineAffichage() override;
    TDateTime PremiereDate() override;
    TDateTime DerniereDate() override;
    bool ListeSelectionElevesDeployee() override;
    void DefinirListeSelectionElevesDeployee(bool AValeur) override;
    void RetaillerAffichageCourant() override;
    void RafraichirCadreCourant() override;
    bool ConfirmerSortie(TDateTime& ADate, bool& ASortir) override;
    void ExecuterSousAttente(const std::function<void()>& ATravail) override;
    TStatut SortirElevesALaDate(const std::vector<uint32_t>& AEleves, TDateTime ADate,
                                const std::vector<uint32_t>& ARessources) override;
    TStatut RetirerEleves(const std::vector<uint32_t>& AEleves, const std::vector<uint32_t>& ARessources) override;

private:
    TBaseXiOV& FBaseEleves;
    TParametresUtilisateur& FParametresEleves;
};

} // namespace orv
