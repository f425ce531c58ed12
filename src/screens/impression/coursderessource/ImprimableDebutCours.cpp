/*
 * Prints the course starts of a set of resources, one list a resource, in the columns the
 * catalogue gives. Init only stores the resource numbers, so it comes before the launch;
 * DebuterImpression turns each into a TListeDeDebutCours and makes the ruler that draws the period
 * column. DefinirColonnesListe fills FColonnes and FAvecColPeriode, which the titles and rows then
 * read. Each list holds its table and its place in it, so ImprimerLignes can stop at the foot of a
 * block and go on in the next. HauteurTitresColonnes and ImprimerTitresColonnes must change
 * together, as one announces the space the other takes.
 */
#include "screens/impression/coursderessource/ImprimableDebutCours.h"

#include "presentation/colonnes/EnumereListe.h"
#include "printing/blocs/BlocImpression.h"
#include "printing/dessin/DessinImp.h"
#include "printing/dessin/FontSauvegarde.h"
#include "printing/listes/ImpressionReglette.h"
#include "printing/listes/InfosColonneImp.h"
#include "printing/plateforme/CanevasImp.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/coursressource/AffichageDebutCours.h"
#include "screens/impression/ficheliste/PoseColonnesImp.h"

#include <array>
#include <cmath>
#include <utility>

namespace orv {

namespace {

using CDC = TypeColonneDebutCours;

const QString KCoupureDebutCours = QStringLiteral(".");
constexpr TColor KFondTitreDebutCours = 0x00C0C0C0;

// Indexed by the value of TypeColonneDebutCours, in both directions: "ColDebutDC" at index 3 is
// read as CDC(3), and ImprimerTitresColonnes goes from the kind back to the name. The order here
// must follow the enumeration, or a column gets another's title and cells.
constexpr std::array<const char*, 8> KNomsColonnesDebutCours{"ColBidonDC",  "ColPromoDC",   "ColMatiereDC",
                                                             "ColDebutDC",  "ColPeriodeDC", "ColFinDC",
                                                             "ColDureeDC",  "ColNbSeanceDC"};

} // namespace

// The case of the letters does not matter. A name outside the table gives ColBidonDC, which
// DefinirColonnesListe leaves out.
TypeColonneDebutCours ColonneDebutCoursDeNom(const QString& ANom)
{
    for (size_t i = 0; i < KNomsColonnesDebutCours.size(); ++i)
        if (ANom.compare(QLatin1String(KNomsColonnesDebutCours[i]), Qt::CaseInsensitive) == 0)
            return CDC(i);
    return CDC::ColBidonDC;
}

// ---- one resource's list

TListeDeDebutCours::TListeDeDebutCours(uint32_t ARessource, bool ASautPage, ISourceDebutCours& ASource)
    : TListe(0), FNumeroRessource(ARessource), FTableAffichage(ASource.LignesDeRessource(ARessource)),
      FNom(ASource.NomRessource(ARessource)), FNomDocument(ASource.NomDocument(ARessource))
{
    // A null table counts as one without lines, so both print alike.
    const int32_t lignes = FTableAffichage ? FTableAffichage->NombreLignes() : 0;
    // A resource without course starts still prints its heading and says so.
    FEstTableVide = lignes == 0;
    // An empty list still holds one element, so that there is something to go through and its
    // heading gets printed.
    NombreElementsVertical = FEstTableVide ? 1 : lignes;
    PositionnementBloc = ASautPage ? TypePositionnementBloc(impActionSautPageForcer)
                                   : TypePositionnementBloc(impActionForcerAGauche);
}

TListeDeDebutCours::~TListeDeDebutCours() = default;

bool TListeDeDebutCours::AccederLigneCourante(int32_t& ALigne) const
{
    if (FEstTableVide || IndiceParcoursVertical < 0 || IndiceParcoursVertical >= NombreElementsVertical)
        return false;
    ALigne = IndiceParcoursVertical + 1;
    return true;
}

QString TListeDeDebutCours::StrRessourcesEnChaine() const
{
    // The mark is for a list already under way, whose heading comes back further on.
    // HauteurTitresColonnes measures this same text, longer by the mark, so that the height and
    // the print agree.
    if (!ParcoursEnCours())
        return FNom;
    return FNom + QLatin1Char(' ') + TxtOuDefaut(u"SupConstSuiteEntreParentheses", QStringLiteral("(suite)"));
}

bool TListeDeDebutCours::ListeDeDocumentIdentique(const TListe& AListe) const
{
    const auto* autre = dynamic_cast<const TListeDeDebutCours*>(&AListe);
    return autre && autre->FNumeroRessource == FNumeroRessource;
}

QString TListeDeDebutCours::GetNomDocument() const
{
    return FNomDocument;
}

// ---- the printable

TImprimableDebutCours::TImprimableDebutCours(TRapport& ARapport, ISourceDebutCours& ASource,
                                             const TCatalogueColonnes& ACatalogue, TCouleursDebutCours ACouleurs)
    : TImprimableListeDe(ARapport, ACouleurs), FSource(ASource), FCatalogue(ACatalogue)
{
}

TImprimableDebutCours::~TImprimableDebutCours() = default;

void TImprimableDebutCours::Init(std::vector<uint32_t> AListeRessources)
{
    FListeRessources = std::move(AListeRessources);
}

void TImprimableDebutCours::DebuterImpression()
{
    // Emptied first, so a second print does not repeat the lists of the first. The lists and the
    // ruler are made before the base class starts the print.
    Sources().Vider();
    const TOptionsDebutCours& o = OptionsDebutCours();
    for (const uint32_t r : FListeRessources)
        Sources().AjouterListe(FairePossede<TListeDeDebutCours>(r, o.FAvecSautDePage, FSource), false);
    FImprimeReglette = FairePossede<TImpressionReglette>(FSource.PremiereDate());
    FImprimeReglette->FCouleurPresence = o.FCouleurPresence;
    FImprimeReglette->FCouleurFond = o.FCouleurFond;
    FImprimeReglette->FCouleurAlternee = o.FCouleurAlternee;
    FImprimeReglette->FEnNoirEtBlanc = EstNoirEtBlanc();
    TImprimableListe::DebuterImpression();
}

void TImprimableDebutCours::DefinirColonnesListe(TBlocImpression& ABloc)
{
    (void)ABloc;
    TColonnesImprimableListe* colonnes = ColonnesCourantesVidees();
    if (!colonnes)
        return;
    FColonnes.clear();
    FAvecColPeriode = false;
    TPoseColonnesImp pose(*colonnes);
    for (const TypeInfosTailleColonneImp& c :
         TInfosColonneImp::InfosColonnesImpression(FCatalogue, TypeEnumereListe::ListeImpressionDebutCours)) {
        const CDC colonne = ColonneDebutCoursDeNom(c.NomColonne);
        if (colonne == CDC::ColBidonDC)
            continue;
        FAvecColPeriode = FAvecColPeriode || colonne == CDC::ColPeriodeDC;
        // Position i here is also the column index that the titles and the rows pass to
        // GetColonneDeLigne, so the kinds must be added in the same order as the columns are
        // placed. Skipped names take no index.
        FColonnes.push_back(colonne);
        if (!pose.Ajouter(int32_t(colonne), c.TailleEnPixels))
            break;
    }
}

int32_t TImprimableDebutCours::HauteurTitresColonnes(TBlocImpression& ABloc, bool AEstNouvellePage)
{
    (void)AEstNouvellePage;
    // With a line of 20, a heading on one line and the period column, the height is 20 + 10 + 2 x
    // 20 = 70; without that column, 50. Half a line is rounded, so a line of 15 counts 8 for it.
    const int32_t h = OptionsListe().HauteurLigneStd();
    int32_t entete = 0;
    if (const TListeDeDebutCours* liste = ListeCourante()) {
        TFontSauvegarde sauvegarde(ABloc.Canvas()->Police);
        AffecterPoliceParDefaut(ABloc);
        // Bold is set before measuring, since a heading in bold is wider and may wrap onto one
        // more line.
        ABloc.Canvas()->Police.Style = fsBold;
        entete = NombreLignesTexteMultiligne(ABloc, liste->StrRessourcesEnChaine(), ABloc.Rect().Left, ABloc.Rect().Right) * h;
    }
    // What ImprimerTitresColonnes moves down by: the heading, half a line, the title lines.
    return entete + int32_t(std::lround(h * 0.5)) + (FAvecColPeriode ? 2 : 1) * h;
}

void TImprimableDebutCours::ImprimerTitresColonnes(TBlocImpression& ABloc, bool AEstNouvellePage)
{
    (void)AEstNouvellePage;
    TListeDeDebutCours* liste = ListeCourante();
    if (!liste)
        return;
    const int32_t ligne = ImprimerTitre(ABloc, liste->StrRessourcesEnChaine());
    TCanevasImp& canvas = *ABloc.Canvas();
    // One sentence stands in place of the column titles, and ImprimerLignes then adds no row.
    if (liste->EstTableVide()) {
        const TRect r = ABloc.GetLignes(ABloc.NumLigneRef(), 1);
        EcrireTexteAvecMarges(canvas, r, QStringLiteral("Aucun cours défini."), taLeftJustify, taCenter, true,
                              KCoupureDebutCours);
        ABloc.AvancerLigneRef(1, true);
        return;
    }
    const int32_t lignesTitre = FAvecColPeriode ? 2 : 1;
    for (size_t i = 0; i < FColonnes.size(); ++i) {
        TypeInfosColonne infos;
        (void)TInfosColonneImp::GetByNom(FCatalogue, TypeEnumereListe::ListeImpressionDebutCours,
                                         QString::fromLatin1(KNomsColonnesDebutCours[size_t(FColonnes[i])]), infos);
        if (FColonnes[i] == CDC::ColPeriodeDC) {
            // The title on the first line, the named month bands on the second.
            EcrireCelluleTitre(canvas, liste->GetColonneDeLigne(ABloc, int32_t(i), ligne, 1), infos.LibelleLong,
                               KFondTitreDebutCours, true);
            // The ruler object is shared with ImprimerLigne, which turns the month names off, so
            // the flag is set before each drawing.
            FImprimeReglette->FAvecTexteMois = true;
            FImprimeReglette->ImprimeTableauDesMois(*this, canvas, liste->GetColonneDeLigne(ABloc, int32_t(i), ligne + 1, 1));
        } else {
            EcrireCelluleTitre(canvas, liste->GetColonneDeLigne(ABloc, int32_t(i), ligne, lignesTitre), infos.LibelleLong,
                               KFondTitreDebutCours, true);
        }
    }
    ABloc.AvancerLigneRef(lignesTitre, true);
}

void TImprimableDebutCours::ImprimerLigne(TBlocImpression& ABloc, const TListeDeDebutCours& AListe, int32_t ALigne)
{
    const TAffichageDebutCours& table = AListe.Table();
    TCanevasImp& canvas = *ABloc.Canvas();
    const int32_t numLigne = ABloc.NumLigneRef();
    for (size_t i = 0; i < FColonnes.size(); ++i) {
        const TRect cellule = AListe.GetColonneDeLigne(ABloc, int32_t(i), numLigne, 1);
        // Reset for each cell, as the cell before was drawn on the same canvas and shares its
        // font.
        canvas.Police.Couleur = clBlack;
        canvas.Police.Style = 0;
        QString texte;
        TAlignment alignement = taLeftJustify;
        switch (FColonnes[i]) {
        case CDC::ColPromoDC:
        case CDC::ColMatiereDC: texte = table.StrNomElementDeLigne(ALigne); break;
        case CDC::ColDebutDC: texte = table.StrDateDebutDeLigne(ALigne); break;
        case CDC::ColFinDC: texte = table.StrDateFinDeLigne(ALigne); break;
        case CDC::ColDureeDC:
            texte = table.StrDureeDeLigne(ALigne);
            alignement = taRightJustify;
            break;
        case CDC::ColNbSeanceDC:
            texte = table.StrNbSeanceDeLigne(ALigne);
            alignement = taRightJustify;
            break;
        case CDC::ColPeriodeDC:
            FImprimeReglette->FAvecTexteMois = false;
            // The months are drawn first so that the line's weeks come on top of them in the same
            // cell.
            FImprimeReglette->ImprimeTableauDesMois(*this, canvas, cellule);
            FImprimeReglette->ImprimeTableauDesSemaines(*this, canvas, table.GetDomaineDeLigne(ALigne), cellule);
            break;
        case CDC::ColBidonDC: break;
        }
        if (FColonnes[i] != CDC::ColPeriodeDC)
            EcrireTexteAvecMarges(canvas, cellule, texte, alignement, taCenter, true, KCoupureDebutCours);
        ABloc.EncadrerRect(cellule, impTraitCadre);
    }
}

bool TImprimableDebutCours::ImprimerLignes(TBlocImpression& ABloc, bool AEstNouvellePage)
{
    (void)AEstNouvellePage;
    TListeDeDebutCours* liste = ListeCourante();
    if (!liste || liste->EstEpuise())
        return false;
    PoliceLigne(ABloc);
    // The list keeps its cursor when the block is full, so the next one goes on from the row that
    // did not fit.
    while (!liste->EstEpuise() && LigneTient(ABloc)) {
        int32_t ligne = 0;
        // Nothing for a resource without course starts: its heading said so.
        if (liste->AccederLigneCourante(ligne)) {
            ImprimerLigne(ABloc, *liste, ligne);
            ABloc.AvancerLigneRef(1, true);
        }
        // Advances outside the test, so the single element of an empty list is used up as well;
        // otherwise the loop would never end.
        liste->Avancer();
    }
    return true;
}

} // namespace orv
