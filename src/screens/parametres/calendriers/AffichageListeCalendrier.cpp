/*
 * Feeds the calendar list with its rows: the shared base class asks for the calendar numbers, then
 * for each calendar's name, owner and default mark, and these answers are read from the open base
 * through the context. Nothing is written to the base here.
 */
#include "screens/parametres/calendriers/AffichageListeCalendrier.h"

#include "domain/referentiel/Calendrier.h"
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
    // Reached for a value outside the five columns, such as a cast of the count, 5.
    return "";
}

// Defaut is absent from the first column list given to the base class but present in the second;
// its value is the one LireArticle puts in the row itself.
TAffichageListeCalendrier::TAffichageListeCalendrier(const TContexteListeCalendrier& AContexte)
    : TAffichageListeProprietaire(AContexte,
                                  {Col::ColCalNom, Col::ColCalOeil, Col::ColCalProprio, Col::ColCalProfil, NombreColonnesCalendrier,
                                   &NomColonneCalendrier},
                                  TEnsembleColonnesLignes{Col::ColCalNom, Col::ColCalDefaut, Col::ColCalOeil,
                                                          Col::ColCalProprio, Col::ColCalProfil})
{
}

std::vector<uint32_t> TAffichageListeCalendrier::NumerosDeLaBase() const
{
    return Contexte().Base.XiCalendrier()->NumerosArticles();
}

bool TAffichageListeCalendrier::ExisteDansLaBase(uint32_t ANumero) const
{
    return Contexte().Base.XiCalendrier()->Existe(ANumero);
}

bool TAffichageListeCalendrier::LireArticle(uint32_t ANumero, QString& ANom, uint32_t& AProprietaire,
                                            TypeAffichageListeCalendrier& ALigne) const
{
    TypeCalendrier calendrier;
    // A calendar gone from the base answers false before any output is touched.
    if (!Contexte().Base.XiCalendrier()->TryGet(ANumero, calendrier))
        return false;
    ANom = calendrier.Libelle;
    AProprietaire = calendrier.Proprietaire;
    ALigne.Defaut = calendrier.EstParDefaut;
    return true;
}

} // namespace orv
