/*
 * Prints a table of calls not made, as one list over the rows or one list per group. Init stores
 * the group ranks and the table; DebuterImpression turns them into lists and then starts the base
 * class's print, which the protected methods serve. ColonnesImprimees is the shared column order:
 * the column set, the titles and the rows address a column by its position there, so the three
 * must keep using it. The table is read again for each row while printing, and the current list
 * holds the position reached, which lets the rows go on over several pages.
 */
#include "screens/impression/absences/ImprimableAppelsNonFaits.h"

#include "printing/blocs/BlocImpression.h"
#include "printing/dessin/DessinImp.h"
#include "printing/dessin/FontSauvegarde.h"
#include "printing/plateforme/CanevasImp.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/impression/absences/ListeAppelsNonFaits.h"
#include "screens/impression/absences/Messages.h"
#include "screens/impression/absences/OptionsAppelsNonFaits.h"
#include "screens/impression/absences/TableAppelsNonFaits.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace orv {

namespace {

const QString KCoupureAppels = QStringLiteral(".");
constexpr TColor KFondTitreAppels = 0x00C0C0C0;

using TColAppels = TypeColonneImpAppelsNonFaits;

QString TitreColonneAppels(TColAppels AColonne)
{
    switch (AColonne) {
    case TColAppels::Enseignant: return LoadResString(Type_ColonneAppelsNonFaits_RS_L_Enseignant);
    case TColAppels::Jour: return LoadResString(Type_ColonneAppelsNonFaits_RS_L_Jour);
    case TColAppels::Promotion: return LoadResString(Type_ColonneAppelsNonFaits_RS_L_Promotion);
    case TColAppels::Matiere: return LoadResString(Type_ColonneAppelsNonFaits_RS_L_Matiere);
    case TColAppels::Type: return LoadResString(Type_ColonneAppelsNonFaits_RS_L_Type);
    case TColAppels::Salle: return LoadResString(Type_ColonneAppelsNonFaits_RS_L_Salle);
    }
    return QString();
}

// Relative widths: they total 100 in the one list by teacher, 105 by day and 85 once the teacher
// column is dropped. By day the teacher column gets 20 rather than 15, since the names are then
// written in it.
int32_t PoidsColonneAppels(TColAppels AColonne, bool AParJour)
{
    switch (AColonne) {
    case TColAppels::Enseignant: return AParJour ? 20 : 15;
    case TColAppels::Jour: return 25;
    case TColAppels::Promotion: return 20;
    case TColAppels::Matiere: return 20;
    case TColAppels::Type: return 5;
    case TColAppels::Salle: return 15;
    }
    return 0;
}

// A course row's text in that column; the teacher only when the rows are grouped by day (the
// band above names him otherwise).
QString TexteColonneAppels(TColAppels AColonne, const TypeAffichageAppelsNonFaits& ALigne, bool AParJour)
{
    switch (AColonne) {
    case TColAppels::Enseignant: return AParJour ? ALigne.Enseignant : QString();
    case TColAppels::Jour: return ALigne.DateEtHeureStr;
    case TColAppels::Promotion: return ALigne.Promotion;
    case TColAppels::Matiere: return ALigne.NomEtCouleurMatiere.Nom;
    case TColAppels::Type: return ALigne.NomEtCouleurTypologie.Nom;
    case TColAppels::Salle: return ALigne.Salle;
    }
    return QString();
}

} // namespace

TImprimableAppelsNonFaits::TImprimableAppelsNonFaits(TRapport& ARapport)
    : TImprimableListeDe(ARapport)
{
}

TImprimableAppelsNonFaits::~TImprimableAppelsNonFaits() = default;

void TImprimableAppelsNonFaits::Init(std::vector<int32_t> AListeRessources, ITableAppelsNonFaits& ATable)
{
    FListeRessources = std::move(AListeRessources);
    FTableImpression = &ATable;
}

// A document per group also forces separate lists, because a list spanning several groups could
// not belong to one group's document.
bool TImprimableAppelsNonFaits::ListeParRessource() const
{
    return OptionsAppels().FUneListeParRessource || UnDocParRessource();
}

void TImprimableAppelsNonFaits::DebuterImpression()
{
    // The printable may be printed again; without emptying, the lists of the print before would
    // come out again.
    Sources().Vider();
    if (FTableImpression) {
        if (ListeParRessource()) {
            // A document per group asks for the page break whatever the option says.
            const bool sautPage = UnDocParRessource() || OptionsAppels().AutoriserSautPageAnticipe;
            // One list per group rank: with ranks 1 and 4, two lists, each handed a single rank.
            // No rank, no list.
            for (const int32_t rang : FListeRessources)
                Sources().AjouterListe(FairePossede<TListeAppelsNonFaits>(std::vector<int32_t>{rang}, sautPage,
                                                                         *FTableImpression),
                                       false);
        } else {
            Sources().AjouterListe(FairePossede<TListeAppelsNonFaits>(FListeRessources, false, *FTableImpression),
                                   false);
        }
    }
    // Comes last so that the base class starts with the sources filled; without a table it starts
    // with none.
    TImprimableListe::DebuterImpression();
}

std::vector<TypeColonneImpAppelsNonFaits> TImprimableAppelsNonFaits::ColonnesImprimees() const
{
    // Tested first: by day the teacher column stays even with one list per group, because the
    // heading then names a day, not the teacher.
    if (FTableImpression && FTableImpression->ColonCumul() == TypeColonCumulAppelsNonFaits::ccJour)
        return {TColAppels::Jour, TColAppels::Enseignant, TColAppels::Promotion, TColAppels::Matiere, TColAppels::Type, TColAppels::Salle};
    std::vector<TColAppels> colonnes;
    if (!ListeParRessource())
        colonnes.push_back(TColAppels::Enseignant);
    colonnes.insert(colonnes.end(), {TColAppels::Jour, TColAppels::Promotion, TColAppels::Matiere, TColAppels::Type, TColAppels::Salle});
    return colonnes;
}

void TImprimableAppelsNonFaits::DefinirColonnesListe(TBlocImpression& ABloc)
{
    (void)ABloc;
    if (!FTableImpression)
        return;
    TColonnesImprimableListe* colonnes = ColonnesCourantesVidees();
    if (!colonnes)
        return;
    const bool parJour = FTableImpression->ColonCumul() == TypeColonCumulAppelsNonFaits::ccJour;
    // The identifier is the enum value, while the position comes from the order of adding: by day
    // Jour has identifier 1 but position 0.
    for (const TColAppels colonne : ColonnesImprimees())
        colonnes->AjouterColonne(int32_t(colonne), PoidsColonneAppels(colonne, parJour), impLargeurAdaptative);
    colonnes->AdapterColonnesSurLargeur();
}

void TImprimableAppelsNonFaits::ApresTitrePage(TBlocImpression& ABloc)
{
    if (!FTableImpression)
        return;
    const QString texte = TxtOuDefaut(u"SupConstDu1", QStringLiteral("Du")) + QLatin1Char(' ') +
                          FTableImpression->TexteDateDebut() + QLatin1Char(' ') +
                          TxtOuDefaut(u"SupConstAu", QStringLiteral("au")) + QLatin1Char(' ') +
                          FTableImpression->TexteDateFin();
    const TOptionsImprimableListe& o = OptionsListe();
    const TPoliceImpression& police = o.RenduTitre.Police;
    TCanevasImp& canvas = *ABloc.Canvas();
    HauteurCelluleTitre(ABloc);
    TFontSauvegarde sauvegarde(canvas.Police);
    AffecterPoliceTitre(canvas);
    // The period stands a little smaller than the title line: a quarter off the top, then a
    // quarter of what is left off the bottom.
    TRect r = ABloc.GetLignes(ABloc.NumLigneRef(), 1);
    // With a line from 0 to 40, Top goes to 10; 30 is left, a quarter of it is 7, so Bottom goes
    // to 33.
    r.Top += (r.Bottom - r.Top) / 4;
    r.Bottom -= (r.Bottom - r.Top) / 4;
    TDessinImp::EcrireTexteAjuste(canvas, r, texte, police.TailleMinEnPixels(), o.RenduTitre.Alignement, taCenter,
                                  true, KCoupureAppels);
    ABloc.AvancerLigneRef(1, true);
}

// Must add up to what ImprimerTitresColonnes advances: the heading's lines, half a line of gap and
// the title line. With a line of 41 and a heading of two lines, 82 + 21 + 41 = 144, the half being
// rounded up from 20.5.
int32_t TImprimableAppelsNonFaits::HauteurTitresColonnes(TBlocImpression& ABloc, bool AEstNouvellePage)
{
    (void)AEstNouvellePage;
    const int32_t h = OptionsListe().HauteurLigneStd();
    const TListeAppelsNonFaits* liste = ListeCourante();
    int32_t entete = 0;
    if (liste) {
        const QString texte = liste->StrRessourcesEnChaine();
        if (!texte.isEmpty()) {
            TFontSauvegarde sauvegarde(ABloc.Canvas()->Police);
            AffecterPoliceParDefaut(ABloc);
            // How the text wraps depends on the font, so bold is set before counting; the saved
            // font comes back at the end of the block.
            ABloc.Canvas()->Police.Style = fsBold;
            entete = NombreLignesTexteMultiligne(ABloc, texte, ABloc.Rect().Left, ABloc.Rect().Right) * h;
        }
    }
    return entete + int32_t(std::lround(h * 0.5)) + h;
}

void TImprimableAppelsNonFaits::ImprimerTitresColonnes(TBlocImpression& ABloc, bool AEstNouvellePage)
{
    (void)AEstNouvellePage;
    TListeAppelsNonFaits* liste = ListeCourante();
    if (!liste)
        return;
    TCanevasImp& canvas = PoliceEnTetes(ABloc);
    const QString texte = liste->StrRessourcesEnChaine();
    if (!texte.isEmpty()) {
        int32_t lignes = 0;
        EcrireTexteMultiLigne(ABloc, texte, taLeftJustify, taCenter, ABloc.Rect().Left, ABloc.Rect().Right, lignes);
        // The writer reports how many lines the heading took, and the block moves by that many.
        ABloc.AvancerLigneRef(lignes, true);
    }
    ABloc.AvancerLigneRef(0.5);
    const int32_t ligne = ABloc.NumLigneRef();
    const std::vector<TColAppels> colonnes = ColonnesImprimees();
    for (size_t i = 0; i < colonnes.size(); ++i)
        EcrireCelluleTitre(canvas, liste->GetColonneDeLigne(ABloc, int32_t(i), ligne, 1), TitreColonneAppels(colonnes[i]),
                           KFondTitreAppels, true);
    ABloc.AvancerLigneRef(1, true);
}

void TImprimableAppelsNonFaits::ImprimerLigne(TBlocImpression& ABloc, int32_t ARang)
{
    TypeAffichageAppelsNonFaits ligne;
    // A rank the table does not answer for draws nothing; the caller still moves on a line.
    if (!FTableImpression->GetElementDeRang(ARang, ligne))
        return;
    // ImprimerLignes has checked the list and the table before calling.
    const TListeAppelsNonFaits& liste = *ListeCourante();
    TCanevasImp& canvas = *ABloc.Canvas();
    const int32_t numLigne = ABloc.NumLigneRef();
    const std::vector<TColAppels> colonnes = ColonnesImprimees();
    if (ligne.EstLigneCumul) {
        // The group's band over the whole line.
        TRect bande = liste.GetColonneDeLigne(ABloc, 0, numLigne, 1);
        bande.Right = liste.GetColonneDeLigne(ABloc, int32_t(colonnes.size()) - 1, numLigne, 1).Right;
        // In black and white the band keeps its frame but has no fill.
        if (!EstNoirEtBlanc())
            ABloc.PeindreRect(bande, TColor(Couleurs.CouleurClaire));
        EcrireTexteAvecMarges(canvas, bande, ligne.StrCumul, taLeftJustify, taCenter, true, KCoupureAppels);
        ABloc.EncadrerRect(bande, impTraitCadre);
    } else {
        const bool parJour = FTableImpression->ColonCumul() == TypeColonCumulAppelsNonFaits::ccJour;
        for (size_t i = 0; i < colonnes.size(); ++i) {
            const TRect cellule = liste.GetColonneDeLigne(ABloc, int32_t(i), numLigne, 1);
            EcrireTexteAvecMarges(canvas, cellule, TexteColonneAppels(colonnes[i], ligne, parJour), taLeftJustify, taCenter,
                                  true, KCoupureAppels);
            ABloc.EncadrerRect(cellule, impTraitCadre);
        }
    }
}

bool TImprimableAppelsNonFaits::ImprimerLignes(TBlocImpression& ABloc, bool AEstNouvellePage)
{
    (void)AEstNouvellePage;
    TListeAppelsNonFaits* liste = ListeCourante();
    if (!liste || liste->EstEpuise() || !FTableImpression)
        return false;
    PoliceLigne(ABloc);
    TCanevasImp& canvas = *ABloc.Canvas();
    // Rows start plain and black, whatever style and colour the font held before.
    canvas.Police.Couleur = clBlack;
    canvas.Police.Style = 0;
    // The fit is tested before a row is taken, so a row that does not fit stays current and opens
    // the next page.
    while (!liste->EstEpuise() && LigneTient(ABloc)) {
        int32_t rang = 0;
        if (liste->AccederLigneCourante(rang)) {
            ImprimerLigne(ABloc, rang);
            ABloc.AvancerLigneRef(1, true);
        }
        // Outside the test above: a position without a row uses no line but must still be passed,
        // or the loop would not end.
        liste->Avancer();
    }
    return true;
}

} // namespace orv
