#include "app/mondes/listeclasses/ListeCouranteClasses.h"

#include "controls/listeskinnee/SXSkinListe.h"
#include "domain/enums/Enumerations.h"
#include "platform/rtl/Possede.h"
#include "screens/listes/classes/ColonnesListeClasse.h"
#include "screens/listes/classes/ecran/EcrListeClasse.h"
#include "screens/listes/ressources/AffichageListePromotion.h"
#include "users/parametres/AffichageListeOV.h"
#include "users/parametres/InfosListes.h"

namespace orv {

namespace {

// Row counts are given to the list control in the mode the lists show.
constexpr int32_t KModeLignesAffichees = 2;

} // namespace

TListeCouranteClasses::TListeCouranteClasses(TFicheListeClasse& AFiche, IPtr<IAffichageListeOV> AGarde)
    : FFiche(AFiche), FGarde(std::move(AGarde))
{
}

TListeCouranteClasses::~TListeCouranteClasses() = default;

TypeGenreListe TListeCouranteClasses::GenreListe() const
{
    return TypeGenreListe::GL_Classe;
}

TypeGenreRessource TListeCouranteClasses::GenreRessource() const
{
    return TypeGenreRessource::Classe;
}

std::vector<uint32_t> TListeCouranteClasses::Selection() const
{
    return FFiche.GetSelection().CopierVersTableau();
}

uint32_t TListeCouranteClasses::NumeroDuRang(uint32_t ARang) const
{
    TAffichageListePromotion* table = FFiche.TableAffichage();
    TypeAffichageListePromotion ligne;
    if (!table || ARang < 1 || ARang > table->NombreArticlesVisibles() || !table->GetElementDeRang(ARang, false, ligne))
        return 0;
    // A family header row and a partition row stand for no resource.
    return ligne.FNiveauCumul == NiveauEnteteRubrique || ligne.FEstLignePartition ? 0 : ligne.NumeroRelationRessources;
}

uint32_t TListeCouranteClasses::NombreLignes() const
{
    const TAffichageListePromotion* table = FFiche.TableAffichage();
    return table ? uint32_t(table->NombreArticlesVisibles()) : 0;
}

QString TListeCouranteClasses::ColonneTri() const
{
    return NomColonneClasse(FFiche.ColonneTri());
}

void TListeCouranteClasses::MettreAJourLignes(const std::vector<uint32_t>& ANumeros, bool AActualiserSelection)
{
    FFiche.MettreAJourLignesDe(ANumeros, AActualiserSelection);
}

void TListeCouranteClasses::ActualiserListe()
{
    FFiche.ActualiserListe();
}

void TListeCouranteClasses::Retrier()
{
    FFiche.Retrier();
}

void TListeCouranteClasses::InitialiserNombreLignes(uint32_t ANombre)
{
    FFiche.Liste()->InitialiserNombreLignes(int32_t(ANombre), KModeLignesAffichees);
}

Possede<TListeCouranteClasses> ListeClassesAffichee()
{
    IPtr<IAffichageListeOV> affichage = SelectionsDesListes()[size_t(TypeGenreListe::GL_Classe)].FInfosListe;
    auto* fiche = dynamic_cast<TFicheListeClasse*>(affichage.get());
    if (!fiche)
        return {};
    return FairePossede<TListeCouranteClasses>(*fiche, std::move(affichage));
}

} // namespace orv
