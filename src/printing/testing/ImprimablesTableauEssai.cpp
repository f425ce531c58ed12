/*
 * Prints tables of strings through two kinds of list. TImprimableTableau makes one list a table
 * when printing starts; each list sorts its columns into fixed and walked ones, and the title and
 * row printers go from a column of the page back to the table through its identifier.
 * TImprimableOldTableau registers one procedure a column, notes the row in Lire, then draws each
 * cell from that row. In both, the tables have to be filled in before DebuterImpression.
 */
#include "printing/testing/ImprimablesTableauEssai.h"

#include "platform/rtl/Possede.h"
#include "printing/blocs/BlocImpression.h"
#include "printing/listesimprimables/ListeImprimable.h"
#include "printing/plateforme/CanevasImp.h"
#include "printing/plateforme/CouleursImpression.h"

#include "controls/socle/Canevas.h"

namespace orv::test {

namespace {

constexpr TColor KFondTitre = 0x00C0C0C0;

// One table: its fixed and walked columns, identified by their number in the table.
class TListeTableau : public TListeParcoursColonnes
{
public:
    explicit TListeTableau(const TTableauEssai& ATableau)
        : TListeParcoursColonnes(int32_t(ATableau.Lignes.size())), Tableau(ATableau)
    {
        PositionnementBloc = ATableau.Positionnement;
    }
    // A reference into Tableaux, not a copy: that vector must not be resized or reassigned while
    // the lists are in use.
    const TTableauEssai& Tableau;

    QString GetNomDocument() const override { return Tableau.Nom; }
    bool ListeDeDocumentIdentique(const TListe& AListe) const override
    {
        // Compared by name alone, so two tables with the same name belong to the same document.
        return AListe.GetNomDocument() == Tableau.Nom;
    }

protected:
    void DefinirColonnesAParcourir(TBlocImpression& ABloc) override
    {
        (void)ABloc;
        const int32_t nombre = int32_t(Tableau.Titres.size());
        for (int32_t c = 0; c < nombre; ++c) {
            // With 5 titles, 1 fixed column on the left and 1 on the right, column 0 goes left,
            // column 4 goes right (4 >= 5 - 1) and 1 to 3 are walked. The left is tested first, so
            // it wins when the two fixed counts overlap.
            TColonnesImprimableListe& colonnes = c < Tableau.ColonnesFixesGauche ? ColonnesFixesGauche
                                                 : c >= nombre - Tableau.ColonnesFixesDroite ? ColonnesFixesDroite
                                                                                              : ColonnesAParcourir;
            // The number in the table becomes the identifier, the only link back to the titles and
            // cells once the columns are spread over pages.
            colonnes.AjouterColonneMM(c, Tableau.LargeurColonne, impHorsCadreAutorise);
        }
    }
};

} // namespace

TImprimableTableau::TImprimableTableau(TRapport& ARapport) : orv::TImprimableListe(ARapport) {}

void TImprimableTableau::DebuterImpression()
{
    // Emptied first, so that a second printing does not add its lists to those of the first.
    Sources().Vider();
    for (const TTableauEssai& tableau : Tableaux)
        Sources().AjouterListe(FairePossede<TListeTableau>(tableau), true);
    // Comes after the lists are added, so that they are there to receive the fonts.
    PropagerPolice();
    orv::TImprimableListe::DebuterImpression();
}

void TImprimableTableau::DefinirColonnesListe(TBlocImpression& ABloc)
{
    if (auto* liste = dynamic_cast<TListeTableau*>(GetListeCourante()))
        liste->InitialiserColonnes(ABloc);
}

int32_t TImprimableTableau::HauteurTitresColonnes(TBlocImpression& ABloc, bool AEstNouvellePage)
{
    (void)AEstNouvellePage;
    // Must stay equal to what ImprimerTitresColonnes uses, which is one line.
    return HauteurLigne(ABloc);
}

void TImprimableTableau::ImprimerTitresColonnes(TBlocImpression& ABloc, bool AEstNouvellePage)
{
    (void)AEstNouvellePage;
    const auto* liste = dynamic_cast<const TListeTableau*>(GetListeCourante());
    if (!liste)
        return;
    ABloc.SetHauteurCellule(HauteurLigne(ABloc));
    const TColonnesImprimableListe& colonnes = liste->Colonnes();
    for (int32_t c = 0; c < colonnes.GetNbColonnes(); ++c) {
        // c is the position on this page and ident the column in the table. They differ once
        // walked columns have moved on: position 1 may hold column 3.
        const int32_t ident = colonnes.GetColonneParNum(c).Identifiant;
        EcrireCelluleTitre(*ABloc.Canvas(), ABloc.GetCellule(ABloc.NumLigneRef(), c), liste->Tableau.Titres[ident],
                           KFondTitre, true);
    }
    ABloc.AvancerLigneRef(1, true);
}

bool TImprimableTableau::ImprimerLignes(TBlocImpression& ABloc, bool AEstNouvellePage)
{
    (void)AEstNouvellePage;
    auto* liste = dynamic_cast<TListeTableau*>(GetListeCourante());
    if (!liste)
        return false;
    bool imprime = false;
    const TColonnesImprimableListe& colonnes = liste->Colonnes();
    // Ends when the rows run out or when the next one no longer fits; the row index lives in the
    // list, so the next call resumes where this one stopped.
    while (!liste->EstEpuiseVertical() && LigneTient(ABloc)) {
        const QStringList& ligne = liste->Tableau.Lignes[size_t(liste->IndiceParcoursVertical)];
        AffecterPoliceParDefaut(ABloc);
        for (int32_t c = 0; c < colonnes.GetNbColonnes(); ++c) {
            const int32_t ident = colonnes.GetColonneParNum(c).Identifiant;
            const TRect cellule = ABloc.GetCellule(ABloc.NumLigneRef(), c);
            // A row shorter than the titles gives empty cells, which are still framed so that the
            // grid stays whole.
            EcrireTexteAvecMarges(*ABloc.Canvas(), cellule, ident < ligne.size() ? ligne[ident] : QString(),
                                  taLeftJustify, taCenter, true, QStringLiteral("."));
            ABloc.EncadrerRect(cellule, impTraitCadre);
        }
        ABloc.AvancerLigneRef(1, true);
        liste->AvancerVertical();
        imprime = true;
    }
    // Done once a call, after the rows, and also when none was printed; the list itself chooses
    // the next part to print.
    liste->Avancer();
    return imprime;
}

TImprimableOldTableau::TImprimableOldTableau(TRapport& ARapport) : TImprimableOldListe(ARapport) {}

void TImprimableOldTableau::DebuterImpression()
{
    InitSourcesListes(int32_t(Lignes.size()));
    // Sized before the base starts, because DessinerCellule indexes it without a check. The counts
    // restart from zero at each printing.
    Appels.assign(size_t(Titres.size()), 0);
    TImprimableOldListe::DebuterImpression();
}

void TImprimableOldTableau::DefinirColonnes()
{
    for (int32_t c = 0; c < Titres.size(); ++c) {
        // Missing widths fall back on 250, which is 25 mm: with one width given for three columns,
        // the last two take it.
        const long double largeur = size_t(c) < Largeurs.size() ? Largeurs[size_t(c)] : 250;
        DefinirColonneIndice(largeur, 0, clBlack,
                             [this](TImprimableOldListe&, int32_t ALigne, TMarque AMarque, TCanevasImp& ACanvas,
                                    const TRect& ARect, uint32_t AIndice) {
                                 // The column number registered below comes back as AIndice, which
                                 // lets one method serve all the columns.
                                 DessinerCellule(ALigne, AMarque, ACanvas, ARect, AIndice);
                             },
                             uint32_t(c));
    }
    // Cleared each time, so only the widths of the latest definition remain, and none when there
    // is no current list.
    LargeursPixels.clear();
    if (const TListe* liste = GetListeCourante()) {
        for (int32_t c = 0; c < liste->Colonnes().GetNbColonnes(); ++c)
            LargeursPixels.push_back(liste->Colonnes().GetLargeurColonne(c));
    }
}

bool TImprimableOldTableau::Lire(int32_t APosition)
{
    // Positions start at 1 and rows at 0: with 3 rows, position 3 reads row 2 and position 4
    // answers false. The row is noted even then, so DessinerCellule tests it again.
    FLigneCourante = APosition - 1;
    return FLigneCourante < int32_t(Lignes.size());
}

void TImprimableOldTableau::DessinerCellule(int32_t ALigne, TMarque AMarque, TCanevasImp& ACanvas,
                                            const TRect& ARect, uint32_t AColonne)
{
    (void)ALigne;
    // Title cells are counted as well as row cells.
    ++Appels[AColonne];
    QString texte;
    if (AMarque.Titre)
        texte = Titres[int32_t(AColonne)];
    else if (FLigneCourante < int32_t(Lignes.size()) && int32_t(AColonne) < Lignes[size_t(FLigneCourante)].size())
        texte = Lignes[size_t(FLigneCourante)][int32_t(AColonne)];
    ImprimerCellule(ACanvas, ARect, texte, DT_LEFT | DT_VCENTER, 15, AMarque.Titre ? KFondTitre : clWhite, 0, clBlack,
                    true);
}

} // namespace orv::test
