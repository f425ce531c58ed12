/*
 * Judges whether a creation sheet can become a course and rewrites the sheet when a mobility box
 * changes. The lesson number is exchanged with a variable the caller owns: checking a box copies
 * the kept number to the sheet, unchecking saves the sheet's number and puts the count of
 * potential weeks in its place. The boxes must therefore be reported on real changes only. With 30
 * lessons and 20 weeks, a first uncheck keeps 30, but a second one in a row would keep 20.
 */
#include "operations/creation/ReglesCreation.h"

#include "business/rubriques/Rubrique.h"
#include "operations/fiche/FicheCours.h"

#include <algorithm>

namespace orv {

namespace {

int32_t NombreSemainesPotentielles(const TypeFicheCours& AFiche)
{
    return static_cast<int32_t>(AFiche.DomainePotentielFiche.NombreSemaines());
}

// Not mobile any more: the course takes every potential week, the number of lessons is kept.
void RendreFixe(TypeFicheCours& AFiche, uint32_t& AAncienNombreDeSessions)
{
    AFiche.DomaineFiche = AFiche.DomainePotentielFiche;
    // Read before the next line overwrites the number. A negative number is kept as 0, since the
    // unsigned cast would turn it into a huge one.
    AAncienNombreDeSessions = static_cast<uint32_t>(std::max(0, AFiche.NombreDeSessionsFiche));
    AFiche.NombreDeSessionsFiche = NombreSemainesPotentielles(AFiche);
}

} // namespace

TypeValidationCreation VerifierValidationCreation(const TypeFicheCours& AFiche)
{
    TypeValidationCreation v;
    // Only the Mobile state is tested, so cumulable lessons never raise the alert. The comparison
    // is strict: 20 lessons fit 20 weeks, 21 do not.
    v.Alerte = AFiche.MobiliteFiche == TypeMobiliteCours::Mobile
               && NombreSemainesPotentielles(AFiche) < AFiche.NombreDeSessionsFiche;
    bool rempli = false;
    // One rubric with a resource number and at least one week is enough. Subjects and groups do
    // not count towards it.
    for (const TRubrique* r : AFiche.Rubriques())
        if (r->GenreRubrique() != TypeGenreRubrique::RubMatiere && r->GenreRubrique() != TypeGenreRubrique::RubGroupe
            && r->NumeroRessource() != 0 && !r->DomaineRubrique().EstVide()) {
            rempli = true;
            break;
        }
    v.CreerPossible = rempli && !v.Alerte && AFiche.NombreRubriquesDuGenre(TypeGenreRubrique::RubMatiere) == 2
                      && !AFiche.DomainePotentielFiche.EstVide();
    return v;
}

void CocherMobilesFixe(TypeFicheCours& AFiche, bool ACoche, uint32_t& AAncienNombreDeSessions)
{
    AFiche.FractionnementFiche = TypeGenreFractionnement::NonFractionnable;
    if (ACoche) {
        AFiche.MobiliteFiche = TypeMobiliteCours::Mobile;
        // Only the sheet's number is capped: 30 kept over 20 weeks puts 20 on the sheet. The next
        // uncheck then saves that 20, and the 30 is gone.
        AFiche.NombreDeSessionsFiche =
            std::min(static_cast<int32_t>(AAncienNombreDeSessions), NombreSemainesPotentielles(AFiche));
        AFiche.DomaineFiche = DomaineVide;
    } else {
        AFiche.MobiliteFiche = TypeMobiliteCours::Determine;
        RendreFixe(AFiche, AAncienNombreDeSessions);
    }
}

void CocherMobilesVariable(TypeFicheCours& AFiche, bool ACoche, uint32_t& AAncienNombreDeSessions)
{
    AFiche.FractionnementFiche = TypeGenreFractionnement::SansSuperposition;
    if (ACoche) {
        AFiche.MobiliteFiche = TypeMobiliteCours::Mobile;
        // Not capped, so 30 lessons over 20 weeks stay 30 and VerifierValidationCreation answers
        // with the alert.
        AFiche.NombreDeSessionsFiche = static_cast<int32_t>(AAncienNombreDeSessions);
        AFiche.DomaineFiche = DomaineVide;
    } else {
        AFiche.MobiliteFiche = TypeMobiliteCours::Determine;
        RendreFixe(AFiche, AAncienNombreDeSessions);
    }
}

void CocherCumulables(TypeFicheCours& AFiche, bool ACoche, uint32_t& AAncienNombreDeSessions)
{
    if (ACoche) {
        AFiche.FractionnementFiche = TypeGenreFractionnement::Superposable;
        AFiche.MobiliteFiche = TypeMobiliteCours::Cumulable;
        AFiche.NombreDeSessionsFiche = static_cast<int32_t>(AAncienNombreDeSessions);
    } else {
        AFiche.FractionnementFiche = TypeGenreFractionnement::SansSuperposition;
        AFiche.MobiliteFiche = TypeMobiliteCours::Determine;
        // Same exchange of numbers as RendreFixe, which is not called here because it would also
        // replace DomaineFiche.
        AAncienNombreDeSessions = static_cast<uint32_t>(std::max(0, AFiche.NombreDeSessionsFiche));
        AFiche.NombreDeSessionsFiche = NombreSemainesPotentielles(AFiche);
    }
}

} // namespace orv
