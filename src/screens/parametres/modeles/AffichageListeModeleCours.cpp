/*
 * Supplies the owned-list table with course templates read from the base, and with their column
 * names. LireArticle settles whether a row is accessible and stores that in the line; TexteColonne
 * later relies on the stored flag without asking again.
 */
#include "screens/parametres/modeles/AffichageListeModeleCours.h"

#include "domain/cours/ModeleCours.h"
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
    // Reached by a value that matches none of the four cases, which then gets an empty name.
    return "";
}

// The first braces are matched by position, so the order of the columns there matters.
TAffichageListeModeleCours::TAffichageListeModeleCours(const TContexteListeModeleCours& AContexte)
    : TAffichageListeProprietaire(AContexte,
                                  {Col::ColModNom, Col::ColModOeil, Col::ColModProprietaire, Col::ColModProfil, NombreColonnesModeleCours,
                                   &NomColonneModeleCours},
                                  TEnsembleColonnesLignes{Col::ColModNom, Col::ColModOeil, Col::ColModProprietaire,
                                                          Col::ColModProfil})
{
}

std::vector<uint32_t> TAffichageListeModeleCours::NumerosDeLaBase() const
{
    return Contexte().Base.XiModeleCours()->NumerosArticles();
}

bool TAffichageListeModeleCours::ExisteDansLaBase(uint32_t ANumero) const
{
    return Contexte().Base.XiModeleCours()->Existe(ANumero);
}

bool TAffichageListeModeleCours::LireArticle(uint32_t ANumero, QString& ANom, uint32_t& AProprietaire,
                                             TypeAffichageListeModeleCours& ALigne) const
{
    TypeModeleCours modele;
    // When the template no longer exists, the output arguments are left untouched.
    if (!Contexte().Base.XiModeleCours()->TryGet(ANumero, modele))
        return false;
    ANom = modele.Nom;
    AProprietaire = modele.ProprietaireModele;
    // Without an access function, each template read counts as accessible.
    ALigne.Accessible = Contexte().Accessible ? Contexte().Accessible(ANumero) : true;
    return true;
}

QString TAffichageListeModeleCours::TexteColonne(const TypeAffichageListeModeleCours& ALigne,
                                                 TypeColonneModeleCours AColonne) const
{
    // Only the name gives way to the hint; the other columns of an inaccessible row keep their
    // usual text.
    if (AColonne == Col::ColModNom && !ALigne.Accessible)
        return Contexte().HintSansDroit;
    return TAffichageListeProprietaire::TexteColonne(ALigne, AColonne);
}

} // namespace orv
