/*
 * Turns the lines of a courses-of-a-resource table into numbered print rows. A build picks the
 * resources to print, has the table computed for them alone or together, and copies its displayed
 * lines one by one through a single working row, FFenetre, into FLignes. FFenetre.NumeroLigne
 * carries over between resources, and page ends, padding and block placement are worked out from
 * it and the lines a page. ConstruireImpression therefore has to store the lines a page before any
 * row is made, and closing the table resets the working row so that numbering can start again.
 */
#include "screens/impression/coursderessource/ConstructeurImpressionCumul.h"

#include "editing/etatscours/PresentationEtatsCours.h"
#include "printing/plateforme/CouleursImpression.h"
#include "platform/rtl/FormatSettings.h"
#include "printing/cibleemail/OptionsEmailOV.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/impression/coursderessource/OptionsCumul.h"
#include "screens/listes/coursressource/AffichageCoursDeRessource.h"
#include "screens/listes/coursressource/ICoursDeRessource.h"

#include <algorithm>
#include <set>

namespace orv {

namespace {

using C = TypeColonneCoursDeRessource;

} // namespace

// The options and the source are kept by reference, so a change made to them between two builds
// shows in the next one.
TConstructeurImpressionCumul::TConstructeurImpressionCumul(const TOptionsCumul& AOptions, TypeGenreListe AGenreListe,
                                                           const TOptionsEmailOV* AOptionsEmail, const TSourceCumul& ASource)
    : TConstructeurImpressionLignes(AGenreListe, AOptionsEmail), FOptionsCumul(AOptions), FSource(ASource)
{
}

// Resetting FFenetre puts the line number back to 0. Otherwise the next build would go on from the
// old number and its page positions would be shifted.
void TConstructeurImpressionCumul::FermerPointeurImpression()
{
    TConstructeurImpressionLignes::FermerPointeurImpression();
    FFenetre = TypeImpressionCumul{};
}

// With 40 lines a page, row 45 gives 5 and row 80 gives 0. The test for 0 lines a page avoids a
// modulo by zero before a build has set the value.
uint32_t TConstructeurImpressionCumul::PositionDansPage() const
{
    return FNombreLigneParPage == 0 ? 0 : FFenetre.NumeroLigne % FNombreLigneParPage;
}

void TConstructeurImpressionCumul::ViderLigneCourante()
{
    // The line number, the page, the resource and its name stay: filler rows belong to the
    // resource above them.
    TypeImpressionCumul vide;
    vide.NumeroLigne = FFenetre.NumeroLigne;
    vide.NumeroPage = FFenetre.NumeroPage;
    vide.RessourceImp = FFenetre.RessourceImp;
    vide.Str_NomRessource = FFenetre.Str_NomRessource;
    // List rows overwrite this text with their own type or family; filler and grouping rows keep
    // it.
    vide.Str_TypeFamille = TxtOuDefaut(u"SupConstAucun1", QStringLiteral("aucun"));
    FFenetre = vide;
}

void TConstructeurImpressionCumul::AjouterLignesVides(uint32_t ANombre)
{
    for (uint32_t i = 0; i < ANombre; ++i) {
        ++FFenetre.NumeroLigne;
        ViderLigneCourante();
        FLignes.push_back(FFenetre);
    }
}

TypeRessourceImp TConstructeurImpressionCumul::RessourcePageNumero(uint32_t ANumeroPage) const
{
    const TypeImpressionCumul* premiere = PremiereLigneDePage(ANumeroPage);
    return premiere ? premiere->RessourceImp : TypeRessourceImp{};
}

// One resource a page gives one table build and a padded last page for each resource. Otherwise
// the set grows until the last resource and is built once: {11, 12, 13} gives a single build whose
// rows all carry 13.
void TConstructeurImpressionCumul::ConstruireImpression(TypeCibleEmail AFiltre,
                                                        const std::vector<uint32_t>& ARessourcesAImprimer,
                                                        uint32_t ANombreLignesParPage)
{
    FNombreLigneParPage = ANombreLignesParPage;
    // Every mailed or mail-printed resource needs pages of its own.
    FUneRessourceParPage = FOptionsCumul.BUneRessourceParPage || AFiltre != TypeCibleEmail::impCiblePourImpression;
    std::vector<uint32_t> ensemble;
    for (size_t i = 0; i < ARessourcesAImprimer.size(); ++i) {
        const uint32_t r = ARessourcesAImprimer[i];
        // The filter applies only to teachers in a build made for mailing; other genres and plain
        // prints keep every resource. An empty RessourceRetenue accepts every teacher.
        const bool retenue = FGenreListe != TypeGenreListe::GL_Professeur ||
                             AFiltre == TypeCibleEmail::impCiblePourImpression || !FSource.RessourceRetenue ||
                             FSource.RessourceRetenue(r, AFiltre);
        if (!retenue)
            continue;
        if (FUneRessourceParPage)
            ensemble.clear();
        ensemble.push_back(r);
        if (FUneRessourceParPage || i + 1 == ARessourcesAImprimer.size()) {
            Construire(ensemble, r);
            if (FUneRessourceParPage)
                CompleterPage();
        }
    }
    // The last resource filtered out leaves the set of the others unbuilt.
    if (!FUneRessourceParPage && !ensemble.empty() && ensemble.back() != ARessourcesAImprimer.back())
        Construire(ensemble, ensemble.front());
}

// On pages of 10 with the last row at 6, 4 lines are left: a block of 4 stays, a block of 5 pads
// rows 7 to 10 and starts at row 11. A block longer than a page is left where it is, since a new
// page could not hold it either.
void TConstructeurImpressionCumul::GarderBloc(uint32_t ANombre)
{
    if (FNombreLigneParPage == 0 || ANombre > FNombreLigneParPage)
        return;
    const uint32_t position = PositionDansPage();
    const uint32_t reste = position == 0 ? FNombreLigneParPage : FNombreLigneParPage - position;
    if (ANombre > reste)
        CompleterPage();
}

// AImprimee is the resource stamped on the rows, whichever of ARessources a line comes from. When
// the table cannot be built, no row is added.
void TConstructeurImpressionCumul::Construire(const std::vector<uint32_t>& ARessources, uint32_t AImprimee)
{
    ICoursDeRessource& cours = FSource.Cours;
    const TOptionsCumul& o = FOptionsCumul;
    const bool chronologique = o.TriListe == TypeGenreAffichageCoursDeRessource::OrdreChronologique;
    if (!cours.Construire(ARessources, o.TriListe, o.FNiveauDeploiement, FSource.Deploiement, o.Domaine, o.FDateDebut,
                          o.FDateFin))
        return;
    // The tree down to the depth printed.
    if (!chronologique)
        for (const uint32_t n : cours.LignesAffichees(false)) {
            // A depth of 2 keeps levels 0 to 2 and leaves the deeper ones out. The marks must be
            // set before the next call, which returns only marked lines for a tree; date order has
            // no depth and takes every displayed line.
            TypeAffichageCoursDeRessource a;
            if (cours.LireLigne(n, a))
                cours.DefinirExtrait(n, o.FNiveauDeploiement >= a.Niveau);
        }
    const std::vector<uint32_t> lignes = cours.LignesAffichees(!chronologique);
    const bool professeurs = FGenreListe == TypeGenreListe::GL_Professeur;
    const bool promotions = FGenreListe == TypeGenreListe::GL_Classe;
    const bool avecCursus = professeurs || promotions;
    const TypeRessourceImp ressource(AImprimee, GenreImprimeDeListe(FGenreListe));
    // The groupings concerned, listed after the resource's rows as one block kept on a page.
    const bool composantes = o.BCumulDetailComposante && FSource.Composantes &&
                             (professeurs || FGenreListe == TypeGenreListe::GL_Groupe);
    std::set<uint32_t> groupements;
    for (size_t rang = 0; rang < lignes.size(); ++rang) {
        const uint32_t n = lignes[rang];
        TypeAffichageCoursDeRessource a;
        if (!cours.LireLigne(n, a))
            continue;
        // Has to be read before the working row is emptied. Filler rows blank this text too, so
        // the first row after padding counts as a change.
        const QString precedente = FFenetre.Str_Ress1ere;
        ++FFenetre.NumeroLigne;
        ViderLigneCourante();
        TypeImpressionCumul& l = FFenetre;
        l.RessourceImp = ressource;
        if (professeurs)
            l.Str_NomRessource = FSource.NomRessource ? FSource.NomRessource(AImprimee) : cours.Texte(n, C::Ressources);
        // A row closes its block when it is the last of this build or falls at the bottom of a
        // page, such as rows 40 and 80 with 40 lines a page.
        l.GenreLigne = rang + 1 == lignes.size() || (FNombreLigneParPage != 0 && l.NumeroLigne % FNombreLigneParPage == 0)
                           ? TypeGenreLigneCours::Ligne_Fin
                           : TypeGenreLigneCours::Ligne_Liste;
        l.NumeroCumul = a.Niveau;
        l.EtatCours = a.Etat;
        l.B_HorsDecompteHoraire = a.HorsDecompteHoraire;
        l.Str_TypeFamille = cours.Texte(n, C::TypeEtMatiere);
        // A colour of 0 is taken as no colour and printed white, not black.
        const TColor couleur = cours.CouleurType(n);
        l.Color_TypeCours = couleur == 0 ? clWhite : couleur;
        l.Str_Matiere = cours.Texte(n, C::Matiere);
        l.Str_Salle = cours.Texte(n, C::Salles);
        l.Str_Ress2nde = cours.Texte(n, C::AutresRessources);
        l.Str_CoursDuree = a.HorsDecompteHoraire && a.Niveau != 3 ? TxtOuDefaut(u"SupColonHSCourt", QStringLiteral("H. él."))
                                                                    : cours.Texte(n, C::Duree);
        // Rows without a lesson or a date, such as totals, keep an empty place and the default
        // date colour.
        if (a.NoCours != 0 && a.Date.Valeur() > 0) {
            l.Str_CoursPlace = FSource.TextePlace ? FSource.TextePlace(a)
                                                  : FormatDateTime(QStringLiteral("ddd dd/mm"), a.Date, FormatSettingsFrancais());
            if (FSource.EstFerie && FSource.EstFerie(a.Date))
                l.Color_Date = TColor(0x000000FF);
        }
        if (o.NoirEtBlanc)
            l.Str_CoursEtat = TexteEtatCours(a.Etat);
        l.Str_Ress1ere = FGenreListe == TypeGenreListe::GL_Eleve ? cours.Texte(n, C::Etudiants) : cours.Texte(n, C::Ressources);
        if (avecCursus) {
            // Only a promotion's level 0 row can fail this test: it needs a cursus duration, no
            // gap and no line without a course. A duration of 3600 with a gap of 1800 fails, so
            // the row shows the warning instead of the cursus texts.
            const bool cursusSur = !(promotions && a.Niveau == 0) ||
                                   (a.CursusDuree > 0 && a.CursusEcart == 0 && !a.AuMoinsUneLigneSansCours);
            if (cursusSur) {
                l.Str_CurAppDuree = cours.Texte(n, C::DureeCursus);
                l.Str_CurAppEcart = cours.Texte(n, C::EcartCursus);
            } else if (o.NoirEtBlanc) {
                l.Str_CurAppEcart = QStringLiteral("!");
            } else {
                l.B_ImgAnomalie = true;
            }
            l.Str_CoursPond = cours.Texte(n, C::EcartPonderation);
            l.Str_CoursTotal = cours.Texte(n, C::DureePonderee);
        }
        // A teacher's groupings are gathered from every row, a grouping's from its level 0 rows
        // only. The set drops repeats and sorts by rank.
        if (composantes && (professeurs || a.Niveau == 0))
            for (const uint32_t g : FSource.Composantes(n))
                groupements.insert(g);
        const bool derniere = rang + 1 == lignes.size();
        const uint32_t bloc = uint32_t(groupements.size()) + 2;
        if (derniere && !groupements.empty() && FNombreLigneParPage != 0) {
            const uint32_t position = l.NumeroLigne % FNombreLigneParPage;
            if (position == 0 || FNombreLigneParPage - position < bloc)
                l.GenreLigne = TypeGenreLigneCours::Ligne_Fin;
        }
        if (chronologique)
            l.B_LibRess1ereDiff = l.Str_Ress1ere != precedente;
        // The row is stored before GarderBloc, because padding the page empties the working row
        // that l refers to.
        FLignes.push_back(l);
        if (derniere && !groupements.empty())
            GarderBloc(bloc);
    }
    if (groupements.empty())
        return;
    // The blank row separates the groupings from the list. With two groupings after row 6, it is
    // row 7 and they are rows 8 and 9.
    AjouterLignesVides(1);
    for (const uint32_t g : groupements) {
        ++FFenetre.NumeroLigne;
        ViderLigneCourante();
        // Set after the emptying, which would turn the genre back to an empty row.
        FFenetre.GenreLigne = TypeGenreLigneCours::Ligne_Composante;
        const QString texte = FSource.TexteComposante ? FSource.TexteComposante(g) : QString();
        (professeurs ? FFenetre.Str_Diplome : FFenetre.Str_Groupe) = texte;
        FLignes.push_back(FFenetre);
    }
}

} // namespace orv
