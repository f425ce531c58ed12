#pragma once
// The selection rows' view of the base it is built over: subjects, resources, families, sites, rooms and
// course types read from its in-memory tables. What comes from the connected user's settings
// (visibility, extracted subjects) and from screens of later layers (the public's teaching
// team, the subjects of its cursus, the message categories, students' parts) is handed in as hooks; without them every subject is
// visible and extracted, no resource is hidden, and the team and cursus are empty.
//
//   TSourceSelectionBase source(base);
//   source.Crochets.EquipeDuPublic = [&](uint32_t p) { return EnseignantsDeRessource(equipe, p, true, SemainesAnnee, false); };
//   TContexteSelection ctx(source, &fiche, etat, TypeGenreSelection::SelectionSalles);   // etat: the caller's TEtatSelection

#include "rules/selection/SourceSelection.h"

#include <functional>

namespace orv {

class TBaseXiOV;

struct TCrochetsSourceSelection
{
    std::function<bool(uint32_t AMatiere)> MatiereVisible;
    std::function<bool(uint32_t AMatiere)> MatiereExtraite;
    std::function<bool(uint32_t ARessource)> RessourceMasquee;
    std::function<TNumerosSelection(uint32_t APublic)> EquipeDuPublic;
    std::function<TNumerosSelection(uint32_t APublic, bool AAffectees)> MatieresDuCursus;
    std::function<TNumerosSelection()> TypesDeCoursDuCursus;
    std::function<TNumerosSelection()> CategoriesCourriers;
    std::function<TNumerosSelection(uint32_t AEleve)> PartiesDEleve;
    std::function<bool(uint32_t APartie1, uint32_t APartie2)> PartiesRattachees;
};

class TSourceSelectionBase : public ISourceSelection
{
public:
    explicit TSourceSelectionBase(TBaseXiOV& ABase);
    // Over the base ABase answers at each call: a long-lived source that follows the bases opened
    // one after the other (the program's selection dialog's, handed the program's open base).
    // A read while ABase answers none raises EExceptionAucuneBaseOuverte.
    explicit TSourceSelectionBase(std::function<TBaseXiOV*()> ABase);

    TCrochetsSourceSelection Crochets;

    TNumerosSelection MatieresParNom() override;
    TNumerosSelection MatieresParCode() override;
    QString LibelleMatiere(uint32_t AMatiere) override;
    QString CodeMatiere(uint32_t AMatiere) override;
    bool MatiereVisible(uint32_t AMatiere) override;
    bool MatiereExtraite(uint32_t AMatiere) override;
    TNumerosSelection MatieresDuProfesseur(uint32_t AProfesseur) override;
    TNumerosSelection MatieresDuCursus(uint32_t APublic, bool AAffecteesAuPublic) override;
    TNumerosSelection MatieresAPartirDe(const QString& ATexte, bool AParCode) override;

    TNumerosSelection RessourcesDuGenre(TypeGenreRessource AGenre) override;
    TNumerosSelection RessourcesAPartirDe(TypeGenreRessource AGenre, const QString& ATexte) override;
    TypeGenreRessource GenreRessource(uint32_t ARessource) override;
    QString NomRessource(uint32_t ARessource) override;
    bool RessourceMasquee(uint32_t ARessource) override;
    bool RessourceExtraite(uint32_t ARessource) override;
    bool RessourceProtegee(uint32_t ARessource) override;
    uint32_t Proprietaire(uint32_t ARessource) override;
    uint32_t RangParNom(uint32_t ARessource) override;
    uint32_t RangParGenreNomCode(uint32_t ARessource) override;
    uint32_t RangRelationPropre(uint32_t ARessource) override;
    int32_t EffectifSaisi(uint32_t ASalle) override;
    int32_t NombreSalles(uint32_t ASalle) override;
    int32_t TauxOccupation(uint32_t ASalle) override;
    uint32_t GroupeDeSalles(uint32_t ASalle) override;
    int32_t OrdreSite(uint32_t ASalle) override;
    uint32_t SiteDeRessource(uint32_t ARessource) override;
    bool ColonneSitesAffichee() override;
    int32_t EffectifSelonGestion(uint32_t ARessource) override;
    uint32_t ClasseDePartie(uint32_t APartie) override;
    uint32_t PartitionDePartie(uint32_t APartie) override;
    uint32_t RangPartition(uint32_t APartition) override;
    uint32_t RangPartieDansPartition(uint32_t APartie) override;
    TNumerosSelection PartitionsDeClasse(uint32_t AClasse, TypeGenreRessource AGenreParties) override;
    TNumerosSelection PartiesDePartition(uint32_t APartition) override;
    TNumerosSelection RessourcesLiees(uint32_t ARessource) override;
    TNumerosSelection PartiesDEleve(uint32_t AEleve) override;
    bool PartiesRattachees(uint32_t APartie1, uint32_t APartie2) override;
    bool RelationDeRang(uint32_t ARang, uint32_t& ARessource1, uint32_t& ARessource2) override;
    bool ProfesseurDeLaMatiere(uint32_t AProfesseur, uint32_t AMatiere) override;
    TNumerosSelection EquipeDuPublic(uint32_t APublic) override;

    TNumerosSelection FamillesDuGenre(TypeGenreFamilles AGenre) override;
    QString NomFamille(uint32_t AFamille) override;
    TNumerosSelection SousFamilles(uint32_t AFamille) override;
    QString NomSousFamille(uint32_t ASousFamille) override;
    TNumerosSelection SousFamillesDElement(uint32_t AFamille, uint32_t AElement, TypeGenreFamilles AGenre) override;
    TNumerosSelection ElementsDeSousFamille(uint32_t AFamille, uint32_t ASousFamille, TypeGenreFamilles AGenre) override;

    TNumerosSelection CategoriesCourriers() override;
    TNumerosSelection TypesDeCours() override;
    TNumerosSelection TypesDeCoursDuCursus() override;

private:
    TBaseXiOV& BaseLue() const;

    TBaseXiOV* FBaseFixe = nullptr;
    std::function<TBaseXiOV*()> FBaseSuivie;
};

} // namespace orv
