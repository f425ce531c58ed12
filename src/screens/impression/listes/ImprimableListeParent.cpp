#include "screens/impression/listes/ImprimableListeParent.h"

#include "screens/impression/listes/OptionsListeParent.h"

#include "domain/referentiel/Civilite.h"
#include "domain/referentiel/Lieu.h"
#include "domain/referentiel/Pays.h"
#include "domain/referentiel/Profession.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "printing/blocs/BlocImpression.h"
#include "printing/listes/DecompteImp.h"
#include "printing/listes/InfosColonneImp.h"
#include "printing/panneauliste/SXSkinListeParametrable.h"
#include "printing/plateforme/CanevasImp.h"
#include "printing/plateforme/CouleursImpression.h"
#include "screens/listes/personnes/AffichageListeParents.h"
#include "screens/listes/personnes/ContexteListesPersonnes.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/Situation.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <utility>

namespace orv {

namespace {

using ColPar = TypeColonneParents;

const QString KCoupureParent = QStringLiteral(".");
constexpr TColor KFondTitreParent = 0x00C0C0C0;

} // namespace

TypeColonneParents ColonneParentDeNom(const QString& ANom)
{
    for (int32_t c = 1; c < TColonnesParents::Nombre; ++c)
        if (ANom == QLatin1String(TColonnesParents::Noms[size_t(c)]))
            return TypeColonneParents(c);
    return TypeColonneParents::ColParentsBidon;
}

TTextesParentImpression TextesParentImpression(const TContexteListesPersonnes& AContexte, uint32_t ANumeroParent)
{
    TTextesParentImpression t;
    TypeResponsable p;
    if (ANumeroParent == 0 || !AContexte.Base.XiResponsable()->TryGet(ANumeroParent, p))
        return t;
    const TBaseXiOV& base = AContexte.Base;
    const auto texte = [&t](ColPar AColonne) -> QString& { return t[size_t(AColonne)]; };
    TypeCivilite civilite;
    if (base.XiCivilite()->TryGet(p.NumeroCivilite, civilite))
        texte(ColPar::ColParentsCivilite) = civilite.Nom.EnChaine();
    texte(ColPar::ColParentsNom) = p.Nom;
    texte(ColPar::ColParentsPrenom) = p.Prenoms;
    texte(ColPar::ColParentsProfession) = base.XiProfession()->GetLibelle(p.NumeroProfession);
    texte(ColPar::ColParentsSituation) = base.XiSituation()->GetLibelle(p.NumeroSituation);
    texte(ColPar::ColParentsAdresse) = AdresseParentPourAffichage(p.Adresse);
    texte(ColPar::ColParentsCodePostal) = p.Adresse.CodePostal;
    texte(ColPar::ColParentsVille) = base.XiLieu()->GetLibelle(p.Adresse.Ville);
    TypePays pays;
    if (base.XiPays()->TryGet(p.Adresse.NumeroPays, pays))
        texte(ColPar::ColParentsPays) = pays.Nom;
    texte(ColPar::ColParentsTelFixe) = p.TelephoneFixe;
    texte(ColPar::ColParentsTelPortIndicatif) = p.TelephonePortable.Indicatif;
    texte(ColPar::ColParentsTelPort) = p.TelephonePortable.Numero;
    texte(ColPar::ColParentsTelBureau) = p.TelephoneBureau;
    texte(ColPar::ColParentsEmail) = p.EMail;
    return t;
}

std::vector<uint32_t> ParentsAImprimer(const TContexteListesPersonnes& AContexte, TypeColonneParents ATri1,
                                       TypeColonneParents ATri2, const std::vector<uint32_t>& ASelection,
                                       TypeChoixDonneesImp AChoix)
{
    TEnsembleColonnesLignes visibles;
    visibles.Inclure(int32_t(ATri1));
    visibles.Inclure(int32_t(ATri2));
    TAffichageListeParents table(AContexte, ATri1, ATri2, visibles);
    table.Initialiser(AChoix == TypeChoixDonneesImp::impTout);
    std::vector<uint32_t> parents;
    if (AChoix == TypeChoixDonneesImp::impSelection) {
        std::unordered_set<uint32_t> vus;
        for (uint32_t parent : ASelection)
            if (table.RangDuNumero(parent) != 0 && vus.insert(parent).second)
                parents.push_back(parent);
        return parents;
    }
    const uint32_t n = table.NombreArticlesVisibles();
    parents.reserve(n);
    for (uint32_t rang = 1; rang <= n; ++rang)
        if (const uint32_t parent = table.NumeroDuRang(rang); parent != 0)
            parents.push_back(parent);
    return parents;
}

TListeParent::TListeParent(std::vector<uint32_t> AListeRessources)
    : TListe(int32_t(AListeRessources.size())), FListeRessources(std::move(AListeRessources))
{
}

uint32_t TListeParent::ParentCourant() const
{
    const auto i = size_t(IndiceParcoursVertical);
    return IndiceParcoursVertical >= 0 && i < FListeRessources.size() ? FListeRessources[i] : 0;
}

TImprimableListeParent::TImprimableListeParent(TRapport& ARapport, const TContexteListesPersonnes& AContexte,
                                               const TCatalogueColonnes& ACatalogue,
                                               const TSXSkinListeParametrable& AColonnes)
    : TImprimableListe(ARapport, FairePossede<TOptionsListeParent>()), FContexte(AContexte), FCatalogue(ACatalogue),
      FColonnes(AColonnes)
{
}

TImprimableListeParent::~TImprimableListeParent() = default;

void TImprimableListeParent::DebuterImpression()
{
    Sources().Vider();
    // An empty list stays: the report then says there is nothing to print.
    Sources().AjouterListe(FairePossede<TListeParent>(FListeRessources), false);
    TImprimableListe::DebuterImpression();
}

void TImprimableListeParent::DefinirColonnesListe(TBlocImpression& ABloc)
{
    (void)ABloc;
    TListe* liste = GetListeCourante();
    if (!liste)
        return;
    // The widths of the catalogue's printed columns, by name.
    const std::vector<TypeInfosTailleColonneImp> catalogue =
        TInfosColonneImp::InfosColonnesImpression(FCatalogue, TypeEnumereListe::ListeImpressionParents);
    TColonnesImprimableListe& colonnes = liste->Colonnes();
    colonnes.SupprimerColonnes();
    const int32_t visible = colonnes.LargeurVisible();
    int32_t utilisee = 0;
    const int32_t n = FColonnes.NbColVisibleImpression();
    for (int32_t p = 1; p <= n; ++p) {
        QString nom;
        FColonnes.NomColonneAffichee(p, nom);
        const auto c = std::find_if(catalogue.begin(), catalogue.end(),
                                    [&nom](const TypeInfosTailleColonneImp& AInfos) { return AInfos.NomColonne == nom; });
        if (c == catalogue.end())
            continue;
        // The column that reaches the right edge takes what is left and is the last one.
        if (utilisee + c->TailleEnPixels >= visible) {
            colonnes.AjouterColonne(int32_t(ColonneParentDeNom(nom)), visible - utilisee, 0);
            break;
        }
        colonnes.AjouterColonne(int32_t(ColonneParentDeNom(nom)), c->TailleEnPixels, 0);
        utilisee += c->TailleEnPixels;
    }
}

int32_t TImprimableListeParent::HauteurTitresColonnes(TBlocImpression& ABloc, bool AEstNouvellePage)
{
    (void)AEstNouvellePage;
    // The same measure as ImprimerTitresColonnes moves the line by, whatever the list's length.
    PoliceLigne(ABloc);
    const int32_t ligne = ABloc.HauteurCellule();
    return int32_t(std::trunc(ligne * 0.5)) + ligne;
}

void TImprimableListeParent::ImprimerTitresColonnes(TBlocImpression& ABloc, bool AEstNouvellePage)
{
    (void)AEstNouvellePage;
    const TListe* liste = GetListeCourante();
    if (!liste)
        return;
    TCanevasImp& canvas = PoliceEnTetes(ABloc);
    ABloc.AvancerLigneRef(0.5);
    const TColonnesImprimableListe& colonnes = liste->Colonnes();
    for (int32_t i : liste->GetIndicesColonnes()) {
        const int32_t indice = colonnes.GetColonneParNum(i).Identifiant;
        QString libelle;
        TypeInfosColonne infos;
        // The titles of the list on screen, whatever the print list's entries say.
        if (indice > 0 && indice < TColonnesParents::Nombre &&
            TInfosColonneImp::GetByNom(FCatalogue, TypeEnumereListe::ListeAffichageParents,
                                       QLatin1String(TColonnesParents::Noms[size_t(indice)]), infos))
            libelle = infos.LibelleLong;
        EcrireCelluleTitre(canvas, liste->GetColonneDeLigne(ABloc, i, ABloc.NumLigneRef(), 1), libelle, KFondTitreParent, true);
    }
    ABloc.AvancerLigneRef(1, true);
}

bool TImprimableListeParent::ImprimerLignes(TBlocImpression& ABloc, bool AEstNouvellePage)
{
    (void)AEstNouvellePage;
    auto* liste = dynamic_cast<TListeParent*>(GetListeCourante());
    if (!liste || liste->EstEpuise())
        return false;
    while (!liste->EstEpuise() && LigneTient(ABloc)) {
        ImprimerLigneParent(ABloc, *liste);
        liste->Avancer();
    }
    return true;
}

void TImprimableListeParent::ImprimerLigneParent(TBlocImpression& ABloc, const TListeParent& AListe)
{
    PoliceLigne(ABloc);
    TCanevasImp& canvas = *ABloc.Canvas();
    canvas.Police.Couleur = clBlack;
    canvas.Police.Style = 0;
    const TTextesParentImpression textes = TextesParentImpression(FContexte, AListe.ParentCourant());
    const TColonnesImprimableListe& colonnes = AListe.Colonnes();
    const int32_t ligne = ABloc.NumLigneRef();
    for (int32_t i : AListe.GetIndicesColonnes()) {
        const int32_t indice = colonnes.GetColonneParNum(i).Identifiant;
        const TRect cellule = AListe.GetColonneDeLigne(ABloc, i, ligne, 1);
        const QString texte = indice > 0 && indice < TColonnesParents::Nombre ? textes[size_t(indice)] : QString();
        EcrireTexteAvecMarges(canvas, cellule, texte, taLeftJustify, taCenter, true, KCoupureParent);
        ABloc.EncadrerRect(cellule, impTraitCadre);
    }
    ABloc.AvancerLigneRef(1, true);
}

} // namespace orv
