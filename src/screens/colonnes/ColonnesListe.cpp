/*
 * Holds a list's columns in the order they were added and converts their rank, visibility and
 * width to and from a property tree. A hash maps each identifier to its position from 1, and
 * adding, walking, looking up and copying go through that numbering, so the vector and the hash
 * must change together. Reading a saved tree overlays values on columns already added, so a screen
 * adds its columns first. Writing empties the target tree and rebuilds it from the list.
 */
#include "screens/colonnes/ColonnesListe.h"

#include "core/proprietes/Proprietes.h"
#include "platform/rtl/Possede.h"

#include <QStringList>
#include <QtGlobal>

namespace orv {

namespace {

// Writing and reading share these keys: changing one leaves the values already saved under the old
// key unread.
const QString CleRang = QStringLiteral("Rang");
const QString CleVisible = QStringLiteral("Visible");
const QString CleLargeur = QStringLiteral("Largeur");

// The value under AChemin when it exists and has the expected type; a value of another type is
// noted in AIgnorees and left out.
bool LireValeurTypee(const TProprietes& AArbre, const QString& AChemin, TypeTypeProp AType, const QString& ANomComplet,
                     TypeValeurProp& AValeur, QStringList& AIgnorees)
{
    // A missing key is ordinary and stays out of the log; testing for it first also keeps it away
    // from GetAvecException.
    if (!AArbre.ProprieteExiste(AChemin))
        return false;
    // AValeur is overwritten even when the type turns out wrong, so callers use it only after a
    // true result.
    AValeur = AArbre.GetAvecException(AChemin);
    if (AValeur.TypeProp == AType)
        return true;
    AIgnorees << ANomComplet;
    return false;
}

} // namespace

TColonnes::TColonnes() = default;
TColonnes::~TColonnes() = default;

bool TColonnes::AjouterColonne(const QString& ANomIdent, const QString& ANomLong, const QString& ANomCourt,
                               uint32_t ARang, bool AVisible, bool ACachee, uint32_t ALargeur)
{
    if (GetIndexDeColonne(ANomIdent) != 0)
        return false;
    FListeColonnes.push_back(
        FairePossede<TColonne>(TColonne{ANomIdent, ANomLong, ANomCourt, ARang, AVisible, ACachee, ALargeur}));
    // Taken after the push, the count is the new column's position from 1: the third column is
    // stored as 3.
    FIndex.insert(ANomIdent, NombreColonnes());
    return true;
}

bool TColonnes::GetPremiereColonne(TColonne*& AColonne) const
{
    if (FListeColonnes.empty())
        return false;
    AColonne = FListeColonnes.front().get();
    return true;
}

bool TColonnes::GetColonneSuivante(TColonne*& AColonne) const
{
    if (!AColonne)
        return false;
    // The position from 1 doubles as the zero-based subscript of the next column: from position 2
    // the walk reads element [2], the third column. At the last position there is no such element,
    // hence the >= test.
    const int32_t index = GetIndexDeColonne(AColonne->NomIdent);
    if (index == 0 || index >= NombreColonnes())
        return false;
    AColonne = FListeColonnes[size_t(index)].get();
    return true;
}

int32_t TColonnes::GetIndexDeColonne(const QString& ANomIdent) const
{
    return FIndex.value(ANomIdent, 0);
}

TColonne* TColonnes::GetColonneDIndex(int32_t AIndex) const
{
    if (AIndex < 1 || AIndex > NombreColonnes())
        return nullptr;
    return FListeColonnes[size_t(AIndex - 1)].get();
}

void TColonnes::GetTProprietesPourSauvegarde(TProprietes& AProprietes) const
{
    AProprietes.Vider();
    for (const auto& c : FListeColonnes) {
        // A plain tree: the tree frees its sub-trees as TProprietes, and the stored form is the same.
        auto sousArbre = FairePossede<TProprietes>();
        sousArbre->Ajouter(CleRang, TypeValeurProp::DepuisCardinal(c->Rang));
        sousArbre->Ajouter(CleVisible, TypeValeurProp::DepuisBoolean(c->Visible));
        sousArbre->Ajouter(CleLargeur, TypeValeurProp::DepuisCardinal(c->Largeur));
        // Replaces rather than adds: the tree's keys ignore case, two identifiers may not.
        AProprietes.Affecter(c->NomIdent, TypeValeurProp::DepuisProprietes(std::move(sousArbre)));
    }
}

void TColonnes::SetTProprietesPourSauvegarde(const TProprietes& AProprietes)
{
    QStringList ignorees;
    for (const auto& c : FListeColonnes) {
        TypeValeurProp v;
        if (!LireValeurTypee(AProprietes, c->NomIdent, TypeTypeProp::tvProprietes, c->NomIdent, v, ignorees))
            continue;
        const TProprietes* arbre = v.EnProprietes();
        if (!arbre)
            continue;
        // The three values are read independently, so a damaged rank does not cost the column its
        // visibility or width. A value that is not taken leaves what AjouterColonne had set.
        if (LireValeurTypee(*arbre, CleRang, TypeTypeProp::tvCardinal, c->NomIdent + u'.' + CleRang, v, ignorees))
            c->Rang = v.EnCardinal();
        if (LireValeurTypee(*arbre, CleVisible, TypeTypeProp::tvBoolean, c->NomIdent + u'.' + CleVisible, v,
                            ignorees))
            c->Visible = v.EnBoolean();
        if (LireValeurTypee(*arbre, CleLargeur, TypeTypeProp::tvCardinal, c->NomIdent + u'.' + CleLargeur, v,
                            ignorees))
            c->Largeur = v.EnCardinal();
    }
    if (!ignorees.isEmpty())
        qWarning("Colonnes : valeurs enregistrées d'un autre type ignorées (%s)",
                 qUtf8Printable(ignorees.join(QStringLiteral(", "))));
}

void TColonnes::CopierVers(TColonnes& ACopie) const
{
    // Without this test, a copy onto itself would empty the source before the loop reads it.
    if (&ACopie == this)
        return;
    ACopie.SupprimerColonnes();
    for (const auto& c : FListeColonnes)
        ACopie.FListeColonnes.push_back(FairePossede<TColonne>(*c));
    // The columns were copied in the same order, so the positions in the index hold for the copy
    // too.
    ACopie.FIndex = FIndex;
}

} // namespace orv
