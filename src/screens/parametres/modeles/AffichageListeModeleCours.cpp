#include "screens/parametres/modeles/AffichageListeModeleCours.h"

#include "domain/cours/ModeleCours.h"
#include "screens/parametres/listesproprietaire/ListeProprietaire.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

namespace {

using Col = TypeColonneModeleCours;

} // namespace

const char* NomColonneModeleCours(TypeColonneModeleCours AColonne)
{
    switch (AColonne) {
    case Col::ColModNom:
        return "Nom";
    case Col::ColModOeil:
        return "Oeil";
    case Col::ColModProprietaire:
        return "Proprietaire";
    case Col::ColModProfil:
        return "Profil";
    }
    return "";
}

TAffichageListeModeleCours::TAffichageListeModeleCours(const TContexteListeModeleCours& AContexte)
    : TAffichageLignes(Col::ColModNom, Col::ColModNom,
                       TEnsembleColonnesLignes{Col::ColModNom, Col::ColModOeil, Col::ColModProprietaire,
                                               Col::ColModProfil},
                       NombreColonnesModeleCours),
      FContexte(AContexte)
{
}

std::vector<uint32_t> TAffichageListeModeleCours::NumerosArticlesMetier(bool AExtraits)
{
    std::vector<uint32_t> numeros;
    if (!AExtraits)
        return numeros;
    for (uint32_t n : FContexte.Base.XiModeleCours()->NumerosArticles())
        if (ArticleExiste(n))
            numeros.push_back(n);
    return numeros;
}

// A template hidden under the user's data filtering has no row: a refresh drops it.
bool TAffichageListeModeleCours::ArticleExiste(uint32_t ANumero)
{
    return ANumero != 0 && FContexte.Base.XiModeleCours()->Existe(ANumero)
           && (!FContexte.VisibleSelonFiltrage || FContexte.VisibleSelonFiltrage(ANumero));
}

bool TAffichageListeModeleCours::InitialiserLigne(uint32_t ANumero, TypeAffichageListeModeleCours& ALigne)
{
    TypeModeleCours modele;
    if (!FContexte.Base.XiModeleCours()->TryGet(ANumero, modele))
        return false;
    ALigne.Numero = ANumero;
    ALigne.Nom = modele.Nom;
    ALigne.CleNom = CleTriTexte(modele.Nom);
    RemplirProprietaireEtProfil(FContexte.Base, modele.ProprietaireModele, ALigne.Proprietaire, ALigne.Profil);
    ALigne.EstVisible = FContexte.EstVisible ? FContexte.EstVisible(ANumero) : true;
    ALigne.Accessible = FContexte.Accessible ? FContexte.Accessible(ANumero) : true;
    ALigne.EstCalcule = true;
    return true;
}

int32_t TAffichageListeModeleCours::CompareIndexTriSelonColonne(const TypeAffichageListeModeleCours& A,
                                                                const TypeAffichageListeModeleCours& B,
                                                                TypeColonneModeleCours AColonne) const
{
    if (AColonne != Col::ColModNom)
        return 0;
    return ComparerClesTri(A.CleNom, B.CleNom);
}

bool TAffichageListeModeleCours::ColonneDeNom(const QString& ANom, TypeColonneModeleCours& AColonne) const
{
    for (int32_t c = 0; c < NombreColonnesModeleCours; ++c)
        if (ANom == QLatin1String(NomColonneModeleCours(Col(c)))) {
            AColonne = Col(c);
            return true;
        }
    return false;
}

QString TAffichageListeModeleCours::TexteColonne(const TypeAffichageListeModeleCours& ALigne,
                                                 TypeColonneModeleCours AColonne) const
{
    switch (AColonne) {
    case Col::ColModNom:
        // A template the user may not apply says so instead of repeating its name.
        return ALigne.Accessible ? ALigne.Nom : FContexte.HintSansDroit;
    case Col::ColModProprietaire:
        return ALigne.Proprietaire;
    case Col::ColModProfil:
        return ALigne.Profil;
    case Col::ColModOeil:
        break;
    }
    return QString();
}

bool TAffichageListeModeleCours::MasqueRecherche(const QString& ATexte, TypeColonneModeleCours AColonne,
                                                 TypeAffichageListeModeleCours& AMasque) const
{
    if (AColonne != Col::ColModNom)
        return false;
    AMasque.CleNom = CleTriTexte(ATexte);
    return true;
}

} // namespace orv
