/*
 * Holds subject rows and heading rows in one table and puts them in list order through indexes
 * that share a text key. Rows enter through AjouterMatiere; RecalculerRubriquesSelection then
 * replaces the headings and rewrites the keys of the extracted subjects, so it has to run again
 * whenever the sort or the extraction flags change. Folding touches EstDeploye alone, and the line
 * count and line lookup follow from that flag and EstExtrait. A heading stores no link to its
 * subjects: its group is whatever follows it in key order up to the next heading.
 */
#include "screens/cours/selectionmatieres/SelectionPourMatiere.h"

#include "domain/matieres/Matiere.h"
#include "platform/rtl/Locale.h"
#include "platform/rtl/Possede.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationFamille.h"
#include "timetable/tables/SousFamille.h"

#include <vector>

namespace orv {

namespace {

using TLigneMatiere = TypeSelecPourMatiere;

int32_t SigneComparaison(int AValeur) { return AValeur < 0 ? -1 : (AValeur > 0 ? 1 : 0); }

// Case is ignored, so the key "ang Anglais" sorts right behind the heading "A" it belongs to.
int32_t ComparerRangs(const TLigneMatiere& A, const TLigneMatiere& B)
{
    return SigneComparaison(AnsiCompareText(A.RangDuTri, B.RangDuTri));
}

// True first.
int32_t ComparerDrapeaux(bool A, bool B) { return A == B ? 0 : (A ? -1 : 1); }

} // namespace

TXiSelecPourMatiere::TXiSelecPourMatiere()
{
    // Unique on subject and key together. Headings all carry NoElement 0, so among them the key
    // alone decides and a second "E" is refused, while two subjects may share a key because their
    // numbers differ.
    FIndexParNoElement_RangDuTri = CreerIndex(true, [](const TLigneMatiere& A, const TLigneMatiere& B) {
        if (A.NoElement != B.NoElement)
            return A.NoElement < B.NoElement ? -1 : 1;
        return ComparerRangs(A, B);
    });
    // Leaves folding out of the order, so a heading and its subjects stay next to each other
    // whether shown or hidden. PloyerOuDeployerRubrique depends on this.
    FIndexParEstExtrait_RangDuTri = CreerIndex(false, [](const TLigneMatiere& A, const TLigneMatiere& B) {
        const int32_t r = ComparerDrapeaux(A.EstExtrait, B.EstExtrait);
        return r != 0 ? r : ComparerRangs(A, B);
    });
    // Folded rows sort behind the shown ones, so ranks 1 to NombreLignesAffichees are the lines of
    // the list, without gaps.
    FIndexParEstExtrait_EstDeploye_RangDuTri = CreerIndex(false, [](const TLigneMatiere& A, const TLigneMatiere& B) {
        int32_t r = ComparerDrapeaux(A.EstExtrait, B.EstExtrait);
        if (r == 0)
            r = ComparerDrapeaux(A.EstDeploye, B.EstDeploye);
        return r != 0 ? r : ComparerRangs(A, B);
    });
}

uint32_t TXiSelecPourMatiere::AjouterMatiere(uint32_t ANoElement, bool AEstCocheVerte, bool AEstCocheGris,
                                             bool AEstExtrait)
{
    TLigneMatiere ligne;
    ligne.NoElement = ANoElement;
    ligne.EstCocheVerte = AEstCocheVerte;
    ligne.EstCocheGris = AEstCocheGris;
    ligne.EstExtrait = AEstExtrait;
    ligne.RangDuTri = QString::number(ANoElement);
    const TArticle<TLigneMatiere>* a = CreerArticle(ligne);
    return a ? a->FNumero : 0;
}

uint32_t TXiSelecPourMatiere::NombreLignesAffichees() const
{
    uint32_t n = 0;
    for (const uint32_t numero : NumerosArticles()) {
        TLigneMatiere l;
        if (TryGet(numero, l) && l.EstExtrait && l.EstDeploye)
            ++n;
    }
    return n;
}

uint32_t TXiSelecPourMatiere::NumeroDeLigne(uint32_t ALigne)
{
    // The rows extracted and shown come first in that index: the line is the row of that rank
    // while it is one of them.
    const TArticle<TLigneMatiere>* a = FIndexParEstExtrait_EstDeploye_RangDuTri->ArticleDuRang(ALigne);
    return a && a->Contenu.EstExtrait && a->Contenu.EstDeploye ? a->FNumero : 0;
}

void TXiSelecPourMatiere::PloyerTout()
{
    for (const uint32_t numero : NumerosArticles()) {
        TLigneMatiere l;
        // Headings are skipped because EstDeploye is what keeps them in the list; once cleared,
        // there would be no line left to click to unfold the group.
        if (TryGet(numero, l) && l.NoElement != 0 && l.EstDeploye) {
            l.EstDeploye = false;
            ModifierArticle(numero, l);
        }
    }
}

void TXiSelecPourMatiere::PloyerOuDeployerRubrique(uint32_t ANumeroRubrique)
{
    TLigneMatiere rubrique;
    if (!TryGet(ANumeroRubrique, rubrique) || rubrique.NoElement != 0)
        return;
    // The heading's rows follow it in the extracted order: the first subject row after it
    // tells the new state of them all.
    const std::vector<uint32_t> ordre = FIndexParEstExtrait_RangDuTri->NumerosArticles();
    std::vector<uint32_t> sous;
    bool apres = false;
    for (const uint32_t numero : ordre) {
        if (numero == ANumeroRubrique) {
            apres = true;
            continue;
        }
        if (!apres)
            continue;
        TLigneMatiere l;
        // The next heading or the first row not extracted ends the group. For [A], Allemand,
        // Anglais, [B], the heading A collects two rows and stops at [B].
        if (!TryGet(numero, l) || l.NoElement == 0 || !l.EstExtrait)
            break;
        sous.push_back(numero);
    }
    if (sous.empty())
        return;
    TLigneMatiere premiere;
    TryGet(sous.front(), premiere);
    // One state is applied to the whole group, so a group that was partly shown comes out uniform.
    const bool deployer = !premiere.EstDeploye;
    for (const uint32_t numero : sous) {
        TLigneMatiere l;
        if (TryGet(numero, l) && l.EstDeploye != deployer) {
            l.EstDeploye = deployer;
            ModifierArticle(numero, l);
        }
    }
}

Possede<TXiSelecPourMatiere> CreerSelectionPourMatiere() { return FairePossede<TXiSelecPourMatiere>(); }

QString PremierCaractereAscii(const QString& ATexte)
{
    if (ATexte.isEmpty())
        return {};
    // The first character with its combining marks, decomposed: the base letter leads.
    const QString decompose = ATexte.left(ATexte.at(0).isHighSurrogate() ? 2 : 1).normalized(QString::NormalizationForm_D);
    const QChar c = decompose.isEmpty() ? QChar() : decompose.at(0);
    // These letters have no canonical decomposition and arrive here whole, whereas "É" has already
    // become "E" followed by a combining accent.
    switch (c.unicode()) {
    case 0x00E6: case 0x00C6: return QStringLiteral("A"); // æ Æ
    case 0x0153: case 0x0152: return QStringLiteral("O"); // œ Œ
    case 0x00DF: return QStringLiteral("S");               // ß
    default: break;
    }
    // A character outside the basic plane also ends here, since its leading surrogate is above
    // 0x7F.
    if (c.unicode() > 0x7F)
        return QStringLiteral("?");
    if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
        return QString(QChar(c.unicode() - 'a' + 'A'));
    return QString(c);
}

void RecalculerRubriquesSelection(TXiSelecPourMatiere& ATable, TBaseXiOV& ABase, int32_t ATri)
{
    // The walk notes the rows first: it deletes headings and adds new ones as it goes.
    for (const uint32_t numero : ATable.NumerosArticles()) {
        TLigneMatiere l;
        if (ATable.TryGet(numero, l) && l.NoElement == 0)
            ATable.DetruireArticle(numero);
    }
    const QString blanc = QStringLiteral(" ");
    for (const uint32_t numero : ATable.NumerosArticles()) {
        TLigneMatiere l;
        // A row that is not extracted keeps its earlier key and brings no heading, so a letter
        // used only by such rows does not appear.
        if (!ATable.TryGet(numero, l) || l.NoElement == 0 || !l.EstExtrait)
            continue;
        TypeMatiere matiere;
        if (!ABase.XiMatiere()->TryGet(l.NoElement, matiere))
            continue;
        QString cle, rubrique;
        if (ATri == TriSelectionParNom) {
            cle = matiere.Libelle + blanc + matiere.CodeMatiere;
            rubrique = PremierCaractereAscii(matiere.Libelle);
        } else if (ATri == TriSelectionParCode) {
            if (matiere.CodeMatiere.isEmpty()) {
                cle = QStringLiteral("... ") + matiere.Libelle;
                rubrique = QStringLiteral("...");
            } else {
                cle = matiere.CodeMatiere + blanc + matiere.Libelle;
                rubrique = PremierCaractereAscii(matiere.CodeMatiere);
            }
        } else {
            // The blank stands in when the subject has no sub-family in this family or the
            // sub-family has no name. Dessin with code DE then gets the key "  Dessin DE" under
            // the heading " ". With several sub-families, the first one returned counts.
            QString sousFamille = blanc;
            const std::vector<uint32_t> sf = ABase.XiRelationFamille()->NumerosSousFamillesDeFamilleDElementNumeroEtGenre(
                uint32_t(ATri), l.NoElement, TypeGenreFamilles::GF_Matieres);
            TypeSousFamille s;
            if (!sf.empty() && ABase.XiSousFamille()->TryGet(sf.front(), s) && !s.Nom.isEmpty())
                sousFamille = s.Nom;
            cle = sousFamille + blanc + matiere.Libelle + blanc + matiere.CodeMatiere;
            rubrique = sousFamille;
        }
        l.RangDuTri = cle.left(LongueurMaxRangDuTri);
        ATable.ModifierArticle(numero, l);
        // One heading per value: the unique index refuses a second one.
        TLigneMatiere entete;
        // Both flags are set so that the heading is a line of the list even while all its subjects
        // are folded.
        entete.EstDeploye = true;
        entete.EstExtrait = true;
        entete.RangDuTri = rubrique.left(LongueurMaxRangDuTri);
        (void)ATable.CreerArticle(entete);
    }
}

} // namespace orv
