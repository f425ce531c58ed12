/*
 * Prints sheets for students to sign, one source list per session, each row holding a number, a
 * name and an empty signature cell. DebuterImpression asks the content interface for the students
 * of each session, and the overrides then work on the current list, whose position carries over
 * from one page to the next. The second class reuses the same row and title helpers to set two
 * groups of students side by side. There the titles must be printed before the rows on every page,
 * because they compute the number of rows that the row loop and the right-hand column depend on.
 */
#include "screens/impression/absences/ImprimableFeuillePresence.h"

#include "printing/blocs/BlocImpression.h"
#include "printing/dessin/DessinImp.h"
#include "printing/dessin/FontSauvegarde.h"
#include "printing/listesimprimables/ListeImprimable.h"
#include "printing/plateforme/CanevasImp.h"
#include "printing/plateforme/ConvertisseurUnitesImp.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/impression/absences/ContenuFeuillesPresence.h"
#include "screens/impression/absences/ListeFeuillePresence.h"
#include "screens/impression/absences/Messages.h"
#include "screens/impression/absences/OptionsFeuillePresence.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace orv {

namespace {

const QString KCoupure = QStringLiteral(".");
constexpr TColor KFondTitre = 0x00C0C0C0;
// The gap between the two columns of students, in pixels of the page.
constexpr int32_t KEcartColonnes = 250;

// Smallest rectangle holding both, including whatever lies between them; it merges two
// neighbouring cells into one.
TRect Union(const TRect& A, const TRect& B)
{
    return TRect{std::min(A.Left, B.Left), std::min(A.Top, B.Top), std::max(A.Right, B.Right),
                 std::max(A.Bottom, B.Bottom)};
}

// Adds number, name and signature under three consecutive identifiers: starting from 4 gives 4, 5
// and 6. Only the weight of the number column varies between the layouts.
void AjouterColonnesEleves(TColonnesImprimableListe& AColonnes, int32_t APremierIdentifiant, int32_t APoidsNumero)
{
    AColonnes.AjouterColonne(APremierIdentifiant, APoidsNumero, impLargeurAdaptative);
    AColonnes.AjouterColonne(APremierIdentifiant + 1, 20, impLargeurAdaptative);
    AColonnes.AjouterColonne(APremierIdentifiant + 2, 20, impLargeurAdaptative);
}

} // namespace

TImprimableFeuillePresence::TImprimableFeuillePresence(TRapport& ARapport, const IContenuFeuillesPresence& AContenu,
                                                       int32_t APlacesParJour)
    : TImprimableListeDe(ARapport, APlacesParJour), FContenu(AContenu)
{
}

TImprimableFeuillePresence::~TImprimableFeuillePresence() = default;

void TImprimableFeuillePresence::Init(std::vector<TSeanceFeuillePresence> ASeances)
{
    FSeances = std::move(ASeances);
}

void TImprimableFeuillePresence::DebuterImpression()
{
    Sources().Vider();
    for (const TSeanceFeuillePresence& seance : FSeances) {
        std::vector<uint32_t> eleves = FContenu.ElevesDeSeance(seance);
        // A session without students gets no list, and so no empty sheet.
        if (eleves.empty())
            continue;
        Sources().AjouterListe(FairePossede<TListeFeuillePresence>(seance, std::move(eleves)), false);
    }
    TImprimableListe::DebuterImpression();
}

void TImprimableFeuillePresence::PropagerPolice()
{
    TImprimableListe::PropagerPolice();
    TOptionsImprimableListe& o = OptionsListe();
    // Done after the base call, so the doubling applies to the margin the base leaves: 3 becomes
    // 6.
    o.MargesTexte.SetGauche(o.MargesTexte.Gauche() * 2);
}

void TImprimableFeuillePresence::DefinirColonnesListe(TBlocImpression& ABloc)
{
    (void)ABloc;
    TColonnesImprimableListe* colonnes = ColonnesCourantesVidees();
    if (!colonnes)
        return;
    AjouterColonnesEleves(*colonnes, 0, 2);
    colonnes->AdapterColonnesSurLargeur();
}

// Gives 0 when there is no list or it is exhausted, so a caller that divides by the height must
// test it first.
int32_t TImprimableFeuillePresence::HauteurLigne(TBlocImpression& ABloc)
{
    (void)ABloc;
    const TListe* liste = GetListeCourante();
    if (!liste || liste->EstEpuise())
        return 0;
    // Millimetres to centimetres. The floating divisor keeps the fraction: 7 mm gives 0.7, where
    // an integer division would give 0.
    return DonnerConvertisseurCourant().CentimetresEnPixelsY(OptionsFeuille().FHauteurLigneEnMm / 10.0L);
}

int32_t TImprimableFeuillePresence::HauteurTitresColonnes(TBlocImpression& ABloc, bool AEstNouvellePage)
{
    (void)ABloc;
    (void)AEstNouvellePage;
    const int32_t h = OptionsListe().HauteurLigneStd();
    // The half line of space and the title line that ImprimerTitresColonnes advances. A standard
    // height of 15 gives 8 + 15 = 23, since lround takes 7.5 up to 8.
    return int32_t(std::lround(h * 0.5)) + h;
}

void TImprimableFeuillePresence::ApresTitrePage(TBlocImpression& ABloc)
{
    const TListeFeuillePresence* liste = ListeCourante();
    if (!liste || liste->EstEpuise())
        return;
    const TOptionsImprimableListe& o = OptionsListe();
    const TPoliceImpression& police = o.RenduTitre.Police;
    TCanevasImp& canvas = *ABloc.Canvas();
    HauteurCelluleTitre(ABloc);
    TFontSauvegarde sauvegarde(canvas.Police);
    AffecterPoliceTitre(canvas);
    for (const QString& ligne : {FContenu.TitreSeance(liste->Seance()), FContenu.RessourcesSeance(liste->Seance())}) {
        // An empty text takes no line. With both texts present the reference line moves by three,
        // counting the blank line after the loop; with one, by two.
        if (ligne.isEmpty())
            continue;
        TDessinImp::EcrireTexteAjuste(canvas, ABloc.GetLignes(ABloc.NumLigneRef(), 1), ligne, police.TailleMinEnPixels(),
                                      o.RenduTitre.Alignement, taCenter, true, KCoupure);
        ABloc.AvancerLigneRef(1, true);
    }
    ABloc.AvancerLigneRef(1, true);
}

// The line is a parameter because the two-column layout titles its right half after the reference
// line has moved on. The current list must exist: it is dereferenced without a test.
void TImprimableFeuillePresence::ImprimerTitresEleves(TBlocImpression& ABloc, int32_t APremiereColonne,
                                                      int32_t ALigne) const
{
    const TListe& liste = *GetListeCourante();
    TCanevasImp& canvas = *ABloc.Canvas();
    // One title spans the number and name columns, so the number column has no heading of its own.
    const TRect nom = Union(liste.GetColonneDeLigne(ABloc, APremiereColonne, ALigne, 1),
                            liste.GetColonneDeLigne(ABloc, APremiereColonne + 1, ALigne, 1));
    EcrireCelluleTitre(canvas, nom, TxtOuDefaut(u"SupConstNom", QStringLiteral("Nom")), KFondTitre, true);
    EcrireCelluleTitre(canvas, liste.GetColonneDeLigne(ABloc, APremiereColonne + 2, ALigne, 1),
                       LoadResString(ImprimableFeuillePresence_RS_Signature), KFondTitre, true);
}

void TImprimableFeuillePresence::ImprimerTitresColonnes(TBlocImpression& ABloc, bool AEstNouvellePage)
{
    (void)AEstNouvellePage;
    if (!GetListeCourante())
        return;
    PoliceEnTetes(ABloc);
    // Half a line of space above the titles, counted in HauteurTitresColonnes.
    ABloc.AvancerLigneRef(0.5);
    ImprimerTitresEleves(ABloc, 0, ABloc.NumLigneRef());
    ABloc.AvancerLigneRef(1, true);
}

// Draws one student in the three columns from APremiereColonne and leaves the reference line where
// it is, so two students can share a row. Returns false, with nothing drawn, when the content has
// no name for the number.
bool TImprimableFeuillePresence::ImprimerEleve(TBlocImpression& ABloc, int32_t APremiereColonne, int32_t ARang,
                                               uint32_t ANumeroEleve, bool AAvecPromotions) const
{
    QString nom;
    if (!FContenu.NomEleve(ANumeroEleve, nom))
        return false;
    const TListeFeuillePresence& liste = *ListeCourante();
    if (AAvecPromotions) {
        const QString promotions = FContenu.PromotionsEleve(ANumeroEleve, liste.Seance());
        if (!promotions.isEmpty())
            nom += QStringLiteral(" - ") + promotions;
    }
    TCanevasImp& canvas = *ABloc.Canvas();
    const int32_t ligne = ABloc.NumLigneRef();
    const TRect numero = liste.GetColonneDeLigne(ABloc, APremiereColonne, ligne, 1);
    const TRect cellNom = liste.GetColonneDeLigne(ABloc, APremiereColonne + 1, ligne, 1);
    const TRect signature = liste.GetColonneDeLigne(ABloc, APremiereColonne + 2, ligne, 1);
    // Ranks count from 0 and printed numbers from 1.
    EcrireTexteAvecMarges(canvas, numero, QString::number(ARang + 1), taCenter, taCenter, true, KCoupure);
    EcrireTexteAvecMarges(canvas, cellNom, nom, taLeftJustify, taCenter, true, KCoupure);
    // The signature cell gets a border but no text, leaving room to sign.
    for (const TRect& cellule : {numero, cellNom, signature})
        ABloc.EncadrerRect(cellule, impTraitCadre);
    return true;
}

// Common start of both row loops: sets the font, then the row height. A null result tells the
// caller there is nothing to print.
TListeFeuillePresence* TImprimableFeuillePresence::DebuterLignes(TBlocImpression& ABloc)
{
    TListeFeuillePresence* liste = ListeCourante();
    if (!liste || liste->EstEpuise())
        return nullptr;
    AffecterPoliceParDefaut(ABloc);
    // The list is known not to be exhausted here, so HauteurLigne does not take its early return
    // of 0.
    ABloc.SetHauteurCellule(HauteurLigne(ABloc));
    TCanevasImp& canvas = *ABloc.Canvas();
    canvas.Police.Couleur = clBlack;
    canvas.Police.Style = 0;
    return liste;
}

bool TImprimableFeuillePresence::ImprimerLignes(TBlocImpression& ABloc, bool AEstNouvellePage)
{
    (void)AEstNouvellePage;
    TListeFeuillePresence* liste = DebuterLignes(ABloc);
    if (!liste)
        return false;
    const bool avecPromotions = OptionsFeuille().FAvecPromotions;
    while (!liste->EstEpuise() && LigneTient(ABloc)) {
        uint32_t eleve = 0;
        // A student who no longer exists takes no row.
        if (liste->GetEleveCourant(eleve) &&
            ImprimerEleve(ABloc, 0, liste->IndiceParcoursVertical, eleve, avecPromotions))
            ABloc.AvancerLigneRef(1, true);
        liste->Avancer();
    }
    return true;
}

void TImprimableFeuillePresenceSur2Colonnes::DefinirColonnesListe(TBlocImpression& ABloc)
{
    (void)ABloc;
    TColonnesImprimableListe* colonnes = ColonnesCourantesVidees();
    if (!colonnes)
        return;
    AjouterColonnesEleves(*colonnes, 0, 5);
    // Identifier 3 is the empty gap, added without the adaptive flag. It puts the right-hand group
    // at 4 to 6, which is why the titles and rows of that half start from column 4.
    colonnes->AjouterColonne(3, KEcartColonnes, 0);
    AjouterColonnesEleves(*colonnes, 4, 5);
    colonnes->AdapterColonnesSurLargeur();
}

void TImprimableFeuillePresenceSur2Colonnes::ImprimerTitresColonnes(TBlocImpression& ABloc, bool AEstNouvellePage)
{
    (void)AEstNouvellePage;
    TListeFeuillePresence* liste = ListeCourante();
    // Cleared before the early return, so a count from an earlier page cannot reach
    // ImprimerLignes.
    LNombreDEleveParPage = 0;
    if (!liste)
        return;
    PoliceEnTetes(ABloc);
    ABloc.AvancerLigneRef(0.5);
    const int32_t ligneTitres = ABloc.NumLigneRef();
    ImprimerTitresEleves(ABloc, 0, ligneTitres);
    ABloc.AvancerLigneRef(1, true);
    const int32_t hauteur = HauteurLigne(ABloc);
    // Measured once the titles are passed, so only the room for rows counts. With a bottom at
    // 2000, a reserve of 100, a first free pixel at 400 and rows of 60, 1500 / 60 gives 25; a
    // partial row is dropped.
    if (hauteur > 0)
        LNombreDEleveParPage = (ABloc.Rect().Bottom - ABloc.Reserve() - ABloc.PremierPixelYLibre()) / hauteur;
    uint32_t eleve = 0;
    // The right half is titled only if a student falls there: with 25 rows and 25 students left,
    // none is 25 places ahead and the half stays blank.
    if (LNombreDEleveParPage > 0 && liste->GetEleveDecale(LNombreDEleveParPage, eleve)) {
        ImprimerTitresEleves(ABloc, 4, ligneTitres);
    }
}

bool TImprimableFeuillePresenceSur2Colonnes::ImprimerLignes(TBlocImpression& ABloc, bool AEstNouvellePage)
{
    (void)AEstNouvellePage;
    TListeFeuillePresence* liste = DebuterLignes(ABloc);
    if (!liste)
        return false;
    const int32_t n = LNombreDEleveParPage;
    // At most n rows: the students after them are the right column's.
    for (int32_t k = 0; k < n && !liste->EstEpuise() && LigneTient(ABloc); ++k) {
        const int32_t position = liste->IndiceParcoursVertical;
        bool ligneUtilisee = false;
        uint32_t eleve = 0;
        // The right-hand student is n places ahead: with n = 25 the first row pairs number 1 with
        // number 26. Neither half prints the promotions in this layout.
        if (liste->GetEleveDecale(n, eleve))
            ligneUtilisee = ImprimerEleve(ABloc, 4, position + n, eleve, false);
        if (liste->GetEleveCourant(eleve))
            ligneUtilisee = ImprimerEleve(ABloc, 0, position, eleve, false) || ligneUtilisee;
        // The row is used up if either half was drawn; if neither was, the next pair takes the
        // same place.
        if (ligneUtilisee)
            ABloc.AvancerLigneRef(1, true);
        liste->Avancer();
    }
    // Steps over the students already printed on the right. With 60 students and n = 25, the first
    // loop passes 1 to 25 and this one 26 to 50, so the next page starts at 51.
    for (int32_t k = 0; k < n && !liste->EstEpuise(); ++k)
        liste->Avancer();
    return true;
}

} // namespace orv
