/*
 * Reads and writes the column records of one print kind, and carries them to and from a tree of
 * saved settings. Lookups go through Get, which turns a missing article into an empty record and
 * false, so the loops can skip it. Loading overlays the saved values on the current records, then
 * resets and fills the sort columns. Saving writes the same keys with the value kinds that loading
 * accepts, so the two directions must change together. Nothing is kept here between calls: the
 * state lives in the catalogue, the sort columns and the settings tree passed in.
 */
#include "printing/listes/InfosColonneImp.h"

#include "core/proprietes/Proprietes.h"
#include "printing/listes/TrisImpression.h"
#include "printing/plateforme/ConvertisseurUnitesImp.h"
#include "presentation/colonnes/CatalogueColonnes.h"

namespace orv {

namespace {

using A = TypeAttributColonne;

// These keys are stored in the settings: with another spelling, values already saved would no
// longer be found and the columns would keep their current records.
const QString CleColonnes = QStringLiteral("impListeColonne");
const QString CleRang = QStringLiteral("rangCol");
const QString CleTaille = QStringLiteral("tailleCol");
const QString CleVisible = QStringLiteral("visibleCol");
const QString CleTri1 = QStringLiteral("colonneTri1");
const QString CleTri2 = QStringLiteral("colonneTri2");

// Index of the printed width in Taille; the widths for other resolutions are left as they are.
constexpr size_t TailleImp = size_t(TypeGenreResolution::TailleImp);

// A saved value of the expected kind, none otherwise: a setting of another kind is left alone,
// as an older version's settings are.
bool Lire(const TProprietes& AProps, const QString& ACle, TypeTypeProp AType, TypeValeurProp& AValeur)
{
    // A missing key returns before AValeur is touched.
    if (!AProps.ProprieteExiste(ACle))
        return false;
    AValeur = AProps.GetAvecException(ACle);
    // On a kind mismatch AValeur has already been overwritten, so callers use it only after true.
    return AValeur.TypeProp == AType;
}

} // namespace

std::vector<uint32_t> TInfosColonneImp::ListeParRang(const TCatalogueColonnes& ACatalogue, TypeEnumereListe AListeEnumere)
{
    return ACatalogue.NumerosParRang(AListeEnumere);
}

// Drops the found flag: an absent article and an empty record look the same to the caller.
TypeInfosColonne TInfosColonneImp::Get(const TCatalogueColonnes& ACatalogue, uint32_t ANumero)
{
    TypeInfosColonne infos;
    (void)Get(ACatalogue, ANumero, infos);
    return infos;
}

// Number 0 means no article and is refused before the table is asked. On failure the output is
// reset, so a record left from an earlier call cannot be mistaken for the result.
bool TInfosColonneImp::Get(const TCatalogueColonnes& ACatalogue, uint32_t ANumero, TypeInfosColonne& AInfosColonne)
{
    if (ANumero != 0 && ACatalogue.Table().TryGet(ANumero, AInfosColonne))
        return true;
    AInfosColonne = TypeInfosColonne();
    return false;
}

// Searches the index with a record holding just the kind and the name, then reads the article
// through Get. A failed search and an unreadable article both end with number 0 and an empty
// record.
bool TInfosColonneImp::GetByNom(const TCatalogueColonnes& ACatalogue, TypeEnumereListe AListeEnumere,
                                const QString& ANomColonne, TypeInfosColonne& AInfosColonne, uint32_t& ANumeroArticle)
{
    TypeInfosColonne masque;
    masque.Liste = AListeEnumere;
    masque.NomColonne = ANomColonne;
    ANumeroArticle = ACatalogue.Table().FIndexParListeEtNom->TrouverNumero(masque, 2);
    if (Get(ACatalogue, ANumeroArticle, AInfosColonne))
        return true;
    ANumeroArticle = 0;
    return false;
}

bool TInfosColonneImp::GetByNom(const TCatalogueColonnes& ACatalogue, TypeEnumereListe AListeEnumere,
                                const QString& ANomColonne, TypeInfosColonne& AInfosColonne)
{
    uint32_t numero = 0;
    return GetByNom(ACatalogue, AListeEnumere, ANomColonne, AInfosColonne, numero);
}

std::vector<TypeInfosTailleColonneImp> TInfosColonneImp::InfosColonnesImpression(const TCatalogueColonnes& ACatalogue,
                                                                                   TypeEnumereListe AListeEnumere)
{
    // Declared at function level because convertisseur may refer to it until the end of the loop.
    const TConvertisseurUnitesImp ecran;
    const TConvertisseurUnitesImp* courant = ConvertisseurCourant();
    const TConvertisseurUnitesImp& convertisseur = courant ? *courant : ecran;
    std::vector<TypeInfosTailleColonneImp> colonnes;
    for (uint32_t numero : ListeParRang(ACatalogue, AListeEnumere)) {
        TypeInfosColonne infos;
        // Both attributes are required: a column marked visible but not allowed is left out.
        if (!Get(ACatalogue, numero, infos) || !infos.Attributs.Contient(A::ColAutorise)
            || !infos.Attributs.Contient(A::ColVisible))
            continue;
        // Widths are in tenths of a millimetre, so 250 gives 2.5 cm. The cast comes before the
        // division, as whole-number division would give 2.
        colonnes.push_back({infos.NomColonne,
                            convertisseur.CentimetresEnPixelsX(static_cast<long double>(infos.Taille[TailleImp]) / 100)});
    }
    return colonnes;
}

void TInfosColonneImp::ColonnesDeProprietesVersTable(TCatalogueColonnes& ACatalogue, TTrisImpression& ATris,
                                                     TypeEnumereListe AListe, const TProprietes& AProps)
{
    if (!AProps.ProprieteExiste(CleColonnes))
        return;
    // An entry that is not a settings tree ends the load here, before the columns or the sorts are
    // changed.
    const TProprietes* colonnes = AProps.GetAvecException(CleColonnes).EnProprietes();
    if (!colonnes)
        return;
    // The numbers are a list taken before the loop, so changing ranks inside it neither skips nor
    // repeats a column.
    for (uint32_t numero : ListeParRang(ACatalogue, AListe)) {
        TypeInfosColonne infos;
        if (!Get(ACatalogue, numero, infos) || !colonnes->ProprieteExiste(infos.NomColonne))
            continue;
        const TProprietes* saisie = colonnes->GetAvecException(infos.NomColonne).EnProprietes();
        if (!saisie)
            continue;
        // infos already holds the current record, so a value that is missing or of another kind
        // keeps what the catalogue has.
        TypeValeurProp v;
        if (Lire(*saisie, CleRang, TypeTypeProp::tvCardinal, v))
            infos.Rang = v.VCardinal;
        // Negative widths are refused before the cast: -1 would become 4294967295. Zero is
        // accepted.
        if (Lire(*saisie, CleTaille, TypeTypeProp::tvInteger, v) && v.VInteger >= 0)
            infos.Taille[TailleImp] = uint32_t(v.VInteger);
        if (Lire(*saisie, CleVisible, TypeTypeProp::tvBoolean, v)) {
            if (v.VBoolean)
                infos.Attributs.Inclure(A::ColVisible);
            else
                infos.Attributs.Exclure(A::ColVisible);
        }
        (void)ACatalogue.Table().ModifierArticle(numero, infos);
    }
    // Must come before the saved sorts are read, or the defaults would overwrite them. It also
    // means that a tree without sort keys puts this kind back to its defaults.
    ATris.Reinitialiser(AListe);
    TTriColonnesImpression& tris = ATris[AListe];
    TypeValeurProp v;
    // A saved -1 fails the last test, so the default set just above stays.
    if (TTrisImpression::AvecTri1(AListe) && Lire(*colonnes, CleTri1, TypeTypeProp::tvInteger, v) && v.VInteger >= 0)
        tris.Tri1 = v.VInteger;
    if (TTrisImpression::AvecTri2(AListe) && Lire(*colonnes, CleTri2, TypeTypeProp::tvInteger, v) && v.VInteger >= 0)
        tris.Tri2 = v.VInteger;
}

void TInfosColonneImp::ColonnesDeTableVersProprietes(const TCatalogueColonnes& ACatalogue, const TTrisImpression& ATris,
                                                     TypeEnumereListe AListe, TProprietes& AProps)
{
    // Creates the tree when it is absent or when the key holds another kind of value; an existing
    // tree is kept along with its other entries.
    if (!AProps.ProprieteExiste(CleColonnes) || !AProps.GetAvecException(CleColonnes).EnProprietes())
        AProps.Affecter(CleColonnes, TypeValeurProp::DepuisProprietes(FairePossede<TProprietes>()));
    TProprietes& colonnes = *AProps.GetAvecException(CleColonnes).EnProprietes();
    for (uint32_t numero : ListeParRang(ACatalogue, AListe)) {
        TypeInfosColonne infos;
        if (!Get(ACatalogue, numero, infos))
            continue;
        // The same rule for one column: its subtree is reused if there is one, and just the three
        // keys below are replaced.
        if (!colonnes.ProprieteExiste(infos.NomColonne) || !colonnes.GetAvecException(infos.NomColonne).EnProprietes())
            colonnes.Affecter(infos.NomColonne, TypeValeurProp::DepuisProprietes(FairePossede<TProprietes>()));
        TProprietes& colonne = *colonnes.GetAvecException(infos.NomColonne).EnProprietes();
        // Rank goes out as a cardinal and width as an integer because loading ignores a value of
        // another kind.
        colonne.Affecter(CleRang, TypeValeurProp::DepuisCardinal(infos.Rang));
        colonne.Affecter(CleTaille, TypeValeurProp::DepuisInteger(int32_t(infos.Taille[TailleImp])));
        colonne.Affecter(CleVisible, TypeValeurProp::DepuisBoolean(infos.Attributs.Contient(A::ColVisible)));
    }
    const TTriColonnesImpression& tris = ATris[AListe];
    // Both keys are written even for a kind without that sort, so an earlier column number does
    // not remain in the settings.
    colonnes.Affecter(CleTri1, TypeValeurProp::DepuisInteger(TTrisImpression::AvecTri1(AListe) ? tris.Tri1 : -1));
    colonnes.Affecter(CleTri2, TypeValeurProp::DepuisInteger(TTrisImpression::AvecTri2(AListe) ? tris.Tri2 : -1));
}

} // namespace orv
