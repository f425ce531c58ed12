/*
 * Measures title texts, chooses between a column's short and long title, and sizes a list's title
 * row to suit. Each choice goes through one width cache, kept per font and shared by the whole
 * process without a lock, hence its single-thread rule. The row height uses the same choice with
 * the bold font, so that the height is computed for the title that will be drawn.
 */
#include "presentation/cellules/TitreColonneLargeur.h"

#include "platform/rtl/Possede.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "presentation/colonnes/TitresColonnes.h"
#include "runtime/traduction/TxtOuDefaut.h"

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QRect>
#include <QWidget>

#include <algorithm>
#include <memory>

namespace orv {

namespace {

// The widths of the texts measured in one font.
struct TLargeursPolice
{
    QFont Police;
    Possede<QFontMetrics> Metriques;
    QHash<QString, int> Largeurs;
};

// The entries are held by pointer, so the reference returned survives the vector's growth; it ends
// when its font is evicted. Use it at once, before asking for another font.
TLargeursPolice& LargeursPolice(const QFont& APolice)
{
    // The user-interface thread only; a handful of fonts paint every header.
    static std::vector<Possede<TLargeursPolice>> polices;
    for (auto& p : polices)
        if (p->Police == APolice)
            return *p;
    // Beyond a few fonts the oldest goes: the cache stays small whatever the screens do.
    constexpr size_t NombreMaxPolices = 8;
    // Order of creation decides, not last use: a ninth font removes the first one created, with
    // all its widths.
    if (polices.size() >= NombreMaxPolices)
        polices.erase(polices.begin());
    auto p = FairePossede<TLargeursPolice>();
    p->Police = APolice;
    p->Metriques = FairePossede<QFontMetrics>(APolice);
    polices.push_back(std::move(p));
    return *polices.back();
}

} // namespace

int LargeurTexteTitre(const QFont& APolice, const QString& ATexte)
{
    TLargeursPolice& p = LargeursPolice(APolice);
    const auto it = p.Largeurs.constFind(ATexte);
    if (it != p.Largeurs.cend())
        return *it;
    const int largeur = p.Metriques->horizontalAdvance(ATexte);
    p.Largeurs.insert(ATexte, largeur);
    return largeur;
}

// The result refers to one of the two arguments, so both strings must outlive it. An exact fit
// counts as fitting: a long title of 60 is kept in a room of 60.
const QString& ChoisirTitreSelonLargeur(const QFont& APolice, int ALargeur, const QString& ACourt,
                                        const QString& ALong)
{
    return LargeurTexteTitre(APolice, ALong) <= ALargeur ? ALong : ACourt;
}

QString TitreFamilleSelonLargeur(const QFont& APolice, int ALargeur, const QString& ANomFamille)
{
    if (!ANomFamille.isEmpty())
        return ANomFamille;
    // Copied into the returned QString before any temporary text of this expression ends;
    // returning a reference here would leave it dangling.
    return ChoisirTitreSelonLargeur(APolice, ALargeur, TxtOuDefaut(u"SupConstFam.2", QStringLiteral("Fam.")),
                                    TxtOuDefaut(u"SupConstFamille1", QStringLiteral("Famille")));
}

bool TitreColonneSelonLargeur(TCatalogueColonnes& ACatalogue, const QFont& APolice, const QRect& ARect,
                              TypeEnumereListe AListe, QString& ATitre, const QString& ANomColonne)
{
    if (!ACatalogue.ChercherInfosColonneParNom(AListe, ANomColonne)) {
        ATitre.clear();
        return false;
    }
    const TypeInfosColonne& e = ACatalogue.Courant();
    ATitre = ChoisirTitreSelonLargeur(APolice, ARect.width(), e.LibelleCourt, e.LibelleLong);
    return true;
}

void AjusterHauteurLigneTitres(TSXSkinListe& AListe, const std::vector<std::pair<QString, const QWidget*>>& ABoutons)
{
    TOzMStringList* liste = AListe.Liste();
    if (!liste || liste->RowCount() < 1)
        return;
    QFont gras = liste->font();
    gras.setBold(true);
    // Starts from the default row height, not the present title height, so the row also shrinks
    // back when its titles need less.
    const QFontMetrics metriques(gras);
    // The margins of the drawn title: 2 pixels a side and a pixel above and below.
    int32_t hauteur = liste->DefaultRowHeight();
    for (int32_t position = 1; position <= liste->ColCount(); ++position) {
        const int32_t numero = liste->NumeroColonneAffichee(position);
        TypeInfosColonne titres;
        if (numero < 1 || !TitresColonneParNom(liste->NomColonne(numero), titres))
            continue;
        int32_t largeur = liste->LargeurColonne(numero) - 4;
        // A button at the title's left takes its room when the column shows it.
        for (const auto& [nom, bouton] : ABoutons)
            if (bouton && nom == liste->NomColonne(numero) && largeur + 4 >= bouton->width())
                largeur -= bouton->width() + 1;
        if (largeur <= 0)
            continue;
        const QString& titre = ChoisirTitreSelonLargeur(gras, largeur, titres.LibelleCourt, titres.LibelleLong);
        // The rectangle is made far taller than any title, so only the width makes the text wrap
        // and the height found is that of all its lines.
        const QRect etendue = metriques.boundingRect(QRect(0, 0, largeur, 100000), Qt::AlignHCenter | Qt::TextWordWrap, titre);
        hauteur = std::max(hauteur, int32_t(etendue.height()) + 2);
    }
    if (liste->RowHeights(0) != hauteur)
        liste->SetRowHeights(0, hauteur);
}

} // namespace orv
