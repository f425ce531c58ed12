/*
 * Gives the resource rules a narrow view of the user's parameters, through an interface instead of
 * the whole TParametresUtilisateur. Reads and writes are forwarded straight to the object given at
 * creation, so nothing is cached and a change made elsewhere is seen at the next call. The sets of
 * extracted numbers all go through one private selector.
 */
#include "rules/ressources/ParametresUtilisateurClient.h"

#include "platform/rtl/Possede.h"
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
    bool AfficherPartitionDansListe() const override { return P.AfficherPartitionDansListe(); }
    bool EstExtrait(TypeEnsembleExtraits AEnsemble, uint32_t ANumero) const override
    {
        return Ensemble(AEnsemble).Contient(ANumero);
    }
    void MarquerExtrait(TypeEnsembleExtraits AEnsemble, uint32_t ANumero, bool AValeur) override
    {
        // Changes one number in the user's own set; DefinirExtraits assigns the whole list
        // instead.
        if (AValeur)
            Ensemble(AEnsemble).Ajouter(ANumero);
        else
            Ensemble(AEnsemble).Enlever(ANumero);
    }
    std::vector<uint32_t> Extraits(TypeEnsembleExtraits AEnsemble) const override
    {
        // Hands back a copy, so the caller may change the set while going through the result.
        return Ensemble(AEnsemble).CopierVersTableau();
    }
    void DefinirExtraits(TypeEnsembleExtraits AEnsemble, const std::vector<uint32_t>& ANumeros) override
    {
        Ensemble(AEnsemble).AffecterValeurs(ANumeros);
    }
    bool AvecComposantes(TypeGenreRessource AGenre) const override { return P.GetAvecComposantes(AGenre); }
    void DefinirRangRessourceEleve(int32_t ARang) override { P.SetRangRessourceEleve(ARang); }

private:
    // Being const does not protect the sets: P is a reference, so the set returned can be
    // modified, which the writing methods need. Matieres leaves the switch and shares the final
    // return, which also serves a value outside the listed cases.
    TEnsembleNumeros& Ensemble(TypeEnsembleExtraits AEnsemble) const
    {
        switch (AEnsemble) {
        case TypeEnsembleExtraits::Modules: return P.ModulesExtraits;
        case TypeEnsembleExtraits::Cursus: return P.CursusExtraits;
        case TypeEnsembleExtraits::Parents: return P.ParentsExtraits;
        case TypeEnsembleExtraits::Matieres: break;
        }
        return P.MatieresExtraites;
    }

    // Not owned: the parameters must outlive the client.
    TParametresUtilisateur& P;
};

} // namespace

// The caller owns the client returned, but not the parameters behind it.
Possede<IParametresUtilisateurClient> ClientParametresUtilisateur(TParametresUtilisateur& AParametres)
{
    return FairePossede<TClientParametresUtilisateur>(AParametres);
}

} // namespace orv
