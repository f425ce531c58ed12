/*
 * Builds the lines of a course detail by going from a sub-family to its subjects, then to each
 * subject's courses, and composes the dialog's title. The course table's cursor carries the
 * current course between steps: RemplirDetailCours positions it, then AjouterLigneDetailCours
 * reads the course from it rather than from a parameter. A course passes two filters, its own
 * weeks and then those of the resources, before a line is created. The average weekly duration is
 * a separate calculation that touches no table.
 */
#include "screens/cours/detailcfa/RemplissageDetailCours.h"

#include "business/cumuls/MiseAJourOccupation.h"
#include "business/parcours/GardeCurseur.h"
#include "business/parcours/OperationsDomaine.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "presentation/affichage/NomsEtCouleursRessources.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/cours/detailcfa/XiDetailCours.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCours.h"
#include "timetable/tables/RelationFamille.h"
#include "timetable/tables/SousFamille.h"
#include "timetable/visu/LibellesAffichage.h"
#include "values/temps/MethodesDomaine.h"

#include <QStringList>

#include <vector>

namespace orv {

namespace {

// Decides which weeks bind a course: for these two states its DomaineCours, for the others its
// DomainePotentiel or the resource's relations alone.
bool EtatPlaceDetailCours(TypeEtatCours AEtat)
{
    return AEtat == TypeEtatCours::Impose || AEtat == TypeEtatCours::Pose;
}

// The label category under which the user names a resource of that genre.
TypeCategorieRessource CategorieDetailCours(TypeGenreRessource AGenre)
{
    // Classes, TDs and options leave the switch and share the category returned after it, as would
    // a value outside the enumeration.
    switch (AGenre) {
    case TypeGenreRessource::Professeur:
        return TypeCategorieRessource::CR_Enseignants;
    case TypeGenreRessource::Groupe:
        return TypeCategorieRessource::CR_Regroupements;
    case TypeGenreRessource::Salle:
        return TypeCategorieRessource::CR_Salles;
    case TypeGenreRessource::Classe:
    case TypeGenreRessource::TD:
    case TypeGenreRessource::Option:
        break;
    }
    return TypeCategorieRessource::CR_Diplomes;
}

} // namespace

// Unites the weeks of all the relations between the resource and the course, since a resource may
// have several, then narrows the result. With relations on weeks 1 to 4 and 7 to 10, a placed
// course on weeks 3 to 8 and ADomaine covering weeks 4 to 20, the result is weeks 4, 7 and 8.
TypeDomaine DomaineCoursPourRessource(TBaseXiOV& ABase, uint32_t ARessource, uint32_t ACours, const TypeDomaine& ADomaine)
{
    TBaseXiOV& base = ABase;
    TypeCours cours;
    if (ARessource == 0 || !base.XiCours()->TryGet(ACours, cours))
        return {};
    TypeDomaine semaines;
    for (uint32_t n : base.XiRelationCours()->NumerosArticlesDeCoursEtRessource(ACours, ARessource)) {
        TypeRelationCours relation;
        if (base.XiRelationCours()->TryGet(n, relation))
            semaines = UnionDomaines(semaines, relation.DomaineRelation);
    }
    // An unplaced course skips this cut, so its relations' weeks are limited by ADomaine only.
    if (EtatPlaceDetailCours(cours.Etat))
        semaines = semaines & cours.DomaineCours;
    return semaines & ADomaine;
}

void AjouterLigneDetailCours(TBaseXiOV& ABase, TXiDetailCours& ATable, const TypeDomaine& ADomaine,
                             const std::vector<uint32_t>& ARessources, bool ACompterNonPlaces)
{
    TBaseXiOV& base = ABase;
    const uint32_t numero = base.XiCours()->_Courant()->Numero();
    // Number 0 means that the cursor is on no course.
    if (numero == 0)
        return;
    const TypeCours& cours = base.XiCours()->_Courant()->Contenu;
    if (cours.ParenteCours == TypeParenteCours::CoursPere)
        return;
    // This test looks at the course alone and comes first, which spares the walk through the
    // relations for a course outside the cell's weeks.
    const TypeDomaine& semainesEtat = EtatPlaceDetailCours(cours.Etat) ? cours.DomaineCours : cours.DomainePotentiel;
    if ((semainesEtat & ADomaine).EstVide())
        return;
    TypeDomaine semaines;
    // Here DomaineCours serves whatever the state, so an unplaced course that passed on its
    // potential weeks is still dropped below when its DomaineCours misses ADomaine.
    if (ARessources.empty())
        semaines = cours.DomaineCours & ADomaine;
    // A union, not a sum: two teachers sharing week 5 count its minutes once.
    for (uint32_t ressource : ARessources)
        semaines = UnionDomaines(semaines, DomaineCoursPourRessource(base, ressource, numero, ADomaine));
    if (semaines.EstVide())
        return;
    TypeDetailCours ligne;
    ligne.NumeroCours = numero;
    ligne.ValeurTri1 = cours.ValeurTri1;
    ligne.ValeurTri2 = cours.ValeurTri2;
    // The duration is computed for the course under the cursor, so nothing may move that cursor
    // between the reads above and this call.
    ligne.CumulEnMn = DureePlaceeCoursCourantSurDomaine(base, semaines, ACompterNonPlaces);
    (void)ATable.CreerArticle(ligne);
}

void RemplirDetailCours(TBaseXiOV& ABase, TXiDetailCours& ATable, uint32_t ASousFamille, const TypeDomaine& ADomaine,
                        uint32_t ARessource, bool ACompterNonPlaces)
{
    // Number 0 becomes an empty list, which stands for everyone; passing {0} instead would look
    // for a resource 0 and find no weeks.
    RemplirDetailCours(ABase, ATable, ASousFamille, ADomaine,
                       ARessource != 0 ? std::vector<uint32_t>{ARessource} : std::vector<uint32_t>{},
                       ACompterNonPlaces);
}

void RemplirDetailCours(TBaseXiOV& ABase, TXiDetailCours& ATable, uint32_t ASousFamille, const TypeDomaine& ADomaine,
                        const std::vector<uint32_t>& ARessources, bool ACompterNonPlaces)
{
    // Emptied before the lookup, so that an unknown sub-family does not leave the lines of the
    // previous call.
    ATable.Vider();
    TBaseXiOV& base = ABase;
    TypeSousFamille sousFamille;
    if (!base.XiSousFamille()->TryGet(ASousFamille, sousFamille))
        return;
    // Must be created before the first Acceder: it holds the three cursors moved below and puts
    // them back on every way out.
    TGardeCurseur garde{base.XiSousFamille()->_Courant(), base.XiRelationFamille()->_Courant(),
                        base.XiCours()->_Courant()};
    (void)base.XiSousFamille()->_Courant()->Acceder(ASousFamille);
    TXiCours* tableCours = base.XiCours();
    for (uint32_t r : base.XiRelationFamille()->NumerosArticlesDeSousFamilleNumero(ASousFamille)) {
        TypeRelationFamille appartenance;
        // The index matches on the sub-family number alone, so the family and the genre are
        // checked here; otherwise NumeroElement could be taken for a subject when it is not one.
        if (!base.XiRelationFamille()->TryGet(r, appartenance) || appartenance.NumeroFamille != sousFamille.NumeroFamille
            || appartenance.GenreFamille != TypeGenreFamilles::GF_Matieres)
            continue;
        (void)base.XiRelationFamille()->_Courant()->Acceder(r);
        const uint32_t matiere = appartenance.NumeroElement;
        // The subject's index gives its courses; the query keeps the rule of parents whose
        // children are of other subjects.
        for (uint32_t c : tableCours->NumerosArticlesDeMatiereNumero(matiere)) {
            // The cursor move is tested last, so once both tests pass the cursor is on course c,
            // as AjouterLigneDetailCours requires.
            if (!base.RequetesCours()->LeCoursNumeroEstDeLaMatiereNumero(c, matiere)
                || !tableCours->_Courant()->Acceder(c))
                continue;
            AjouterLigneDetailCours(base, ATable, ADomaine, ARessources, ACompterNonPlaces);
        }
    }
}

int32_t DureeMoyenneHebdoCoursMobile(const TypeCours& ACours, uint32_t APlacesParHeure, const TypeDomaine& ADomaine)
{
    // Both values are divisors below, hence the early return on zero.
    const uint32_t potentielles = ACours.DomainePotentiel.NombreSemaines();
    if (potentielles == 0 || APlacesParHeure == 0)
        return 0;
    // Widened to 64 bits before multiplying. The division truncates for each session, before the
    // number of sessions applies: 3 places at 7 per hour give 25 minutes, so 4 sessions make 100,
    // not 102.
    const int64_t total = int64_t(ACours.Duree) * 60 / APlacesParHeure * int64_t(ACours.NombreSemaines);
    int64_t minutes = total / potentielles;
    // With 180 minutes over 7 potential weeks, the quotient is 25 and the remainder 5: the first 5
    // weeks show 26 and the last 2 show 25, which adds up to 180. Over several weeks, or none, the
    // plain quotient is returned.
    if (ADomaine.NombreSemaines() == 1) {
        const uint32_t reste = uint32_t(total % potentielles);
        const TypeDomaine premieres = TMethodesDomaine::PremieresSemaines(ACours.DomainePotentiel, reste);
        if (!(premieres & ADomaine).EstVide())
            ++minutes;
    }
    return int32_t(minutes);
}

QString TitreDetailCours(TBaseXiOV& ABase, uint32_t ASousFamille, const std::vector<uint32_t>& ARessources,
                         const TypeLibellesAffichage& ALibelles)
{
    TBaseXiOV& base = ABase;
    TypeSousFamille sousFamille;
    (void)base.XiSousFamille()->TryGet(ASousFamille, sousFamille);
    QString titre = Txt_(u"EcrDetailCoursTitreFenetre") + sousFamille.Nom + QLatin1Char('\'');
    QStringList noms;
    for (uint32_t numero : ARessources) {
        TypeRessource ressource;
        if (!base.XiRessource()->TryGet(numero, ressource))
            continue;
        const TypeCategorieRessource categorie = CategorieDetailCours(ressource.Genre);
        TListeNomEtCouleur nom;
        // One call per resource, because the category, and with it the label fields, depends on
        // the genre; the names thus keep the order of ARessources.
        NomsEtCouleursRessources(base, LireChampsLibelleAffichage(ALibelles, categorie, TypeGenreAffichage::GA_Liste),
                                 categorie, {numero}, nom, TypeGenreAffichage::GA_Liste, TypeParamsChampTri());
        noms << (nom.Nombre() > 0 ? nom.GetElement(0).Nom.trimmed() : QString());
    }
    // Tests the names found, not ARessources: when none of the resources exists, the title stops
    // after the sub-family.
    if (!noms.isEmpty())
        titre += QLatin1Char(' ') + Txt_(u"EcrDetailCoursTitreFenetrePourLeProf") + noms.join(QStringLiteral(", "))
                 + QLatin1Char('\'');
    return titre;
}

} // namespace orv
