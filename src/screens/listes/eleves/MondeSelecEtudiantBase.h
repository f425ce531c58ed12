#pragma once
// The box that assigns students to promotions answered over the open base: its classes, groups
// and students, the student queries at a date, the texts in the user's labels, the assignment
// check, the student service, the student list's selection and the application's boxes.
// Threads: the user-interface thread only.

#include "screens/listes/eleves/FicheSelecEtudiant.h"

namespace orv {

class TBaseXiOV;
struct IParametresUtilisateurClient;

class TMondeSelecEtudiantBase : public IMondeSelecEtudiant
{
public:
    // Both outlive the world.
    TMondeSelecEtudiantBase(TBaseXiOV& ABase, const IParametresUtilisateurClient& AParametres)
        : FBase(ABase), FParametres(AParametres)
    {
    }

    std::vector<std::pair<uint32_t, QString>> Ressources(bool AGroupes) override;
    TypeGenreRessource Genre(uint32_t ARessource) override;
    std::vector<uint32_t> TousLesEleves() override;
    std::vector<uint32_t> ElevesAvec(bool AGroupes, TDateTime ADate) override;
    std::vector<uint32_t> ElevesSans(bool AGroupes, TDateTime ADate) override;
    std::vector<uint32_t> ElevesDeRessource(uint32_t ARessource, TDateTime ADate) override;
    bool PresentDansToutes(uint32_t AEleve, const std::vector<uint32_t>& APromotions, TDateTime ADate) override;
    bool PresentDansLaPartitionDuTD(uint32_t AEleve, uint32_t ATD, TDateTime ADate) override;
    std::vector<uint32_t> TrierEleves(const std::set<uint32_t>& AEleves) override;
    QString Texte(uint32_t AEleve, int32_t AColonne, TDateTime ADate) override;
    uint32_t FiltrerAffectables(std::set<uint32_t>& AEleves, const std::vector<uint32_t>& APromotions,
                                TDateTime ADate) override;
    std::set<uint32_t> Affecter(const std::vector<uint32_t>& AEleves, const std::vector<uint32_t>& APromotions,
                                TDateTime ADate) override;
    void Informer(const QString& ATexte) override;
    void SelectionnerEleves(const std::vector<uint32_t>& AEleves) override;
    void AvecPatience(const std::function<void()>& ATravail) override;

private:
    TBaseXiOV& FBase;
    const IParametresUtilisateurClient& FParametres;
};

} // namespace orv
