/*
 * Works out whether and how a course can be exported, from its state, its weeks and its relations.
 * InfosDuCours builds the set of flags for one course. The public functions read it to answer for
 * one course, to choose an image, or to count the courses of a period. Parent courses are not
 * counted and are never active between dates. CalculerInfosComplementairesExportLumerel and
 * NomImageStatusExportLumerel both use the course table's shared cursor, _Courant().
 */
#include "screens/cours/lignes/ExportLumerelCours.h"

#include "business/parcours/GardeCurseur.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/temps/JourOV.h"
#include "domain/temps/JoursOuvres.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/DateTime.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/RequetesParametresTemps.h"

#include <algorithm>
#include <vector>

namespace orv {

namespace {

// Week numbers above 63 are never in a set.
bool SemaineExportDans(const TypeDomaine& ADomaine, uint32_t ASemaine)
{
    // Bit s of the mask stands for week s: week 3 is in the set when the bit worth 8 is on. The
    // bound is tested first because C++ does not define a shift as wide as the value or wider.
    return ASemaine < 64 && ((ADomaine.Masquee() >> ASemaine) & 1u) != 0;
}

using TIL = TypeInfoComplementaireLumerel;
using TSL = TypeStatusExportationLumerel;

// Imposed counts as placed here. Which set of weeks applies, which flags are sought and which days
// are compared all depend on this answer.
bool EstPlaceExport(const TypeCours& ACours)
{
    return ACours.Etat == TypeEtatCours::Impose || ACours.Etat == TypeEtatCours::Pose;
}

// The weeks the course takes place in: those it is placed on, else those it may be placed on.
TypeDomaine SemainesExport(const TypeCours& ACours)
{
    return (EstPlaceExport(ACours) ? ACours.DomaineCours : ACours.DomainePotentiel) & DomainePlein;
}

// Min tells whether some week has no relation, Max whether at least one week has one;
// AjouterSelonComptes needs both.
struct TypeBornesComptes
{
    uint32_t Min = 0;
    uint32_t Max = 0;
};

// The smallest and largest number, over the weeks, of the course's relations of those kinds
// that meet the week; both 0 without a week.
TypeBornesComptes CompterParSemaine(const std::vector<TypeRelationCours>& ARelations, const TypeDomaine& ASemaines,
                                    const TypeListeGenreRessource& AGenres)
{
    TypeBornesComptes r;
    bool premiere = true;
    for (const uint32_t s : ASemaines.EnTableau()) {
        uint32_t n = 0;
        for (const TypeRelationCours& rel : ARelations)
            if (AGenres.Contient(rel.Genre) && SemaineExportDans(rel.DomaineRelation, s))
                ++n;
        // The first week sets Min outright. Compared with its starting 0, it could never rise. For
        // example, counts of 1, 2 and 0 over three weeks give Min 0 and Max 2, while 1, 2 and 1
        // give Min 1.
        r.Min = premiere ? n : std::min(r.Min, n);
        r.Max = std::max(r.Max, n);
        premiere = false;
    }
    return r;
}

// Adds at most one flag: ATotal when no week has a relation, APartiel when only some weeks have
// one, nothing when all have. A course without weeks has both counts at 0 and gets ATotal.
void AjouterSelonComptes(TypeInfosComplementairesLumerel& AInfos, const TypeBornesComptes& AComptes, TIL ATotal,
                         TIL APartiel)
{
    if (AComptes.Max == 0)
        AInfos.Inclure(ATotal);
    else if (AComptes.Min == 0)
        AInfos.Inclure(APartiel);
}

// A parent, an unplaced course and a placed course take separate branches, and relations are read
// only for the placed one. ACours must be the row of ANumero, since the number serves only to find
// the relations.
TypeInfosComplementairesLumerel InfosDuCours(TBaseXiOV& ABase, uint32_t ANumero, const TypeCours& ACours)
{
    TypeInfosComplementairesLumerel infos;
    if (ACours.ParenteCours == TypeParenteCours::CoursPere) {
        infos.Inclure(TIL::TICL_ADetailler_AfficherFils);
    } else if (!EstPlaceExport(ACours)) {
        infos.Inclure(ACours.StatusExportationLumerel == TSL::SLM_ExporterNotation
                          ? TIL::TICL_NonExportable_NonPlaceExportService
                          : TIL::TICL_NonExportable_NonPlaceNonExporte);
    } else {
        std::vector<TypeRelationCours> relations;
        TXiRelationCours* table = ABase.XiRelationCours();
        for (const uint32_t n : table->NumerosArticlesDeCoursNumero(ANumero)) {
            TypeRelationCours r;
            // A relation that can no longer be read is left out of the counts instead of stopping
            // the calculation.
            if (table->TryGet(n, r))
                relations.push_back(r);
        }
        const TypeDomaine semaines = SemainesExport(ACours);
        // Students are looked for only where the course goes with its marks service.
        if (ACours.StatusExportationLumerel == TSL::SLM_ExporterNotation)
            AjouterSelonComptes(infos,
                                CompterParSemaine(relations, semaines,
                                                  {TypeGenreRessource::Classe, TypeGenreRessource::TD,
                                                   TypeGenreRessource::Option}),
                                TIL::TICL_NonExportable_SansEleves, TIL::TICL_PartiellementNonExportable_SansEleves);
        AjouterSelonComptes(infos, CompterParSemaine(relations, semaines, {TypeGenreRessource::Professeur}),
                            TIL::TICL_NonExportable_SansProfesseur, TIL::TICL_PartiellementNonExportable_SansProfesseur);
    }
    if (ACours.ParenteCours != TypeParenteCours::CoursPere && (infos & KInfosLumerelNonPlace).EstVide())
        infos.Inclure(TIL::TICL_ADetailler_Periodes);
    // Has to come last: whether the course is exportable depends on the flags added above.
    if ((infos & KInfosLumerelInterdites).EstVide())
        infos.Inclure(TIL::TICL_Exportable);
    else
        infos.Exclure(TIL::TICL_Exportable);
    return infos;
}

} // namespace

// Gives an empty set when the course cannot be reached or read.
TypeInfosComplementairesLumerel CalculerInfosComplementairesExportLumerel(TBaseXiOV& ABase, uint32_t ACours)
{
    TXiCours* table = ABase.XiCours();
    // The guard is built on the shared cursor before Acceder is called on it.
    TGardeCurseur garde{table->_Courant()};
    TypeCours cours;
    if (!table->_Courant()->Acceder(ACours) || !table->TryGet(ACours, cours))
        return {};
    return InfosDuCours(ABase, ACours, cours);
}

// Flags for a partial lack do not count by themselves, only those in KInfosLumerelBloquantes. An
// unknown course has no flags, so the answer is false.
bool EstNonExportableLumerel(TBaseXiOV& ABase, uint32_t ACours)
{
    return !(CalculerInfosComplementairesExportLumerel(ABase, ACours) & KInfosLumerelBloquantes).EstVide();
}

// Works on the course under the table's cursor, so the caller must have placed it. ANom is left as
// it was when there is no current course, when its row cannot be read, or when its status is
// SLM_ExporterSeulementNotation; the caller therefore sets it beforehand.
void NomImageStatusExportLumerel(TBaseXiOV& ABase, QString& ANom)
{
    TXiCours* table = ABase.XiCours();
    const uint32_t numero = table->_Courant()->Numero();
    TypeCours cours;
    if (numero == 0 || !table->TryGet(numero, cours))
        return;
    const TypeInfosComplementairesLumerel infos = InfosDuCours(ABase, numero, cours);
    // Wider than EstNonExportableLumerel: a lack in only some of the weeks is enough for the red
    // image.
    const bool signale = !(infos & (KInfosLumerelBloquantes | KInfosLumerelPartielles)).EstVide();
    switch (cours.StatusExportationLumerel) {
    case TSL::SLM_ExporterNotation:
        // With the marks service, an unplaced course is red whatever its flags; the next case goes
        // by the flags alone.
        ANom = signale || !EstPlaceExport(cours) ? QStringLiteral("CoursExportLMCours&ServiceRouge")
                                                 : QStringLiteral("CoursExportLMCours&Service");
        break;
    case TSL::SLM_ExporterOZM:
        ANom = signale ? QStringLiteral("CoursExportLMCoursRouge") : QStringLiteral("CoursExportLMCours");
        break;
    case TSL::SLM_NonExporte:
        ANom = QStringLiteral("CocheCroixRouge");
        break;
    case TSL::SLM_ExporterSeulementNotation:
        break;
    }
}

// Compares the period with the whole span from the course's first day to its last within ADomaine,
// without looking at weeks missing in between.
bool CoursActifEntreDates(TBaseXiOV& ABase, uint32_t ACours, const TypeDomaine& ADomaine, const TDateTime& ADebut,
                          const TDateTime& AFin)
{
    TypeCours cours;
    if (!ABase.XiCours()->TryGet(ACours, cours) || cours.ParenteCours == TypeParenteCours::CoursPere)
        return false;
    const TypeDomaine semaines = SemainesExport(cours) & ADomaine;
    if (semaines.EstVide())
        return false;
    const TParametresTemps& temps = *ABase.ParametresTemps();
    TypeJourOV premierJour = temps.JoursOuvres().RecupererLePremierJourOuvre();
    TypeJourOV dernierJour = temps.JoursOuvres().RecupererLeDernierJourOuvre();
    // A placed course narrows to its own day. On a Tuesday in weeks 3 to 5, the span runs from
    // Tuesday of week 3 to Tuesday of week 5. Unplaced, it would run from the first open day of
    // week 3 to the last open day of week 5.
    if (EstPlaceExport(cours))
        premierJour = dernierJour = ABase.RequetesParametresTemps()->PlaceDansLaGrilleEnJourOV(cours.Place);
    const TDateTime debut = TJourOV::DateDuJourOVEtDeLaSemaineNumero(premierJour, int32_t(semaines.PremiereSemaine()),
                                                                     temps.PremiereDate());
    const TDateTime fin = TJourOV::DateDuJourOVEtDeLaSemaineNumero(dernierJour, int32_t(semaines.DerniereSemaine()),
                                                                   temps.PremiereDate());
    // Two periods overlap when each begins no later than the other ends; a shared end date is
    // enough.
    return ADebut.Valeur() <= fin.Valeur() && AFin.Valeur() >= debut.Valeur();
}

void CompterCoursPourExportLumerel(TBaseXiOV& ABase, const TypeDomaine& ADomaine, const TDateTime& ADebut,
                                   const TDateTime& AFin, TComptesExportLumerel& AComptes)
{
    // Earlier counts are wiped, so calls do not add up.
    AComptes = {};
    TXiCours* table = ABase.XiCours();
    for (const uint32_t n : table->NumerosArticles()) {
        TypeCours cours;
        if (!table->TryGet(n, cours) || cours.ParenteCours == TypeParenteCours::CoursPere)
            continue;
        ++AComptes.Total;
        // A course that is not active, or cannot be exported, counts as not exported.
        if (!CoursActifEntreDates(ABase, n, ADomaine, ADebut, AFin)
            || !(InfosDuCours(ABase, n, cours) & KInfosLumerelBloquantes).EstVide()) {
            // Decided before the status is looked at, so a course meant for export is counted here
            // when it is blocked or outside the period, and only here.
            ++AComptes.NonExporte;
            continue;
        }
        switch (cours.StatusExportationLumerel) {
        case TSL::SLM_ExporterNotation:
            ++AComptes.Notation;
            break;
        case TSL::SLM_ExporterOZM:
            ++AComptes.Ozm;
            break;
        case TSL::SLM_NonExporte:
            ++AComptes.NonExporte;
            break;
        // Such a course appears in Total alone, so the other three counts can add up to less than
        // Total.
        case TSL::SLM_ExporterSeulementNotation:
            break;
        }
    }
}

} // namespace orv
