/*
 * Holds the tagged resource strings of the renameable words and answers their keys by row and
 * number. Chaines and FClefs share one layout, singular then plural for each row, reached through
 * Indice. Until Capturer has run the built-in texts answer; afterwards the copies in FClefs do,
 * whatever later happens to the dictionary.
 */
#include "screens/parametres/traduction/LibellesPersonnalisables.h"

#include "runtime/traduction/ModulesProcessus.h"
#include "runtime/traduction/ResourceString.h"
#include "screens/parametres/traduction/ModificationTraductionOV.h"

namespace orv {

namespace {

ORV_RESOURCESTRING(LibellesPersonnalisables_RS_Matiere, 62140, "$R§matière")
ORV_RESOURCESTRING(LibellesPersonnalisables_RS_Matieres, 62141, "$R§matières")
ORV_RESOURCESTRING(LibellesPersonnalisables_RS_Enseignant, 62142, "$R§enseignant")
ORV_RESOURCESTRING(LibellesPersonnalisables_RS_Enseignants, 62143, "$R§enseignants")
ORV_RESOURCESTRING(LibellesPersonnalisables_RS_Promotion, 62144, "$R§promotion")
ORV_RESOURCESTRING(LibellesPersonnalisables_RS_Promotions, 62145, "$R§promotions")
ORV_RESOURCESTRING(LibellesPersonnalisables_RS_Regroupement, 62146, "$R§regroupement")
ORV_RESOURCESTRING(LibellesPersonnalisables_RS_Regroupements, 62147, "$R§regroupements")

// Singular then plural, row by row.
const std::array<const TResourceString*, TLibellesPersonnalisables::NombreLibelles * 2> Chaines{
    &LibellesPersonnalisables_RS_Matiere,      &LibellesPersonnalisables_RS_Matieres,
    &LibellesPersonnalisables_RS_Enseignant,   &LibellesPersonnalisables_RS_Enseignants,
    &LibellesPersonnalisables_RS_Promotion,    &LibellesPersonnalisables_RS_Promotions,
    &LibellesPersonnalisables_RS_Regroupement, &LibellesPersonnalisables_RS_Regroupements,
};

// Rows count from 1: row 0 would make Indice answer -2, and row 5 would give 8, one past the last
// entry.
bool LigneValide(int32_t ALigne)
{
    return ALigne >= 1 && ALigne <= TLibellesPersonnalisables::NombreLibelles;
}

} // namespace

const TResourceString& TLibellesPersonnalisables::ChaineLibelle(int32_t ALigne, bool APluriel)
{
    // A row outside 1 to 4 falls back to row 1, since a reference has to name some string. Row 2
    // plural gives (2 - 1) * 2 + 1 = 3, "$R§enseignants".
    return *Chaines.at(size_t(Indice(LigneValide(ALigne) ? ALigne : 1, APluriel)));
}

void TLibellesPersonnalisables::DeclarerResourceStrings()
{
    // The same strings as in Chaines: a word added to one list has to be added to the other.
    TModulesProcessus::DeclarerResourceStrings(
        {&LibellesPersonnalisables_RS_Matiere, &LibellesPersonnalisables_RS_Matieres,
         &LibellesPersonnalisables_RS_Enseignant, &LibellesPersonnalisables_RS_Enseignants,
         &LibellesPersonnalisables_RS_Promotion, &LibellesPersonnalisables_RS_Promotions,
         &LibellesPersonnalisables_RS_Regroupement, &LibellesPersonnalisables_RS_Regroupements});
}

QString TLibellesPersonnalisables::DonnerClefLibelle(int32_t ALigne, bool APluriel) const
{
    if (!LigneValide(ALigne))
        return QString();
    const size_t i = size_t(Indice(ALigne, APluriel));
    return FCaptures ? FClefs[i] : Chaines[i]->TexteIntegre();
}

QString TLibellesPersonnalisables::DonnerMotParDefaut(int32_t ALigne, bool APluriel) const
{
    QString mot = DonnerClefLibelle(ALigne, APluriel);
    // Works on a local copy, so the stored key keeps its tag. An invalid row stays an empty word.
    TModificationTraductionOV::EnleverTags(mot);
    return mot;
}

void TLibellesPersonnalisables::Capturer()
{
    for (size_t i = 0; i < Chaines.size(); ++i) {
        const QString texte = LoadResString(*Chaines[i]);
        // A module that blanks a word keeps the built-in key rather than an empty one, which
        // would match nothing and could not be customised.
        FClefs[i] = texte.isEmpty() ? Chaines[i]->TexteIntegre() : texte;
    }
    FCaptures = true;
}

} // namespace orv
