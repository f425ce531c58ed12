#include "app/mondes/listeprofesseurs/ListeCouranteProfesseurs.h"

#include "controls/listeskinnee/SXSkinListe.h"
#include "domain/enums/Enumerations.h"
#include "platform/rtl/Possede.h"
#include "screens/listes/professeurs/EcrListeProfesseur.h"
#include "screens/listes/professeurs/InfoColonneOVListeProfesseur.h"
#include "screens/listes/ressources/AffichageListeProfesseur.h"
#include "users/parametres/AffichageListeOV.h"
#include "users/parametres/InfosListes.h"

namespace orv {

namespace {

// Row counts are given to the list control in the mode the lists show.
constexpr int32_t KModeLignesAffichees = 2;

} // namespace

TListeCouranteProfesseurs::TListeCouranteProfesseurs(TFicheListeProfesseur& AFiche, IPtr<IAffichageListeOV> AGarde)
    : FFiche(AFiche), FGarde(std::move(AGarde))
{
}

TListeCouranteProfesseurs::~TListeCouranteProfesseurs() = default;

TypeGenreListe TListeCouranteProfesseurs::GenreListe() const
{
    return TypeGenreListe::GL_Professeur;
}

TypeGenreRessource TListeCouranteProfesseurs::GenreRessource() const
{
    return TypeGenreRessource::Professeur;
}

std::vector<uint32_t> TListeCouranteProfesseurs::Selection() const
{
    return FFiche.GetSelection().CopierVersTableau();
}

uint32_t TListeCouranteProfesseurs::NumeroDuRang(uint32_t ARang) const
{
    TAffichageListeProfesseur* table = FFiche.TableAffichage();
    TypeAffichageListeProfesseur ligne;
    if (!table || ARang < 1 || ARang > table->NombreArticlesVisibles() || !table->GetElementDeRang(ARang, false, ligne))
        return 0;
    // A family header row stands for no teacher.
    return ligne.FNiveauCumul == NiveauEnteteRubrique ? 0 : ligne.NumeroRelationRessources;
}

uint32_t TListeCouranteProfesseurs::NombreLignes() const
{
    const TAffichageListeProfesseur* table = FFiche.TableAffichage();
    return table ? uint32_t(table->NombreArticlesVisibles()) : 0;
}

QString TListeCouranteProfesseurs::ColonneTri() const
{
    return NomColonneProf(FFiche.ColonneTri());
}

void TListeCouranteProfesseurs::MettreAJourLignes(const std::vector<uint32_t>& ANumeros, bool AActualiserSelection)
{
    FFiche.MettreAJourLignesDe(ANumeros, AActualiserSelection);
}

void TListeCouranteProfesseurs::ActualiserListe()
{
    FFiche.ReconstruireLignes();
}

void TListeCouranteProfesseurs::Retrier()
{
    FFiche.Retrier();
}

void TListeCouranteProfesseurs::InitialiserNombreLignes(uint32_t ANombre)
{
    FFiche.Liste()->InitialiserNombreLignes(int32_t(ANombre), KModeLignesAffichees);
}

Possede<TListeCouranteProfesseurs> ListeProfesseursAffichee()
{
    IPtr<IAffichageListeOV> affichage = SelectionsDesListes()[size_t(TypeGenreListe::GL_Professeur)].FInfosListe;
    auto* fiche = dynamic_cast<TFicheListeProfesseur*>(affichage.get());
    if (!fiche)
        return {};
    return FairePossede<TListeCouranteProfesseurs>(*fiche, std::move(affichage));
}

} // namespace orv
