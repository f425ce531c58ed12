/*
 * Moves the settings trees, one per property key, between the catalogue, the user's settings file
 * and his personal print format in the open base. Trees read from either source go through
 * RangerArbre, which gives them to a declared key or sets them aside in FArbresNonDeclares;
 * DeclarerCleProprietes fetches them from there, and SauverProprietes writes both groups together.
 * LireProprietes chooses the source from the file's version. The base's objects are borrowed
 * between OuvrirBase and FermerBase. Failures to read or write the format go through
 * SignalerEchec, which journals them all but tells the user once until Reinitialiser.
 */
#include "printing/listes/DefinitionImpressionOV.h"

#include "core/objet/DictionnaireExtensions.h"
#include "core/proprietes/Proprietes.h"
#include "platform/rtl/Possede.h"
#include "printing/listes/FormatsImpression.h"
#include "printing/listes/Messages.h"
#include "printing/options/OptionsImpressionCommun.h"
#include "runtime/application/JournauxEvenements.h"
#include "users/fichierparametres/VersionFichierParametres.h"

#include <utility>

namespace orv {

namespace {

const QString ClePropsImpressionCommunes = QStringLiteral("PropsImpressionCommunes");

// The sub-trees of a level, detached, with their names: a level's names are unique.
std::vector<std::pair<QString, Possede<TProprietes>>> DetacherSousArbres(TProprietes& AArbre)
{
    // The names are gathered first because the walk goes by position, and detaching during it
    // would change the level being walked.
    QStringList noms;
    for (int i = 0; i < AArbre.NbProprietes(); ++i) {
        QString nom;
        TypeValeurProp valeur;
        AArbre.GetPropNumero(i, nom, valeur);
        if (valeur.TypeProp == TypeTypeProp::tvProprietes && valeur.VProprietes)
            noms << nom;
    }
    std::vector<std::pair<QString, Possede<TProprietes>>> sousArbres;
    for (const QString& nom : noms)
        sousArbres.emplace_back(nom, AArbre.DetacherSousPropriete(nom));
    return sousArbres;
}

} // namespace

namespace {

// Two levels compared position by position; a sub-tree value without its tree reads as empty.
bool NiveauxDifferents(const TProprietes& A, const TProprietes& B)
{
    // Equal counts let one index serve both levels in the loop below.
    if (A.NbProprietes() != B.NbProprietes())
        return true;
    const TProprietes vide;
    for (int i = 0; i < A.NbProprietes(); ++i) {
        QString nomA, nomB;
        TypeValeurProp a, b;
        A.GetPropNumero(i, nomA, a);
        B.GetPropNumero(i, nomB, b);
        // Names are compared with their case, and kinds count as well as values: an integer 1 and
        // a cardinal 1 differ, as do "a" and "A". Past this test both values have the same kind,
        // so looking at a alone is enough.
        if (nomA != nomB || a.TypeProp != b.TypeProp)
            return true;
        if (a.TypeProp == TypeTypeProp::tvProprietes) {
            if (NiveauxDifferents(a.VProprietes ? *a.VProprietes : vide, b.VProprietes ? *b.VProprietes : vide))
                return true;
        } else if (!ValeursEgales(a, b))
            return true;
    }
    return false;
}

} // namespace

bool ArbresProprietesDifferents(const TProprietes* A, const TProprietes* B)
{
    // A null tree differs from everything, even from another null. A caller that may have no tree
    // must test for it first.
    return !A || !B || NiveauxDifferents(*A, *B);
}

TDefinitionImpressionOV::TDefinitionImpressionOV(TContexteDefinitionImpression AContexte)
    : TDefinitionImpression(std::move(AContexte), FairePossede<TOptionsImpressionCommunOV>()),
      FArbresNonDeclares(FairePossede<TProprietes>())
{
}

TDefinitionImpressionOV::~TDefinitionImpressionOV() = default;

TOptionsImpressionCommunOV& TDefinitionImpressionOV::OptionsImpressionCommunOV()
{
    // The cast holds because the constructor hands the base class a TOptionsImpressionCommunOV;
    // changing the object made there would break it.
    return static_cast<TOptionsImpressionCommunOV&>(GetOptionsImpressionCommun());
}

bool TDefinitionImpressionOV::ImpressionDisponible()
{
    return Entree(CleAffichageCourant()) != nullptr;
}

bool TDefinitionImpressionOV::ImpressionMailDisponible()
{
    return EstImpressionMail(CleAffichageCourant());
}

bool TDefinitionImpressionOV::ImprimerAffichageCourant()
{
    const QString cle = CleAffichageCourant();
    if (!Entree(cle))
        return false;
    // A display that has nothing to print now (its command is off) opens nothing.
    return !ImpressionDisponible() || OuvrirFicheImpression(cle, nullptr);
}

bool TDefinitionImpressionOV::OuvrirFicheImpression(const QString& ACle, TObject* AObjet)
{
    return TDefinitionImpression::OuvrirFicheImpression(ACle, AObjet);
}

QString TDefinitionImpressionOV::ClasseFicheImpression(const QString& ACle)
{
    const TDefFormImpression* entree = Entree(ACle);
    return entree ? entree->ClasseFiche : QString();
}

void TDefinitionImpressionOV::AjouterImpressionEnumere(const QString& AClasseFiche, const QStringList& AIdentifiants,
                                                       TypeEnumereListe AListe, const QString& ACleProprietes)
{
    AjouterImpressionListe(AClasseFiche, AIdentifiants, int32_t(AListe), ACleProprietes);
}

bool TDefinitionImpressionOV::DeclarerCleProprietes(const QString& ACle)
{
    // A refused key, such as an empty one or one already declared in another case, leaves the
    // trees kept aside untouched.
    if (!TDefinitionImpression::DeclarerCleProprietes(ACle))
        return false;
    // The tree is moved, not copied, so a key never has one tree here and an older one among the
    // undeclared. This lets a print be declared after the user's format was read and still find
    // its settings.
    if (FArbresNonDeclares->ProprieteExiste(ACle))
        (void)RemplacerArbre(ACle, FArbresNonDeclares->DetacherSousPropriete(ACle));
    return true;
}

TProprietes* TDefinitionImpressionOV::GetProprietes(const QString& ACle)
{
    // The hook may be empty, hence the first test. When it answers true each request starts from
    // an empty tree, so a caller must keep the pointer it got instead of asking again to read back
    // what it wrote.
    if (Contexte().ReinitialisationParametres && Contexte().ReinitialisationParametres())
        (void)RemplacerArbre(ACle, nullptr);
    return TDefinitionImpression::GetProprietes(ACle);
}

void TDefinitionImpressionOV::SetProprietes(const QString& ACle, const TProprietes& AProprietes)
{
    if (ACle == QStringView(CleAucunePropriete))
        return;
    // With a key, AProprietes is that key's whole tree and replaces the former one.
    if (!ACle.isEmpty()) {
        (void)RemplacerArbre(ACle, AProprietes.CreerCopie());
        return;
    }
    // With an empty key, AProprietes holds one sub-tree per key. Given ImpC.Marge = 7 and
    // ImpZ.Marge = 8 with only ImpC declared, ImpC gets its 7 and ImpZ is ignored. Declared keys
    // absent from AProprietes keep their trees.
    for (const QString& cle : ClesProprietes())
        if (AProprietes.ProprieteExiste(cle))
            if (const TProprietes* sous = AProprietes.GetAvecException(cle).EnProprietes())
                (void)RemplacerArbre(cle, sous->CreerCopie());
}

bool TDefinitionImpressionOV::ProprietesDifferentes(const TProprietes* A, const TProprietes* B)
{
    return ArbresProprietesDifferents(A, B);
}

void TDefinitionImpressionOV::ReinitialiserOptionsCommunes()
{
    TDefinitionImpression::ReinitialiserOptionsCommunes();
    // The default values are read from a fresh object, so they are written in one place only, the
    // options class.
    const TOptionsImpressionCommunOV defauts;
    TOptionsImpressionCommunOV& options = OptionsImpressionCommunOV();
    options.DeclencherAlerteImpression = defauts.DeclencherAlerteImpression;
    options.LimiteAlerteImpression = defauts.LimiteAlerteImpression;
    options.OptionsEmail().Vider();
}

void TDefinitionImpressionOV::Reinitialiser()
{
    TDefinitionImpression::Reinitialiser();
    FArbresNonDeclares->Vider();
    // Lets the next failure be told to the user again.
    FEchecSignale = false;
}

void TDefinitionImpressionOV::OuvrirBase(TFormatsImpression* AFormats, TCatalogueColonnes* AColonnes)
{
    // Both pointers are borrowed and may be null: without formats SauverProprietes answers a
    // failure, without columns the list prints skip their column settings.
    FFormats = AFormats;
    FColonnes = AColonnes;
}

void TDefinitionImpressionOV::FermerBase()
{
    FFormats = nullptr;
    FColonnes = nullptr;
}

void TDefinitionImpressionOV::RangerArbre(const QString& ACle, Possede<TProprietes> AArbre)
{
    // A tree refused here is destroyed with the parameter that owns it.
    if (ACle.isEmpty() || ACle == QStringView(CleAucunePropriete) || !AArbre)
        return;
    if (EstCleDeclaree(ACle))
        (void)RemplacerArbre(ACle, std::move(AArbre));
    else
        FArbresNonDeclares->Affecter(ACle, TypeValeurProp::DepuisProprietes(std::move(AArbre)));
}

void TDefinitionImpressionOV::EcrireProprietes(TProprietes& APropsImpression) const
{
    EcrireOptionsImpressionCommunes(APropsImpression, GetOptionsImpressionCommun());
}

TStatut TDefinitionImpressionOV::LireProprietes(TProprietes* APropsImpression, const TypeVersionParametres& AVersion,
                                                TFormatsImpression& AFormats)
{
    // From 5.0.99 to before 7.0.99 the file held the keys' trees; before 5.0.99 it held none this
    // version reads (the settings reader refuses those files anyway): the base's are read then.
    const bool ancien = AVersion.Avant(7, 0, 99) && !AVersion.Avant(5, 0, 99);
    if (APropsImpression) {
        // Read before the sub-trees are detached below, while the common options are still in
        // their place.
        LireOptionsImpressionCommunes(*APropsImpression, GetOptionsImpressionCommun());
        if (ancien)
            for (auto& [cle, arbre] : DetacherSousArbres(*APropsImpression)) {
                // The common options are no key's tree: detached with the rest, they are put back
                // into the file's tree instead of being stored as a print's settings.
                if (cle.compare(ClePropsImpressionCommunes, Qt::CaseInsensitive) == 0)
                    APropsImpression->Affecter(cle, TypeValeurProp::DepuisProprietes(std::move(arbre)));
                else
                    RangerArbre(cle, std::move(arbre));
            }
    }
    TStatut statut;
    bool sansFormat = false;
    if (!ancien) {
        // Number 0 means that the user has no personal format yet; the save below then makes it.
        // When a format exists but cannot be read, sansFormat stays false, so the stored format is
        // not overwritten with what is in memory.
        sansFormat = AFormats.NumeroFormatPersoUtilisateur() == 0;
        if (!sansFormat)
            statut = LireProprietesBase(AFormats);
    }
    // Comes after the loop above, so the trees just taken from a 6.0.0 file, for instance, are in
    // the catalogue when it is written to the base.
    if (ancien || sansFormat)
        if (TStatut s = SauverProprietes(AFormats); !s && statut)
            statut = s;
    return statut;
}

TStatut TDefinitionImpressionOV::LireProprietesBase(TFormatsImpression& AFormats)
{
    const uint32_t numero = AFormats.NumeroFormatPersoUtilisateur();
    if (numero == 0)
        return TStatut::Succes();
    TProprietes format;
    TStatut statut = AFormats.LireProprietesFormatImpression(numero, format);
    // Nothing has been stored yet, so a failed reading leaves the catalogue's trees as they were.
    if (!statut) {
        SignalerEchec(LoadResString(CatalogueImpression_RS_EtapeLectureFormat), statut, &AFormats);
        return statut;
    }
    for (auto& [cle, arbre] : DetacherSousArbres(format))
        RangerArbre(cle, std::move(arbre));
    return TStatut::Succes();
}

TStatut TDefinitionImpressionOV::SauverProprietes(TFormatsImpression& AFormats)
{
    // Starts from the trees of undeclared keys, then lays the declared ones over them. Copies are
    // written because the catalogue keeps its own trees. ArbreDeCle is used and not GetProprietes,
    // which would drop each tree under ReinitialisationParametres just as it is being saved.
    Possede<TProprietes> tout = FArbresNonDeclares->CreerCopie();
    for (const QString& cle : ClesProprietes())
        if (const TProprietes* arbre = ArbreDeCle(cle))
            tout->Affecter(cle, TypeValeurProp::DepuisProprietes(arbre->CreerCopie()));
    TStatut statut = AFormats.EcrireProprietesFormatPerso(*tout);
    if (!statut)
        SignalerEchec(LoadResString(CatalogueImpression_RS_EtapeEcritureFormat), statut, &AFormats);
    return statut;
}

TStatut TDefinitionImpressionOV::SauverProprietes()
{
    // No base is open: the failure is only returned, neither journalled nor shown.
    if (!FFormats)
        return TStatut::Echec(LoadResString(CatalogueImpression_RS_AucuneBase));
    return SauverProprietes(*FFormats);
}

void TDefinitionImpressionOV::SignalerEchec(const QString& AEtape, const TStatut& AStatut,
                                            const TFormatsImpression* AFormats)
{
    const QString utilisateur = AFormats ? AFormats->NomFormatPersoUtilisateur() : QString();
    // The journal is optional, and is written before the test of FEchecSignale so that repeated
    // failures still leave a trace.
    if (const IPtr<IJournauxEvenements> journaux = DonnerExtension<IJournauxEvenements>())
        journaux->TracerEvenement(QStringLiteral("Impression"), QStringLiteral("Anomalie"),
                                  LoadResString(CatalogueImpression_RS_TitreJournal),
                                  LoadResString(CatalogueImpression_RS_EchecUtilisateur)
                                      .arg(utilisateur, AEtape + QStringLiteral(" : ") + AStatut.Message()),
                                  1);
    if (FEchecSignale)
        return;
    // Set before the message, so that a failure occurring while it is shown would be journalled
    // without a second message.
    FEchecSignale = true;
    // Both texts go through one arg call, which replaces the two markers in a single pass: a "%1"
    // inside a failure's message is left as it is.
    Contexte().Informer(LoadResString(CatalogueImpression_RS_Prevenir).arg(AEtape, AStatut.Message()),
                        LoadResString(CatalogueImpression_RS_TitreJournal));
}

} // namespace orv
