/*
 * Lays out and prints the special-states report in one of two forms, chosen by AvecUnCoursParPage.
 * Widths are computed first from the row table, then Init stores table, settings and widths for
 * the run. DefinirColonnes declares the columns with one shared drawing callback, Lire moves to a
 * row, and the callback draws that row's cells through Courante.
 */
#include "screens/impression/rapports/ImprimableEtatsParticuliers.h"

#include "controls/socle/Canevas.h"
#include "printing/plateforme/CanevasImp.h"
#include "runtime/traduction/TxtOuDefaut.h"

#include <algorithm>
#include <utility>

namespace orv {

namespace {

using C = TypeColonneEtat;
using M = TypeMarqueurEtat;

constexpr TColor KNoirEtat = 0x00000000;
constexpr TColor KBlancEtat = 0x00FFFFFF;
constexpr uint32_t KGaucheEtat = DT_LEFT | DT_VCENTER;

// The widest text by number of characters, the last of equal length winning.
QString PlusLong(const std::vector<QString>& ATextes)
{
    // Starting empty makes an empty list give an empty text. Length is in characters, not printed
    // width: "iiii" wins over "MMM".
    QString r;
    for (const QString& t : ATextes)
        if (t.size() >= r.size())
            r = t;
    return r;
}

QString Champ(const TypeImpressionEtat& ALigne, C AColonne)
{
    switch (AColonne) {
    case C::Enseignant: return ALigne.NomProf;
    case C::Periode: return ALigne.Periode;
    case C::Place: return ALigne.Place;
    case C::Diplome: return ALigne.Diplome;
    case C::Matiere: return ALigne.Matiere;
    case C::Salle: return ALigne.Salle;
    case C::Memo: return ALigne.Memo;
    case C::TypeCours: return ALigne.TypeCours;
    }
    return QString();
}

} // namespace

std::vector<TypeColonneEtat> ColonnesEtatsParticuliers(const TReglagesEtatParticulier& AReglages)
{
    // Both orders hold the same six columns, a count the width calculation relies on.
    std::vector<C> c = AReglages.Etat == TypeEtatAImprimer::AbsenceEnseignant
                           ? std::vector<C>{C::Enseignant, C::Periode, C::Place, C::Diplome, C::Matiere, C::Salle}
                           : std::vector<C>{C::Diplome, C::Matiere, C::Enseignant, C::Periode, C::Place, C::Salle};
    if (AReglages.AvecMemo)
        c.push_back(C::Memo);
    if (AReglages.AvecType)
        c.push_back(C::TypeCours);
    return c;
}

QString TitreColonneEtat(TypeColonneEtat AColonne, TypeEtatAImprimer AEtat)
{
    switch (AColonne) {
    case C::Enseignant: return TxtOuDefaut(u"SupConstEnseignant10", QStringLiteral("Enseignant"));
    case C::Periode:
        // The same column changes title with the report: an absence for the teacher's absence, a
        // period otherwise.
        return AEtat == TypeEtatAImprimer::AbsenceEnseignant ? TxtOuDefaut(u"SupConstAbsence7", QStringLiteral("Absence"))
                                                             : TxtOuDefaut(u"SupConstPeriode7", QStringLiteral("Période"));
    case C::Place: return TxtOuDefaut(u"EcrImpEtatsParticuliersPLACE", QStringLiteral("Horaire"));
    case C::Diplome: return TxtOuDefaut(u"SupConstDiplome7", QStringLiteral("Promotion"));
    case C::Matiere: return TxtOuDefaut(u"SupConstMatiere7", QStringLiteral("Matière"));
    case C::Salle: return TxtOuDefaut(u"SupConstSalle5", QStringLiteral("Salle"));
    case C::Memo: return TxtOuDefaut(u"EcrImpEtatsParticuliersMemo", QStringLiteral("Mémo"));
    case C::TypeCours: return TxtOuDefaut(u"EcrImpEtatsParticuliersTYPE", QStringLiteral("Type"));
    }
    return QString();
}

// Example in list form with a band of 1800 and six columns: the share starts at 300. A period text
// of 400 takes its 400 and leaves (1800 - 400) / 5 = 280 to the others. A time text of 320 exceeds
// 280, so it takes 320 and leaves (1800 - 400 - 320) / 4 = 270. The total is 400 + 320 + 4 x 270 =
// 1800.
TLargeursEtatsParticuliers LargeursEtatsParticuliers(const TTableEtatsParticuliers& ATable,
                                                     const TReglagesEtatParticulier& AReglages, long double ABande,
                                                     const TMesureTexteEtat& AMesure)
{
    const QString blancs = QStringLiteral("    ");
    TLargeursEtatsParticuliers l;
    if (AReglages.AvecUnCoursParPage) {
        std::vector<QString> titres;
        for (const auto& ligne : ATable.Lignes())
            if (!ligne.Titre.isEmpty())
                titres.push_back(ligne.Titre);
        // The cap keeps the title column within the band; with no title at all, the width is that
        // of the four blanks.
        l.Titre = std::min(AMesure(PlusLong(titres) + blancs, true), ABande);
        return l;
    }
    const std::vector<C> colonnes = ColonnesEtatsParticuliers(AReglages);
    std::vector<QString> periodes, places;
    for (const auto& ligne : ATable.Lignes()) {
        periodes.push_back(ligne.Periode);
        places.push_back(ligne.Place);
    }
    const long double wp = AMesure(PlusLong(periodes) + blancs, false);
    const long double wt = AMesure(PlusLong(places) + blancs, false);
    // Counts the optional columns, memo and type, so it goes from 0 to 2.
    const long double autres = static_cast<long double>(colonnes.size()) - 6;
    long double f = ABande / (6 + autres);
    long double periode = f;
    if (wp > f) {
        periode = wp;
        f = (ABande - wp) / (5 + autres);
    }
    long double place = f;
    // The time text is compared with the share already reduced by the period column, so the order
    // of the two tests matters.
    if (f < wt) {
        place = wt;
        f = (ABande - periode - wt) / (4 + autres);
    }
    // Two very wide texts can use up the band and turn the share negative: 1000 and 900 in a band
    // of 1800 give -25, brought up to 0 here.
    for (const C c : colonnes)
        l.Colonnes.push_back(std::max<long double>(c == C::Periode ? periode : c == C::Place ? place : f, 0));
    return l;
}

TImprimableEtatsParticuliers::TImprimableEtatsParticuliers(TRapport& ARapport) : TImprimableOldListe(ARapport) {}

// ALargeurs must come from the same settings as AReglages, because widths and columns are paired
// by index. The table is kept by address, not copied.
void TImprimableEtatsParticuliers::Init(const TTableEtatsParticuliers& ATable, const TReglagesEtatParticulier& AReglages,
                                        TLargeursEtatsParticuliers ALargeurs)
{
    FTable = &ATable;
    FReglages = AReglages;
    FLargeurs = std::move(ALargeurs);
    FColonnes = ColonnesEtatsParticuliers(AReglages);
}

const TypeImpressionEtat& TImprimableEtatsParticuliers::Courante() const
{
    // Static, so the reference returned without a table stays valid after the call.
    static const TypeImpressionEtat vide{};
    return FTable ? FTable->Ligne(FRang) : vide;
}

bool TImprimableEtatsParticuliers::Lire(int32_t APosition)
{
    // The rank is stored even when the answer is false. Ranks start at 1: with 12 rows, 0 and 13
    // are refused.
    FRang = APosition;
    return FTable && APosition >= 1 && APosition <= FTable->Nombre();
}

void TImprimableEtatsParticuliers::DefinirColonnes()
{
    // The callback captures this object and reads the settings when a cell is drawn, so the
    // printable must still exist then.
    const auto cellule = [this](TImprimableOldListe&, int32_t ALigne, TMarque AMarque, TCanevasImp& ACanvas,
                                const TRect& ARect, uint32_t AIndice) {
        if (FReglages.AvecUnCoursParPage)
            CelluleParPage(ALigne, AMarque, ACanvas, ARect, AIndice);
        else
            CelluleListe(ALigne, AMarque, ACanvas, ARect, AIndice);
    };
    if (FReglages.AvecUnCoursParPage) {
        // Brings the band to the tenths of a millimetre used by FLargeurs.Titre, so that the text
        // column can take the remainder.
        const long double bande = LargeurBande() * 10;
        DefinirColonneIndice(FLargeurs.Titre, 0, KNoirEtat, cellule, 0);
        DefinirColonneIndice(std::max<long double>(bande - FLargeurs.Titre, 0), 0, KNoirEtat, cellule, 1);
        return;
    }
    // The index passed here comes back as AIndice and selects the column to draw; a column without
    // a computed width gets 0.
    for (size_t i = 0; i < FColonnes.size(); ++i)
        DefinirColonneIndice(i < FLargeurs.Colonnes.size() ? FLargeurs.Colonnes[i] : 0, 0, KNoirEtat, cellule, uint32_t(i));
}

void TImprimableEtatsParticuliers::CelluleParPage(int32_t, TMarque AMarque, TCanevasImp& ACanvas, const TRect& ARect,
                                                  uint32_t AIndice)
{
    if (AMarque.Titre)
        return;
    const TypeImpressionEtat& l = Courante();
    // Rows with any other marker leave both cells undrawn.
    if (l.Marqueur != M::LigneContenu)
        return;
    if (AIndice == 0)
        (void)ImprimerCellule(ACanvas, ARect, l.Titre, KGaucheEtat, 0, KBlancEtat, fsBold, KNoirEtat, false);
    else
        (void)ImprimerCellule(ACanvas, ARect, l.Contenu, KGaucheEtat, 0, KBlancEtat, 0, KNoirEtat, true);
}

void TImprimableEtatsParticuliers::CelluleListe(int32_t ALigne, TMarque AMarque, TCanevasImp& ACanvas,
                                                const TRect& ARect, uint32_t AIndice)
{
    // Guards the FColonnes accesses below.
    if (AIndice >= FColonnes.size())
        return;
    if (AMarque.Titre) {
        (void)ImprimerCellule(ACanvas, ARect, TitreColonneEtat(FColonnes[AIndice], FReglages.Etat), KGaucheEtat, 0,
                              KBlancEtat, fsBold, KNoirEtat, true);
        return;
    }
    const TypeImpressionEtat& l = Courante();
    if (l.Marqueur == M::LigneCommentaire) {
        // The first column draws the whole comment across the band; the others must stay out, or
        // the text would be drawn again.
        if (AIndice != 0)
            return;
        TRect rect = ARect;
        FusionColonnes(rect, 1, int32_t(FColonnes.size()));
        AffecterFont(ACanvas, KNoirEtat, fsBold);
        AffecterChaine(ACanvas, rect, l.NomProf, KGaucheEtat, false, QString());
        // The text starts after the comment's title, on every line of the comment.
        const QString titre = TxtOuDefaut(u"EcrImpEtatsParticuliersCOMMENTAIRE", QStringLiteral("Commentaire")) +
                              QStringLiteral(" : ");
        TRect texte = rect;
        // Measured while the bold font is still set, as the title is printed in bold. The offset
        // comes from the fixed title, not from NomProf, so a line with an empty NomProf lines up
        // too.
        texte.Left += ACanvas.TextWidth(titre);
        AffecterFont(ACanvas, KNoirEtat, 0);
        AffecterChaine(ACanvas, texte, l.Contenu, KGaucheEtat, true, QStringLiteral("."));
        return;
    }
    (void)ImprimerCellule(ACanvas, ARect, Champ(l, FColonnes[AIndice]), KGaucheEtat, 0, KBlancEtat, 0, KNoirEtat, true);
    // Each column frames itself when its own cell on this row is drawn. Comment rows have already
    // returned above and draw no frame here.
    if (l.FinDePage) {
        // The column framed from the first line under the fixed one down to this line.
        TRect cadre = ARect;
        FusionLignes(cadre, int32_t(OptionsOldListe().NombreLignesFixes), ALigne);
        AffecterCadre(ACanvas, cadre, 15, KNoirEtat);
    }
}

} // namespace orv
