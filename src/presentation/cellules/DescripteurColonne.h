#pragma once
// TDescripteurColonne<TLigne, TContexte>: one column of a list kind as data — its stored name,
// title key, width, alignment, sort key, cell text and paint, grey and colour rules and
// visibility rule — so that a list kind is a table of these and the world its functions read
// (TContexte), and the shared cell routine (DessinerSelonDescripteur) paints every plain cell
// the same way. The functions are plain function pointers: a table is a constant array,
// looked up without allocation on every painted cell.
//
//   using D = TDescripteurColonne<TLivre, TBibliotheque>;
//   const D Colonnes[] = {
//       {QStringLiteral("ColLivreTitre"), u"LivreTitre", 120, DT_LEFT,
//        [](const TLivre& L, const TBibliotheque&) { return L.Titre; }},
//   };
//
// A column with a paint function draws its cell itself (pictures, several texts, a colour
// band); the others draw their text in the alignment, in the non-editable grey when the grey
// rule says so, in the colour the colour rule gives. Without a sort key a column sorts on its
// text.

#include "platform/rtl/Locale.h"
#include "presentation/cellules/InfoColonneOVCommun.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace orv {

// What a column sorts on: the number first, then the text in the French collation.
struct TCleTriColonne
{
    double Nombre = 0;
    QString Texte;

    friend bool operator<(const TCleTriColonne& A, const TCleTriColonne& B)
    {
        if (A.Nombre != B.Nombre)
            return A.Nombre < B.Nombre;
        return CompareTextFr(A.Texte, B.Texte) < 0;
    }
};

template <class TLigne, class TContexte>
struct TDescripteurColonne
{
    using TTexte = QString (*)(const TLigne&, const TContexte&);
    using TCle = TCleTriColonne (*)(const TLigne&, const TContexte&);
    using TDessin = void (*)(const TInfoColonneOVCommun&, TCanevas&, TypeInfosCelluleListe&, const TLigne&,
                             const TContexte&);
    using TRegle = bool (*)(const TLigne&, const TContexte&);
    using TCouleur = std::optional<int32_t> (*)(const TLigne&, const TContexte&);
    using TVisible = bool (*)(const TContexte&);

    // The column's stored name (the catalogue's and the user's settings' key).
    QString Nom;
    // The translation key of its title (none: the catalogue's title).
    const char16_t* CleTitre = nullptr;
    int32_t Largeur = 60;
    // The canvas's text format (DT_LEFT, 0, by default).
    uint32_t Alignement = 0;
    TTexte Texte = nullptr;
    TCle CleTri = nullptr;
    TDessin Dessin = nullptr;
    // The cell in the non-editable grey.
    TRegle Grise = nullptr;
    // The text's colour, when it has one.
    TCouleur Couleur = nullptr;
    // Whether the list shows the column (none: always).
    TVisible Visible = nullptr;

    QString TexteDe(const TLigne& ALigne, const TContexte& AContexte) const
    {
        return Texte ? Texte(ALigne, AContexte) : QString();
    }
    TCleTriColonne CleDe(const TLigne& ALigne, const TContexte& AContexte) const
    {
        return CleTri ? CleTri(ALigne, AContexte) : TCleTriColonne{0, TexteDe(ALigne, AContexte)};
    }
    bool EstVisible(const TContexte& AContexte) const { return !Visible || Visible(AContexte); }
};

// The cell of that row painted as its column says.
template <class TLigne, class TContexte>
void DessinerSelonDescripteur(const TDescripteurColonne<TLigne, TContexte>& ADescripteur,
                              const TInfoColonneOVCommun& AColonne, TCanevas& ACanevas,
                              TypeInfosCelluleListe& ACellule, const TLigne& ALigne, const TContexte& AContexte)
{
    if (ADescripteur.Dessin) {
        ADescripteur.Dessin(AColonne, ACanevas, ACellule, ALigne, AContexte);
        return;
    }
    const std::optional<int32_t> couleur =
        ADescripteur.Couleur ? ADescripteur.Couleur(ALigne, AContexte) : std::nullopt;
    AColonne.DessinerTexteCelluleEnCouleur(ACanevas, ACellule,
                                           ADescripteur.Grise && ADescripteur.Grise(ALigne, AContexte),
                                           ADescripteur.Alignement, ADescripteur.TexteDe(ALigne, AContexte),
                                           couleur.has_value(), couleur.value_or(0));
}

// The descriptor of that stored name in the table (null: none).
template <class TLigne, class TContexte>
const TDescripteurColonne<TLigne, TContexte>* DescripteurDeNom(
    std::span<const TDescripteurColonne<TLigne, TContexte>> ATable, const QString& ANom)
{
    for (const auto& d : ATable)
        if (d.Nom == ANom)
            return &d;
    return nullptr;
}

// The descriptors of a kind whose columns are an enumeration, one per column, each named by the
// kind's stored name of its column, filled column by column; a column given no text nor paint
// has no cells (De answers null).
template <class TLigne, class TContexte, class TCol>
class TTableDescripteurs
{
public:
    using TDescripteur = TDescripteurColonne<TLigne, TContexte>;

    TTableDescripteurs(size_t ANombre, QString (*ANom)(TCol)) : FColonnes(ANombre)
    {
        for (size_t c = 0; c < ANombre; ++c)
            FColonnes[c].Nom = ANom(TCol(c));
    }

    TTableDescripteurs& Texte(TCol AColonne, uint32_t AAlignement, typename TDescripteur::TTexte ATexte,
                              typename TDescripteur::TRegle AGrise = nullptr,
                              typename TDescripteur::TCouleur ACouleur = nullptr)
    {
        TDescripteur& d = FColonnes[size_t(AColonne)];
        d.Alignement = AAlignement;
        d.Texte = ATexte;
        d.Grise = AGrise;
        d.Couleur = ACouleur;
        return *this;
    }
    TTableDescripteurs& Dessin(TCol AColonne, typename TDescripteur::TDessin ADessin)
    {
        FColonnes[size_t(AColonne)].Dessin = ADessin;
        return *this;
    }

    const TDescripteur* De(TCol AColonne) const
    {
        const size_t i = size_t(AColonne);
        return i < FColonnes.size() && (FColonnes[i].Texte || FColonnes[i].Dessin) ? &FColonnes[i] : nullptr;
    }
    std::span<const TDescripteur> Colonnes() const { return FColonnes; }

private:
    std::vector<TDescripteur> FColonnes;
};

} // namespace orv
