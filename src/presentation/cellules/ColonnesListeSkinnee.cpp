/*
 * Answers a print's questions by column name, reading the skinned list's grid at each call and
 * keeping no copy. Every name goes through one lookup, so a hidden or unprintable column gets the
 * same empty or 0 answers everywhere.
 */
#include "presentation/cellules/ColonnesListeSkinnee.h"

#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "presentation/cellules/ColonneImprimee.h"

#include <algorithm>

namespace orv {

TColonnesListeSkinnee::TColonnesListeSkinnee(const TSXSkinListe& AListe) : FListe(AListe) {}

const IColonneImprimee* TColonnesListeSkinnee::Colonne(const QString& ANom) const
{
    const TOzMStringList& grille = *FListe.Liste();
    const int32_t numero = grille.NumeroColonneParNom(ANom);
    // Column numbers start at 1, so a lower one counts as a name the grid lacks.
    if (numero < 1 || !grille.ColonneAffichee(numero))
        return nullptr;
    // The cast gives null for a column without the print interface, which drops it just as if it
    // were hidden.
    return dynamic_cast<const IColonneImprimee*>(grille.Colonne(numero));
}

QStringList TColonnesListeSkinnee::ColonnesMontrees() const
{
    const TOzMStringList& grille = *FListe.Liste();
    QStringList noms;
    for (int32_t p = 1; p <= grille.ColCount(); ++p) {
        const QString nom = grille.NomColonneAffichee(p);
        if (Colonne(nom))
            noms.append(nom);
    }
    return noms;
}

QString TColonnesListeSkinnee::TitreColonne(const QString& ANom) const
{
    const IColonneImprimee* c = Colonne(ANom);
    return c ? c->TitreImprime() : QString();
}

int32_t TColonnesListeSkinnee::LargeurColonne(const QString& ANom) const
{
    return Colonne(ANom) ? FListe.Liste()->LargeurColonneParNom(ANom) : 0;
}

uint32_t TColonnesListeSkinnee::AlignementColonne(const QString& ANom) const
{
    const IColonneImprimee* c = Colonne(ANom);
    return c ? c->FormatImprime() : 0;
}

size_t TColonnesListeSkinnee::NombreLignes() const
{
    // The clamp comes before the conversion: 1 row with 2 fixed ones gives 0, where -1 would
    // become a huge size_t.
    return size_t(std::max(0, FListe.RowCount() - FListe.FixedRows()));
}

QString TColonnesListeSkinnee::TexteCellule(const QString& ANom, int32_t ARang) const
{
    const IColonneImprimee* c = Colonne(ANom);
    return c && ARang >= 1 && size_t(ARang) <= NombreLignes() ? c->TexteImprime(ARang) : QString();
}

} // namespace orv
