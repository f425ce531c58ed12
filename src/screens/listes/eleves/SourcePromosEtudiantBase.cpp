#include "screens/listes/eleves/SourcePromosEtudiantBase.h"

#include "business/effectifs/EffectifCalcule.h"
#include "business/familles/Familles.h"
#include "domain/enums/Enumerations.h"
#include "domain/matieres/Famille.h"
#include "domain/ressources/Partition.h"
#include "domain/ressources/Ressource.h"
#include "screens/listes/ressources/RequetesListesRessources.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesEleves.h"
#include "timetable/visu/RequetesVisuEleve.h"

#include <algorithm>

namespace orv {

namespace RPromos = RequetesListesRessources;

TSourcePromosEtudiantBase::TSourcePromosEtudiantBase(TBaseXiOV& ABase, TContexteListesRessources AContexte)
    : FBase(ABase), FContexte(std::move(AContexte))
{
    CompleterContexteListesRessources(FContexte);
}

std::vector<uint32_t> TSourcePromosEtudiantBase::Promotions(bool AExtraites)
{
    std::vector<uint32_t> promos = RPromos::NumerosRessourcesVisualisablesDuGenre(TypeGenreRessource::Classe, AExtraites);
    TXiRessource* ressources = FBase.XiRessource();
    promos.erase(std::remove_if(promos.begin(), promos.end(),
                                [ressources](uint32_t ANumero) {
                                    return ressources->GenreRessourceNumero(ANumero) != TypeGenreRessource::Classe;
                                }),
                 promos.end());
    return promos;
}

std::vector<uint32_t> TSourcePromosEtudiantBase::TDsOptionsDePromotion(uint32_t APromotion)
{
    return RPromos::PartiesDeClasse(APromotion);
}

bool TSourcePromosEtudiantBase::Ressource(uint32_t ANumero, TypeRessourcePromoEtudiant& ARessource)
{
    TypeRessource r;
    if (!RPromos::LireRessource(ANumero, r))
        return false;
    ARessource = {};
    ARessource.Genre = FBase.XiRessource()->GenreRessourceNumero(ANumero);
    ARessource.Nom = r.Nom;
    ARessource.Code = r.Code;
    ARessource.NumeroClasse = ARessource.Genre == TypeGenreRessource::Classe ? ANumero : RPromos::NumeroClasseDeRessource(ANumero);
    ARessource.NumeroRelation = RPromos::NumeroRelation(ARessource.NumeroClasse, ANumero);
    ARessource.EstExtrait = ARessource.NumeroRelation != 0 && RPromos::RelationEstExtraite(ARessource.NumeroRelation);
    if (ARessource.Genre == TypeGenreRessource::Classe) {
        ARessource.AvecParties = RPromos::NombrePartiesDeRessource(ANumero) > 0;
    } else {
        ARessource.NumeroPartition = RPromos::NumeroPartitionDeRessource(ANumero);
        TypePartition partition;
        if (ARessource.NumeroPartition != 0 && RPromos::LirePartition(ARessource.NumeroPartition, partition)) {
            ARessource.NomPartition = partition.Nom;
            ARessource.CouleurPartie = uint32_t(partition.CouleurParties);
        }
    }
    return true;
}

bool TSourcePromosEtudiantBase::TousPresents(const std::vector<uint32_t>& AEleves, uint32_t ARessource, TDateTime ADate)
{
    return FBase.RequetesEleves()->TousLesElevesSontPresentsDansLaPromoALaDate(AEleves, ARessource, ADate);
}

bool TSourcePromosEtudiantBase::AuMoinsUnPresent(const std::vector<uint32_t>& AEleves, uint32_t ARessource,
                                                 TDateTime ADate)
{
    return FBase.RequetesEleves()->AuMoinsUnEleveEstPresentDansLaPromoALaDate(AEleves, ARessource, ADate);
}

bool TSourcePromosEtudiantBase::UnePartieAffectee(const std::vector<uint32_t>& AEleves, uint32_t APromotion,
                                                  TDateTime ADate)
{
    return FBase.RequetesEleves()->AuMoinsUnePartieDeLaPromoEstAffecteeAuTableauEleve(AEleves, APromotion, ADate);
}

QString TSourcePromosEtudiantBase::DateEntree(uint32_t AEleve, uint32_t ARessource, TDateTime ADate)
{
    return FBase.RequetesVisuEleve()->StrDateEntree(AEleve, ARessource, ADate);
}

QString TSourcePromosEtudiantBase::DateSortie(uint32_t AEleve, uint32_t ARessource, TDateTime ADate)
{
    return FBase.RequetesVisuEleve()->StrDateSortie(AEleve, ARessource, ADate);
}

int32_t TSourcePromosEtudiantBase::Effectif(uint32_t ARessource, TDateTime ADate)
{
    return int32_t(TCacheEffectifCalcule::Get(ARessource, ADate));
}

int32_t TSourcePromosEtudiantBase::EffectifSemainesAffichees(uint32_t ARessource)
{
    return int32_t(TCacheEffectifCalcule::Get(ARessource, FContexte.DomaineAffichage));
}

bool TSourcePromosEtudiantBase::FamilleDePromotionsExiste(uint32_t AFamille)
{
    return AFamille != 0 && FBase.XiFamille()->EstUneFamilleDuGenre(AFamille, TypeGenreFamilles::GF_Classes);
}

std::vector<uint32_t> TSourcePromosEtudiantBase::RubriquesDeRessource(uint32_t AFamille, uint32_t ARessource)
{
    return RPromos::SousFamillesDeRessource(AFamille, ARessource, TypeGenreFamilles::GF_Classes);
}

uint32_t TSourcePromosEtudiantBase::RelationFamille(uint32_t ARubrique, uint32_t ARessource)
{
    return NumeroRelationFamille(ARubrique, ARessource, TypeGenreFamilles::GF_Classes);
}

QString TSourcePromosEtudiantBase::NomRubrique(uint32_t ARubrique)
{
    return RPromos::NomSousFamille(ARubrique);
}

bool TSourcePromosEtudiantBase::RubriqueDeployee(uint32_t ARubrique)
{
    return FContexte.Rubriques && FContexte.Rubriques->EstDeployee(ARubrique);
}

bool TSourcePromosEtudiantBase::RessourceVisible(uint32_t ARessource)
{
    return !FContexte.VisibleSelonFiltrage || FContexte.VisibleSelonFiltrage(ARessource);
}

bool TSourcePromosEtudiantBase::PromotionDeployeeDansBase(uint32_t APromotion)
{
    return RPromos::RessourceEstDeployee(APromotion, true);
}

} // namespace orv
