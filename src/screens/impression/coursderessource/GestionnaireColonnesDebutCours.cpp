#include "screens/impression/coursderessource/GestionnaireColonnesDebutCours.h"

#include "presentation/colonnes/InfosColonne.h"
#include "screens/impression/coursderessource/ImprimableDebutCours.h"

namespace orv {

using CDC = TypeColonneDebutCours;

TGestionnaireColonnesDebutCours::TGestionnaireColonnesDebutCours(TCatalogueColonnes& ACatalogue, TTrisImpression& ATris,
                                                                 TSXSkinTransfert* AOzmSelection,
                                                                 TSXSkinListeParametrable* AListe, TypeGenreListe AGenre)
    : TGestionnaireColonnes(ACatalogue, ATris, AOzmSelection, AListe, TypeEnumereListe::ListeImpressionDebutCours),
      FGenre(AGenre)
{
}

bool TGestionnaireColonnesDebutCours::Autorisee(const QString& ANomColonne) const
{
    switch (ColonneDebutCoursDeNom(ANomColonne)) {
    case CDC::ColBidonDC: return false;
    case CDC::ColMatiereDC: return FGenre != TypeGenreListe::GL_Professeur;
    case CDC::ColPromoDC: return FGenre == TypeGenreListe::GL_Professeur;
    default: return true;
    }
}

bool TGestionnaireColonnesDebutCours::Obligatoire(const QString& ANomColonne) const
{
    switch (ColonneDebutCoursDeNom(ANomColonne)) {
    case CDC::ColDebutDC: return true;
    case CDC::ColPromoDC: return FGenre == TypeGenreListe::GL_Professeur;
    case CDC::ColMatiereDC: return FGenre == TypeGenreListe::GL_Classe;
    default: return false;
    }
}

bool TGestionnaireColonnesDebutCours::ColonneAutorisee(const TypeInfosColonne& AInfosColonne)
{
    return Autorisee(AInfosColonne.NomColonne);
}

bool TGestionnaireColonnesDebutCours::ColonneObligatoire(const TypeInfosColonne& AInfosColonne)
{
    return Obligatoire(AInfosColonne.NomColonne);
}

} // namespace orv
