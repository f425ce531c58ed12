#include "app/mondes/listesalles/ListeCouranteSalles.h"

#include "controls/listeskinnee/SXSkinListe.h"
#include "domain/enums/Enumerations.h"
#include "platform/rtl/Possede.h"
#include "screens/listes/salles/AffichageListeSalle.h"
#include "screens/listes/salles/ecran/EcrListeSalle.h"
#include "users/parametres/AffichageListeOV.h"
#include "users/parametres/InfosListes.h"

namespace orv {

namespace {

// Row counts are given to the list control in the mode the lists show.
constexpr int32_t KModeLignesAffichees = 2;

} // namespace

TListeCouranteSalles::TListeCouranteSalles(TFicheListeSalle& AFiche, IPtr<IAffichageListeOV> AGarde)
    : FFiche(AFiche), FGarde(std::move(AGarde))
{
}

TListeCouranteSalles::~TListeCouranteSalles() = default;

TypeGenreListe TListeCouranteSalles::GenreListe() const
{
    return TypeGenreListe::GL_Salle;
}

TypeGenreRessource TListeCouranteSalles::GenreRessource() const
{
    return TypeGenreRessource::Salle;
}

std::vector<uint32_t> TListeCouranteSalles::Selection() const
{
    return FFiche.GetSelection().CopierVersTableau();
}

uint32_t TListeCouranteSalles::NumeroDuRang(uint32_t ARang) const
{
    TAffichageListeSalle* table = FFiche.TableAffichage();
    TypeAffichageListeSalle ligne;
    if (!table || ARang < 1 || ARang > table->NombreArticlesVisibles() || !table->GetElementDeRang(ARang, false, ligne))
        return 0;
    // A family header row stands for no room.
    return ligne.FNiveauCumul == NiveauEnteteRubrique ? 0 : ligne.NumeroRelationRessources;
}

uint32_t TListeCouranteSalles::NombreLignes() const
{
    const TAffichageListeSalle* table = FFiche.TableAffichage();
    return table ? uint32_t(table->NombreArticlesVisibles()) : 0;
}

QString TListeCouranteSalles::ColonneTri() const
{
    return NomColonneSalle(FFiche.ColonneTri());
}

void TListeCouranteSalles::MettreAJourLignes(const std::vector<uint32_t>& ANumeros, bool AActualiserSelection)
{
    FFiche.MettreAJourLignesDe(ANumeros, AActualiserSelection);
}

void TListeCouranteSalles::ActualiserListe()
{
    FFiche.ActualiserListe();
}

void TListeCouranteSalles::Retrier()
{
    FFiche.Retrier();
}

void TListeCouranteSalles::InitialiserNombreLignes(uint32_t ANombre)
{
    FFiche.Liste()->InitialiserNombreLignes(int32_t(ANombre), KModeLignesAffichees);
}

Possede<TListeCouranteSalles> ListeSallesAffichee()
{
    IPtr<IAffichageListeOV> affichage = SelectionsDesListes()[size_t(TypeGenreListe::GL_Salle)].FInfosListe;
    auto* fiche = dynamic_cast<TFicheListeSalle*>(affichage.get());
    if (!fiche)
        return {};
    return FairePossede<TListeCouranteSalles>(*fiche, std::move(affichage));
}

} // namespace orv
