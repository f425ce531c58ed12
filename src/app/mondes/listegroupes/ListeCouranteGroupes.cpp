#include "app/mondes/listegroupes/ListeCouranteGroupes.h"

#include "controls/listeskinnee/SXSkinListe.h"
#include "domain/enums/Enumerations.h"
#include "platform/rtl/Possede.h"
#include "screens/listes/groupes/EcrListeGroupe.h"
#include "screens/listes/groupes/InfoColonneOVListeGroupe.h"
#include "screens/listes/personnes/AffichageListeRegroupement.h"
#include "users/parametres/AffichageListeOV.h"
#include "users/parametres/InfosListes.h"

namespace orv {

namespace {

// Row counts are given to the list control in the mode the lists show.
constexpr int32_t KModeLignesAffichees = 2;

} // namespace

TListeCouranteGroupes::TListeCouranteGroupes(TFicheListeGroupe& AFiche, IPtr<IAffichageListeOV> AGarde)
    : FFiche(AFiche), FGarde(std::move(AGarde))
{
}

TListeCouranteGroupes::~TListeCouranteGroupes() = default;

TypeGenreListe TListeCouranteGroupes::GenreListe() const
{
    return TypeGenreListe::GL_Groupe;
}

TypeGenreRessource TListeCouranteGroupes::GenreRessource() const
{
    return TypeGenreRessource::Groupe;
}

std::vector<uint32_t> TListeCouranteGroupes::Selection() const
{
    return FFiche.GetSelection().CopierVersTableau();
}

uint32_t TListeCouranteGroupes::NumeroDuRang(uint32_t ARang) const
{
    TAffichageListeRegroupement* table = FFiche.TableAffichage();
    TypeAffichageListeRegroupement ligne;
    if (!table || ARang < 1 || ARang > table->NombreArticlesVisibles() || !table->GetElementDeRang(ARang, false, ligne))
        return 0;
    // A group row and a member row are both listed through their relation.
    return ligne.Numero;
}

uint32_t TListeCouranteGroupes::NombreLignes() const
{
    const TAffichageListeRegroupement* table = FFiche.TableAffichage();
    return table ? uint32_t(table->NombreArticlesVisibles()) : 0;
}

QString TListeCouranteGroupes::ColonneTri() const
{
    return NomColonneGroupe(FFiche.ColonneTri());
}

void TListeCouranteGroupes::MettreAJourLignes(const std::vector<uint32_t>& ANumeros, bool AActualiserSelection)
{
    FFiche.MettreAJourLignesDe(ANumeros, AActualiserSelection);
}

void TListeCouranteGroupes::ActualiserListe()
{
    FFiche.ActualiserListe();
}

void TListeCouranteGroupes::Retrier()
{
    FFiche.Retrier();
}

void TListeCouranteGroupes::InitialiserNombreLignes(uint32_t ANombre)
{
    FFiche.Liste()->InitialiserNombreLignes(int32_t(ANombre), KModeLignesAffichees);
}

Possede<TListeCouranteGroupes> ListeGroupesAffichee()
{
    IPtr<IAffichageListeOV> affichage = SelectionsDesListes()[size_t(TypeGenreListe::GL_Groupe)].FInfosListe;
    auto* fiche = dynamic_cast<TFicheListeGroupe*>(affichage.get());
    if (!fiche)
        return {};
    return FairePossede<TListeCouranteGroupes>(*fiche, std::move(affichage));
}

} // namespace orv
