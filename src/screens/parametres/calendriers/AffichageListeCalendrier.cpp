#include "screens/parametres/calendriers/AffichageListeCalendrier.h"

#include "domain/referentiel/Calendrier.h"
#include "screens/parametres/listesproprietaire/ListeProprietaire.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

namespace {

using Col = TypeColonneCalendrier;

} // namespace

const char* NomColonneCalendrier(TypeColonneCalendrier AColonne)
{
    switch (AColonne) {
    case Col::ColCalNom:
        return "Nom";
    case Col::ColCalDefaut:
        return "Defaut";
    case Col::ColCalOeil:
        return "Oeil";
    case Col::ColCalProprio:
        return "Proprio";
    case Col::ColCalProfil:
        return "Profil";
    }
    return "";
}

TAffichageListeCalendrier::TAffichageListeCalendrier(const TContexteListeCalendrier& AContexte)
    : TAffichageLignes(Col::ColCalNom, Col::ColCalNom,
                       TEnsembleColonnesLignes{Col::ColCalNom, Col::ColCalDefaut, Col::ColCalOeil, Col::ColCalProprio,
                                               Col::ColCalProfil},
                       NombreColonnesCalendrier),
      FContexte(AContexte)
{
}

std::vector<uint32_t> TAffichageListeCalendrier::NumerosArticlesMetier(bool AExtraits)
{
    std::vector<uint32_t> numeros;
    if (!AExtraits)
        return numeros;
    // Ident order, as the calendars were made.
    for (uint32_t n : FContexte.Base.XiCalendrier()->NumerosArticles())
        if (ArticleExiste(n))
            numeros.push_back(n);
    return numeros;
}

// A calendar hidden under the user's data filtering has no row: a refresh drops it.
bool TAffichageListeCalendrier::ArticleExiste(uint32_t ANumero)
{
    return ANumero != 0 && FContexte.Base.XiCalendrier()->Existe(ANumero)
           && (!FContexte.VisibleSelonFiltrage || FContexte.VisibleSelonFiltrage(ANumero));
}

bool TAffichageListeCalendrier::InitialiserLigne(uint32_t ANumero, TypeAffichageListeCalendrier& ALigne)
{
    TypeCalendrier calendrier;
    if (!FContexte.Base.XiCalendrier()->TryGet(ANumero, calendrier))
        return false;
    ALigne.Numero = ANumero;
    ALigne.Nom = calendrier.Libelle;
    ALigne.CleNom = CleTriTexte(calendrier.Libelle);
    ALigne.Defaut = calendrier.EstParDefaut;
    RemplirProprietaireEtProfil(FContexte.Base, calendrier.Proprietaire, ALigne.Proprietaire, ALigne.Profil);
    ALigne.EstVisible = FContexte.EstVisible ? FContexte.EstVisible(ANumero) : true;
    ALigne.EstCalcule = true;
    return true;
}

int32_t TAffichageListeCalendrier::CompareIndexTriSelonColonne(const TypeAffichageListeCalendrier& A,
                                                              const TypeAffichageListeCalendrier& B,
                                                              TypeColonneCalendrier AColonne) const
{
    if (AColonne != Col::ColCalNom)
        return 0;
    return ComparerClesTri(A.CleNom, B.CleNom);
}

bool TAffichageListeCalendrier::ColonneDeNom(const QString& ANom, TypeColonneCalendrier& AColonne) const
{
    for (int32_t c = 0; c < NombreColonnesCalendrier; ++c)
        if (ANom == QLatin1String(NomColonneCalendrier(Col(c)))) {
            AColonne = Col(c);
            return true;
        }
    return false;
}

QString TAffichageListeCalendrier::TexteColonne(const TypeAffichageListeCalendrier& ALigne,
                                                TypeColonneCalendrier AColonne) const
{
    switch (AColonne) {
    case Col::ColCalNom:
        return ALigne.Nom;
    case Col::ColCalProprio:
        return ALigne.Proprietaire;
    case Col::ColCalProfil:
        return ALigne.Profil;
    default:
        return QString();
    }
}

bool TAffichageListeCalendrier::MasqueRecherche(const QString& ATexte, TypeColonneCalendrier AColonne,
                                                TypeAffichageListeCalendrier& AMasque) const
{
    if (AColonne != Col::ColCalNom)
        return false;
    AMasque.CleNom = CleTriTexte(ATexte);
    return true;
}

} // namespace orv
