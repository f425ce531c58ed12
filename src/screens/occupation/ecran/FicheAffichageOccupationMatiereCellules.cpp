// The occupancy by subject beyond its grid: its title, the hints of its cells, the cells that
// open the course detail on a double-click, and the selection kept alike in both lists.
#include "screens/occupation/ecran/FicheAffichageOccupationMatiere.h"

#include "controls/listes/CurseursPartages.h"
#include "controls/listes/OzMStringList.h"
#include "controls/socle/Canevas.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "domain/enums/Enumerations.h"
#include "domain/ressources/Ressource.h"
#include "presentation/affichage/DessinNomsEtCouleurs.h"
#include "rules/noms/NomsRessources.h"
#include "runtime/traduction/Dictionnaire.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesRessources.h"
#include "timetable/tables/RelationRessources.h"
#include "timetable/visu/LibellesAffichage.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <QCursor>
#include <QLabel>
#include <QPainter>
#include <QRect>

#include <set>

namespace orv {

namespace {

using G = TypeGenreRessource;

// These two families of names end with a position in the period; the other columns cover the whole
// period.
bool EstColonneSemaine(const QString& AColonne)
{
    return AColonne.startsWith(QStringLiteral("Occ")) || AColonne.startsWith(QStringLiteral("TotalHebdo"));
}

} // namespace

QString TFicheAffichageOccupationMatiere::Titre() const
{
    return FLabelTitre->text();
}

// One class: its name, and for a folded class with parts the words saying they are counted;
// several: their count by kind.
void TFicheAffichageOccupationMatiere::MettreTitre()
{
    // The selection holds numbers of relation records, not of classes: the class is the record's
    // second resource. Records that no longer exist are skipped, so a selection of two with one
    // gone is titled like a single class.
    TXiRelationRessources* relations = FMonde.Base.XiRelationRessources();
    std::vector<uint32_t> ressources;
    for (uint32_t n : FSelection)
        if (relations->Existe(n))
            ressources.push_back(relations->Get(n).NumeroRessource2);
    QString titre;
    if (ressources.size() == 1) {
        const uint32_t r = ressources.front();
        TypeRessource ressource;
        const bool existe = FMonde.Base.XiRessource()->TryGet(r, ressource);
        titre = FMonde.NomRessource ? FMonde.NomRessource(r) : ressource.Nom;
        // The parts are looked up last, and only for a class that exists and is folded. Without an
        // EstDeployee function the class counts as folded.
        if (existe && ressource.Genre == G::Classe && !(FMonde.EstDeployee && FMonde.EstDeployee(r))
            && !FMonde.Base.RequetesRessources()->ListePartiesDeRessourceNumero(r, false).empty())
            titre += QStringLiteral(" ") + Txt_(u"SupAffCoursDeRessourceEtSesParties");
    } else {
        // Also reached when no record is left, in which case the count is made on an empty list.
        std::vector<G> genres;
        for (uint32_t r : ressources)
            genres.push_back(FMonde.Base.XiRessource()->GenreRessourceNumero(r));
        titre = TexteNombreElementsDuGenreListe(TypeGenreListe::GL_Classe, genres);
    }
    FLabelTitre->setText(titre + QStringLiteral(" - ") + Txt_(u"SupConstOccupationMatiere"));
}

QString TFicheAffichageOccupationMatiere::HintCellule(const QString& AColonne, uint32_t ARang) const
{
    // The placeholder column has a text, the question mark, which must not show up as a hint.
    if (AColonne == QStringLiteral("Bidon"))
        return QString();
    bool rouge = false;
    return TexteCellule(AColonne, ARang, rouge);
}

// A cell opens when its text is not empty, which for these columns means more than 0 minutes;
// display and double-click thus cannot disagree. The subject's name and the empty column name that
// Relier gives for a point outside the cells both end in false.
bool TFicheAffichageOccupationMatiere::CelluleOuvreDetail(const QString& AColonne, uint32_t ARang) const
{
    if (FRangs.empty())
        return false;
    bool rouge = false;
    // Totals are read with rank 0 whatever ARang says, as they belong to no row.
    if (AColonne == QStringLiteral("TotalGeneral") || AColonne.startsWith(QStringLiteral("TotalHebdo")))
        return !TexteCellule(AColonne, 0, rouge).isEmpty();
    if (AColonne == QStringLiteral("TotalPrMat") || AColonne.startsWith(QStringLiteral("Occ")))
        return ARang >= 1 && ARang <= FRangs.size() && !TexteCellule(AColonne, ARang, rouge).isEmpty();
    return false;
}

// Returns true as soon as there is something to show, even when no DetailCours function is there
// to show it.
bool TFicheAffichageOccupationMatiere::OuvrirDetail(const QString& AColonne, uint32_t ARang)
{
    if (!CelluleOuvreDetail(AColonne, ARang) || FSelection.empty())
        return false;
    // The courses: of the row, or of every row for the totals.
    std::set<uint32_t> cours;
    // True for the weekly totals and the grand total. The set keeps a course that appears under
    // several subjects from being passed twice.
    const bool toutesLesLignes = !AColonne.startsWith(QStringLiteral("Occ")) && AColonne != QStringLiteral("TotalPrMat");
    if (toutesLesLignes) {
        for (const TypeAffichageOccupationMatiere& l : FModele.Lignes())
            cours.insert(l.NumerosCours.begin(), l.NumerosCours.end());
    } else {
        // The double index needs no check of its own: CelluleOuvreDetail has already accepted the
        // rank against FRangs.
        const TypeAffichageOccupationMatiere& l = FModele.Lignes()[FRangs[ARang - 1]];
        cours = l.NumerosCours;
    }
    // The weeks: the column's, or the period's for the totals over it.
    const TypeDomaine periode = FMonde.Parametres.DomaineAffichage();
    TypeDomaine semaines = periode;
    if (EstColonneSemaine(AColonne)) {
        // 3 and 10 are the lengths of the two prefixes: Occ12 and TotalHebdo12 both leave 12.
        const QString position = AColonne.mid(AColonne.startsWith(QStringLiteral("Occ")) ? 3 : 10);
        // Starts again from an empty period so that only the column's week remains. If the
        // position matches no week, the period stays empty.
        semaines = TypeDomaine();
        if (const uint32_t s = periode.NiemeSemaine(position.toUInt()); s != 0)
            semaines.Ajouter(s);
    }
    // Each course's weeks with the first selected resource, its parts with it when folded.
    TXiRelationRessources* relations = FMonde.Base.XiRelationRessources();
    // Only the first selected record is used, even when several classes are selected; if it no
    // longer exists, 0 stands for no resource and the parts are left out.
    const uint32_t premiere = relations->Existe(FSelection.front()) ? relations->Get(FSelection.front()).NumeroRessource2 : 0;
    const bool avecParties = premiere != 0 && FMonde.Base.XiRessource()->GenreRessourceNumero(premiere) == G::Classe
                             && !(FMonde.EstDeployee && FMonde.EstDeployee(premiere));
    const TDetailCoursMatiere detail = DetailCoursMatiere(FMonde.Base, cours, premiere, avecParties, semaines);
    if (!detail.AuMoinsUneSemaine())
        return false;
    if (FMonde.DetailCours)
        FMonde.DetailCours(detail.Cours, detail.Domaines, FMonde.Parametres.OccupationMatiereCompterJoursFeries(),
                           FMonde.Parametres.OccupationMatiereCompterCoursNonPlaces());
    return true;
}

// Even ranks take the non-editable colour, so rows 2, 4 and 6 stand out from 1, 3 and 5. The rank
// follows the sorted order, so the stripes stay regular after a sort. The week columns keep the
// default format.
TypeMiseEnFormeSemaine TFicheAffichageOccupationMatiere::MiseEnForme(const QString& AColonne, uint32_t ARang) const
{
    TypeMiseEnFormeSemaine m;
    if (AColonne == QStringLiteral("Matiere"))
        m.NonEditable = ARang % 2 == 0;
    else if (AColonne == QStringLiteral("TotalPrMat"))
        m.Gras = true;
    return m;
}

// Declines to draw when a NomMatiere function is given, since the name then comes from that
// function through TexteCellule.
bool TFicheAffichageOccupationMatiere::DessinerMatiere(TCanevas& ACanevas, const QRect& ACellule, uint32_t ARang) const
{
    if (ARang < 1 || ARang > FRangs.size() || FMonde.NomMatiere)
        return false;
    const TypeParametresAffichage champs = LireChampsLibelleAffichage(
        FMonde.Parametres.LibellesAffichage, TypeCategorieRessource::CR_Matieres, TypeGenreAffichage::GA_Liste);
    // The painter is shared with the rest of the painting, so the font set here is undone by the
    // restore below.
    ACanevas.Peintre().save();
    ACanevas.Peintre().setFont(ACanevas.Police);
    DessinerNomsEtCouleursRessource(FMonde.Base, ACanevas.Peintre(), ACellule.adjusted(3, 0, -3, 0), champs, 0,
                                    TypeGenreAffichage::GA_Liste, FModele.Lignes()[FRangs[ARang - 1]].NumeroMatiere,
                                    TypeCategorieRessource::CR_Matieres);
    ACanevas.Peintre().restore();
    return true;
}

// Replaces the selection of AVers with that of ADe. The flag covers the case where filling AVers
// raises its own SurSelection: the copy back would clear ADe while the loop is still reading it.
void TFicheAffichageOccupationMatiere::CopierSelection(TSXSkinListe* ADe, TSXSkinListe* AVers)
{
    if (FCopieSelection)
        return;
    FCopieSelection = true;
    AVers->DeselectionnerLignes();
    // Selected rows are numbered from 1, hence the inclusive upper bound.
    for (int32_t i = 1; i <= ADe->NombreLignesSelectionnees(); ++i)
        AVers->AjouterSelection(ADe->LigneSelectionnee(i));
    FCopieSelection = false;
}

// The hints, the pointing cursor over the cells that open the course detail and the
// double-click that opens it.
void TFicheAffichageOccupationMatiere::Relier(TSXSkinListe* AListe, bool ATotaux)
{
    AListe->SurSauverPointeurs = [this](TSXSkinListe*) {
        if (FMonde.SauverArticlesCourants)
            FMonde.SauverArticlesCourants();
    };
    AListe->SurRestaurerPointeurs = [this](TSXSkinListe*) {
        if (FMonde.RestaurerArticlesCourants)
            FMonde.RestaurerArticlesCourants();
    };
    // Turns a mouse point into a column name and a rank. In the lists with two title rows, grid
    // row 2 gives rank 1 and rows 0 and 1 give an empty name, which the callers treat as no cell.
    // In the totals lists the rank stays 0.
    const auto colonneSousPoint = [AListe, ATotaux](int32_t AX, int32_t AY, uint32_t& ARang) {
        ARang = 0;
        const TListCoord c = AListe->Liste()->MouseCoord(AX, AY);
        if (c.X < 0 || c.Y < 0)
            return QString();
        if (!ATotaux) {
            if (c.Y < AListe->Liste()->FixedRows())
                return QString();
            ARang = uint32_t(c.Y - AListe->Liste()->FixedRows() + 1);
        }
        // MouseCoord counts columns from 0 and NomColonneAffichee from 1.
        return AListe->Liste()->NomColonneAffichee(c.X + 1);
    };
    AListe->SurAccederHint = [this, ATotaux](TSXSkinListe*, int32_t, int32_t ALigne, QString& ANomCol, int32_t&) {
        return HintCellule(ANomCol, ATotaux ? 0u : uint32_t(std::max(0, ALigne)));
    };
    // The subjects' names show their hint only when cut; the durations always.
    AListe->SurAutoriserHint = [](TSXSkinListe*, int32_t, const QString& ANomCol) {
        return ANomCol != QStringLiteral("Matiere");
    };
    AListe->OnMouseMove = [this, colonneSousPoint](TSXSkinListe* ASource, Qt::KeyboardModifiers, int32_t AX, int32_t AY) {
        uint32_t rang = 0;
        const QString colonne = colonneSousPoint(AX, AY, rang);
        // Set on every move, so the arrow comes back as soon as the mouse reaches a cell that
        // opens nothing.
        ASource->Liste()->viewport()->setCursor(CelluleOuvreDetail(colonne, rang) ? CurseurPartage(CurseurDoubleClic)
                                                                                  : QCursor(Qt::ArrowCursor));
    };
    AListe->OnMouseLeave = [](TSXSkinListe* ASource) {
        ASource->Liste()->viewport()->setCursor(QCursor(Qt::ArrowCursor));
    };
    // The double-click callback receives no coordinates, so the cell is noted at the press. A
    // press on a title row or outside the cells stores an empty name, which makes the double-click
    // do nothing.
    AListe->OnMouseDown = [this, colonneSousPoint](TSXSkinListe*, Qt::MouseButton, Qt::KeyboardModifiers, int32_t AX,
                                                   int32_t AY) { FColonneClic = colonneSousPoint(AX, AY, FRangClic); };
    AListe->OnDblClick = [this](TSXSkinListe*) {
        if (!FColonneClic.isEmpty())
            OuvrirDetail(FColonneClic, FRangClic);
    };
}

} // namespace orv
