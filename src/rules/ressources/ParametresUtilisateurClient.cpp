#include "rules/ressources/ParametresUtilisateurClient.h"

#include "users/parametres/ParametresUtilisateur.h"

namespace orv {

namespace {

class TClientParametresUtilisateur : public IParametresUtilisateurClient
{
public:
    explicit TClientParametresUtilisateur(TParametresUtilisateur& AParametres) : P(AParametres) {}

    bool FiltrageDonneesActif() const override { return P.FiltrageDonneesActif(); }
    const TypeLibellesAffichage& LibellesAffichage() const override { return P.LibellesAffichage; }
    const TypeChampsTri& ChampsTri() const override { return P.ParamsChampsTri; }
    const TParametresUtilisateurAffichageTri& TriAffichage() const override { return P.TriAffichage; }
    uint32_t RangFamilleCourante(TypeGenreFamilles AGenre) const override { return P.GetRangFamilleCourante(AGenre); }
    bool AfficherValeursActualisees() const override { return P.AfficherValeursActualisees(); }
    TypeAffichageRealiseSemaineConcernee AffichageRealiseSemaineConcernee() const override
    {
        return P.AffichageRealiseSemaineConcernee();
    }
    TypeGenreAffichageVolumeRestant GenreAffichageVolumeRestant() const override
    {
        return P.GenreAffichageVolumeRestant();
    }
    TypeDomaine DomaineAffichage() const override { return P.DomaineAffichage(); }

private:
    TParametresUtilisateur& P;
};

} // namespace

std::unique_ptr<IParametresUtilisateurClient> ClientParametresUtilisateur(TParametresUtilisateur& AParametres)
{
    return std::make_unique<TClientParametresUtilisateur>(AParametres);
}

} // namespace orv
