/*
 * Prints the missed-course table through the list-printing base class, whose overrides here supply
 * the columns, the period line, the titles and the rows. Init only stores its arguments;
 * DebuterImpression turns the stored ranks into source lists, then hands over to the base, and the
 * row code asks the shared table for each rank it draws. ColonnesImprimees alone fixes the column
 * order, so widths, titles and cells agree by index. Init has to run before printing, since
 * without a table no list is built.
 */
#include "screens/impression/absences/ImprimableCoursManques.h"

#include "printing/aides/ColonnesCoursManques.h"
#include "printing/blocs/BlocImpression.h"
#include "printing/dessin/DessinImp.h"
#include "printing/dessin/FontSauvegarde.h"
#include "printing/plateforme/CanevasImp.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/coursmanques/calcul/AffichageListeCoursManques.h"
#include "screens/impression/absences/ListeCoursManques.h"

#include <algorithm>
#include <utility>

namespace orv {

namespace {

using C = TypeColonneCoursManques;

const QString KCoupureCoursManques = QStringLiteral(".");
constexpr TColor KFondTitreCoursManques = 0x00C0C0C0;

// The switch has no default, so a compiler that checks enum switches can point out a newly added
// column. A value without a case of its own gives an empty cell.
QString TexteColonneCoursManques(C AColonne, const TypeAffichageListeCoursManques& ALigne)
{
    switch (AColonne) {
    case C::ColCoursManquesEtudiant: return ALigne.Etudiant;
    case C::ColCoursManquesMatiere: return ALigne.NomEtCouleurMatiere.Nom;
    case C::ColCoursManquesType: return ALigne.NomEtCouleurTypologie.Nom;
    case C::ColCoursManquesEnseignant: return ALigne.Enseignant;
    case C::ColCoursManquesPromotion: return ALigne.Promotion;
    case C::ColCoursManquesDate: return ALigne.StrDate;
    case C::ColCoursManquesHCours: return ALigne.StrHCours;
    case C::ColCoursManquesHOblig: return ALigne.StrHOblig;
    case C::ColCoursManquesBidon: break;
    }
    return QString();
}

} // namespace

TImprimableCoursManques::TImprimableCoursManques(TRapport& ARapport)
    : TImprimableListeDe(ARapport)
{
}

TImprimableCoursManques::~TImprimableCoursManques() = default;

void TImprimableCoursManques::Init(std::vector<uint32_t> AListeRessources, TAffichageListeCoursManques& ATable,
                                   QString ADateDebut, QString ADateFin)
{
    FListeRessources = std::move(AListeRessources);
    // Only the address is kept: the table is not owned here.
    FTableImpression = &ATable;
    FDateDebut = std::move(ADateDebut);
    FDateFin = std::move(ADateFin);
}

void TImprimableCoursManques::DebuterImpression()
{
    // Emptied first, so that a second run does not add its lists to those of the first.
    Sources().Vider();
    if (FTableImpression) {
        // Ranks {1, 4} give two lists, {1} and {4}, when either condition holds, and otherwise the
        // single list {1, 4}.
        if (UnDocParRessource() || OptionsListe().AutoriserSautPageAnticipe) {
            for (const uint32_t rang : FListeRessources)
                Sources().AjouterListe(
                    FairePossede<TListeCoursManques>(std::vector<uint32_t>{rang}, true, *FTableImpression), false);
        } else {
            Sources().AjouterListe(FairePossede<TListeCoursManques>(FListeRessources, false, *FTableImpression), false);
        }
    }
    // Comes last because the sources must be filled before the base starts. It runs even when
    // there is no table and so no list.
    TImprimableListe::DebuterImpression();
}

std::vector<TypeColonneCoursManques> TImprimableCoursManques::ColonnesImprimees() const
{
    std::vector<C> colonnes;
    if (FTableImpression)
        colonnes = FTableImpression->ColonnesCumul();
    // Two levels give five columns: 0 and 1 for the levels, 2 for the date, 3 and 4 for the hours.
    // Without a table only the last three remain.
    colonnes.insert(colonnes.end(), {C::ColCoursManquesDate, C::ColCoursManquesHCours, C::ColCoursManquesHOblig});
    return colonnes;
}

void TImprimableCoursManques::DefinirColonnesListe(TBlocImpression& ABloc)
{
    (void)ABloc;
    if (!FTableImpression)
        return;
    TColonnesImprimableListe* colonnes = ColonnesCourantesVidees();
    if (!colonnes)
        return;
    for (const C colonne : ColonnesImprimees()) {
        // The hours columns ask for less than the others: two levels give 30, 30, 30, 20, 20.
        const bool heures = colonne == C::ColCoursManquesHCours || colonne == C::ColCoursManquesHOblig;
        colonnes->AjouterColonne(int32_t(colonne), heures ? 20 : 30, impLargeurAdaptative);
    }
    colonnes->AdapterColonnesSurLargeur();
}

void TImprimableCoursManques::ApresTitrePage(TBlocImpression& ABloc)
{
    if (!FTableImpression)
        return;
    const QString texte = TxtOuDefaut(u"SupConstDu1", QStringLiteral("Du")) + QLatin1Char(' ') + FDateDebut +
                          QLatin1Char(' ') + TxtOuDefaut(u"SupConstAu", QStringLiteral("au")) + QLatin1Char(' ') + FDateFin;
    const TOptionsImprimableListe& o = OptionsListe();
    const TPoliceImpression& police = o.RenduTitre.Police;
    TCanevasImp& canvas = *ABloc.Canvas();
    // Built before AffecterPoliceTitre changes the canvas font, so it is given the font as it was
    // before the title.
    TFontSauvegarde sauvegarde(canvas.Police);
    AffecterPoliceTitre(canvas);
    // A quarter of the line's height off its top and off its bottom.
    TRect r = ABloc.GetLignes(ABloc.NumLigneRef(), 1);
    const int32_t quart = (r.Bottom - r.Top) / 4;
    r.Top += quart;
    r.Bottom -= quart;
    TDessinImp::EcrireTexteAjuste(canvas, r, texte, police.TailleMinEnPixels(), o.RenduTitre.Alignement, taCenter, true,
                                  KCoupureCoursManques);
    ABloc.AvancerLigneRef(1, true);
}

int32_t TImprimableCoursManques::HauteurTitresColonnes(TBlocImpression& ABloc, bool AEstNouvellePage)
{
    (void)ABloc;
    (void)AEstNouvellePage;
    // One line, matching the single line that ImprimerTitresColonnes advances; change both
    // together.
    return OptionsListe().HauteurLigneStd();
}

void TImprimableCoursManques::ImprimerTitresColonnes(TBlocImpression& ABloc, bool AEstNouvellePage)
{
    (void)AEstNouvellePage;
    TListeCoursManques* liste = ListeCourante();
    if (!liste)
        return;
    TCanevasImp& canvas = PoliceEnTetes(ABloc);
    const int32_t ligne = ABloc.NumLigneRef();
    const std::vector<C> colonnes = ColonnesImprimees();
    for (size_t i = 0; i < colonnes.size(); ++i)
        EcrireCelluleTitre(canvas, liste->GetColonneDeLigne(ABloc, int32_t(i), ligne, 1),
                           DonnerTexteTriCoursManques(colonnes[i]), KFondTitreCoursManques, true);
    ABloc.AvancerLigneRef(1, true);
}

// Draws one row without moving the reference line, which is left to ImprimerLignes. That caller
// has already checked the list and the table, both of which are dereferenced here without a test.
void TImprimableCoursManques::ImprimerLigne(TBlocImpression& ABloc, uint32_t ARang)
{
    TypeAffichageListeCoursManques ligne;
    if (!FTableImpression->GetElementDeRang(ARang, true, ligne))
        return;
    const TListeCoursManques& liste = *ListeCourante();
    TCanevasImp& canvas = *ABloc.Canvas();
    const int32_t numLigne = ABloc.NumLigneRef();
    const std::vector<C> colonnes = ColonnesImprimees();
    const int32_t niveau = FTableImpression->IndexOfColonneCumul(ligne.NiveauCumul);
    const int32_t nombreCumuls = int32_t(FTableImpression->ColonnesCumul().size());
    // Darkest for the outermost heading, white for the detail rows.
    TColor fond = clWhite;
    TColor texte = clBlack;
    // Only depths 0 to 3 have a colour of their own; every other index keeps black on white. Depth
    // 0 alone switches to white text, to stay readable on its dark background.
    switch (niveau) {
    case 0:
        fond = TColor(Couleurs.CouleurFoncee);
        texte = clWhite;
        break;
    case 1: fond = TColor(Couleurs.CouleurMoyen2); break;
    case 2: fond = TColor(Couleurs.CouleurMoyen1); break;
    case 3: fond = TColor(Couleurs.CouleurClaire); break;
    default: break;
    }
    for (size_t i = 0; i < colonnes.size(); ++i) {
        const TRect cellule = liste.GetColonneDeLigne(ABloc, int32_t(i), numLigne, 1);
        // Reset for each cell, because a painted cell before it may have left the font white.
        canvas.Police.Couleur = clBlack;
        // The cells of the levels above the row's stay white.
        const bool colonneCumul = int32_t(i) < nombreCumuls;
        // With two levels, a heading of level 1 leaves column 0 white and paints columns 1 to 4.
        // In black and white no cell is painted and the text stays black.
        if (!EstNoirEtBlanc() && (!colonneCumul || int32_t(i) >= niveau)) {
            ABloc.PeindreRect(cellule, fond);
            canvas.Police.Couleur = texte;
        }
        EcrireTexteAvecMarges(canvas, cellule, TexteColonneCoursManques(colonnes[i], ligne), taLeftJustify, taCenter, true,
                              KCoupureCoursManques);
        // Framed after the fill, which would otherwise cover the border.
        ABloc.EncadrerRect(cellule, impTraitCadre);
    }
}

bool TImprimableCoursManques::ImprimerLignes(TBlocImpression& ABloc, bool AEstNouvellePage)
{
    (void)AEstNouvellePage;
    TListeCoursManques* liste = ListeCourante();
    // False means there was nothing to start on; once past this test the result is true, even if
    // no row fits.
    if (!liste || liste->EstEpuise() || !FTableImpression)
        return false;
    PoliceLigne(ABloc);
    ABloc.Canvas()->Police.Style = 0;
    // Stops at the end of the list or of the room on the page. The position stays in the list, so
    // the next call resumes at the first row not yet handled.
    while (!liste->EstEpuise() && LigneTient(ABloc)) {
        uint32_t rang = 0;
        if (liste->AccederLigneCourante(rang))
            ImprimerLigne(ABloc, rang);
        ABloc.AvancerLigneRef(1, true);
        // Advances even when no rank was obtained, otherwise the loop would stay on the same
        // entry.
        liste->Avancer();
    }
    return true;
}

} // namespace orv
