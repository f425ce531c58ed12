/*
 * Prints the cumulative course list, each row drawn according to its cumulation level and each
 * column known by a kind number. CreerOptions runs from the constructor, PrepareImpression makes
 * the row constructor for a run, and DefinirColonnes fills FColonnes and registers one painter for
 * the heading and the cells alike. The cells take their data from the row the constructor stands
 * on. Column merges rely on FColonnes matching the registered columns, and title lines on
 * NombreLignesFixes being set before drawing.
 */
#include "screens/impression/coursderessource/ImprimableCoursDeRessourceCumul.h"

#include "controls/socle/CacheImages.h"
#include "editing/etatscours/PresentationEtatsCours.h"
#include "printing/blocs/BlocImpression.h"
#include "printing/plateforme/CanevasImp.h"
#include "printing/plateforme/CouleursImpression.h"
#include "printing/cibleemail/OptionsEmailOV.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "values/temps/MethodesDomaine.h"

#include <QImage>

#include <algorithm>
#include <array>

namespace orv {

namespace {

// Relative widths of the column kinds: first resource, second resource, type or family,
// subject, rooms, state, place, duration, weighting, total, cursus duration, cursus gap.
constexpr std::array<int32_t, 12> KLargeurs{200, 120, 75, 120, 120, 50, 120, 80, 75, 80, 80, 80};
// The heading column's index given to its painter.
constexpr uint32_t KColonneEntete = 100;
constexpr TColor KGris = 0x00808080;
constexpr TColor KArgent = 0x00C0C0C0;

bool EstCoursSeance(uint32_t AGenre)
{
    // Kinds 5 to 9 share one upper title and kinds 10 and 11 another, so these two ranges decide
    // how far each shared title spreads.
    return AGenre >= 5 && AGenre <= 9;
}

bool EstCursus(uint32_t AGenre)
{
    return AGenre == 10 || AGenre == 11;
}

} // namespace

TImprimableCoursDeRessourceCumul::TImprimableCoursDeRessourceCumul(TRapport& ARapport, TypeGenreListe AGenreListe,
                                                                   TOptionsEmailOV* AOptionsEmail,
                                                                   const TAnneeCalendrier& AAnnee,
                                                                   const TSourceCumul& ASource,
                                                                   const TypeDomaine& ADomaineAffichage)
    : TImprimableCoursDeRessource(ARapport, AGenreListe, AOptionsEmail, AAnnee), FSource(ASource),
      FDomaineAffichage(ADomaineAffichage)
{
    // Has to come after the initialisers, since it reads FOptionsEmail, FGenreListe and
    // FDomaineAffichage. Called from a constructor, it resolves to this class's version even when
    // the object is of a class derived from it.
    CreerOptions();
}

TOptionsCumul& TImprimableCoursDeRessourceCumul::OptionsCumul() const
{
    // The cast is unchecked and holds because CreerOptions puts a TOptionsCumul in FOptions.
    return static_cast<TOptionsCumul&>(Options());
}

TConstructeurImpressionCumul* TImprimableCoursDeRessourceCumul::ConstructeurCumul() const
{
    // This cast rests on PrepareImpression in the same way. Before a run the pointer is null and
    // stays null, which the drawing methods test.
    return static_cast<TConstructeurImpressionCumul*>(Constructeur());
}

void TImprimableCoursDeRessourceCumul::CreerOptions()
{
    FOptions = FairePossede<TOptionsCumul>(FDomaineAffichage);
    if (!FOptionsEmail)
        return;
    if (FGenreListe == TypeGenreListe::GL_Professeur) {
        FOptionsEmail->DestinatairesDisponibles = BitDestinataire(impDestProfesseur) | BitDestinataire(impDestAutre);
        FOptionsEmail->Destinataires = BitDestinataire(impDestProfesseur);
        // No particular teacher is given here: the text comes from the tag type, then serves in
        // the document name, the subject and the message.
        const QString nom = TImpBalise::GetTexteBaliseType(TypeImpBalise::BaliseImpNomProfesseur);
        const QString document = QStringLiteral("Service Enseignant ") + nom;
        FOptionsEmail->SetTextesDeDestinataire(impDestProfesseur, QStringLiteral("Vos services"),
                                               QStringLiteral("Veuillez trouver vos services."), document);
        // Other addresses get the services of the teacher named.
        const QString deLEnseignant =
            TxtOuDefaut(u"SupImpressionEmailDeLEnseignant", QStringLiteral("de l'enseignant")) + QLatin1Char(' ') + nom;
        FOptionsEmail->SetTextesDeDestinataire(
            impDestAutre,
            TxtOuDefaut(u"EcrImpCoursDeRessourceListeDesCours", QStringLiteral("Liste des cours")) + QLatin1Char(' ') + deLEnseignant,
            QStringLiteral("Veuillez trouver les services ") + deLEnseignant + QLatin1Char('.'), document);
    } else {
        // With both masks cleared, a list of another kind offers no recipient and preselects none.
        FOptionsEmail->DestinatairesDisponibles = 0;
        FOptionsEmail->Destinataires = 0;
    }
}

void TImprimableCoursDeRessourceCumul::PrepareImpression()
{
    // The old constructor goes before the new one is built, so the two are not held together and a
    // run starts without the previous rows.
    LibereImpression();
    FConstructeur = FairePossede<TConstructeurImpressionCumul>(OptionsCumul(), FGenreListe, FOptionsEmail, FSource);
}

bool TImprimableCoursDeRessourceCumul::LancerImpression(uint32_t ANumeroBouton)
{
    // One document a resource needs each resource on pages of its own.
    TOptionsCumul& o = OptionsCumul();
    const bool uneParPage = o.BUneRessourceParPage;
    // Puts the option back on every exit, exceptions included, so forcing it lasts for this run
    // alone. It is forced before the base call because the rows are built inside that call.
    struct TRetour
    {
        bool& Valeur;
        bool Ancienne;
        ~TRetour() { Valeur = Ancienne; }
    } retour{o.BUneRessourceParPage, uneParPage};
    if (UnDocParRessource())
        o.BUneRessourceParPage = true;
    return TImprimableCoursDeRessource::LancerImpression(ANumeroBouton);
}

void TImprimableCoursDeRessourceCumul::CalculerLignesFixes()
{
    const TOptionsImpCoursDeRessource& o = Options();
    int32_t lignes = 2;
    if (o.AvecDate || o.AvecNumeroSemaine)
        ++lignes;
    if (!TMethodesDomaine::EstContinu(o.Domaine))
        lignes += (o.AvecDate ? 2 : 0) + (o.AvecNumeroSemaine ? 1 : 0);
    OptionsOldListe().NombreLignesFixes = lignes;
}

void TImprimableCoursDeRessourceCumul::ConfigurerSelonCible(TypeCibleEmail ACible)
{
    FPourEmail = ACible != TypeCibleEmail::impCiblePourImpression;
    if (!FPourEmail)
        return;
    OptionsOldListe().Titre = TxtOuDefaut(u"EcrImpCoursDeRessourceListeDesCours", QStringLiteral("Liste des cours"));
    // The resource's name over two lines above the column headings.
    OptionsOldListe().NombreLignesFixes += 2;
}

void TImprimableCoursDeRessourceCumul::ChoisirColonnes()
{
    const TOptionsCumul& o = OptionsCumul();
    const bool totaux = FGenreListe == TypeGenreListe::GL_Professeur || FGenreListe == TypeGenreListe::GL_Classe;
    // The target recorded by ConstruireImpression decides on column 0 below, so it must be settled
    // before this method runs; a later change does not alter FColonnes.
    FColonnes.clear();
    // A mailed document is the resource's own: its name heads it instead of a column.
    if (FCibleCourante == TypeCibleRapport::impCibleImprimante)
        FColonnes.push_back(0);
    // Course details lead in date order and follow the grouping columns in a cumulative list. A
    // printed list with the state but no other optional column gives 0, 6, 5, 7, 2, 3, 1 in the
    // first case and 0, 2, 3, 1, 5, 6, 7 in the second.
    if (o.TriListe == TypeGenreAffichageCoursDeRessource::OrdreChronologique) {
        FColonnes.push_back(6);
        if (o.BColEtat)
            FColonnes.push_back(5);
        FColonnes.push_back(7);
        if (o.BColPonderation)
            FColonnes.push_back(8);
        if (o.BColTotalOcc && totaux)
            FColonnes.push_back(9);
    }
    FColonnes.insert(FColonnes.end(), {2, 3, 1});
    if (o.BColSalle)
        FColonnes.push_back(4);
    if (o.TriListe == TypeGenreAffichageCoursDeRessource::CumulRessource) {
        if (o.BColEtat)
            FColonnes.push_back(5);
        FColonnes.insert(FColonnes.end(), {6, 7});
        if (o.BColPonderation)
            FColonnes.push_back(8);
        if (o.BColTotalOcc && totaux)
            FColonnes.push_back(9);
        // Kinds 10 and 11 come as a pair, under a different option for each of the two list kinds,
        // and in cumulative lists only.
        if ((o.BColApport && FGenreListe == TypeGenreListe::GL_Professeur) ||
            (o.BColCursus && FGenreListe == TypeGenreListe::GL_Classe))
            FColonnes.insert(FColonnes.end(), {10, 11});
    }
}

void TImprimableCoursDeRessourceCumul::DefinirColonnes()
{
    ChoisirColonnes();
    int32_t somme = 0;
    for (const uint32_t g : FColonnes)
        somme += KLargeurs[g];
    // The columns share ten times the band in proportion to their widths. Kinds 0, 6, 7, 2, 3 and
    // 1 sum to 715, so a band of 715 gives kind 0 a width of 200 * 7150 / 715 = 2000.
    const long double bande = LargeurBande() * 10.0L;
    const auto peintre = [this](TImprimableOldListe&, int32_t ALigne, TMarque AMarque, TCanevasImp& ACanvas,
                                const TRect& ARect, uint32_t AGenre) {
        if (AGenre == KColonneEntete) {
            if (AMarque.Titre)
                DessinerEnTete(ALigne, ACanvas, ARect);
            return;
        }
        DessinerCellule(ALigne, AMarque, AGenre, ACanvas, ARect);
    };
    // Registered first and with no width of its own, as its painter spans the block's rectangle
    // instead. Its place gives it index 1, on which IndiceColonne relies.
    DefinirColonneIndice(0, 0, 255, peintre, KColonneEntete);
    for (const uint32_t g : FColonnes)
        DefinirColonneIndice(somme > 0 ? KLargeurs[g] * bande / somme : KLargeurs[g], 0, clBlack, peintre, g);
}

int32_t TImprimableCoursDeRessourceCumul::IndiceColonne(uint32_t AGenre) const
{
    // With kinds 0, 2, 3 and 1 printed, kind 3 is found at position 2 and gets index 4. A result
    // of 0 means the kind is not printed.
    const auto it = std::find(FColonnes.begin(), FColonnes.end(), AGenre);
    // The heading column comes first (1); the printed ones follow from 2.
    return it == FColonnes.end() ? 0 : int32_t(it - FColonnes.begin()) + 2;
}

TRect TImprimableCoursDeRessourceCumul::JusquALaFin(const TRect& ARect, uint32_t AGenre) const
{
    TRect r = ARect;
    const int32_t debut = IndiceColonne(AGenre);
    // The last column's index is the number of printed kinds plus 1; a kind that is not printed
    // leaves the rectangle as it came.
    if (debut > 0)
        FusionColonnes(r, debut, int32_t(FColonnes.size()) + 1);
    return r;
}

TColor TImprimableCoursDeRessourceCumul::FondNiveau(uint32_t ANiveau, uint32_t ANiveauColonne) const
{
    // ANiveauColonne is the first level at which the column turns white. With 1, level 0 alone is
    // coloured; with 5, levels 0 to 4 are, the last two in the same light colour.
    if (ANiveau >= ANiveauColonne)
        return clWhite;
    switch (ANiveau) {
    case 0: return TColor(Couleurs.CouleurSombre);
    case 1: return TColor(Couleurs.CouleurFoncee);
    case 2: return TColor(Couleurs.CouleurMoyen2);
    default: return TColor(Couleurs.CouleurClaire);
    }
}

TColor TImprimableCoursDeRessourceCumul::TexteNiveau(uint32_t ANiveau, uint32_t ANiveauColonne) const
{
    // Level 0 takes white text for its dark band. Further down, text is black on a coloured cell
    // and grey on a white one, which sets a column's own level apart from the rows beneath it.
    if (ANiveau == 0)
        return clWhite;
    return ANiveau < ANiveauColonne ? clBlack : KGris;
}

QString TImprimableCoursDeRessourceCumul::TitreColonne(uint32_t AGenre, bool ASecondeLigne) const
{
    // Must agree with the swap in DessinerCellule, or titles and contents would part. Both ignore
    // the swap in date order.
    const bool echange = OptionsCumul().FColRessSecondAvantColMatiere &&
                         OptionsCumul().TriListe == TypeGenreAffichageCoursDeRessource::CumulRessource;
    const auto enseignant = [] { return TxtOuDefaut(u"SupConstEnseignant1", QStringLiteral("Enseignant")); };
    const auto promotion = [] { return TxtOuDefaut(u"SupConstDiplome2", QStringLiteral("Promotion")); };
    const auto matiere = [] { return TxtOuDefaut(u"SupConstMatière2", QStringLiteral("Matière")); };
    const auto seconde = [&] { return FGenreListe == TypeGenreListe::GL_Professeur ? promotion() : enseignant(); };
    switch (AGenre) {
    case 0:
        if (FGenreListe == TypeGenreListe::GL_Professeur)
            return enseignant();
        if (FGenreListe == TypeGenreListe::GL_Eleve)
            return TxtOuDefaut(u"SupConstEtudiant1", QStringLiteral("Étudiant"));
        return promotion();
    case 1: return echange ? matiere() : seconde();
    case 2:
        return FSource.Deploiement == TypeDeploiementCoursDeRessource::TypologieDeCours || TitreFamille.isEmpty()
                   ? TxtOuDefaut(u"SupConstType1", QStringLiteral("Type"))
                   : TitreFamille;
    case 3: return echange ? seconde() : matiere();
    case 4: return TxtOuDefaut(u"SupConstSalle1", QStringLiteral("Salle"));
    default: break;
    }
    // Kinds 0 to 4 have returned by now, so the line asked for matters from kind 5 on: the first
    // line carries the group's title, the second the column's own.
    if (!ASecondeLigne) {
        if (EstCoursSeance(AGenre))
            return TxtOuDefaut(u"SupConstCours1", QStringLiteral("Cours")) + QStringLiteral("/") +
                   TxtOuDefaut(u"SupConstSeance1", QStringLiteral("Séance"));
        return FGenreListe == TypeGenreListe::GL_Professeur ? TxtOuDefaut(u"SupConstApport1", QStringLiteral("Apport"))
                                                            : TxtOuDefaut(u"SupConstCursus1", QStringLiteral("Cursus"));
    }
    switch (AGenre) {
    case 5: return TxtOuDefaut(u"SupConstEtat", QStringLiteral("État"));
    case 6: return TxtOuDefaut(u"SupConstPlace1", QStringLiteral("Place"));
    case 7:
    case 10: return TxtOuDefaut(u"SupConstDurée", QStringLiteral("Durée"));
    case 8: return TxtOuDefaut(u"SupConstPondération2", QStringLiteral("Pondération"));
    case 9: return TxtOuDefaut(u"SupConstTotal1", QStringLiteral("Total"));
    default: return TxtOuDefaut(u"SupConstEcart1", QStringLiteral("Écart"));
    }
}

void TImprimableCoursDeRessourceCumul::DessinerEnTete(int32_t ALigne, TCanevasImp& ACanvas, const TRect& ARect)
{
    const TOptionsImpCoursDeRessource& o = Options();
    const int32_t fixes = OptionsOldListe().NombreLignesFixes;
    if (ALigne == 0 && (o.AvecDate || o.AvecNumeroSemaine)) {
        TRect r = GetRectangleBloc();
        r.Top = ARect.Top;
        r.Bottom = ARect.Bottom;
        // The rulers stand from the row below the heading's: that row is the line above the
        // first one.
        if (!TMethodesDomaine::EstContinu(o.Domaine)) {
            r.Top -= ARect.Hauteur();
            r.Bottom -= ARect.Hauteur();
        }
        DessinerPeriode(ACanvas, r);
    }
    if (FPourEmail && ALigne == fixes - 4 && ConstructeurCumul()) {
        TRect r = GetRectangleBloc();
        FusionLignes(r, ALigne, ALigne + 1);
        ImprimerCellule(ACanvas, r, ConstructeurCumul()->GetLigneCourante().Str_NomRessource, DT_LEFT | DT_VCENTER, 0,
                        clWhite, fsBold, clBlack, true);
    }
}

void TImprimableCoursDeRessourceCumul::DessinerTitresColonnes(int32_t ALigne, uint32_t AGenre, TCanevasImp& ACanvas,
                                                              const TRect& ARect)
{
    const int32_t fixes = OptionsOldListe().NombreLignesFixes;
    const int32_t premiere = fixes - 2;
    if (ALigne != premiere && ALigne != premiere + 1)
        return;
    if (AGenre <= 4) {
        // The first line draws the title over both lines; drawing again on the second would write
        // over the merged cell.
        if (ALigne != premiere)
            return;
        TRect r = ARect;
        FusionLignes(r, premiere, premiere + 1);
        ImprimerCellule(ACanvas, r, TitreColonne(AGenre, false), DT_CENTER | DT_VCENTER | DT_WORDBREAK, 15, KArgent,
                        fsBold, clBlack, true);
        return;
    }
    if (ALigne == premiere + 1) {
        ImprimerCellule(ACanvas, ARect, TitreColonne(AGenre, true), DT_CENTER | DT_VCENTER, 15, KArgent, fsBold, clBlack,
                        true);
        return;
    }
    // The shared first line spread over its group's printed columns, written once.
    const auto groupe = [&](uint32_t G) { return EstCoursSeance(AGenre) ? EstCoursSeance(G) : EstCursus(G); };
    // Indices start at 2, so 0 can mean not found. With kinds 0, 6, 5, 7, 2, 3, 1 printed, the
    // course group runs from 3 to 5 and kind 6 alone writes its title. The merge counts on each
    // group being contiguous, as ChoisirColonnes makes it.
    int32_t debut = 0, fin = 0;
    for (size_t i = 0; i < FColonnes.size(); ++i)
        if (groupe(FColonnes[i])) {
            if (debut == 0)
                debut = int32_t(i) + 2;
            fin = int32_t(i) + 2;
        }
    if (IndiceColonne(AGenre) != debut)
        return;
    TRect r = ARect;
    FusionColonnes(r, debut, fin);
    ImprimerCellule(ACanvas, r, TitreColonne(AGenre, false), DT_CENTER | DT_VCENTER, 15, KArgent, fsBold, clBlack, true);
}

void TImprimableCoursDeRessourceCumul::DessinerCellule(int32_t ALigne, TMarque AMarque, uint32_t AGenre,
                                                       TCanevasImp& ACanvas, const TRect& ARect)
{
    if (AMarque.Titre) {
        DessinerTitresColonnes(ALigne, AGenre, ACanvas, ARect);
        return;
    }
    const TConstructeurImpressionCumul* constructeur = ConstructeurCumul();
    if (!constructeur)
        return;
    const TypeImpressionCumul l = constructeur->GetLigneCourante();
    const uint32_t parPage = constructeur->NombreLigneParPage();
    // Row numbers count from 1: with 40 rows a page, rows 1, 41 and 81 are first. The test on
    // parPage avoids a remainder by zero, and covers pages of one row, where the remainder would
    // be 0 and not 1.
    const bool premiere = parPage <= 1 || l.NumeroLigne % parPage == 1;
    // Decides which rows get figures: in a promotion list any row but an empty one, in the others
    // just list and closing rows.
    const bool contenu = FGenreListe == TypeGenreListe::GL_Classe
                             ? l.GenreLigne != TypeGenreLigneCours::Ligne_Vide
                             : l.GenreLigne == TypeGenreLigneCours::Ligne_Liste || l.GenreLigne == TypeGenreLigneCours::Ligne_Fin;
    const bool chronologique = OptionsCumul().TriListe == TypeGenreAffichageCoursDeRessource::OrdreChronologique;
    const uint32_t niveau = l.NumeroCumul;
    const bool fin = l.GenreLigne == TypeGenreLigneCours::Ligne_Fin;
    // The row's sides: left and right always, the bottom on a block's last row, the top on a
    // page's first.
    const auto cadreLigne = [&](uint8_t ACadre) {
        return uint8_t(ACadre | 4 | 1 | (fin ? 2 : 0) | (premiere ? 8 : 0));
    };
    if (l.GenreLigne == TypeGenreLigneCours::Ligne_Vide)
        return;
    if (l.GenreLigne == TypeGenreLigneCours::Ligne_Composante) {
        // The first printed column writes this line across the full width and the others leave it
        // alone. FColonnes has a first entry because kinds 2, 3 and 1 are chosen in both orders.
        if (AGenre != FColonnes.front())
            return;
        QString texte = FGenreListe == TypeGenreListe::GL_Groupe ? l.Str_Groupe : l.Str_Diplome;
        const TRect r = JusquALaFin(ARect, AGenre);
        AffecterFont(ACanvas, clBlack, 0);
        DiminuerTailleChaine(ACanvas, texte, r, 3, true, QStringLiteral("."));
        ImprimerCellule(ACanvas, r, texte, DT_LEFT | DT_VCENTER, 0, clWhite, 0, clBlack, false);
        return;
    }
    switch (AGenre) {
    case 0: {
        // A level-4 row names the resource when flagged as different or at the top of a page. The
        // frame is drawn even when the text is not, so the column's sides continue down the page.
        const bool visible = niveau <= 3 || premiere || (niveau == 4 && l.B_LibRess1ereDiff);
        const TRect r = niveau == 0 ? JusquALaFin(ARect, 0) : ARect;
        if (visible)
            ImprimerCellule(ACanvas, r, l.Str_Ress1ere, DT_LEFT | DT_VCENTER, 0, FondNiveau(niveau, 1),
                            fsBold, TexteNiveau(niveau, 1), true);
        AffecterCadre(ACanvas, r, niveau == 0 ? uint8_t(cadreLigne(8 | 2)) : cadreLigne(0), clBlack);
        break;
    }
    case 1:
    case 3: {
        const bool echange = OptionsCumul().FColRessSecondAvantColMatiere && !chronologique;
        // The subject goes to kind 3 without the swap and to kind 1 with it; the other kind gets
        // the second resource.
        const bool matiere = (AGenre == 3) != echange;
        const QString texte = matiere ? l.Str_Matiere : l.Str_Ress2nde;
        if (chronologique) {
            if (niveau == 4)
                ImprimerCellule(ACanvas, ARect, texte, DT_LEFT | DT_VCENTER, 15, clWhite, 0, clBlack, true);
            break;
        }
        // Columns stand in the order 2, 3, 1, so kind 3 owns level 2 and kind 1 level 3. A level-2
        // row is banded to the end by kind 3 and skipped by kind 1. At level 3, kind 3 turns white
        // with grey text and kind 1 draws the band.
        const uint32_t propre = AGenre == 3 ? 2 : 3;
        if (niveau < propre)
            break;
        const TRect r = niveau == propre ? JusquALaFin(ARect, AGenre) : ARect;
        if (niveau <= 3 || premiere)
            ImprimerCellule(ACanvas, r, texte, DT_LEFT | DT_VCENTER, 0, FondNiveau(niveau, propre + 1), fsBold,
                            TexteNiveau(niveau, propre + 1), true);
        AffecterCadre(ACanvas, r, niveau == propre ? uint8_t(cadreLigne(8 | 2)) : cadreLigne(0), clBlack);
        break;
    }
    case 2: {
        if (niveau == 0) {
            // In a mailed cumulative list column 0 is absent and this column comes first, so it
            // draws the level-0 band in its place.
            if (IndiceColonne(2) == 2) {
                const TRect r = JusquALaFin(ARect, 2);
                ImprimerCellule(ACanvas, r, QString(), 0, 15, FondNiveau(0, 1), 0, clBlack, false);
            }
            break;
        }
        if (!(niveau <= 3 || (chronologique && niveau == 4) || premiere))
            break;
        TRect r = !chronologique && niveau == 1 ? JusquALaFin(ARect, 2) : ARect;
        const TColor fond = chronologique ? clWhite : FondNiveau(niveau, 2);
        const TColor texte = chronologique ? clBlack : TexteNiveau(niveau, 2);
        ImprimerCellule(ACanvas, r, QString(), 0, 0, fond, 0, clBlack, false);
        TRect zoneTexte = r;
        if (FSource.Deploiement == TypeDeploiementCoursDeRessource::TypologieDeCours && !EstNoirEtBlanc()) {
            // The course type's colour in a square in the left quarter of the cell.
            const int32_t quart = ARect.Largeur() / 4;
            const TRect gauche{ARect.Left, ARect.Top, ARect.Left + quart, ARect.Bottom};
            if (l.Color_TypeCours != 0) {
                const TRect carre = CreationCarreImage(gauche, 0.5);
                AffecterFond(ACanvas, carre, l.Color_TypeCours, false);
                AffecterCadre(ACanvas, carre, 15, clBlack);
            }
            // The text moves right even for a type without a colour, so that texts line up: in a
            // cell 80 wide they start at 20.
            zoneTexte.Left += quart;
        }
        ImprimerCellule(ACanvas, zoneTexte, l.Str_TypeFamille, DT_LEFT | DT_VCENTER, 0, clWhite, fsBold, texte, true);
        AffecterCadre(ACanvas, r, niveau == 1 && !chronologique ? uint8_t(cadreLigne(8 | 2))
                                                                : cadreLigne(chronologique && niveau == 4 ? 15 : 0),
                      clBlack);
        break;
    }
    case 4:
    case 5:
    case 6: {
        // Rooms, state and place belong to a single course, hence level 4 only; rows of the upper
        // levels keep the band merged over these columns.
        if (niveau != 4 || !contenu)
            break;
        if (AGenre == 4) {
            ImprimerCellule(ACanvas, ARect, l.Str_Salle, DT_LEFT | DT_VCENTER, 15, clWhite, 0, clBlack, true);
        } else if (AGenre == 6) {
            ImprimerCellule(ACanvas, ARect, l.Str_CoursPlace, DT_LEFT | DT_VCENTER, 15, clWhite, 0, l.Color_Date, true);
        } else if (OptionsCumul().NoirEtBlanc || EstNoirEtBlanc()) {
            ImprimerCellule(ACanvas, ARect, l.Str_CoursEtat, DT_CENTER | DT_VCENTER, 15, clWhite, 0, clBlack, true);
        } else {
            const QImage& image = DonnerImageDepuisCache(NomImageEtatCours(l.EtatCours));
            if (!image.isNull())
                ACanvas.StretchDraw(CreationCarreImage(ARect, 0.8), image);
            AffecterCadre(ACanvas, ARect, 15, clBlack);
        }
        break;
    }
    case 7:
    case 8:
    case 9:
    case 10: {
        if (!contenu)
            break;
        // A mailed chronological list bands each row from its duration on, in its level's colour.
        if (AGenre == 7 && FPourEmail && chronologique) {
            // The band goes first, because the duration cell drawn after it would otherwise be
            // covered.
            const TRect r = JusquALaFin(ARect, 7);
            ImprimerCellule(ACanvas, r, QString(), 0, 15, FondNiveau(niveau, 5), 0, clBlack, false);
        }
        const QString texte = AGenre == 7 ? l.Str_CoursDuree
                              : AGenre == 8 ? l.Str_CoursPond
                              : AGenre == 9 ? l.Str_CoursTotal
                                            : l.Str_CurAppDuree;
        // The limit of 5 colours the figures at levels 0 to 4, so they match the band that the
        // columns on their left have spread over the row.
        ImprimerCellule(ACanvas, ARect, texte, DT_RIGHT | DT_VCENTER, 15, FondNiveau(niveau, 5), 0,
                        TexteNiveau(niveau, 5), true);
        break;
    }
    default: {
        if (!contenu)
            break;
        // A warning picture takes the place of the gap's value. The blank cell drawn first gives
        // the background and frame, which remain if the picture cannot be found.
        if (l.B_ImgAnomalie) {
            const QImage& image = DonnerImageDepuisCache(QStringLiteral("ATTENTION"));
            ImprimerCellule(ACanvas, ARect, QString(), 0, 15, FondNiveau(niveau, 5), 0, clBlack, false);
            if (!image.isNull())
                ACanvas.StretchDraw(CreationCarreImage(ARect, 0.8), image);
            break;
        }
        const bool centre = EstNoirEtBlanc() && niveau == 0;
        ImprimerCellule(ACanvas, ARect, l.Str_CurAppEcart, (centre ? DT_CENTER : DT_RIGHT) | DT_VCENTER, 15,
                        FondNiveau(niveau, 5), 0, TexteNiveau(niveau, 5), true);
        break;
    }
    }
}

} // namespace orv
